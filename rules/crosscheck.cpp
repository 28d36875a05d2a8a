#include "rules/crosscheck.h"

#include <algorithm>

#include "formulas/classical.h"
#include "text/numtext.h"

namespace rules::crosscheck {

namespace cl = formulas::classical;

namespace {

QString ohm(double value) { return numtext::formatFloat(value, QStringLiteral("0.00")); }
QString times(double value) { return numtext::formatFloat(value, QStringLiteral("0.0")); }

// One electrode alone, every variant that applies, ohm: a surface grounder's
// top at its depth and at the surface; a well's string with the surface and
// in full space; a horizontal grounder at its depth. An activator body counts
// as the electrode, plus the layer between it and the grounder.
QList<double> singles(const Geometry& g)
{
    const Electrode& body = g.backfill ? *g.backfill : g.anode;
    double layer = 0;
    if (g.backfill) {
        const std::optional<double> l = cl::backfillLayer(kBackfillRho, body.length, body.diameter, g.anode.diameter);
        if (!l)
            return {};
        layer = *l;
    }
    QList<std::optional<double>> variants;
    if (!g.vertical) {
        variants << cl::horizontalRod(g.rho, body.length, body.diameter, g.top);
    } else {
        variants << cl::buriedVerticalRod(g.rho, body.length, body.diameter, g.top);
        variants << (g.deep ? cl::rodFullSpace(g.rho, body.length, body.diameter)
                            : cl::verticalRod(g.rho, body.length, body.diameter));
    }
    QList<double> values;
    for (const std::optional<double>& v : variants)
        if (v)
            values << *v + layer;
    return values;
}

// The model's resistance against the range and the known weak regions.
QStringList warningsOf(const Geometry& g, const Crosscheck& c)
{
    QStringList w;
    const double n = g.count;
    if (c.model > kRatioHigh * c.high)
        w << QStringLiteral("Сопротивление по модели (%1 Ом) в %2 раза больше верхней границы классической оценки "
                            "(%3 Ом): результат модели здесь недостоверен.")
                 .arg(ohm(c.model), times(c.model / c.high), ohm(c.high));
    else if (c.model < kRatioLow * c.low)
        w << QStringLiteral("Сопротивление по модели (%1 Ом) в %2 раза меньше нижней границы классической оценки "
                            "(%3 Ом): результат модели здесь недостоверен.")
                 .arg(ohm(c.model), times(c.low / c.model), ohm(c.low));
    if (n >= 2 && g.spacing < kShortSpacing)
        w << QStringLiteral("Расстояние %1 м меньше 1 м: формула модели делит на ln(2a), и при таком расстоянии "
                            "ее результат недостоверен.")
                 .arg(numtext::formatFloat(g.spacing, QStringLiteral("0.00")));
    if (n >= 2 && c.model > c.singleHigh)
        w << QStringLiteral("Сопротивление группы из %1 %2 по модели (%3 Ом) больше, чем у одного заземлителя "
                            "по классическим формулам (не более %4 Ом): так не бывает, результат недостоверен.")
                 .arg(QString::number(n), g.countNoun, ohm(c.model), ohm(c.singleHigh));
    else if (n >= 2 && c.model < c.singleLow / n)
        w << QStringLiteral("Сопротивление группы из %1 %2 по модели (%3 Ом) ниже, чем у %1 независимых "
                            "заземлителей (не менее %4 Ом): модель занижает сопротивление.")
                 .arg(QString::number(n), g.countNoun, ohm(c.model), ohm(c.singleLow / n));
    if (g.rhoSensitive && (g.rho < kRhoLow || g.rho > kRhoHigh))
        w << QStringLiteral("Удельное сопротивление грунта %1 Ом·м вне диапазона %2–%3 Ом·м, в котором формула "
                            "модели следует за ним: результат может заметно отличаться от действительного.")
                 .arg(numtext::floatToStr(g.rho), QString::number(kRhoLow), QString::number(kRhoHigh));
    return w;
}

}  // namespace

std::optional<Crosscheck> crosscheck(const QString& code, const models::PageState& state, double outOm)
{
    const std::optional<Geometry> g = geometryOf(code, state);
    if (!g || !(g->count >= 1) || !(outOm > 0))
        return std::nullopt;
    const QList<double> one = singles(*g);
    if (one.isEmpty())
        return std::nullopt;
    // Centres of neighbours: the gap plus a diameter (side by side) or a
    // length (end to end in a trench).
    const double centres =
        g->spacing + (g->vertical ? (g->backfill ? *g->backfill : g->anode).diameter : g->anode.length);
    QList<double> rows;
    for (double single : one)
        for (const auto& row :
             {cl::rowSunde(single, g->rho, g->count, centres), cl::rowHarmonic(single, g->rho, g->count, centres)})
            if (row)
                rows << *row;
    if (rows.isEmpty())
        return std::nullopt;
    Crosscheck c;
    const auto [low, high] = std::minmax_element(rows.cbegin(), rows.cend());
    const auto [singleLow, singleHigh] = std::minmax_element(one.cbegin(), one.cend());
    c.low = *low;
    c.high = *high;
    c.singleLow = *singleLow;
    c.singleHigh = *singleHigh;
    c.model = outOm;
    c.ratio = outOm / std::sqrt(c.low * c.high);
    c.warnings = warningsOf(*g, c);
    return c;
}

std::optional<Crosscheck> crosscheck(const QString& code, const QHash<QString, int>& options,
                                     const models::Evaluation& ev)
{
    if (ev.results.isEmpty())
        return std::nullopt;
    return crosscheck(code, models::PageState{options, ev.inputs, &ev.values}, ev.result(QStringLiteral("outOm")));
}

QString title() { return QStringLiteral("Оценка по классическим формулам"); }

QStringList summaryLines(const Crosscheck& c)
{
    const QString range = ohm(c.low) == ohm(c.high) ? ohm(c.low) : ohm(c.low) + QStringLiteral("–") + ohm(c.high);
    return {QStringLiteral("Диапазон: %1 Ом").arg(range),
            QStringLiteral("R по модели: %1 Ом, отношение к оценке: %2")
                .arg(ohm(c.model), numtext::formatFloat(c.ratio, QStringLiteral("0.00")))};
}

}  // namespace rules::crosscheck
