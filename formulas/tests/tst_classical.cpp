// The classical groundbed formulas against published worked examples and
// against each other where one is the limit of another.
#include <QtTest>

#include <cmath>

#include "formulas/classical.h"

namespace cl = formulas::classical;

namespace {

// Published examples are given in ohm·cm, feet and inches.
constexpr double kOhmCm = 0.01;  // ohm·cm → ohm·m
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;

double relative(double value, double expected) { return std::fabs(value - expected) / expected; }

}  // namespace

class TestClassical : public QObject {
    Q_OBJECT
private slots:
    void publishedSingleElectrodes_data();
    void publishedSingleElectrodes();
    void publishedRowLiesBetweenTheSpacingTerms();
    void buriedRodSpansSurfaceAndFullSpace();
    void horizontalRodMatchesDwightSeries();
    void backfillLayerLowersTheAnodeAlone();
    void outOfReach_data();
    void outOfReach();
};

void TestClassical::publishedSingleElectrodes_data()
{
    QTest::addColumn<double>("rho");       // ohm·m
    QTest::addColumn<double>("length");    // m
    QTest::addColumn<double>("diameter");  // m
    QTest::addColumn<double>("published");
    QTest::addColumn<double>("tolerance");  // relative

    // Dwight by hand for the first row: ρ = 20 ohm·m, L = 2.1336 m, d = 0.254 m:
    // 20/(2π·2.1336)·(ln 67.2 − 1) = 1.49189·3.20775 = 4.786 ohm (published 4.77).
    QTest::newRow("backfill column 10 in x 84 in, 2000 ohm·cm")
        << 2000 * kOhmCm << 84 * kInch << 10 * kInch << 4.77 << 0.01;
    // Per 1000 ohm·cm: 10/(2π·33.83)·(ln 1775.9 − 1) = 0.305 ohm (published 0.31).
    QTest::newRow("deep coke column 111 ft x 6 in, 1000 ohm·cm")
        << 1000 * kOhmCm << 111 * kFoot << 6 * kInch << 0.31 << 0.03;
    // 20/(2π·1.524)·(ln 160 − 1) = 8.512 ohm (published 8.53).
    QTest::newRow("canister 3 in x 5 ft, 2000 ohm·cm") << 2000 * kOhmCm << 5 * kFoot << 3 * kInch << 8.53 << 0.01;
    // 45/(2π·1.524)·(ln 240 − 1) = 21.056 ohm (published 21.06).
    QTest::newRow("packaged anode 2 in x 60 in, 4500 ohm·cm")
        << 4500 * kOhmCm << 60 * kInch << 2 * kInch << 21.06 << 0.005;
    // 18/(2π·3.048)·(ln 120 − 1) = 3.560 ohm (published 3.6, two figures).
    QTest::newRow("coke column 10 ft x 8 in, 1800 ohm·cm") << 1800 * kOhmCm << 10 * kFoot << 8 * kInch << 3.6 << 0.015;
}

void TestClassical::publishedSingleElectrodes()
{
    QFETCH(double, rho);
    QFETCH(double, length);
    QFETCH(double, diameter);
    QFETCH(double, published);
    QFETCH(double, tolerance);
    const std::optional<double> r = cl::verticalRod(rho, length, diameter);
    QVERIFY(r);
    QVERIFY2(relative(*r, published) <= tolerance, qPrintable(QString::number(*r)));
}

void TestClassical::publishedRowLiesBetweenTheSpacingTerms()
{
    // Three backfill columns 10 in x 84 in, 20 ft apart, 2000 ohm·cm: 1.87 ohm published.
    // Sunde: 4.786/3 + 20/(π·3·6.096)·ln 1.968 = 1.5952 + 0.2357 = 1.831 ohm;
    // harmonic: 1.5952 + 20/(π·6.096·9)·(3·1.5 − 2) = 1.5952 + 0.2901 = 1.885 ohm.
    const double rho = 2000 * kOhmCm, spacing = 20 * kFoot;
    const double single = cl::verticalRod(rho, 84 * kInch, 10 * kInch).value();
    const double sunde = cl::rowSunde(single, rho, 3, spacing).value();
    const double harmonic = cl::rowHarmonic(single, rho, 3, spacing).value();
    QVERIFY2(sunde < 1.87 && 1.87 < harmonic, qPrintable(QStringLiteral("%1 %2").arg(sunde).arg(harmonic)));
    QVERIFY(relative(sunde, 1.831) < 1e-3);
    QVERIFY(relative(harmonic, 1.885) < 1e-3);
    // One electrode is a row of one, whatever the spacing.
    QCOMPARE(cl::rowSunde(single, rho, 1, 0).value(), single);
    QCOMPARE(cl::rowHarmonic(single, rho, 1, 0).value(), single);
    // Long rows: the logarithm is the harmonic sum's limit (0.656 = e^(γ−1)).
    const double longSunde = cl::rowSunde(single, rho, 400, spacing).value();
    QVERIFY(relative(cl::rowHarmonic(single, rho, 400, spacing).value(), longSunde) < 0.002);
}

