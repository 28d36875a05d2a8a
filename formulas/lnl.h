#pragma once
// Natural logarithm in extended precision for the procedures that compute in
// 80-bit floating point. On x86-64 it runs the same x87 instructions as the C
// library's logl (fyl2xp1 on x − 1 when |x − 1| ≤ 0.29, fyl2x otherwise), so
// the results are the same to the last bit, without the library call and its
// errno handling; a zero or negative argument raises the same floating-point
// exception flags (divide-by-zero, invalid), which the fault guard reads.

#include <cmath>

namespace formulas {

inline long double lnl(long double x)
{
#if defined(__GNUC__) && defined(__x86_64__)
    // The library takes the band |x − 1| ≤ 0.29 (the double 0.29). Both ends
    // of [1 − 0.29, 1 + 0.29] are exact in extended precision, and so is
    // x − 1 for every x in [0.5, 2], so comparing x with the ends chooses the
    // same way without computing x − 1 first. A NaN fails both comparisons
    // and stays a NaN through fyl2x, as through the library.
    constexpr long double kNearOne = static_cast<double>(0.29);
    constexpr long double kBandLow = 1.0L - kNearOne, kBandHigh = 1.0L + kNearOne;
    long double r;
    if (x >= kBandLow && x <= kBandHigh) {
        if (x == 1.0L)
            return 0.0L;  // ln 1 is +0
        __asm__("fldln2\n\tfxch\n\tfyl2xp1" : "=t"(r) : "0"(x - 1.0L) : "st(1)");
    } else {
        __asm__("fldln2\n\tfxch\n\tfyl2x" : "=t"(r) : "0"(x) : "st(1)");
    }
    return r;
#else
    return std::log(x);
#endif
}

// ln for both precisions: the extended one for long double arguments, the
// library's for doubles, so a formula keeps the precision of its operands.
inline long double ln(long double x) { return lnl(x); }
inline double ln(double x) { return std::log(x); }

}  // namespace formulas
