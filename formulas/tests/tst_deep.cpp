// Deep grounder formulas (well fields QFD, QFDB, QFCD, QNCD, QLCD and chains
// in wells QND, QLD) against values worked out independently
// (expected_values.py; the steps of one case per procedure are written out
// below, rounded to ten digits).
#include <QtTest>

#include "formulas/tests/formula_rows.h"
#include "formulas/deep.h"

using namespace formula_rows;
using namespace formulas;

namespace {

// Adapters: inputs in parameter order, outputs in o[0..4] in parameter order.
const Procedures kProcedures = {
    {"QFDLocal",
     [](const Values& v, Values& o) { return CalcQFDLocal(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]); }},
    {"QFDBLocal",
     [](const Values& v, Values& o) { return CalcQFDBLocal(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]); }},
    {"QFDActivator",
     [](const Values& v, Values& o) {
         return CalcQFDActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QFDBActivator",
     [](const Values& v, Values& o) {
         return CalcQFDBActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QFCD", [](const Values& v, Values& o) { return CalcQFCD(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]); }},
    {"QNCD", [](const Values& v, Values& o) { return CalcQNCD(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]); }},
    {"QLCD", [](const Values& v, Values& o) { return CalcQLCD(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]); }},
    // Chains: the procedures take the outputs outOm, outYear, outLen first and
    // Vkma, Mkma last; here they are o[0..2] and o[3..4].
    {"QNDClosed",
     [](const Values& v, Values& o) {
         return CalcQNDClosed(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], o[3], o[4]);
     }},
    {"QNDOpen",
     [](const Values& v, Values& o) {
         return CalcQNDOpen(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], o[3], o[4]);
     }},
    {"QLDClosed",
     [](const Values& v, Values& o) {
         return CalcQLDClosed(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], o[3], o[4]);
     }},
    {"QLDOpen",
     [](const Values& v, Values& o) {
         return CalcQLDOpen(o[0], o[1], o[2], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], o[3], o[4]);
     }},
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

class TestDeepFormulas : public QObject {
    Q_OBJECT
private slots:
    void ferrosilicon_data();
    void ferrosilicon() { checkValues(kProcedures); }
    void complete_data();
    void complete() { checkValues(kProcedures); }
    void chains_data();
    void chains() { checkValues(kProcedures); }
    void faults_data();
    void faults() { checkFault(kProcedures); }
};

