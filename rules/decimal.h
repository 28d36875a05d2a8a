#pragma once
// Decisions taken on a value's decimal form rather than on its binary one.
// A sum or product such as 0.3 · 0.3 · 1.9 · 2 lands a few units of the last
// binary place below or above the decimal the user expects (0.342); cutting
// digits or testing a fraction on the binary value would then go the wrong
// way. These helpers first take the value's 15-significant-digit decimal
// (the text every number of the program is shown with).

namespace rules {

// The value rounded to its 15-significant-digit decimal.
double decimal15(double value);

// The value cut (toward zero) to `places` decimals on its decimal form:
// 0.34199999999999997 cut to three decimals is 0.342, not 0.341.
double cutDecimals(double value, int places);

// The fractional part of the decimal form, taken from its digits (0 ≤ result
// < 1; of the magnitude for negative values).
double decimalFraction(double value);

// A count rounded up unless it is within a tenth above a whole number:
// q itself (pattern "0") when its fraction is below 0.1, otherwise the whole
// part plus one. Used for bags of activator and grounder lengths.
double countUp(double q);

// RoundEx of a reported length taken on its decimal form: 14 grounders of
// 0.15 m at 1.30 m spacing make 19.000000000000004 m in binary, which RoundEx
// would raise to 19.5; 16 at 1.14 m make 19.499999999999996 m, which it would
// leave at 19.5 instead of taking the exact half up to 20.
double roundLength(double length);

}  // namespace rules
