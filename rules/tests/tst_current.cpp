// Load-current limits, labels, defaults and the message texts.
#include <QtTest>

#include "rules/current.h"
#include "rules/messages.h"
#include "rules/complete_surface.h"
#include "tests/support/localerun.h"
#include "rules/tests/tst_rules.h"

using namespace rules;

void TestCurrent::initTestCase() { testsupport::useEnvironmentLocale(); }

void TestCurrent::qfcBoundaries_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<double>("anodes");
    QTest::addColumn<int>("verdict");
    const int ok = int(CurrentVerdict::Accepted), no = int(CurrentVerdict::Refused),
              nan = int(CurrentVerdict::NotANumber);
    QTest::newRow("2 anodes: 10 = 5·2 accepted") << "10" << 2.0 << ok;
    QTest::newRow("2 anodes: 10.1 refused") << "10.1" << 2.0 << no;
    QTest::newRow("0.1 accepted") << "0.1" << 2.0 << ok;
    QTest::newRow("0.09 refused") << "0.09" << 2.0 << no;
    QTest::newRow("0 refused") << "0" << 2.0 << no;
    QTest::newRow("10 anodes: 50 accepted") << "50" << 10.0 << ok;
    QTest::newRow("10 anodes: 50.1 refused") << "50.1" << 10.0 << no;
    QTest::newRow("empty: still typing") << "" << 2.0 << nan;
    QTest::newRow("lone point: still typing") << "." << 2.0 << nan;
    QTest::newRow("two points: not a number") << "1.2.3" << 2.0 << nan;
}

void TestCurrent::qfcBoundaries()
{
    QFETCH(QString, current);
    QFETCH(double, anodes);
    QFETCH(int, verdict);
    QCOMPARE(int(checkLoadCurrent(current, limitsOf(anodes, completesurface::kQFC.current))), verdict);
}

void TestCurrent::labelsAndDefaults_data()
{
    QTest::addColumn<double>("anodes");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QString>("current");
    QTest::newRow("2") << 2.0 << "10"
                       << "5"
                       << "2.5";
    QTest::newRow("4") << 4.0 << "20"
                       << "10"
                       << "5";
    QTest::newRow("6") << 6.0 << "30"
                       << "15"
                       << "7.5";
    QTest::newRow("10") << 10.0 << "50"
                        << "25"
                        << "12.5";
    QTest::newRow("40") << 40.0 << "200"
                        << "100"
                        << "50";
}

void TestCurrent::labelsAndDefaults()
{
    QFETCH(double, anodes);
    QFETCH(QString, allowed);
    QFETCH(QString, recommended);
    QFETCH(QString, current);
    QCOMPARE(loadCurrentLabel(limitsOf(anodes, completesurface::kQFC.current)),
             QStringLiteral("Величина снимаемой токовой нагрузки с анодного заземления (допустимые значения "
                            "не более %1, рекомендуемые значения не более %2), А:")
                 .arg(allowed, recommended));
    QCOMPARE(defaultCurrent(limitsOf(anodes, completesurface::kQFC.current)), current);
    // The default current always passes the check it triggers.
    QCOMPARE(checkLoadCurrent(current, limitsOf(anodes, completesurface::kQFC.current)), CurrentVerdict::Accepted);
}

void TestCurrent::messages()
{
    QCOMPARE(messageText(loadCurrentError(limitsOf(2, completesurface::kQFC.current))),
             QStringLiteral("Допустимая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                            "должна быть не более 10!\r\n"
                            "Рекомендуемая величина снимаемой токовой нагрузки с анодного заземления\r\n"
                            "должна быть не более 5!"));
    QCOMPARE(messageText({ErrorCode::CalcFailed}), QStringLiteral("Расчет не выполнен!\n\rУточните исходные данные!"));
    QCOMPARE(messageText({ErrorCode::EmptyField}), QStringLiteral("Пустые значения полей не допускаются!"));
    PageError missing{ErrorCode::MissingFile};
    missing.path = QStringLiteral("/opt/l/Datas/Templates/QFC.tpl");
    QCOMPARE(messageText(missing), QStringLiteral("Не удалось найти файл:\r\n/opt/l/Datas/Templates/QFC.tpl"));
}