void TestDeepFormulas::ferrosilicon_data()
{
    addValueColumns();
    // Inputs hc, ρ, ne, nc, ia, la -> R, T, L.
    // A = 0.046·100/(ln 14·1·1) = 1.743046636 ; u = 2·(7 − 3.13) = 7.74
    // B = ln((7.74 + 6.25)/(7.74 − 6.25)) = 2.239566669 ; C = ln 123.51 = 4.816322124
    // R = (C + B)·A·5.127 = 63.055656506 ; T = 441.6·1·1/7 = 63.085714286 ; L = 0.15
    row("QFD local, one well", "QFDLocal", {7.0, 100.0, 1, 1, 7.0, 7.0}, {63.05565650600654, 63.08571428571429, 0.15});
    // u = 21.22 ; B = 2.783911022 ; C = ln(3·123.51) = 5.914934413 ; L = 0.3 + 25
    row("QFD local, two wells", "QFDLocal", {20.0, 50.0, 3, 2, 42.0, 25.0},
        {4.3701879698434825, 63.085714285714296, 25.3});
    // A = 0.184·100/ln 6 = 10.269235529 ; u = 4.26 ; B = ln(5.99/2.53) = 0.861872109
    // C = ln 30.875 = 3.429946795 ; R = (C + B)·A·5.147 = 226.847329651 ; T = 110.4/1.75
    row("QFDB local, one well", "QFDBLocal", {3.0, 100.0, 1, 1, 1.75, 3.0},
        {226.8473296510498, 63.08571428571429, 0.15});
    row("QFDB local, twenty anodes", "QFDBLocal", {36.0, 30.0, 20, 3, 105.0, 45.0},
        {1.0253861528411403, 63.085714285714296, 90.45});

    // Inputs hc, dc, ρ, ne, nc, ia, la -> R, T, L, V, M.
    // D = 200 mm ; t = 11 − 3.12 = 7.88 ; L = ln(15.13/0.63) + ln 156.25 = 8.230172276
    // A = L·0.05·100 = 41.150861380 ; F = exp(ln(12500/200)·100·0.04) = 62.5⁴ = 15258789.0625
    // R = (1.09/e^0.2)·A·F/(A + F) = 36.723609504 ; T = 529.76/((42 + 7)·0.3) = 36.038095238
    // V = (0.04 + (0.04 − 0.042025)·6.25)·0.942 = 0.025757813 ; M = 20.60625 ; L = 0.2·1 + 0
    row("QFD activator, depth 11", "QFDActivator", {11.0, 0.2, 100.0, 1, 1, 7.0, 11.0},
        {36.723609504447246, 36.03809523809524, 0.2, 0.02575781250000005, 20.60625000000004});
    // A = 1747.265574198, F = 1.028637009e305: A·F = 1.797302035e308 is just below the
    // 64-bit limit, so this high resistivity still gives a result.
    row("QFD activator, 4246 ohm·m", "QFDActivator", {11.0, 0.2, 4246.0, 1, 1, 7.0, 11.0},
        {1559.288664735164, 36.03809523809524, 0.2, 0.02575781250000005, 20.60625000000004});
    row("QFD activator, three wells", "QFDActivator", {30.0, 0.3, 60.0, 2, 3, 30.0, 37.5},
        {2.5338423612382934, 37.57163120567376, 75.9, 1.9490568749999995, 1559.2454999999995});
    // D = 150 ; t = 3.13 ; L = ln(5.86/0.4) + ln 43.25 = 6.451437569 ; A = 116.125876239
    // F = exp(ln(3460/150)·100·0.13) = 5.233628799e17 ; R = (0.99/e^0.15)·A·F/(A + F)
    // V = (0.0225 + (0.0225 − 0.0169)·1.75)·0.942 = 0.0304266 ; M = 24.34128
    row("QFDB activator, depth 4", "QFDBActivator", {4.0, 0.15, 100.0, 1, 1, 1.75, 4.0},
        {98.95096326889086, 36.03809523809524, 0.15, 0.0304266, 24.34128});
    // A spacing of exactly 0 gives the length 0.
    row("QFDB activator, spacing 0", "QFDBActivator", {12.0, 0.25, 40.0, 4, 2, 20.0, 0.0},
        {3.925491515602326, 33.95897435897436, 0.0, 0.7191228000000001, 575.2982400000001});
}

void TestDeepFormulas::complete_data()
{
    addValueColumns();
    // Inputs hc, ρ, ne, nc, ia, la -> R, T, L.
    // t = 3 − 0.87 = 2.13 ; L = ln(3.86/0.4) + ln 43.25 = 6.033955149 ; A = L·0.18·100 = 108.611192677
    // F = exp(ln 21.63·100·0.13) = 2.268478945e17 ; R = 0.71·A·F/(A + F) = 77.113946801
    // T = 132.44/((12 + 2)·0.2) = 47.3 ; L = 0.21
    row("QFCD, one well", "QFCD", {3.0, 100.0, 1, 1, 2.0, 3.0}, {77.11394680075381, 47.3, 0.21});
    row("QFCD, two wells", "QFCD", {10.0, 45.0, 4, 2, 40.0, 12.5}, {4.061005996638444, 38.95294117647058, 12.92});
    // A = 0 and F = e⁰ = 1: resistance 0, a valid result the page rejects as implausible.
    row("QFCD, resistivity 0", "QFCD", {3.0, 0.0, 1, 1, 2.0, 3.0}, {0.0, 47.3, 0.21});
    // A = 1907.212543410, F = 5.843893027e304: A·F = 1.114554608e308 is still finite.
    row("QFCD, 1756 ohm·m", "QFCD", {3.0, 1756.0, 1, 1, 2.0, 3.0}, {1354.1209058212376, 47.3, 0.21});
    // L = ln(3.86/0.4) + ln 24.32 = 5.458256972 ; A = L·0.32·100 = 174.664223118
    // R = 0.71·A·F/(A + F) = 124.011598414 ; T = 16.632/((12 + 2)·0.02) = 59.4
    row("QNCD, one well", "QNCD", {3.0, 100.0, 1, 1, 2.0, 3.0}, {124.01159841403803, 59.4, 0.21});
    row("QNCD, four wells", "QNCD", {15.0, 20.0, 8, 4, 100.0, 18.75}, {0.6677303392292121, 54.98181818181819, 57.09});
    // A = 0.216·100/ln 6 = 12.055189534 ; u = 4.26 ; B = 0.861872109 ; C = ln 105.505 = 4.658758345
    // K = (C + B)·A·0.561 = 37.335810272 ; R = K·(ln 21.625 + 0.062/100) = 114.787830579
    // T = 191/1.5 = 127.333333333 ; L = 0.21
    row("QLCD, one well", "QLCD", {3.0, 100.0, 1, 1, 1.5, 3.0}, {114.7878305786956, 127.33333333333333, 0.21});
    row("QLCD, two wells", "QLCD", {24.0, 35.0, 12, 2, 36.0, 30.0}, {2.198929025918554, 127.33333333333333, 30.42});
}

