#include "pages/extended/TSpinEdit.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

#include "pages/common/keyfilter.h"

TSpinEdit::TSpinEdit(const char* name, const QString& text, int minValue, int maxValue, int maxChars, bool buttons)
    : QLineEdit(text), m_min(minValue), m_max(maxValue)
{
    setObjectName(QLatin1String(name));
    setMaxLength(maxChars);
    KeyFilter::install(this, KeyFilterKind::WholeNumber);
    if (buttons) {
        QAction* down = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        QAction* up = addAction(style()->standardIcon(QStyle::SP_ArrowUp), QLineEdit::TrailingPosition);
        connect(up, &QAction::triggered, this, [this] { step(1); });
        connect(down, &QAction::triggered, this, [this] { step(-1); });
    }
}

bool TSpinEdit::inRange() const
{
    bool whole = false;
    const int value = text().toInt(&whole);
    return whole && value >= m_min && value <= m_max;
}

void TSpinEdit::checkValue()
{
    bool whole = false;
    const int value = text().toInt(&whole);
    if (!whole)
        return;  // empty
    const int checked = std::clamp(value, m_min, std::max(m_min, m_max));
    const QString canonical = QString::number(checked);
    if (text() != canonical)
        setText(canonical);
}

void TSpinEdit::step(int delta)
{
    if (isReadOnly() || !isEnabled())
        return;
    bool whole = false;
    int value = text().toInt(&whole);
    if (!whole)
        value = m_min - delta;  // an empty field starts at its lower bound
    const long long next = std::clamp<long long>(static_cast<long long>(value) + delta, m_min, std::max(m_min, m_max));
    const QString stepped = QString::number(next);
    if (stepped.size() <= maxLength() && stepped != text())
        setText(stepped);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a message box, a menu) is no leaving of the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    checkValue();
    emit exited();
}
