#pragma once
// The classical groundbed formulas: resistance to earth of thin cylindrical
// electrodes and of rows of them, as an engineer works them out by hand. They
// give a second opinion beside each model's own formula and never feed it.
//
// Units: resistivity ρ in ohm·m, lengths, diameters, depths and spacings in
// metres, resistances in ohm. Every function returns nothing when its
// geometry is outside the formula's reach (a length not above the diameter,
// a non-positive dimension) or its result is not a finite positive number.

#include <optional>

namespace formulas::classical {

// A vertical rod driven from the surface (Dwight):
//   R = ρ/(2πL)·(ln(8L/d) − 1).
std::optional<double> verticalRod(double rho, double length, double diameter);

// A rod far below the surface, in full space:
//   R = ρ/(2πL)·(ln(4L/d) − 1).
std::optional<double> rodFullSpace(double rho, double length, double diameter);

// A vertical rod whose top lies `top` metres below the surface: the rod in
// full space plus its mutual resistance with its image above the surface
// (collinear, centres 2·top + L apart). At top = 0 this is Dwight's rod; deep
// down it tends to the full-space rod.
std::optional<double> buriedVerticalRod(double rho, double length, double diameter, double top);

// A horizontal rod at `depth` metres: the rod in full space plus its mutual
// resistance with its image 2·depth away (parallel):
//   R = ρ/(2πL)·(ln(4L/d) − 1 + ln((L + √(L² + s²))/s) − √(L² + s²)/L + s/L),
//   s = 2·depth.
std::optional<double> horizontalRod(double rho, double length, double diameter, double depth);

// A row of n equal electrodes `spacing` metres apart (centre to centre), each
// of resistance `single` alone, in soil of resistivity ρ. Sunde's spacing
// term (the harmonic sum of the mutual resistances approximated by a
// logarithm):
//   R = R₁/n + ρ/(π·n·s)·ln(0.656·n).
std::optional<double> rowSunde(double single, double rho, double n, double spacing);

// The same row with the harmonic sum itself, each pair of electrodes k
// places apart counted as two surface point sources k·s apart:
//   R = R₁/n + ρ/(π·s·n²)·(n·H(n−1) − (n−1)),  H(m) = 1 + 1/2 + … + 1/m.
// Above Sunde's value for small rows, equal to it for long ones.
std::optional<double> rowHarmonic(double single, double rho, double n, double spacing);

// The backfill layer between an electrode of diameter `inner` and its
// backfill column of diameter `outer`, both `length` long, in backfill of
// resistivity ρb: R = ρb/(2πL)·ln(D/d). Added to the resistance of the
// column taken as the electrode in the soil.
std::optional<double> backfillLayer(double rhoBackfill, double length, double outer, double inner);

}  // namespace formulas::classical
