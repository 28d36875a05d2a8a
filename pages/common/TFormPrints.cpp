#include "pages/common/TFormPrints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <climits>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/keyfilter.h"
#include "pages/common/radiogroup.h"
#include "pages/common/errormessage.h"
#include "report/reportlayout.h"
#include "pages/common/zoom.h"

namespace {
constexpr int kDefaultMarginCm = 2;

QIcon printerIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));  // paper in
    p.setBrush(QColor(0x9a, 0xa4, 0xb0));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));  // paper out
    p.setPen(QPen(QColor(0x20, 0x60, 0xc0), 1));
    p.drawLine(QPointF(11, 23.5), QPointF(21, 23.5));
    p.drawLine(QPointF(11, 26), QPointF(19, 26));
    return QIcon(pixmap);
}

QSpinBox* newSpin(const char* name, int tag, int minimum, int value)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setProperty("Tag", tag);
    spin->setRange(minimum, INT_MAX);
    spin->setValue(value);
    return spin;
}
}  // namespace

QString TFormPrints::noPrinterText()
{
    return QStringLiteral("Принтер не найден: установите принтер в системе, чтобы напечатать отчет.");
}

TFormPrints::TFormPrints(QWidget* parent) : QDialog(parent), RVPrint1(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("FormPrints"));
    setWindowTitle(QStringLiteral("Печать"));
    // Small enough to fit, with its title bar, a 1366×768 or 1024×768 screen
    // above a taskbar.
    setMinimumSize(kMinimumWindowSize);
    RVPrint1->setPageSize(QPageSize(QPageSize::A4));
    RVPrint1->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

    auto* layout = new QHBoxLayout(this);
    auto* panel = new QVBoxLayout;
    buildLeftPanel(panel);
    layout->addLayout(panel);

    auto* right = new QVBoxLayout;
    RVPrintPreview1 = new QPrintPreviewWidget(RVPrint1, this);
    RVPrintPreview1->setObjectName(QStringLiteral("RVPrintPreview1"));
    keepPreviewSteady(RVPrintPreview1);
    connect(RVPrintPreview1, &QPrintPreviewWidget::paintRequested, this, &TFormPrints::paintSource);
    right->addWidget(RVPrintPreview1, 1);

    auto* nav = new QHBoxLayout;
    ButtonPrev = new QPushButton(QStringLiteral("<"), this);
    ButtonPrev->setObjectName(QStringLiteral("ButtonPrev"));
    ButtonPrev->setProperty("Tag", 1);
    ButtonPrev->setFlat(true);
    ButtonNext = new QPushButton(QStringLiteral(">"), this);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonNext->setProperty("Tag", 2);
    ButtonNext->setFlat(true);
    EditPage = new QLineEdit(QStringLiteral("1"), this);
    EditPage->setObjectName(QStringLiteral("EditPage"));
    EditPage->setFixedWidth(48);
    KeyFilter::install(EditPage, KeyFilterKind::WholeNumber);
    LabelPage = new QLabel(QStringLiteral("из %1").arg(0), this);
    LabelPage->setObjectName(QStringLiteral("LabelPage"));
    auto* scaleLabel = new QLabel(QStringLiteral("Масштаб"), this);
    sComboBoxScale = new QComboBox(this);
    sComboBoxScale->setObjectName(QStringLiteral("sComboBoxScale"));
    sComboBoxScale->addItems(zoomChoices());
    sComboBoxScale->setCurrentIndex(kZoomWholePage);
    nav->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonPrev, EditPage, LabelPage, ButtonNext})
        nav->addWidget(w);
    nav->addStretch();
    nav->addWidget(scaleLabel);
    nav->addWidget(sComboBoxScale);
    right->addLayout(nav);
    layout->addLayout(right, 1);

    connect(ButtonPrev, &QPushButton::clicked, this, [this] { ButtonPrevClick(ButtonPrev); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonPrevClick(ButtonNext); });
    connect(EditPage, &QLineEdit::textChanged, this, &TFormPrints::EditPageChange);
    connect(sComboBoxScale, &QComboBox::activated, this, &TFormPrints::sComboBoxScaleChange);

    // Created once: the dialog opens maximized with the installed printers listed.
    setWindowState(Qt::WindowMaximized);
    SetNamePrinters();
}

