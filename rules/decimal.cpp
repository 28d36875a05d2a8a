#include "rules/decimal.h"

#include <cmath>

#include "text/numtext.h"

namespace rules {

double decimal15(double value)
{
    if (!std::isfinite(value))
        return value;
    double d = value;
    numtext::tryParse(numtext::floatToStr(value), d);
    return d;
}

double cutDecimals(double value, int places)
{
    if (!std::isfinite(value))
        return value;
    const QString text = numtext::floatToStr(value);
    // Exponent form: either far below the last kept decimal or a whole number.
    if (text.contains(QLatin1Char('E')))
        return std::fabs(value) < 1 ? 0.0 : decimal15(value);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return decimal15(value);
    double cut = 0;
    numtext::tryParse(places > 0 ? text.left(dot + 1 + places) : text.left(dot), cut);
    return cut == 0 ? 0.0 : cut;  // no "-0"
}

double decimalFraction(double value)
{
    if (!std::isfinite(value))
        return value;
    // The digits after the point of the decimal text: subtracting the whole
    // part in binary would bring the noise back (4.1 − 4 = 0.0999999999999996).
    const QString text = numtext::floatToStr(value);
    if (text.contains(QLatin1Char('E')))
        return std::fabs(value) < 1 ? std::fabs(decimal15(value)) : 0.0;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0.0;
    double fraction = 0;
    numtext::tryParse(QLatin1Char('0') + text.mid(dot), fraction);
    return fraction;
}

double countUp(double q)
{
    const double d = decimal15(q);
    if (decimalFraction(d) < 0.1)
        return d;
    return std::trunc(d) + 1;
}

double roundLength(double length) { return numtext::RoundEx(decimal15(length)); }

}  // namespace rules
