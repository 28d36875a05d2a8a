// Number text: one data table per function. Run by CTest twice: under the
// default (C) locale and under ru_RU.UTF-8 (comma decimal), which must not
// change any result.
#include <climits>

#include <QLocale>
#include <QtTest>

#include "tests/support/localerun.h"

#include <QRandomGenerator>
#include <QThread>

#include <functional>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <string>
#include <clocale>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>

#include "text/numtext.h"

using namespace numtext;

class TstNumText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void formatFloat_data();
    void formatFloat();
    void floatToStr_data();
    void floatToStr();
    void floatToStrAgreesWithReference();
    void fixed3_data();
    void fixed3();
    void tryParse_data();
    void tryParse();
    void tryParseAgreesWithReference();
    void tryParseDecimalsExact();
    void wholeOr0_data();
    void wholeOr0();
    void wholeText_data();
    void wholeText();
    void wholeShownAgreesWithText();
    void roundEx_data();
    void roundEx();
    void textsMadeAgainAreTheSame();
};

void TstNumText::initTestCase()
{
    testsupport::useEnvironmentLocale();
    qInfo("C decimal point '%s', QLocale::system() %s", std::localeconv()->decimal_point,
          qPrintable(QLocale::system().name()));
}

static const double kInf = std::numeric_limits<double>::infinity();
static const double kNaN = std::numeric_limits<double>::quiet_NaN();

void TstNumText::formatFloat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    struct R {
        const char* name;
        double v;
        const char* p;
        const char* e;
    };
    const R rows[] = {
        {"2.5 half up", 2.5, "0", "3"},
        {"4.75", 4.75, "0", "5"},
        {"2.675 15-digit text", 2.675, "0.00", "2.68"},
        {"54.499999999999986", 54.499999999999986, "0", "55"},
        {"0.15 three decimals", 0.15, "0.000", "0.150"},
        {"12 one decimal", 12.0, "0.0", "12.0"},
        {"zero 0", 0.0, "0", "0"},
        {"zero 0.00", 0.0, "0.00", "0.00"},
        {"negative zero", -0.0, "0.0", "0.0"},
        {"-2.5 away from zero", -2.5, "0", "-3"},
        {"-0.004 to zero no sign", -0.004, "0.00", "0.00"},
        {"carry 9.995", 9.995, "0.00", "10.00"},
        {"carry 99.96", 99.96, "0.0", "100.0"},
        {"1.5 0.00", 1.5, "0.00", "1.50"},
        {"40", 40.0, "0", "40"},
        {"0.4 to 0", 0.4, "0", "0"},
        {"0.5 to 1", 0.5, "0", "1"},
        {"0.05 0.0", 0.05, "0.0", "0.1"},
        {"0.00049 0.000", 0.00049, "0.000", "0.000"},
        {"0.00005 0.0000", 0.00005, "0.0000", "0.0001"},
        {"1.23456 0.0000", 1.23456, "0.0000", "1.2346"},
        {"1e20 all digits", 1e20, "0", "100000000000000000000"},
        {"1e20 0.00", 1e20, "0.00", "100000000000000000000.00"},
        {"tiny", 1e-300, "0.00", "0.00"},
        {"NaN", kNaN, "0.00", "NAN"},
        {"inf", kInf, "0", "INF"},
        {"-inf", -kInf, "0", "-INF"},
        {"other pattern counts zeros", 3.14159, "0.##0", "3.1"},
    };
    for (const R& r : rows)
        QTest::newRow(r.name) << r.v << QString::fromLatin1(r.p) << QString::fromLatin1(r.e);
}

void TstNumText::formatFloat()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(numtext::formatFloat(value, pattern), expected);
}