TFormPrints::~TFormPrints()
{
    delete RVPrintPreview1;
    delete RVPrint1;
}

void TFormPrints::buildLeftPanel(QVBoxLayout* panel)
{
    auto* printBox = new QGroupBox(QStringLiteral("Печать"), this);
    auto* printLayout = new QVBoxLayout(printBox);
    ButtonPrint = new QPushButton(printerIcon(), QStringLiteral("Печать"), printBox);
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    ButtonPrint->setIconSize(QSize(32, 32));
    printLayout->addWidget(ButtonPrint);
    auto* copies = new QHBoxLayout;
    copies->addWidget(new QLabel(QStringLiteral("Копии:"), printBox));
    // The field takes 0 while typing; leaving it puts back the minimum of 1.
    sSpinEditCopy = newSpin("sSpinEditCopy", 0, 0, 1);
    copies->addWidget(sSpinEditCopy);
    printLayout->addLayout(copies);
    cbCopyes = new QCheckBox(QStringLiteral("Разобрать по копиям"), printBox);
    cbCopyes->setObjectName(QStringLiteral("cbCopyes"));
    cbCopyes->setChecked(true);
    printLayout->addWidget(cbCopyes);
    panel->addWidget(printBox);

    auto* printerBox = new QGroupBox(QStringLiteral("Принтер"), this);
    auto* printerLayout = new QVBoxLayout(printerBox);
    cbListPrinters = new QComboBox(printerBox);
    cbListPrinters->setObjectName(QStringLiteral("cbListPrinters"));
    printerLayout->addWidget(cbListPrinters);
    LabelNoPrinter = new QLabel(noPrinterText(), printerBox);
    LabelNoPrinter->setObjectName(QStringLiteral("LabelNoPrinter"));
    LabelNoPrinter->setWordWrap(true);
    LabelNoPrinter->setStyleSheet(QStringLiteral("color: #A00000;"));
    LabelNoPrinter->hide();
    printerLayout->addWidget(LabelNoPrinter);
    sLabel4 = new QLabel(QStringLiteral("Свойства принтера"), printerBox);
    sLabel4->setObjectName(QStringLiteral("sLabel4"));
    sLabel4->setCursor(Qt::PointingHandCursor);
    sLabel4->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
    sLabel4->installEventFilter(this);
    printerLayout->addWidget(sLabel4);
    panel->addWidget(printerBox);

    rbPaperOrient =
        new TRadioGroup(QStringLiteral("Ориентация"), {QStringLiteral("Книжная"), QStringLiteral("Альбомная")}, this);
    rbPaperOrient->setObjectName(QStringLiteral("rbPaperOrient"));
    rbPaperOrient->setItemIndex(0);
    panel->addWidget(rbPaperOrient);

    auto* marginBox = new QGroupBox(QStringLiteral("Поля (см)"), this);
    auto* margins = new QGridLayout(marginBox);
    SpinLeft = newSpin("SpinLeft", 1, 1, kDefaultMarginCm);
    SpinTop = newSpin("SpinTop", 2, 1, kDefaultMarginCm);
    SpinRight = newSpin("SpinRight", 3, 1, kDefaultMarginCm);
    SpinBottom = newSpin("SpinBottom", 4, 1, kDefaultMarginCm);
    const char* captions[4] = {"Левое", "Верхнее", "Правое", "Нижнее"};
    QSpinBox* spins[4] = {SpinLeft, SpinTop, SpinRight, SpinBottom};
    for (int i = 0; i < 4; ++i) {
        margins->addWidget(new QLabel(QString::fromUtf8(captions[i]), marginBox), i, 0);
        margins->addWidget(spins[i], i, 1);
        QSpinBox* spin = spins[i];
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { SpinLeftChange(spin); });
        connect(spin, &QSpinBox::editingFinished, this, &TFormPrints::sSpinEditCopyExit);
    }
    sSpeedButton1 = new QPushButton(QStringLiteral("Сбросить поля"), marginBox);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setFlat(true);
    margins->addWidget(sSpeedButton1, 4, 0, 1, 2);
    panel->addWidget(marginBox);
    panel->addStretch();

    connect(ButtonPrint, &QPushButton::clicked, this, &TFormPrints::ButtonPrintClick);
    connect(sSpinEditCopy, &QSpinBox::editingFinished, this, &TFormPrints::sSpinEditCopyExit);
    connect(cbListPrinters, &QComboBox::activated, this, &TFormPrints::cbListPrintersClick);
    connect(rbPaperOrient, &TRadioGroup::clicked, this, &TFormPrints::rbPaperOrientClick);
    connect(sSpeedButton1, &QPushButton::clicked, this, &TFormPrints::sSpeedButton1Click);
}

