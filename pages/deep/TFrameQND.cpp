#include "pages/deep/TFrameQND.h"

namespace {
const ChainDesign kDesignQND{rules::chain::kQND, false};
const ChainDesign kDesignQLD{rules::chain::kQLD, true};
}  // namespace

TFrameQND::TFrameQND(QWidget* parent) : TChainFrame(kDesignQND, parent) {}
TFrameQLD::TFrameQLD(QWidget* parent) : TChainFrame(kDesignQLD, parent) {}
