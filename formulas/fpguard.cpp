#include "formulas/fpguard.h"

#include <cfenv>
#include <cmath>

namespace formulas {

namespace {
constexpr int kFaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

FpGuard::FpGuard()
{
#if defined(__GNUC__) && defined(__x86_64__)
    // Clear the x87 and the SSE exception flags directly: feclearexcept saves
    // and reloads the whole x87 environment, which costs more than a short
    // formula itself.
    __asm__ volatile("fnclex" ::: "memory");
    __builtin_ia32_ldmxcsr(__builtin_ia32_stmxcsr() & ~0x3Fu);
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
