// The print dialog: its source and page memory, page navigation, margins,
// orientation, copies, the empty source, and printing.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/radiogroup.h"
#include "pages/common/testsupport/guitest.h"
#include "report/reportlayout.h"

class TestPrints : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startState();
    void reopeningKeepsThePage();
    void pageFieldClamps_data();
    void pageFieldClamps();
    void marginsInCentimetres();
    void orientationRelaysPages();
    void copiesNeverZero();
    void emptySourceDisablesPrinting();
    void printsTheLaidOutPages();
    void noPrinterIsSaid();
    void failedPrintingIsSaid();
    void printerSetupIsTheSystemDialog();
    void printerSetupKeepsTheFieldMargins();

private:
    void openOn(int tab, bool isChange = false);
    std::unique_ptr<GuiTestFixture> fixture;
    std::unique_ptr<TFormHtmlResult> reports;
    std::unique_ptr<TFormPrints> dialog;
};

static QString longReport(int lines)
{
    QString html;
    for (int i = 1; i <= lines; ++i)
        html += QStringLiteral("<p>Строка отчета %1</p>").arg(i);
    return html;
}

void TestPrints::init()
{
    fixture = std::make_unique<GuiTestFixture>();
    reports = std::make_unique<TFormHtmlResult>();
    reports->editorFor(QStringLiteral("QFC"))->setHtml(longReport(110));  // three A4 pages
    reports->editorFor(QStringLiteral("QNC"))->setHtml(longReport(10));
    dialog = std::make_unique<TFormPrints>();
    dialog->setReportForm(reports.get());
}

void TestPrints::cleanup()
{
    QVERIFY2(fixture->modalDialogs.isEmpty(), qPrintable(fixture->modalDialogs.join('|')));
    dialog.reset();
    reports.reset();
    fixture.reset();
}

// As the print command does before showing the dialog.
void TestPrints::openOn(int tab, bool isChange)
{
    dialog->SetSource(tab, isChange);
    dialog->show();
}

void TestPrints::startState()
{
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Печать"));
    QCOMPARE(dialog->sComboBoxScale->currentText(), QStringLiteral("Страница целиком"));
    QCOMPARE(dialog->sSpinEditCopy->value(), 1);
    QVERIFY(dialog->cbCopyes->isChecked());
    QCOMPARE(dialog->rbPaperOrient->itemIndex(), 0);
    for (QSpinBox* s : {dialog->SpinLeft, dialog->SpinTop, dialog->SpinRight, dialog->SpinBottom})
        QCOMPARE(s->value(), 2);
    QCOMPARE(dialog->printLayout()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    QCOMPARE(dialog->LastSourceIndex, -1);
    openOn(1);
    QCOMPARE(dialog->RVPrintPreview1->zoomMode(), QPrintPreviewWidget::FitInView);
    QCOMPARE(dialog->PrintSource, reports->editorFor(QStringLiteral("QFC")));
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из 3"));
    QCOMPARE(dialog->EditPage->text(), QStringLiteral("1"));
    QVERIFY(dialog->ButtonPrint->isEnabled());
}

void TestPrints::reopeningKeepsThePage()
{
    openOn(1);
    dialog->ButtonNext->click();
    dialog->ButtonNext->click();
    dialog->ButtonNext->click();  // stays on the last page
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), 3);
    QCOMPARE(dialog->EditPage->text(), QStringLiteral("3"));
    dialog->hide();
    openOn(1);
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), 3);
    dialog->hide();
    openOn(6);  // another tab starts at page 1
    QCOMPARE(dialog->PrintSource, reports->editorFor(QStringLiteral("QNC")));
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из 1"));
    dialog->hide();
    openOn(1);
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), 1);
    dialog->ButtonNext->click();
    dialog->hide();
    openOn(1, true);  // a new model on the reference tab: page 1 again
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), 1);
    dialog->ButtonPrev->click();
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), 1);
}

void TestPrints::pageFieldClamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::newRow("0 shows page 1") << "0" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("above the count shows the last") << "99" << 3;
}

void TestPrints::pageFieldClamps()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    openOn(1);
    dialog->EditPage->selectAll();
    QTest::keyClicks(dialog->EditPage, typed);
    QCOMPARE(dialog->RVPrintPreview1->currentPage(), page);
    QCOMPARE(dialog->EditPage->text(), QString::number(page));
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из 3"));
}

