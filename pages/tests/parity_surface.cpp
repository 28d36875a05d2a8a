// Parity rows of the surface pages (see tst_parity.cpp).
#include "pages/tests/parity.h"

void addSurfaceParityRows()
{
    // The complete surface pages.
    for (const char* code : {"QFC", "QNC", "QLCS"}) {
        const QByteArray c(code);
        QTest::newRow(c + " defaults") << code << "" << "";
        QTest::newRow(c + " trench, 10 anodes, deeper") << code << "placement=1" << "ne=10|hc=2.5|ia=12.5";
        QTest::newRow(c + " typed spacing and resistivity") << code << "" << "la=7.25|pg=120.55|hc=3.5";
        QTest::newRow(c + " one-place current with two places") << code << "" << "ia=2.55";
        QTest::newRow(c + " empty resistivity") << code << "" << "pg=";
        QTest::newRow(c + " resistivity 0: arithmetic fault") << code << "" << "pg=0";
        QTest::newRow(c + " spacing 0.5: ln 1 divides") << code << "" << "la=0.5";
        QTest::newRow(c + " current above the limit") << code << "" << "ne=10|ia=80.1";
        QTest::newRow(c + " current below 0.1") << code << "" << "ia=0.09";
        QTest::newRow(c + " lone point as current") << code << "" << "ia=.";
        QTest::newRow(c + " implausible resistance") << code << "placement=1" << "ne=20|pg=0.01|la=12";
    }
    QTest::newRow("QFC type 43, trench") << "QFC" << "type=1 placement=1" << "ne=6|ia=7|pg=120.5|la=3.5";
    QTest::newRow("QFC type 43 and back") << "QFC" << "type=1 type=0" << "ne=40";
    QTest::newRow("QFC implausible, 40 anodes") << "QFC" << "placement=1" << "ne=40|pg=0.01|la=12";
}
