#include "report/rtfwriter.h"
#include "report/reportdocument.h"

#include "report/rtftext.h"
#include "report/safesave.h"
#include "report/titleblock.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace report {

namespace {

// A4 with 20 mm margins, in twips (1/1440 inch).
constexpr int kPaperWidth = 11906;
constexpr int kPaperHeight = 16838;
constexpr int kMargin = 1134;
constexpr int kTextWidth = kPaperWidth - 2 * kMargin;
// The narrowest column given to a column without a width of its own.
constexpr int kMinColumn = 567;

// Document lengths are CSS pixels at 96 dpi: 15 twips each.
int twips(qreal pixels) { return int(std::lround(pixels * 15.0)); }

QByteArray num(qint64 n) { return QByteArray::number(n); }

// A run of a flattened frame: a paragraph or a table (frames that are not
// tables only group paragraphs and add nothing of their own).
struct Item {
    QTextBlock block;
    QTextTable* table = nullptr;
};

void collect(QTextFrame::iterator it, QList<Item>& items)
{
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                items.append({QTextBlock(), table});
            else
                collect(frame->begin(), items);
        } else if (it.currentBlock().isValid()) {
            items.append({it.currentBlock(), nullptr});
        }
    }
}

// Column widths in twips of a table given the width it may take.
QList<int> columnWidths(const QTextTable* table, int available)
{
    const QTextTableFormat format = table->format();
    const QTextLength width = format.width();
    int total = available;
    if (width.type() == QTextLength::PercentageLength)
        total = int(std::lround(available * width.rawValue() / 100.0));
    else if (width.type() == QTextLength::FixedLength)
        total = std::min(available, twips(width.rawValue()));
    total = std::max(total, kMinColumn);

    const int columns = std::max(table->columns(), 1);
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    QList<double> widths(columns, 0.0);
    double given = 0;
    int free = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength length = c < constraints.size() ? constraints.at(c) : QTextLength();
        if (length.type() == QTextLength::PercentageLength)
            widths[c] = total * length.rawValue() / 100.0;
        else if (length.type() == QTextLength::FixedLength)
            widths[c] = twips(length.rawValue());
        else
            ++free;
        given += widths[c];
    }
    if (free > 0) {
        const double share = std::max((total - given) / free, double(kMinColumn));
        for (double& w : widths)
            if (w == 0)
                w = share;
        given += share * free;
    }
    // Columns that claim more than the table has, or a table of a set width
    // whose columns claim less, are scaled to the table's width.
    const bool stretch = free == 0 && width.type() != QTextLength::VariableLength;
    const double scale = given > total || stretch ? total / given : 1.0;
    QList<int> result;
    double edge = 0;
    int previous = 0;
    for (double w : widths) {
        edge += w * scale;
        const int right = int(std::lround(edge));
        result.append(std::max(right - previous, 1));
        previous += result.last();
    }
    return result;
}

// The bullet or number that starts a list item.
QString listMarker(QTextList* list, const QTextBlock& block)
{
    switch (list->format().style()) {
    case QTextListFormat::ListDisc: return QStringLiteral("\u2022");
    case QTextListFormat::ListCircle: return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare: return QStringLiteral("\u25AA");
    default: return list->itemText(block);
    }
}

// The title block as the header and footer of every page, in 8 pt.
QByteArray titleBlockGroups(const TitleBlock& block)
{
    QByteArray rtf = "{\\header\\pard\\ql\\brdrb\\brdrs\\brdrw5\\fs16 ";
    appendRtfText(rtf, block.headerLine());
    rtf += "\\par}\n{\\footer\\pard\\qr\\brdrt\\brdrs\\brdrw5\\fs16 ";
    appendRtfText(rtf, block.footerPrefix() + QStringLiteral("Лист "));
    rtf += "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
    appendRtfText(rtf, QStringLiteral(" из "));
    rtf += "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\n";
    return rtf;
}

class RtfWriter {
public:
    RtfWriter(const QTextDocument& doc, const TitleBlock* block) : doc_(doc), block_(block) {}
    QByteArray run();

private:
    void items(const QList<Item>& list, int depth, int width, const char* lastEnd);
    void table(QTextTable* table, int depth, int width);
    QByteArray rowDefinition(QTextTable* table, int row, const QList<int>& columns);
    void paragraph(const QTextBlock& block, int depth, const char* end);
    void picture(const QTextImageFormat& format);
    QByteArray charProps(const QTextCharFormat& format);
    int fontIndex(const QString& family);
    int colorIndex(const QColor& color);

    const QTextDocument& doc_;
    const TitleBlock* block_;
    QStringList fonts_;
    QList<QRgb> colors_;
    QByteArray out_;
};

