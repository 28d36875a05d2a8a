#include "rules/wellfield_report.h"

#include "rules/decimal.h"
#include "text/numtext.h"

namespace rules::wellfield {

namespace {
QString f(double v, const QString& pattern) { return numtext::formatFloat(v, pattern); }
QString dash() { return QStringLiteral("-"); }

QString spacing(const ReportInput& in) { return in.spacingEnabled ? in.spacing : dash(); }
QString length(const ReportInput& in)
{
    return in.spacingEnabled ? f(roundLength(in.outLen), QStringLiteral("0.0")) : dash();
}
}  // namespace

ReportValues reportValuesGround(const ReportInput& in)
{
    ReportValues r;
    r.Names = placeholderNames(6, 9);
    r.Values = {in.depthLabel,
                in.resistivityLabel,
                in.anodeLabel,
                in.wellCountLabel,
                in.currentLabel,
                in.spacingLabel,
                in.depth,
                in.resistivity,
                in.anodes,
                in.wells,
                patternText(in.current, QStringLiteral("0.0")),
                spacing(in),
                f(in.outOm, QStringLiteral("0.00")),
                f(in.outYear, QStringLiteral("0")),
                length(in)};
    return r;
}

ReportValues reportValuesCocs(const Page& page, const ReportInput& in)
{
    const QString volume = QLatin1String(page.volumePattern);
    ReportValues r;
    r.Names = placeholderNames(7, 9, 4);
    r.Values = {in.depthLabel,
                in.diameterLabel,
                in.resistivityLabel,
                in.anodeLabel,
                in.wellCountLabel,
                in.currentLabel,
                in.spacingLabel,
                in.depth,
                in.diameter,
                in.resistivity,
                in.anodes,
                in.wells,
                patternText(in.current, QStringLiteral("0.0")),
                spacing(in),
                f(in.outOm, QStringLiteral("0.00")),
                f(in.outYear, QStringLiteral("0")),
                length(in),
                f(in.Vqfsv2, volume),
                f(in.Mqfsv2 / 1000, volume),
                f(in.Mqfsv2 / 40, QStringLiteral("0"))};
    return r;
}

}  // namespace rules::wellfield
