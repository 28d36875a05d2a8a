#include "pages/common/keyfilter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

bool isDecimal(KeyFilterKind kind) { return kind != KeyFilterKind::WholeNumber; }

// Characters allowed after the first "." (-1: no limit).
int placeLimit(KeyFilterKind kind)
{
    switch (kind) {
    case KeyFilterKind::DecimalTwoPlaces: return 2;
    case KeyFilterKind::DecimalOnePlace: return 1;
    default: return -1;
    }
}

bool placesReached(KeyFilterKind kind, const QString& text)
{
    const int limit = placeLimit(kind);
    const int point = text.indexOf(QLatin1Char('.'));
    return limit >= 0 && point >= 0 && text.size() - point - 1 >= limit;
}

// Guards text changes that do not come through a typed key (paste, drop,
// context menu): typed keys were already decided by the filter.
class InsertValidator : public QValidator {
public:
    InsertValidator(KeyFilter* filter, QObject* parent) : QValidator(parent), m_filter(filter) {}
    State validate(QString& input, int&) const override
    {
        if (m_filter->forwardingKey())
            return Acceptable;
        return KeyFilter::acceptInserted(m_filter->kind(), input) ? Acceptable : Invalid;
    }

private:
    KeyFilter* m_filter;
};

bool passesUnfiltered(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return true;
    default: return false;
    }
}

}  // namespace

KeyFilter::KeyFilter(QLineEdit* edit, KeyFilterKind kind) : QObject(edit), m_edit(edit), m_kind(kind)
{
    edit->installEventFilter(this);
    edit->setValidator(new InsertValidator(this, this));
}

KeyFilter* KeyFilter::install(QLineEdit* edit, KeyFilterKind kind) { return new KeyFilter(edit, kind); }

KeyFilter* KeyFilter::install(QComboBox* combo, KeyFilterKind kind)
{
    Q_ASSERT(combo->isEditable());
    combo->setInsertPolicy(QComboBox::NoInsert);
    return new KeyFilter(combo->lineEdit(), kind);
}

std::optional<QChar> KeyFilter::acceptTyped(KeyFilterKind kind, const QString& text, QChar typed)
{
    if (typed == QLatin1Char(',') && isDecimal(kind))
        typed = QLatin1Char('.');
    const bool allowed =
        (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) || (typed == QLatin1Char('.') && isDecimal(kind));
    if (!allowed || placesReached(kind, text))
        return std::nullopt;
    return typed;
}

bool KeyFilter::acceptInserted(KeyFilterKind kind, QString& text)
{
    if (isDecimal(kind))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : text) {
        const bool allowed =
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c == QLatin1Char('.') && isDecimal(kind));
        if (!allowed)
            return false;
    }
    const int limit = placeLimit(kind);
    const int point = text.indexOf(QLatin1Char('.'));
    return limit < 0 || point < 0 || text.size() - point - 1 <= limit;
}

bool KeyFilter::forward(QObject* watched, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent copy(QEvent::KeyPress, key, mods, text);
    m_forwarding = true;
    QCoreApplication::sendEvent(watched, &copy);
    m_forwarding = false;
    return true;
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (m_forwarding || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Clipboard and undo shortcuts are dropped like any other control key.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy)
        || key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->matches(QKeySequence::SelectAll))
        return true;
    if (passesUnfiltered(key->key()))
        return false;
    // Enter inserts nothing into the field (an edit never does); it goes on
    // to the page, where it runs "Расчет".
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return false;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return forward(watched, key->key(), key->modifiers(), key->text());
    const QString text = key->text();
    if (text.isEmpty())
        return false;  // function keys and the like insert nothing
    const QChar typed = text.at(0);
    if (typed.unicode() < 0x20 || typed.unicode() == 0x7f)
        return true;  // Enter, Escape and other control characters
    const std::optional<QChar> accepted = acceptTyped(m_kind, m_edit->text(), typed);
    if (!accepted)
        return true;
    const int code = *accepted == QLatin1Char('.') ? int(Qt::Key_Period) : key->key();
    return forward(watched, code, key->modifiers() & ~Qt::KeypadModifier, QString(*accepted));
}
