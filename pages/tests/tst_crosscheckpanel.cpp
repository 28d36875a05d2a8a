// The panel "Оценка по классическим формулам" on the pages: shown beside the
// report after "Расчет", with a warning exactly where the model leaves its
// ground, and the page's figures and report the same as without it.
#include <QLabel>
#include <QtTest>

#include <cstring>

#include "pages/common/calcpage.h"
#include "pages/common/crosscheckpanel.h"
#include "pages/testsupport/pageharness.h"

using namespace rules::models;

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using Inputs = QList<QPair<QString, QString>>;

}  // namespace

class TestCrosscheckPanel : public QObject {
    Q_OBJECT
private slots:
    void panelBesideTheReport_data();
    void panelBesideTheReport();
};

void TestCrosscheckPanel::panelBesideTheReport_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Inputs>("inputs");  // input word → text, set as a user does, in this order
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("shot");  // review picture's name, when LADARIT_SHOTS is set

    // Two QFC units at the start-up 2 m: more resistance than one alone.
    QTest::newRow("QFC start-up") << "QFC" << Inputs{} << true << "crosscheck-qfc-warning";
    QTest::newRow("QFC 8 m apart") << "QFC" << Inputs{{"la", "8"}} << false << "crosscheck-qfc-none";
    QTest::newRow("QFS 10 m apart") << "QFS" << Inputs{{"la", "10"}} << false << QString();
    QTest::newRow("QND at 5 ohm·m") << "QND" << Inputs{{"pg", "5"}} << true << QString();
    QTest::newRow("QE in wells") << "QE" << Inputs{} << false << "crosscheck-qe-none";
}

void TestCrosscheckPanel::panelBesideTheReport()
{
    QFETCH(QString, code);
    QFETCH(Inputs, inputs);
    QFETCH(bool, warning);
    QFETCH(QString, shot);
    PageHarness h(code);
    TCalcPage* page = h.page();
    page->resize(1280, 900);
    auto* panel = page->findChild<CrosscheckPanel*>();
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());  // no report yet
    for (const auto& [word, text] : inputs)
        QVERIFY2(h.set(word, text), qPrintable(word));
    h.calculate();
    QVERIFY(h.messages().isEmpty());
    QVERIFY(page->reportShown());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->title(), QStringLiteral("Оценка по классическим формулам"));
    QVERIFY(panel->LabelRange->text().startsWith(QStringLiteral("Диапазон: ")));
    QVERIFY(panel->LabelRatio->text().contains(QStringLiteral("отношение к оценке")));
    const QString warnings = panel->LabelWarnings->text();
    QCOMPARE(warnings != QStringLiteral("Расхождений с классической оценкой нет."), warning);
    // The other panels of the side column do not clip a warning.
    QCoreApplication::processEvents();
    QLabel* text = panel->LabelWarnings;
    QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(QString::number(text->height())));

    // The page's figures and report are the model's for its state, bit for
    // bit, with the panel filled.
    const Evaluation ev = page->model().calculate(page->pageState(), true);
    QVERIFY(ev.ok());
    QCOMPARE(page->results().size(), ev.results.size());
    for (qsizetype i = 0; i < ev.results.size(); ++i)
        QVERIFY2(sameBits(page->results()[i].value, ev.results[i].value), qPrintable(ev.results[i].name()));
    QVERIFY(sameBits(page->outOm, ev.result(QStringLiteral("outOm"))));
    const QString report = h.reportText();
    QVERIFY(report.contains(ev.report.Values.value(0)));
    // Filling the panel again changes nothing of the page.
    panel->showFor(code, page->pageState(), page->outOm);
    QCOMPARE(h.reportText(), report);
    QCOMPARE(panel->LabelWarnings->text(), warnings);

    const QString dir = qEnvironmentVariable("LADARIT_SHOTS");
    if (!dir.isEmpty() && !shot.isEmpty()) {
        QTest::qWait(100);
        QVERIFY(page->grab().save(dir + QLatin1Char('/') + shot + QStringLiteral(".png")));
    }
}

QTEST_MAIN(TestCrosscheckPanel)
#include "tst_crosscheckpanel.moc"
