#pragma once
// The well-field pages (QFD, QFDB, QFCD, QNCD, QLCD): a field of vertical
// wells, each holding a string of anodes. The five pages share their controls,
// their dependent-field handlers and their "Расчет"; they differ by the
// constants of their page (rules::wellfield::Page).

#include "pages/deep/TDeepFrame.h"
#include "rules/wellfield.h"

class QComboBox;
class QLineEdit;

class TWellFieldFrame : public TDeepFrame {
    Q_OBJECT
public:
    // dc: well diameter, m — a drop-down list on the pages that offer the
    // activator bedding (QFD, QFDB), else an edit that stays disabled and empty.
    QWidget* sEditdc;
    QLineEdit* sEditpg;      // pg: mean soil resistivity, ohm·m
    QComboBox* sComboBoxne;  // ne: anodes in one well
    // la (sComboBoxla): hidden on QFD and QFDB, yet filled as on the others
    // (its first item, the depth, is their spacing).
    QLabel* sLabelhc;          // depth label
    QLabel* sLabeldc;          // diameter label
    QLabel* sLabelpg;          // resistivity label
    QLabel* sLabelne;          // anodes-per-well label, with the page's model code
    QLabel* sLabelia;          // load-current label with the current limits
    QLabel* sLabelnc;          // well-count label
    QLabel* sLabela;           // spacing label (hidden on QFD and QFDB)
    TRadioGroup* RadioGroup1;  // bedding "Грунт": "КМА" (activator) / "Местный" (local soil)

    // The diameter list of QFD and QFDB (nullptr on the other pages).
    QComboBox* diameterList() const;

    void fillStartupLists() override;
    void disableUnofferedChoices() override;

    // Dependent fields; they call each other in this order (see the .cpp).
    void RadioGroup1Click();     // bedding chosen: the diameter list
    void RecalcDeep() override;  // minimum depth from ne

protected:
    TWellFieldFrame(const rules::wellfield::Page& page, QWidget* parent);

    const rules::wellfield::Page& m_page;
};
