#include "app/TCatalogTable.h"

#include <QKeyEvent>

#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>

#include "app/TCatalogDelegate.h"
#include "app/datafiles.h"

namespace {
// Width of one tree level; three levels fit into the tree column.
constexpr int kIndent = 13;
constexpr int kButtonSize = 9;
// The extended grounder sits directly under its family, without a use heading.
constexpr int kExtendedModelRow = 23;
const QColor kTreeLine(128, 128, 128);

// Family and use of model k (ModelCatalog order); the extended grounder has no use.
QString familyOf(int k)
{
    if (k <= 4)
        return QStringLiteral("Ферросилидовые анодные заземлители");
    if (k <= 8)
        return QStringLiteral("Магнетитовые анодные заземлители");
    if (k <= 12)
        return QStringLiteral("Малорастворимые анодные заземлители");
    return QStringLiteral("Протяженные анодные заземлители");
}

QString useOf(int k)
{
    const QString surface = QStringLiteral("Поверхностные заземлители");
    const QString deep = QStringLiteral("Глубинные заземлители");
    if (k <= 4)
        return k < 2 ? surface : deep;
    if (k <= 8)
        return k < 7 ? surface : deep;
    if (k <= 12)
        return k < 11 ? surface : deep;
    return {};
}

int levelOf(const QTreeWidgetItem* item)
{
    int level = 0;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        ++level;
    return level;
}

bool hasNextSibling(const QTreeWidgetItem* item)
{
    const QTreeWidgetItem* parent = item->parent();
    return parent && parent->indexOfChild(const_cast<QTreeWidgetItem*>(item)) < parent->childCount() - 1;
}
}  // namespace

TCatalogTable::TCatalogTable(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Table"));
    // The columns have fixed widths. Set before the columns exist: otherwise
    // the header derives its minimum from the widest glyph of every fallback
    // font, which costs more at start-up than the rest of the catalogue.
    header()->setMinimumSectionSize(1);
    setColumnCount(3);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setRootIsDecorated(true);
    setIndentation(kIndent);
    setUniformRowHeights(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double-click on a heading is handled by the owner (it toggles the heading).
    setExpandsOnDoubleClick(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new TCatalogDelegate(this));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(realRowAt(index), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(realRowAt(index), index.column()); });
}

void TCatalogTable::keyPressEvent(QKeyEvent* event)
{
    // Enter or Space on a row does what a click on it does.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentIndex().isValid()) {
        emit cellClicked(realRowAt(currentIndex()), currentIndex().column());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

QSize TCatalogTable::sizeHint() const { return {530, QTreeWidget::sizeHint().height()}; }

QString TCatalogTable::HtmlText(const QString& s1, const QString& s2, const QString& s3)
{
    return QStringLiteral("<FONT size=\"12\" color=\"#0000FF\" >%1</FONT><BR><FONT size=\"10\">%2</FONT><BR>"
                          "<FONT size=\"10\">%3</FONT>")
        .arg(s1, s2, s3);
}

void TCatalogTable::InitTable(const QString& dataPath)
{
    m_path = dataPath;
    clear();
    m_rows.fill(nullptr);

    // Families, then uses, then models, in catalogue order; the real row
    // index is the position of a row in this walk.
    int row = 0;
    auto addRow = [&](QTreeWidgetItem* parent, CatalogRowKind kind) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(0, RealRowRole, row);
        item->setData(0, KindRole, static_cast<int>(kind));
        m_rows[row++] = item;
        return item;
    };
    QTreeWidgetItem* family = nullptr;
    QTreeWidgetItem* use = nullptr;
    for (int k = 0; k < int(ModelCatalog.size()); ++k) {
        if (!family || family->text(1) != familyOf(k)) {
            family = addRow(nullptr, CatalogRowKind::Family);
            family->setText(1, familyOf(k));
            use = nullptr;
        }
        QTreeWidgetItem* parent = family;
        if (!useOf(k).isEmpty()) {
            if (!use || use->text(1) != useOf(k)) {
                use = addRow(family, CatalogRowKind::Use);
                use->setText(1, useOf(k));
            }
            parent = use;
        }
        const int modelRow = row;
        QTreeWidgetItem* model = addRow(parent, CatalogRowKind::Model);
        const ModelEntry& e = ModelCatalog[k];
        model->setText(
            2, HtmlText(QString::fromUtf8(e.name), QString::fromUtf8(e.description), QString::fromUtf8(e.designation)));
        DrawImageFromFile(1, modelRow, QString::fromLatin1(ModelIconKeys[k]));
    }

    // All groups start expanded, with the first row chosen.
    expandAll();
    setCurrentItem(m_rows[0]);
    setColumnWidth(0, kTreeColumnWidth);
    setColumnWidth(1, kPictureColumnWidth);
    m_textWidth = sizeHintForColumn(2);
    fitTextColumn();
}

void TCatalogTable::DrawImageFromFile(int col, int row, const QString& key)
{
    QTreeWidgetItem* item = itemOfRow(row);
    if (!item)
        return;
    const QString file = m_path + QStringLiteral("PreviewIcons/") + key + QStringLiteral(".png");
    QPixmap picture;
    const bool exists = QFile::exists(file);
    if (exists && picture.load(file)) {
        item->setData(col, Qt::DecorationRole, picture);
        return;
    }
    item->setData(col, Qt::DecorationRole, QVariant());
    reportDataFile(this, m_path, file, exists ? DataFileProblem::Damaged : DataFileProblem::Missing);
}

