#include "pages/extended/extendedpages.h"

TCalcPage* createExtendedPage(const QString&, QWidget*) { return nullptr; }
