#pragma once
// Final step shared by the formula procedures: decide the status of a
// calculation and write its outputs only when it succeeded.

#include <cmath>
#include <initializer_list>

#include "formulas/fpguard.h"

namespace formulas {

// One result of a calculation and the caller's variable that receives it.
struct Output {
    double& target;
    double value;
};

// Fault when the guard saw an exception flag or any intermediate or output
// value is not finite; otherwise Ok, and every output is written.
inline CalcStatus commit(const FpGuard& guard, std::initializer_list<long double> intermediates,
                         std::initializer_list<Output> outputs)
{
    bool finite = allFinite(intermediates);
    for (const Output& o : outputs)
        finite = finite && std::isfinite(o.value);
    if (guard.faulted() || !finite)
        return CalcStatus::Fault;
    for (const Output& o : outputs)
        o.target = o.value;
    return CalcStatus::Ok;
}

}  // namespace formulas