void TFormPrints::SetSource(int PageIndex, bool isChange)
{
    if (PageIndex >= 0 && PageIndex <= 14 && m_reports)
        PrintSource = m_reports->editorForTab(PageIndex);
    // The project's title block goes on calculation reports, not on the
    // product sheets of the reference tab (14).
    m_sourceIsReport = PageIndex >= 0 && PageIndex < 14;
    relayout();
    if (isChange || PageIndex != LastSourceIndex) {
        LastSourceIndex = PageIndex;
        RVPrintPreview1->setCurrentPage(1);
        showPageState();
    }
}

bool TFormPrints::isEmpty() const { return !PrintSource || PrintSource->document()->isEmpty(); }

int TFormPrints::pageCount() const { return RVPrintPreview1->pageCount(); }

void TFormPrints::paintSource(QPrinter* printer)
{
    if (PrintSource)
        report::paintPages(*PrintSource->document(), printer, 0, 0, sourceTitleBlock());
}

const report::TitleBlock* TFormPrints::sourceTitleBlock() const { return m_sourceIsReport ? &m_titleBlock : nullptr; }

void TFormPrints::relayout()
{
    RVPrintPreview1->updatePreview();
    ResultZoomMode(0);
}

void TFormPrints::showPageState()
{
    LabelPage->setText(QStringLiteral("из %1").arg(pageCount()));
    EditPage->setText(QString::number(qMin(RVPrintPreview1->currentPage(), pageCount())));
}

void TFormPrints::ResultZoomMode(int) { applyZoomChoice(RVPrintPreview1, sComboBoxScale); }

void TFormPrints::SetNamePrinters() { showPrinters(QPrinterInfo::availablePrinterNames()); }

void TFormPrints::showPrinters(QStringList names)
{
    names.sort();
    cbListPrinters->clear();
    cbListPrinters->addItems(names);
    QString current = RVPrint1->outputFormat() == QPrinter::NativeFormat ? RVPrint1->printerName() : QString();
    if (current.isEmpty())
        current = QPrinterInfo::defaultPrinterName();
    cbListPrinters->setCurrentIndex(cbListPrinters->findText(current));
    LabelNoPrinter->setVisible(names.isEmpty());
}

void TFormPrints::cbListPrintersClick()
{
    const QString name = cbListPrinters->currentText();
    if (QPrinterInfo::printerInfo(name).isNull())
        return;
    // Changing the printer keeps the chosen paper, orientation and margins.
    const QPageLayout layout = RVPrint1->pageLayout();
    RVPrint1->setPrinterName(name);
    RVPrint1->setPageLayout(layout);
}

