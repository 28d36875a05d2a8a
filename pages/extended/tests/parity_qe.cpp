// Parity rows of the QE page (see pages/tests/tst_parity.cpp).
#include "pages/tests/parity.h"

void addExtendedParityRows()
{
    // Wells (vertical placement).
    QTest::newRow("QE defaults") << "QE"
                                 << ""
                                 << "";
    QTest::newRow("QE 4 grounders of 20 m, 3 wells") << "QE"
                                                     << ""
                                                     << "le=20|ne=4|nc=3";
    QTest::newRow("QE 6 grounders of 30 m, 5 wells") << "QE"
                                                     << ""
                                                     << "le=30|ne=6|nc=5";
    QTest::newRow("QE shortest grounder") << "QE"
                                          << ""
                                          << "le=2";
    QTest::newRow("QE one well, shallower") << "QE"
                                            << ""
                                            << "hc=60|pg=120.55|ia=2.5";
    QTest::newRow("QE two wells, typed spacing") << "QE"
                                                 << ""
                                                 << "nc=2|la=7.5";
    QTest::newRow("QE five wells, widest spacing") << "QE"
                                                   << ""
                                                   << "ne=2|nc=5|la=400.00|dc=426|s=1";
    QTest::newRow("QE depth then wells") << "QE"
                                         << ""
                                         << "hc=150|nc=4";
    QTest::newRow("QE 6 of 50 m falls back to 3") << "QE"
                                                  << ""
                                                  << "ne=6";
    QTest::newRow("QE fallback raises a shallow well") << "QE"
                                                       << ""
                                                       << "hc=100|ne=6";
    QTest::newRow("QE longer grounders fall back") << "QE"
                                                   << ""
                                                   << "le=20|ne=6|le=50";
    QTest::newRow("QE back to one well") << "QE"
                                         << ""
                                         << "nc=3|nc=1";
    QTest::newRow("QE empty resistivity") << "QE"
                                          << ""
                                          << "pg=";
    QTest::newRow("QE empty depth") << "QE"
                                    << ""
                                    << "hc=";
    QTest::newRow("QE empty wall") << "QE"
                                   << ""
                                   << "s=";
    QTest::newRow("QE empty current") << "QE"
                                      << ""
                                      << "ia=";
    QTest::newRow("QE empty spacing") << "QE"
                                      << ""
                                      << "nc=2|la=";
    QTest::newRow("QE current at the limit") << "QE"
                                             << ""
                                             << "ia=7.5";
    QTest::newRow("QE current above the limit") << "QE"
                                                << ""
                                                << "ia=7.6";
    QTest::newRow("QE current below 0.1") << "QE"
                                          << ""
                                          << "ia=0.09";
    QTest::newRow("QE current above the fallback's limit") << "QE"
                                                           << ""
                                                           << "ne=6|ia=22.6";
    QTest::newRow("QE resistivity 0: arithmetic fault") << "QE"
                                                        << ""
                                                        << "pg=0";
    QTest::newRow("QE spacing 0.5: ln 1 divides") << "QE"
                                                  << ""
                                                  << "nc=2|la=0.5";
    QTest::newRow("QE implausible resistance") << "QE"
                                               << ""
                                               << "pg=5.5";
    QTest::newRow("QE negative resistance") << "QE"
                                            << ""
                                            << "pg=1";

    // Trench (horizontal placement): no current check.
    QTest::newRow("QE trench defaults") << "QE"
                                        << "placement=1"
                                        << "";
    QTest::newRow("QE trench 3 A") << "QE"
                                   << "placement=1"
                                   << "js=3|ls=20";
    QTest::newRow("QE trench largest current") << "QE"
                                               << "placement=1"
                                               << "js=104|ls=694|he=10|pg=7";
    QTest::newRow("QE trench longer structure") << "QE"
                                                << "placement=1"
                                                << "ls=2500|he=1";
    QTest::newRow("QE trench empty length") << "QE"
                                            << "placement=1"
                                            << "ls=";
    QTest::newRow("QE trench empty resistivity") << "QE"
                                                 << "placement=1"
                                                 << "pg=";
    QTest::newRow("QE trench empty depth") << "QE"
                                           << "placement=1"
                                           << "he=";
    QTest::newRow("QE trench resistivity 0: arithmetic fault") << "QE"
                                                               << "placement=1"
                                                               << "pg=0";
    QTest::newRow("QE trench implausible resistance") << "QE"
                                                      << "placement=1"
                                                      << "ls=99999|pg=1";
    QTest::newRow("QE trench and back to wells") << "QE"
                                                 << "placement=1 placement=0"
                                                 << "ne=2";
}
