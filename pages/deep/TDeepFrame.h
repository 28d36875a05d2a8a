#pragma once
// What the pages of wells share (the well field, the chains in wells and the
// wells of QE): the depth, the well count and the spacing between wells, and
// the handlers that keep them in step — a well count or depth change refills
// the spacing list from the depth, a count change shows the current limits
// and the default current, then raises the depth to its minimum.

#include "pages/common/calcpage.h"

class QComboBox;
class QLineEdit;
class TSpinEdit;

class TDeepFrame : public TCalcPage {
    Q_OBJECT
public:
    TSpinEdit* sEdithc = nullptr;      // hc: well depth, m (whole metres, minimum depth … 200)
    QComboBox* sComboBoxnc = nullptr;  // nc: wells in the field
    QComboBox* sComboBoxla = nullptr;  // la: spacing between wells, m (empty and disabled with one well)
    QLineEdit* sEditia = nullptr;      // ia: load current, A

    // Counts changed: the current label with the limits and the default
    // current (setting it runs sEditiaChange, its check), then RecalcDeep; a
    // raised depth runs sEdithcChange, and so FillLA, before RecalcDeep returns.
    virtual void sComboBoxneChange();
    // The spacing list enabled with two or more wells (the selected item is
    // not the first); with a depth, the list refilled from it, then
    // sComboBoxneChange; a disabled list emptied. With an empty depth nothing
    // but the enabled state of the spacing list changes: neither the list,
    // nor the limits caption, nor the current. A depth below the minimum is
    // raised inside sComboBoxneChange, so the spacing list is built twice and
    // ends up built from the raised depth.
    void sComboBoxncChange();
    virtual void sEdithcChange();  // depth typed or raised: spacing list refilled
    void sEditiaChange();          // current typed: the load-current check

    virtual void RecalcDeep() = 0;  // minimum depth; raises the depth below it
    // Spacing list from the depth text hc, m: emptied, then while enabled the
    // depth and its multiples 1.25 … 2 with the first selected.
    void FillLA(const QString& hc);

protected:
    // `limitsLabel` words the current limits on this page.
    TDeepFrame(const QString& code, QString (*limitsLabel)(const rules::CurrentLimits&), QWidget* parent);

private:
    QString (*m_limitsLabel)(const rules::CurrentLimits&);
};
