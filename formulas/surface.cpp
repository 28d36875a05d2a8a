#include "formulas/surface.h"

#include <cmath>

namespace formulas {

CalcStatus QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV,
               double& outOm, double& outYear, double& OutLen)
{
    if (type23 != 0 && type23 != 1)
        return CalcStatus::Invalid;
    const QfcTypeConstants& k = kQfcTypes[type23];
    const bool vertical = typeV == 0;
    FpGuard guard;

    // Row term: resistance of n grounders at spacing a, ohm per unit of B.
    double A = k.kRho * pg / (ne * std::log(2.0 * la));
    // End correction of grounders standing in boreholes.
    if (vertical)
        A = A + 0.5 * std::log((4.0 * hc + k.d) / (4.0 * hc - k.d));
    // Depth and resistivity term (dimensionless).
    const double B = std::log((std::sqrt(16.0 * hc * hc + k.c) + k.e) / (4.0 * hc)) + k.m / pg + k.s;
    const double om = A * B;
    // Service life: anode mass factor y per anode over the dissolution rate.
    const double year = k.y * ne / (0.2 * (7.5 * ne + ia));
    // Overall length: 0.25 m per vertical grounder or w m per horizontal one,
    // plus the gaps between neighbours.
    const double len = vertical ? 0.25 * ne + (ne - 1.0) * la : k.w * ne + (ne - 1.0) * la;

    const CalcStatus status = statusOf(guard, {A, B, om, year, len});
    if (status == CalcStatus::Ok) {
        outOm = om;
        outYear = year;
        OutLen = len;
    }
    return status;
}

} // namespace formulas
