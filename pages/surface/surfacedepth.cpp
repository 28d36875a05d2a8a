#include "pages/surface/surfacedepth.h"

#include <QLabel>

#include "pages/common/listhelpers.h"
#include "rules/surface_common.h"

void fillSurfaceDepth(QComboBox* list, QLabel* label, int placement)
{
    const rules::surface::DepthRange r = rules::surface::depthRange(placement);
    FillListValue(list, r.start, r.ends, r.step, QStringLiteral("0.0"));
    label->setText(rules::surface::depthLabel(placement));
}
