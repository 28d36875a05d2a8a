#pragma once
// Draws the cells of the catalogue: the model pictures, the three-line model
// texts and the family and use headings (which span the picture and the text
// column).

#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QTextDocument;
class TCatalogTable;

class TCatalogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TCatalogDelegate(TCatalogTable* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Lays a model text out in `doc` as it is drawn, with `font` as the base.
    static void layoutModelText(QTextDocument& doc, const QString& html, const QFont& font);
    // Fonts of the family and use headings, derived from the view's font.
    static QFont familyFont(const QFont& base);
    static QFont useFont(const QFont& base);

    static const QColor kFamilyColor;  // family heading text
    static const QColor kUseColor;     // use heading background

private:
    void paintHeading(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintPicture(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintModelText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintCellBackground(QPainter* painter, const QRect& rect, const QStyleOptionViewItem& option,
                             const QColor& color) const;

    // A model text laid out in a font, kept: the view asks for row sizes
    // again and again while it lays the tree out, and paints every row.
    const QTextDocument& modelText(const QString& html, const QFont& font) const;

    TCatalogTable* m_table;
    mutable QHash<QString, std::shared_ptr<QTextDocument>> m_modelTexts;  // key: font, then the text
};
