#include "pages/common/calcpage.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QTextEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "pages/common/errormessage.h"
#include "pages/common/radiogroup.h"
#include "report/reportdocument.h"
#include "report/reportlayout.h"
#include "text/numtext.h"

namespace {
// Page margins of every report, mm.
constexpr double kReportMarginMm = 20.0;

const rules::models::Model& modelOf(const QString& code)
{
    const rules::models::Model* model = rules::models::findModel(code);
    Q_ASSERT_X(model, "TCalcPage", "a page of a model the registry does not know");
    return *model;
}
}  // namespace

TCalcPage::TCalcPage(const QString& code, QWidget* parent)
    : QWidget(parent), m_model(modelOf(code)), m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("Frame") + m_model.code + QStringLiteral("1"));
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageMargins(QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                              QPageLayout::Millimeter);

    auto* layout = new QVBoxLayout(this);

    sLabel8 = new QLabel(m_model.title, this);
    sLabel8->setObjectName(QStringLiteral("sLabel8"));
    sLabel8->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Tahoma"), 12, QFont::Bold);
    sLabel8->setFont(titleFont);
    sLabel8->setStyleSheet(QStringLiteral("color: #0000FF;"));
    layout->addWidget(sLabel8);

    QFCGroupBox1 = new QGroupBox(QStringLiteral("Исходные данные"), this);
    QFCGroupBox1->setObjectName(QStringLiteral("QFCGroupBox1"));
    m_inputGrid = new QGridLayout(QFCGroupBox1);
    m_inputGrid->setColumnStretch(0, 1);
    layout->addWidget(QFCGroupBox1);

    QFCGroupBox2 = new QGroupBox(QStringLiteral("Настройка параметров"), this);
    QFCGroupBox2->setObjectName(QStringLiteral("QFCGroupBox2"));
    m_optionRow = new QHBoxLayout(QFCGroupBox2);
    layout->addWidget(QFCGroupBox2);

    calcButton = new QPushButton(QStringLiteral("Расчет"), this);
    calcButton->setObjectName(QStringLiteral("Button") + m_model.code);
    layout->addWidget(calcButton);
    connect(calcButton, &QPushButton::clicked, this, &TCalcPage::Calculate);

    PanelPrint = new QWidget(this);
    PanelPrint->setObjectName(QStringLiteral("PanelPrint"));
    PanelPrint->setFixedHeight(35);
    auto* panel = new QHBoxLayout(PanelPrint);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addStretch();
    ButtonPrint = new QPushButton(QStringLiteral("Печать"), PanelPrint);
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    panel->addWidget(ButtonPrint);
    connect(ButtonPrint, &QPushButton::clicked, this, [this] { emit printRequested(ButtonPrint); });
    layout->addWidget(PanelPrint);

    // The report preview, and beside it a column of panels about the result.
    auto* reportRow = new QHBoxLayout;
    RVPrintPreview1 = new QPrintPreviewWidget(m_printer, this);
    RVPrintPreview1->setObjectName(QStringLiteral("RVPrintPreview1"));
    connect(RVPrintPreview1, &QPrintPreviewWidget::paintRequested, this, &TCalcPage::paintReport);
    reportRow->addWidget(RVPrintPreview1, 1);
    // The column scrolls when its panels are taller than the report row (a
    // screen of 1024 lines and less).
    m_sideScroll = new QScrollArea(this);
    m_sideScroll->setObjectName(QStringLiteral("ScrollSide"));
    m_sideScroll->setFrameShape(QFrame::NoFrame);
    m_sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideScroll->setWidgetResizable(true);
    PanelSide = new QWidget;
    PanelSide->setObjectName(QStringLiteral("PanelSide"));
    m_sideColumn = new QVBoxLayout(PanelSide);
    m_sideColumn->setContentsMargins(0, 0, 0, 0);
    m_sideColumn->addStretch(1);
    m_sideScroll->setWidget(PanelSide);
    m_sideScroll->hide();  // shown with the report once it holds a panel
    reportRow->addWidget(m_sideScroll, 0);
    layout->addLayout(reportRow, 1);
    layout->addStretch(0);

    setReportShown(false);
}

TCalcPage::~TCalcPage()
{
    // A field that has the focus may correct its text as it goes (a whole
    // number brought into its bounds): no page handler may run on a page
    // being torn down.
    for (QWidget* child : findChildren<QWidget*>())
        child->blockSignals(true);
    // The preview paints on the page's printer: it goes first.
    delete RVPrintPreview1;
    delete m_printer;
}

void TCalcPage::setReportDocument(QTextDocument* document)
{
    m_report = document;
    RVPrintPreview1->updatePreview();
}

void TCalcPage::paintReport(QPrinter* printer)
{
    if (m_report)
        report::paintPages(*m_report, printer);
}

