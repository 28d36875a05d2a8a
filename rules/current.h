#pragma once
// Limits of the current drawn from the anode grounding (load current, A).
// Each page has an allowed factor a and a recommended factor b per unit of its
// count N (anodes, wells, ...): allowed maximum a·N, recommended maximum b·N.

#include <QString>

#include "rules/messages.h"

namespace rules {

struct CurrentFactors {
    double allowed;      // a, A per unit of N
    double recommended;  // b, A per unit of N
};

// The smallest load current accepted, A.
inline constexpr double kMinLoadCurrent = 0.1;

enum class CurrentVerdict {
    NotANumber,  // the user is still typing: no check
    Accepted,
    Refused,  // outside 0.1 … a·N
};

// Limits of one grounding, A: what the label shows and the check applies.
struct CurrentLimits {
    double allowed;
    double recommended;
};

// a·N and b·N.
CurrentLimits limitsOf(double n, const CurrentFactors& f);

// Checks the current text against limits already multiplied out. Accepts 0.1
// and the allowed maximum themselves.
CurrentVerdict checkLoadCurrent(const QString& currentText, const CurrentLimits& limits);
// The same for a current already read as a number, A.
CurrentVerdict checkLoadCurrent(double current, const CurrentLimits& limits);

// The message of a refused current.
PageError loadCurrentError(const CurrentLimits& limits);

// The default current a page writes when its count changes: half the
// recommended maximum, as general float text.
QString defaultCurrent(const CurrentLimits& limits);

// Load-current labels: of an anode grounding (surface and well-field pages)
// and of a field of wells (chain and extended pages).
QString loadCurrentLabel(const CurrentLimits& limits);
QString fieldCurrentLabel(const CurrentLimits& limits);

}  // namespace rules
