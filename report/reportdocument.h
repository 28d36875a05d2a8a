#pragma once
// Report documents: a template is a UTF-8 HTML file (".tpl") in the rich-text
// subset of QTextDocument — styled runs, tables nested in cells, images. The
// placeholder words in its runs are replaced by the calculation's values.

#include <QString>
#include <QStringList>

class QSize;
class QSizeF;
class QTextDocument;
class QTextImageFormat;

namespace report {

// Loads the template into `doc`, replacing what it held; relative image paths
// resolve against the template's folder. A file that cannot be read as a
// report — missing, a folder, empty, not UTF-8 text (a binary file), or not a
// whole HTML document (a truncated one) — leaves an empty document and gives
// false.
bool loadTemplate(QTextDocument& doc, const QString& fileName);

// Whether `bytes` can be a report template: UTF-8 text without NUL bytes
// holding a whole HTML document, from "<html" to "</html>".
bool isTemplateText(const QByteArray& bytes);

// Replaces, pair by pair in list order, every occurrence of each word by its
// value in every run of the document, table cells at every depth included,
// before the next word is looked for. Exact, case-sensitive, left to right,
// without re-scanning inserted text; each run keeps its character format. A
// word split across two differently formatted runs is not found.
void ReplaceTextRTF(QTextDocument& doc, const QStringList& Names, const QStringList& Values);

// Size of a picture on the page: the document's width and height, else the
// picture's own, keeping the aspect ratio when only one side is given.
QSizeF pictureSize(const QTextImageFormat& format, const QSize& image);

}  // namespace report
