#include "pages/common/radiogroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    // Like a radio group of the desktop: re-clicking the chosen item is no change.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == m_lastIndex)
            return;
        m_lastIndex = id;
        emit clicked();
    });
}

int TRadioGroup::itemIndex() const { return m_buttons->checkedId(); }

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = m_buttons->button(index)) {
        b->setChecked(true);
        m_lastIndex = index;
    }
}

void TRadioGroup::setItemEnabled(int index, bool enabled)
{
    if (QAbstractButton* b = m_buttons->button(index))
        b->setEnabled(enabled);
}

bool TRadioGroup::isItemEnabled(int index) const
{
    QAbstractButton* b = m_buttons->button(index);
    return b && b->isEnabled();
}

int TRadioGroup::count() const { return m_buttons->buttons().size(); }

void TRadioGroup::clickItem(int index)
{
    if (QAbstractButton* b = m_buttons->button(index))
        b->click();
}
