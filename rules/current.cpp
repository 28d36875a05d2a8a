#include "rules/current.h"

#include "text/numtext.h"

namespace rules {

CurrentLimits limitsOf(double n, const CurrentFactors& f) { return {f.allowed * n, f.recommended * n}; }

CurrentVerdict checkLoadCurrent(const QString& currentText, const CurrentLimits& limits)
{
    double current = 0;
    if (!numtext::tryParse(currentText, current))
        return CurrentVerdict::NotANumber;
    return checkLoadCurrent(current, limits);
}

CurrentVerdict checkLoadCurrent(double current, const CurrentLimits& limits)
{
    if (current > limits.allowed || current < kMinLoadCurrent)
        return CurrentVerdict::Refused;
    return CurrentVerdict::Accepted;
}

QString defaultCurrent(const CurrentLimits& limits) { return numtext::floatToStr(limits.recommended / 2); }

PageError loadCurrentError(const CurrentLimits& limits)
{
    PageError e{ErrorCode::LoadCurrent};
    e.allowed = limits.allowed;
    e.recommended = limits.recommended;
    return e;
}

QString loadCurrentLabel(const CurrentLimits& limits)
{
    return QStringLiteral("Величина снимаемой токовой нагрузки с анодного заземления (допустимые значения "
                          "не более %1, рекомендуемые значения не более %2), А:")
        .arg(numtext::floatToStr(limits.allowed), numtext::floatToStr(limits.recommended));
}

QString fieldCurrentLabel(const CurrentLimits& limits)
{
    return QStringLiteral("Величина снимаемой токовой нагрузки с поля анодного заземления (допустимые "
                          "значения не более %1, рекомендуемые значения не более %2), А:")
        .arg(numtext::floatToStr(limits.allowed), numtext::floatToStr(limits.recommended));
}

}  // namespace rules
