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
    if (std::isnan(x))
        return x + x;
    // The band limit is the double 0.29, as the library compares it.
    constexpr long double kNearOne = static_cast<double>(0.29);
    long double xm1 = x - 1.0L;
    long double r;
    if (!(std::fabs(xm1) > kNearOne)) {
        if (xm1 == 0)
            return 0.0L;  // ln 1 is +0
        __asm__("fldln2\n\tfxch\n\tfyl2xp1" : "=t"(r) : "0"(xm1) : "st(1)");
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
