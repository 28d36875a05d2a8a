#include "report/titleblock.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QStringList>

namespace report {

namespace {
// Height of a title block line and its gap from the page's text, layout px
// (96 per inch): within the 20 mm (76 px) margins of every report.
constexpr qreal kLineHeight = 16;
constexpr qreal kGap = 10;
// Between the parts of a line.
const QString kSeparator = QStringLiteral("   ·   ");
}  // namespace

bool TitleBlock::isEmpty() const
{
    return object.trimmed().isEmpty() && organisation.trimmed().isEmpty() && author.trimmed().isEmpty();
}

QString TitleBlock::headerLine() const
{
    QStringList parts;
    if (!object.trimmed().isEmpty())
        parts << QStringLiteral("Объект: ") + object.trimmed();
    if (!organisation.trimmed().isEmpty())
        parts << QStringLiteral("Организация: ") + organisation.trimmed();
    if (!author.trimmed().isEmpty())
        parts << QStringLiteral("Составил: ") + author.trimmed();
    return parts.join(kSeparator);
}

QString TitleBlock::footerPrefix() const
{
    QString prefix;
    if (!program.isEmpty())
        prefix += program + kSeparator;
    if (date.isValid())
        prefix += date.toString(QStringLiteral("dd.MM.yyyy")) + kSeparator;
    return prefix;
}

QString TitleBlock::footerLine(int page, int pages) const
{
    return footerPrefix() + QStringLiteral("Лист %1 из %2").arg(page).arg(pages);
}

void paintTitleBlock(QPainter& painter, const QRectF& pageRect, const TitleBlock& block, int page, int pages)
{
    if (block.isEmpty())
        return;
    painter.save();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    const QRectF header(pageRect.left(), pageRect.top() - kGap - kLineHeight, pageRect.width(), kLineHeight);
    const QRectF footer(pageRect.left(), pageRect.bottom() + kGap, pageRect.width(), kLineHeight);
    // A long header is cut with an ellipsis rather than run off the paper.
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom,
                     metrics.elidedText(block.headerLine(), Qt::ElideRight, header.width()));
    painter.drawLine(header.bottomLeft() + QPointF(0, 2), header.bottomRight() + QPointF(0, 2));
    painter.drawLine(footer.topLeft() - QPointF(0, 2), footer.topRight() - QPointF(0, 2));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignTop, block.footerLine(page, pages));
    painter.restore();
}

}  // namespace report
