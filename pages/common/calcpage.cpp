#include "pages/common/calcpage.h"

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
#include <QTextDocument>
#include <QVBoxLayout>

#include "pages/common/errormessage.h"
#include "report/reportdocument.h"
#include "report/reportlayout.h"
#include "text/numtext.h"

namespace {
// Page margins of every report, mm.
constexpr double kReportMarginMm = 20.0;
constexpr double kResistanceFloor = 0.01;  // ohm; results at or below it are implausible
} // namespace

TCalcPage::TCalcPage(const QString& code, const QString& title, QWidget* parent)
    : QWidget(parent), m_code(code), m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("Frame") + code + QStringLiteral("1"));
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageMargins(QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                              QPageLayout::Millimeter);

    auto* layout = new QVBoxLayout(this);

    sLabel8 = new QLabel(title, this);
    sLabel8->setObjectName(QStringLiteral("sLabel8"));
    sLabel8->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Tahoma"), 12, QFont::Bold);
    sLabel8->setFont(titleFont);
    sLabel8->setStyleSheet(QStringLiteral("color: #0000FF;"));
    layout->addWidget(sLabel8);

    QFCGroupBox1 = new QGroupBox(QStringLiteral("Исходные данные"), this);
    QFCGroupBox1->setObjectName(QStringLiteral("QFCGroupBox1"));
    m_inputs = new QGridLayout(QFCGroupBox1);
    m_inputs->setColumnStretch(0, 1);
    layout->addWidget(QFCGroupBox1);

    QFCGroupBox2 = new QGroupBox(QStringLiteral("Настройка параметров"), this);
    QFCGroupBox2->setObjectName(QStringLiteral("QFCGroupBox2"));
    m_options = new QHBoxLayout(QFCGroupBox2);
    layout->addWidget(QFCGroupBox2);

    calcButton = new QPushButton(QStringLiteral("Расчет"), this);
    calcButton->setObjectName(QStringLiteral("Button") + code);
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

    RVPrintPreview1 = new QPrintPreviewWidget(m_printer, this);
    RVPrintPreview1->setObjectName(QStringLiteral("RVPrintPreview1"));
    connect(RVPrintPreview1, &QPrintPreviewWidget::paintRequested, this, &TCalcPage::paintReport);
    layout->addWidget(RVPrintPreview1, 1);
    layout->addStretch(0);

    setReportShown(false);
}

TCalcPage::~TCalcPage()
{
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
    report::loadTemplate(*editor->document(), FileName);
    report::ReplaceTextRTF(*editor->document(), Names, Values);
    setReportDocument(editor->document());
    emit reportBuilt(this);
}

void TCalcPage::reportFromTemplate(const QString& FileName, const QStringList& Names, const QStringList& Values)
{
    if (QFile::exists(FileName))
        OutResult(m_editor, FileName, Names, Values);
    else
        showError({rules::ErrorCode::MissingFile, 0, 0, FileName});
}

QString TCalcPage::templatePath(const QString& name) const
{
    return m_dataPath + QStringLiteral("Templates/") + name;
}

void TCalcPage::ErrorMessage(const QString& Text) { ::ErrorMessage(this, Text); }

void TCalcPage::showError(const rules::PageError& error) { ErrorMessage(rules::messageText(error)); }

bool TCalcPage::reportShown() const { return !RVPrintPreview1->isHidden(); }

void TCalcPage::setReportShown(bool shown)
{
    RVPrintPreview1->setVisible(shown);
    PanelPrint->setVisible(shown);
}

QLabel* TCalcPage::addInputRow(const QString& labelName, const QString& text, QWidget* control)
{
    auto* label = new QLabel(text, QFCGroupBox1);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    label->setBuddy(control);
    control->setParent(QFCGroupBox1);
    control->setFixedWidth(130);
    const int row = m_inputs->rowCount();
    m_inputs->addWidget(label, row, 0);
    m_inputs->addWidget(control, row, 1, Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void TCalcPage::addOptionGroup(QWidget* group)
{
    group->setParent(QFCGroupBox2);
    m_options->addWidget(group);
}

QString TCalcPage::controlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

bool TCalcPage::numberOf(const QWidget* control, double& value)
{
    return numtext::tryParse(controlText(control), value);
}

bool TCalcPage::checkLoadCurrent()
{
    const CurrentRule rule = currentRule();
    double n = 0;
    if (!numberOf(rule.countControl, n))
        return true;
    if (rules::checkLoadCurrent(rule.edit->text(), n, rule.factors) != rules::CurrentVerdict::Refused)
        return true;
    showError(rules::loadCurrentError(n, rule.factors));
    setReportShown(false);
    rule.edit->setFocus();
    rule.edit->selectAll();
    return false;
}

void TCalcPage::Calculate()
{
    // 1. Every numeric input must hold a number.
    for (const QWidget* input : numericInputs()) {
        double ignored = 0;
        if (!numberOf(input, ignored)) {
            showError({rules::ErrorCode::EmptyField});
            setReportShown(false);
            return;
        }
    }
    // 2. The load current must lie within the page's limits.
    if (!checkLoadCurrent())
        return;
    // 3. The formula; an arithmetic fault leaves the page as it was.
    if (compute() != formulas::CalcStatus::Ok) {
        showError({rules::ErrorCode::CalcFailed});
        return;
    }
    // 4. A resistance of 0.01 ohm or less is not a plausible result.
    if (outOm <= kResistanceFloor) {
        setReportShown(false);
        showError({rules::ErrorCode::CalcFailed});
        return;
    }
    // 5. Show the report.
    setReportShown(true);
    RVPrintPreview1->setFocus();
    buildReport();
}
