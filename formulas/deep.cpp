/*
 * Computes, for several families of deep well groundbeds, an ohm value, a year count and a length,
 * plus fill volumes for some, from soil resistivity `pg` and the well geometry. Each public Calc
 * function only picks a constant set and forwards to one of five procedures: local soil,
 * activator, complete, and closed or open chain. Every procedure opens an `FpGuard` before any
 * arithmetic and ends in `commit` or `commitFromInputs`, so the caller's output variables change
 * only when the status is Ok. The chain procedures work in long double and check their inputs
 * rather than their many intermediates.
 */
#include "formulas/deep.h"

#include <cmath>

#include "formulas/commit.h"
#include "formulas/lnl.h"

namespace formulas {

namespace {

// Terms of a well field in local soil before its resistance factor.
struct DeepLocalTerms {
    double A;  // soil and row term, ohm
    double u;  // twice the depth below the anodes, m
    double B;  // depth term of the anode string
    double C;  // shape term of the anode string
};

// The logarithms set the geometry's reach: `la` = 0.5 gives ln(1) = 0 in the divisor of A, and `u`
// not above `k.c3*ne` makes B's argument zero or negative. Neither case is caught here; the flags
// they raise turn the status into Fault.
DeepLocalTerms deepLocalTerms(const DeepLocalConstants& k, double hc, double pg, double ne, double nc, double la)
{
    DeepLocalTerms t;
    t.A = k.c1 * pg / (std::log(2.0 * la) * nc * ne);
    t.u = 2.0 * (hc - k.c2 * ne);
    t.B = std::log((t.u + k.c3 * ne) / (t.u - k.c3 * ne));
    t.C = std::log(k.c4 * ne);
    return t;
}

CalcStatus deepLocal(const DeepLocalConstants& k, double hc, double pg, double ne, double nc, double ia, double la,
                     double& outOm, double& outYear, double& outLen)
{
    // Opened before the terms are computed, so a flag raised by any step below reaches `commit`.
    FpGuard guard;
    const DeepLocalTerms t = deepLocalTerms(k, hc, pg, ne, nc, la);
    const double om = (t.C + t.B) * t.A * k.c5;
    // An `ia` of zero divides by zero; the resulting infinity fails the output check.
    const double year = k.c6 * nc * ne / ia;
    const double len = k.c7 * nc + (nc - 1.0) * la;
    // On Fault none of the three outputs is written, so the caller's variables keep their earlier
    // values.
    return commit(guard, {t.A, t.u, t.B, t.C}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

CalcStatus deepActivator(const DeepActivatorConstants& k, double hc, double dc, double pg, double ne, double nc,
                         double ia, double la, double& outOm, double& outYear, double& outLen, double& Vqfsv2,
                         double& Mqfsv2)
{
    FpGuard guard;
    // Well diameter in millimetres.
    const double D = 1000.0 * dc;
    // Depth left below the anode string, m.
    const double t = hc - k.q1 * ne;
    // Needs `t` above `k.q2`; at `t` == `k.q2` the first quotient divides by zero and the status
    // becomes Fault.
    const double L = std::log((t + k.q2) / (t - k.q2)) + std::log(k.q3 * ne);
    // Soil term (ohm) and activator term; they combine like two resistances
    // in parallel. A·F is held in 64 bits and overflows at high resistivity.
    const double A = L * k.q4 * pg / (nc * ne);
    // Raises `k.q5*ne/D` to the power `(pg/ne)*k.q6` through exp and log, so that ratio must be
    // positive or the logarithm fails.
    const double F = std::exp(std::log(k.q5 * ne / D) * (pg / ne) * k.q6);
    const double AF = A * F;
    // Product over sum: with A = 2 and F = 2 the combination is 1, then scaled by `k.q7` and
    // divided by e^(0.001·D), with D in millimetres.
    const double om = k.q7 / std::exp(0.001 * D) * AF / (A + F);
    const double year = k.q8 * ne * nc / ((k.q9 * ne * nc + ia) * 0.3);
    // Activator of all wells (m³) at 800 kg/m³, with the diameter back in m.
    const double d = D / 1000.0;
    const double V = (d * d + (d * d - k.q10) * k.q11 * ne) * 0.942 * nc;
    const double M = 800.0 * V;
    // A zero `la` gives a zero length; otherwise, for example, d = 0.2, nc = 3 and la = 10 give
    // 0.6 + 2·10 = 20.6 m.
    const double len = la == 0.0 ? 0.0 : d * nc + (nc - 1.0) * la;
    return commit(guard, {D, t, L, A, F, AF}, {{outOm, om}, {outYear, year}, {outLen, len}, {Vqfsv2, V}, {Mqfsv2, M}});
}

// QFCD and QNCD share this shape; the numbers written here are common to both.
CalcStatus completeDeep(const CompleteDeepConstants& k, double hc, double pg, double ne, double nc, double ia,
                        double la, double& outOm, double& outYear, double& outLen)
{
    FpGuard guard;
    // Unlike the local procedures, these depth numbers are written inline, so both QFCD and QNCD
    // use them; only `p1` to `p4` differ.
    const double t = hc - 0.87 * ne;
    const double L = std::log((t + 1.73) / (t - 1.73)) + std::log(k.p1 * ne);
    const double A = L * k.p2 * pg / (nc * ne);
    const double F = std::exp(std::log(21.63 * ne) * (pg / ne) * 0.13);
    // Held in 64 bits: overflows, and fails, at high resistivity.
    const double AF = A * F;
    // An infinite `AF` from the overflow is listed among the intermediates, so `commit` returns
    // Fault rather than the quotient of two infinities.
    const double om = 0.71 * AF / (A + F);
    const double year = k.p3 * ne * nc / ((12.0 * ne * nc + ia) * k.p4);
    const double len = 0.21 * nc + (nc - 1.0) * la;
    return commit(guard, {t, L, A, F, AF}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

using LD = long double;

// Terms shared by the closed and the open well, in extended precision.
struct ChainTerms {
    LD L0;  // length of the chain between its end electrodes, m
    LD La;  // active length, m
    LD D;   // depth term of the active length
    LD E;   // equivalent length factor of one grounder
};

// Worked: ne = 2, nei = 3, me = 1.5 give L0 = (6 − 1)·1.5 = 7.5 m. D stays finite only while C
// exceeds La, that is 2·hc > 1.5·La.
ChainTerms chainTerms(const WellChainConstants& k, double ne, double nei, double me, double hc)
{
    ChainTerms c;
    c.L0 = (LD(ne) * nei - 1) * me;
    c.La = c.L0 + k.activeAllowance;
    const LD C = 2 * LD(hc) - 0.5L * c.La;
    // With hc = 10 and La = 8, C = 16 and D = 0.5·ln(24/8) = 0.5·ln 3.
    c.D = 0.5L * ln((C + c.La) / (C - c.La));
    c.E = k.eSlope * (LD(nei) - 1) + k.eBase;
    return c;
}

// Chain term X1 and the product W of the fill term Y with it, both held in
// 64 bits.
struct ChainProduct {
    double X1;
    double W;
};

// Both results are narrowed to double, so a value beyond double range becomes infinite and raises
// the overflow flag even though long double could hold it.
ChainProduct chainProduct(const WellChainConstants& k, const ChainTerms& c, double ne, double pg, LD Y)
{
    ChainProduct p;
    p.X1 = static_cast<double>(c.D + ln(k.x1Factor * ne * c.E));
    p.W = static_cast<double>(Y * (0.159L * pg * p.X1 / (ne * c.E)));
    return p;
}

CalcStatus chainClosed(const WellChainConstants& k, double& outOm, double& outYear, double& outLen, double ne,
                       double nei, double me, double hc, double dc, double s, double pg, double nc, double ia, double a,
                       double& Vkma, double& Mkma)
{
    FpGuard guard;
    const ChainTerms c = chainTerms(k, ne, nei, me, hc);
    // Filled length of the casing, m.
    const double Lc = static_cast<double>(c.L0 + k.fillAllowance);
    // Inner diameter of the casing, m.
    const LD r = (LD(dc) - 2 * LD(s)) * 0.001L;
    // The filled volume of the casing less the electrodes and grounders inside it, summed over all
    // `nc` wells; M is 0.8 of it.
    const double V =
        static_cast<double>((r * r * 0.785L * Lc - ne * (k.electrodeVolume * nei + k.grounderVolume)) * nc);
    const double M = static_cast<double>(0.8L * V);
    // Needs r > 0; a zero or negative r leaves the logarithms undefined and the guard reports it.
    const LD Y = (0.06L / pg) * ln(r / k.closedX) + ln((2 * c.La + 1) / r);
    const ChainProduct p = chainProduct(k, c, ne, pg, Y);
    const LD Q = 0.227L * pg * k.closedQ / (ln(2 * LD(a)) * nc * Lc);
    const LD Mw = 2 * (LD(hc) - 0.5L * Lc);
    // ln(W) needs W > 0, and the last logarithm needs Mw > Lc, that is hc > Lc; otherwise a flag
    // marks the result as Fault.
    const double om =
        static_cast<double>(ln(LD(p.W)) * Q * (ln(2000 * LD(Lc) / dc) + 0.5L * ln((Mw + Lc) / (Mw - Lc))));
    const double year = static_cast<double>(k.kT * nc * ne * nei / ia);
    const double len = static_cast<double>(2.5L * dc * nc / 1000 + (LD(nc) - 1) * a);
    // There are too many intermediates to list, so finite inputs plus no flag stand in for finite
    // intermediates.
    return commitFromInputs(guard, {ne, nei, me, hc, dc, s, pg, nc, ia, a},
                            {{outOm, om}, {outYear, year}, {outLen, len}, {Vkma, V}, {Mkma, M}});
}

CalcStatus chainOpen(const WellChainConstants& k, double& outOm, double& outYear, double& outLen, double ne, double nei,
                     double me, double hc, double dc, double pg, double nc, double ia, double a, double& Vkma,
                     double& Mkma)
{
    FpGuard guard;
    const ChainTerms c = chainTerms(k, ne, nei, me, hc);
    // Chain length, m, and how far it reaches below the well depth, m.
    const double Lg = static_cast<double>(c.L0 + k.chainAllowance);
    // Equal to Lg − hc: positive when the chain reaches deeper than the well.
    const double below = (hc - Lg) * (-1.0);
    // `dc` is converted to metres here with 0.001, as in the closed well's r.
    const LD Y = (0.01L / pg) * ln(k.openY * dc) + ln((2 * c.La + 1) / (0.001L * dc));
    const ChainProduct p = chainProduct(k, c, ne, pg, Y);
    const LD Q = 0.159L * pg * k.openQ / (ln(2 * LD(a)) * nc * Lg);
    const LD Mw = 2 * (LD(hc) - 0.5L * Lg);
    const double om =
        static_cast<double>(ln(LD(p.W)) * Q * (ln(2000 * LD(Lg) / dc) + 0.5L * ln((Mw + Lg) / (Mw - Lg))));
    const double year = static_cast<double>(k.kT * nc * ne * nei / ia);
    const double len = static_cast<double>(2.5L * dc * nc / 1000 + (LD(nc) - 1) * a);
    // Here the last two outputs receive the chain length `Lg` and its reach below the well depth,
    // where the closed well writes a volume and a mass.
    return commitFromInputs(guard, {ne, nei, me, hc, dc, pg, nc, ia, a},
                            {{outOm, om}, {outYear, year}, {outLen, len}, {Vkma, Lg}, {Mkma, below}});
}

}  // namespace

// The two local variants differ only in the constant set passed on; the arguments go through
// unchanged.
CalcStatus CalcQFDLocal(double hc, double pg, double ne, double nc, double ia, double la, double& outOm,
                        double& outYear, double& outLen)
{
    return deepLocal(kQfd.local, hc, pg, ne, nc, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQFDBLocal(double hc, double pg, double ne, double nc, double ia, double la, double& outOm,
                         double& outYear, double& outLen)
{
    return deepLocal(kQfdb.local, hc, pg, ne, nc, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQFDActivator(double hc, double dc, double pg, double ne, double nc, double ia, double la, double& outOm,
                            double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2)
{
    return deepActivator(kQfd.activator, hc, dc, pg, ne, nc, ia, la, outOm, outYear, outLen, Vqfsv2, Mqfsv2);
}

CalcStatus CalcQFDBActivator(double hc, double dc, double pg, double ne, double nc, double ia, double la, double& outOm,
                             double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2)
{
    return deepActivator(kQfdb.activator, hc, dc, pg, ne, nc, ia, la, outOm, outYear, outLen, Vqfsv2, Mqfsv2);
}

CalcStatus CalcQFCD(double hc, double pg, double ne, double nc, double ia, double la, double& outOm, double& outYear,
                    double& outLen)
{
    return completeDeep(kQfcd, hc, pg, ne, nc, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQNCD(double hc, double pg, double ne, double nc, double ia, double la, double& outOm, double& outYear,
                    double& outLen)
{
    return completeDeep(kQncd, hc, pg, ne, nc, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQLCD(double hc, double pg, double ne, double nc, double ia, double la, double& outOm, double& outYear,
                    double& outLen)
{
    FpGuard guard;
    const DeepLocalConstants& k = kQlcd.local;
    const DeepLocalTerms t = deepLocalTerms(k, hc, pg, ne, nc, la);
    const double K = (t.C + t.B) * t.A * k.c5;
    // The local-soil product K is scaled by ln(lnFactor·ne) + m/pg. K is checked among the
    // intermediates, so a `pg` of zero makes m/pg infinite and fails the output check.
    const double om = K * (std::log(kQlcd.lnFactor * ne) + kQlcd.m / pg);
    const double year = k.c6 * nc * ne / ia;
    const double len = k.c7 * nc + (nc - 1.0) * la;
    return commit(guard, {t.A, t.u, t.B, t.C, K}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

CalcStatus CalcQNDClosed(double& outOm, double& outYear, double& outLen, double ne, double nei, double me, double hc,
                         double dc, double s, double pg, double nc, double ia, double a, double& Vkma, double& Mkma)
{
    return chainClosed(kQnd, outOm, outYear, outLen, ne, nei, me, hc, dc, s, pg, nc, ia, a, Vkma, Mkma);
}

// The wall thickness `s` is accepted so the signature matches the closed variant, but it is not
// used.
CalcStatus CalcQNDOpen(double& outOm, double& outYear, double& outLen, double ne, double nei, double me, double hc,
                       double dc, double /*s*/, double pg, double nc, double ia, double a, double& Vkma, double& Mkma)
{
    return chainOpen(kQnd, outOm, outYear, outLen, ne, nei, me, hc, dc, pg, nc, ia, a, Vkma, Mkma);
}

CalcStatus CalcQLDClosed(double& outOm, double& outYear, double& outLen, double ne, double nei, double me, double hc,
                         double dc, double s, double pg, double nc, double ia, double a, double& Vkma, double& Mkma)
{
    return chainClosed(kQld, outOm, outYear, outLen, ne, nei, me, hc, dc, s, pg, nc, ia, a, Vkma, Mkma);
}

// Same open-well procedure as QND, run with the QLD constant set.
CalcStatus CalcQLDOpen(double& outOm, double& outYear, double& outLen, double ne, double nei, double me, double hc,
                       double dc, double /*s*/, double pg, double nc, double ia, double a, double& Vkma, double& Mkma)
{
    return chainOpen(kQld, outOm, outYear, outLen, ne, nei, me, hc, dc, pg, nc, ia, a, Vkma, Mkma);
}

}  // namespace formulas
