// The complete ferrosilicon grounder formula against values worked out by hand.
#include <QtTest>

#include <cmath>

#include "formulas/surface.h"

using formulas::CalcStatus;

// Checks formulas::QFC on four rows worked out by hand, covering both grounder types and both
// layouts, and checks that faulty or unknown inputs leave the caller's outputs untouched.
class TestQfc : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void faults_data();
    void faults();
    void unknownTypeLeavesOutputs();
};

// The tolerance is relative for |b| ≥ 1 and absolute below: for b = 40.48 the results may differ
// by at most 4.048e-8.
static bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

void TestQfc::values_data()
{
    QTest::addColumn<double>("hc");
    QTest::addColumn<double>("pg");
    QTest::addColumn<double>("ne");
    QTest::addColumn<double>("ia");
    QTest::addColumn<double>("la");
    // In the rows, type23 0 selects type 23 and 1 type 43, and typeV 0 selects vertical and 1
    // horizontal.
    QTest::addColumn<int>("type23");
    QTest::addColumn<int>("typeV");
    QTest::addColumn<double>("om");
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("len");

    // Type 23, vertical, page defaults:
    // A = 0.32·50 / (2·ln 4) = 5.770780164 ; + 0.5·ln(8.7/7.3) = 0.087724338 -> 5.858504502
    // B = ln((√(64 + 2.25) + 1.5)/8) + 0.042/50 + 2.72 = 0.186418537 + 0.00084 + 2.72 = 2.907258393
    // R = A·B = 17.032186383 ; T = 70.84·2 / (0.2·(15 + 2.5)) = 40.48 ; L = 0.5 + 1·2 = 2.5
    QTest::newRow("23 vertical defaults")
        << 2.0 << 50.0 << 2.0 << 2.5 << 2.0 << 0 << 0 << 17.03218638283293 << 40.48 << 2.5;
    // Type 43, vertical: A = 0.31·100/(10·ln 10) = 1.346280233 ; + 0.5·ln(12.6/11.4) = 0.050074390
    // B = ln((√(144 + 1.96) + 1.4)/12) + 0.028/100 + 2.52 = 0.116403614 + 0.00028 + 2.52
    // T = 132.44·10 / (0.2·(75 + 12.5)) = 75.68 ; L = 2.5 + 9·5 = 47.5
    QTest::newRow("43 vertical") << 3.0 << 100.0 << 10.0 << 12.5 << 5.0 << 1 << 0 << 3.6817453545548173 << 75.68
                                 << 47.5;
    // Type 23, horizontal (no end correction): A = 16/(2·ln 2) = 11.541560327
    // B = ln((√(16 + 2.25) + 1.5)/4) + 0.00084 + 2.72 = 0.366724604 + 2.72084 ; L = 1.85·2 + 1 = 4.7
    QTest::newRow("23 horizontal") << 1.0 << 50.0 << 2.0 << 2.5 << 1.0 << 0 << 1 << 35.63531314357691 << 40.48 << 4.7;
    // Type 43, horizontal: A = 0.31·120.5/(6·ln 7) = 3.199445430 ; L = 1.75·6 + 5·3.5 = 28.0
    QTest::newRow("43 horizontal") << 2.5 << 120.5 << 6.0 << 7.5 << 3.5 << 1 << 1 << 8.509817826968035 << 75.68 << 28.0;
}

void TestQfc::values()
{
    QFETCH(double, hc);
    QFETCH(double, pg);
    QFETCH(double, ne);
    QFETCH(double, ia);
    QFETCH(double, la);
    QFETCH(int, type23);
    QFETCH(int, typeV);
    QFETCH(double, om);
    QFETCH(double, year);
    QFETCH(double, len);
    double r = 0, t = 0, l = 0;
    // The inputs come in the order hc, pg, ne, ia, la, then the two type selectors, with R, T and
    // L returned through references.
    QCOMPARE(formulas::QFC(hc, pg, ne, ia, la, type23, typeV, r, t, l), CalcStatus::Ok);
    QVERIFY2(near(r, om), qPrintable(QString::number(r, 'g', 17)));
    QVERIFY2(near(t, year), qPrintable(QString::number(t, 'g', 17)));
    QVERIFY2(near(l, len), qPrintable(QString::number(l, 'g', 17)));
}

void TestQfc::faults_data()
{
    // Only resistivity, spacing and depth vary here; the call fixes ne = 2, ia = 2.5 and type 23
    // vertical. For example, spacing 0.5 gives 2a = 1 and ln 1 = 0 as a divisor.
    QTest::addColumn<double>("pg");
    QTest::addColumn<double>("la");
    QTest::addColumn<double>("hc");
    QTest::newRow("resistivity 0: m/ρ divides by zero") << 0.0 << 2.0 << 2.0;
    QTest::newRow("spacing 0.5: ln(2a) = 0 divides") << 50.0 << 0.5 << 2.0;
    QTest::newRow("spacing 0: ln 0") << 50.0 << 0.0 << 2.0;
    QTest::newRow("depth at the end correction: 4h = d") << 50.0 << 2.0 << 0.175;
}

void TestQfc::faults()
{
    QFETCH(double, pg);
    QFETCH(double, la);
    QFETCH(double, hc);
    // The sentinels are negative and distinct, so any output written before the fault was reported
    // would show up.
    double r = -1, t = -2, l = -3;
    QCOMPARE(formulas::QFC(hc, pg, 2, 2.5, la, 0, 0, r, t, l), CalcStatus::Fault);
    // Outputs keep what they held before the failed calculation.
    QCOMPARE(r, -1.0);
    QCOMPARE(t, -2.0);
    QCOMPARE(l, -3.0);
}

void TestQfc::unknownTypeLeavesOutputs()
{
    double r = 7, t = 8, l = 9;
    // A type23 value of 2 is neither type, so QFC reports Invalid rather than Fault, and all three
    // outputs must keep their values.
    QCOMPARE(formulas::QFC(2, 50, 2, 2.5, 2, 2, 0, r, t, l), CalcStatus::Invalid);
    QCOMPARE(r, 7.0);
    QCOMPARE(t, 8.0);
    QCOMPARE(l, 9.0);
}

QTEST_APPLESS_MAIN(TestQfc)
#include "tst_qfc.moc"
