#pragma once
// The panel "Оценка по классическим формулам" beside a page's report: the
// classical range of the resistance, the model's ratio to it and plain
// warnings where the model leaves its ground. It only reads what "Расчет"
// produced; the page's figures, checks and report stay as they are.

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

    // Shows the second opinion of a state of the model `code` whose
    // resistance came out `outOm` ohm.
    void showFor(const QString& code, const rules::models::PageState& state, double outOm);

    QLabel* LabelRange;     // the classical range, ohm
    QLabel* LabelRatio;     // the model's resistance and its ratio to the range
    QLabel* LabelWarnings;  // warnings, or that there are none
};
