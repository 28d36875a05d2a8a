#pragma once
// Fault detection shared by all formula procedures: a logarithm or square root
// out of range, a division by zero, an overflow or a NaN is a failed
// calculation, never a value.

#include <initializer_list>

namespace formulas {

enum class CalcStatus {
    Ok,      // outputs were written
    Fault,   // arithmetic fault; outputs untouched
    Invalid  // option value the procedure does not know; outputs untouched
};

// Clears the floating-point exception flags on construction; faulted() tells
// whether a division by zero, an invalid operation or an overflow happened
// since then. Construct it at the start of a (non-inlined) formula function.
class FpGuard {
public:
    FpGuard();
    bool faulted() const;
};

// True when every value is finite (no infinity, no NaN).
bool allFinite(std::initializer_list<double> values);
bool allFinite(std::initializer_list<long double> values);

// The status of a formula that computed `values`: Fault when the guard saw
// an exception flag or any value is not finite.
CalcStatus statusOf(const FpGuard& guard, std::initializer_list<double> values);

}  // namespace formulas
