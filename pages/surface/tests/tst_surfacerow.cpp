// The surface grounder pages (QFS, QNS, QLS) as the user drives them: the
// start-up state, the bedding, placement and type switches with the controls
// they enable and the lists they refill, and the order of the report and the
// result check. The figures themselves are compared with the calculator in
// tst_parity.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "pages/common/radiogroup.h"
#include "pages/surface/TFrameQFS.h"
#include "pages/surface/TFrameQNS.h"
#include "pages/testsupport/pageharness.h"

static const QString kHeight = QStringLiteral("Высота засыпки коксо-минерального активатора в скважине, м:");
static const QString kLength = QStringLiteral("Длина засыпки коксо-минерального активатора в скважине, м:");

class TestSurfaceRow : public QObject {
    Q_OBJECT
private slots:
    void startupState_data();
    void startupState();
    void beddingSwitch_data();
    void beddingSwitch();
    void trenchActivatorControls_data();
    void trenchActivatorControls();
    void fillCaptionsFollowPlacementOnlyWithActivator();
    void typeSwitchRefillsCountAndLimits();
    void depthResetsSpacing_data();
    void depthResetsSpacing();
    void sameLimitTwice();
    void trenchVolumeChoiceInReport();
    void missingTemplateStillChecksResult();
};

void TestSurfaceRow::startupState_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<int>("anodes");
    QTest::addColumn<int>("spacings");
    QTest::addColumn<QString>("limits");
    QTest::addColumn<QString>("current");
    QTest::newRow("QFS") << "QFS"
                         << "«Ладарит»-QFS"
                         << "100" << 26 << 21 << "не более 8, рекомендуемые значения не более 4)"
                         << "2";
    QTest::newRow("QNS") << "QNS"
                         << "«Ладарит»-QN поверхностные"
                         << "50" << 17 << 5 << "не более 6, рекомендуемые значения не более 6)"
                         << "3";
    QTest::newRow("QLS") << "QLS"
                         << "«Ладарит»-QLS"
                         << "50" << 11 << 5 << "не более 9, рекомендуемые значения не более 9)"
                         << "4.5";
}

void TestSurfaceRow::startupState()
{
    QFETCH(QString, model);
    QFETCH(QString, title);
    QFETCH(QString, resistivity);
    QFETCH(int, anodes);
    QFETCH(int, spacings);
    QFETCH(QString, limits);
    QFETCH(QString, current);
    PageHarness h(model);
    auto* page = h.as<TSurfaceRowFrame>();
    QCOMPARE(page->sLabel8->text(), title);
    QCOMPARE(page->sEdit2->text(), resistivity);
    QCOMPARE(items(page->sComboBox1), (QStringList{"2.0", "2.5", "3.0", "3.5", "4.0"}));
    QCOMPARE(items(page->sEdit1), (QStringList{"0.150", "0.200", "0.250", "0.300", "0.350"}));
    QVERIFY(page->sEdit1->isEnabled());
    QCOMPARE(page->sComboBox2->count(), anodes);
    QCOMPARE(page->sComboBox3->count(), spacings);
    QCOMPARE(page->sComboBox3->currentText(), QStringLiteral("2.0"));
    QVERIFY2(page->sLabel4->text().contains(limits), qPrintable(page->sLabel4->text()));
    QCOMPARE(page->sEdit4->text(), current);
    // The volume choice: disabled and empty; never shown on QFS.
    QVERIFY(!page->sComboBox4->isEnabled());
    QCOMPARE(page->sComboBox4->count(), 0);
    QCOMPARE(page->sComboBox4->isHidden(), model == QLatin1String("QFS"));
    QCOMPARE(page->RadioGroup1->itemIndex(), 0);
    QCOMPARE(page->RadioGroup3->itemIndex(), 0);
    if (auto* qfs = h.as<TFrameQFS>()) {
        QVERIFY(qfs->sEditlc->isEnabled());
        QCOMPARE(qfs->sEditlc->text(), QStringLiteral("1.9"));
        QVERIFY(!qfs->sEditA->isEnabled() && !qfs->sEditB->isEnabled());
        QCOMPARE(qfs->sEditA->text(), QStringLiteral("0.3"));
    }
    QVERIFY(!page->reportShown());
    QVERIFY(h.messages().isEmpty());
}

void TestSurfaceRow::beddingSwitch_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("QFS") << "QFS";
    QTest::newRow("QNS") << "QNS";
}

