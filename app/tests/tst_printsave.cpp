// The main window's print command and "Сохранить как...".
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "app/TForm1.h"
#include "app/reportfile.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/radiogroup.h"
#include "pages/common/testsupport/guitest.h"
#include "pages/surface/TFrameQFC.h"
#include "report/tests/fullfs.h"

// The QFC page of the main window.
static TFrameQFC* qfcPage(const TForm1& form) { return qobject_cast<TFrameQFC*>(form.calcPage(1)); }

class TestPrintSave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void printsTheActiveCalculationTab();
    void printsTheModelSheetOnTheReferenceTab();
    void saveItemFollowsTheReport();
    void formatFollowsTheFilter_data();
    void formatFollowsTheFilter();
    void failedSaveKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void saveDialog();
    void saveDialogStartsInTheLastFolder();
    void typedExtensionDecidesTheFormat_data();
    void typedExtensionDecidesTheFormat();
    void outOfDateReportAskedBeforePrintOrSave();
    void titleBlockOnEveryPdfPage();
    void reviewShots();

private:
    void clickTab(int index);
    void computeQfc();
    std::unique_ptr<GuiTestFixture> fixture;
    std::unique_ptr<TForm1> form;
    TFormPrints* prints = nullptr;  // owned by the main window
    std::unique_ptr<TFormHtmlResult> reports;
};

void TestPrintSave::init()
{
    fixture = std::make_unique<GuiTestFixture>();
    form = std::make_unique<TForm1>();
    prints = new TFormPrints(form.get());
    form->setPrintDialog(prints);
    reports = std::make_unique<TFormHtmlResult>();
    form->attachReportForm(reports.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestPrintSave::cleanup()
{
    QVERIFY2(fixture->messages.isEmpty(), qPrintable(fixture->messages.join('|')));
    QVERIFY2(fixture->modalDialogs.isEmpty(), qPrintable(fixture->modalDialogs.join('|')));
    form.reset();
    reports.reset();
    fixture.reset();
}

void TestPrintSave::clickTab(int index)
{
    QTabBar* bar = form->PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(form->PageControl1->currentIndex(), index);
}

void TestPrintSave::computeQfc()
{
    form->ShowHideTabs(3, QStringLiteral("«Ладарит»-QFC"));
    QCOMPARE(form->PageControl1->currentIndex(), 1);
    qfcPage(*form)->calcButton->click();
    QVERIFY(qfcPage(*form)->reportShown());
}

void TestPrintSave::printsTheActiveCalculationTab()
{
    computeQfc();
    bool seen = false;
    fixture->onModal = [&](QWidget* modal) {
        seen = modal == prints;
        QCOMPARE(prints->PrintSource, reports->editorFor(QStringLiteral("QFC")));
        QVERIFY(prints->ButtonPrint->isEnabled());
        QVERIFY(prints->windowState() & Qt::WindowMaximized);
    };
    fixture->expectModal(QStringLiteral("Печать"));
    qfcPage(*form)->ButtonPrint->click();  // "Печать" under the report
    QVERIFY(seen);
    QCOMPARE(fixture->modalDialogs, QStringList{QStringLiteral("Печать")});
    fixture->clear();
}

void TestPrintSave::printsTheModelSheetOnTheReferenceTab()
{
    form->ShowHideTabs(3, QStringLiteral("«Ладарит»-QFC"));
    clickTab(14);
    form->LoadDescriptionHTML(0);  // a group row: no sheet, nothing opens
    form->MenuPrintsClick();
    QVERIFY(fixture->modalDialogs.isEmpty());

    form->LoadDescriptionHTML(3);
    QCOMPARE(form->PageControl1->currentIndex(), 14);
    QVERIFY(form->PreviewChanged);
    fixture->onModal = [&](QWidget*) {
        QCOMPARE(prints->PrintSource, reports->editorFor(QStringLiteral("Info")));
        QVERIFY(reports->editorFor(QStringLiteral("Info"))
                    ->document()
                    ->toPlainText()
                    .contains(QStringLiteral("«Ладарит»-QFC")));
        QCOMPARE(prints->RVPrintPreview1->currentPage(), 1);
    };
    fixture->expectModal(QStringLiteral("Печать"));
    form->MenuPrintsClick();
    QCOMPARE(fixture->modalDialogs, QStringList{QStringLiteral("Печать")});
    QVERIFY(!form->PreviewChanged);
    fixture->clear();
}

void TestPrintSave::saveItemFollowsTheReport()
{
    auto opened = [this] {
        emit form->MenuFile->aboutToShow();
        return form->MenuSaveAs->isEnabled();
    };
    form->ShowHideTabs(3, QStringLiteral("«Ладарит»-QFC"));
    QVERIFY(!opened());  // nothing computed yet
    qfcPage(*form)->calcButton->click();
    QVERIFY(opened());
    clickTab(14);
    form->LoadDescriptionHTML(3);  // the catalogue enables it, the menu decides
    QVERIFY(!opened());
    clickTab(1);
    qfcPage(*form)->sEdit2->clear();
    qfcPage(*form)->calcButton->click();  // failed: the report is hidden
    fixture->clear();
    QVERIFY(!opened());
}

void TestPrintSave::formatFollowsTheFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("RTF") << "report.rtf" << 1 << QByteArray("{\\rtf1");
    QTest::newRow("RTF chosen with an .htm name") << "report.htm" << 1 << QByteArray("{\\rtf1");
    QTest::newRow("HTML") << "report.html" << 2 << QByteArray("<!DOCTYPE");
    QTest::newRow("PDF") << "report.pdf" << 3 << QByteArray("%PDF");
}

void TestPrintSave::formatFollowsTheFilter()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QByteArray, start);
    computeQfc();
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    QVERIFY(form->saveReport(1, file, filter));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
    if (filter == 2) {
        QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("<title>") + form->windowTitle().toHtmlEscaped()));
        QVERIFY(!QDir(dir.path()).entryList({QStringLiteral("img*.png")}).isEmpty());
    }
}

