#include "pages/surface/TSurfaceRowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/common/keyfilter.h"
#include "pages/common/listhelpers.h"
#include "pages/common/radiogroup.h"
#include "pages/surface/surfacedepth.h"
#include "rules/current.h"
#include "rules/surface_common.h"

TSurfaceRowFrame::TSurfaceRowFrame(const SurfaceRowDesign& design, QWidget* parent)
    : TCalcPage(QLatin1String(design.code), parent), m_design(design)
{
    sEdit2 = newEdit("sEdit2", design.resistivityText);
    sComboBox1 = newList("sComboBox1");
    sEdit1 = newList("sEdit1");
    sComboBox2 = newList("sComboBox2");
    sEdit4 = newEdit("sEdit4", QStringLiteral("30"));
    sComboBox3 = newList("sComboBox3", true);
    sComboBox4 = newList("sComboBox4");

    RadioGroup1 = new TRadioGroup(QStringLiteral("Грунт"), {QStringLiteral("КМА"), QStringLiteral("Местный")});
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(rules::Activator);
    RadioGroup3 = new TRadioGroup(QStringLiteral("Тип размещения"),
                                  {QStringLiteral("Вертикальный"), QStringLiteral("Горизонтальный")});
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    RadioGroup3->setItemIndex(rules::Vertical);
    addOptionGroup(RadioGroup1);
    addOptionGroup(RadioGroup3);
    bindOption("bedding", RadioGroup1);
    bindOption("placement", RadioGroup3);

    KeyFilter::install(sEdit4, KeyFilterKind::DecimalOnePlace);
    KeyFilter::install(sComboBox3, KeyFilterKind::DecimalFree);

    connect(sComboBox1, &QComboBox::activated, this, &TSurfaceRowFrame::sComboBox1Change);
    connect(sComboBox2, &QComboBox::activated, this, &TSurfaceRowFrame::sComboBox2Change);
    connect(sEdit4, &QLineEdit::textChanged, this, &TSurfaceRowFrame::sEdit4Change);
    connect(RadioGroup1, &TRadioGroup::clicked, this, &TSurfaceRowFrame::RadioGroup1Click);
    connect(RadioGroup3, &TRadioGroup::clicked, this, &TSurfaceRowFrame::RadioGroup3Click);
}

void TSurfaceRowFrame::buildRows(const std::function<void()>& afterDiameter)
{
    using namespace rules::surface;
    sLabel2 = addInputRow(QStringLiteral("sLabel2"), resistivityLabel(), sEdit2);
    sLabel1 = addInputRow(QStringLiteral("sLabel1"), depthLabel(rules::Vertical), sComboBox1);
    sLabel6 = addInputRow(QStringLiteral("sLabel6"), diameterLabel(), sEdit1);
    bindInput("pg", sEdit2, sLabel2);
    bindInput("hc", sComboBox1, sLabel1);
    bindInput("d", sEdit1, sLabel6);
    afterDiameter();
    sLabel3 = addInputRow(QStringLiteral("sLabel3"), m_design.anodeLabel, sComboBox2);
    sLabel4 = addInputRow(QStringLiteral("sLabel4"), rules::loadCurrentLabel(rules::CurrentLimits{10, 5}), sEdit4);
    sLabel5 = addInputRow(QStringLiteral("sLabel5"), spacingLabel(), sComboBox3);
    sLabel7 = addInputRow(QStringLiteral("sLabel7"), activatorVolumeLabel(), sComboBox4);
    bindInput("ne", sComboBox2, sLabel3);
    bindInput("ia", sEdit4, sLabel4);
    bindInput("la", sComboBox3, sLabel5);
    // Activator in boreholes at design: the volume choice is not used.
    sLabel7->setEnabled(false);
    sComboBox4->setEnabled(false);
}

void TSurfaceRowFrame::fillDepthList() { fillSurfaceDepth(sComboBox1, sLabel1, rules::Vertical); }

void TSurfaceRowFrame::fillDiameterList(int bedding)
{
    const rules::surface::DepthRange r = rules::surface::diameterRange(bedding);
    FillListValue(sEdit1, r.start, r.ends, r.step, QStringLiteral("0.000"));
}

void TSurfaceRowFrame::fillSpacingList()
{
    FillListLA(sComboBox1, sComboBox3, m_design.spacingStep, m_design.spacingEnd);
}

void TSurfaceRowFrame::refillOptionLists()
{
    if (sEdit1->isEnabled())
        fillDiameterList();
    else
        sEdit1->clear();
    if (sComboBox4->isEnabled())
        FillListVValue(sComboBox4, 0, 0, 0, QString());
    else
        sComboBox4->clear();
}

void TSurfaceRowFrame::sComboBox1Change() { fillSpacingList(); }

void TSurfaceRowFrame::sComboBox2Change() { showCurrentLimits(); }

void TSurfaceRowFrame::sEdit4Change() { checkLoadCurrent(); }

void TSurfaceRowFrame::RadioGroup3Click()
{
    const int placement = RadioGroup3->itemIndex();
    fillSurfaceDepth(sComboBox1, sLabel1, placement);
    // The activator controls follow the placement only while "КМА" is chosen.
    if (RadioGroup1->itemIndex() == rules::Activator) {
        setActivatorControls(placement);
        activatorPlacementChanged(placement);
    }
    sComboBox1Change();
    refillOptionLists();
}

void TSurfaceRowFrame::RadioGroup1Click()
{
    const bool activator = RadioGroup1->itemIndex() == rules::Activator;
    fillDiameterList(RadioGroup1->itemIndex());
    setBedding(activator);
    if (activator)
        setActivatorControls(RadioGroup3->itemIndex());
    refillOptionLists();
}
