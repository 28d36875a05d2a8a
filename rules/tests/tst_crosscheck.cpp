// The classical second opinion: each model's grounding as read from its
// constants, and where the warnings must and must not appear.
#include <QtTest>

#include <cmath>

#include "rules/crosscheck.h"
#include "rules/tests/tst_rules.h"

using namespace rules;
using namespace rules::models;

namespace {

models::PageState stateOf(const QString& code, const QString& args)
{
    const Model* model = findModel(code);
    const Request req = request(*model, args);
    return PageState{req.options, model->evaluate(req).inputs};
}

}  // namespace

void TestCrosscheck::geometry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("args");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<double>("length");    // grounder or string, m
    QTest::addColumn<double>("diameter");  // m
    QTest::addColumn<double>("fillLength");
    QTest::addColumn<double>("fillDiameter");  // 0: no activator body
    QTest::addColumn<double>("top");           // m
    QTest::addColumn<double>("count");

    // Borehole column: d + 0.05 = 0.2 m wide, fill 1.9 + 0.1 m; middle at 2 m.
    QTest::newRow("QFS 23 vertical in activator") << "QFS"
                                                  << "" << true << 1.6 << 0.05 << 2.0 << 0.2 << 1.2 << 2.0;
    // Trench fill 0.3 m × 0.3 m as a round body of the same section: √(4·0.09/π).
    QTest::newRow("QFS 43 trench in activator")
        << "QFS"
        << "type=43 placement=horizontal" << false << 1.5 << 0.08 << 1.9 << 0.338514 << 1.0 << 2.0;
    // 0.05 m³ over 0.91 m: √(4·0.054945/π) = 0.264497 m.
    QTest::newRow("QNS trench in activator")
        << "QNS"
        << "placement=horizontal" << false << 0.91 << 0.06 << 0.91 << 0.264497 << 1.0 << 2.0;
    QTest::newRow("QFC 43") << "QFC"
                            << "type=43" << true << 1.4 << 0.2 << 0.0 << 0.0 << 1.3 << 2.0;
    // 2·6.25/123.51 = 0.101206 m; the string's top at 7 − 6.25 m.
    QTest::newRow("QFD local, two wells")
        << "QFD"
        << "bedding=local nc=2" << true << 6.25 << 0.101206 << 0.0 << 0.0 << 0.75 << 2.0;
    // One electrode: L0 = 0, filled 1.78 m of a casing 219 − 2·10 mm inside.
    QTest::newRow("QND closed") << "QND"
                                << "" << true << 1.78 << 0.06 << 1.78 << 0.199 << 198.22 << 1.0;
    QTest::newRow("QND open") << "QND"
                              << "well=open" << true << 2.78 << 0.245 << 0.0 << 0.0 << 197.22 << 1.0;
    // 0.048 m = 2/41.67; (50 + 2.5) m filled in 219 − 2·12 mm.
    QTest::newRow("QE in wells") << "QE"
                                 << "" << true << 52.5 << 0.047996 << 52.5 << 0.195 << 147.5 << 1.0;
    QTest::newRow("QE in a trench") << "QE"
                                    << "placement=horizontal" << false << 14.0 << 0.047996 << 0.0 << 0.0 << 3.0 << 1.0;
}

void TestCrosscheck::geometry()
{
    QFETCH(QString, code);
    QFETCH(QString, args);
    QFETCH(bool, vertical);
    QFETCH(double, length);
    QFETCH(double, diameter);
    QFETCH(double, fillLength);
    QFETCH(double, fillDiameter);
    QFETCH(double, top);
    QFETCH(double, count);
    const std::optional<crosscheck::Geometry> g = crosscheck::geometryOf(code, stateOf(code, args));
    QVERIFY(g);
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-5; };
    QCOMPARE(g->vertical, vertical);
    QVERIFY2(near(g->anode.length, length), qPrintable(QString::number(g->anode.length)));
    QVERIFY2(near(g->anode.diameter, diameter), qPrintable(QString::number(g->anode.diameter)));
    QCOMPARE(bool(g->backfill), fillDiameter > 0);
    if (g->backfill) {
        QVERIFY2(near(g->backfill->length, fillLength), qPrintable(QString::number(g->backfill->length)));
        QVERIFY2(near(g->backfill->diameter, fillDiameter), qPrintable(QString::number(g->backfill->diameter)));
    }
    QVERIFY2(near(g->top, top), qPrintable(QString::number(g->top)));
    QCOMPARE(g->count, count);
}

