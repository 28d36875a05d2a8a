#pragma once
// Number text of the whole program. Every number shown, typed or reported goes
// through here, with "." as the decimal separator whatever the system locale.

#include <QString>

namespace numtext {

// Formats `value` with one of the patterns "0", "0.0", "0.00", "0.000",
// "0.0000" (that many decimals, trailing zeros kept). Rounds half away from
// zero on the value's decimal text of 15 significant digits, so 2.675 with
// "0.00" gives "2.68" and 54.499999999999986 with "0" gives "55".
QString formatFloat(double value, const QString& pattern);

// General float text: the shortest text with at most 15 significant digits and
// no trailing zeros (10, 7.5, 1.75, 1200); exponent form "1.5E-7" / "1E20" only
// for very small or very large magnitudes.
QString floatToStr(double value);

// Fixed text with three decimals, the value first rounded to at most 8
// significant digits (0.5 -> "0.500", 123456.789 -> "123456.790").
QString fixed3(double value);

// A whole number's text, as QString::number gives it (defaults made from
// constants and counts, over and over).
QString wholeText(int value);

// Parses a number written with the point: optional surrounding spaces, an
// optional sign, digits with at most one ".", an optional exponent.
// Returns false (and leaves `value` alone) for anything else, "," included.
bool tryParse(QStringView text, double& value);

// A control text as a number, 0 when it is not one (for texts the checks
// have already passed).
double numberOr0(const QString& text);

// The whole number formatFloat(value, "0") shows, read back as wholeOr0 reads
// it, without making the text where the value is not near a half (minimum
// depths are worked out at every resolution).
int wholeShown(double value);

// A whole number as QString::toInt reads it (0 when the text is none); counts
// are read at every calculation, mostly one or two digits.
int wholeOr0(const QString& text);

// A whole number as QString::trimmed().toInt(&ok) reads it: false (and
// `value` left alone) when the text is none. Depths and lengths are read at
// every resolution, mostly two or three digits.
bool tryWhole(const QString& text, int& value);

// Rounding of reported lengths: up to the next half metre, except that an
// exact half goes up to the next whole number (2.0 -> 2.0, 2.3 -> 2.5,
// 2.5 -> 3.0, 2.7 -> 3.0, 12.25 -> 12.5).
double RoundEx(double X);

}  // namespace numtext
