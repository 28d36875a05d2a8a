#pragma once
// A captioned group of radio buttons whose items can be disabled one by one;
// item index = button id.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    // Selects an item without raising clicked().
    void setItemIndex(int index);
    void setItemEnabled(int index, bool enabled);
    bool isItemEnabled(int index) const;
    int count() const;
    // Simulates the user's click on an item (selects it and raises clicked()).
    void clickItem(int index);

signals:
    // The user chose an item.
    void clicked();

private:
    QButtonGroup* m_buttons;
    int m_lastIndex = -1;
};
