#include "rules/qfc_report.h"

#include "rules/decimal.h"
#include "text/numtext.h"

namespace rules::qfc {

ReportValues reportValues(const ReportInput& in)
{
    ReportValues r;
    r.Names = placeholderNames(9, 6);
    double current = 0;
    const QString currentText =
        numtext::tryParse(in.current, current) ? numtext::formatFloat(current, QStringLiteral("0.0")) : in.current;
    r.Values = {
        in.type == 1 ? QStringLiteral("43") : QStringLiteral("23"),
        in.placement == 1 ? QStringLiteral("горизонтальная") : QStringLiteral("вертикальная"),
        in.depthLabel,
        in.resistivityLabel,
        in.anodeLabel,
        in.currentLabel,
        in.spacingLabel,
        in.depth,
        in.resistivity,
        in.anodes,
        currentText,
        in.spacing,
        numtext::formatFloat(in.outOm, QStringLiteral("0.00")),
        numtext::formatFloat(in.outYear, QStringLiteral("0")),
        numtext::formatFloat(roundLength(in.OutLen), QStringLiteral("0.0")),
    };
    return r;
}

}  // namespace rules::qfc
