#include "report/reportlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "report/titleblock.h"

namespace report {

namespace {
constexpr qreal kLayoutDpi = 96.0;

// The printable area (paper less margins) in layout pixels.
QSizeF layoutPageSize(QPrinter* printer)
{
    const QRectF points = printer->pageLayout().paintRect(QPageLayout::Point);
    return points.size() * (kLayoutDpi / 72.0);
}

// Vertical place of a block's first or last line in the laid-out document,
// layout pixels (tables' and cells' offsets included).
qreal lineTop(const QTextDocument& doc, const QTextBlock& block, bool last)
{
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return rect.top();
    return rect.top() + layout->lineAt(last ? layout->lineCount() - 1 : 0).y();
}

// The first heading (h1 … h6) whose last line stands on an earlier page than
// the first line of the block after it (a paragraph, or a table's first
// cell), and that does not start its page already; an invalid block if none.
QTextBlock strandedHeading(const QTextDocument& doc)
{
    const qreal pageHeight = doc.pageSize().height();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid()
            || block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue;
        const int headingPage = int(lineTop(doc, block, true) / pageHeight);
        if (int(lineTop(doc, next, false) / pageHeight) > headingPage
            && int(lineTop(doc, block, false) / pageHeight) == headingPage && block.previous().isValid())
            return block;
    }
    return {};
}

// Moves every heading stranded at the foot of a page to the top of the next
// one, from the first page on (a moved heading shifts what follows it).
void keepHeadingsWithNext(QTextDocument& doc)
{
    for (QTextBlock heading = strandedHeading(doc); heading.isValid(); heading = strandedHeading(doc)) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(heading.blockFormat().pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(heading).mergeBlockFormat(format);
    }
}
}  // namespace

std::unique_ptr<QTextDocument> laidOutPages(const QTextDocument& doc, QPrinter* printer)
{
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->setBaseUrl(doc.baseUrl());
    copy->documentLayout()->setPaintDevice(nullptr);
    copy->setPageSize(layoutPageSize(printer));
    keepHeadingsWithNext(*copy);
    return copy;
}

int pageCount(const QTextDocument& doc, QPrinter* printer) { return laidOutPages(doc, printer)->pageCount(); }

bool paintPages(const QTextDocument& doc, QPrinter* printer, int fromPage, int toPage, const TitleBlock* block)
{
    const std::unique_ptr<QTextDocument> copy = laidOutPages(doc, printer);
    const int pages = copy->pageCount();
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 && toPage < pages ? toPage : pages;
    QPainter painter(printer);
    if (!painter.isActive())
        return false;
    const qreal scale = printer->resolution() / kLayoutDpi;
    const QSizeF page = copy->pageSize();
    painter.scale(scale, scale);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer->newPage();
        const qreal top = (i - 1) * page.height();
        painter.save();
        painter.translate(0, -top);
        context.clip = QRectF(0, top, page.width(), page.height());
        painter.setClipRect(context.clip);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
        if (block)
            paintTitleBlock(painter, QRectF(QPointF(0, 0), page), *block, i, pages);
    }
    return painter.end() && printer->printerState() != QPrinter::Error;
}

}  // namespace report
