#pragma once
// The extended grounder page (QE).

#include <QString>

class QWidget;
class TCalcPage;

// The QE page for "QE", nullptr for any other code.
TCalcPage* createExtendedPage(const QString& code, QWidget* parent);
