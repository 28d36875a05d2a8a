#pragma once
// Formula procedures of the surface grounders (borehole rows and trenches).
// Inputs are SI-like engineering units: depths, spacings and lengths in metres,
// resistivity in ohm·m, current in amperes. Outputs: resistance to current
// spreading (ohm), service life (years), overall length (m).

#include "formulas/fpguard.h"
#include "formulas/surface_constants.h"

namespace formulas {

// Constants of a complete ferrosilicon grounder type (QFC 23 or 43).
struct QfcTypeConstants {
    double kRho;  // resistivity factor
    double d;     // end correction of the vertical term
    double c;     // constant under the root
    double e;     // constant added to the root
    double m;     // numerator of the 1/rho term
    double s;     // constant term
    double y;     // service-life factor
    double w;     // horizontal length per anode, m
};

// Index 0: type 23, index 1: type 43.
inline constexpr QfcTypeConstants kQfcTypes[2] = {
    {0.32, 0.7, 2.25, 1.5, 0.042, 2.72, 70.84, 1.85},
    {0.31, 0.6, 1.96, 1.4, 0.028, 2.52, 132.44, 1.75},
};

// Complete ferrosilicon grounder QFC in a row.
//   hc  depth of the borehole or trench, m
//   pg  soil resistivity, ohm·m
//   ne  number of anodes
//   ia  load current, A
//   la  spacing between grounders, m
//   type23  0 = type 23, 1 = type 43
//   typeV   0 = vertical (boreholes), 1 = horizontal (trench)
// Writes outOm (ohm), outYear (years), OutLen (m) only on CalcStatus::Ok.
CalcStatus QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV, double& outOm,
               double& outYear, double& OutLen);

// ---------------------------------------------------------------------------
// Ferrosilicon surface grounder QFS (types 23 and 43), a row of ne grounders
// at spacing la. Symbols: hc depth of the borehole or trench (m), d borehole
// diameter (m), pg soil resistivity (ohm·m), ne number of grounders, ia load
// current (A), la spacing (m). Outputs: resistance (ohm), service life
// (years), length of the grounding (m), activator volume (m³) and mass (kg).
// Outputs are written only on CalcStatus::Ok.

// Vertical boreholes in coke-mineral activator; lc is the fill height, m.
CalcStatus CalcQFS23VertActivator(double hc, double d, double pg, double lc, double ne, double ia, double la,
                                  double& outOm, double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2);
CalcStatus CalcQFS43VertActivator(double hc, double d, double pg, double lc, double ne, double ia, double la,
                                  double& outOm, double& outYear, double& outLen, double& Vqfsv2, double& Mqfsv2);

// Horizontal trench in coke-mineral activator; the fill is fillHeight high,
// fillWidth wide and fillLength long per grounder, m. The activator volume
// is left to the report.
CalcStatus CalcQFS23HorzActivator(double hc, double pg, double ne, double fillHeight, double fillWidth,
                                  double fillLength, double ia, double la, double& outOm, double& outYear,
                                  double& outLen);
CalcStatus CalcQFS43HorzActivator(double hc, double pg, double ne, double fillHeight, double fillWidth,
                                  double fillLength, double ia, double la, double& outOm, double& outYear,
                                  double& outLen);

// Local soil, vertical boreholes or a horizontal trench.
CalcStatus CalcQFS23VertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen);
CalcStatus CalcQFS23HorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen);
CalcStatus CalcQFS43VertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen);
CalcStatus CalcQFS43HorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                              double& outLen);

// ---------------------------------------------------------------------------
// Complete magnetite (QNC) and low-soluble (QLCS) grounders in a row, the
// same inputs and outputs as QFC without the type. The pages' QNC and QLCS
// methods (parameters hc, pg, ne, ia, la, typeV) call the vertical procedure
// for typeV 0 and the horizontal one for any other value.
CalcStatus QNCVertical(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                       double& OutLen);
CalcStatus QNCHorizontal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                         double& OutLen);
CalcStatus QLCSVertical(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                        double& OutLen);
CalcStatus QLCSHorizontal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                          double& OutLen);

// ---------------------------------------------------------------------------
// Magnetite (QNS) and low-soluble (QLS) surface grounders. Symbols as for QFS;
// v is the activator volume per grounder in a trench, m³. The pages' QNS and
// QLS methods (parameters hc, pg, ne, ia, la, typeV) call the vertical
// local-soil procedure for typeV 0 and the horizontal one otherwise.

// Vertical boreholes in coke-mineral activator.
CalcStatus CalcQNSVertActivator(double hc, double d, double pg, double ne, double ia, double la, double& outOm,
                                double& outYear, double& OutLen, double& Vqfsv2, double& Mqfsv2);
CalcStatus CalcQLSVertActivator(double hc, double d, double pg, double ne, double ia, double la, double& outOm,
                                double& outYear, double& OutLen, double& Vqfsv2, double& Mqfsv2);

// Horizontal trench in coke-mineral activator; the activator volume and mass
// are left to the report.
CalcStatus CalcQNSHorzActivator(double hc, double pg, double ne, double v, double ia, double la, double& outOm,
                                double& outYear, double& OutLen);
CalcStatus CalcQLSHorzActivator(double hc, double pg, double ne, double v, double ia, double la, double& outOm,
                                double& outYear, double& OutLen);

// Local soil.
CalcStatus CalcQNSVertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen);
CalcStatus CalcQNSHorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen);
CalcStatus CalcQLSVertLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen);
CalcStatus CalcQLSHorzLocal(double hc, double pg, double ne, double ia, double la, double& outOm, double& outYear,
                            double& OutLen);

}  // namespace formulas
