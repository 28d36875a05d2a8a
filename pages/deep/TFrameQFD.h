#pragma once
// Calculation pages of the ferrosilicon deep grounders «Ладарит»-QFD and
// «Ладарит»-QFDB (block): a well field bedded in coke-mineral activator or in
// local soil. The spacing between the wells is the depth (its list is hidden).

#include "pages/deep/TWellFieldFrame.h"

class TFrameQFD : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQFD(QWidget* parent = nullptr);
};

class TFrameQFDB : public TWellFieldFrame {
    Q_OBJECT
public:
    explicit TFrameQFDB(QWidget* parent = nullptr);
};
