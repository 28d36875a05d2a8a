#include "formulas/classical.h"

#include <cmath>
#include <numbers>

namespace formulas::classical {

namespace {

using std::numbers::pi;

std::optional<double> positive(double value)
{
    if (std::isfinite(value) && value > 0.0)
        return value;
    return std::nullopt;
}

// A thin rod: every dimension positive and the length above the diameter.
bool thinRod(double rho, double length, double diameter) { return rho > 0.0 && diameter > 0.0 && length > diameter; }

// ∫∫ dx dy / (y − x) over two collinear segments, used through its second
// antiderivative u·ln u − u (0 at u = 0).
double secondAntiderivative(double u) { return u > 0.0 ? u * std::log(u) - u : 0.0; }

// A row of n electrodes: R₁/n plus the spacing term of the mutual
// resistances (ohm), which one electrode alone does not have.
template <class SpacingTerm>
std::optional<double> row(double single, double rho, double n, double spacing, SpacingTerm spacingTerm)
{
    if (!(single > 0.0) || !(n >= 1.0))
        return std::nullopt;
    if (n < 2.0)
        return positive(single);
    if (!(spacing > 0.0) || !(rho > 0.0))
        return std::nullopt;
    return positive(single / n + spacingTerm());
}

}  // namespace

std::optional<double> verticalRod(double rho, double length, double diameter)
{
    if (!thinRod(rho, length, diameter))
        return std::nullopt;
    return positive(rho / (2.0 * pi * length) * (std::log(8.0 * length / diameter) - 1.0));
}

std::optional<double> rodFullSpace(double rho, double length, double diameter)
{
    if (!thinRod(rho, length, diameter))
        return std::nullopt;
    return positive(rho / (2.0 * pi * length) * (std::log(4.0 * length / diameter) - 1.0));
}

std::optional<double> buriedVerticalRod(double rho, double length, double diameter, double top)
{
    const std::optional<double> self = rodFullSpace(rho, length, diameter);
    if (!self || !(top >= 0.0))
        return std::nullopt;
    // Mutual resistance of the rod and its image, centres D apart, ohm.
    const double D = 2.0 * top + length;
    const double pairs =
        secondAntiderivative(D + length) - 2.0 * secondAntiderivative(D) + secondAntiderivative(D - length);
    return positive(*self + rho / (4.0 * pi * length * length) * pairs);
}

std::optional<double> horizontalRod(double rho, double length, double diameter, double depth)
{
    if (!thinRod(rho, length, diameter) || !(depth > 0.5 * diameter))
        return std::nullopt;
    const double s = 2.0 * depth;
    const double r = std::hypot(length, s);
    const double image = std::log((length + r) / s) - r / length + s / length;
    return positive(rho / (2.0 * pi * length) * (std::log(4.0 * length / diameter) - 1.0 + image));
}

std::optional<double> rowSunde(double single, double rho, double n, double spacing)
{
    return row(single, rho, n, spacing, [&] { return rho / (pi * n * spacing) * std::log(0.656 * n); });
}

std::optional<double> rowHarmonic(double single, double rho, double n, double spacing)
{
    return row(single, rho, n, spacing, [&] {
        double harmonic = 0.0;
        for (double k = 1.0; k <= n - 1.0; k += 1.0)
            harmonic += 1.0 / k;
        return rho / (pi * spacing * n * n) * (n * harmonic - (n - 1.0));
    });
}

std::optional<double> backfillLayer(double rhoBackfill, double length, double outer, double inner)
{
    if (!(rhoBackfill > 0.0) || !(length > 0.0) || !(inner > 0.0) || !(outer > inner))
        return std::nullopt;
    return positive(rhoBackfill / (2.0 * pi * length) * std::log(outer / inner));
}

}  // namespace formulas::classical
