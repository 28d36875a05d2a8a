#pragma once
// Calculation page of the extended grounder «Ладарит»-QE: grounders of a
// given length lowered into the cased wells of a field (vertical placement,
// the wells panel), or one grounder laid in a trench along the protected
// structure (horizontal placement, the trench panel). Each placement has its
// own inputs, formula and report; the placement group switches the panels.
// The wells panel has the handlers of every page of wells (TDeepFrame) but
// for the count change (limits from the grounder length, no RecalcDeep) and
// the depth change (which also refreshes the limits).

#include "pages/deep/TDeepFrame.h"

class QComboBox;
class QLineEdit;
class TSpinEdit;

class TFrameQE : public TDeepFrame {
    Q_OBJECT
public:
    explicit TFrameQE(QWidget* parent = nullptr);

    // Wells panel (QFCGroupBox1 of the page base), shown for "Вертикальный";
    // of the base: sEdithc (hc: depth of the wells for the casing, m, its
    // lower bound following RecalcDeep), sEditia (ia: load current of the
    // field, A), sComboBoxnc (nc: wells in the field), sComboBoxla (la:
    // spacing between the wells, m; an editable list, disabled with one well).
    QComboBox* sEditdc;      // dc: outer diameter of the casing, mm
    QLineEdit* sEditpg;      // pg: soil resistivity, ohm·m
    QComboBox* sComboBoxne;  // ne: grounders in a well
    TSpinEdit* sEditle;      // le: length of a grounder, m
    TSpinEdit* sEdits;       // s: wall thickness of the casing, mm
    QLabel* sLabelhc;        // depth label
    QLabel* sLabeldc;        // casing diameter label
    QLabel* sLabelpg;        // resistivity label
    QLabel* sLabelne;        // grounders-in-a-well label
    QLabel* sLabelia;        // load-current label with the current limits of the field
    QLabel* sLabelnc;        // wells label
    QLabel* sLabelle;        // grounder length label
    QLabel* sLabels;         // wall thickness label
    QLabel* sLabella;        // spacing label

    // Trench panel, shown for "Горизонтальный" in the place of the wells panel.
    QGroupBox* QEGroupBox1;  // "Исходные данные" of the trench
    TSpinEdit* Editjs;       // js: required current of the grounding, A
    TSpinEdit* Editls;       // ls: length of the protected structure (and of the grounder), m
    TSpinEdit* Edithe;       // he: depth of the trench, m
    QLineEdit* Editpg;       // pg: soil resistivity, ohm·m (whole numbers)
    QLabel* Labeljs;         // required current label
    QLabel* Labells;         // structure length label
    QLabel* Labelhe;         // trench depth label
    QLabel* Labelpg;         // resistivity label

    TRadioGroup* RadioGroup3;  // placement: "Вертикальный" / "Горизонтальный"

    void fillStartupLists() override;

    // Dependent fields (the program may call them like the user's actions do).
    void sComboBoxneClick();  // the user's selection of a count: RecalcDeep
    // Counts or depth changed: current limits in the label and the default
    // current (no RecalcDeep here); nothing while the length is being typed.
    void sComboBoxneChange() override;
    void sEdithcChange() override;  // depth changed: spacing list from the depth, then sComboBoxneChange
    void sEditleChange();           // grounder length changed: RecalcDeep, then the current limits
    void RadioGroup3Click();        // placement chosen: swaps the panels
    void EditjsExit();              // required current left: structure length and its lower bound
    // Lower bound of the depth from the grounders; above 200 m the largest
    // count that fits is selected instead.
    void RecalcDeep() override;

private:
    // A user's choice in the count list: the selection, then the change, as
    // a native drop-down list reports them.
    void sComboBoxneSelected();
    bool horizontal() const;
};
