#pragma once
// Placeholder words of the report templates and the values put in their place.
// Words come in three groups, in this order: varName1 … varName9 (tenth:
// varName_1), varNames1 … varNames9 (tenth: varNames_1), var1 … var6. No word
// occurs inside a later word, since substitution replaces substrings in order.

#include <QString>
#include <QStringList>

namespace rules {

struct ReportValues {
    QStringList Names;
    QStringList Values;
};

// The first `names` words of group 1, `namesS` of group 2 and `vars` of group 3.
QStringList placeholderNames(int names, int namesS, int vars = 0);

// A control text read as a number and written with `pattern` (e.g. the
// current "2.5" with "0.0"); the text itself when it is not a number.
QString patternText(const QString& text, const QString& pattern);

}  // namespace rules
