#include "pages/common/crosscheckpanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "pages/common/calcpage.h"
#include "rules/crosscheck.h"
#include "rules/notes.h"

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

// Sets a line's text and keeps its whole height: the side column is shared
// with other panels and must not clip a warning.
void setLine(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setMinimumHeight(text.isEmpty() ? 0 : label->heightForWidth(kTextWidth));
}

}  // namespace

CrosscheckPanel::CrosscheckPanel(QWidget* parent) : QGroupBox(rules::crosscheck::title(), parent)
{
    setObjectName(QStringLiteral("PanelCrosscheck"));
    auto* layout = new QVBoxLayout(this);
    LabelRange = newLine("LabelRange", this);
    LabelRatio = newLine("LabelRatio", this);
    LabelVerdict = newLine("LabelVerdict", this);
    LabelWarnings = newLine("LabelWarnings", this);
    layout->addWidget(LabelRange);
    layout->addWidget(LabelRatio);
    layout->addWidget(LabelVerdict);
    layout->addWidget(LabelWarnings);
}

void CrosscheckPanel::attachTo(TCalcPage* page)
{
    if (!page)
        return;
    auto* panel = new CrosscheckPanel;
    page->addSidePanel(panel, QStringLiteral("Классическая оценка"));
    connect(page, &TCalcPage::calculated, panel,
            [panel](TCalcPage* p) { panel->showFor(p->model(), p->pageState(), p->outOm); });
}

void CrosscheckPanel::showFor(const rules::models::Model& model, const rules::models::PageState& state, double outOm)
{
    const std::optional<rules::crosscheck::Crosscheck> c = rules::crosscheck::crosscheck(model.code, state, outOm);
    if (c) {
        const QStringList lines = rules::crosscheck::summaryLines(*c);
        setLine(LabelRange, lines.value(0));
        setLine(LabelRatio, lines.value(1));
        setLine(LabelVerdict, lines.value(2));
    } else {
        setLine(LabelRange, QStringLiteral("Для этих исходных данных оценка не выполняется."));
        setLine(LabelRatio, QString());
        setLine(LabelVerdict, QString());
    }
    // The notes on the inputs come also where the formulas do not reach.
    const QStringList notes = rules::notes::texts(rules::notes::notesOf(model, state, c));
    if (notes.isEmpty()) {
        setLine(LabelWarnings, QStringLiteral("Предупреждений нет."));
        LabelWarnings->setStyleSheet(QString());
    } else {
        // Each note its own paragraph, in the colour of an alert.
        setLine(LabelWarnings, notes.join(QStringLiteral("\n\n")));
        LabelWarnings->setStyleSheet(QStringLiteral("color: #a00000;"));
    }
}