QByteArray RtfWriter::run()
{
    fontIndex(doc_.defaultFont().family());
    QList<Item> top;
    collect(doc_.rootFrame()->begin(), top);
    items(top, 0, kTextWidth, "");

    QByteArray head = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        head += "{\\f" + num(i) + "\\fnil\\fcharset204 ";
        appendRtfText(head, fonts_.at(i));
        head += ";}";
    }
    head += "}\n{\\colortbl;";
    for (QRgb rgb : colors_)
        head += "\\red" + num(qRed(rgb)) + "\\green" + num(qGreen(rgb)) + "\\blue" + num(qBlue(rgb)) + ';';
    head += "}\n\\paperw" + num(kPaperWidth) + "\\paperh" + num(kPaperHeight) + "\\margl" + num(kMargin) + "\\margr"
            + num(kMargin) + "\\margt" + num(kMargin) + "\\margb" + num(kMargin) + "\n";
    if (block_ && !block_->isEmpty())
        head += titleBlockGroups(*block_);
    return head + out_ + "}\n";
}

// Writes paragraphs and tables; the last paragraph ends with `lastEnd` (the
// end of a cell), the others with a paragraph mark.
void RtfWriter::items(const QList<Item>& list, int depth, int width, const char* lastEnd)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Item& item = list.at(i);
        if (item.table)
            table(item.table, depth + 1, width);
        else
            paragraph(item.block, depth, i + 1 == list.size() ? lastEnd : "\\par");
    }
    // A cell must end with a paragraph of its own.
    if (*lastEnd && (list.isEmpty() || list.last().table))
        paragraph(QTextBlock(), depth, lastEnd);
}

void RtfWriter::table(QTextTable* table, int depth, int width)
{
    const QTextTableFormat format = table->format();
    const QList<int> columns = columnWidths(table, width);
    const int inset = 2 * (twips(format.cellPadding()) + twips(format.border()));
    const char* cellEnd = depth == 1 ? "\\cell" : "\\nestcell";
    for (int row = 0; row < table->rows(); ++row) {
        const QByteArray definition = rowDefinition(table, row, columns);
        if (depth == 1)
            out_ += definition + '\n';
        for (int column = 0; column < columns.size();) {
            const QTextTableCell cell = table->cellAt(row, column);
            const int next = cell.isValid() ? cell.column() + std::max(cell.columnSpan(), 1) : column + 1;
            int cellWidth = 0;
            for (int c = column; c < next && c < columns.size(); ++c)
                cellWidth += columns.at(c);
            QList<Item> content;
            // The lower parts of a cell spanning rows stay empty.
            if (cell.isValid() && cell.row() == row)
                collect(cell.begin(), content);
            items(content, depth, std::max(cellWidth - inset, kMinColumn), cellEnd);
            column = std::max(next, column + 1);
        }
        if (depth == 1)
            out_ += "\\pard\\plain\\intbl\\itap1{" + definition + "\\row}\n";
        else
            out_ += "{\\*\\nesttableprops " + definition + "\\nestrow}{\\nonesttables\\par}\n";
    }
}

QByteArray RtfWriter::rowDefinition(QTextTable* table, int row, const QList<int>& columns)
{
    const QTextTableFormat format = table->format();
    const QByteArray padding = num(twips(format.cellPadding()));
    QByteArray d = "\\trowd\\trgaph" + padding + "\\trleft0";
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        d += "\\trqc";
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        d += "\\trqr";
    if (row < format.headerRowCount())
        d += "\\trhdr";
    d += "\\trpaddl" + padding + "\\trpaddr" + padding + "\\trpaddt" + padding + "\\trpaddb" + padding
         + "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3";
    QByteArray border;
    if (format.border() > 0) {
        border = "\\brdrs\\brdrw" + num(std::clamp(twips(format.border()), 1, 75));
        if (format.borderBrush().style() != Qt::NoBrush)
            border += "\\brdrcf" + num(colorIndex(format.borderBrush().color()));
    }
    int right = 0;
    for (int column = 0; column < columns.size();) {
        const QTextTableCell cell = table->cellAt(row, column);
        const int next = cell.isValid() ? cell.column() + std::max(cell.columnSpan(), 1) : column + 1;
        if (cell.isValid() && cell.rowSpan() > 1)
            d += cell.row() == row ? "\\clvmgf" : "\\clvmrg";
        const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        switch (cellFormat.verticalAlignment()) {
        case QTextCharFormat::AlignMiddle: d += "\\clvertalc"; break;
        case QTextCharFormat::AlignBottom: d += "\\clvertalb"; break;
        default: d += "\\clvertalt"; break;
        }
        if (!border.isEmpty())
            d += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border;
        const QBrush background =
            cellFormat.background().style() != Qt::NoBrush ? cellFormat.background() : format.background();
        if (background.style() != Qt::NoBrush)
            d += "\\clcbpat" + num(colorIndex(background.color()));
        for (int c = column; c < next && c < columns.size(); ++c)
            right += columns.at(c);
        d += "\\cellx" + num(right);
        column = std::max(next, column + 1);
    }
    return d;
}

