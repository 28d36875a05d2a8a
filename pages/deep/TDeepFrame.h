#pragma once
// What the deep pages (the well field and the chains in wells) share: the
// depth, the well count and the spacing between wells, and the handlers that
// keep them in step — a well count or depth change refills the spacing list
// from the depth, a count change shows the current limits and the default
// current, then raises the depth to its minimum.

#include "pages/common/calcpage.h"

class QComboBox;
class QLineEdit;
class TDeepSpinEdit;

class TDeepFrame : public TCalcPage {
    Q_OBJECT
public:
    TDeepSpinEdit* sEdithc = nullptr;  // hc: well depth, m (whole metres, minimum depth … 200)
    QComboBox* sComboBoxnc = nullptr;  // nc: wells in the field
    QComboBox* sComboBoxla = nullptr;  // la: spacing between wells, m (empty and disabled with one well)
    QLineEdit* sEditia = nullptr;      // ia: load current, A

    // Counts changed: the current label with the limits and the default
    // current (setting it runs sEditiaChange, its check), then RecalcDeep; a
    // raised depth runs sEdithcChange, and so FillLA, before RecalcDeep returns.
    void sComboBoxneChange();
    // With an empty depth nothing but the enabled state of the spacing list
    // changes: neither the list, nor the limits caption, nor the current. A
    // depth below the minimum is raised inside sComboBoxneChange, so the
    // spacing list is built twice and ends up built from the raised depth.
    void sComboBoxncChange();
    void sEdithcChange();  // depth typed or raised: spacing list refilled
    void sEditiaChange();  // current typed: the load-current check

    virtual void RecalcDeep() = 0;               // minimum depth; raises the depth below it
    virtual void FillLA(const QString& hc) = 0;  // spacing list from the depth text hc, m

protected:
    // `limitsLabel` words the current limits on this page.
    TDeepFrame(const QString& code, QString (*limitsLabel)(const rules::CurrentLimits&), QWidget* parent);

private:
    QString (*m_limitsLabel)(const rules::CurrentLimits&);
};
