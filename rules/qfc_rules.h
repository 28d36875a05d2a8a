#pragma once
// Rules of the complete ferrosilicon grounder page (QFC): lists, labels,
// current limits and the default current.

#include <QString>
#include <QStringList>

#include "rules/current.h"
#include "rules/options.h"

namespace rules::qfc {

using enum rules::Placement;
using enum rules::Type;

inline constexpr CurrentFactors kCurrent{5.0, 2.5};

// Spacing list: from the chosen depth in steps of 0.5 m up to depth + 10 m.
inline constexpr double kSpacingStep = 0.5;
inline constexpr int kSpacingEnd = 10;

// Number of anodes: 2 … 40 in steps of 2.
inline constexpr int kAnodesFrom = 2, kAnodesTo = 40, kAnodesStep = 2;

// The depth list, resistivity and spacing labels are those of every surface
// page (rules/surface_common.h).
QString anodeCountLabel(int type);
QString defaultResistivity();

}  // namespace rules::qfc
