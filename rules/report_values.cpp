#include "rules/report_values.h"

#include "text/numtext.h"

namespace rules {

namespace {
QStringList group(const QString& stem, int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << (i == 10 ? stem + QStringLiteral("_1") : stem + QString::number(i));
    return words;
}
}  // namespace

QStringList placeholderNames(int names, int namesS, int vars)
{
    return group(QStringLiteral("varName"), names) + group(QStringLiteral("varNames"), namesS)
           + group(QStringLiteral("var"), vars);
}

QString patternText(const QString& text, const QString& pattern)
{
    double v = 0;
    return numtext::tryParse(text, v) ? numtext::formatFloat(v, pattern) : text;
}

}  // namespace rules
