#pragma once
// Calculation pages of the complete magnetite (QNC) and low-soluble (QLCS)
// surface grounders: the QFC page without the type choice.

#include "pages/surface/TCompleteSurfaceFrame.h"

// What QNC and QLCS share: their start-up order.
class TCompleteTwinFrame : public TCompleteSurfaceFrame {
    Q_OBJECT
public:
    void fillStartupLists() override;

protected:
    using TCompleteSurfaceFrame::TCompleteSurfaceFrame;
};

class TFrameQNC : public TCompleteTwinFrame {
    Q_OBJECT
public:
    explicit TFrameQNC(QWidget* parent = nullptr);
};

class TFrameQLCS : public TCompleteTwinFrame {
    Q_OBJECT
public:
    explicit TFrameQLCS(QWidget* parent = nullptr);
};
