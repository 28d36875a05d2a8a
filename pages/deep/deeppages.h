#pragma once
// The deep pages: the well field (QFD, QFDB, QFCD, QNCD, QLCD) and the chains
// in wells (QND, QLD).

#include <QString>

class QWidget;
class TCalcPage;

// The deep page of `code`, or nullptr when `code` is not a deep page.
TCalcPage* createDeepPage(const QString& code, QWidget* parent);
