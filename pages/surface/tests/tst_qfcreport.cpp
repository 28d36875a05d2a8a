// The QFC report: the values put into the template for computed cases, the
// filled template itself, and a missing template.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <memory>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/radiogroup.h"
#include "pages/common/testsupport/guitest.h"
#include "rules/qfc_report.h"
#include "pages/surface/TFrameQFC.h"

// Checks the report the QFC page produces. values runs a calculation through the page's controls,
// rebuilds rules::qfc::reportValues from what the page then shows, and compares the fifteen names
// and their values, including their formatting and rounding. filledTemplate reads the plain text
// of the report form's editor and the page count of the print preview. missingTemplate points the
// page at an empty folder and checks that the failure message names the template path while the
// earlier report stays. init and cleanup build and tear down a fresh fixture, report form and page
// for every row.
class TestQfcReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void values_data();
    void values();
    void filledTemplate();
    void missingTemplate();

private:
    rules::ReportValues valuesShown() const;
    std::unique_ptr<GuiTestFixture> fixture;
    std::unique_ptr<TFormHtmlResult> reports;
    std::unique_ptr<TFrameQFC> page;
};

void TestQfcReport::init()
{
    fixture = std::make_unique<GuiTestFixture>();
    reports = std::make_unique<TFormHtmlResult>();
    page = std::make_unique<TFrameQFC>();
    page->setDataPath(QCoreApplication::applicationDirPath() + QStringLiteral("/Datas/"));
    page->setEditor(reports->RichViewEditQFC);
    page->fillStartupLists();
    // Runs the anode-count handler once so the limits label and default current match the starting
    // count.
    page->sComboBox2Change();
    page->show();
}

void TestQfcReport::cleanup()
{
    // Fails the row if any modal dialog was recorded; the names are joined with '|'.
    QVERIFY2(fixture->modalDialogs.isEmpty(), qPrintable(fixture->modalDialogs.join('|')));
    // The page goes first, as it was given the report form's editor.
    page.reset();
    reports.reset();
    fixture.reset();
}

void TestQfcReport::values_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("anodes");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QStringList>("tail");  // varName8 … varNames6
    // R = 17.032186 -> "17.03"; T = 40.48 -> "40"; L = 2.5 -> RoundEx 3.0.
    QTest::newRow("23 vertical defaults") << 0 << 0 << "2" << "2.5" << "50" << ""
        << QStringList{"2.0", "50", "2", "2.5", "2.0", "17.03", "40", "3.0"};
    // Trench 1.0 m: R = 35.635313 -> "35.64"; L = 1.85·2 + 1 = 4.7 -> 5.0.
    QTest::newRow("23 horizontal") << 0 << 1 << "2" << "2.5" << "50" << ""
        << QStringList{"1.0", "50", "2", "2.5", "1.0", "35.64", "40", "5.0"};
    // 6 anodes, I typed "7" -> "7.0"; ρ 120.5, a 3.5 at 1.0 m depth:
    // R = 8.43…, T = 132.44·6/(0.2·(45 + 7)) = 76.4077 -> "76"; L = 10.5 + 17.5 = 28.0.
    QTest::newRow("43 horizontal") << 1 << 1 << "6" << "7" << "120.5" << "3.5"
        << QStringList{"1.0", "120.5", "6", "7.0", "3.5", "", "76", "28.0"};
}

rules::ReportValues TestQfcReport::valuesShown() const
{
    // ReportInput is filled by position: type and placement indices, five label texts, the current
    // texts of the five inputs, then outOm, outYear and OutLen, so a swapped argument would
    // silently mismatch.
    rules::qfc::ReportInput in{page->RadioGroup4->itemIndex(), page->RadioGroup3->itemIndex(),
                               page->sLabel1->text(), page->sLabel2->text(), page->sLabel3->text(),
                               page->sLabel4->text(), page->sLabel5->text(), page->sComboBox1->currentText(),
                               page->sEdit2->text(), page->sComboBox2->currentText(), page->sEdit4->text(),
                               page->sComboBox3->currentText(), page->outOm, page->outYear, page->OutLen};
    return rules::qfc::reportValues(in);
}