void TestCrosscheck::warnings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QStringList>("expected");  // a fragment of each warning, in order; none other may appear

    const QString high = QStringLiteral("больше верхней границы"), low = QStringLiteral("меньше нижней границы"),
                  spacing = QStringLiteral("меньше 1 м"), group = QStringLiteral("чем у одного заземлителя"),
                  independent = QStringLiteral("независимых"), rho = QStringLiteral("Удельное сопротивление грунта");
    // Well-spread rows: the model within the classical range.
    QTest::newRow("QFC 8 m apart") << "QFC"
                                   << "la=8" << QStringList{};
    QTest::newRow("QFC 12 m apart") << "QFC"
                                    << "la=12" << QStringList{};
    // Defaults: two units 17.03 ohm, one alone at most 16.4 ohm.
    QTest::newRow("QFC defaults") << "QFC"
                                  << "" << QStringList{high, group};
    // 100 m apart: 4.64 ohm, two independent units at least 6.9 ohm.
    QTest::newRow("QFC 100 m apart") << "QFC"
                                     << "la=100" << QStringList{low, independent};
    // ln(2·0.55) is nearly 0: 244 ohm.
    QTest::newRow("QFC 0.55 m apart") << "QFC"
                                      << "la=0.55" << QStringList{high, spacing, group};
    QTest::newRow("QFS 43 in local soil, 10 m apart") << "QFS"
                                                      << "type=43 bedding=local la=10" << QStringList{};
    // Chains follow ρ only in a middle band.
    QTest::newRow("QND at 100 ohm·m") << "QND"
                                      << "pg=100" << QStringList{};
    QTest::newRow("QND at 5 ohm·m") << "QND"
                                    << "pg=5" << QStringList{low, rho};
    QTest::newRow("QND at 500 ohm·m") << "QND"
                                      << "pg=500" << QStringList{rho};
    QTest::newRow("QE in wells, defaults") << "QE"
                                           << "" << QStringList{};
    // A single deep well: the model falls 3–4× with depth, the classical
    // resistance a few per cent; at 200 m it is still 1.66 times the range.
    QTest::newRow("QFD one well 200 m deep") << "QFD"
                                             << "bedding=local hc=200" << QStringList{high};
}

void TestCrosscheck::warnings()
{
    QFETCH(QString, code);
    QFETCH(QString, args);
    QFETCH(QStringList, expected);
    const Evaluation ev = evaluate(code, args);
    QVERIFY(ev.ok());
    const std::optional<crosscheck::Crosscheck> c =
        crosscheck::crosscheck(code, request(*findModel(code), args).options, ev);
    QVERIFY(c);
    QCOMPARE(c->model, ev.result(QStringLiteral("outOm")));
    QVERIFY(c->low > 0 && c->low <= c->high);
    QVERIFY2(c->warnings.size() == expected.size(), qPrintable(c->warnings.join(QLatin1Char('\n'))));
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(c->warnings[i].contains(expected[i]), qPrintable(c->warnings[i]));
}

void TestCrosscheck::notANumber()
{
    // An input that is no number yet gives no second opinion rather than a
    // range of zeros.
    models::PageState st = stateOf(QStringLiteral("QFC"), QString());
    for (Field& f : st.inputs)
        if (f.name == QLatin1String("pg"))
            f.text = QStringLiteral("5.");
    QVERIFY(crosscheck::geometryOf(QStringLiteral("QFC"), st));
    for (Field& f : st.inputs)
        if (f.name == QLatin1String("la"))
            f.text = QString();
    QVERIFY(!crosscheck::geometryOf(QStringLiteral("QFC"), st));
    QVERIFY(!crosscheck::crosscheck(QStringLiteral("QFC"), st, 17.0));
}
