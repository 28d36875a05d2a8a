// The QFC page as the user drives it: start-up state, dependent fields, the
// load-current check while typing, and the "Расчет" sequence with its errors.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "pages/common/TFormHtmlResult.h"
#include "pages/common/radiogroup.h"
#include "pages/common/testsupport/guitest.h"
#include "pages/surface/TFrameQFC.h"

// Drives a TFrameQFC page as a user would and checks what it shows: the start-up lists and
// defaults, how choosing the anode count, placement, type and depth refills the dependent lists
// and labels, how the current field is range-checked as it is edited, and which message and report
// visibility each failing calculation leaves. init builds a fresh fixture, report form and page
// for every test function and every data row, wiring the page to the report form's editor and to a
// data folder. cleanup fails the test if any modal dialog was recorded. Messages raised by the
// page are read from fixture->messages, and kCalcFailed and kEmpty are the exact texts compared
// against.
static const QString kCalcFailed = QStringLiteral("Расчет не выполнен!\n\rУточните исходные данные!");
static const QString kEmpty = QStringLiteral("Пустые значения полей не допускаются!");

// Builds the exact text expected when the load current is out of range, with \r\n line breaks and
// the two maxima substituted, so currentCheckedWhileTyping compares character for character; e.g.
// currentMessage("10", "5") is the text for two anodes.
static QString currentMessage(const char* allowed, const char* recommended)
{
    return QStringLiteral("Допустимая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                          "должна быть не более %1!\r\n"
                          "Рекомендуемая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                          "должна быть не более %2!")
        .arg(QLatin1String(allowed), QLatin1String(recommended));
}

// Collects every item text in list order so whole lists can be compared in one QCOMPARE; an empty
// box gives an empty list.
static QStringList items(const QComboBox* cb)
{
    QStringList list;
    for (int i = 0; i < cb->count(); ++i)
        list << cb->itemText(i);
    return list;
}

// Chooses an item as the user does (raises the list's change handler).
static void choose(QComboBox* cb, const QString& text)
{
    const int index = cb->findText(text);
    // A missing item fails the test here and names the text, instead of going on with index -1.
    QVERIFY2(index >= 0, qPrintable(text));
    cb->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is emitted by hand to reach the handler a
    // user's choice would run.
    emit cb->activated(index);
}

// Each private slot is one QtTest case; a slot named X_data supplies the rows for X, and init and
// cleanup run around every row.
class TestQfcPage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startupState();
    void anodeCountSetsLimitsAndCurrent_data();
    void anodeCountSetsLimitsAndCurrent();
    void currentCheckedWhileTyping_data();
    void currentCheckedWhileTyping();
    void placementRefillsDepthAndSpacing();
    void typeRenamesAnodeLabel();
    void depthRefillsSpacing();
    void calculateShowsReport_data();
    void calculateShowsReport();
    void calculationErrors_data();
    void calculationErrors();

private:
    std::unique_ptr<GuiTestFixture> fixture;
    std::unique_ptr<TFormHtmlResult> reports;
    std::unique_ptr<TFrameQFC> page;
};

void TestQfcPage::init()
{
    fixture = std::make_unique<GuiTestFixture>();
    reports = std::make_unique<TFormHtmlResult>();
    page = std::make_unique<TFrameQFC>();
    // Templates and data are read from a Datas folder beside the test executable, so it must be
    // deployed there.
    page->setDataPath(QCoreApplication::applicationDirPath() + QStringLiteral("/Datas/"));
    page->setEditor(reports->RichViewEditQFC);
    // As the main window does at start-up.
    page->fillStartupLists();
    page->setReportShown(false);
    // Runs the anode-count handler once so the limits label and default current match the first
    // count before the test begins.
    page->sComboBox2Change();
    page->show();
    // Messages recorded while setting up are dropped so each test sees only its own.
    fixture->clear();
}

