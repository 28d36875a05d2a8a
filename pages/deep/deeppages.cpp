#include "pages/deep/deeppages.h"

#include "pages/deep/TFrameQFCD.h"
#include "pages/deep/TFrameQFD.h"
#include "pages/deep/TFrameQND.h"

TCalcPage* createDeepPage(const QString& code, QWidget* parent)
{
    if (code == QLatin1String("QFD"))
        return new TFrameQFD(parent);
    if (code == QLatin1String("QFDB"))
        return new TFrameQFDB(parent);
    if (code == QLatin1String("QFCD"))
        return new TFrameQFCD(parent);
    if (code == QLatin1String("QNCD"))
        return new TFrameQNCD(parent);
    if (code == QLatin1String("QLCD"))
        return new TFrameQLCD(parent);
    if (code == QLatin1String("QND"))
        return new TFrameQND(parent);
    if (code == QLatin1String("QLD"))
        return new TFrameQLD(parent);
    return nullptr;
}