void TestQfcReport::values()
{
    QFETCH(int, type); QFETCH(int, placement); QFETCH(QString, anodes); QFETCH(QString, current);
    QFETCH(QString, resistivity); QFETCH(QString, spacing); QFETCH(QStringList, tail);
    page->RadioGroup4->clickItem(type);
    page->RadioGroup3->clickItem(placement);
    // The count is set by index and activated is emitted by hand so its handler refills the limits
    // and default current.
    const int n = page->sComboBox2->findText(anodes);
    page->sComboBox2->setCurrentIndex(n);
    emit page->sComboBox2->activated(n);
    // The current is typed after the count, because choosing the count replaces the current with
    // its default.
    page->sEdit4->setText(current);
    page->sEdit2->setText(resistivity);
    if (!spacing.isEmpty())
        page->sComboBox3->setCurrentIndex(page->sComboBox3->findText(spacing));
    page->ButtonQFC->click();
    QVERIFY2(fixture->messages.isEmpty(), qPrintable(fixture->messages.join('|')));

    const rules::ReportValues r = valuesShown();
    // Names are fixed and in order, and Values is read by position against them.
    QCOMPARE(r.Names, (QStringList{"varName1", "varName2", "varName3", "varName4", "varName5", "varName6",
                                   "varName7", "varName8", "varName9", "varNames1", "varNames2", "varNames3",
                                   "varNames4", "varNames5", "varNames6"}));
    // Index 0 holds the model number, 1 the placement word, and 2, 4 and 5 echo labels 1, 3 and 4
    // word for word.
    QCOMPARE(r.Values.at(0), type == 0 ? QStringLiteral("23") : QStringLiteral("43"));
    QCOMPARE(r.Values.at(1), placement == 0 ? QStringLiteral("вертикальная") : QStringLiteral("горизонтальная"));
    // The labels as the page shows them, limits included.
    QCOMPARE(r.Values.at(2), page->sLabel1->text());
    QCOMPARE(r.Values.at(4), page->sLabel3->text());
    QCOMPARE(r.Values.at(5), page->sLabel4->text());
    // The allowed maximum is 5 per anode; e.g. 6 anodes quote "не более 30".
    QVERIFY(r.Values.at(5).contains(QStringLiteral("не более ") + QString::number(5 * anodes.toInt())));
    // The tail starts at index 7 (varName8); an empty entry, such as R in the third row, is not
    // checked.
    for (int i = 0; i < tail.size(); ++i)
        if (!tail.at(i).isEmpty())
            QCOMPARE(r.Values.at(7 + i), tail.at(i));
}

void TestQfcReport::filledTemplate()
{
    page->ButtonQFC->click();
    QVERIFY(page->reportShown());
    const QString text = reports->RichViewEditQFC->document()->toPlainText();
    // No placeholder may remain; the second check is broader and catches any partial name.
    QVERIFY2(!text.contains(QStringLiteral("varName")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("var")));
    QVERIFY(text.contains(QStringLiteral("«Ладарит»-QFC(23)")));
    QVERIFY(text.contains(QStringLiteral("17.03")));
    QVERIFY(text.contains(QStringLiteral("Удельное электрическое сопротивление грунта, Ом х м:")));
    // reportDocument must return the editor's own document object, not another document.
    QCOMPARE(page->reportDocument(), reports->RichViewEditQFC->document());
    // The preview is refreshed explicitly before its pages are counted; the report fits on one
    // page.
    page->RVPrintPreview1->updatePreview();
    QCOMPARE(page->RVPrintPreview1->pageCount(), 1);
}

void TestQfcReport::missingTemplate()
{
    page->ButtonQFC->click();
    const QString before = reports->RichViewEditQFC->document()->toPlainText();
    QVERIFY(before.contains(QStringLiteral("17.03")));
    // The temporary folder is empty, so Templates/QFC.tpl cannot be found under it; the folder is
    // removed at the end of scope.
    QTemporaryDir empty;
    const QString data = empty.path() + QStringLiteral("/Datas/");
    page->setDataPath(data);
    // A new resistivity would give a different result, so unchanged text shows that the earlier
    // report was kept and not rebuilt.
    page->sEdit2->setText(QStringLiteral("100"));
    fixture->clear();
    page->ButtonQFC->click();
    // The message quotes the path as the page builds it: the data path followed by
    // Templates/QFC.tpl.
    QCOMPARE(fixture->messages,
             QStringList{QStringLiteral("Не удалось найти файл:\r\n") + data + QStringLiteral("Templates/QFC.tpl")});
    // The editor and the preview keep the earlier report; the preview stays visible.
    QCOMPARE(reports->RichViewEditQFC->document()->toPlainText(), before);
    QVERIFY(page->reportShown());
}

QTEST_MAIN(TestQfcReport)
#include "tst_qfcreport.moc"
