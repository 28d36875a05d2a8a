#pragma once
// Table-driven checks of formula procedures. A row names a procedure, lists
// its inputs in parameter order and the expected outputs in parameter order.
// Expected values come from expected_values.py, which evaluates the formulas
// on its own, step by step.

#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

#include "formulas/fpguard.h"

namespace formula_rows {

using Values = QList<double>;
using formulas::CalcStatus;

// Calls one procedure: inputs from `in`, outputs into `out` (five slots).
using Procedure = std::function<CalcStatus(const Values& in, Values& out)>;
using Procedures = std::map<QString, Procedure>;

// Relative tolerance 1e-9; an expected 0 must come out as exactly 0.
inline bool near(double actual, double expected)
{
    return actual == expected || std::fabs(actual - expected) <= 1e-9 * std::fabs(expected);
}

inline void addValueColumns()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<Values>("expected");
}

inline void addFaultColumns()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<Values>("inputs");
}

// What a caller's result fields hold before a calculation.
inline constexpr double kUntouched = -12345.5;

inline const Procedure& find(const Procedures& procedures, const QString& name)
{
    const auto it = procedures.find(name);
    if (it == procedures.end())
        qFatal("unknown procedure %s", qPrintable(name));
    return it->second;
}

// The procedure succeeds and writes every expected output.
inline void checkValues(const Procedures& procedures)
{
    QFETCH(QString, procedure);
    QFETCH(Values, inputs);
    QFETCH(Values, expected);
    Values out(5, kUntouched);
    QCOMPARE(find(procedures, procedure)(inputs, out), CalcStatus::Ok);
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(near(out[i], expected[i]), qPrintable(QStringLiteral("output %1: %2, expected %3")
                                                           .arg(i)
                                                           .arg(out[i], 0, 'g', 17)
                                                           .arg(expected[i], 0, 'g', 17)));
}

// The procedure fails and leaves every output as it was.
inline void checkFault(const Procedures& procedures)
{
    QFETCH(QString, procedure);
    QFETCH(Values, inputs);
    Values out(5, kUntouched);
    QCOMPARE(find(procedures, procedure)(inputs, out), CalcStatus::Fault);
    for (double v : out)
        QCOMPARE(v, kUntouched);
}

}  // namespace formula_rows
