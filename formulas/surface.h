#pragma once
// Formula procedures of the surface grounders (borehole rows and trenches).
// Inputs are SI-like engineering units: depths, spacings and lengths in metres,
// resistivity in ohm·m, current in amperes. Outputs: resistance to current
// spreading (ohm), service life (years), overall length (m).

#include "formulas/fpguard.h"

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
CalcStatus QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV,
               double& outOm, double& outYear, double& OutLen);

} // namespace formulas