void TestClassical::buriedRodSpansSurfaceAndFullSpace()
{
    // At the surface the image makes Dwight's rod; far down the image fades.
    const double rho = 100, length = 6.25, diameter = 0.101;
    const double dwight = cl::verticalRod(rho, length, diameter).value();
    const double full = cl::rodFullSpace(rho, length, diameter).value();
    QVERIFY(relative(cl::buriedVerticalRod(rho, length, diameter, 0).value(), dwight) < 1e-12);
    const double deep = cl::buriedVerticalRod(rho, length, diameter, 1000).value();
    QVERIFY(deep > full && relative(deep, full) < 0.002);
    // In between it falls with depth, and only by about the image's share.
    const double mid = cl::buriedVerticalRod(rho, length, diameter, 20).value();
    QVERIFY(deep < mid && mid < dwight);
    // ln 2 / (ln(4L/d) − 1) of the full-space rod: 0.693/4.514 = 15 %.
    QVERIFY(std::fabs(dwight / full - 1 - std::log(2.0) / (std::log(4 * length / diameter) - 1)) < 1e-12);
}

void TestClassical::horizontalRodMatchesDwightSeries()
{
    // Dwight's buried horizontal wire of length 2l at depth s/2:
    // ρ/(4πl)·(ln(4l/a) + ln(4l/s) − 2 + s/(2l) − s²/(16l²) + s⁴/(512l⁴)).
    // l = 50 m, a = 0.024 m, s = 2 m, ρ = 100 ohm·m:
    // 0.159155·(9.02802 + 4.60517 − 2 + 0.02 − 0.0001) = 1.8546 ohm.
    const double r = cl::horizontalRod(100, 100, 0.048, 1).value();
    QVERIFY2(relative(r, 1.8546) < 5e-4, qPrintable(QString::number(r, 'g', 8)));
    // Deeper is lower; resistance scales with ρ.
    QVERIFY(cl::horizontalRod(100, 100, 0.048, 3).value() < r);
    QVERIFY(relative(cl::horizontalRod(10, 100, 0.048, 1).value(), r / 10) < 1e-12);
}

void TestClassical::backfillLayerLowersTheAnodeAlone()
{
    // 1.6 m x 0.05 m anode in a 0.25 m column of 0.5 ohm·m backfill at 50 ohm·m:
    // column 50/(2π·1.6)·(ln 51.2 − 1) = 14.60 ohm, layer 0.5/(2π·1.6)·ln 5 = 0.080 ohm,
    // anode alone 50/(2π·1.6)·(ln 256 − 1) = 22.60 ohm.
    const double column = cl::verticalRod(50, 1.6, 0.25).value();
    const double layer = cl::backfillLayer(0.5, 1.6, 0.25, 0.05).value();
    QVERIFY(relative(column, 14.60) < 1e-3);
    QVERIFY(relative(layer, 0.0800) < 1e-3);
    QVERIFY(column + layer < cl::verticalRod(50, 1.6, 0.05).value());
}

void TestClassical::outOfReach_data()
{
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("depth");
    QTest::newRow("no resistivity") << 0.0 << 1.6 << 0.05 << 1.0;
    QTest::newRow("negative resistivity") << -5.0 << 1.6 << 0.05 << 1.0;
    QTest::newRow("length not above diameter") << 50.0 << 0.05 << 0.05 << 1.0;
    QTest::newRow("no diameter") << 50.0 << 1.6 << 0.0 << 1.0;
    QTest::newRow("NaN length") << 50.0 << std::nan("") << 0.05 << 1.0;
    QTest::newRow("infinite resistivity") << HUGE_VAL << 1.6 << 0.05 << 1.0;
}

void TestClassical::outOfReach()
{
    QFETCH(double, rho);
    QFETCH(double, length);
    QFETCH(double, diameter);
    QFETCH(double, depth);
    QVERIFY(!cl::verticalRod(rho, length, diameter));
    QVERIFY(!cl::rodFullSpace(rho, length, diameter));
    QVERIFY(!cl::buriedVerticalRod(rho, length, diameter, depth));
    QVERIFY(!cl::horizontalRod(rho, length, diameter, depth));
    // Rows and layers refuse what no electrode could give.
    QVERIFY(!cl::rowSunde(1.0, 50, 0, 5));
    QVERIFY(!cl::rowHarmonic(1.0, 50, 3, 0));
    QVERIFY(!cl::backfillLayer(0.5, 1.6, 0.05, 0.25));
    // A rod on the surface, half in the air, has no buried formula.
    QVERIFY(!cl::horizontalRod(50, 1.6, 0.05, 0));
}

QTEST_APPLESS_MAIN(TestClassical)
#include "tst_classical.moc"
