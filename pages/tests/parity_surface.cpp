// Parity rows of the surface pages (see tst_parity.cpp).
#include "pages/tests/parity.h"

void addSurfaceParityRows()
{
    // The complete surface pages.
    for (const char* code : {"QFC", "QNC", "QLCS"}) {
        const QByteArray c(code);
        QTest::newRow(c + " defaults") << code << ""
                                       << "";
        QTest::newRow(c + " trench, 10 anodes, deeper") << code << "placement=1"
                                                        << "ne=10|hc=2.5|ia=12.5";
        QTest::newRow(c + " typed spacing and resistivity") << code << ""
                                                            << "la=7.25|pg=120.55|hc=3.5";
        QTest::newRow(c + " one-place current with two places") << code << ""
                                                                << "ia=2.55";
        QTest::newRow(c + " empty resistivity") << code << ""
                                                << "pg=";
        QTest::newRow(c + " resistivity 0: arithmetic fault") << code << ""
                                                              << "pg=0";
        QTest::newRow(c + " spacing 0.5: ln 1 divides") << code << ""
                                                        << "la=0.5";
        QTest::newRow(c + " current above the limit") << code << ""
                                                      << "ne=10|ia=80.1";
        QTest::newRow(c + " current below 0.1") << code << ""
                                                << "ia=0.09";
        QTest::newRow(c + " lone point as current") << code << ""
                                                    << "ia=.";
        QTest::newRow(c + " implausible resistance") << code << "placement=1"
                                                     << "ne=20|pg=0.01|la=12";
    }
    QTest::newRow("QFC type 43, trench") << "QFC"
                                         << "type=1 placement=1"
                                         << "ne=6|ia=7|pg=120.5|la=3.5";
    QTest::newRow("QFC type 43 and back") << "QFC"
                                          << "type=1 type=0"
                                          << "ne=40";
    QTest::newRow("QFC implausible, 40 anodes") << "QFC"
                                                << "placement=1"
                                                << "ne=40|pg=0.01|la=12";

    // QFS: every type, placement and bedding.
    for (const char* type : {"0", "1"}) {
        for (const char* placement : {"0", "1"}) {
            for (const char* bedding : {"0", "1"}) {
                const QString opts = QStringLiteral("type=%1 placement=%2 bedding=%3").arg(type, placement, bedding);
                const QByteArray name = "QFS " + opts.toLatin1();
                QTest::newRow(name + " defaults") << "QFS" << opts << "";
                QTest::newRow(name + " changed") << "QFS" << opts << "ne=12|hc=3.0|la=5.5|pg=73.25|ia=20";
            }
        }
    }
    QTest::newRow("QFS boreholes, another diameter and fill height") << "QFS"
                                                                     << ""
                                                                     << "d=0.300|lc=2.35";
    QTest::newRow("QFS trench, fill dimensions") << "QFS"
                                                 << "placement=1"
                                                 << "fh=0.45|fw=0.5|lc=2.2|ne=6|ia=10";
    QTest::newRow("QFS trench, total volume below 1 m3") << "QFS"
                                                         << "placement=1 type=1"
                                                         << "fh=0.2|fw=0.2|lc=1.1";
    QTest::newRow("QFS trench, zero fill width divides") << "QFS"
                                                         << "placement=1"
                                                         << "fw=0";
    QTest::newRow("QFS trench, empty fill height") << "QFS"
                                                   << "placement=1"
                                                   << "fh=";
    QTest::newRow("QFS empty fill height in boreholes") << "QFS"
                                                        << ""
                                                        << "lc=";
    QTest::newRow("QFS local soil ignores the fill") << "QFS"
                                                     << "bedding=1"
                                                     << "lc=";
    QTest::newRow("QFS type 43: 10 accepted") << "QFS"
                                              << "type=1"
                                              << "ia=10";
    QTest::newRow("QFS type 43: 10.1 refused") << "QFS"
                                               << "type=1"
                                               << "ia=10.1";
    QTest::newRow("QFS current 0 refused") << "QFS"
                                           << ""
                                           << "ia=0";
    QTest::newRow("QFS empty resistivity") << "QFS"
                                           << ""
                                           << "pg=";
    QTest::newRow("QFS resistivity 0") << "QFS"
                                       << "bedding=1"
                                       << "pg=0";
    QTest::newRow("QFS implausible") << "QFS"
                                     << "placement=1"
                                     << "ne=52|pg=0.001|la=11";

    // QNS and QLS: every placement and bedding, the volume choice in a trench.
    for (const char* code : {"QNS", "QLS"}) {
        const QByteArray c(code);
        for (const char* placement : {"0", "1"}) {
            for (const char* bedding : {"0", "1"}) {
                const QString opts = QStringLiteral("placement=%1 bedding=%2").arg(placement, bedding);
                QTest::newRow(c + " " + opts.toLatin1() + " defaults") << code << opts << "";
                QTest::newRow(c + " " + opts.toLatin1() + " changed") << code << opts << "ne=10|hc=2.5|la=6.5|pg=40.5";
            }
        }
        QTest::newRow(c + " trench, second volume") << code << "placement=1"
                                                    << "v=0.075 [1.5 мешка]";
        QTest::newRow(c + " trench, largest volume, 20 grounders") << code << "placement=1"
                                                                   << "v=0.150 [3 мешка]|ne=20";
        QTest::newRow(c + " boreholes, widest") << code << ""
                                                << "d=0.350|ne=8";
        QTest::newRow(c + " current at the limit") << code << ""
                                                   << "ne=20|ia=60";
        QTest::newRow(c + " current above the limit") << code << ""
                                                      << "ne=20|ia=90.5";
        QTest::newRow(c + " empty spacing") << code << ""
                                            << "la=";
        QTest::newRow(c + " spacing 0.5") << code << "bedding=1"
                                          << "la=0.5";
        QTest::newRow(c + " implausible") << code << "placement=1"
                                          << "ne=20|pg=0.001|la=6";
    }
}
