#include "formulas/fpguard.h"

#include <cfenv>
#include <cmath>

#include "formulas/vector_state.h"

namespace formulas {

namespace {
constexpr int kFaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

FpGuard::FpGuard()
{
    // Every formula starts here: its logarithms run at full speed.
    clearUpperVectorState();
#if defined(__GNUC__) && defined(__x86_64__)
    // Clear the x87 and the SSE exception flags directly, and only when one
    // the guard reads is up: feclearexcept saves and reloads the whole x87
    // environment, and writing the SSE control register holds the floating-
    // point unit up, both costing more than a short formula. The inexact and
    // underflow flags, which nearly every calculation raises, are not read.
    // The fault flags sit at the same bits in both status registers.
    static_assert(kFaultFlags == 0x0D, "x87 and SSE flag bits: invalid 0x01, divide-by-zero 0x04, overflow 0x08");
    unsigned short x87Status = 0;
    __asm__ volatile("fnstsw %0" : "=am"(x87Status)::"memory");
    if (x87Status & kFaultFlags)
        __asm__ volatile("fnclex" ::: "memory");
    const unsigned sseStatus = __builtin_ia32_stmxcsr();
    if (sseStatus & kFaultFlags)
        __builtin_ia32_ldmxcsr(sseStatus & ~0x3Fu);
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

bool FpGuard::faulted() const { return std::fetestexcept(kFaultFlags) != 0; }

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool allFinite(std::initializer_list<long double> values)
{
    for (long double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

CalcStatus statusOf(const FpGuard& guard, std::initializer_list<double> values)
{
    return guard.faulted() || !allFinite(values) ? CalcStatus::Fault : CalcStatus::Ok;
}

}  // namespace formulas
