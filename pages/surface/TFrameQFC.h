#pragma once
// Calculation page of the complete ferrosilicon grounder «Ладарит»-QFC:
// a row of complete grounders of type 23 or 43 in boreholes or a trench.

#include "pages/common/calcpage.h"

class QComboBox;
class QLineEdit;
class TRadioGroup;

class TFrameQFC : public TCalcPage {
    Q_OBJECT
public:
    explicit TFrameQFC(QWidget* parent = nullptr);

    QLineEdit* sEdit2;      // soil resistivity, ohm·m
    QComboBox* sComboBox1;  // depth of the borehole or trench, m
    QComboBox* sComboBox2;  // number of anodes
    QLineEdit* sEdit4;      // load current, A
    QComboBox* sComboBox3;  // spacing between grounders, m (editable)
    QLabel* sLabel1;
    QLabel* sLabel2;
    QLabel* sLabel3;
    QLabel* sLabel4;
    QLabel* sLabel5;
    TRadioGroup* RadioGroup3;  // "Тип размещения": vertical / horizontal
    TRadioGroup* RadioGroup4;  // "Тип": 23 / 43
    QPushButton* ButtonQFC;

    double OutLen = 0;  // overall length of the grounding, m

    // Formula call with the page's own result fields as outputs.
    formulas::CalcStatus QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV);

    void fillStartupLists() override;

    // Handlers (the program may call them like the user's actions do).
    void sComboBox1Change();
    void sComboBox2Change();
    void sEdit4Change();
    void RadioGroup3Click();
    void RadioGroup4Click();
    void ButtonQFCClick() { Calculate(); }

    // The report: the page's values put into the template `FileName`.
    void QFCRTF(const QString& FileName);

protected:
    QList<QWidget*> numericInputs() const override;
    CurrentRule currentRule() const override;
    formulas::CalcStatus compute() override;
    void buildReport() override;
};
