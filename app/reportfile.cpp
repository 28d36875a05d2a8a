/*
 * Turns the name typed in the save dialog and the dialog's filter index into the file written and
 * its format, and proposes a default name. reportFileFor checks the typed extension first,
 * case-insensitively. The filter matters only when that extension is none of rtf, htm, html or
 * pdf; reportSuffix then supplies the extension that is appended.
 */
#include "app/reportfile.h"

#include <QFileInfo>

QString reportSuffix(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Html: return QStringLiteral("htm");
    case ReportFormat::Pdf: return QStringLiteral("pdf");
    // Rtf breaks out of the switch, so it and any value outside the enum fall through to "rtf".
    case ReportFormat::Rtf: break;
    }
    return QStringLiteral("rtf");
}

ReportFile reportFileFor(const QString& typed, int filterIndex)
{
    const QString suffix = QFileInfo(typed).suffix().toLower();
    if (suffix == QLatin1String("rtf"))
        return {typed, ReportFormat::Rtf};
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return {typed, ReportFormat::Html};
    if (suffix == QLatin1String("pdf"))
        return {typed, ReportFormat::Pdf};
    // Example: "report" with filter 3 becomes "report.pdf" as Pdf; with filter 0 or 4 it becomes
    // "report.rtf".
    const ReportFormat chosen = filterIndex >= 1 && filterIndex <= 3 ? ReportFormat(filterIndex) : ReportFormat::Rtf;
    return {typed + QLatin1Char('.') + reportSuffix(chosen), chosen};
}

QString proposedReportName(const QString& code, const QDate& date)
{
    return code + QLatin1Char('_') + date.toString(QStringLiteral("yyyy-MM-dd"));
}