void TestSurfaceRow::beddingSwitch()
{
    // Local soil empties and disables the diameter (and on QFS the fill);
    // the activator brings the diameter list back with its first item.
    QFETCH(QString, model);
    PageHarness h(model);
    auto* page = h.as<TSurfaceRowFrame>();
    QVERIFY(h.set(QStringLiteral("d"), QStringLiteral("0.300")));
    QVERIFY(h.choose(QStringLiteral("bedding"), 1));
    QVERIFY(!page->sEdit1->isEnabled());
    QVERIFY(!page->sLabel6->isEnabled());
    QCOMPARE(page->sEdit1->count(), 0);
    QCOMPARE(page->sComboBox4->count(), 0);
    if (auto* qfs = h.as<TFrameQFS>())
        QVERIFY(!qfs->sEditlc->isEnabled() && !qfs->sLabellc->isEnabled());
    QVERIFY(h.choose(QStringLiteral("bedding"), 0));
    QVERIFY(page->sEdit1->isEnabled());
    QCOMPARE(page->sEdit1->count(), 5);
    QCOMPARE(page->sEdit1->currentText(), QStringLiteral("0.150"));
    if (auto* qfs = h.as<TFrameQFS>())
        QVERIFY(qfs->sEditlc->isEnabled());
}

void TestSurfaceRow::trenchActivatorControls_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("QFS") << "QFS";
    QTest::newRow("QLS") << "QLS";
}

void TestSurfaceRow::trenchActivatorControls()
{
    // In a trench the diameter is not used; the volume choice is (QNS, QLS)
    // or the fill dimensions are (QFS).
    QFETCH(QString, model);
    PageHarness h(model);
    auto* page = h.as<TSurfaceRowFrame>();
    QVERIFY(h.choose(QStringLiteral("placement"), 1));
    QVERIFY(!page->sEdit1->isEnabled());
    QCOMPARE(page->sEdit1->count(), 0);
    QVERIFY(page->sComboBox4->isEnabled());
    QCOMPARE(items(page->sComboBox4).value(1), QStringLiteral("0.075 [1.5 мешка]"));
    QCOMPARE(page->sComboBox4->currentIndex(), 0);
    if (auto* qfs = h.as<TFrameQFS>())
        QVERIFY(qfs->sEditA->isEnabled() && qfs->sEditB->isEnabled() && qfs->sEditlc->isEnabled());
    QVERIFY(h.choose(QStringLiteral("placement"), 0));
    QVERIFY(page->sEdit1->isEnabled());
    QVERIFY(!page->sComboBox4->isEnabled());
    QCOMPARE(page->sComboBox4->count(), 0);
}

void TestSurfaceRow::fillCaptionsFollowPlacementOnlyWithActivator()
{
    PageHarness h(QStringLiteral("QFS"));
    auto* page = h.as<TFrameQFS>();
    // With "КМА" a trench exchanges the height and length captions.
    QVERIFY(h.choose(QStringLiteral("placement"), 1));
    QCOMPARE(page->sLabellc->text(), kLength);
    QCOMPARE(page->sLabel9->text(), kHeight);
    QVERIFY(h.choose(QStringLiteral("placement"), 0));
    QCOMPARE(page->sLabellc->text(), kHeight);
    // Local soil, then a trench, then "КМА": the captions are changed by the
    // placement switch only while "КМА" is chosen, so they stay as they were.
    QVERIFY(h.choose(QStringLiteral("bedding"), 1));
    QVERIFY(h.choose(QStringLiteral("placement"), 1));
    QVERIFY(h.choose(QStringLiteral("bedding"), 0));
    QCOMPARE(page->sLabellc->text(), kHeight);
    QCOMPARE(page->sLabel9->text(), kLength);
    QVERIFY(page->sEditA->isEnabled());  // the enabled states do follow the placement
}

void TestSurfaceRow::typeSwitchRefillsCountAndLimits()
{
    PageHarness h(QStringLiteral("QFS"));
    auto* page = h.as<TFrameQFS>();
    QVERIFY(h.set(QStringLiteral("ne"), QStringLiteral("50")));
    QVERIFY(h.choose(QStringLiteral("type"), 1));
    QCOMPARE(page->sLabel3->text(),
             QStringLiteral("Количество анодов в анодном заземлителе \"Ладарит\"-QFS(43), шт.:"));
    QCOMPARE(page->sComboBox2->count(), 20);
    QCOMPARE(page->sComboBox2->currentText(), QStringLiteral("2"));
    QVERIFY(page->sLabel4->text().contains(QStringLiteral("не более 10, рекомендуемые значения не более 5)")));
    QCOMPARE(page->sEdit4->text(), QStringLiteral("2.5"));
    QVERIFY(h.messages().isEmpty());
}