QTreeWidgetItem* TCatalogTable::itemOfRow(int row) const
{
    return row >= 0 && row < kCatalogRows ? m_rows[row] : nullptr;
}

int TCatalogTable::realRowAt(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    return index.siblingAtColumn(0).data(RealRowRole).toInt();
}

QModelIndex TCatalogTable::indexOfRealRow(int row, int column) const
{
    QTreeWidgetItem* item = itemOfRow(row);
    return item ? indexFromItem(item, column) : QModelIndex();
}

QList<int> TCatalogTable::displayedRows() const
{
    QList<int> rows;
    for (QModelIndex i = model()->index(0, 0); i.isValid(); i = indexBelow(i))
        rows << realRowAt(i);
    return rows;
}

CatalogRowKind TCatalogTable::rowKind(int row) const
{
    QTreeWidgetItem* item = itemOfRow(row);
    return item ? static_cast<CatalogRowKind>(item->data(0, KindRole).toInt()) : CatalogRowKind::Model;
}

bool TCatalogTable::isNode(int row) const { return itemOfRow(row) && rowKind(row) != CatalogRowKind::Model; }

bool TCatalogTable::isNodeExpanded(int row) const { return isNode(row) && m_rows[row]->isExpanded(); }

void TCatalogTable::setNodeExpanded(int row, bool expanded)
{
    if (isNode(row))
        m_rows[row]->setExpanded(expanded);
}

void TCatalogTable::toggleNode(int row) { setNodeExpanded(row, !isNodeExpanded(row)); }

void TCatalogTable::expandAllNodes() { expandAll(); }

void TCatalogTable::collapseAllNodes() { collapseAll(); }

void TCatalogTable::setShowTree(bool show)
{
    m_showTree = show;
    viewport()->update();
}

void TCatalogTable::setShowTreeFull(bool full)
{
    m_showTreeFull = full;
    viewport()->update();
}

bool TCatalogTable::viewportEvent(QEvent* event)
{
    // The viewport also changes size when a scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        fitTextColumn();
    return QTreeWidget::viewportEvent(event);
}

void TCatalogTable::fitTextColumn()
{
    // The text column is as wide as its widest text and fills the rest of the view.
    const int rest = viewport()->width() - kTreeColumnWidth - kPictureColumnWidth;
    setColumnWidth(2, qMax(m_textWidth, rest));
}

void TCatalogTable::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The whole tree column is drawn here (the delegate leaves column 0 alone):
    // a light gradient like a fixed column, the expand buttons and the lines.
    const QTreeWidgetItem* item = itemFromIndex(index);
    if (!item)
        return;
    const QRect cell(columnViewportPosition(0), rect.top(), columnWidth(0), rect.height());
    painter->save();
    painter->fillRect(cell, palette().color(QPalette::Base));
    const QRect face = cell.adjusted(2, 2, -2, 0);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, palette().color(QPalette::Button));
    painter->fillRect(face, gradient);
    if (selectionModel()->isSelected(index)) {
        QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
        tint.setAlpha(70);
        painter->fillRect(cell, tint);
    }

    const int level = levelOf(item);
    const bool node = item->childCount() > 0;
    const int row = item->data(0, RealRowRole).toInt();
    auto xOf = [&](int l) { return cell.left() + l * kIndent + kIndent / 2; };
    const int top = cell.top();
    const int bottom = cell.bottom();
    const int mid = cell.center().y();
    const int half = kButtonSize / 2;

    // Full style: connected lines through every row. Plain style: only a
    // short connector on each heading row. The extended grounder always gets
    // its connector, as it hangs directly from its family heading.
    if (m_showTree && (m_showTreeFull || node || row == kExtendedModelRow)) {
        painter->setPen(kTreeLine);
        if (level >= 1) {
            const int x = xOf(level - 1);
            painter->drawLine(x, top, x, m_showTreeFull && hasNextSibling(item) ? bottom : mid);
            painter->drawLine(x, mid, node ? xOf(level) - half - 1 : cell.right(), mid);
        }
        if (m_showTreeFull) {
            // Lines of the ancestors that continue below this row.
            const QTreeWidgetItem* a = item->parent();
            for (int l = level - 1; a && l >= 1; --l, a = a->parent())
                if (hasNextSibling(a))
                    painter->drawLine(xOf(l - 1), top, xOf(l - 1), bottom);
            if (node && item->isExpanded())
                painter->drawLine(xOf(level), mid + half + 1, xOf(level), bottom);
        }
    }

    if (node) {
        // A boxed plus or minus, centred on the level's line.
        const int x = xOf(level);
        painter->setPen(kTreeLine);
        painter->setBrush(Qt::white);
        painter->drawRect(QRect(x - half, mid - half, kButtonSize - 1, kButtonSize - 1));
        painter->setPen(Qt::black);
        painter->drawLine(x - 2, mid, x + 2, mid);
        if (!item->isExpanded())
            painter->drawLine(x, mid - 2, x, mid + 2);
    }
    painter->restore();
}
