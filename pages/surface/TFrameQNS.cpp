#include "pages/surface/TFrameQNS.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/common/keyfilter.h"
#include "pages/common/listhelpers.h"
#include "rules/surface_grounder.h"

namespace {
using rules::surfacegrounder::kQLS;
using rules::surfacegrounder::kQNS;
using rules::surfacegrounder::kSpacingEnd;
using rules::surfacegrounder::kSpacingStep;

const SurfaceRowDesign kDesignQNS{"QNS", rules::surfacegrounder::defaultResistivity(),
                                  QString::fromUtf8(kQNS.anodeLabel), kSpacingStep, kSpacingEnd};
const SurfaceRowDesign kDesignQLS{"QLS", rules::surfacegrounder::defaultResistivity(),
                                  QString::fromUtf8(kQLS.anodeLabel), kSpacingStep, kSpacingEnd};

// The page's templates by the kind of report: local soil, activator in
// boreholes, activator in a trench.
enum class ReportKind { Local, Boreholes, Trench };
ReportKind reportKind(const rules::surfacegrounder::Page& page, const QString& templateName)
{
    if (templateName == QLatin1String(page.verticalActivatorTemplate))
        return ReportKind::Boreholes;
    if (templateName == QLatin1String(page.horizontalActivatorTemplate))
        return ReportKind::Trench;
    return ReportKind::Local;
}
}  // namespace

TSurfaceGrounderFrame::TSurfaceGrounderFrame(const SurfaceRowDesign& design, int anodesTo, QWidget* parent)
    : TSurfaceRowFrame(design, parent), m_anodesTo(anodesTo)
{
    buildRows([] {});
    bindInput("v", sComboBox4, sLabel7);
    KeyFilter::install(sEdit2, KeyFilterKind::DecimalTwoPlaces);
}

void TSurfaceGrounderFrame::fillStartupLists()
{
    fillDepthList();
    fillDiameterList();
    fillSpacingList();
    FillListCountAnod(sComboBox2, 2, m_anodesTo, 2);
    sComboBox1Change();
    sComboBox2Change();
}

void TSurfaceGrounderFrame::setActivatorControls(int placement)
{
    const bool trench = placement == rules::Horizontal;
    sLabel7->setEnabled(trench);
    sComboBox4->setEnabled(trench);
    sLabel6->setEnabled(!trench);
    sEdit1->setEnabled(!trench);
}

void TSurfaceGrounderFrame::setBedding(bool activator)
{
    if (activator)
        return;  // the placement decides (setActivatorControls)
    for (QWidget* w : {static_cast<QWidget*>(sLabel7), static_cast<QWidget*>(sComboBox4), static_cast<QWidget*>(sEdit1),
                       static_cast<QWidget*>(sLabel6)})
        w->setEnabled(false);
}

TFrameQNS::TFrameQNS(QWidget* parent) : TSurfaceGrounderFrame(kDesignQNS, kQNS.anodesTo, parent)
{
    ButtonQNS = calcButton;
}

void TFrameQNS::buildReport(const QString& templateName)
{
    const QString file = templatePath(templateName);
    switch (reportKind(kQNS, templateName)) {
    case ReportKind::Boreholes: QNS3RTF(file); break;
    case ReportKind::Trench: QNS4RTF(file); break;
    case ReportKind::Local: QNSRTF(file); break;
    }
}

TFrameQLS::TFrameQLS(QWidget* parent) : TSurfaceGrounderFrame(kDesignQLS, kQLS.anodesTo, parent)
{
    ButtonQLS = calcButton;
}

void TFrameQLS::buildReport(const QString& templateName)
{
    const QString file = templatePath(templateName);
    switch (reportKind(kQLS, templateName)) {
    case ReportKind::Boreholes: QLS3RTF(file); break;
    case ReportKind::Trench: QLS4RTF(file); break;
    case ReportKind::Local: QLSRTF(file); break;
    }
}