void TestSurfaceRow::depthResetsSpacing_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("spacings");
    QTest::newRow("QNS: steps of 1 m up to depth + 4") << "QNS" << QStringList{"3.5", "4.5", "5.5", "6.5", "7.5"};
    QTest::newRow("QFS: steps of 0.5 m up to depth + 10") << "QFS" << QStringList{"3.5", "4.0"};
}

void TestSurfaceRow::depthResetsSpacing()
{
    QFETCH(QString, model);
    QFETCH(QStringList, spacings);
    PageHarness h(model);
    auto* page = h.as<TSurfaceRowFrame>();
    QVERIFY(h.set(QStringLiteral("la"), QStringLiteral("5.0")));
    QVERIFY(h.set(QStringLiteral("hc"), QStringLiteral("3.5")));
    QCOMPARE(page->sComboBox3->currentText(), QStringLiteral("3.5"));
    QCOMPARE(items(page->sComboBox3).mid(0, spacings.size()), spacings);
}

void TestSurfaceRow::sameLimitTwice()
{
    PageHarness h(QStringLiteral("QNS"));
    auto* page = h.as<TFrameQNS>();
    QVERIFY(h.set(QStringLiteral("ne"), QStringLiteral("34")));
    QVERIFY(page->sLabel4->text().contains(QStringLiteral("не более 102, рекомендуемые значения не более 102)")));
    QVERIFY(h.set(QStringLiteral("ia"), QStringLiteral("102")));
    QVERIFY(h.messages().isEmpty());
    QVERIFY(h.set(QStringLiteral("ia"), QStringLiteral("102.5")));
    QCOMPARE(h.messages().size(), 1);
    QVERIFY(h.messages().first().contains(QStringLiteral("не более 102!\r\nРекомендуемая")));
    QVERIFY(h.messages().first().endsWith(QStringLiteral("не более 102!")));
}

void TestSurfaceRow::trenchVolumeChoiceInReport()
{
    // Two grounders with 0.075 m³ (1.5 bags) each: 0.15 m³, 0.120 t, 3 bags.
    PageHarness h(QStringLiteral("QNS"));
    QVERIFY(h.choose(QStringLiteral("placement"), 1));
    QVERIFY(h.set(QStringLiteral("v"), QStringLiteral("0.075 [1.5 мешка]")));
    h.calculate();
    QVERIFY2(h.messages().isEmpty(), qPrintable(h.messages().join('|')));
    const QString text = h.reportText();
    QVERIFY2(text.contains(QStringLiteral("0.15")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("0.120")));
    QVERIFY(text.contains(QStringLiteral("0.075 [1.5 мешка]")));
}

void TestSurfaceRow::missingTemplateStillChecksResult()
{
    // These pages build the report before the result check: a missing
    // template gives its message, and the page stays on its inputs (no
    // report of these inputs to show); the result check still runs.
    PageHarness h(QStringLiteral("QFS"));
    auto* page = h.as<TFrameQFS>();
    QTemporaryDir empty;
    const QString data = empty.path() + QStringLiteral("/Datas/");
    page->setDataPath(data);
    h.calculate();
    QCOMPARE(h.messages(),
             QStringList{QStringLiteral("Не удалось найти файл:\r\n") + data + QStringLiteral("Templates/QFS3.tpl")});
    QVERIFY(!page->reportShown());
    QVERIFY(page->outOm > 0.01);
    // An implausible result also says so after the missing template.
    QVERIFY(h.choose(QStringLiteral("placement"), 1));
    QVERIFY(h.set(QStringLiteral("ne"), QStringLiteral("52")));
    QVERIFY(h.set(QStringLiteral("pg"), QStringLiteral("0.001")));
    QVERIFY(h.set(QStringLiteral("la"), QStringLiteral("11")));
    h.fixture().clear();
    h.calculate();
    QCOMPARE(h.messages(),
             (QStringList{QStringLiteral("Не удалось найти файл:\r\n") + data + QStringLiteral("Templates/QFS4_1.tpl"),
                          kCalcFailedMessage}));
    QVERIFY(!page->reportShown());
}

QTEST_MAIN(TestSurfaceRow)
#include "tst_surfacerow.moc"
