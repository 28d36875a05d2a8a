// The extended-precision logarithm must give the C library's logl to the
// last bit and raise the same fault flags: the chain and extended-grounder
// results depend on it.
#include <QtTest>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "formulas/lnl.h"

// Checks formulas::lnl against the C library's logl bit for bit, on fixed arguments, on many
// random arguments, and on the fault flags raised for arguments with no finite logarithm.
class TestLnl : public QObject {
    Q_OBJECT
private slots:
    void sameBitsAsLogl_data();
    void sameBitsAsLogl();
    void randomArguments();
    void faultFlags_data();
    void faultFlags();
};

// Any two NaNs count as equal whatever their sign or payload, since == is always false for NaN;
// other values are compared as raw bytes, so +0 and −0 differ, which == would not catch.
static bool sameBits(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0;  // the 80-bit value, not the padding
}

void TestLnl::sameBitsAsLogl_data()
{
    QTest::addColumn<long double>("x");
    const long double inf = std::numeric_limits<long double>::infinity();
    // Each band edge is given both rounded to double first and computed in long double, since the
    // two differ in the low bits, plus the next representable value just outside each edge.
    const struct {
        const char* name;
        long double x;
    } rows[] = {
        {"one", 1.0L},
        {"band edge below (1 - 0.29)", static_cast<long double>(1 - 0.29)},
        {"band edge above (1 + 0.29)", static_cast<long double>(1 + 0.29)},
        {"just outside the band", 1.2900000000000001L},
        // The band's ends as the library compares them, and one step outside.
        {"band end below, extended", 1.0L - static_cast<long double>(0.29)},
        {"band end above, extended", 1.0L + static_cast<long double>(0.29)},
        {"step below the band", std::nextafter(1.0L - static_cast<long double>(0.29), 0.0L)},
        {"step above the band", std::nextafter(1.0L + static_cast<long double>(0.29), 2.0L)},
        {"one", 1.0L},
        {"near one", 1.0000000001L},
        {"half", 0.5L},
        {"well depth term", 2000.0L * 13.6L / 219.0L},
        {"smallest positive", std::numeric_limits<long double>::denorm_min()},
        {"largest", std::numeric_limits<long double>::max()},
        {"infinity", inf},
        {"NaN", std::numeric_limits<long double>::quiet_NaN()},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.x;
}

void TestLnl::sameBitsAsLogl()
{
    QFETCH(long double, x);
    QVERIFY(sameBits(formulas::lnl(x), logl(x)));
}

void TestLnl::randomArguments()
{
    // The fixed seed makes a failing argument reproducible; e raised to an exponent in [−40, 40)
    // spans about 4e-18 to 2e17, while close lies in 0.6 to 1.4 with extra bits below double
    // precision.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> exponent(-40, 40), nearOne(0.6, 1.4);
    for (int i = 0; i < 200000; ++i) {
        const long double wide = std::exp(exponent(random));
        const long double close = nearOne(random) * (1.0L + nearOne(random) * 1e-12L);
        // The message rounds the argument to double, so for close it drops the extended bits that
        // may have caused the mismatch.
        QVERIFY2(sameBits(formulas::lnl(wide), logl(wide)), qPrintable(QString::number(double(wide), 'g', 17)));
        QVERIFY2(sameBits(formulas::lnl(close), logl(close)), qPrintable(QString::number(double(close), 'g', 17)));
    }
}

void TestLnl::faultFlags_data()
{
    QTest::addColumn<long double>("x");
    QTest::addColumn<int>("flag");
    // Each row pairs an argument with the one flag it must raise: 0 gives a pole, while negatives
    // and −infinity have no real logarithm.
    QTest::newRow("ln 0 divides by zero") << 0.0L << int(FE_DIVBYZERO);
    QTest::newRow("ln of a negative is invalid") << -1.0L << int(FE_INVALID);
    QTest::newRow("ln of -infinity is invalid") << -std::numeric_limits<long double>::infinity() << int(FE_INVALID);
}

void TestLnl::faultFlags()
{
    QFETCH(long double, x);
    QFETCH(int, flag);
    // Flags are cleared first so a flag left over from earlier work cannot make the check pass,
    // and volatile keeps the otherwise unused call from being dropped.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double r = formulas::lnl(x);
    Q_UNUSED(r);
    QVERIFY(std::fetestexcept(flag));
}

QTEST_APPLESS_MAIN(TestLnl)
#include "tst_lnl.moc"