void TstNumText::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct R {
        const char* name;
        double v;
        const char* e;
    };
    const R rows[] = {
        {"10", 10.0, "10"},
        {"7.5", 7.5, "7.5"},
        {"1.75", 1.75, "1.75"},
        {"1200", 1200.0, "1200"},
        {"0.1+0.2", 0.1 + 0.2, "0.3"},
        {"2.5*0.15", 2.5 * 0.15, "0.375"},
        {"0.15*3", 0.15 * 3, "0.45"},
        {"1/3", 1.0 / 3.0, "0.333333333333333"},
        {"2/3", 2.0 / 3.0, "0.666666666666667"},
        {"1e-5", 1e-5, "0.00001"},
        {"1.5e-7", 1.5e-7, "1.5E-7"},
        {"1e-6", 1e-6, "1E-6"},
        {"1e20", 1e20, "1E20"},
        {"1.234e16", 1.234e16, "1.234E16"},
        {"15 integer digits", 123456789012345.0, "123456789012345"},
        {"16 integer digits", 1234567890123456.0, "1.23456789012346E15"},
        // Exact halves at the 16th digit go to the even digit.
        {"half, to even", 100000000000000.5, "100000000000000"},
        {"half, odd digit up", 100000000000001.5, "100000000000002"},
        {"half, carried to 1E15", 999999999999999.5, "1E15"},
        {"half in the decimals", 100000000000.0625, "100000000000.062"},
        {"1e-8", 1e-8, "1E-8"},
        {"17 digits", 123456.78901234567, "123456.789012346"},
        {"-7.5", -7.5, "-7.5"},
        {"-1.5e-7", -1.5e-7, "-1.5E-7"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"NaN", kNaN, "NAN"},
        {"inf", kInf, "INF"},
        {"-inf", -kInf, "-INF"},
    };
    for (const R& r : rows)
        QTest::newRow(r.name) << r.v << QString::fromLatin1(r.e);
}

void TstNumText::floatToStr()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::floatToStr(value), expected);
}

// The 15 significant digits against the library's conversion (rounding the
// exact binary value to nearest, halves to even), over every magnitude and
// over exact halves at the 16th digit (odd M over 2^j whose decimal
// expansion has 16 digits).
void TstNumText::floatToStrAgreesWithReference()
{
    const auto reference = [](double v) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
        std::string digits;
        const char* e = std::find(buf, res.ptr, 'e');
        for (const char* c = buf; c < e; ++c)
            if (*c != '.')
                digits += *c;
        const int exp = std::atoi(std::string(e + 1, static_cast<const char*>(res.ptr)).c_str());  // no terminator
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        std::string text;
        if (exp >= -5 && exp <= 14) {
            std::string whole = exp >= 0 ? digits.substr(0, std::min<std::size_t>(digits.size(), exp + 1)) : "0";
            whole.append(std::size_t(std::max(0, exp + 1 - int(digits.size()))), '0');
            const std::string fraction = exp >= 0 ? (digits.size() > std::size_t(exp + 1) ? digits.substr(exp + 1) : "")
                                                  : std::string(std::size_t(-exp - 1), '0') + digits;
            text = fraction.empty() ? whole : whole + '.' + fraction;
        } else {
            text = digits.substr(0, 1) + (digits.size() > 1 ? '.' + digits.substr(1) : "") + 'E' + std::to_string(exp);
        }
        return QString::fromStdString((v < 0 ? "-" : "") + text);
    };
    QRandomGenerator random(20261213);
    const auto check = [&](double v) { QCOMPARE(numtext::floatToStr(v), reference(v)); };
    for (int round = 0; round < 100000; ++round) {
        const double v = std::pow(10.0, random.generateDouble() * 26 - 10) * (round % 2 ? -1 : 1);
        check(v);
        check(std::nextafter(v, 0.0));
    }
    for (int j = 1; j <= 22; ++j) {
        double power5 = std::pow(5.0, j);
        const double low = std::ceil(1e15 / power5), high = std::floor(1e16 / power5);
        for (int round = 0; round < 2000 && low < high; ++round) {
            const quint64 m = quint64(low + std::floor(random.generateDouble() * (high - low))) | 1u;
            if (double(m) * power5 < 1e16)
                check(std::ldexp(double(m), -j));
        }
    }
}

void TstNumText::fixed3_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    struct R {
        const char* name;
        double v;
        const char* e;
    };
    const R rows[] = {
        {"0.5", 0.5, "0.500"},
        {"0.3419999", 0.3419999, "0.342"},
        {"123456.789", 123456.789, "123456.790"},
        {"1234.56789", 1234.56789, "1234.568"},
        {"0.0001234", 0.0001234, "0.000"},
        {"0.0005 up", 0.0005, "0.001"},
        {"zero", 0.0, "0.000"},
        {"-1.2345", -1.2345, "-1.235"},
        {"-0.0001 no sign", -0.0001, "0.000"},
        {"8 integer digits", 12345678.9, "12345679.000"},
        {"9 integer digits", 123456789.0, "1.2345679E8"},
        {"carry to 9 digits", 99999999.5, "1E8"},
        {"NaN", kNaN, "NAN"},
        {"inf", kInf, "INF"},
    };
    for (const R& r : rows)
        QTest::newRow(r.name) << r.v << QString::fromLatin1(r.e);
}

void TstNumText::fixed3()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::fixed3(value), expected);
}

