#include "app/TCatalogDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

#include "app/TCatalogTable.h"

const QColor TCatalogDelegate::kFamilyColor(128, 0, 0);
const QColor TCatalogDelegate::kUseColor(201, 201, 201);

namespace {
constexpr int kTextMargin = 6;  // left and right padding of the model text
const QColor kGridLine(220, 220, 220);

// The model texts give FONT sizes in points, while Qt's rich text reads a
// FONT size as an HTML size level 1 … 7; so they become CSS point sizes,
// scaled to four fifths: the name stays the largest line and the longest
// description fits the catalogue's 530 pixels with the common wide
// sans-serif fonts.
constexpr double kFontScale = 0.8;

QString toQtRichText(const QString& html)
{
    static const QRegularExpression fontSize(QStringLiteral("<FONT\\s+size=\"(\\d+)\""),
                                             QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    for (auto it = fontSize.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(from, m.capturedStart() - from);
        out += QStringLiteral("<FONT style=\"font-size:%1pt\"").arg(m.captured(1).toInt() * kFontScale);
        from = m.capturedEnd();
    }
    return out + html.mid(from);
}

CatalogRowKind kindOf(const QModelIndex& index)
{
    return static_cast<CatalogRowKind>(index.siblingAtColumn(0).data(TCatalogTable::KindRole).toInt());
}
}  // namespace

TCatalogDelegate::TCatalogDelegate(TCatalogTable* table) : QStyledItemDelegate(table), m_table(table) {}

void TCatalogDelegate::layoutModelText(QTextDocument& doc, const QString& html, const QFont& font)
{
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setHtml(toQtRichText(html));
}

QFont TCatalogDelegate::familyFont(const QFont& base)
{
    QFont f = base;
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

QFont TCatalogDelegate::useFont(const QFont& base)
{
    QFont f = base;
    f.setPointSize(12);
    return f;
}

void TCatalogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Column 0 belongs to the tree (drawn by the view's branch drawing).
    if (index.column() == 0)
        return;
    painter->save();
    if (kindOf(index) != CatalogRowKind::Model) {
        // A heading is drawn once, by its last column, across columns 1 and 2.
        if (index.column() == 2)
            paintHeading(painter, option, index);
    } else if (index.column() == 1) {
        paintPicture(painter, option, index);
    } else {
        paintModelText(painter, option, index);
    }
    painter->restore();
}

void TCatalogDelegate::paintCellBackground(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                                           const QColor& color) const
{
    painter->fillRect(rect, color);
    if (option.state & QStyle::State_Selected) {
        // A light tint keeps the blue model name and the maroon headings readable.
        QColor tint = option.palette.color(QPalette::Active, QPalette::Highlight);
        tint.setAlpha(70);
        painter->fillRect(rect, tint);
    }
    painter->setPen(kGridLine);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}

void TCatalogDelegate::paintHeading(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QRect rect = option.rect;
    rect.setLeft(rect.left() - m_table->columnWidth(1));
    const bool family = kindOf(index) == CatalogRowKind::Family;
    paintCellBackground(painter, rect, option, family ? option.palette.color(QPalette::Base) : kUseColor);
    painter->setFont(family ? familyFont(option.font) : useFont(option.font));
    painter->setPen(family ? kFamilyColor : option.palette.color(QPalette::Text));
    painter->drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignCenter,
                      index.siblingAtColumn(1).data(Qt::DisplayRole).toString());
}

void TCatalogDelegate::paintPicture(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    paintCellBackground(painter, option.rect, option, option.palette.color(QPalette::Base));
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (picture.isNull())
        return;
    // Centred at its own size, never stretched.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPoint topLeft(option.rect.left() + (option.rect.width() - size.width()) / 2,
                         option.rect.top() + (option.rect.height() - size.height()) / 2);
    painter->drawPixmap(topLeft, picture);
}

void TCatalogDelegate::paintModelText(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    paintCellBackground(painter, option.rect, option, option.palette.color(QPalette::Base));
    const QTextDocument& doc = modelText(index.data(Qt::DisplayRole).toString(), option.font);
    const QRect area = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const int top = area.top() + qMax(0, (area.height() - int(doc.size().height())) / 2);
    painter->setClipRect(area);
    painter->translate(area.left(), top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    context.palette.setColor(QPalette::Text, option.palette.color(QPalette::Text));
    context.clip = QRectF(0, 0, area.width(), area.height());
    doc.documentLayout()->draw(painter, context);
}

QSize TCatalogDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CatalogRowKind kind = kindOf(index);
    const int height =
        kind == CatalogRowKind::Model ? TCatalogTable::kModelRowHeight : TCatalogTable::kHeadingRowHeight;
    int width = 0;
    switch (index.column()) {
    case 0: width = TCatalogTable::kTreeColumnWidth; break;
    case 1: width = TCatalogTable::kPictureColumnWidth; break;
    default:
        if (kind == CatalogRowKind::Model) {
            const QTextDocument& doc = modelText(index.data(Qt::DisplayRole).toString(), option.font);
            width = int(doc.idealWidth()) + 2 * kTextMargin + 1;
        } else {
            const QFont font = kind == CatalogRowKind::Family ? familyFont(option.font) : useFont(option.font);
            const QString text = index.siblingAtColumn(1).data(Qt::DisplayRole).toString();
            width = QFontMetrics(font).horizontalAdvance(text) + 2 * kTextMargin - TCatalogTable::kPictureColumnWidth;
        }
    }
    return {width, height};
}

const QTextDocument& TCatalogDelegate::modelText(const QString& html, const QFont& font) const
{
    const QString key = font.key() + QLatin1Char('\n') + html;
    std::shared_ptr<QTextDocument>& doc = m_modelTexts[key];
    if (!doc) {
        doc = std::make_shared<QTextDocument>();
        layoutModelText(*doc, html, font);
    }
    return *doc;
}