void TestDeepFormulas::chains_data()
{
    addValueColumns();
    // Inputs ne, nei, me, hc, dc, s, ρ, nc, I, a -> R, T, L, Vkma, Mkma.
    // L0 = 0 ; Lc = 1.78 ; r = 0.199 ; V = 0.199²·0.785·1.78 − 1·(0.002 + 0.0002) = 0.053134477
    // La = 0.78 ; C = 399.61 ; D = 0.5·ln(400.39/398.83) = 0.001951906 ; E = 0.61
    // X1 = D + ln(33.3·0.61) = 3.013212981 ; Y = (0.06/50)·ln(0.199/0.06) + ln(2.56/0.199) = 2.555896465
    // W = Y·(0.159·50·X1/0.61) = 100.371492177 ; Q = 0.227·50·0.735/(ln 400·1.78) = 0.782222321
    // M = 2·(200 − 0.89) = 398.22 ; R = ln W·Q·(ln(2000·1.78/219) + 0.5·ln(400/396.44)) = 10.068922617
    // T = 138.6/1.5 = 92.4 ; L = 2.5·219/1000 = 0.5475 ; Mkma = 0.8·V
    row("QND closed, one well", "QNDClosed", {1, 1, 1.7, 200, 219, 10, 50.0, 1, 1.5, 200},
        {10.068922616686145, 92.4, 0.5475, 0.0531344773, 0.04250758184});
    // The chain of 2 grounders of 3 electrodes fills Lc = 10.28 m: a depth of 11 m is enough.
    row("QND closed, depth 11", "QNDClosed", {2, 3, 1.7, 11, 273, 8, 30.0, 3, 40.0, 13.75},
        {0.9590908511807043, 62.37, 29.5475, 1.5618066605999998, 1.2494453284799998});
    // Lg = 2.78 ; La = 0.78 ; D and X1 as closed ; Y = (0.01/50)·ln(0.016·245) + ln(2.56/0.245)
    //   = 2.346777545 ; W = 92.159274542 ; Q = 0.159·50·0.785/(ln 400·2.78) = 0.374678692
    // M = 397.22 ; R = 5.303394697 ; T = 138.6/3 = 46.2 ; Vkma = Lg ; Mkma = Lg − 200 = −197.22
    row("QND open, one well", "QNDOpen", {1, 1, 1.7, 200, 245, 10, 50.0, 1, 3.0, 200},
        {5.303394696647851, 46.2, 0.6125, 2.78, -197.22});
    row("QND open, two wells", "QNDOpen", {3, 2, 3.4, 40, 245, 10, 20.0, 2, 30.0, 50.0},
        {0.23128286414648963, 55.44, 51.225, 19.78, -20.22});
    // Lc = 2.25 ; V = 0.199²·0.785·2.25 − 1·1·0.0004 = 0.069545266 ; La = 1.25 ; C = 399.375
    // D = 0.003129901 ; E = 1.07 ; X1 = D + ln(100.1·1.07) = 4.676958235
    // Y = (0.06/50)·ln(0.199/0.02) + ln(3.5/0.199) = 2.869970510 ; W = 99.729645870
    // Q = 0.227·50·1.468/(ln 400·2.25) = 1.235965662 ; M = 397.75 ; R = 17.227113033 ; T = 180.1/2.25
    row("QLD closed, one well", "QLDClosed", {1, 1, 1.7, 200, 219, 10, 50.0, 1, 2.25, 200},
        {17.22711303339804, 80.04444444444445, 0.5475, 0.06954526625, 0.055636213000000004});
    row("QLD closed, four wells", "QLDClosed", {4, 5, 1.7, 150, 426, 12, 80.0, 4, 200.0, 187.5},
        {0.5393809078027669, 72.04, 566.76, 17.499933148, 13.9999465184});
    // Lg = 3.25 ; Y = (0.01/50)·ln(0.051·245) + ln(3.5/0.245) = 2.659765103 ; W = 92.425141958
    // Q = 0.159·50·1.225/(ln 400·3.25) = 0.500134556 ; M = 396.75 ; R = 7.439986473 ; T = 180.1/3
    row("QLD open, one well", "QLDOpen", {1, 1, 1.7, 200, 245, 10, 50.0, 1, 3.0, 200},
        {7.439986473045165, 60.03333333333333, 0.6125, 3.25, -196.75});
    row("QLD open, three wells", "QLDOpen", {2, 2, 3.4, 30, 245, 10, 15.0, 3, 60.0, 45.0},
        {0.22331183558806558, 36.02, 91.8375, 13.45, -16.55});
}

