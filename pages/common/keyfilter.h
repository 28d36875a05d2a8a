#pragma once
// Key filters of the numeric fields. A filter decides on every typed
// character from the field's whole text (not the caret position), turns a
// typed "," into "." in decimal fields, and also guards text that arrives by
// paste or drag and drop, so no route bypasses it.

#include <QObject>
#include <QString>

#include <optional>

class QComboBox;
class QLineEdit;

enum class KeyFilterKind {
    DecimalTwoPlaces,  // digits and "."; nothing but backspace once two characters follow the first "."
    DecimalOnePlace,   // as above with one character
    DecimalFree,       // digits and ".", no limit on places
    WholeNumber,       // digits only; "," is not converted
};

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs a filter of `kind` on the edit (or the editable combo box's edit).
    static KeyFilter* install(QLineEdit* edit, KeyFilterKind kind);
    static KeyFilter* install(QComboBox* combo, KeyFilterKind kind);

    // The character to insert when `typed` is typed into a field holding
    // `text`, or nothing when the key is dropped.
    static std::optional<QChar> acceptTyped(KeyFilterKind kind, const QString& text, QChar typed);

    // Text that arrives as a whole (paste, drop): commas become points in
    // decimal fields; false when the text breaks the field's rules.
    static bool acceptInserted(KeyFilterKind kind, QString& text);

    KeyFilterKind kind() const { return m_kind; }
    bool forwardingKey() const { return m_forwarding; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFilter(QLineEdit* edit, KeyFilterKind kind);
    bool forward(QObject* watched, int key, Qt::KeyboardModifiers mods, const QString& text);

    QLineEdit* m_edit;
    KeyFilterKind m_kind;
    bool m_forwarding = false;
};