void TestPrintSave::failedSaveKeepsTheOldFile()
{
    computeQfc();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("old.rtf"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier report");
    old.close();
    QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    fixture->expectModal(form->windowTitle());  // the failure box
    QVERIFY(!form->saveReport(1, file, 1));
    QCOMPARE(fixture->modalDialogs, QStringList{form->windowTitle()});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("earlier report"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.rtf")});
    // An unknown filter is a failure too.
    fixture->clear();
    fixture->expectModal(form->windowTitle());
    QVERIFY(!form->saveReport(1, dir.filePath(QStringLiteral("x.rtf")), 4));
    QCOMPARE(fixture->modalDialogs, QStringList{form->windowTitle()});
    fixture->clear();
}

void TestPrintSave::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::newRow("RTF") << "report.rtf" << 1;
    QTest::newRow("HTML") << "report.html" << 2;
    QTest::newRow("PDF") << "report.pdf" << 3;
}

// A save onto a full disk: the failure box, the old report and its picture
// as they were, nothing new left in the folder.
void TestPrintSave::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(int, filter);
    testsupport::FullFileSystem fs;
    if (!fs.usable())
        QSKIP(qPrintable(fs.whyNot()));
    computeQfc();
    const QString file = fs.filePath(name), picture = fs.filePath(QStringLiteral("img1.png"));
    for (const QString& path : {file, picture}) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    QVERIFY(fs.fill(0));
    const QStringList before = fs.listing();
    QString text;
    fixture->onModal = [&text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            text = box->text();
    };
    fixture->expectModal(form->windowTitle());
    QVERIFY(!form->saveReport(1, file, filter));
    QCOMPARE(fixture->modalDialogs, QStringList{form->windowTitle()});
    QCOMPARE(text, QStringLiteral("Не удается завершить сохранение"));
    QCOMPARE(fs.listing(), before);
    for (const QString& path : {file, picture}) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
    }
    fixture->clear();
}

void TestPrintSave::saveDialog()
{
    computeQfc();
    fixture->onModal = [](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{"Текст в формате RTF (*.rtf)", "HTML формат (*.htm *.html)", "Документ PDF (*.pdf)"}));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("rtf"));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    };
    fixture->expectModal(QStringLiteral("Сохранить как..."));
    form->SaveAS();  // the watchdog cancels the dialog: nothing is written, no message
    QCOMPARE(fixture->modalDialogs, QStringList{QStringLiteral("Сохранить как...")});
    fixture->clear();
    clickTab(14);
    form->SaveAS();  // the reference tab: nothing at all
    QVERIFY(fixture->modalDialogs.isEmpty());
}