void TstNumText::tryParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    struct R {
        const char* text;
        bool ok;
        double v;
    };
    const R rows[] = {
        {"50", true, 50.0},      {"2.5", true, 2.5},    {" 7 ", true, 7.0},     {"5.", true, 5.0},
        {".5", true, 0.5},       {"-1", true, -1.0},    {"+3", true, 3.0},      {"1e3", true, 1000.0},
        {"1.5E-2", true, 0.015}, {"2.E+1", true, 20.0}, {"0.1", true, 0.1},     {"", false, 0},
        {" ", false, 0},         {".", false, 0},       {"1,5", false, 0},      {"1.2.3", false, 0},
        {"abc", false, 0},       {"1e", false, 0},      {"1e+", false, 0},      {"+", false, 0},
        {"-", false, 0},         {"2.5x", false, 0},    {"0x10", false, 0},     {"inf", false, 0},
        {"nan", false, 0},       {"1 2", false, 0},     {"--1", false, 0},      {"e5", false, 0},
        {"1e400", false, 0},     {"-.5", true, -0.5},   {"5.e3", true, 5000.0}, {"1e-400", false, 0},
    };
    for (const R& r : rows)
        QTest::newRow(*r.text ? r.text : "(empty)") << QString::fromLatin1(r.text) << r.ok << r.v;
}

void TstNumText::tryParse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    double value = -12345.0;
    QCOMPARE(numtext::tryParse(text, value), ok);
    QCOMPARE(value, ok ? expected : -12345.0);  // untouched on failure
}

// The grammar written out as a pattern and the number read by from_chars
// from the text normalised step by step, against tryParse on random texts
// over the characters that matter (and beyond the length kept on the stack).
void TstNumText::tryParseAgreesWithReference()
{
    static const QRegularExpression grammar(
        QStringLiteral("^ *([+-]?)([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)? *$"));
    const auto reference = [](const QString& text, double& value) {
        const QRegularExpressionMatch m = grammar.match(text);
        if (!m.hasMatch())
            return false;
        QString mantissa = m.captured(2);
        if (mantissa.startsWith(QLatin1Char('.')))
            mantissa.prepend(QLatin1Char('0'));
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.append(QLatin1Char('0'));
        const std::string body = (mantissa + m.captured(3)).toStdString();
        double parsed = 0;
        const auto res = std::from_chars(body.data(), body.data() + body.size(), parsed);
        if (res.ec != std::errc() || res.ptr != body.data() + body.size() || !std::isfinite(parsed))
            return false;
        value = m.captured(1) == QLatin1String("-") ? -parsed : parsed;
        return true;
    };
    const char alphabet[] = " +-.eE0123456789x";
    QRandomGenerator random(20261212);
    for (int round = 0; round < 200000; ++round) {
        QString text;
        const int length = round % 1000 == 0 ? 60 + int(random.bounded(20)) : int(random.bounded(12));
        for (int k = 0; k < length; ++k)
            text += QLatin1Char(alphabet[random.bounded(int(sizeof alphabet) - 1)]);
        if (round % 997 == 0)
            text += QChar(0x0660);  // an Arabic-Indic zero: never a digit here
        double got = -1, want = -1;
        const bool ok = numtext::tryParse(text, got);
        QVERIFY2(ok == reference(text, want), qPrintable(text));
        if (ok)
            QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0, qPrintable(text));  // also the sign of zero
    }
}

// Plain decimals (what the controls hold) of 1 to 17 digits with the point
// anywhere: read to the same double as from_chars reads them, the short ones
// without it.
void TstNumText::tryParseDecimalsExact()
{
    QRandomGenerator random(20261213);
    for (int round = 0; round < 200000; ++round) {
        const int digits = 1 + int(random.bounded(17));
        std::string body;
        for (int k = 0; k < digits; ++k)
            body += char('0' + random.bounded(10));
        body.insert(std::size_t(random.bounded(digits + 1)), 1, '.');
        const std::string normal = (body.front() == '.' ? "0" : "") + body + (body.back() == '.' ? "0" : "");
        double want = 0, got = -1;
        std::from_chars(normal.data(), normal.data() + normal.size(), want);
        QVERIFY2(numtext::tryParse(QString::fromStdString(body), got), body.c_str());
        QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0, body.c_str());
    }
}

void TstNumText::wholeOr0_data()
{
    QTest::addColumn<QString>("text");
    for (const char* t : {"0", "7", "12", "0012", "999999999", "1000000000", "2147483648", "-3", "+4", " 5", "5 ", "",
                          "1.5", "12a", "a", "٣", " 12 ", "\t7"})
        QTest::newRow(*t ? t : "(empty)") << QString::fromUtf8(t);
}

