#include "pages/deep/TDeepSpinEdit.h"

#include "pages/common/keyfilter.h"

TDeepSpinEdit::TDeepSpinEdit(int minimum, int maximum, int maxChars, int value, QWidget* parent)
    : QLineEdit(QString::number(value), parent), m_minimum(minimum), m_maximum(maximum)
{
    setMaxLength(maxChars);
    KeyFilter::install(this, KeyFilterKind::WholeNumber);
    connect(this, &QLineEdit::editingFinished, this, &TDeepSpinEdit::keepInBounds);
}

void TDeepSpinEdit::setValue(int value) { setText(QString::number(value)); }

void TDeepSpinEdit::keepInBounds()
{
    bool whole = false;
    const int value = text().toInt(&whole);
    if (!whole)
        return;
    const int kept = qBound(m_minimum, value, m_maximum);
    if (text() != QString::number(kept))  // also "007" becomes "7"
        setValue(kept);
}
