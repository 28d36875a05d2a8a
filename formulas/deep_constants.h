#pragma once
// Constants of the deep grounder formulas (well fields and chains in wells),
// one table per model family. Lengths in metres, volumes in cubic metres.

namespace formulas {

// A well field of grounders in local soil (QFD, QFDB and, with a factor of
// its own, QLCD):
//   A = c1·ρ / (ln(2·la)·nc·ne), u = 2·(hc − c2·ne),
//   B = ln((u + c3·ne) / (u − c3·ne)), C = ln(c4·ne), R = (C + B)·A·c5,
//   T = c6·nc·ne / I, L = c7·nc + (nc − 1)·la.
struct DeepLocalConstants {
    double c1;  // resistivity factor
    double c2;  // depth taken by one anode, m
    double c3;  // active length of one anode, m
    double c4;  // shape factor
    double c5;  // resistance factor
    double c6;  // service-life factor
    double c7;  // width per well in the field length, m
};

// A well field of ferrosilicon grounders in coke-mineral activator.
struct DeepActivatorConstants {
    double q1;   // depth taken by one anode, m
    double q2;   // half active length, m
    double q3;   // shape factor
    double q4;   // resistivity factor
    double q5;   // diameter ratio factor, mm
    double q6;   // exponent factor of the activator term
    double q7;   // resistance factor
    double q8;   // service-life factor
    double q9;   // dissolution term per anode
    double q10;  // term deducted from d² for the grounder in the fill, m²
    double q11;  // fill height per anode, m
};

struct FerrosiliconDeepConstants {
    DeepLocalConstants local;
    DeepActivatorConstants activator;
};

inline constexpr FerrosiliconDeepConstants kQfd{
    {0.046, 3.13, 6.25, 123.51, 5.127, 441.6, 0.15},
    {3.12, 7.25, 156.25, 0.05, 12500, 0.04, 1.09, 529.76, 42, 0.042025, 6.25}};
inline constexpr FerrosiliconDeepConstants kQfdb{
    {0.184, 0.87, 1.73, 30.875, 5.147, 110.4, 0.15},
    {0.87, 2.73, 43.25, 0.18, 3460, 0.13, 0.99, 132.44, 10.5, 0.0169, 1.75}};

// Complete deep grounders QFCD and QNCD (the other numbers of their common
// formula are shared and written in it).
struct CompleteDeepConstants {
    double p1;  // shape factor
    double p2;  // resistivity factor
    double p3;  // service-life factor
    double p4;  // dissolution rate factor
};

inline constexpr CompleteDeepConstants kQfcd{43.25, 0.18, 132.44, 0.2};
inline constexpr CompleteDeepConstants kQncd{24.32, 0.32, 16.632, 0.02};

// Complete deep grounder QLCD: the local-soil shape above, multiplied by
// (ln(lnFactor·ne) + m/ρ).
struct QlcdConstants {
    DeepLocalConstants local;
    double lnFactor;  // factor under the logarithm of the grounder term
    double m;         // numerator of the 1/ρ term
};

inline constexpr QlcdConstants kQlcd{{0.216, 0.87, 1.73, 105.505, 0.561, 191, 0.21}, 21.625, 0.062};

// Chains of ne grounders of nei electrodes each hung in cased wells,
// magnetite (QND) and low-soluble (QLD). Their formulas run in extended
// precision, so the constants are held in it too.
struct WellChainConstants {
    long double fillAllowance;    // closed well: filled length Lc = L0 + this, m
    long double activeAllowance;  // active length La = L0 + this, m
    long double chainAllowance;   // open well: chain length Lg = L0 + this, m
    long double electrodeVolume;  // closed well: volume deducted per electrode, m³
    long double grounderVolume;   // closed well: volume deducted per grounder, m³
    long double eSlope;           // equivalent length factor per further electrode
    long double eBase;            // equivalent length factor of the first electrode
    long double x1Factor;         // factor under the logarithm of the chain term
    long double closedX;          // closed well: reference diameter of the fill term, m
    long double closedQ;          // closed well: resistance factor
    long double openY;            // open well: factor of the casing diameter (mm) term
    long double openQ;            // open well: resistance factor
    long double kT;               // service-life factor
};

// QLD deducts 0.0004 m³ per electrode and nothing per grounder.
inline constexpr WellChainConstants kQnd{1.78L, 0.78L, 2.78L,  0.002L, 0.0002L, 0.58L, 0.61L,
                                         33.3L, 0.06L, 0.735L, 0.016L, 0.785L,  138.6L};
inline constexpr WellChainConstants kQld{2.25L,  1.25L, 3.25L,  0.0004L, 0.0L,   1.06L, 1.07L,
                                         100.1L, 0.02L, 1.468L, 0.051L,  1.225L, 180.1L};

}  // namespace formulas
