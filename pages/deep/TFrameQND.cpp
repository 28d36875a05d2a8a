#include "pages/deep/TFrameQND.h"

#include "pages/common/radiogroup.h"

namespace {
const ChainDesign kDesignQND{rules::chain::kQND, false};
const ChainDesign kDesignQLD{rules::chain::kQLD, true};
}  // namespace

TFrameQND::TFrameQND(QWidget* parent) : TChainFrame(kDesignQND, parent) { ButtonQND = calcButton; }

void TFrameQND::buildReport(const QString& templateName)
{
    if (RadioGroup3->itemIndex() == rules::Open)
        QNDOpenRTF(templatePath(templateName));
    else
        QNDCloseRTF(templatePath(templateName));
}

TFrameQLD::TFrameQLD(QWidget* parent) : TChainFrame(kDesignQLD, parent) { ButtonQLD = calcButton; }

void TFrameQLD::buildReport(const QString& templateName)
{
    if (RadioGroup3->itemIndex() == rules::Open)
        QLDOpenRTF(templatePath(templateName));
    else
        QLDCloseRTF(templatePath(templateName));
}
