// Extended grounder formulas QE against values worked out independently
// (expected_values.py; the steps of one case per procedure are written out
// below, rounded to ten digits).
#include <QtTest>

#include "formulas/tests/formula_rows.h"
#include "formulas/extended.h"

using namespace formula_rows;
using namespace formulas;

namespace {

// Adapters: the procedures take outOm, outYear, outLen first (o[0..2]) and,
// in wells, Vkma and Mkma last (o[3..4]).
const Procedures kProcedures = {
    {"QEVertical",
     [](const Values& v, Values& o) {
         return CalcQEVertical(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], o[3], o[4]);
     }},
    {"QEHorizontal",
     [](const Values& v, Values& o) { return CalcQEHorizontal(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4]); }},
};

void row(const char* name, const char* procedure, const Values& inputs, const Values& expected)
{
    QTest::newRow(name) << QString::fromLatin1(procedure) << inputs << expected;
}

void faultRow(const char* name, const char* procedure, const Values& inputs)
{
    QTest::newRow(name) << QString::fromLatin1(procedure) << inputs;
}

}  // namespace

class TestExtendedFormulas : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values() { checkValues(kProcedures); }
    void faults_data();
    void faults() { checkFault(kProcedures); }
};

void TestExtendedFormulas::values_data()
{
    addValueColumns();
    // Inputs ne, le, hc, dc, s, ρ, nc, I, a -> R, T, L, Vkma, Mkma.
    // Lc = 52.5 ; r = (219 − 24)·0.001 = 0.195 ; V = 0.195²·0.785·52.5 − 50·0.0018 = 1.477105313
    // Lp = 52, Lm = 48 ; C = 400 − 26 = 374 ; D = 0.5·ln(426/326) = 0.133770982
    // X1 = D + ln(1250.1·52) = 11.215993528 ; Y = (0.06/50)·ln(0.195/0.0015) + ln(104/0.195) = 6.284987661
    // W = Y·(0.159·50·X1/50) = 11.208288568 ; Q = 0.227·50·1.782/(ln 400·52.5) = 0.064300043
    // M = 2·(200 − 26.25) = 347.5 ; R = ln W·Q·(ln(2000·52.5/219) + 0.5·ln(400/295)) = 0.982830291
    // T = 4.62·50/3.75 = 61.6 ; L = 2.5·219/1000 = 0.5475 ; Mkma = 0.8·V = 1.18168425
    row("vertical, one well", "QEVertical", {1, 50, 200, 219, 12, 50.0, 1, 3.75, 200},
        {0.9828302910871465, 61.6, 0.5475, 1.4771053125, 1.18168425});
    // The grounder volume 2·20·0.0018 is deducted once for the three wells.
    row("vertical, three wells", "QEVertical", {2, 20, 60, 273, 10, 100.0, 3, 10.0, 75},
        {1.2701718260774244, 55.44, 152.0475, 6.711353775, 5.36908302});
    // Inputs k, js, ls, he, ρ -> R, T, L.
    // R = (ln(41.67·14) + ln((14 + √(196 + 144))/12) + 0.04/100)·(0.227·100/14)
    //   = (6.368838775 + 0.994457494 + 0.0004)·1.621428571 = 11.939707522
    // T = 4.62·14/2 = 32.34 ; L = 0.001·150·14 = 2.1
    row("horizontal, 14 m", "QEHorizontal", {150, 2, 14, 3, 100.0}, {11.939707521663548, 32.34, 2.1});
    row("horizontal, 20 m", "QEHorizontal", {150, 3, 20, 1, 50.0}, {5.129491794198177, 30.8, 3.0});
}

void TestExtendedFormulas::faults_data()
{
    addFaultColumns();
    // C = 40 − 26 = 14 is below Lm = 48: ln of a negative ratio.
    faultRow("vertical, well too shallow for the grounder", "QEVertical", {1, 50, 20, 219, 12, 50.0, 1, 3.75, 20});
    faultRow("vertical, resistivity 0", "QEVertical", {1, 50, 200, 219, 12, 0.0, 1, 3.75, 200});
    // An infinite current would only make the service life 0: the input itself fails.
    faultRow("vertical, infinite current", "QEVertical",
             {1, 50, 200, 219, 12, 50.0, 1, std::numeric_limits<double>::infinity(), 200});
    faultRow("horizontal, resistivity 0", "QEHorizontal", {150, 2, 14, 3, 0.0});
    faultRow("horizontal, trench depth 0", "QEHorizontal", {150, 2, 14, 0, 100.0});
}

QTEST_APPLESS_MAIN(TestExtendedFormulas)
#include "tst_extended.moc"
