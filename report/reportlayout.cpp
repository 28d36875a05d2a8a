#include "report/reportlayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace report {

namespace {
constexpr qreal kLayoutDpi = 96.0;

// The printable area (paper less margins) in layout pixels.
QSizeF layoutPageSize(QPrinter* printer)
{
    const QRectF points = printer->pageLayout().paintRect(QPageLayout::Point);
    return points.size() * (kLayoutDpi / 72.0);
}

std::unique_ptr<QTextDocument> laidOut(const QTextDocument& doc, QPrinter* printer)
{
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->setBaseUrl(doc.baseUrl());
    copy->documentLayout()->setPaintDevice(nullptr);
    copy->setPageSize(layoutPageSize(printer));
    return copy;
}
}  // namespace

int pageCount(const QTextDocument& doc, QPrinter* printer) { return laidOut(doc, printer)->pageCount(); }

bool paintPages(const QTextDocument& doc, QPrinter* printer, int fromPage, int toPage)
{
    const std::unique_ptr<QTextDocument> copy = laidOut(doc, printer);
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
    }
    return painter.end() && printer->printerState() != QPrinter::Error;
}

}  // namespace report
