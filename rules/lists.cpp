#include "rules/lists.h"

#include <QHash>

#include <bit>

#include "text/numtext.h"
#include "text/permanent_text.h"

namespace rules {

TextNumber TextNumber::of(const QString& text)
{
    TextNumber n;
    n.isNumber = !text.isEmpty() && numtext::tryParse(text, n.value);
    n.whole = numtext::wholeOr0(text);
    return n;
}

NumberedList::NumberedList(const QStringList& items) : QStringList(items)
{
    m_numbers.reserve(items.size());
    for (const QString& item : items)
        m_numbers.append(TextNumber::of(item));
}

QStringList valueList(double start, double ends, double step, const QString& pattern)
{
    QStringList items;
    const QString last = numtext::formatFloat(ends, pattern);
    // A non-positive step would never reach the end.
    if (!(step > 0))
        return items;
    double x = start;
    for (QString text = numtext::formatFloat(x, pattern); QString::compare(text, last) <= 0;
         text = numtext::formatFloat(x, pattern)) {
        items << text;
        x += step;
    }
    return items;
}

QStringList spacingList(double d, double step, int endValue)
{
    QStringList items;
    if (!(step > 0))
        return items;
    const double limit = d + endValue;
    for (double off = 0; d + off <= limit; off += step)
        items << numtext::formatFloat(d + off, QStringLiteral("0.0"));
    return items;
}

QStringList wellSpacingItems(const QString& depthText)
{
    double hc = 0;
    numtext::tryParse(depthText, hc);
    return wellSpacingList(hc);
}

QStringList wellSpacingList(double hc)
{
    // The automatic choice asks for the lists of a few dozen depths over and
    // over: each thread keeps the lists it made (by the depth's bits, so that
    // −0 is not taken for 0), up to a few hundred depths.
    thread_local QHash<quint64, QStringList> made;
    const auto bits = std::bit_cast<quint64>(hc);
    if (const auto it = made.constFind(bits); it != made.cend())
        return *it;
    QStringList items{numtext::formatFloat(hc, QStringLiteral("0.00"))};
    for (double k = 1.25; k <= 2.0; k += 0.25)
        items << numtext::formatFloat(hc * k, QStringLiteral("0.00"));
    if (made.size() >= 512)
        made.clear();
    made.insert(bits, items);
    return items;
}

QStringList countList(int start, int ends, int step)
{
    QStringList items;
    if (ends >= start) {
        if (step <= 0)
            return items;
        for (int v = start; v <= ends; v += step)
            items << QString::number(v);
    } else {
        if (step >= 0)
            return items;
        for (int v = start; v >= ends; v += step)
            items << QString::number(v);
    }
    return items;
}

NumberedList numberedCountList(int start, int ends, int step)
{
    return numtext::permanentTexts(countList(start, ends, step));
}

NumberedList numberedValueList(double start, double ends, double step, const QString& pattern)
{
    return numtext::permanentTexts(valueList(start, ends, step, pattern));
}

const NumberedList& activatorVolumeList()
{
    static const NumberedList list = QStringList{QStringLiteral("0.050 [1 мешок]"), QStringLiteral("0.075 [1.5 мешка]"),
                                                 QStringLiteral("0.100 [2 мешка]"), QStringLiteral("0.125 [2.5 мешка]"),
                                                 QStringLiteral("0.150 [3 мешка]")};
    return list;
}

QStringList casingDiameterList()
{
    QStringList items;
    for (double d : CasingDiameters)
        items << numtext::floatToStr(d);
    return items;
}

}  // namespace rules
