// Evaluation of the extended grounder QE in wells and in a trench.
#include <climits>

#include "formulas/extended.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/qe.h"
#include "text/numtext.h"

namespace rules::models {

namespace {

QStringList casings()
{
    static const QStringList list = casingDiameterList();
    return list;
}

Evaluation evaluateVertical(const Request& req)
{
    using namespace qe;
    Evaluation ev;
    Resolver r(req, ev);

    const QString ne = r.list("ne", anodeLabel(), units::pieces(), anodeCountList());
    const QString nc = r.list("nc", wellCountLabel(), units::pieces(), wellCountList());
    const QString le = r.whole("le", lengthLabel(), units::metre(), kLengthFrom, kLengthTo, 2,
                               QString::number(kDefaultLength));
    const int neCount = ne.toInt(), ncCount = nc.toInt();
    const RecalcDeep deep = recalcDeep(le, neCount, QString::number(kDefaultDepth));
    if (!deep.fits && !r.refused())
        r.refuse(QStringLiteral("Недопустимое значение ne=%1: %1 заземлителей длиной %2 м не помещаются в скважину "
                                "глубиной %3 м; наибольшее допустимое количество: %4")
                     .arg(ne, le).arg(kMaxDepth).arg(deep.fallbackCount));
    const int minimum = deep.fits ? deep.minimum : 1;
    const QString hc = r.whole("hc", depthLabel(), units::metre(), minimum, kMaxDepth, 3,
                               QString::number(kDefaultDepth));
    const QString dc = r.list("dc", casingLabel(), units::millimetre(), casings());
    const QString pg = r.decimal("pg", resistivityLabel(), units::ohmMetre(), 2, defaultResistivity());
    const QString s = r.whole("s", wallLabel(), units::millimetre(), kWallFrom, kWallTo, 2,
                              QString::number(kDefaultWall));
    const double leValue = num(le);
    const CurrentLimits limits = currentLimits(neCount, ncCount, leValue);
    const QString ia = r.decimal("ia", r.full() ? fieldCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(neCount, ncCount, leValue));
    const bool spacing = ncCount > 1;
    QString la;
    if (spacing)
        la = r.decimal("la", spacingLabel(), units::metre(), -1, numtext::formatFloat(num(hc), QStringLiteral("0.00")));
    else
        r.disabled("la", spacingLabel(), units::metre(), oneWell());
    r.finish();
    screenOrder(ev, {"hc", "dc", "pg", "ne", "ia", "nc", "le", "s", "la"});
    if (r.refused())
        return ev;

    QStringList numeric{dc, pg, ia, s};
    if (spacing)
        numeric << la;
    numeric << hc << le;  // spin edits: an empty one must still end in this message
    if (!numberCheck(ev, numeric) || !currentCheck(ev, ia, limits))
        return ev;
    const double a = spacing ? num(la) : num(hc);
    double om = 0, year = 0, len = 0, Vkma = 0, Mkma = 0;
    if (!formulaCheck(ev, formulas::CalcQEVertical(om, year, len, neCount, leValue, num(hc), num(dc), num(s),
                                                   num(pg), ncCount, num(ia), a, Vkma, Mkma))
        || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("outLen", len),
                  Result{QStringLiteral("Vkma"), QStringLiteral("Свободный объем обсадных колонн"),
                         units::cubicMetre(), Vkma},
                  Result{QStringLiteral("Mkma"), QStringLiteral("Масса коксо-минерального активатора"),
                         QStringLiteral("т"), Mkma}};
    ev.templateName = templateName(Vertical);
    if (req.full) {
        VerticalReportInput in{depthLabel(), casingLabel(), resistivityLabel(), anodeLabel(),
                               fieldCurrentLabel(limits), wellCountLabel(), lengthLabel(), wallLabel(),
                               spacingLabel(), hc, dc, pg, ne, ia, nc, le, s, la, spacing,
                               om, year, len, Vkma, Mkma};
        ev.report = reportValues(in);
    }
    return ev;
}

Evaluation evaluateHorizontal(const Request& req)
{
    using namespace qe;
    Evaluation ev;
    Resolver r(req, ev);

    QString js = r.whole("js", requiredLabel(), units::ampere(), kRequiredFrom, kRequiredTo, 3,
                         QString::number(kDefaultRequired));
    // Leaving the required-current field fills in the structure length and
    // its lower bound (an empty field becomes 1).
    const EditjsExit exit = editjsExit(js);
    if (js.isEmpty() && !ev.inputs.isEmpty())
        ev.inputs.last().text = js = exit.required;
    const QString ls = r.whole("ls", structureLabel(), units::metre(), exit.minimumLength, INT_MAX, 9,
                               QString::number(exit.length));
    const QString he = r.whole("he", trenchLabel(), units::metre(), kTrenchFrom, kTrenchTo, 2,
                               QString::number(kDefaultTrench));
    const QString pg = r.whole("pg", resistivityLabel(), units::ohmMetre(), 0, INT_MAX, 9,
                               defaultTrenchResistivity());
    r.finish();
    if (r.refused())
        return ev;

    if (!numberCheck(ev, {js, ls, he, pg}))
        return ev;
    double om = 0, year = 0, len = 0;
    if (!formulaCheck(ev, formulas::CalcQEHorizontal(om, year, len, kTrenchLengthFactor, num(js), num(ls),
                                                     num(he), num(pg)))
        || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("outLen", len)};
    ev.templateName = templateName(Horizontal);
    if (req.full) {
        HorizontalReportInput in{requiredLabel(), structureLabel(), trenchLabel(), resistivityLabel(),
                                 js, ls, he, pg, om, year, len};
        ev.report = reportValues(in);
    }
    return ev;
}

} // namespace

Evaluation evaluateQE(const Request& req)
{
    return req.options.value(QStringLiteral("placement"), 0) == qe::Horizontal ? evaluateHorizontal(req)
                                                                                : evaluateVertical(req);
}

} // namespace rules::models
