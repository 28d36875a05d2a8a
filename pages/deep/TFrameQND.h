#pragma once
// Calculation pages of the chains in wells: the magnetite grounder
// «Ладарит»-QN used as a deep chain (QND) and the low-soluble deep grounder
// «Ладарит»-QLD.

#include "pages/deep/TChainFrame.h"

class TFrameQND : public TChainFrame {
    Q_OBJECT
public:
    explicit TFrameQND(QWidget* parent = nullptr);
};

class TFrameQLD : public TChainFrame {
    Q_OBJECT
public:
    explicit TFrameQLD(QWidget* parent = nullptr);
};
