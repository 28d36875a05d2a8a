#include "rules/complete_surface.h"

#include "rules/decimal.h"
#include "rules/lists.h"
#include "text/numtext.h"

namespace rules::completesurface {

const NumberedList& anodeCountList(const Page& page)
{
    static const NumberedList qnc = numberedCountList(2, kQNC.anodesTo, 2);
    static const NumberedList qlcs = numberedCountList(2, kQLCS.anodesTo, 2);
    Q_ASSERT(&page == &kQNC || &page == &kQLCS);
    return &page == &kQLCS ? qlcs : qnc;
}

QStringList spacingList(const Page& page, double depth)
{
    return rules::spacingList(depth, page.spacingStep, page.spacingEnd);
}

QString defaultResistivity() { return QStringLiteral("50"); }

ReportValues reportValues(const ReportInput& in)
{
    ReportValues r;
    r.Names = placeholderNames(8, 6);
    const QString currentText = patternText(in.current, QStringLiteral("0.0"));
    r.Values = {surface::placementWord(in.placement),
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
                numtext::formatFloat(roundLength(in.OutLen), QStringLiteral("0.0"))};
    return r;
}

}  // namespace rules::completesurface
