#include "pages/extended/extendedpages.h"

#include "pages/extended/TFrameQE.h"

TCalcPage* createExtendedPage(const QString& code, QWidget* parent)
{
    if (code == QLatin1String("QE"))
        return new TFrameQE(parent);
    return nullptr;
}
