#pragma once
// The grounder catalogue: a tree of material families, surface/deep use
// headings and the fourteen models, each model with its picture and a
// three-line text. Every row carries its real row index (0 … 23), which is
// what the rest of the program knows a catalogue row by, whatever groups
// above it are collapsed.

#include <QTreeWidget>

#include <array>

#include "app/modelcatalog.h"

enum class CatalogRowKind { Family, Use, Model };

class TCatalogTable : public QTreeWidget {
    Q_OBJECT
public:
    // Item data roles (column 0): real row index and row kind.
    static constexpr int RealRowRole = Qt::UserRole;
    static constexpr int KindRole = Qt::UserRole + 1;

    static constexpr int kTreeColumnWidth = 40;
    static constexpr int kPictureColumnWidth = 90;
    static constexpr int kModelRowHeight = 64;
    static constexpr int kHeadingRowHeight = 30;

    explicit TCatalogTable(QWidget* parent = nullptr);
    // 530 pixels wide, the catalogue's width beside the pages.
    QSize sizeHint() const override;

    // Builds the catalogue; `dataPath` is the data folder ending with "/".
    void InitTable(const QString& dataPath);
    // The three-line text of a model row: name, description, designation.
    static QString HtmlText(const QString& s1, const QString& s2, const QString& s3);
    // Puts "PreviewIcons/<key>.png" of the data folder into a cell of a real
    // row; a missing or unreadable file leaves the cell empty and is named
    // to the user the first time (see datafiles.h).
    void DrawImageFromFile(int col, int row, const QString& key);

    // Real row index of the row of `index`, -1 for an invalid index.
    int realRowAt(const QModelIndex& index) const;
    // Index of a real row in a column, invalid for rows outside the catalogue.
    QModelIndex indexOfRealRow(int row, int column = 0) const;
    // Real row indices of the rows now on screen, top to bottom.
    QList<int> displayedRows() const;

    CatalogRowKind rowKind(int row) const;
    bool isNode(int row) const;  // a family or use heading
    bool isNodeExpanded(int row) const;
    void setNodeExpanded(int row, bool expanded);
    void toggleNode(int row);
    void expandAllNodes();
    void collapseAllNodes();

    // Tree lines: shown or hidden; the full style draws a connector on every
    // row, the plain style only on the heading rows.
    void setShowTree(bool show);
    bool showTree() const { return m_showTree; }
    void setShowTreeFull(bool full);
    bool showTreeFull() const { return m_showTreeFull; }

signals:
    void cellClicked(int realRow, int column);
    void cellDoubleClicked(int realRow, int column);

protected:
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitTextColumn();
    QTreeWidgetItem* itemOfRow(int row) const;

    QString m_path;
    std::array<QTreeWidgetItem*, kCatalogRows> m_rows{};
    int m_textWidth = 0;  // widest content of the text column
    bool m_showTree = true;
    bool m_showTreeFull = true;
};