void TstNumText::wholeOr0()
{
    QFETCH(QString, text);
    QCOMPARE(numtext::wholeOr0(text), text.toInt());
    // tryWhole reads as trimmed().toInt(&ok) and leaves the value alone when
    // the text is none.
    bool ok = false;
    const int want = text.trimmed().toInt(&ok);
    int got = -77;
    QCOMPARE(numtext::tryWhole(text, got), ok);
    QCOMPARE(got, ok ? want : -77);
}

// The whole numbers below 1000 come from a table, the others are made.
void TstNumText::wholeText_data()
{
    QTest::addColumn<int>("value");
    for (int v : {0, 7, 9, 10, 99, 100, 512, 999, 1000, 1001, 65536, -1, -999, INT_MAX, INT_MIN})
        QTest::addRow("%d", v) << v;
}

void TstNumText::wholeText()
{
    QFETCH(int, value);
    const QString text = numtext::wholeText(value);
    QCOMPARE(text, QString::number(value));
    // A copy changed is its own: the table stays as it was.
    QString changed = text;
    changed.append(QLatin1Char('x'));
    QCOMPARE(numtext::wholeText(value), QString::number(value));
}

// The whole number read back from formatFloat's "0" text, near halves (where
// the text decides), far from them, for negatives and out of range.
void TstNumText::wholeShownAgreesWithText()
{
    const auto shown = [](double v) { return numtext::wholeOr0(numtext::formatFloat(v, QStringLiteral("0"))); };
    QList<double> values;
    values << 0.0 << -0.0 << 0.5 << -0.5 << 2.5 << 2.4999999999999996 << 0.49999999999999994;
    values << 54.499999999999986 << 10.28 << 7.5000001 << 7.4999999 << 1.5 + 1e-7 << 1.5 - 1e-7;
    values << -2.7 << -2.2 << -0.3 << 999999.5 << 999999.4 << 1e6 + 0.5 << -1e6 - 0.5;
    values << 3e9 << -3e9 << 1e300 << -1e300 << qQNaN() << qInf() << -qInf();
    QRandomGenerator random(20261213);
    for (int i = 0; i < 100000; ++i) {
        const double whole = double(random.bounded(2000001) - 1000000);
        // Fractions spread over [0, 1) and packed around one half.
        values << whole + random.generateDouble() << whole + 0.5 + (random.generateDouble() - 0.5) * 1e-5;
    }
    for (double v : std::as_const(values))
        QVERIFY2(numtext::wholeShown(v) == shown(v), qPrintable(QString::number(v, 'g', 17)));
}

void TstNumText::roundEx_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double rows[][2] = {
        {2.0, 2.0}, {2.3, 2.5}, {2.5, 3.0}, {2.7, 3.0}, {12.25, 12.5},
        {0.2, 0.5}, {7.0, 7.0}, {0.0, 0.0}, {0.5, 1.0}, {9.99, 10.0},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QString::number(r[0]))) << r[0] << r[1];
}

void TstNumText::roundEx()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(numtext::RoundEx(x), expected);
}

// Texts made again come from a per-thread store keyed by the value and the
// kind of text. Each kind's texts are first made in a thread of their own (no
// other kind can be confused with them there); made here, with every kind
// interleaved, twice, they must be the same.
void TstNumText::textsMadeAgainAreTheSame()
{
    const QList<std::function<QString(double)>> kinds{
        [](double v) { return numtext::formatFloat(v, QStringLiteral("0")); },
        [](double v) { return numtext::formatFloat(v, QStringLiteral("0.0")); },
        [](double v) { return numtext::formatFloat(v, QStringLiteral("0.00")); },
        [](double v) { return numtext::formatFloat(v, QStringLiteral("0.000")); },
        [](double v) { return numtext::floatToStr(v); },
        [](double v) { return numtext::fixed3(v); },
    };
    QRandomGenerator random(7);
    QList<double> values{0.0, 2.675, 54.499999999999986, 1e20, 1.5e-7, 12.25, -2.675};
    for (int i = 0; i < 3000; ++i)
        values << random.bounded(1000.0) << double(random.bounded(100)) - 50;

    QList<QStringList> alone(kinds.size());
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        QThread* thread = QThread::create([&, k] {
            for (double v : std::as_const(values))
                alone[k] << kinds[k](v);
        });
        thread->start();
        thread->wait();
        delete thread;
    }
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < values.size(); ++i)
            for (qsizetype k = 0; k < kinds.size(); ++k)
                QCOMPARE(kinds[k](values[i]), alone[k][i]);
}

QTEST_GUILESS_MAIN(TstNumText)
#include "tst_numtext.moc"
