// Surface grounder formulas QFS, QNC, QLCS, QNS and QLS against values worked
// out independently (expected_values.py; the steps of one case per procedure
// are written out below).
#include <QtTest>

#include "formulas/tests/formula_rows.h"
#include "formulas/surface.h"

using namespace formula_rows;
using namespace formulas;

namespace {

// Adapters: inputs in parameter order, outputs in o[0..4] in parameter order.
const Procedures kProcedures = {
    {"QFS23VertActivator",
     [](const Values& v, Values& o) {
         return CalcQFS23VertActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QFS43VertActivator",
     [](const Values& v, Values& o) {
         return CalcQFS43VertActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QFS23HorzActivator",
     [](const Values& v, Values& o) {
         return CalcQFS23HorzActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], o[0], o[1], o[2]);
     }},
    {"QFS43HorzActivator",
     [](const Values& v, Values& o) {
         return CalcQFS43HorzActivator(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], o[0], o[1], o[2]);
     }},
    {"QFS23VertLocal",
     [](const Values& v, Values& o) { return CalcQFS23VertLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QFS23HorzLocal",
     [](const Values& v, Values& o) { return CalcQFS23HorzLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QFS43VertLocal",
     [](const Values& v, Values& o) { return CalcQFS43VertLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QFS43HorzLocal",
     [](const Values& v, Values& o) { return CalcQFS43HorzLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QNCVertical",
     [](const Values& v, Values& o) { return QNCVertical(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QNCHorizontal",
     [](const Values& v, Values& o) { return QNCHorizontal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QLCSVertical",
     [](const Values& v, Values& o) { return QLCSVertical(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QLCSHorizontal",
     [](const Values& v, Values& o) { return QLCSHorizontal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QNSVertActivator",
     [](const Values& v, Values& o) {
         return CalcQNSVertActivator(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QLSVertActivator",
     [](const Values& v, Values& o) {
         return CalcQLSVertActivator(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2], o[3], o[4]);
     }},
    {"QNSHorzActivator",
     [](const Values& v, Values& o) {
         return CalcQNSHorzActivator(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]);
     }},
    {"QLSHorzActivator",
     [](const Values& v, Values& o) {
         return CalcQLSHorzActivator(v[0], v[1], v[2], v[3], v[4], v[5], o[0], o[1], o[2]);
     }},
    {"QNSVertLocal",
     [](const Values& v, Values& o) { return CalcQNSVertLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QNSHorzLocal",
     [](const Values& v, Values& o) { return CalcQNSHorzLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QLSVertLocal",
     [](const Values& v, Values& o) { return CalcQLSVertLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
    {"QLSHorzLocal",
     [](const Values& v, Values& o) { return CalcQLSHorzLocal(v[0], v[1], v[2], v[3], v[4], o[0], o[1], o[2]); }},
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

class TestSurfaceFormulas : public QObject {
    Q_OBJECT
private slots:
    void qfs_data();
    void qfs() { checkValues(kProcedures); }
    void completeRow_data();
    void completeRow() { checkValues(kProcedures); }
    void magnetiteLowSoluble_data();
    void magnetiteLowSoluble() { checkValues(kProcedures); }
    void faults_data();
    void faults() { checkFault(kProcedures); }
};

void TestSurfaceFormulas::qfs_data()
{
    addValueColumns();
    // Inputs h, d, ρ, lc, n, I, a -> R, T, L, V, M.
    // D = 0.15 + 0.05 = 0.2 ; Lc = 1.9 + 0.1 = 2.0 ; V = (0.04·0.785·2 − 0.0037)·2 = 0.1182 ; M = 94.56
    // first = 0.05·ln(0.2/0.05)/100 + ln((√(64 + 2.56) + 1.6)/8) + ln(4/0.2)
    //       = 0.000693147 + 0.198690110 + 2.995732274 = 3.195115531
    // second = 0.5·ln(8.8/7.2) + 0.32·100/(ln 4·2) = 0.100335348 + 11.541560327 = 11.641895675
    // R = 37.197201682 ; T = 70.84·2/((12 + 2)·0.3) = 33.7333 ; L = 0.15·2 + 2 = 2.3
    row("QFS23 vertical activator", "QFS23VertActivator", {2.0, 0.15, 100.0, 1.9, 2, 2.0, 2.0},
        {37.197201681947405, 33.733333333333334, 2.3, 0.11820000000000001, 94.56000000000002});
    // D = 0.3 ; Lc = 2.2 ; first = 2.803302715 ; second = 0.755477130 ; T = 1324.4/(72.5·0.3)
    row("QFS43 vertical activator", "QFS43VertActivator", {3.0, 0.25, 50.0, 1.9, 10, 12.5, 4.5},
        {2.117831089632364, 60.89195402298851, 43.0, 1.4832999999999998, 1186.6399999999999});
    // Inputs h, ρ, n, Hf, Wf, Lf, I, a -> R, T, L.
    // B = ln((√(16 + 4) + 2)/4) + ln(2·1.9/(0.8·0.3)) + 0.078/100
    //   = 0.481211825 + 2.762117422 + 0.00078 = 3.244109247 (with Lf + e1 = 2.0, Lf + e2 = 1.9)
    // R = B·0.32·100/(ln 2·2) = 74.884165174 ; T = 33.7333 ; L = 1.66·2 + 1 = 4.32
    row("QFS23 horizontal activator", "QFS23HorzActivator", {1.0, 100.0, 2, 0.3, 0.3, 1.9, 2.0, 1.0},
        {74.88416517395684, 33.733333333333334, 4.32});
    // Lf + e1 = 1.8, Lf + e2 = 1.7 ; B = 2.730922779 ; R = B·0.31·75.5/(ln 6·6)
    row("QFS43 horizontal activator", "QFS43HorzActivator", {2.0, 75.5, 6, 0.4, 0.3, 1.5, 10.0, 3.0},
        {5.945482521904651, 57.582608695652176, 24.3});
    // Inputs h, ρ, n, I, a -> R, T, L.
    // G = 8.8/7.2 = 1.222222 ; R = 0.5·ln G + 1.325·100/(ln 4·2) = 0.100335348 + 47.789273229
    // T = 59.1·2/2 = 59.1 ; L = 0.15·2 + 2 = 2.3
    row("QFS23 vertical local", "QFS23VertLocal", {2.0, 100.0, 2, 2.0, 2.0}, {47.88960857717799, 59.1, 2.3});
    // Trench: G = 1.1/0.9 ; R = 0.100335348 + 132.5/(ln 3·4) = 30.252009730 ; L = 6.4 + 4.5
    row("QFS23 horizontal local", "QFS23HorzLocal", {1.0, 100.0, 4, 4.0, 1.5}, {30.252009729745062, 59.1, 10.9});
    // G = 14.7/13.3 ; R = 0.5·ln G + 1.262·250/(ln 12·20) ; T = 110.4·20/25 = 88.32 ; L = 3 + 114
    row("QFS43 vertical local", "QFS43VertLocal", {3.5, 250.0, 20, 25.0, 6.0}, {6.398368738402091, 88.32, 117.0});
    // G = 2.6/2.4 ; L = 1.5·8 + 7·2.5 = 29.5
    row("QFS43 horizontal local", "QFS43HorzLocal", {2.5, 60.0, 8, 10.0, 2.5},
        {5.920956509443494, 88.32000000000001, 29.5});
}

void TestSurfaceFormulas::completeRow_data()
{
    addValueColumns();
    // Inputs h, ρ, n, I, a -> R, T, L.
    // A = 0.49·50/(2·ln 4) = 8.836507125 ; + 0.5·ln(8.7/7.3) = 0.087724339 -> 8.924231464
    // B = ln((√(64 + 2.25) + 1.5)/8) + 2.32 + 0.036/50 = 0.186418393 + 2.32 + 0.00072 = 2.507138393
    // R = 22.374283329 ; T = 16.632·2/(0.02·(24 + 4)) = 59.4 ; L = 0.5 + 2 = 2.5
    row("QNC vertical", "QNCVertical", {2.0, 50.0, 2, 4.0, 2.0}, {22.374283328964793, 59.4, 2.5});
    // A = 0.49·80/(10·ln 11) = 1.634766974 ; B = 2.567916462 ; L = 18.5 + 49.5 = 68
    row("QNC horizontal", "QNCHorizontal", {1.5, 80.0, 10, 20.0, 5.5}, {4.197945024312036, 59.4, 68.0});
    // A = 0.745·50/(2·ln 4) + 0.5·ln(8.9/7.1) = 13.435097568 + 0.112978246 ; T = 196.2·2/5 = 78.48
    row("QLCS vertical", "QLCSVertical", {2.0, 50.0, 2, 5.0, 2.0}, {37.69852672529567, 78.47999999999999, 2.5});
    // A = 0.745·120/(6·ln 8) = 7.165385370 ; B = 2.725668340 ; L = 11.1 + 20 = 31.1
    row("QLCS horizontal", "QLCSHorizontal", {3.0, 120.0, 6, 15.0, 4.0}, {19.53046404786914, 78.47999999999999, 31.1});
}

void TestSurfaceFormulas::magnetiteLowSoluble_data()
{
    addValueColumns();
    // Inputs h, d, ρ, n, I, a -> R, T, L, V, M.
    // V = (0.0225·0.715 − 0.0022)·2 = 0.027775 ; M = 22.22
    // first = 0.05·ln(0.15/0.06)/50 + ln((√(64 + 0.828) + 0.91)/8) + ln(1.82/0.15)
    //       = 0.000916291 + 0.113505421 + 2.495956486 = 2.610378198
    // second = 0.5·ln(8.4/7.6) + 0.565·50/(ln 4·2) = 0.050041729 + 10.189033727 = 10.239075456
    // R = 26.727859338 ; T = 138.6·2/3 = 92.4 ; L = 0.3 + 2 = 2.3
    row("QNS vertical activator", "QNSVertActivator", {2.0, 0.15, 50.0, 2, 3.0, 2.0},
        {26.72785933773817, 92.39999999999999, 2.3, 0.027774999999999994, 22.219999999999995});
    // first = 2.375104096 ; second = 3.949358365 ; T = 180.1·10/20 ; L = 3.5 + 45
    row("QLS vertical activator", "QLSVertActivator", {3.0, 0.35, 120.0, 10, 20.0, 5.0},
        {9.380137229595217, 90.05, 48.5, 1.5740249999999998, 1259.2199999999998});
    // Inputs h, ρ, n, v, I, a -> R, T, L.
    // De = √(1.099·0.075) = 0.287097544
    // B = 0.05·ln(De/0.06)/50 + ln((√(16 + 0.828) + 0.91)/4) + ln(2.28/De)
    //   = 0.001565477 + 0.225579489 + 2.072108688 = 2.299253654
    // R = B·0.565·50/(ln 2·2) = 46.854346060 ; T = 92.4 ; L = 0.91·2 + 1 = 2.82
    row("QNS horizontal activator", "QNSHorzActivator", {1.0, 50.0, 2, 0.075, 3.0, 1.0},
        {46.85434605959823, 92.39999999999999, 2.8200000000000003});
    // De = √(0.609·0.15) = 0.302241625 ; B = 2.815241847 ; L = 1.64·6 + 20
    row("QLS horizontal activator", "QLSHorzActivator", {2.0, 80.0, 6, 0.15, 15.0, 4.0},
        {13.448195163296235, 72.03999999999999, 29.84});
    // Inputs h, ρ, n, I, a -> R, T, L.
    // G = 8.4/7.6 ; R = 0.5·ln G + 2.385·50/(ln 4·2) = 0.050041729 + 43.010345907
    row("QNS vertical local", "QNSVertLocal", {2.0, 50.0, 2, 3.0, 2.0}, {43.06038763578071, 92.39999999999999, 2.3});
    // G = 1.1/0.9 ; R = 0.100335348 + 2.385·50/(ln 4·4) ; L = 1.0·4 + 3·2 = 10
    row("QNS horizontal local", "QNSHorzLocal", {1.0, 50.0, 4, 6.0, 2.0},
        {21.605508300982184, 92.39999999999999, 10.0});
    // G = 10.8/9.2 ; R = 0.5·ln G + 3.281·150/(ln 7·6) ; T = 180.1·6/13.5
    row("QLS vertical local", "QLSVertLocal", {2.5, 150.0, 6, 13.5, 3.5},
        {42.232682857916394, 80.04444444444444, 18.4});
    // G = 1.6/1.4 ; L = 1.6·2 + 1.5 = 4.7
    row("QLS horizontal local", "QLSHorzLocal", {1.5, 40.0, 2, 4.5, 1.5}, {59.796663747565326, 80.04444444444444, 4.7});
}

void TestSurfaceFormulas::faults_data()
{
    addFaultColumns();
    faultRow("QFS23 activator, resistivity 0: activator term divides", "QFS23VertActivator",
             {2.0, 0.15, 0.0, 1.9, 2, 2.0, 2.0});
    faultRow("QFS43 activator, 4h = c3: end correction divides", "QFS43VertActivator",
             {0.15, 0.25, 50.0, 1.9, 2, 2.0, 2.0});
    faultRow("QFS23 trench, fill height 0: shape term divides", "QFS23HorzActivator",
             {1.0, 100.0, 2, 0.0, 0.3, 1.9, 2.0, 1.0});
    faultRow("QFS43 trench, spacing 0.5: ln(2a) = 0 divides", "QFS43HorzActivator",
             {2.0, 75.5, 6, 0.4, 0.3, 1.5, 10.0, 0.5});
    faultRow("QFS23 local, spacing 0: ln 0", "QFS23VertLocal", {2.0, 100.0, 2, 2.0, 0.0});
    faultRow("QFS43 trench local, depth 0.1: ratio divides", "QFS43HorzLocal", {0.1, 60.0, 8, 10.0, 2.5});
    faultRow("QNC, resistivity 0: m/ρ divides", "QNCVertical", {2.0, 0.0, 2, 4.0, 2.0});
    faultRow("QLCS vertical, 4h = d: end correction divides", "QLCSVertical", {0.225, 50.0, 2, 5.0, 2.0});
    faultRow("QLCS trench, spacing 0.5: ln(2a) = 0 divides", "QLCSHorizontal", {3.0, 120.0, 6, 15.0, 0.5});
    faultRow("QNS activator, diameter 0: ln 0", "QNSVertActivator", {2.0, 0.0, 50.0, 2, 3.0, 2.0});
    faultRow("QLS activator, resistivity 0", "QLSVertActivator", {3.0, 0.35, 0.0, 10, 20.0, 5.0});
    faultRow("QNS trench, activator volume 0", "QNSHorzActivator", {1.0, 50.0, 2, 0.0, 3.0, 1.0});
    faultRow("QLS trench, resistivity 0", "QLSHorzActivator", {2.0, 0.0, 6, 0.15, 15.0, 4.0});
    faultRow("QNS local, 4h = g: end correction divides", "QNSVertLocal", {0.1, 50.0, 2, 3.0, 2.0});
    faultRow("QNS trench local, current 0: life divides", "QNSHorzLocal", {1.0, 50.0, 4, 0.0, 2.0});
    faultRow("QLS local, spacing 0: ln 0", "QLSVertLocal", {2.5, 150.0, 6, 13.5, 0.0});
    faultRow("QLS trench local, depth below 0.1: ln of a negative ratio", "QLSHorzLocal", {0.05, 40.0, 2, 4.5, 1.5});
}

QTEST_APPLESS_MAIN(TestSurfaceFormulas)
#include "tst_surface.moc"