void TestPrintSave::saveDialogStartsInTheLastFolder()
{
    computeQfc();
    QTemporaryDir dir;
    QString shownFolder;
    QString fileName = QStringLiteral("first.rtf");
    fixture->onModal = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        shownFolder = dialog->directory().absolutePath();
        // Typed into the file name field, as a user does (selectFile leaves the
        // field alone while it has the focus, which the shown dialog gives it).
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(dir.filePath(fileName));
        static_cast<QDialog*>(dialog)->accept();  // as the user's "Сохранить"
    };
    fixture->expectModal(QStringLiteral("Сохранить как..."));
    form->SaveAS();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("first.rtf"))));
    fileName = QStringLiteral("second.rtf");
    fixture->expectModal(QStringLiteral("Сохранить как..."));
    form->SaveAS();
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("second.rtf"))));
    fixture->clear();
}

void TestPrintSave::typedExtensionDecidesTheFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");  // 1 RTF, 2 HTML, 3 PDF
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");  // the written file's first bytes

    QTest::newRow("pdf under the RTF filter") << "report.pdf" << 1 << "report.pdf" << QByteArray("%PDF");
    QTest::newRow("PDF in capitals") << "report.PDF" << 1 << "report.PDF" << QByteArray("%PDF");
    QTest::newRow("htm under the PDF filter") << "report.htm" << 3 << "report.htm" << QByteArray("<!DOCTYPE");
    QTest::newRow("html under the RTF filter") << "report.html" << 1 << "report.html" << QByteArray("<!DOCTYPE");
    QTest::newRow("rtf under the HTML filter") << "report.rtf" << 2 << "report.rtf" << QByteArray("{\\rtf");
    QTest::newRow("no extension, PDF filter") << "report" << 3 << "report.pdf" << QByteArray("%PDF");
    QTest::newRow("another extension gets the filter's")
        << "report.v2" << 2 << "report.v2.htm" << QByteArray("<!DOCTYPE");
}

void TestPrintSave::typedExtensionDecidesTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    computeQfc();
    QTemporaryDir dir;
    QString proposed;
    fixture->onModal = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        proposed = nameEdit->text();
        // The filter chosen in its list, as a user does.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        types->setCurrentIndex(filter - 1);
        emit types->activated(filter - 1);
        emit types->textActivated(types->currentText());
        nameEdit->setText(dir.filePath(typed));
        static_cast<QDialog*>(dialog)->accept();
    };
    fixture->expectModal(QStringLiteral("Сохранить как..."));
    form->SaveAS();
    // The model and today's date are proposed.
    QCOMPARE(proposed, proposedReportName(QStringLiteral("QFC"), QDate::currentDate()) + QStringLiteral(".rtf"));
    QVERIFY(proposed.startsWith(QStringLiteral("QFC_")));
    QFile file(dir.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QDir(dir.path()).entryList(QDir::Files).join(u' ')));
    QVERIFY2(file.read(16).toUpper().startsWith(starts.toUpper()), qPrintable(written));
    // Nothing under another name (an HTML report writes its pictures beside it).
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("report*")}, QDir::Files), QStringList{written});
    fixture->clear();
}

