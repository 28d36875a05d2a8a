#pragma once
// The chain pages QND and QLD: chains of grounders hung in cased wells, a
// closed well in soil or an open well in water. The two pages share their
// controls, handlers and "Расчет"; they differ by the constants of their page
// (rules::chain::Page) and by whether a typed depth refills the spacing list.

#include "pages/deep/TDeepFrame.h"
#include "rules/chain.h"

class QComboBox;
class QLineEdit;
class TSpinEdit;

// What tells the two chain pages apart besides the rules' constants.
struct ChainDesign {
    const rules::chain::Page& page;
    // QLD: the depth field's change handler refills the spacing list; on QND
    // the handler is not connected, a new depth reaches the list only with the
    // next change of the well count or of the electrode spacing.
    bool depthRefillsSpacing;
};

class TChainFrame : public TDeepFrame {
    Q_OBJECT
public:
    TRadioGroup* RadioGroup3;  // well: "Грунт" (closed, in soil) / "Водная среда" (open, in water)
    QComboBox* sEditdc;        // dc: casing outer diameter, mm
    QLineEdit* sEditpg;        // pg: mean soil resistivity, ohm·m
    QComboBox* sComboBoxne;    // ne: grounders in the chain of one well
    QComboBox* sComboBoxnei;   // nei: electrodes in one grounder
    QComboBox* sEditme;        // me: centre distance between electrodes, m
    TSpinEdit* sEdits;         // s: casing wall thickness, mm (fixed at 10 in an open well)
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
    // sComboBoxneChange: grounders or electrodes; sComboBoxncChange: wells or
    // electrode spacing; sEdithcChange: connected on QLD only.
    void sComboBoxncClick() { sComboBoxncChange(); }  // QND: the user's choice of the well count
    void RadioGroup3Click();  // well type: casing list and label, wall thickness, then sComboBoxneChange
    void RecalcDeep() override;

protected:
    TChainFrame(const ChainDesign& design, QWidget* parent);

    const ChainDesign& m_design;
};
