#pragma once
// The whole-number field of the deep pages (well depth, casing wall): digits
// only, a limited number of characters, no spin buttons, a lower and an upper
// bound. Like a spin edit it takes any digits while typing and brings a value
// outside its bounds to the nearest bound when the user leaves the field; the
// program's changes of the bounds never touch the text.

#include <QLineEdit>

class TDeepSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    TDeepSpinEdit(int minimum, int maximum, int maxChars, int value, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // A new lower bound; the value shown stays as it is.
    void setMinimum(int minimum) { m_minimum = minimum; }
    // Shows `value` (its change handler runs when the text changes).
    void setValue(int value);

private:
    // Leaving the field: a number outside the bounds becomes the nearest
    // bound, leading zeros go; an empty field stays empty (the calculation
    // reports it).
    void keepInBounds();

    int m_minimum;
    int m_maximum;
};
