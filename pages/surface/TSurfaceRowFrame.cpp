#include "pages/surface/TSurfaceRowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/common/keyfilter.h"
#include "pages/common/listhelpers.h"
#include "pages/common/radiogroup.h"
#include "rules/current.h"
#include "rules/surface_common.h"

namespace {
QComboBox* newList(const char* name, bool editable = false)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    return combo;
}
} // namespace

TSurfaceRowFrame::TSurfaceRowFrame(const SurfaceRowDesign& design, QWidget* parent)
    : TCalcPage(QLatin1String(design.code), parent), m_design(design)
{
    sEdit2 = new QLineEdit(design.resistivityText);
    sEdit2->setObjectName(QStringLiteral("sEdit2"));
    sComboBox1 = newList("sComboBox1");
    sEdit1 = newList("sEdit1");
    sComboBox2 = newList("sComboBox2");
    sEdit4 = new QLineEdit(QStringLiteral("30"));
    sEdit4->setObjectName(QStringLiteral("sEdit4"));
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

void TSurfaceRowFrame::fillDepthList()
{
    const rules::surface::DepthRange r = rules::surface::depthRange(rules::Vertical);
    FillListValue(sComboBox1, r.start, r.ends, r.step, QStringLiteral("0.0"));
}

void TSurfaceRowFrame::fillDiameterList()
{
    const rules::surface::DepthRange r = rules::surface::diameterRange(rules::Activator);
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

void TSurfaceRowFrame::sComboBox2Change()
{
    const std::optional<rules::CurrentLimits> limits = model().currentLimits(pageState());
    if (!limits)
        return;
    sLabel4->setText(rules::loadCurrentLabel(*limits));
    sEdit4->setText(rules::defaultCurrent(*limits));  // runs the current check, which the default passes
}

void TSurfaceRowFrame::sEdit4Change() { checkLoadCurrent(); }

void TSurfaceRowFrame::RadioGroup3Click()
{
    const int placement = RadioGroup3->itemIndex();
    const rules::surface::DepthRange r = rules::surface::depthRange(placement);
    FillListValue(sComboBox1, r.start, r.ends, r.step, QStringLiteral("0.0"));
    sLabel1->setText(rules::surface::depthLabel(placement));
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
    const rules::surface::DepthRange r = rules::surface::diameterRange(RadioGroup1->itemIndex());
    FillListValue(sEdit1, r.start, r.ends, r.step, QStringLiteral("0.000"));
    setBedding(activator);
    if (activator)
        setActivatorControls(RadioGroup3->itemIndex());
    refillOptionLists();
}