void RtfWriter::paragraph(const QTextBlock& block, int depth, const char* end)
{
    const QTextBlockFormat format = block.blockFormat();
    out_ += "\\pard\\plain";
    if (depth > 0)
        out_ += "\\intbl\\itap" + num(depth);
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignJustify)
        out_ += "\\qj";
    else if (align & Qt::AlignHCenter)
        out_ += "\\qc";
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        out_ += "\\qr";
    else
        out_ += "\\ql";
    qreal left = format.leftMargin() + format.indent() * doc_.indentWidth();
    QTextList* list = block.textList();
    if (list)
        left += list->format().indent() * doc_.indentWidth();
    if (format.topMargin() > 0)
        out_ += "\\sb" + num(twips(format.topMargin()));
    if (format.bottomMargin() > 0)
        out_ += "\\sa" + num(twips(format.bottomMargin()));
    if (left > 0)
        out_ += "\\li" + num(twips(left));
    if (format.rightMargin() > 0)
        out_ += "\\ri" + num(twips(format.rightMargin()));
    if (list)
        out_ += "\\fi-360";
    else if (format.textIndent() != 0)
        out_ += "\\fi" + num(twips(format.textIndent()));
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        out_ += "\\sl" + num(std::lround(240 * format.lineHeight() / 100)) + "\\slmult1";
        break;
    case QTextBlockFormat::FixedHeight: out_ += "\\sl-" + num(twips(format.lineHeight())); break;
    case QTextBlockFormat::MinimumHeight: out_ += "\\sl" + num(twips(format.lineHeight())); break;
    default: break;
    }
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out_ += "\\pagebb";
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        out_ += "\\brdrb\\brdrs\\brdrw15\\brsp20";
    // The paragraph mark carries the block's own character format.
    out_ += charProps(block.charFormat()) + ' ';
    if (list) {
        out_ += '{' + charProps(block.charFormat()) + ' ';
        appendRtfText(out_, listMarker(list, block));
        out_ += "\\tab}";
    }
    for (auto it = block.begin(); block.isValid() && !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat charFormat = fragment.charFormat();
        if (charFormat.isImageFormat()) {
            for (qsizetype i = 0; i < fragment.length(); ++i)
                picture(charFormat.toImageFormat());
            continue;
        }
        out_ += '{' + charProps(charFormat) + ' ';
        appendRtfText(out_, fragment.text());
        out_ += '}';
    }
    out_ += end;
    out_ += '\n';
}

void RtfWriter::picture(const QTextImageFormat& format)
{
    const QVariant resource = doc_.resource(QTextDocument::ImageResource, QUrl(format.name()));
    QImage image;
    QByteArray png;
    if (resource.typeId() == QMetaType::QImage) {
        image = resource.value<QImage>();
    } else if (resource.typeId() == QMetaType::QPixmap) {
        image = resource.value<QPixmap>().toImage();
    } else if (resource.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        if (image.loadFromData(bytes) && bytes.startsWith("\x89PNG"))
            png = bytes;
    }
    if (image.isNull())
        return;
    if (png.isEmpty()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
    }
    const QSizeF size = pictureSize(format, image.size());
    const qreal w = size.width(), h = size.height();
    out_ += "{\\pict\\pngblip\\picw" + num(image.width()) + "\\pich" + num(image.height()) + "\\picwgoal"
            + num(twips(w)) + "\\pichgoal" + num(twips(h)) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out_ += hex.mid(i, 128) + '\n';
    out_ += '}';
}

QByteArray RtfWriter::charProps(const QTextCharFormat& format)
{
    // Formats held by the document carry their font resolved against the
    // document's default font, heading size steps included.
    const QFont font = format.font();
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? font.family() : families.first();
    qreal points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 0.75;
    if (points <= 0)
        points = doc_.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    QByteArray p = "\\f" + num(fontIndex(family)) + "\\fs" + num(std::lround(points * 2));
    if (format.fontWeight() >= QFont::DemiBold)
        p += "\\b";
    if (format.fontItalic())
        p += "\\i";
    if (format.fontUnderline())
        p += "\\ul";
    if (format.fontStrikeOut())
        p += "\\strike";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p += "\\sub";
    if (format.foreground().style() != Qt::NoBrush)
        p += "\\cf" + num(colorIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        p += "\\chcbpat" + num(colorIndex(format.background().color()));
    return p;
}

int RtfWriter::fontIndex(const QString& family)
{
    const QString name = family.isEmpty() ? QStringLiteral("Arial") : family;
    qsizetype i = fonts_.indexOf(name);
    if (i < 0) {
        fonts_.append(name);
        i = fonts_.size() - 1;
    }
    return int(i);
}

// Colour table index; 0 is the reader's automatic colour.
int RtfWriter::colorIndex(const QColor& color)
{
    const QRgb rgb = color.rgb() & RGB_MASK;
    qsizetype i = colors_.indexOf(rgb);
    if (i < 0) {
        colors_.append(rgb);
        i = colors_.size() - 1;
    }
    return int(i) + 1;
}

}  // namespace

QByteArray toRtf(const QTextDocument& doc, const TitleBlock* block) { return RtfWriter(doc, block).run(); }

bool writeRtf(const QTextDocument& doc, const QString& fileName, const TitleBlock* block)
{
    return saveFileSafely(fileName, toRtf(doc, block));
}

}  // namespace report
