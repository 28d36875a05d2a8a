#include "rules/qfc_rules.h"

#include "rules/surface_common.h"
#include "text/numtext.h"

namespace rules::qfc {

QString anodeCountLabel(int type)
{
    return type == Type43 ? QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(43), шт.:")
                          : QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(23), шт.:");
}

QString defaultResistivity() { return QStringLiteral("50"); }

}  // namespace rules::qfc
