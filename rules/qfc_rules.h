#pragma once
// Rules of the complete ferrosilicon grounder page (QFC): lists, labels,
// current limits and the default current.

#include <QString>
#include <QStringList>

#include "rules/current.h"

namespace rules::qfc {

enum Placement { Vertical = 0, Horizontal = 1 };  // index of "Тип размещения"
enum Type { Type23 = 0, Type43 = 1 };              // index of "Тип"

inline constexpr CurrentFactors kCurrent{5.0, 2.5};

// Spacing list: from the chosen depth in steps of 0.5 m up to depth + 10 m.
inline constexpr double kSpacingStep = 0.5;
inline constexpr int kSpacingEnd = 10;

// Number of anodes: 2 … 40 in steps of 2.
inline constexpr int kAnodesFrom = 2, kAnodesTo = 40, kAnodesStep = 2;

// Depth list of the placement: boreholes 2.0 … 4.0 m, trench 1.0 … 3.0 m.
struct DepthRange {
    double start, ends, step;
};
DepthRange depthRange(int placement);

QString depthLabel(int placement);
QString anodeCountLabel(int type);
QString resistivityLabel();
QString spacingLabel();
QString defaultResistivity();

// Default load current for n anodes: half the recommended maximum (1.25·n A),
// as general float text.
QString defaultCurrent(double n);

} // namespace rules::qfc