void TestDeepFormulas::faults_data()
{
    addFaultColumns();
    faultRow("QFD local, spacing 0.5: ln(2·la) = 0 divides", "QFDLocal", {7.0, 100.0, 1, 1, 7.0, 0.5});
    faultRow("QFDB local, well shorter than the anodes: ln of a negative ratio", "QFDBLocal",
             {1.0, 100.0, 1, 1, 1.75, 3.0});
    faultRow("QFD activator at the start-up depth 7: ln of a negative ratio", "QFDActivator",
             {7.0, 0.2, 100.0, 1, 1, 7.0, 7.0});
    // A = 1747.471328505 and F = 1.117325591e305 are finite, A·F is not. The factor
    // 1.09/e^0.2 = 0.892 applied first would keep the product finite: A·F itself must fail.
    faultRow("QFD activator, 4246.5 ohm·m: A·F overflows", "QFDActivator", {11.0, 0.2, 4246.5, 1, 1, 7.0, 11.0});
    faultRow("QFDB activator at the start-up depth 3", "QFDBActivator", {3.0, 0.15, 100.0, 1, 1, 1.75, 3.0});
    faultRow("QFDB activator, diameter 0: divides", "QFDBActivator", {4.0, 0.0, 100.0, 1, 1, 1.75, 4.0});
    // A = 1909.384767264 and F = 1.299621695e305 are finite, A·F is not, while
    // 0.71·A·F from left to right would still be finite.
    faultRow("QFCD, 1758 ohm·m: A·F overflows", "QFCD", {3.0, 1758.0, 1, 1, 2.0, 3.0});
    faultRow("QFCD, well too shallow: ln of a negative ratio", "QFCD", {2.0, 100.0, 1, 1, 2.0, 3.0});
    faultRow("QNCD, 1770 ohm·m: A·F overflows", "QNCD", {3.0, 1770.0, 1, 1, 2.0, 3.0});
    faultRow("QLCD, resistivity 0: 0.062/ρ divides", "QLCD", {3.0, 0.0, 1, 1, 1.5, 3.0});
    // Lc = 10.28 m in a well of 10 m: ln of a negative ratio.
    faultRow("QND closed, depth 10 below the chain", "QNDClosed", {2, 3, 1.7, 10, 273, 8, 30.0, 3, 40.0, 13.75});
    faultRow("QND closed, resistivity 0", "QNDClosed", {1, 1, 1.7, 200, 219, 10, 0.0, 1, 1.5, 200});
    faultRow("QND open, depth 2 below the chain", "QNDOpen", {1, 1, 1.7, 2, 245, 10, 50.0, 1, 3.0, 2});
    faultRow("QLD closed, current 0", "QLDClosed", {1, 1, 1.7, 200, 219, 10, 50.0, 1, 0.0, 200});
    faultRow("QLD open, spacing 0.5: ln(2a) = 0 divides", "QLDOpen", {2, 2, 3.4, 30, 245, 10, 15.0, 3, 60.0, 0.5});
    // An infinite current would only make the service life 0: the input itself fails.
    const double inf = std::numeric_limits<double>::infinity();
    faultRow("QND closed, infinite current", "QNDClosed", {1, 1, 1.7, 200, 219, 10, 50.0, 1, inf, 200});
    faultRow("QLD open, infinite current", "QLDOpen", {1, 1, 1.7, 200, 245, 10, 50.0, 1, inf, 200});
}

QTEST_APPLESS_MAIN(TestDeepFormulas)
#include "tst_deep.moc"
