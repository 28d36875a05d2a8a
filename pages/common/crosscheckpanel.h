#pragma once
// The panel "Оценка по классическим формулам" beside a page's report: the
// classical range of the resistance, the ratio R by the model / the range's
// upper bound, where R lies against the range and its tolerance, and every
// note on the design (rules/notes.h: inputs no ground has, a current above
// the recommended one, the second opinion's warnings). It only reads what
// "Расчет" produced; the page's figures, checks and report stay as they are.

#include <QGroupBox>

#include "rules/models.h"

class QLabel;
class TCalcPage;

class CrosscheckPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CrosscheckPanel(QWidget* parent = nullptr);

    // Adds a panel to the side column of `page` (none for no page), filled
    // each time "Расчет" ends with its report shown.
    static void attachTo(TCalcPage* page);

    // Shows the second opinion and the notes of a state of `model` whose
    // resistance came out `outOm` ohm.
    void showFor(const rules::models::Model& model, const rules::models::PageState& state, double outOm);

    QLabel* LabelRange;     // the classical range, ohm
    QLabel* LabelRatio;     // the model's resistance and the ratio R / upper bound
    QLabel* LabelVerdict;   // where R lies against the range and its tolerance
    QLabel* LabelWarnings;  // the notes, or that there are none
};
