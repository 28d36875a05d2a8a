#pragma once
// Writes a report document as RTF for word processors: paragraphs with their
// alignment and spacing, character formats, any Unicode text, line breaks,
// tables with borders, cell widths and backgrounds, tables nested in cells,
// and PNG pictures. The page is A4 with 20 mm margins.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace report {

struct TitleBlock;

// The whole document as an RTF file's bytes; with the project's title block
// (not null nor empty) as the header and footer of every page, the sheet
// numbers as the word processor's page fields.
QByteArray toRtf(const QTextDocument& doc, const TitleBlock* block = nullptr);

// Saves the document as RTF; the target is replaced only by a complete file.
// Returns false on any failure.
bool writeRtf(const QTextDocument& doc, const QString& fileName, const TitleBlock* block = nullptr);

}  // namespace report
