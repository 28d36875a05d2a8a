#pragma once
// Writes a report document as PDF: the same pages as the preview and the
// printout, laid out on the given paper and margins.

#include <QString>

class QPageLayout;
class QTextDocument;

namespace report {

// Saves `doc` as a PDF file; the target is replaced only by a complete file.
// Returns false on any failure.
bool writePdf(const QTextDocument& doc, const QString& fileName, const QPageLayout& layout);

}  // namespace report
