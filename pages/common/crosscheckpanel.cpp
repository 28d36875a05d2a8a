#include "pages/common/crosscheckpanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "pages/common/calcpage.h"
#include "rules/crosscheck.h"

namespace {

// Width of the panel's text, px: a column beside the report preview.
constexpr int kTextWidth = 260;

QLabel* newLine(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CrosscheckPanel::CrosscheckPanel(QWidget* parent) : QGroupBox(rules::crosscheck::title(), parent)
{
    setObjectName(QStringLiteral("PanelCrosscheck"));
    auto* layout = new QVBoxLayout(this);
    LabelRange = newLine("LabelRange", this);
    LabelRatio = newLine("LabelRatio", this);
    LabelWarnings = newLine("LabelWarnings", this);
    layout->addWidget(LabelRange);
    layout->addWidget(LabelRatio);
    layout->addWidget(LabelWarnings);
}

void CrosscheckPanel::attachTo(TCalcPage* page)
{
    if (!page)
        return;
    auto* panel = new CrosscheckPanel;
    page->addSidePanel(panel);
    connect(page, &TCalcPage::calculated, panel,
            [panel](TCalcPage* p) { panel->showFor(p->code(), p->pageState(), p->outOm); });
}

void CrosscheckPanel::showFor(const QString& code, const rules::models::PageState& state, double outOm)
{
    const std::optional<rules::crosscheck::Crosscheck> c = rules::crosscheck::crosscheck(code, state, outOm);
    if (!c) {
        LabelRange->setText(QStringLiteral("Для этих исходных данных оценка не выполняется."));
        LabelRatio->clear();
        LabelWarnings->clear();
        LabelWarnings->setStyleSheet(QString());
        return;
    }
    const QStringList lines = rules::crosscheck::summaryLines(*c);
    LabelRange->setText(lines.value(0));
    LabelRatio->setText(lines.value(1));
    if (c->warnings.isEmpty()) {
        LabelWarnings->setText(QStringLiteral("Расхождений с классической оценкой нет."));
        LabelWarnings->setStyleSheet(QString());
    } else {
        // Each warning its own paragraph, in the colour of an alert.
        LabelWarnings->setText(c->warnings.join(QStringLiteral("\n\n")));
        LabelWarnings->setStyleSheet(QStringLiteral("color: #a00000;"));
    }
}
