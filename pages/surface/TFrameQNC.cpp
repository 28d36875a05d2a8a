#include "pages/surface/TFrameQNC.h"

#include "rules/complete_surface.h"

namespace {
using rules::completesurface::kQLCS;
using rules::completesurface::kQNC;

const CompleteSurfaceDesign kDesignQNC{"QNC",
                                       [](int) { return QString::fromUtf8(kQNC.anodeLabel); },
                                       rules::completesurface::defaultResistivity,
                                       2,
                                       kQNC.anodesTo,
                                       2,
                                       kQNC.spacingStep,
                                       kQNC.spacingEnd};
const CompleteSurfaceDesign kDesignQLCS{"QLCS",
                                        [](int) { return QString::fromUtf8(kQLCS.anodeLabel); },
                                        rules::completesurface::defaultResistivity,
                                        2,
                                        kQLCS.anodesTo,
                                        2,
                                        kQLCS.spacingStep,
                                        kQLCS.spacingEnd};
}  // namespace

void TCompleteTwinFrame::fillStartupLists()
{
    fillDepthList();
    fillSpacingList();
    fillAnodeList();
    sComboBox1Change();
    sComboBox2Change();
}

TFrameQNC::TFrameQNC(QWidget* parent) : TCompleteTwinFrame(kDesignQNC, parent) { ButtonQNC = calcButton; }

TFrameQLCS::TFrameQLCS(QWidget* parent) : TCompleteTwinFrame(kDesignQLCS, parent) { ButtonQLCS = calcButton; }
