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

namespace detail {
// Fault when the guard saw an exception flag, `finite` is false or an output
// is not finite; otherwise Ok, and every output is written.
inline CalcStatus finish(const FpGuard& guard, bool finite, std::initializer_list<Output> outputs)
{
    for (const Output& o : outputs)
        finite = finite && std::isfinite(o.value);
    if (guard.faulted() || !finite)
        return CalcStatus::Fault;
    for (const Output& o : outputs)
        o.target = o.value;
    return CalcStatus::Ok;
}
}  // namespace detail

// Fault when the guard saw an exception flag or any intermediate or output
// value is not finite; otherwise Ok, and every output is written.
inline CalcStatus commit(const FpGuard& guard, std::initializer_list<long double> intermediates,
                         std::initializer_list<Output> outputs)
{
    return detail::finish(guard, allFinite(intermediates), outputs);
}

// The same for a formula in extended precision whose intermediates are too
// many to keep for the check (each kept one is stored and loaded again in
// 80 bits): with finite inputs, an intermediate becomes infinite or undefined
// only through an overflow, a division by zero (the logarithm of zero
// included) or an invalid operation, and each raises a flag the guard reads.
// So finite inputs and no flag mean finite intermediates.
inline CalcStatus commitFromInputs(const FpGuard& guard, std::initializer_list<double> inputs,
                                   std::initializer_list<Output> outputs)
{
    return detail::finish(guard, allFinite(inputs), outputs);
}

}  // namespace formulas
