#pragma once
// What the surface grounder pages (QFS, QNS, QLS) share: a row of grounders
// in boreholes or a trench, bedded in coke-mineral activator ("КМА") or in
// the local soil ("Местный"). The common controls and the handlers that do
// the same on all three; each page adds its own controls and the parts of
// the placement and bedding switches that differ.

#include <functional>

#include "pages/common/calcpage.h"
#include "rules/options.h"

class QComboBox;
class QLineEdit;

// The numbers a surface row page is built from.
struct SurfaceRowDesign {
    const char* code;         // model code: "QFS", "QNS", "QLS"
    QString resistivityText;  // sEdit2 at design, ohm·m
    QString anodeLabel;       // sLabel3 at design
    double spacingStep;       // spacing list step, m
    int spacingEnd;           // the spacing list reaches depth + spacingEnd, m
};

class TSurfaceRowFrame : public TCalcPage {
    Q_OBJECT
public:
    QLineEdit* sEdit2;         // pg: soil resistivity, ohm·m
    QComboBox* sComboBox1;     // hc: depth of the boreholes or the trench, m
    QComboBox* sEdit1;         // d: borehole diameter, m (a drop-down list; activator in boreholes)
    QComboBox* sComboBox2;     // ne: number of grounders
    QLineEdit* sEdit4;         // ia: load current, A
    QComboBox* sComboBox3;     // la: spacing between grounders, m (editable list)
    QComboBox* sComboBox4;     // activator volume per grounder, m³ (activator in a trench)
    QLabel* sLabel1;           // depth label (borehole or trench wording)
    QLabel* sLabel2;           // resistivity label
    QLabel* sLabel3;           // number-of-grounders label
    QLabel* sLabel4;           // load-current label with the current limits
    QLabel* sLabel5;           // spacing label
    QLabel* sLabel6;           // diameter label
    QLabel* sLabel7;           // activator volume label
    TRadioGroup* RadioGroup1;  // bedding: "КМА" / "Местный"
    TRadioGroup* RadioGroup3;  // placement: "Вертикальный" / "Горизонтальный"

    // Dependent fields (the program may call them like the user's actions do).
    void sComboBox1Change();  // depth chosen: spacing list from the depth
    void sComboBox2Change();  // count chosen: current label and default current
    void sEdit4Change();      // current typed: the load-current check
    void RadioGroup1Click();  // bedding chosen
    void RadioGroup3Click();  // placement chosen

protected:
    TSurfaceRowFrame(const SurfaceRowDesign& design, QWidget* parent);

    // Builds the common rows; `afterDiameter` adds the page's rows that sit
    // between the diameter and the number of grounders.
    void buildRows(const std::function<void()>& afterDiameter);

    // The activator controls' enabled states for a placement (with "КМА").
    virtual void setActivatorControls(int placement) = 0;
    // With "КМА", besides the enabled states, on a placement change.
    virtual void activatorPlacementChanged(int placement) { Q_UNUSED(placement); }
    // Disables what local soil leaves unused; enables what "КМА" uses.
    virtual void setBedding(bool activator) = 0;

    // Start-up fills: depth list (vertical), diameter list (of a bedding:
    // the activator's five, or local soil's single 0.100), spacing list.
    void fillDepthList();
    void fillDiameterList(int bedding = rules::Activator);
    void fillSpacingList();
    // The tail of both option switches: the diameter and volume lists
    // filled while enabled, emptied while disabled.
    void refillOptionLists();

    const SurfaceRowDesign& m_design;
};