void TFormPrints::sLabel4Click()
{
    // The system's printer set-up: printer, paper, orientation.
    QPrintDialog setup(RVPrint1, this);
    setup.setWindowTitle(QStringLiteral("Свойства принтера"));
    if (setup.exec() == QDialog::Accepted)
        printerSetupChosen();
}

void TFormPrints::printerSetupChosen()
{
    const QMarginsF fields(SpinLeft->value() * 10.0, SpinTop->value() * 10.0, SpinRight->value() * 10.0,
                           SpinBottom->value() * 10.0);  // mm
    RVPrint1->setPageMargins(fields, QPageLayout::Millimeter);
    SetNamePrinters();
    rbPaperOrient->setItemIndex(RVPrint1->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
    relayout();
    showPageState();
}

void TFormPrints::rbPaperOrientClick()
{
    RVPrint1->setPageOrientation(rbPaperOrient->itemIndex() == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    relayout();
    showPageState();
}

void TFormPrints::SpinLeftChange(QSpinBox* sender)
{
    QMarginsF margins = RVPrint1->pageLayout().margins(QPageLayout::Millimeter);
    const double mm = sender->value() * 10.0;
    switch (sender->property("Tag").toInt()) {
    case 1: margins.setLeft(mm); break;
    case 2: margins.setTop(mm); break;
    case 3: margins.setRight(mm); break;
    case 4: margins.setBottom(mm); break;
    default: return;
    }
    RVPrint1->setPageMargins(margins, QPageLayout::Millimeter);
    relayout();
    showPageState();
}

void TFormPrints::sSpeedButton1Click()
{
    for (QSpinBox* spin : {SpinLeft, SpinTop, SpinRight, SpinBottom})
        spin->setValue(kDefaultMarginCm);
}

void TFormPrints::sSpinEditCopyExit()
{
    if (sSpinEditCopy->value() == 0)
        sSpinEditCopy->setValue(1);
}

void TFormPrints::ButtonPrevClick(QPushButton* sender)
{
    const int step = sender->property("Tag").toInt() == 1 ? -1 : 1;
    const int page = qBound(1, RVPrintPreview1->currentPage() + step, qMax(1, pageCount()));
    RVPrintPreview1->setCurrentPage(page);
    showPageState();
}

void TFormPrints::EditPageChange()
{
    bool ok = false;
    int n = EditPage->text().toInt(&ok);
    if (!ok || n < 1)
        n = 1;
    if (n > pageCount())
        n = pageCount();
    RVPrintPreview1->setCurrentPage(n);
    LabelPage->setText(QStringLiteral("из %1").arg(pageCount()));
    EditPage->setText(QString::number(RVPrintPreview1->currentPage()));
}

void TFormPrints::ButtonPrintClick()
{
    if (!PrintSource)
        return;
    RVPrint1->setDocName(QString());
    RVPrint1->setCopyCount(qMax(1, sSpinEditCopy->value()));
    RVPrint1->setCollateCopies(cbCopyes->isChecked());
    if (report::paintPages(*PrintSource->document(), RVPrint1, 0, 0, sourceTitleBlock()))
        return;
    const QString printer =
        RVPrint1->outputFormat() == QPrinter::NativeFormat ? RVPrint1->printerName() : RVPrint1->outputFileName();
    ErrorMessage(this, printer.isEmpty()
                           ? QStringLiteral("Не удалось напечатать отчет: принтер не найден.")
                           : QStringLiteral("Не удалось напечатать отчет на принтере \"%1\".").arg(printer));
}

void TFormPrints::FormShow()
{
    ButtonPrint->setEnabled(!isEmpty());
    LabelPage->setText(QStringLiteral("из %1").arg(pageCount()));
    RVPrintPreview1->setFocus();
}

void TFormPrints::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

bool TFormPrints::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sLabel4 && event->type() == QEvent::MouseButtonRelease) {
        sLabel4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
