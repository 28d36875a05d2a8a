#pragma once
// Writes a report document as an HTML page (UTF-8) with its pictures saved as
// PNG files beside it.

#include <QString>

class QTextDocument;

namespace report {

enum HtmlOption {
    HtmlImageSizes = 0x1,  // width and height written in every picture's tag
};

// Saves `doc` as `fileName` with `title` as the page title. Each picture is
// written beside the page as "<imagePrefix><n>.png", n the first number
// whose file does not exist yet, and the page refers to it by that name.
// `options` is a combination of HtmlOption. The pictures go first, then the
// page, each through a temporary file; on failure the pictures already
// written are removed and an existing page stays as it was. Returns false
// on any failure.
bool writeHtml(const QTextDocument& doc, const QString& fileName, const QString& title, const QString& imagePrefix,
               int options);

}  // namespace report
