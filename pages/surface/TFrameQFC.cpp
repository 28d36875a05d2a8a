#include "pages/surface/TFrameQFC.h"

#include <QLabel>

#include "pages/common/radiogroup.h"
#include "rules/qfc_rules.h"

namespace {
const CompleteSurfaceDesign kDesignQFC{{"QFC", rules::qfc::defaultResistivity(), KeyFilterKind::DecimalTwoPlaces,
                                        QString(), rules::qfc::kSpacingStep, rules::qfc::kSpacingEnd},
                                       rules::qfc::anodeCountLabel,
                                       rules::qfc::kAnodesFrom,
                                       rules::qfc::kAnodesTo,
                                       rules::qfc::kAnodesStep};
}  // namespace

TFrameQFC::TFrameQFC(QWidget* parent) : TCompleteSurfaceFrame(kDesignQFC, parent)
{
    RadioGroup4 = addOption(optionSpec("type"), "RadioGroup4", rules::Type23);
    connect(RadioGroup4, &TRadioGroup::clicked, this, &TFrameQFC::RadioGroup4Click);
}

void TFrameQFC::fillStartupLists()
{
    fillDepthList();
    fillSpacingList();
    sComboBox1Change();
    fillAnodeList();
}

void TFrameQFC::RadioGroup4Click() { sLabel3->setText(rules::qfc::anodeCountLabel(RadioGroup4->itemIndex())); }
