// Runs the rule test classes in one binary (also under a comma-decimal locale).
#include <QtTest>

#include "tests/support/localerun.h"
#include "rules/tests/tst_rules.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    TestLists lists;
    TestCurrent current;
    failed |= QTest::qExec(&lists, argc, argv);
    failed |= QTest::qExec(&current, argc, argv);
    TestPageRules pageRules;
    TestReports reports;
    TestModels models;
    failed |= QTest::qExec(&pageRules, argc, argv);
    failed |= QTest::qExec(&reports, argc, argv);
    failed |= QTest::qExec(&models, argc, argv);
    TestInputSet inputSets;
    failed |= QTest::qExec(&inputSets, argc, argv);
    TestCrosscheck crosscheck;
    failed |= QTest::qExec(&crosscheck, argc, argv);
    return failed;
}
