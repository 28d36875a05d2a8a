#pragma once
// Calculation page of the complete ferrosilicon grounder «Ладарит»-QFC:
// a row of complete grounders of type 23 or 43 in boreholes or a trench.

#include "pages/surface/TCompleteSurfaceFrame.h"

class TFrameQFC : public TCompleteSurfaceFrame {
    Q_OBJECT
public:
    explicit TFrameQFC(QWidget* parent = nullptr);

    TRadioGroup* RadioGroup4;  // type: "23" / "43"

    void fillStartupLists() override;
    void startupCountChange() override { sComboBox2Change(); }

    void RadioGroup4Click();  // type chosen: the anode label names it
};