void TestPrintSave::outOfDateReportAskedBeforePrintOrSave()
{
    computeQfc();
    TFrameQFC* page = qfcPage(*form);
    // A report that matches its inputs: no question, the print dialog opens.
    fixture->expectModal(QStringLiteral("Печать"));
    form->MenuPrintsClick();
    QVERIFY(fixture->questions.isEmpty());
    QCOMPARE(fixture->modalDialogs, QStringList{QStringLiteral("Печать")});
    fixture->clear();

    page->sEdit2->setText(QStringLiteral("150"));  // the resistivity, after "Расчет"
    QCoreApplication::processEvents();
    QVERIFY(page->reportOutOfDate());
    fixture->answer = false;  // "Нет": nothing opens
    page->ButtonPrint->click();
    QCOMPARE(fixture->questions.size(), 1);
    QVERIFY(fixture->questions.first().contains(QStringLiteral("Печатать этот отчет?")));
    QVERIFY(fixture->modalDialogs.isEmpty());
    form->SaveAS();
    QCOMPARE(fixture->questions.size(), 2);
    QVERIFY(fixture->questions.last().contains(QStringLiteral("Сохранить этот отчет?")));
    QVERIFY(fixture->modalDialogs.isEmpty());

    fixture->answer = true;  // "Да": the print dialog opens with the marked report
    fixture->expectModal(QStringLiteral("Печать"));
    page->ButtonPrint->click();
    QCOMPARE(fixture->modalDialogs, QStringList{QStringLiteral("Печать")});
    fixture->clear();
}

void TestPrintSave::titleBlockOnEveryPdfPage()
{
    computeQfc();
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString titled = dir.filePath(QStringLiteral("titled.pdf"));
    QVERIFY(form->saveReport(1, plain, 3));  // no project: nothing added
    form->setProject({QStringLiteral("МГ «Север», КП 112"), QStringLiteral("ООО «Проект»"), QStringLiteral("Иванов")});
    QCOMPARE(qfcPage(*form)->titleBlock().object, QStringLiteral("МГ «Север», КП 112"));
    QVERIFY(form->saveReport(1, titled, 3));
    const auto text = [](const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        return p.waitForFinished() ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    };
    const QString withBlock = text(titled);
    if (withBlock.isEmpty())
        QSKIP("pdftotext is not installed");
    const QString without = text(plain);
    QVERIFY(!without.contains(QStringLiteral("Лист 1 из")));
    QVERIFY(!without.contains(QStringLiteral("Объект:")));
    const int pages = withBlock.count(QLatin1Char('\f'));
    QVERIFY(pages >= 1);
    for (int n = 1; n <= pages; ++n)
        QVERIFY2(withBlock.contains(QStringLiteral("Лист %1 из %2").arg(n).arg(pages)), qPrintable(withBlock));
    QCOMPARE(withBlock.count(QStringLiteral("Объект: МГ «Север», КП 112")), pages);
    QVERIFY(withBlock.contains(QStringLiteral("Составил: Иванов")));
    QVERIFY(withBlock.contains(QStringLiteral("«Ладарит», версия")));
    QVERIFY(withBlock.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    // For a person to look at (not an assertion): the same as RTF and PDF.
    if (const QString shots = qEnvironmentVariable("LADARIT_SHOTS"); !shots.isEmpty()) {
        QVERIFY(form->saveReport(1, shots + QStringLiteral("/titled.rtf"), 1));
        QVERIFY(form->saveReport(1, shots + QStringLiteral("/titled.pdf"), 3));
    }
}

// Review pictures (not assertions): the print dialog with a two-page report
// in both orientations, and the report saved as RTF for LibreOffice to render.
// Run with LADARIT_SHOTS=<folder>.
void TestPrintSave::reviewShots()
{
    const QString dir = qEnvironmentVariable("LADARIT_SHOTS");
    if (dir.isEmpty())
        QSKIP("set LADARIT_SHOTS to a folder to write review pictures");
    computeQfc();
    QVERIFY(form->saveReport(1, dir + QStringLiteral("/qfc.rtf"), 1));
    QTextDocument* doc = reports->editorFor(QStringLiteral("QFC"))->document();
    const QString html = doc->toHtml();
    doc->setHtml(html + html);  // two pages
    prints->resize(1280, 960);
    fixture->onModal = [&](QWidget*) {
        prints->resize(1280, 960);
        QTest::qWait(100);
        prints->grab().save(dir + QStringLiteral("/print-portrait.png"));
        prints->rbPaperOrient->clickItem(1);
        QTest::qWait(100);
        prints->grab().save(dir + QStringLiteral("/print-landscape.png"));
        prints->rbPaperOrient->clickItem(0);
    };
    fixture->expectModal(QStringLiteral("Печать"));
    form->MenuPrintsClick();
    fixture->clear();
}

QTEST_MAIN(TestPrintSave)
#include "tst_printsave.moc"
