#pragma once
// The project's title block on every page of a printed or PDF report: the
// object, the organisation and the author over the report, and the date,
// "Лист N из M" and the program's name and version under it. A project with
// none of the three filled in adds nothing.

#include <QDate>
#include <QString>

class QPainter;
class QRectF;

namespace report {

struct TitleBlock {
    QString object;        // the object of the project (a pipeline, a station)
    QString organisation;  // the designer's organisation
    QString author;        // who made the calculation
    QString program;       // the program's name and version, under each page
    QDate date;            // the date under each page

    // True when the project names nothing, so no block is painted.
    bool isEmpty() const;
    bool operator==(const TitleBlock&) const = default;
    // The line over each page: the filled-in fields with their captions.
    QString headerLine() const;
    // The line under each page: program, date and "Лист N из M".
    QString footerLine(int page, int pages) const;
    // What comes before "Лист N из M" in that line (with its separator).
    QString footerPrefix() const;
};

// Paints the block's lines for page `page` of `pages` in the margins above
// and below `pageRect` (the printable area, in the painter's coordinates).
void paintTitleBlock(QPainter& painter, const QRectF& pageRect, const TitleBlock& block, int page, int pages);

}  // namespace report
