#include "formulas/fpguard.h"

#include <cfenv>
#include <cmath>

namespace formulas {

namespace {
constexpr int kFaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;
}

FpGuard::FpGuard() { std::feclearexcept(FE_ALL_EXCEPT); }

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

} // namespace formulas
