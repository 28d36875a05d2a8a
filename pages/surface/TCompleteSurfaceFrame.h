#pragma once
// The complete surface grounder pages (QFC, QNC, QLCS): a row of complete
// grounders in boreholes or a trench. They share their controls, their
// dependent-field handlers and their "Расчет"; they differ by the constants
// of their design below, QFC also by its type choice.

#include "pages/common/calcpage.h"

class QComboBox;
class QLineEdit;

// What tells the pages of the family apart.
struct CompleteSurfaceDesign {
    const char* code;                      // model code: "QFC", "QNC", "QLCS"
    QString (*anodeLabel)(int type);       // sLabel3 for the type chosen (one text without a type choice)
    QString (*defaultResistivity)();       // sEdit2 at design, ohm·m
    int anodesFrom, anodesTo, anodesStep;  // number of anodes list
    double spacingStep;                    // spacing list step, m
    int spacingEnd;                        // the spacing list reaches depth + spacingEnd, m
};

class TCompleteSurfaceFrame : public TCalcPage {
    Q_OBJECT
public:
    QLineEdit* sEdit2;         // pg: soil resistivity, ohm·m
    QComboBox* sComboBox1;     // hc: depth of the boreholes or the trench, m
    QComboBox* sComboBox2;     // ne: number of anodes
    QLineEdit* sEdit4;         // ia: load current, A
    QComboBox* sComboBox3;     // la: spacing between grounders, m (editable list)
    QLabel* sLabel1;           // depth label (borehole or trench wording)
    QLabel* sLabel2;           // resistivity label
    QLabel* sLabel3;           // number-of-anodes label
    QLabel* sLabel4;           // load-current label with the current limits
    QLabel* sLabel5;           // spacing label
    TRadioGroup* RadioGroup3;  // placement: "Вертикальный" / "Горизонтальный"

    // Dependent fields (the program may call them like the user's actions do).
    void sComboBox1Change();  // depth chosen: spacing list from the depth
    void sComboBox2Change();  // count chosen: current label and default current
    void sEdit4Change();      // current typed: the load-current check
    void RadioGroup3Click();  // placement chosen: depth list, depth label, spacing list

protected:
    TCompleteSurfaceFrame(const CompleteSurfaceDesign& design, QWidget* parent);

    // The start-up fills: depth list (vertical), spacing list, anode list.
    void fillDepthList();
    void fillSpacingList();
    void fillAnodeList();

    const CompleteSurfaceDesign& m_design;
};
