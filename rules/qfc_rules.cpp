#include "rules/qfc_rules.h"

#include "text/numtext.h"

namespace rules::qfc {

DepthRange depthRange(int placement)
{
    return placement == Horizontal ? DepthRange{1.0, 3.0, 0.5} : DepthRange{2.0, 4.0, 0.5};
}

QString depthLabel(int placement)
{
    return placement == Horizontal
               ? QStringLiteral("Глубина траншеи для монтажа анодного заземлителя, м:")
               : QStringLiteral("Глубина скважины для монтажа анодного заземлителя, м:");
}

QString anodeCountLabel(int type)
{
    return type == Type43
               ? QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(43), шт.:")
               : QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(23), шт.:");
}

QString resistivityLabel()
{
    return QStringLiteral("Удельное электрическое сопротивление грунта, Ом х м:");
}

QString spacingLabel() { return QStringLiteral("Расстояние между анодными заземлителями, м:"); }

QString defaultResistivity() { return QStringLiteral("50"); }

QString defaultCurrent(double n) { return numtext::floatToStr(kCurrent.recommended * n / 2); }

} // namespace rules::qfc
