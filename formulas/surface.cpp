#include "formulas/surface.h"

#include <cmath>

#include "formulas/commit.h"

namespace formulas {

CalcStatus QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV, double& outOm,
               double& outYear, double& OutLen)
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

namespace {

// Local soil: the end correction of a borehole (4h ± g) or of a trench
// (h ± 0.1) plus the row term of ne grounders at spacing la.
CalcStatus localSoil(const LocalSoilConstants& k, bool vertical, double hc, double pg, double ne, double ia, double la,
                     double& outOm, double& outYear, double& outLen)
{
    FpGuard guard;
    const double G = vertical ? (4.0 * hc + k.g) / (4.0 * hc - k.g) : (hc + 0.1) / (hc - 0.1);
    const double om = 0.5 * std::log(G) + k.kR * pg / (std::log(2.0 * la) * ne);
    const double year = k.kT * ne / ia;
    const double len = k.lg * ne + (ne - 1.0) * la;
    return commit(guard, {G}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

// QFS in activator in vertical boreholes of diameter d.
CalcStatus qfsVertActivator(const QfsVertActivatorConstants& k, double hc, double d, double pg, double lc, double ne,
                            double ia, double la, double& outOm, double& outYear, double& outLen, double& Vqfsv2,
                            double& Mqfsv2)
{
    FpGuard guard;
    // Diameter of the activator column (m) and its effective height (m).
    const double D = d + 0.05;
    const double Lc = lc + k.dL;
    // Activator of all boreholes less the grounders, m³, at 800 kg/m³.
    const double V = (D * D * 0.785 * Lc - k.k0) * ne;
    const double M = 800.0 * V;
    // Grounder in its activator column: activator, depth and shape terms.
    const double column = 0.05 * std::log(D / k.x) / pg
                          + std::log((std::sqrt(16.0 * (hc * hc) + k.c1) + k.c2) / (4.0 * hc)) + std::log(2.0 * Lc / D);
    // End correction of the borehole plus the row of ne grounders.
    const double row = 0.5 * std::log((4.0 * hc + k.c3) / (4.0 * hc - k.c3)) + k.k * pg / (std::log(2.0 * la) * ne);
    const double om = column * row;
    const double year = k.kT * ne / ((6.0 * ne + ia) * 0.3);
    const double len = d * ne + (ne - 1.0) * la;
    return commit(guard, {D, Lc, column, row}, {{outOm, om}, {outYear, year}, {outLen, len}, {Vqfsv2, V}, {Mqfsv2, M}});
}

// QFS in activator in a trench; the fill of one grounder is
// fillHeight × fillWidth × fillLength, m.
CalcStatus qfsHorzActivator(const QfsHorzActivatorConstants& k, double hc, double pg, double ne, double fillHeight,
                            double fillWidth, double fillLength, double ia, double la, double& outOm, double& outYear,
                            double& outLen)
{
    FpGuard guard;
    const double L1 = fillLength + k.e1;
    // Depth term, shape term of the fill (its equivalent diameter is
    // 0.8·√(height·width)) and the activator term.
    const double B = std::log((std::sqrt(16.0 * (hc * hc) + L1 * L1) + L1) / (4.0 * hc))
                     + std::log(2.0 * (fillLength + k.e2) / (0.8 * std::sqrt(fillHeight * fillWidth))) + k.t0 / pg;
    const double om = B * k.k * pg / (std::log(2.0 * la) * ne);
    const double year = k.kT * ne / ((6.0 * ne + ia) * 0.3);
    const double len = k.lg * ne + (ne - 1.0) * la;
    return commit(guard, {L1, B}, {{outOm, om}, {outYear, year}, {outLen, len}});
}

// Resistance of a row of complete grounders (QNC, QLCS) and its parts.
struct RowResistance {
    double A;   // row term with the end correction of boreholes, ohm
    double B;   // depth and resistivity term
    double om;  // resistance, ohm
};

RowResistance completeRow(const CompleteSurfaceConstants& k, bool vertical, double hc, double pg, double ne, double la)
{
    RowResistance r;
    r.A = k.kRho * pg / (ne * std::log(2.0 * la));
    if (vertical)
        r.A = r.A + 0.5 * std::log((4.0 * hc + k.d) / (4.0 * hc - k.d));
    r.B = std::log((std::sqrt(16.0 * (hc * hc) + k.c) + k.e) / (4.0 * hc)) + k.s + k.m / pg;
    r.om = r.A * r.B;
    return r;
}

// Overall length: 0.25 m per vertical grounder or w m per horizontal one,
// plus the gaps between neighbours.
double completeLength(const CompleteSurfaceConstants& k, bool vertical, double ne, double la)
{
    return vertical ? 0.25 * ne + (ne - 1.0) * la : k.w * ne + (ne - 1.0) * la;
}

CalcStatus qnc(bool vertical, double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
               double& OutLen)
{
    FpGuard guard;
    const RowResistance r = completeRow(kQnc, vertical, hc, pg, ne, la);
    const double year = kQnc.y * ne / (0.02 * (12.0 * ne + ia));
    const double len = completeLength(kQnc, vertical, ne, la);
    return commit(guard, {r.A, r.B}, {{outOm, r.om}, {outYear, year}, {OutLen, len}});
}

CalcStatus qlcs(bool vertical, double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                double& OutLen)
{
    FpGuard guard;
    const RowResistance r = completeRow(kQlcs, vertical, hc, pg, ne, la);
    const double year = kQlcs.y * ne / ia;
    const double len = completeLength(kQlcs, vertical, ne, la);
    return commit(guard, {r.A, r.B}, {{outOm, r.om}, {outYear, year}, {OutLen, len}});
}

// QNS or QLS in activator in vertical boreholes of diameter d.
CalcStatus surfaceVertActivator(const SurfaceGrounderConstants& k, double hc, double d, double pg, double ne, double ia,
                                double la, double& outOm, double& outYear, double& OutLen, double& Vqfsv2,
                                double& Mqfsv2)
{
    FpGuard guard;
    // Activator of all boreholes less the grounders, m³, at 800 kg/m³.
    const double V = (d * d * k.kV - k.k0) * ne;
    const double M = 800.0 * V;
    const double column = 0.05 * std::log(d / k.x) / pg
                          + std::log((std::sqrt(16.0 * (hc * hc) + k.c1) + k.c2) / (4.0 * hc)) + std::log(k.y / d);
    const double row = 0.5 * std::log((4.0 * hc + k.c3) / (4.0 * hc - k.c3)) + k.k * pg / (std::log(2.0 * la) * ne);
    const double om = column * row;
    const double year = k.kT * ne / ia;
    const double len = d * ne + (ne - 1.0) * la;
    return commit(guard, {column, row}, {{outOm, om}, {outYear, year}, {OutLen, len}, {Vqfsv2, V}, {Mqfsv2, M}});
}

// QNS or QLS in activator in a trench, v m³ of activator per grounder.
CalcStatus surfaceHorzActivator(const SurfaceGrounderConstants& k, double hc, double pg, double ne, double v, double ia,
                                double la, double& outOm, double& outYear, double& OutLen)
{
    FpGuard guard;
    // Equivalent diameter of the activator fill, m.
    const double De = std::sqrt(k.kE * v);
    const double B = 0.05 * std::log(De / k.x) / pg + std::log((std::sqrt(16.0 * (hc * hc) + k.c1) + k.c2) / (4.0 * hc))
                     + std::log(k.y2 / De);
    const double om = B * k.k * pg / (std::log(2.0 * la) * ne);
    const double year = k.kT * ne / ia;
    const double len = k.lg * ne + (ne - 1.0) * la;
    return commit(guard, {De, B}, {{outOm, om}, {outYear, year}, {OutLen, len}});
}

}  // namespace

CalcStatus CalcQFS23VertActivator(double hc, double d, double pg, double lc, double ne, double ia, double la,
                                  double& outOm, double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2)
{
    return qfsVertActivator(kQfsTypes[0].vertActivator, hc, d, pg, lc, ne, ia, la, outOm, outYear, outLen, Vqfsv2,
                            Mqfsv2);
}

CalcStatus CalcQFS43VertActivator(double hc, double d, double pg, double lc, double ne, double ia, double la,
                                  double& outOm, double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2)
{
    return qfsVertActivator(kQfsTypes[1].vertActivator, hc, d, pg, lc, ne, ia, la, outOm, outYear, outLen, Vqfsv2,
                            Mqfsv2);
}

CalcStatus CalcQFS23HorzActivator(double hc, double pg, double ne, double fillHeight, double fillWidth,
                                  double fillLength, double ia, double la, double& outOm, double& outYear,
                                  double& outLen)
{
    return qfsHorzActivator(kQfsTypes[0].horzActivator, hc, pg, ne, fillHeight, fillWidth, fillLength, ia, la, outOm,
                            outYear, outLen);
}

CalcStatus CalcQFS43HorzActivator(double hc, double pg, double ne, double fillHeight, double fillWidth,
                                  double fillLength, double ia, double la, double& outOm, double& outYear,
                                  double& outLen)
{
    return qfsHorzActivator(kQfsTypes[1].horzActivator, hc, pg, ne, fillHeight, fillWidth, fillLength, ia, la, outOm,
                            outYear, outLen);
}

CalcStatus CalcQFS23VertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen)
{
    return localSoil(kQfsTypes[0].vertLocal, true, hc, pg, ne, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQFS23HorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen)
{
    return localSoil(kQfsTypes[0].horzLocal, false, hc, pg, ne, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQFS43VertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen)
{
    return localSoil(kQfsTypes[1].vertLocal, true, hc, pg, ne, ia, la, outOm, outYear, outLen);
}

CalcStatus CalcQFS43HorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen)
{
    return localSoil(kQfsTypes[1].horzLocal, false, hc, pg, ne, ia, la, outOm, outYear, outLen);
}

CalcStatus QNCVertical(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                       double& OutLen)
{
    return qnc(true, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus QNCHorizontal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                         double& OutLen)
{
    return qnc(false, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus QLCSVertical(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                        double& OutLen)
{
    return qlcs(true, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus QLCSHorizontal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                          double& OutLen)
{
    return qlcs(false, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQNSVertActivator(double hc, double d, double pg, double ne, double ia, double la, double& outOm,
                                double& outYear, double& OutLen, double& Vqfsv2, double& Mqfsv2)
{
    return surfaceVertActivator(kQns, hc, d, pg, ne, ia, la, outOm, outYear, OutLen, Vqfsv2, Mqfsv2);
}

CalcStatus CalcQLSVertActivator(double hc, double d, double pg, double ne, double ia, double la, double& outOm,
                                double& outYear, double& OutLen, double& Vqfsv2, double& Mqfsv2)
{
    return surfaceVertActivator(kQls, hc, d, pg, ne, ia, la, outOm, outYear, OutLen, Vqfsv2, Mqfsv2);
}

CalcStatus CalcQNSHorzActivator(double hc, double pg, double ne, double v, double ia, double la, double& outOm,
                                double& outYear, double& OutLen)
{
    return surfaceHorzActivator(kQns, hc, pg, ne, v, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQLSHorzActivator(double hc, double pg, double ne, double v, double ia, double la, double& outOm,
                                double& outYear, double& OutLen)
{
    return surfaceHorzActivator(kQls, hc, pg, ne, v, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQNSVertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen)
{
    return localSoil(kQns.vertLocal, true, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQNSHorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen)
{
    return localSoil(kQns.horzLocal, false, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQLSVertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen)
{
    return localSoil(kQls.vertLocal, true, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

CalcStatus CalcQLSHorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen)
{
    return localSoil(kQls.horzLocal, false, hc, pg, ne, ia, la, outOm, outYear, OutLen);
}

}  // namespace formulas
