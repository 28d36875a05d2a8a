#include "pages/surface/TCompleteSurfaceFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/common/keyfilter.h"
#include "pages/common/listhelpers.h"
#include "pages/common/radiogroup.h"
#include "pages/surface/surfacedepth.h"
#include "rules/current.h"
#include "rules/surface_common.h"

TCompleteSurfaceFrame::TCompleteSurfaceFrame(const CompleteSurfaceDesign& design, QWidget* parent)
    : TCalcPage(QLatin1String(design.code), parent), m_design(design)
{
    using namespace rules;
    sEdit2 = newEdit("sEdit2", design.defaultResistivity());
    sComboBox1 = newList("sComboBox1");
    sComboBox2 = newList("sComboBox2");
    sEdit4 = newEdit("sEdit4", QString());
    sComboBox3 = newList("sComboBox3", true);

    sLabel2 = addInputRow(QStringLiteral("sLabel2"), surface::resistivityLabel(), sEdit2);
    sLabel1 = addInputRow(QStringLiteral("sLabel1"), surface::depthLabel(Vertical), sComboBox1);
    sLabel3 = addInputRow(QStringLiteral("sLabel3"), design.anodeLabel(Type23), sComboBox2);
    sLabel4 = addInputRow(QStringLiteral("sLabel4"), loadCurrentLabel(CurrentLimits{10, 5}), sEdit4);
    sLabel5 = addInputRow(QStringLiteral("sLabel5"), surface::spacingLabel(), sComboBox3);

    RadioGroup3 = new TRadioGroup(QStringLiteral("Тип размещения"),
                                  {QStringLiteral("Вертикальный"), QStringLiteral("Горизонтальный")});
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setItemIndex(Vertical);
    addOptionGroup(RadioGroup3);

    bindInput("pg", sEdit2, sLabel2);
    bindInput("hc", sComboBox1, sLabel1);
    bindInput("ne", sComboBox2, sLabel3);
    bindInput("ia", sEdit4, sLabel4);
    bindInput("la", sComboBox3, sLabel5);
    bindOption("placement", RadioGroup3);

    KeyFilter::install(sEdit2, KeyFilterKind::DecimalTwoPlaces);
    KeyFilter::install(sEdit4, KeyFilterKind::DecimalOnePlace);
    KeyFilter::install(sComboBox3, KeyFilterKind::DecimalFree);

    connect(sComboBox1, &QComboBox::activated, this, &TCompleteSurfaceFrame::sComboBox1Change);
    connect(sComboBox2, &QComboBox::activated, this, &TCompleteSurfaceFrame::sComboBox2Change);
    connect(sEdit4, &QLineEdit::textChanged, this, &TCompleteSurfaceFrame::sEdit4Change);
    connect(RadioGroup3, &TRadioGroup::clicked, this, &TCompleteSurfaceFrame::RadioGroup3Click);
}

void TCompleteSurfaceFrame::fillDepthList() { fillSurfaceDepth(sComboBox1, sLabel1, rules::Vertical); }

void TCompleteSurfaceFrame::fillSpacingList()
{
    FillListLA(sComboBox1, sComboBox3, m_design.spacingStep, m_design.spacingEnd);
}

void TCompleteSurfaceFrame::fillAnodeList()
{
    FillListCountAnod(sComboBox2, m_design.anodesFrom, m_design.anodesTo, m_design.anodesStep);
}

void TCompleteSurfaceFrame::sComboBox1Change() { fillSpacingList(); }

void TCompleteSurfaceFrame::sComboBox2Change() { showCurrentLimits(); }

void TCompleteSurfaceFrame::sEdit4Change() { checkLoadCurrent(); }

void TCompleteSurfaceFrame::RadioGroup3Click()
{
    const int placement = RadioGroup3->itemIndex();
    fillSurfaceDepth(sComboBox1, sLabel1, placement);
    sComboBox1Change();
}
