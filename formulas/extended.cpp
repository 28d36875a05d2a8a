#include "formulas/extended.h"

#include <cmath>

#include "formulas/commit.h"
#include "formulas/lnl.h"

namespace formulas {

using LD = long double;

CalcStatus CalcQEVertical(double& outOm, double& outYear, double& outLen, double ne, double le, double hc, double dc,
                          double s, double pg, double nc, double ia, double a, double& Vkma, double& Mkma)
{
    FpGuard guard;
    const QeWellConstants& k = kQeWell;
    // Filled length of a casing, m.
    const double Lc = static_cast<double>((le + k.fillAllowance) * ne);
    // Inner diameter of the casing, m.
    const LD r = (LD(dc) - 2 * LD(s)) * 0.001L;
    const double V = static_cast<double>(r * r * 0.785L * Lc * nc - LD(ne) * le * k.grounderVolume);
    const double M = static_cast<double>(0.8L * V);
    // Lengths of the string with and without the end allowances, m.
    const LD Lp = ne * (le + k.endAllowance);
    const LD Lm = ne * (le - k.endAllowance);
    const LD C = 2 * LD(hc) - 0.5L * Lp;
    const LD D = 0.5L * ln((C + Lp) / (C - Lm));
    const double X1 = static_cast<double>(D + ln(k.x1Factor * Lp));
    const LD Y = (0.06L / pg) * ln(r / k.x) + ln(2 * Lp / r);
    const double W = static_cast<double>(Y * (0.159L * pg * X1 / (LD(ne) * le)));
    const LD Q = 0.227L * pg * k.q / (ln(2 * LD(a)) * nc * Lc);
    const LD Mw = 2 * (LD(hc) - 0.5L * Lc);
    const double om = static_cast<double>(ln(LD(W)) * Q * (ln(2000 * LD(Lc) / dc) + 0.5L * ln((Mw + Lc) / (Mw - Lc))));
    const double year = static_cast<double>(k.kT * nc * ne * le / ia);
    const double len = static_cast<double>(2.5L * dc * nc / 1000 + (LD(nc) - 1) * a);
    return commitFromInputs(guard, {ne, le, hc, dc, s, pg, nc, ia, a},
                            {{outOm, om}, {outYear, year}, {outLen, len}, {Vkma, V}, {Mkma, M}});
}

CalcStatus CalcQEHorizontal(double& outOm, double& outYear, double& outLen, double k, double js, double ls, double he,
                            double pg)
{
    FpGuard guard;
    const QeTrenchConstants& c = kQeTrench;
    const double om =
        (std::log(c.lnFactor * ls) + std::log((ls + std::sqrt(ls * ls + 16.0 * (he * he))) / (4.0 * he)) + c.m / pg)
        * (0.227 * pg / ls);
    const double year = c.kT * ls / js;
    const double len = 0.001 * k * ls;
    return commit(guard, {}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

}  // namespace formulas
