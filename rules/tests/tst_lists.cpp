// List contents of the pages, exact texts (run also under ru_RU.UTF-8).
#include <QtTest>

#include <thread>
#include <vector>

#include "rules/lists.h"
#include "rules/wellfield.h"
#include "tests/support/localerun.h"
#include "rules/tests/tst_rules.h"

using namespace rules;

void TestLists::initTestCase() { testsupport::useEnvironmentLocale(); }

void TestLists::valueList_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("ends");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("depths") << 2.0 << 4.0 << 0.5 << "0.0" << QStringList{"2.0", "2.5", "3.0", "3.5", "4.0"};
    QTest::newRow("borehole diameters") << 0.15 << 0.35 << 0.05 << "0.000"
                                        << QStringList{"0.150", "0.200", "0.250", "0.300", "0.350"};
    // 0.025 is not exact in binary: the sum drifts, the text comparison still
    // stops exactly at 0.350.
    QTest::newRow("QFD well diameters") << 0.2 << 0.35 << 0.025 << "0.000"
                                        << QStringList{"0.200", "0.225", "0.250", "0.275", "0.300", "0.325", "0.350"};
    QTest::newRow("QFDB well diameters") << 0.15 << 0.35 << 0.025 << "0.000"
                                         << QStringList{"0.150", "0.175", "0.200", "0.225", "0.250",
                                                        "0.275", "0.300", "0.325", "0.350"};
    QTest::newRow("trench depths") << 1.0 << 3.0 << 0.5 << "0.0" << QStringList{"1.0", "1.5", "2.0", "2.5", "3.0"};
    QTest::newRow("zero step gives nothing") << 1.0 << 3.0 << 0.0 << "0.0" << QStringList{};
}

void TestLists::valueList()
{
    QFETCH(double, start);
    QFETCH(double, ends);
    QFETCH(double, step);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    QCOMPARE(rules::valueList(start, ends, step, pattern), expected);
}

void TestLists::spacingList_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("endValue");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("surface 0.5 × 10") << 2.0 << 0.5 << 10 << 21 << "2.0"
                                      << "12.0";
    QTest::newRow("trench from 1.0") << 1.0 << 0.5 << 10 << 21 << "1.0"
                                     << "11.0";
    QTest::newRow("deep 2.5") << 2.5 << 0.5 << 10 << 21 << "2.5"
                              << "12.5";
    QTest::newRow("step 1 × 4") << 2.0 << 1.0 << 4 << 5 << "2.0"
                                << "6.0";
}

void TestLists::spacingList()
{
    QFETCH(double, depth);
    QFETCH(double, step);
    QFETCH(int, endValue);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList items = rules::spacingList(depth, step, endValue);
    QCOMPARE(items.size(), count);
    QCOMPARE(items.first(), first);
    QCOMPARE(items.last(), last);
    QCOMPARE(items.at(1), QString::number(depth + step, 'f', 1));
}

void TestLists::countList_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("1..4") << 1 << 4 << 1 << QStringList{"1", "2", "3", "4"};
    QTest::newRow("2..10 step 2") << 2 << 10 << 2 << QStringList{"2", "4", "6", "8", "10"};
    QTest::newRow("2..9 step 2 stops below the end") << 2 << 9 << 2 << QStringList{"2", "4", "6", "8"};
    QTest::newRow("downwards") << 5 << 1 << -2 << QStringList{"5", "3", "1"};
    QTest::newRow("single") << 3 << 3 << 1 << QStringList{"3"};
    QTest::newRow("wrong step direction gives nothing") << 5 << 1 << 1 << QStringList{};
}

void TestLists::countList()
{
    QFETCH(int, start);
    QFETCH(int, ends);
    QFETCH(int, step);
    QFETCH(QStringList, expected);
    QCOMPARE(rules::countList(start, ends, step), expected);
    QCOMPARE(rules::countList(2, 40, 2).size(), 20);
}

// A page's list is made once from its constants (the same object on every
// call, also when threads ask for it at once) and holds what the list
// functions make; each well-field page gets its own.
void TestLists::pageListsMadeOnce()
{
    QList<const QStringList*> seen(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&seen, t] { seen[t] = &rules::wellfield::anodeCountList(rules::wellfield::kQNCD); });
    for (std::thread& thread : threads)
        thread.join();
    for (const QStringList* list : std::as_const(seen))
        QCOMPARE(list, seen.first());
    QCOMPARE(*seen.first(), rules::countList(1, 24, 1));
    QCOMPARE(rules::wellfield::anodeCountList(rules::wellfield::kQFD), rules::countList(1, 4, 1));
    QCOMPARE(rules::wellfield::anodeCountList(rules::wellfield::kQFDB), rules::countList(1, 20, 1));
    QCOMPARE(rules::wellfield::diameterList(rules::wellfield::kQFDB),
             rules::valueList(rules::wellfield::kQFDB.diameterFrom, 0.35, 0.025, QStringLiteral("0.000")));
    QCOMPARE(rules::wellfield::diameterList(rules::wellfield::kQFD).first(), QStringLiteral("0.200"));
    QVERIFY(rules::wellfield::diameterList(rules::wellfield::kQLCD).isEmpty());
}

void TestLists::fixedLists()
{
    QCOMPARE(casingDiameterList(), (QStringList{"219", "245", "273", "299", "325", "377", "426"}));
    QCOMPARE(activatorVolumeList(), (QStringList{"0.050 [1 мешок]", "0.075 [1.5 мешка]", "0.100 [2 мешка]",
                                                 "0.125 [2.5 мешка]", "0.150 [3 мешка]"}));
}
