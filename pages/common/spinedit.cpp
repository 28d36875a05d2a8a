#include "pages/common/spinedit.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "pages/common/keyfilter.h"

namespace {
// The arrow of a spin button, drawn by the style when the button is painted.
// (A standard icon would look the arrows up in the icon theme while the
// page is built, which costs more at start-up than the whole page.)
class ArrowIconEngine : public QIconEngine {
public:
    explicit ArrowIconEngine(QStyle::PrimitiveElement arrow) : m_arrow(arrow) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QStyleOption option;
        option.rect = rect;
        option.palette = QApplication::palette();
        option.state = mode == QIcon::Disabled ? QStyle::State_None : QStyle::State_Enabled;
        QApplication::style()->drawPrimitive(m_arrow, &option, painter);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new ArrowIconEngine(m_arrow); }

private:
    QStyle::PrimitiveElement m_arrow;
};
}  // namespace

TSpinEdit::TSpinEdit(const char* name, int value, int minValue, int maxValue, int maxChars, bool buttons)
    : QLineEdit(QString::number(value)), m_min(minValue), m_max(maxValue)
{
    setObjectName(QLatin1String(name));
    setMaxLength(maxChars);
    KeyFilter::install(this, KeyFilterKind::WholeNumber);
    if (buttons) {
        QAction* down =
            addAction(QIcon(new ArrowIconEngine(QStyle::PE_IndicatorArrowDown)), QLineEdit::TrailingPosition);
        QAction* up = addAction(QIcon(new ArrowIconEngine(QStyle::PE_IndicatorArrowUp)), QLineEdit::TrailingPosition);
        connect(up, &QAction::triggered, this, [this] { step(1); });
        connect(down, &QAction::triggered, this, [this] { step(-1); });
    }
}

void TSpinEdit::setValue(int value) { setText(QString::number(value)); }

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
    // A lower bound raised past the upper one wins.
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
    // Enter runs "Расчет" on the page (the line edit passes it on): the
    // calculation reads the number as leaving the field would leave it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        checkValue();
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
