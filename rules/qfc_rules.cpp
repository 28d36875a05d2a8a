#include "rules/qfc_rules.h"

#include "rules/surface_common.h"
#include "text/numtext.h"

namespace rules::qfc {

DepthRange depthRange(int placement)
{
    const surface::DepthRange r = surface::depthRange(placement);
    return {r.start, r.ends, r.step};
}

QString depthLabel(int placement) { return surface::depthLabel(placement); }

QString anodeCountLabel(int type)
{
    return type == Type43
               ? QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(43), шт.:")
               : QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(23), шт.:");
}

QString resistivityLabel() { return surface::resistivityLabel(); }

QString spacingLabel() { return surface::spacingLabel(); }

QString defaultResistivity() { return QStringLiteral("50"); }

QString defaultCurrent(double n) { return numtext::floatToStr(kCurrent.recommended * n / 2); }

} // namespace rules::qfc
