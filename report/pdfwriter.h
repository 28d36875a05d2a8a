#pragma once
// Writes a report document as PDF: the same pages as the preview and the
// printout, laid out on the given paper and margins.

#include <QString>

class QPageLayout;
class QTextDocument;

namespace report {

struct TitleBlock;

// Saves `doc` as a PDF file; the target is replaced only by a complete file.
// Returns false on any failure.
// `block`: the project's title block on each page (none when null or empty).
bool writePdf(const QTextDocument& doc, const QString& fileName, const QPageLayout& layout,
              const TitleBlock* block = nullptr);

}  // namespace report
