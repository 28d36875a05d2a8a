#pragma once
// Constants of the surface grounder formulas, one table per model family.
// Lengths in metres, volumes in cubic metres; the other factors are the
// empirical coefficients of each grounder model.

namespace formulas {

// Grounder bedded in its local soil (QFS, QNS and QLS share this shape):
//   R = 0.5·ln(G) + kR·ρ / (ln(2·a)·n),  T = kT·n / I,  L = lg·n + (n − 1)·a.
struct LocalSoilConstants {
    double g;   // end correction of a vertical borehole (unused in a trench)
    double kR;  // resistivity factor of the row term
    double kT;  // service-life factor
    double lg;  // length per grounder, m
};

// Ferrosilicon surface grounder QFS in coke-mineral activator, vertical borehole.
struct QfsVertActivatorConstants {
    double dL;  // allowance added to the activator fill height, m
    double k0;  // grounder volume deducted from the fill, m³
    double x;   // reference diameter of the activator term, m
    double c1;  // constant under the root
    double c2;  // constant added to the root
    double c3;  // end correction of the borehole term
    double k;   // resistivity factor of the row term
    double kT;  // service-life factor
};

// QFS in coke-mineral activator, horizontal trench.
struct QfsHorzActivatorConstants {
    double e1;  // allowance of the fill length in the depth term, m
    double e2;  // allowance of the fill length in the shape term, m
    double t0;  // numerator of the 1/ρ term
    double k;   // resistivity factor of the row term
    double kT;  // service-life factor
    double lg;  // length per grounder, m
};

struct QfsTypeConstants {
    QfsVertActivatorConstants vertActivator;
    QfsHorzActivatorConstants horzActivator;
    LocalSoilConstants vertLocal;
    LocalSoilConstants horzLocal;
};

// Index 0: type 23, index 1: type 43.
inline constexpr QfsTypeConstants kQfsTypes[2] = {
    {{0.1, 0.0037, 0.05, 2.56, 1.6, 0.8, 0.32, 70.84},
     {0.1, 0.0, 0.078, 0.32, 70.84, 1.66},
     {0.8, 1.325, 59.1, 0.15},
     {0.0, 1.325, 59.1, 1.6}},
    {{0.3, 0.0071, 0.08, 1.96, 1.4, 0.6, 0.31, 132.44},
     {0.3, 0.2, 0.055, 0.31, 132.44, 1.55},
     {0.7, 1.262, 110.4, 0.15},
     {0.0, 1.262, 110.4, 1.5}},
};

// Complete (pre-packed) grounders QNC and QLCS in a row; the shape of the
// resistance is that of QFC, the service life has its own form per model.
struct CompleteSurfaceConstants {
    double kRho;  // resistivity factor
    double d;     // end correction of the vertical term
    double c;     // constant under the root
    double e;     // constant added to the root
    double m;     // numerator of the 1/ρ term
    double s;     // constant term
    double y;     // service-life factor
    double w;     // horizontal length per anode, m
};

inline constexpr CompleteSurfaceConstants kQnc{0.49, 0.7, 2.25, 1.5, 0.036, 2.32, 16.632, 1.85};
inline constexpr CompleteSurfaceConstants kQlcs{0.745, 0.9, 1.85, 1.36, 0.069, 2.612, 196.2, 1.85};

// Magnetite (QNS) and low-soluble (QLS) surface grounders.
struct SurfaceGrounderConstants {
    double kV;  // activator volume factor of a vertical borehole (× d²)
    double k0;  // grounder volume deducted from the fill, m³
    double kE;  // equivalent-diameter factor of a trench fill (× v)
    double x;   // reference diameter of the activator term, m
    double c1;  // constant under the root
    double c2;  // constant added to the root
    double y;   // numerator of the shape term, vertical, m
    double y2;  // numerator of the shape term, horizontal, m
    double c3;  // end correction of the borehole term
    double k;   // resistivity factor of the row term
    double kT;  // service-life factor
    double lg;  // length per grounder in a trench with activator, m
    LocalSoilConstants vertLocal;
    LocalSoilConstants horzLocal;
};

inline constexpr SurfaceGrounderConstants kQns{0.715,
                                               0.0022,
                                               1.099,
                                               0.06,
                                               0.828,
                                               0.91,
                                               1.82,
                                               2.28,
                                               0.4,
                                               0.565,
                                               138.6,
                                               0.91,
                                               {0.4, 2.385, 138.6, 0.15},
                                               {0.0, 2.385, 138.6, 1.0}};
inline constexpr SurfaceGrounderConstants kQls{1.289,
                                               0.0005,
                                               0.609,
                                               0.02,
                                               2.69,
                                               1.64,
                                               3.28,
                                               4.11,
                                               0.8,
                                               0.745,
                                               180.1,
                                               1.64,
                                               {0.8, 3.281, 180.1, 0.15},
                                               {0.0, 3.281, 180.1, 1.6}};

}  // namespace formulas