void TestQfcPage::cleanup()
{
    // Any dialog recorded as modal during the test fails it; the joined names show which.
    QVERIFY2(fixture->modalDialogs.isEmpty(), qPrintable(fixture->modalDialogs.join(';')));
    // The page goes before the report form whose editor it was given, and the fixture goes last.
    page.reset();
    reports.reset();
    fixture.reset();
}

void TestQfcPage::startupState()
{
    QCOMPARE(page->sLabel8->text(), QStringLiteral("«Ладарит»-QFC"));
    QCOMPARE(page->sEdit2->text(), QStringLiteral("50"));
    QCOMPARE(items(page->sComboBox1), (QStringList{"2.0", "2.5", "3.0", "3.5", "4.0"}));
    QCOMPARE(page->sComboBox1->currentIndex(), 0);
    // Twenty anode counts ending at 40 with 2 selected; 21 spacings from 2.0 to 12.0, which is
    // steps of 0.5.
    QCOMPARE(page->sComboBox2->count(), 20);
    QCOMPARE(page->sComboBox2->itemText(19), QStringLiteral("40"));
    QCOMPARE(page->sComboBox2->currentText(), QStringLiteral("2"));
    QCOMPARE(page->sComboBox3->count(), 21);
    QCOMPARE(page->sComboBox3->currentText(), QStringLiteral("2.0"));
    QCOMPARE(page->sComboBox3->itemText(20), QStringLiteral("12.0"));
    // For the default 2 anodes the current is 2.5 and the limits 10 and 5.
    QCOMPARE(page->sEdit4->text(), QStringLiteral("2.5"));
    QVERIFY(page->sLabel4->text().contains(QStringLiteral("не более 10, рекомендуемые значения не более 5), А:")));
    QCOMPARE(page->RadioGroup3->itemIndex(), 0);
    QCOMPARE(page->RadioGroup4->itemIndex(), 0);
    QVERIFY(!page->reportShown());
    // PanelPrint is hidden whenever no report is shown; the other tests check the two together.
    QVERIFY(page->PanelPrint->isHidden());
    QCOMPARE(page->ButtonQFC->text(), QStringLiteral("Расчет"));
    QCOMPARE(page->ButtonQFC->objectName(), QStringLiteral("ButtonQFC"));
    QVERIFY(fixture->messages.isEmpty());
}

void TestQfcPage::anodeCountSetsLimitsAndCurrent_data()
{
    QTest::addColumn<QString>("anodes");
    QTest::addColumn<QString>("limits");
    QTest::addColumn<QString>("current");
    // The rows follow allowed = 5·n, recommended = 2.5·n and default current = 1.25·n for n
    // anodes; e.g. n = 6 gives 30, 15 and 7.5.
    QTest::newRow("4") << "4" << "не более 20, рекомендуемые значения не более 10)" << "5";
    QTest::newRow("6") << "6" << "не более 30, рекомендуемые значения не более 15)" << "7.5";
    QTest::newRow("10") << "10" << "не более 50, рекомендуемые значения не более 25)" << "12.5";
}

void TestQfcPage::anodeCountSetsLimitsAndCurrent()
{
    QFETCH(QString, anodes); QFETCH(QString, limits); QFETCH(QString, current);
    choose(page->sComboBox2, anodes);
    QVERIFY2(page->sLabel4->text().contains(limits), qPrintable(page->sLabel4->text()));
    QCOMPARE(page->sEdit4->text(), current);
    QVERIFY(fixture->messages.isEmpty());  // the default passes its own check
}

