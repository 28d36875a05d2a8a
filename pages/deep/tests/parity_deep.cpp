// Parity rows of the deep pages (see pages/tests/tst_parity.cpp).
#include "pages/tests/parity.h"

namespace {

void addWellFieldRows()
{
    struct Variant {
        const char* code;
        const char* options;   // bedding chosen, if the page offers a choice
        const char* workable;  // a depth at which the formula holds with one anode, m
        bool spacingShown;     // QFD and QFDB keep the spacing at the depth
    };
    const Variant variants[] = {
        {"QFD", "", "hc=11", false},      // activator
        {"QFD", "bedding=1", "", false},  // local soil
        {"QFDB", "", "hc=4", false},     {"QFDB", "bedding=1", "", false}, {"QFCD", "", "", true},
        {"QNCD", "", "", true},          {"QLCD", "", "", true},
    };
    for (const Variant& v : variants) {
        const QByteArray name = QByteArray(v.code) + (*v.options ? " local" : "");
        const QByteArray depth = v.workable;
        const QByteArray at = depth.isEmpty() ? QByteArray() : depth + "|";
        const auto row = [&](const char* what, const QByteArray& inputs) {
            QTest::newRow(name + ", " + what) << v.code << v.options << QString::fromUtf8(inputs);
        };
        row("defaults", "");
        if (!depth.isEmpty())
            row("deep enough", depth);
        row("3 anodes, 4 wells", "ne=3|nc=4");
        row("the largest counts", QByteArray("ne=") + (v.code == QByteArray("QFD") ? "4" : "20") + "|nc=12");
        row("30 m, 3 wells", v.spacingShown ? "nc=3|hc=30|la=45.00" : "nc=3|hc=30");
        row("wells before the depth", "nc=2|hc=40");
        row("several wells, then one", at + "nc=5|nc=1");
        row("typed resistivity", at + "pg=120.55");
        row("empty resistivity", at + "pg=");
        row("empty depth", "hc=");
        row("empty current", at + "ia=");
        row("lone point as current", at + "ia=.");
        row("current above the limit", at + "ia=999");
        row("current below 0.1", at + "ia=0.09");
        row("current at the limit, 2 anodes", QByteArray("ne=2|hc=40|ia=")
                                                  + (v.code == QByteArray("QFD")    ? "50"
                                                     : v.code == QByteArray("QFDB") ? "12"
                                                     : v.code == QByteArray("QFCD") ? "16"
                                                     : v.code == QByteArray("QNCD") ? "10"
                                                                                    : "12"));
        // ρ 0.01 over twelve wells: far below 0.01 ohm (negative on some pages).
        row("implausible resistance", "nc=12|hc=40|pg=0.01");
    }
    // The activator: the depth needs to exceed q1·ne + q2; the diameters.
    QTest::newRow("QFD at 7 m: activator fault") << "QFD"
                                                 << ""
                                                 << "hc=7";
    QTest::newRow("QFD largest diameter") << "QFD"
                                          << ""
                                          << "hc=40|dc=0.350";
    QTest::newRow("QFDB smallest and a middle diameter") << "QFDB"
                                                         << ""
                                                         << "hc=12|dc=0.150|dc=0.275";
    QTest::newRow("QFD activator at 4000 ohm·m") << "QFD"
                                                 << ""
                                                 << "hc=11|pg=4000";
    QTest::newRow("QFD activator overflow at 5000 ohm·m") << "QFD"
                                                          << ""
                                                          << "hc=11|pg=5000";
    QTest::newRow("QFDB activator overflow at 3000 ohm·m") << "QFDB"
                                                           << ""
                                                           << "hc=4|pg=3000";
    QTest::newRow("QFD local and back to activator") << "QFD"
                                                     << "bedding=1 bedding=0"
                                                     << "hc=20|dc=0.225";
    QTest::newRow("QFDB local and back, 2 wells") << "QFDB"
                                                  << "bedding=1 bedding=0"
                                                  << "nc=2|hc=5";
    // ρ 0 on the complete grounders: a zero resistance (QFCD, QNCD), a division (QLCD).
    QTest::newRow("QFCD resistivity 0") << "QFCD"
                                        << ""
                                        << "pg=0";
    QTest::newRow("QNCD resistivity 0") << "QNCD"
                                        << ""
                                        << "pg=0";
    QTest::newRow("QLCD resistivity 0: divides") << "QLCD"
                                                 << ""
                                                 << "pg=0";
    QTest::newRow("QFCD overflow at 5000 ohm·m") << "QFCD"
                                                 << ""
                                                 << "pg=5000";
    QTest::newRow("QNCD overflow at 3000 ohm·m") << "QNCD"
                                                 << ""
                                                 << "pg=3000";
    QTest::newRow("QLCD high resistivity, largest field") << "QLCD"
                                                          << ""
                                                          << "pg=5000|ne=24|nc=12|la="
                                                             "86.00";
}

void addChainRows()
{
    for (const char* code : {"QND", "QLD"}) {
        for (const char* options : {"", "well=1"}) {
            const QByteArray name = QByteArray(code) + (*options ? " open" : " closed");
            const auto row = [&](const char* what, const char* inputs) {
                QTest::newRow(name + ", " + what) << code << options << inputs;
            };
            row("defaults", "");
            row("2 grounders of 3 electrodes", "ne=2|nei=3");
            row("electrodes 3.4 m apart", "me=3.4|ne=3|hc=60");
            row("3 wells, typed spacing", "nc=3|la=250.5");
            row("depth, then wells", "hc=150|nc=2");
            // QND: the new depth reaches the spacing list with the next well count only.
            row("wells, then depth", "nc=2|hc=150");
            row("wells, then depth, then electrode spacing", "nc=2|hc=150|me=3.4");
            row("several wells, then one", "nc=6|nc=1");
            row("casing choice", "dc=245");
            row("empty resistivity", "pg=");
            row("empty spacing", "nc=2|la=");
            row("empty depth", "hc=");
            row("empty current", "ia=");
            row("current above the limit", "ne=2|ia=999");
            row("current below 0.1", "ia=0.09");
            row("resistivity 0: divides", "pg=0");
            row("spacing 0.5: ln 1 divides", "nc=3|la=0.5");
            row("implausible resistance", "pg=0.01|nc=6");
        }
        const QByteArray c(code);
        QTest::newRow(c + " closed, casing 426, wall 8") << code << ""
                                                         << "dc=426|s=8";
        QTest::newRow(c + " closed, empty wall") << code << ""
                                                 << "s=";
        QTest::newRow(c + " open and back to closed") << code << "well=1 well=0"
                                                      << "dc=377|nc=2";
        QTest::newRow(c + " closed, current at the limit")
            << code << "" << (c == "QND" ? "ne=2|nei=2|ia=12" : "ne=2|nei=2|ia=18");
    }
    // The minimum depth rounded to whole metres lies below the filled length:
    // 2 grounders of 3 electrodes in a closed QND well need 10.28 m.
    QTest::newRow("QND closed at the minimum 10 m: fails") << "QND"
                                                           << ""
                                                           << "ne=2|nei=3|hc=10";
    QTest::newRow("QND closed at 11 m") << "QND"
                                        << ""
                                        << "ne=2|nei=3|hc=11";
    // Open wells whose depth less 3 m is shorter than the chain: the report asks for a deeper well.
    QTest::newRow("QND open, chain longer than the well") << "QND"
                                                          << "well=1"
                                                          << "ne=3|nei=2|me=3.4|hc=20";
    QTest::newRow("QLD open, chain longer than the well") << "QLD"
                                                          << "well=1"
                                                          << "ne=3|nei=2|me=3.4|hc=21|nc=2";
    QTest::newRow("QLD open at the minimum 20 m: fails") << "QLD"
                                                         << "well=1"
                                                         << "ne=3|nei=2|me=3.4|hc=20";
}

}  // namespace

void addDeepParityRows()
{
    addWellFieldRows();
    addChainRows();
}