void TCalcPage::OutResult(QTextEdit* editor, const QString& FileName, const QStringList& Names,
                          const QStringList& Values)
{
    if (!editor)
        return;
    if (!report::loadTemplate(*editor->document(), FileName)) {
        // Nothing of an earlier report stays in the editor to be printed or saved.
        setReportDocument(editor->document());
        showError({rules::ErrorCode::DamagedFile, 0, 0, FileName});
        return;
    }
    report::ReplaceTextRTF(*editor->document(), Names, Values);
    // The preview lays the pages out now: only the filled-in report.
    setReportDocument(editor->document());
    m_reportBuilt = true;
    emit reportBuilt(this);
}

void TCalcPage::reportFromTemplate(const QString& FileName)
{
    if (QFile::exists(FileName))
        OutResult(m_editor, FileName, m_reportValues.Names, m_reportValues.Values);
    else
        showError({rules::ErrorCode::MissingFile, 0, 0, FileName});
}

void TCalcPage::buildReportOf(const QString& templateName)
{
    m_reportBuilt = false;
    buildReport(templateName);
}

void TCalcPage::buildReport(const QString& templateName) { reportFromTemplate(templatePath(templateName)); }

QString TCalcPage::templatePath(const QString& name) const { return m_dataPath + QStringLiteral("Templates/") + name; }

void TCalcPage::ErrorMessage(const QString& Text) { ::ErrorMessage(this, Text); }

void TCalcPage::showError(const rules::PageError& error) { ErrorMessage(rules::messageText(error)); }

bool TCalcPage::reportShown() const { return !RVPrintPreview1->isHidden(); }

void TCalcPage::setReportShown(bool shown)
{
    RVPrintPreview1->setVisible(shown);
    PanelPrint->setVisible(shown);
    m_sideScroll->setVisible(shown && m_sideColumn->count() > 1);
}

void TCalcPage::addSidePanel(QWidget* panel)
{
    panel->setParent(PanelSide);
    m_sideColumn->insertWidget(m_sideColumn->count() - 1, panel);
    // As wide as the widest panel, with room for the vertical scroll bar.
    m_sideScroll->setFixedWidth(PanelSide->sizeHint().width() + m_sideScroll->verticalScrollBar()->sizeHint().width());
    m_sideScroll->setVisible(reportShown());
}

QLabel* TCalcPage::addInputRow(const QString& labelName, const QString& text, QWidget* control)
{
    auto* label = new QLabel(text, QFCGroupBox1);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    label->setBuddy(control);
    control->setParent(QFCGroupBox1);
    control->setFixedWidth(130);
    const int row = m_inputGrid->rowCount();
    m_inputGrid->addWidget(label, row, 0);
    m_inputGrid->addWidget(control, row, 1, Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void TCalcPage::addOptionGroup(QWidget* group)
{
    group->setParent(QFCGroupBox2);
    m_optionRow->addWidget(group);
}

QComboBox* TCalcPage::newList(const char* name, bool editable)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    return combo;
}

QLineEdit* TCalcPage::newEdit(const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

bool TCalcPage::showCurrentLimits(QString (*label)(const rules::CurrentLimits&))
{
    const std::optional<rules::CurrentLimits> limits = m_model.currentLimits(pageState());
    QLineEdit* current = qobject_cast<QLineEdit*>(inputControl(QStringLiteral("ia")));
    QLabel* caption = nullptr;
    for (const InputBinding& b : m_inputs)
        if (b.control == current)
            caption = b.label;
    if (!limits || !current || !caption)
        return false;
    caption->setText(label(*limits));
    current->setText(rules::defaultCurrent(*limits));
    return true;
}

void TCalcPage::bindInput(const char* word, QWidget* control, QLabel* label, QWidget* panel)
{
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable()) {
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    m_inputs << InputBinding{QLatin1String(word), control, label, panel};
}

bool TCalcPage::inState(const InputBinding& b) const { return !b.panel || !b.panel->isHidden(); }

void TCalcPage::bindOption(const char* name, TRadioGroup* group)
{
    m_options << OptionBinding{QLatin1String(name), group};
}

bool TCalcPage::setInput(const QString& word, const QString& text)
{
    QWidget* control = inputControl(word);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        return true;
    }
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo)
        return false;
    if (combo->isEditable()) {
        combo->lineEdit()->setText(text);
        return true;
    }
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

bool TCalcPage::restoreInputs(const QHash<QString, int>& options, const QList<QPair<QString, QString>>& inputs)
{
    for (const OptionBinding& o : m_options) {
        const int index = options.value(o.name, o.group->itemIndex());
        if (index == o.group->itemIndex())
            continue;
        if (index < 0 || index >= o.group->count() || !o.group->isItemEnabled(index))
            return false;
        o.group->clickItem(index);
    }
    // Screen order, read afresh after each input: a choice may switch panels.
    for (qsizetype i = 0; i < m_inputs.size(); ++i) {
        const InputBinding& b = m_inputs.at(i);
        if (!inState(b))
            continue;
        for (const auto& input : inputs)
            if (input.first == b.word && controlText(b.control) != input.second && !setInput(b.word, input.second))
                return false;
    }
    return true;
}

QWidget* TCalcPage::inputControl(const QString& word) const
{
    for (const InputBinding& b : m_inputs)
        if (b.word == word && inState(b))
            return b.control;
    return nullptr;
}

TRadioGroup* TCalcPage::optionGroup(const QString& name) const
{
    for (const OptionBinding& o : m_options)
        if (o.name == name)
            return o.group;
    return nullptr;
}

rules::models::PageState TCalcPage::pageState() const
{
    rules::models::PageState state;
    for (const OptionBinding& o : m_options)
        state.options.insert(o.name, o.group->itemIndex());
    state.inputs.reserve(m_inputs.size());
    for (const InputBinding& b : m_inputs) {
        if (!inState(b))
            continue;
        rules::models::Field f;
        f.name = b.word;
        f.label = b.label ? b.label->text() : QString();
        f.text = controlText(b.control);
        f.enabled = b.control->isEnabledTo(this);
        state.inputs << f;
    }
    return state;
}

QString TCalcPage::controlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return spin->text();
    return {};
}

