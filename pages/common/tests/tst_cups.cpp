// The print dialog with a real printer: the cups-pdf virtual printer of a
// private CUPS scheduler (started by tests/cups/with_cups_pdf.sh) lists in the
// dialog, and printing the QFC report gives a PDF with as many pages as the
// dialog's preview shows.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/testsupport/guitest.h"
#include "report/reportdocument.h"

class TestCups : public QObject {
    Q_OBJECT
private slots:
    void printsToTheVirtualPrinter();
};

static QStringList pdfsIn(const QString& folder)
{
    QStringList files;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        files << f.absoluteFilePath();
    return files;
}

static int pdfPages(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(20000))
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

void TestCups::printsToTheVirtualPrinter()
{
    // The wrapper script names the printer and points CUPS_SERVER at its
    // private scheduler, so this test never prints on the machine's printers.
    const QString printer = qEnvironmentVariable("LADARIT_CUPS_PRINTER");
    QVERIFY2(!printer.isEmpty() && qEnvironmentVariableIsSet("CUPS_SERVER"), "run through tests/cups/with_cups_pdf.sh");
    GuiTestFixture fixture;
    TFormHtmlResult reports;
    QTextDocument* doc = reports.editorFor(QStringLiteral("QFC"))->document();
    // A report longer than a page, so the page count means something.
    QVERIFY(report::loadTemplate(*doc, QStringLiteral(LADARIT_DATA_DIR "/Templates/QFC.tpl")));
    const QString html = doc->toHtml();
    doc->setHtml(html + html);
    report::ReplaceTextRTF(*doc, {QStringLiteral("varNames4")}, {QStringLiteral("17.03")});

    TFormPrints dialog;
    dialog.setReportForm(&reports);
    QVERIFY2(dialog.cbListPrinters->findText(printer) >= 0, qPrintable(dialog.cbListPrinters->currentText()));
    dialog.cbListPrinters->setCurrentIndex(dialog.cbListPrinters->findText(printer));
    dialog.cbListPrintersClick();
    QCOMPARE(dialog.printLayout()->printerName(), printer);
    QCOMPARE(dialog.printLayout()->outputFormat(), QPrinter::NativeFormat);
    dialog.SetSource(1, true);
    dialog.show();
    const int pages = dialog.RVPrintPreview1->pageCount();
    QVERIFY(pages >= 2);

    // The folder cups-pdf writes into; unset where cups-pdf cannot print
    // (it needs root).
    const QString folder = qEnvironmentVariable("LADARIT_CUPS_OUTPUT");
    if (folder.isEmpty()) {
        QVERIFY(fixture.modalDialogs.isEmpty());
        QSKIP("cups-pdf prints only as root: the printer lists, printing is not tried");
    }
    const QStringList before = pdfsIn(folder);
    dialog.ButtonPrint->click();
    QString printed;
    QElapsedTimer waited;
    waited.start();
    while (printed.isEmpty() && waited.elapsed() < 30000) {
        QTest::qWait(200);
        for (const QString& f : pdfsIn(folder))
            if (!before.contains(f))
                printed = f;
    }
    QVERIFY2(!printed.isEmpty(), "no PDF from the virtual printer");
    // cups-pdf may still be writing the file: read it once it is complete.
    qint64 size = -1;
    int printedPages = -1;
    while ((printedPages < 0 || QFileInfo(printed).size() != size) && waited.elapsed() < 60000) {
        size = QFileInfo(printed).size();
        QTest::qWait(300);
        printedPages = pdfPages(printed);
    }
    QCOMPARE(printedPages, pages);
    QFile::remove(printed);
    QVERIFY(fixture.modalDialogs.isEmpty());
}

QTEST_MAIN(TestCups)
#include "tst_cups.moc"
