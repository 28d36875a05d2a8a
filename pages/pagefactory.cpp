#include "pages/pagefactory.h"

#include "pages/charts/chartpanel.h"
#include "pages/common/crosscheckpanel.h"
#include "pages/deep/deeppages.h"
#include "pages/extended/extendedpages.h"
#include "pages/surface/TFrameQFC.h"
#include "pages/surface/TFrameQFS.h"
#include "pages/surface/TFrameQNS.h"
#include "pages/surface/TFrameQNC.h"

namespace {

// The page of a model code, without the panels about its result.
TCalcPage* newPage(const QString& code, QWidget* parent)
{
    if (code == QLatin1String("QFS"))
        return new TFrameQFS(parent);
    if (code == QLatin1String("QNS"))
        return new TFrameQNS(parent);
    if (code == QLatin1String("QLS"))
        return new TFrameQLS(parent);
    if (code == QLatin1String("QFC"))
        return new TFrameQFC(parent);
    if (code == QLatin1String("QNC"))
        return new TFrameQNC(parent);
    if (code == QLatin1String("QLCS"))
        return new TFrameQLCS(parent);
    if (TCalcPage* page = createDeepPage(code, parent))
        return page;
    return createExtendedPage(code, parent);
}

}  // namespace

TCalcPage* createPage(const QString& code, QWidget* parent)
{
    TCalcPage* page = newPage(code, parent);
    // Panels about the result, one line each, shown beside the report (each
    // attaches itself to a page that exists).
    CrosscheckPanel::attachTo(page);
    TChartPanel::attach(page);
    return page;
}
