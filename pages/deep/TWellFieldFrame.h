#pragma once
// The well-field pages (QFD, QFDB, QFCD, QNCD, QLCD): a field of vertical
// wells, each holding a string of anodes. The five pages share their controls,
// their dependent-field handlers and their "Расчет"; they differ by the
// constants of their page (rules::wellfield::Page) and by their report
// functions.

#include "pages/common/calcpage.h"
#include "rules/wellfield.h"

class QComboBox;
class QLineEdit;
class TDeepSpinEdit;

class TWellFieldFrame : public TCalcPage {
    Q_OBJECT
public:
    TDeepSpinEdit* sEdithc;  // hc: well depth, m (whole metres, minimum depth … 200)
    // dc: well diameter, m — a drop-down list on the pages that offer the
    // activator bedding (QFD, QFDB), else an edit that stays disabled and empty.
    QWidget* sEditdc;
    QLineEdit* sEditpg;        // pg: mean soil resistivity, ohm·m
    QComboBox* sComboBoxne;    // ne: anodes in one well
    QLineEdit* sEditia;        // ia: load current, A
    QComboBox* sComboBoxnc;    // nc: wells in the field
    QComboBox* sComboBoxla;    // la: spacing between wells, m (hidden on QFD and QFDB)
    QLabel* sLabelhc;          // depth label
    QLabel* sLabeldc;          // diameter label
    QLabel* sLabelpg;          // resistivity label
    QLabel* sLabelne;          // anodes-per-well label, with the page's model code
    QLabel* sLabelia;          // load-current label with the current limits
    QLabel* sLabelnc;          // well-count label
    QLabel* sLabela;           // spacing label (hidden on QFD and QFDB)
    TRadioGroup* RadioGroup1;  // bedding "Грунт": "КМА" (activator) / "Местный" (local soil)
    QPushButton* ButtonQFD;    // "Расчет" (this name on all five pages)

    // The diameter list of QFD and QFDB (nullptr on the other pages).
    QComboBox* diameterList() const;

    void fillStartupLists() override;
    void disableUnofferedChoices() override;

    // Dependent fields; they call each other in this order (see the .cpp).
    void sComboBoxneChange();        // anodes per well: limits caption, default current, minimum depth
    void sComboBoxncChange();        // wells: spacing list enabled and refilled, then sComboBoxneChange
    void sEdithcChange();            // depth typed or raised: spacing list refilled
    void sEditiaChange();            // current typed: the load-current check
    void RadioGroup1Click();         // bedding chosen: the diameter list
    void RecalcDeep();               // minimum depth from ne; raises the depth below it
    void FillLA(const QString& hc);  // spacing list from the depth text hc, m
    void ButtonQFDClick() { Calculate(); }

protected:
    TWellFieldFrame(const rules::wellfield::Page& page, QWidget* parent);

    const rules::wellfield::Page& m_page;
};
