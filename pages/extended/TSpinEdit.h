#pragma once
// A spin edit: a field of whole numbers (digits only, at most a given count
// of them) within a range, stepped by one with the Up and Down keys or its
// small buttons. Leaving the field for another control brings a number
// outside the range back into it; an empty field stays empty (the number
// check of "Расчет" refuses it). Setting the text raises textChanged, as the
// user's typing does, so the page's change handler runs either way.

#include <QLineEdit>

#include <climits>

class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    // maxValue INT_MAX: no upper bound.
    TSpinEdit(const char* name, const QString& text, int minValue, int maxValue, int maxChars, bool buttons);

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    // A new bound does not change the text; leaving the field applies it.
    void setMinValue(int value) { m_min = value; }
    void setMaxValue(int value) { m_max = value; }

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