void TestQfcPage::currentCheckedWhileTyping_data()
{
    QTest::addColumn<QString>("anodes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Both bounds are inclusive: for two anodes 10 and 0.1 pass while 10.1 and 0.09 are refused,
    // and the message quotes the maxima even when the value is below the minimum.
    QTest::newRow("2 anodes: 10 accepted") << "2" << "10" << QString();
    QTest::newRow("2 anodes: 10.1 refused") << "2" << "10.1" << currentMessage("10", "5");
    QTest::newRow("0.1 accepted") << "2" << "0.1" << QString();
    QTest::newRow("0.09 refused") << "2" << "0.09" << currentMessage("10", "5");
    QTest::newRow("10 anodes: 50 accepted") << "10" << "50" << QString();
    QTest::newRow("10 anodes: 50.1 refused") << "10" << "50.1" << currentMessage("50", "25");
    // A lone point does not parse as a number, so no check runs and no message appears.
    QTest::newRow("not a number yet: no check") << "2" << "." << QString();
}

void TestQfcPage::currentCheckedWhileTyping()
{
    QFETCH(QString, anodes); QFETCH(QString, typed); QFETCH(QString, message);
    choose(page->sComboBox2, anodes);
    // A report is produced first so the test can see that a refused value hides it.
    page->ButtonQFC->click();
    QVERIFY(page->reportShown());
    // Only messages raised by the edit below are counted.
    fixture->clear();
    // setText alone is enough to trigger the check that typing would.
    page->sEdit4->setText(typed);
    if (message.isEmpty()) {
        QVERIFY(fixture->messages.isEmpty());
        QVERIFY(page->reportShown());
    } else {
        // The message, the report hidden, the field focused with its text selected.
        QCOMPARE(fixture->messages.value(0), message);
        QVERIFY(!page->reportShown());
        QVERIFY(page->PanelPrint->isHidden());
        QCOMPARE(page->sEdit4->selectedText(), typed);
    }
}

void TestQfcPage::placementRefillsDepthAndSpacing()
{
    // A depth chosen before the switch is not kept; the trench list starts again at its first
    // item.
    choose(page->sComboBox1, QStringLiteral("3.5"));
    page->RadioGroup3->clickItem(1);
    // A trench offers depths 1.0 to 3.0 instead of 2.0 to 4.0, and the spacing list is rebuilt
    // from the new first depth, 1.0 to 11.0 over 21 items.
    QCOMPARE(items(page->sComboBox1), (QStringList{"1.0", "1.5", "2.0", "2.5", "3.0"}));
    QCOMPARE(page->sComboBox1->currentText(), QStringLiteral("1.0"));
    QCOMPARE(page->sLabel1->text(), QStringLiteral("Глубина траншеи для монтажа анодного заземлителя, м:"));
    QCOMPARE(page->sComboBox3->count(), 21);
    QCOMPARE(page->sComboBox3->itemText(0), QStringLiteral("1.0"));
    QCOMPARE(page->sComboBox3->itemText(20), QStringLiteral("11.0"));
    page->RadioGroup3->clickItem(0);
    QCOMPARE(items(page->sComboBox1), (QStringList{"2.0", "2.5", "3.0", "3.5", "4.0"}));
    QCOMPARE(page->sLabel1->text(), QStringLiteral("Глубина скважины для монтажа анодного заземлителя, м:"));
    QCOMPARE(page->sComboBox3->itemText(0), QStringLiteral("2.0"));
}

void TestQfcPage::typeRenamesAnodeLabel()
{
    // The anode-count list is the same for both types; only the model suffix in the label changes.
    const QStringList before = items(page->sComboBox2);
    page->RadioGroup4->clickItem(1);
    QCOMPARE(page->sLabel3->text(),
             QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(43), шт.:"));
    QCOMPARE(items(page->sComboBox2), before);
    page->RadioGroup4->clickItem(0);
    QCOMPARE(page->sLabel3->text(),
             QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFC(23), шт.:"));
}

void TestQfcPage::depthRefillsSpacing()
{
    // A chosen spacing is discarded when the depth changes: depth 3.0 resets the spacing to 3.0,
    // and the list, still 21 items at 0.5 m, now ends at 3.0 + 10 = 13.0.
    choose(page->sComboBox3, QStringLiteral("5.5"));
    choose(page->sComboBox1, QStringLiteral("3.0"));
    QCOMPARE(page->sComboBox3->currentText(), QStringLiteral("3.0"));
    QCOMPARE(page->sComboBox3->itemText(20), QStringLiteral("13.0"));
}

void TestQfcPage::calculateShowsReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("placement");
    QTest::addColumn<double>("om");
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("len");
    // Page defaults: h 2.0 (1.0 in a trench), ρ 50, n 2, I 2.5, a = h; the
    // formula's own values are worked out in the formula tests.
    QTest::newRow("23 vertical") << 0 << 0 << 17.03218638283293 << 40.48 << 2.5;
    QTest::newRow("23 horizontal") << 0 << 1 << 35.63531314357691 << 40.48 << 4.7;
}

void TestQfcPage::calculateShowsReport()
{
    QFETCH(int, type); QFETCH(int, placement); QFETCH(double, om); QFETCH(double, year); QFETCH(double, len);
    page->RadioGroup4->clickItem(type);
    page->RadioGroup3->clickItem(placement);
    page->ButtonQFC->click();
    // Any message fails the row and is shown joined.
    QVERIFY2(fixture->messages.isEmpty(), qPrintable(fixture->messages.join('|')));
    QVERIFY(page->reportShown());
    QVERIFY(!page->PanelPrint->isHidden());
    // outOm, outYear and OutLen are compared to 1e-9 rather than for exact equality.
    QVERIFY(qAbs(page->outOm - om) < 1e-9);
    QVERIFY(qAbs(page->outYear - year) < 1e-9);
    QVERIFY(qAbs(page->OutLen - len) < 1e-9);
}

void TestQfcPage::calculationErrors_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("shownAfter");
    // An arithmetic fault leaves the visible state as it was.
    QTest::newRow("ρ 0 divides, report kept") << true << "0" << "" << 0 << kCalcFailed << true;
    QTest::newRow("ρ 0 divides, nothing shown") << false << "0" << "" << 0 << kCalcFailed << false;
    QTest::newRow("spacing 0.5: ln 1 divides") << true << "50" << "0.5" << 0 << kCalcFailed << true;
    // The other failures hide the report.
    QTest::newRow("empty resistivity") << true << "" << "" << 0 << kEmpty << false;
    QTest::newRow("lone point") << true << "." << "" << 0 << kEmpty << false;
    // "-" stands for clearing the spacing text, because an empty column means leave the spacing
    // unchanged.
    QTest::newRow("empty spacing") << true << "50" << "-" << 0 << kEmpty << false;
    // Trench, ρ 0.01, 40 anodes 12 m apart: R ≈ 1.8e-4 ohm, not plausible.
    QTest::newRow("resistance not above 0.01") << true << "0.01" << "12" << 1 << kCalcFailed << false;
}

void TestQfcPage::calculationErrors()
{
    QFETCH(bool, shownBefore); QFETCH(QString, resistivity); QFETCH(QString, spacing);
    QFETCH(int, placement); QFETCH(QString, message); QFETCH(bool, shownAfter);
    // Placement is chosen before the optional first calculation; only the trench row then raises
    // the count to 40, as its implausible-result case needs.
    page->RadioGroup3->clickItem(placement);
    if (shownBefore) {
        page->ButtonQFC->click();
        QVERIFY(page->reportShown());
    }
    if (placement == 1)
        choose(page->sComboBox2, QStringLiteral("40"));
    // Drops messages from the first calculation so only the failing one is compared.
    fixture->clear();
    page->sEdit2->setText(resistivity);
    if (!spacing.isEmpty())
        page->sComboBox3->setEditText(spacing == QLatin1String("-") ? QString() : spacing);
    page->ButtonQFC->click();
    // Exactly one message per failure, with no repeat.
    QCOMPARE(fixture->messages, QStringList{message});
    // The fixture must record the page itself as the message's owner.
    QCOMPARE(fixture->owners.value(0), page.get());
    QCOMPARE(page->reportShown(), shownAfter);
    // PanelPrint visibility follows the report state in every row.
    QCOMPARE(page->PanelPrint->isHidden(), !shownAfter);
    // Typed inputs are kept.
    QCOMPARE(page->sEdit2->text(), resistivity);
}

QTEST_MAIN(TestQfcPage)
#include "tst_qfcpage.moc"