void TestPrints::marginsInCentimetres()
{
    openOn(1);
    dialog->SpinLeft->setValue(3);
    dialog->SpinBottom->setValue(5);
    QCOMPARE(dialog->printLayout()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(30, 20, 20, 50));
    dialog->sSpeedButton1->click();
    QCOMPARE(dialog->printLayout()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    for (QSpinBox* s : {dialog->SpinLeft, dialog->SpinTop, dialog->SpinRight, dialog->SpinBottom})
        QCOMPARE(s->value(), 2);
}

void TestPrints::orientationRelaysPages()
{
    openOn(1);
    dialog->rbPaperOrient->clickItem(1);
    QCOMPARE(dialog->printLayout()->pageLayout().orientation(), QPageLayout::Landscape);
    const int landscape =
        report::pageCount(*reports->editorFor(QStringLiteral("QFC"))->document(), dialog->printLayout());
    QVERIFY(landscape > 3);
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из %1").arg(landscape));
    dialog->rbPaperOrient->clickItem(0);
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из 3"));
}

void TestPrints::copiesNeverZero()
{
    openOn(1);
    dialog->sSpinEditCopy->setValue(0);
    emit dialog->sSpinEditCopy->editingFinished();
    QCOMPARE(dialog->sSpinEditCopy->value(), 1);
    dialog->sSpinEditCopy->setValue(4);
    emit dialog->SpinTop->editingFinished();  // the margin spins share the handler
    QCOMPARE(dialog->sSpinEditCopy->value(), 4);
}

void TestPrints::emptySourceDisablesPrinting()
{
    openOn(3);  // a page that has not computed anything
    QVERIFY(dialog->isEmpty());
    QVERIFY(!dialog->ButtonPrint->isEnabled());
    dialog->hide();
    openOn(1);
    QVERIFY(dialog->ButtonPrint->isEnabled());
}

void TestPrints::printsTheLaidOutPages()
{
    QTemporaryDir dir;
    openOn(1);
    QPrinter* printer = dialog->printLayout();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    dialog->ButtonPrint->click();
    QFile pdf(printer->outputFileName());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(int(pdf.readAll().count("/Type /Page\n")), dialog->RVPrintPreview1->pageCount());
}

void TestPrints::noPrinterIsSaid()
{
    openOn(1);
    dialog->showPrinters({});
    QVERIFY(dialog->LabelNoPrinter->isVisibleTo(dialog.get()));
    QVERIFY(dialog->LabelNoPrinter->text().startsWith(QStringLiteral("Принтер не найден")));
    dialog->showPrinters({QStringLiteral("PDF")});
    QVERIFY(!dialog->LabelNoPrinter->isVisibleTo(dialog.get()));
    QCOMPARE(dialog->cbListPrinters->count(), 1);
}

void TestPrints::failedPrintingIsSaid()
{
    openOn(1);
    QPrinter* printer = dialog->printLayout();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QStringLiteral("/nonexistent/folder/out.pdf"));
    dialog->ButtonPrint->click();
    QCOMPARE(fixture->messages,
             QStringList{QStringLiteral("Не удалось напечатать отчет на принтере \"/nonexistent/folder/out.pdf\".")});
}

void TestPrints::printerSetupIsTheSystemDialog()
{
    // "Свойства принтера" opens the system printer set-up (printer, paper,
    // orientation), not a page set-up with margins of its own.
    openOn(1);
    QString opened;
    fixture->onModal = [&opened](QWidget* modal) { opened = QLatin1String(modal->metaObject()->className()); };
    fixture->expectModal(QStringLiteral("Свойства принтера"));
    dialog->sLabel4Click();
    QCOMPARE(opened, QStringLiteral("QPrintDialog"));
    fixture->modalDialogs.clear();  // closed by the watchdog as a user's Cancel
    QCOMPARE(dialog->printLayout()->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
}

void TestPrints::printerSetupKeepsTheFieldMargins()
{
    openOn(1);
    const int portraitPages = dialog->RVPrintPreview1->pageCount();
    // What a set-up dialog may leave behind: landscape paper and margins of its own.
    QPrinter* printer = dialog->printLayout();
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(25, 25, 25, 25), QPageLayout::Millimeter);
    dialog->printerSetupChosen();
    QCOMPARE(dialog->rbPaperOrient->itemIndex(), 1);
    QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    QVERIFY(dialog->RVPrintPreview1->pageCount() > portraitPages);
    QCOMPARE(dialog->LabelPage->text(), QStringLiteral("из %1").arg(dialog->RVPrintPreview1->pageCount()));
}

QTEST_MAIN(TestPrints)
#include "tst_prints.moc"