QList<QWidget*> TCalcPage::tabStops() const
{
    QList<QWidget*> stops;
    const auto usable = [this](QWidget* w) { return w->isEnabledTo(this) && w->isVisibleTo(this); };
    for (const InputBinding& b : m_inputs)
        if (inState(b) && usable(b.control))
            stops << b.control;
    for (const OptionBinding& o : m_options) {
        // An option group is one stop: its chosen item (arrow keys move inside it).
        QRadioButton* stop = nullptr;
        for (QRadioButton* button : o.group->findChildren<QRadioButton*>())
            if (usable(button) && (!stop || button->isChecked()))
                stop = button;
        if (stop && usable(o.group))
            stops << stop;
    }
    for (QWidget* w : {static_cast<QWidget*>(calcButton), static_cast<QWidget*>(ButtonPrint)})
        if (usable(w))
            stops << w;
    return stops;
}

bool TCalcPage::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = tabStops();
    QWidget* focus = focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size() && at < 0; ++i) {
        QWidget* stop = stops.at(i);
        auto* radio = qobject_cast<QRadioButton*>(stop);
        if (focus
            && (focus == stop || stop->isAncestorOf(focus) || (radio && radio->parentWidget()->isAncestorOf(focus))))
            at = i;
    }
    const qsizetype to = at + (next ? 1 : -1);
    if (at < 0 || to < 0 || to >= stops.size())
        return QWidget::focusNextPrevChild(next);
    stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TCalcPage::refuseCurrent(const rules::PageError& error)
{
    showError(error);
    setReportShown(false);
    QWidget* current = inputControl(QStringLiteral("ia"));
    if (!current)
        return;
    current->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(current))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(current); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

bool TCalcPage::checkLoadCurrent()
{
    const QWidget* current = inputControl(QStringLiteral("ia"));
    const std::optional<rules::CurrentLimits> limits = m_model.currentLimits(pageState());
    if (!current || !limits || rules::checkLoadCurrent(controlText(current), *limits) != rules::CurrentVerdict::Refused)
        return true;
    refuseCurrent(rules::loadCurrentError(*limits));
    return false;
}

void TCalcPage::keepResults(const rules::models::Evaluation& ev)
{
    m_results = QList<rules::models::Result>(ev.results.begin(), ev.results.end());
    m_reportValues = ev.report;
    outOm = ev.result(QStringLiteral("outOm"));
    outYear = ev.result(QStringLiteral("outYear"));
    outLen = 0;
    for (const rules::models::Result& r : ev.results)
        if (r.name().compare(QLatin1String("outLen"), Qt::CaseInsensitive) == 0)  // OutLen or outLen
            outLen = r.value;
}

void TCalcPage::Calculate()
{
    using rules::models::Stage;
    const rules::models::Evaluation ev = m_model.calculate(pageState(), true);
    switch (ev.stage) {
    case Stage::Numbers:
    case Stage::LaterNumbers:
        showError(ev.error);
        setReportShown(false);
        return;
    case Stage::LoadCurrent: refuseCurrent(ev.error); return;
    case Stage::Formula:  // an arithmetic fault leaves the page as it was
        showError(ev.error);
        return;
    case Stage::None:
    case Stage::Plausibility: break;
    }
    keepResults(ev);
    const bool plausible = ev.stage != Stage::Plausibility;
    const bool reportFirst = m_model.reportOrder == rules::models::ReportOrder::BeforePlausibility;
    // Pages that build the report first build it also for an implausible
    // result, and then hide it.
    if (reportFirst)
        buildReportOf(ev.templateName);
    if (!plausible) {
        setReportShown(false);
        showError(ev.error);
        return;
    }
    if (reportFirst && !m_reportBuilt) {
        // No report for these inputs (its builder said why): an earlier
        // report must not stay on screen beside them.
        setReportShown(false);
        return;
    }
    setReportShown(true);
    RVPrintPreview1->setFocus();
    if (!reportFirst) {
        buildReportOf(ev.templateName);
        if (!m_reportBuilt) {
            setReportShown(false);
            return;
        }
    }
    emit calculated(this);
}
