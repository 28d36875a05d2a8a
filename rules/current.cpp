#include "rules/current.h"

#include "text/numtext.h"

namespace rules {

CurrentVerdict checkLoadCurrent(const QString& currentText, double n, const CurrentFactors& f)
{
    double current = 0;
    if (!numtext::tryParse(currentText, current))
        return CurrentVerdict::NotANumber;
    if (current > f.allowed * n || current < kMinLoadCurrent)
        return CurrentVerdict::Refused;
    return CurrentVerdict::Accepted;
}

PageError loadCurrentError(double n, const CurrentFactors& f)
{
    PageError e{ErrorCode::LoadCurrent};
    e.allowed = f.allowed * n;
    e.recommended = f.recommended * n;
    return e;
}

QString loadCurrentLabel(double n, const CurrentFactors& f)
{
    return QStringLiteral("Величина снимаемой токовой нагрузки с анодного заземления (допустимые значения "
                          "не более %1, рекомендуемые значения не более %2), А:")
        .arg(numtext::floatToStr(f.allowed * n), numtext::floatToStr(f.recommended * n));
}

} // namespace rules
