#include "pages/surface/TFrameQFC.h"

#include <QComboBox>
#include <QLabel>

#include "pages/common/radiogroup.h"
#include "rules/qfc_rules.h"

namespace {
const CompleteSurfaceDesign kDesignQFC{"QFC",
                                       rules::qfc::anodeCountLabel,
                                       rules::qfc::defaultResistivity,
                                       rules::qfc::kAnodesFrom,
                                       rules::qfc::kAnodesTo,
                                       rules::qfc::kAnodesStep,
                                       rules::qfc::kSpacingStep,
                                       rules::qfc::kSpacingEnd};
}  // namespace

TFrameQFC::TFrameQFC(QWidget* parent) : TCompleteSurfaceFrame(kDesignQFC, parent)
{
    RadioGroup4 = new TRadioGroup(QStringLiteral("Тип"), {QStringLiteral("23"), QStringLiteral("43")});
    RadioGroup4->setObjectName(QStringLiteral("RadioGroup4"));
    RadioGroup4->setItemIndex(rules::Type23);
    addOptionGroup(RadioGroup4);
    bindOption("type", RadioGroup4);
    connect(RadioGroup4, &TRadioGroup::clicked, this, &TFrameQFC::RadioGroup4Click);
    ButtonQFC = calcButton;
}

void TFrameQFC::fillStartupLists()
{
    fillDepthList();
    fillSpacingList();
    sComboBox1Change();
    fillAnodeList();
}

void TFrameQFC::RadioGroup4Click() { sLabel3->setText(rules::qfc::anodeCountLabel(RadioGroup4->itemIndex())); }
