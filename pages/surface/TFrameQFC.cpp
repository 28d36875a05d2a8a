#include "pages/surface/TFrameQFC.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "pages/common/keyfilter.h"
#include "pages/common/listhelpers.h"
#include "pages/common/radiogroup.h"
#include "formulas/surface.h"
#include "rules/qfc_report.h"
#include "rules/qfc_rules.h"

using namespace rules;

namespace {
QComboBox* newList(const char* name, bool editable = false)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    return combo;
}
QLineEdit* newEdit(const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(name));
    return edit;
}
} // namespace

TFrameQFC::TFrameQFC(QWidget* parent) : TCalcPage(QStringLiteral("QFC"), QStringLiteral("«Ладарит»-QFC"), parent)
{
    sEdit2 = newEdit("sEdit2", qfc::defaultResistivity());
    sComboBox1 = newList("sComboBox1");
    sComboBox2 = newList("sComboBox2");
    sEdit4 = newEdit("sEdit4", QString());
    sComboBox3 = newList("sComboBox3", true);

    sLabel2 = addInputRow(QStringLiteral("sLabel2"), qfc::resistivityLabel(), sEdit2);
    sLabel1 = addInputRow(QStringLiteral("sLabel1"), qfc::depthLabel(qfc::Vertical), sComboBox1);
    sLabel3 = addInputRow(QStringLiteral("sLabel3"), qfc::anodeCountLabel(qfc::Type23), sComboBox2);
    sLabel4 = addInputRow(QStringLiteral("sLabel4"), loadCurrentLabel(2, qfc::kCurrent), sEdit4);
    sLabel5 = addInputRow(QStringLiteral("sLabel5"), qfc::spacingLabel(), sComboBox3);

    RadioGroup3 = new TRadioGroup(QStringLiteral("Тип размещения"),
                                  {QStringLiteral("Вертикальный"), QStringLiteral("Горизонтальный")});
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setItemIndex(qfc::Vertical);
    RadioGroup4 = new TRadioGroup(QStringLiteral("Тип"), {QStringLiteral("23"), QStringLiteral("43")});
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    RadioGroup4->setItemIndex(qfc::Type23);
    addOptionGroup(RadioGroup3);
    addOptionGroup(RadioGroup4);
    ButtonQFC = calcButton;

    KeyFilter::install(sEdit2, KeyFilterKind::DecimalTwoPlaces);
    KeyFilter::install(sEdit4, KeyFilterKind::DecimalOnePlace);
    KeyFilter::install(sComboBox3, KeyFilterKind::DecimalFree);

    connect(sComboBox1, &QComboBox::activated, this, &TFrameQFC::sComboBox1Change);
    connect(sComboBox2, &QComboBox::activated, this, &TFrameQFC::sComboBox2Change);
    connect(sEdit4, &QLineEdit::textChanged, this, &TFrameQFC::sEdit4Change);
    connect(RadioGroup3, &TRadioGroup::clicked, this, &TFrameQFC::RadioGroup3Click);
    connect(RadioGroup4, &TRadioGroup::clicked, this, &TFrameQFC::RadioGroup4Click);
}

formulas::CalcStatus TFrameQFC::QFC(double hc, double pg, double ne, double ia, double la, int type23, int typeV)
{
    return formulas::QFC(hc, pg, ne, ia, la, type23, typeV, outOm, outYear, OutLen);
}

void TFrameQFC::fillStartupLists()
{
    const qfc::DepthRange r = qfc::depthRange(qfc::Vertical);
    FillListValue(sComboBox1, r.start, r.ends, r.step, QStringLiteral("0.0"));
    FillListLA(sComboBox1, sComboBox3, qfc::kSpacingStep, qfc::kSpacingEnd);
    sComboBox1Change();
    FillListCountAnod(sComboBox2, qfc::kAnodesFrom, qfc::kAnodesTo, qfc::kAnodesStep);
}

void TFrameQFC::sComboBox1Change()
{
    FillListLA(sComboBox1, sComboBox3, qfc::kSpacingStep, qfc::kSpacingEnd);
}

void TFrameQFC::sComboBox2Change()
{
    double n = 0;
    if (!numberOf(sComboBox2, n))
        return;
    sLabel4->setText(loadCurrentLabel(n, qfc::kCurrent));
    sEdit4->setText(qfc::defaultCurrent(n));
}

void TFrameQFC::sEdit4Change() { checkLoadCurrent(); }

void TFrameQFC::RadioGroup3Click()
{
    const int placement = RadioGroup3->itemIndex();
    const qfc::DepthRange r = qfc::depthRange(placement);
    FillListValue(sComboBox1, r.start, r.ends, r.step, QStringLiteral("0.0"));
    sLabel1->setText(qfc::depthLabel(placement));
    sComboBox1Change();
}

void TFrameQFC::RadioGroup4Click() { sLabel3->setText(qfc::anodeCountLabel(RadioGroup4->itemIndex())); }

QList<QWidget*> TFrameQFC::numericInputs() const { return {sEdit2, sEdit4, sComboBox3}; }

TCalcPage::CurrentRule TFrameQFC::currentRule() const { return {sEdit4, sComboBox2, qfc::kCurrent}; }

formulas::CalcStatus TFrameQFC::compute()
{
    double hc = 0, pg = 0, ne = 0, ia = 0, la = 0;
    if (!numberOf(sComboBox1, hc) || !numberOf(sEdit2, pg) || !numberOf(sComboBox2, ne)
        || !numberOf(sEdit4, ia) || !numberOf(sComboBox3, la))
        return formulas::CalcStatus::Fault;
    return QFC(hc, pg, ne, ia, la, RadioGroup4->itemIndex(), RadioGroup3->itemIndex());
}

void TFrameQFC::buildReport() { QFCRTF(templatePath(QStringLiteral("QFC.tpl"))); }

void TFrameQFC::QFCRTF(const QString& FileName)
{
    qfc::ReportInput in;
    in.type23 = RadioGroup4->itemIndex();
    in.typeV = RadioGroup3->itemIndex();
    in.depthLabel = sLabel1->text();
    in.resistivityLabel = sLabel2->text();
    in.anodeLabel = sLabel3->text();
    in.currentLabel = sLabel4->text();
    in.spacingLabel = sLabel5->text();
    in.depth = sComboBox1->currentText();
    in.resistivity = sEdit2->text();
    in.anodes = sComboBox2->currentText();
    in.current = sEdit4->text();
    in.spacing = sComboBox3->currentText();
    in.outOm = outOm;
    in.outYear = outYear;
    in.OutLen = OutLen;
    const ReportValues values = qfc::reportValues(in);
    reportFromTemplate(FileName, values.Names, values.Values);
}
