#pragma once
// The chain pages QND and QLD: chains of grounders hung in cased wells, a
// closed well in soil or an open well in water. The two pages share their
// controls, handlers and "Расчет"; they differ by the constants of their page
// (rules::chain::Page), by whether a typed depth refills the spacing list,
// and by their report functions.

#include "pages/common/calcpage.h"
#include "rules/chain.h"

class QComboBox;
class QLineEdit;
class TDeepSpinEdit;

// What tells the two chain pages apart besides the rules' constants.
struct ChainDesign {
    const rules::chain::Page& page;
    // QLD: the depth field's change handler refills the spacing list; on QND
    // the handler is not connected, a new depth reaches the list only with the
    // next change of the well count or of the electrode spacing.
    bool depthRefillsSpacing;
};

class TChainFrame : public TCalcPage {
    Q_OBJECT
public:
    TRadioGroup* RadioGroup3;  // well: "Грунт" (closed, in soil) / "Водная среда" (open, in water)
    TDeepSpinEdit* sEdithc;    // hc: well depth, m (whole metres, minimum depth … 200)
    QComboBox* sEditdc;        // dc: casing outer diameter, mm
    QLineEdit* sEditpg;        // pg: mean soil resistivity, ohm·m
    QComboBox* sComboBoxne;    // ne: grounders in the chain of one well
    QLineEdit* sEditia;        // ia: load current of the field, A
    QComboBox* sComboBoxnc;    // nc: wells in the field
    QComboBox* sComboBoxnei;   // nei: electrodes in one grounder
    QComboBox* sEditme;        // me: centre distance between electrodes, m
    TDeepSpinEdit* sEdits;     // s: casing wall thickness, mm (fixed at 10 in an open well)
    QComboBox* sComboBoxla;    // la: spacing between wells, m (editable; empty and disabled with one well)
    QLabel* sLabelhc;          // depth label
    QLabel* sLabeldc;          // casing label, follows the well type
    QLabel* sLabelpg;          // resistivity label
    QLabel* sLabelne;          // grounders-per-well label
    QLabel* sLabelia;          // load-current label with the current limits
    QLabel* sLabelnc;          // well-count label
    QLabel* sLabelnei;         // electrodes label
    QLabel* sLabelme;          // electrode-spacing label
    QLabel* sLabels;           // wall label
    QLabel* sLabella;          // spacing label

    void fillStartupLists() override;

    // Dependent fields; they call each other in this order (see the .cpp).
    void sComboBoxneChange();  // grounders or electrodes: limits caption, default current, minimum depth
    void sComboBoxncChange();  // wells or electrode spacing: spacing list, then sComboBoxneChange
    void sComboBoxncClick() { sComboBoxncChange(); }  // QND: the user's choice of the well count
    void sEdithcChange();                             // QLD: a depth typed or raised refills the spacing list
    void sEditiaChange();                             // current typed: the load-current check
    void RadioGroup3Click();         // well type: casing list and label, wall thickness, then sComboBoxneChange
    void RecalcDeep();               // minimum depth; raises the depth below it
    void FillLA(const QString& hc);  // spacing list from the depth text hc, m

protected:
    TChainFrame(const ChainDesign& design, QWidget* parent);

    const ChainDesign& m_design;
};
