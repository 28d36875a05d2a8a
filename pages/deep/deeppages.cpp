#include "pages/deep/deeppages.h"

TCalcPage* createDeepPage(const QString&, QWidget*) { return nullptr; }
