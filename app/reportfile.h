#pragma once
// The file a report is saved to and its format, from the name the user typed
// and the filter chosen in the save dialog.

#include <QDate>
#include <QString>

// Formats by the save dialog's filter index (1-based).
enum class ReportFormat { Rtf = 1, Html = 2, Pdf = 3 };

struct ReportFile {
    QString fileName;
    ReportFormat format;
};

// A typed extension the program writes (.rtf, .htm, .html, .pdf, in any
// case) decides the format; otherwise the chosen filter's format is used and
// its extension added (so "report.pdf" is never RTF inside, and "report.v2"
// becomes "report.v2.rtf"). `filterIndex` outside 1 … 3 counts as RTF.
ReportFile reportFileFor(const QString& typed, int filterIndex);

// The extension of a format, without the dot.
QString reportSuffix(ReportFormat format);

// The name the save dialog proposes: the model and the date ("QFC_2026-12-14").
QString proposedReportName(const QString& code, const QDate& date);
