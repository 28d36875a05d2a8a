#pragma once
// The C library's logarithm and exponential run AVX-encoded code on processors
// that have it, while this program is built for the plain x86-64 instruction
// set (SSE-encoded code). Switching between the two costs nothing as long as
// the upper halves of the 256-bit vector registers are clear; once something
// has left them in use, every switch makes the processor save or restore them.
// Qt 6.4's string hashing (every QHash with QString keys, such as the options
// of a request) leaves them in use and nothing clears them again, so each
// logarithm of a formula then cost about 120 ns instead of a few (measured on
// the development machine, with the option lookups by hash gone too: a
// 100,000-point CSV sweep took 0.19–0.31 s instead of 0.13–0.15 s). A formula
// clears them once before its first logarithm.

namespace formulas {

inline void clearUpperVectorState()
{
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__AVX__)
    // Built with AVX the compiler encodes everything alike and clears the
    // registers itself; without it, the instruction exists only on processors
    // with AVX. It leaves the lower halves, all this code uses, untouched.
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        __asm__ volatile("vzeroupper");
#endif
}

}  // namespace formulas
