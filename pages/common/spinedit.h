#pragma once
// The pages' whole-number field (a spin edit): digits only, at most a given
// count of them, within a range, stepped by one with the Up and Down keys or
// its small buttons where it shows them. It takes any digits while typing;
// leaving it for another control of the window, or Enter, brings a number
// outside the range back into it and drops leading zeros. An empty field
// stays empty (the number check of "Расчет" refuses it). Setting the text
// raises textChanged as the user's typing does, so the page's change handler
// runs either way; a new bound never touches the text.

#include <QLineEdit>

class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    // maxValue INT_MAX: no upper bound. `buttons`: the small up and down
    // buttons at the right of the text.
    TSpinEdit(const char* name, int value, int minValue, int maxValue, int maxChars, bool buttons);

    int minValue() const { return m_min; }
    // A new lower bound; the text stays as it is until the field is left.
    void setMinValue(int value) { m_min = value; }
    // Shows `value` (the change handler runs when the text changes).
    void setValue(int value);

    // True when the field holds a whole number within the range.
    bool inRange() const;
    // Brings the number into the range and writes it without leading zeros.
    void checkValue();

signals:
    // The focus moved to another control of the window (after checkValue).
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void step(int delta);

    int m_min;
    int m_max;
};
