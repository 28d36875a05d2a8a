#pragma once
// Lets a test binary run under the locale of its environment, so that the same
// table can be run a second time under a comma-decimal locale (ru_RU.UTF-8).
// With LADARIT_EXPECT_COMMA=1 the comma locale must really be in force,
// otherwise the second run would test nothing.

#include <QLocale>
#include <QtTest>

#include <clocale>

namespace testsupport {

inline void useEnvironmentLocale()
{
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale::system());
    if (qgetenv("LADARIT_EXPECT_COMMA") == "1") {
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
}

}  // namespace testsupport
