// Evaluations of the deep models: the five well-field pages and the chains
// in wells (QND, QLD).
#include "formulas/deep.h"
#include "rules/chain.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/wellfield_report.h"
#include "text/numtext.h"

namespace rules::models {

namespace {

using CalcLocal = formulas::CalcStatus (*)(double, double, double, double, double, double, double&, double&,
                                           double&);
using CalcActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double, double&,
                                               double&, double&, double&, double&);

QString twoDecimals(double v) { return numtext::formatFloat(v, QStringLiteral("0.00")); }

Evaluation evaluateWellField(const wellfield::Page& page, CalcLocal local, CalcActivator activator,
                             const Request& req)
{
    using namespace wellfield;
    Evaluation ev;
    Resolver r(req, ev);
    const int bedding = page.activatorOffered ? r.option(QStringLiteral("bedding")) : LocalSoil;

    const QString ne = r.list("ne", anodeLabel(page), units::pieces(), anodeCountList(page));
    const QString nc = r.list("nc", wellCountLabel(), units::pieces(), wellCountList());
    const int neCount = ne.toInt(), ncCount = nc.toInt();
    // The depth starts at the page's initial depth, raised to the minimum.
    const RecalcDeep start = recalcDeep(page, QString::number(page.initialDepth), neCount);
    const QString hc = r.whole("hc", depthLabel(), units::metre(), start.minimum, kMaxDepth, 3,
                               QString::number(start.raise ? start.depth : page.initialDepth));
    const QString dc = bedding == Activator
                           ? r.list("dc", diameterLabel(), units::metre(), diameterList(page))
                           : QString();
    const QString pg = r.decimal("pg", resistivityLabel(), units::ohmMetre(), 2, defaultResistivity());
    const CurrentLimits limits = currentLimits(page, neCount, ncCount);
    const QString ia = r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(page, neCount, ncCount));
    const bool spacing = spacingEnabled(ncCount);
    QString la;
    if (spacing && page.spacingHidden)
        // The hidden list keeps its first item: the spacing equals the depth.
        la = r.fixed("la", spacingLabel(), units::metre(), wellSpacingList(num(hc)).first());
    else if (spacing)
        la = r.list("la", spacingLabel(), units::metre(), wellSpacingList(num(hc)));
    else
        r.disabled("la", spacingLabel(), units::metre(), oneWell());
    r.finish();
    screenOrder(ev, {"hc", "dc", "pg", "ne", "ia", "nc", "la"});
    if (r.refused())
        return ev;

    if (!numberCheck(ev, {hc, pg, ia}) || !currentCheck(ev, ia, limits))
        return ev;
    if (bedding == Activator && !numberCheck(ev, {dc}))
        return ev;
    const double a = spacing ? num(la) : num(hc);
    double om = 0, year = 0, len = 0, V = 0, M = 0;
    const formulas::CalcStatus status =
        bedding == Activator ? activator(num(hc), num(dc), num(pg), neCount, ncCount, num(ia), a, om, year, len, V, M)
                             : local(num(hc), num(pg), neCount, ncCount, num(ia), a, om, year, len);
    if (!formulaCheck(ev, status) || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("outLen", len)};
    if (bedding == Activator)
        ev.results << activatorVolume(V) << activatorMass(M);
    ev.templateName = templateName(page, bedding);
    if (req.full) {
        ReportInput in{depthLabel(), diameterLabel(), resistivityLabel(), anodeLabel(page), wellCountLabel(),
                       loadCurrentLabel(limits), spacingLabel(), hc, dc, pg, ne, nc, ia, la, spacing,
                       om, year, len, V, M};
        ev.report = bedding == Activator ? reportValuesCocs(page, in) : reportValuesGround(in);
    }
    return ev;
}

} // namespace

Evaluation evaluateQFD(const Request& req)
{
    return evaluateWellField(wellfield::kQFD, formulas::CalcQFDLocal, formulas::CalcQFDActivator, req);
}
Evaluation evaluateQFDB(const Request& req)
{
    return evaluateWellField(wellfield::kQFDB, formulas::CalcQFDBLocal, formulas::CalcQFDBActivator, req);
}
Evaluation evaluateQFCD(const Request& req) { return evaluateWellField(wellfield::kQFCD, formulas::CalcQFCD, nullptr, req); }
Evaluation evaluateQNCD(const Request& req) { return evaluateWellField(wellfield::kQNCD, formulas::CalcQNCD, nullptr, req); }
Evaluation evaluateQLCD(const Request& req) { return evaluateWellField(wellfield::kQLCD, formulas::CalcQLCD, nullptr, req); }

namespace {

using CalcChain = formulas::CalcStatus (*)(double&, double&, double&, double, double, double, double, double,
                                           double, double, double, double, double, double&, double&);

Evaluation evaluateChain(const chain::Page& page, CalcChain closed, CalcChain open, const Request& req)
{
    using namespace chain;
    Evaluation ev;
    Resolver r(req, ev);
    const int well = r.option(QStringLiteral("well"));

    const QString ne = r.list("ne", anodeLabel(page), units::pieces(), anodeCountList());
    const QString nc = r.list("nc", wellCountLabel(), units::pieces(), wellCountList());
    const QString nei = r.list("nei", electrodeLabel(page), units::pieces(), electrodeCountList());
    const QString me = r.list("me", electrodeSpacingLabel(), units::metre(), electrodeSpacingList());
    const int neCount = ne.toInt(), ncCount = nc.toInt(), neiCount = nei.toInt();
    const int minimum = minimumDepth(page, well, neCount, neiCount, num(me));
    const QString hc = r.whole("hc", depthLabel(), units::metre(), minimum, kMaxDepth, 3,
                               QString::number(qMax(kDefaultDepth, minimum)));
    const QString dc = r.list("dc", casingLabel(well), units::millimetre(), casingList(well));
    const QString pg = r.decimal("pg", resistivityLabel(), units::ohmMetre(), 2, defaultResistivity());
    const QString s = well == Open ? r.fixed("s", wallLabel(), units::millimetre(), QString::number(kDefaultWall))
                                   : r.whole("s", wallLabel(), units::millimetre(), kWallFrom, kWallTo, 2,
                                             QString::number(kDefaultWall));
    const CurrentLimits limits = currentLimits(page, well, neCount, neiCount, ncCount);
    const QString ia = r.decimal("ia", r.full() ? fieldCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(page, well, neCount, neiCount, ncCount));
    const bool spacing = ncCount > 1;
    QString la;
    if (spacing)
        la = r.decimal("la", spacingLabel(), units::metre(), -1, twoDecimals(num(hc)));
    else
        r.disabled("la", spacingLabel(), units::metre(), oneWell());
    r.finish();
    screenOrder(ev, {"hc", "dc", "pg", "ne", "ia", "nc", "nei", "me", "s", "la"});
    if (r.refused())
        return ev;

    QStringList numeric{dc, pg, ia, me, s};
    if (spacing)
        numeric << la;
    numeric << hc;  // not in the page's list; an empty depth must still end in this message
    if (!numberCheck(ev, numeric) || !currentCheck(ev, ia, limits))
        return ev;
    const double a = spacing ? num(la) : num(hc);
    double om = 0, year = 0, len = 0, Vkma = 0, Mkma = 0;
    const formulas::CalcStatus status = (well == Open ? open : closed)(
        om, year, len, neCount, neiCount, num(me), num(hc), num(dc), num(s), num(pg), ncCount, num(ia), a, Vkma,
        Mkma);
    if (!formulaCheck(ev, status) || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("outLen", len)};
    if (well == Open)
        ev.results << Result{QStringLiteral("Vkma"), QStringLiteral("Длина гирлянды"), units::metre(), Vkma}
                   << Result{QStringLiteral("Mkma"), QStringLiteral("Превышение длины гирлянды над глубиной скважины"),
                             units::metre(), Mkma};
    else
        ev.results << Result{QStringLiteral("Vkma"), QStringLiteral("Свободный объем обсадных колонн"),
                             units::cubicMetre(), Vkma}
                   << Result{QStringLiteral("Mkma"), QStringLiteral("Масса коксо-минерального активатора"),
                             QStringLiteral("т"), Mkma};
    ev.templateName = templateName(page, well);
    if (req.full) {
        ReportInput in{well, depthLabel(), casingLabel(well), resistivityLabel(), anodeLabel(page),
                       fieldCurrentLabel(limits), wellCountLabel(), electrodeLabel(page), electrodeSpacingLabel(),
                       wallLabel(), spacingLabel(), hc, dc, pg, ne, ia, nc, nei, me, s, la, spacing,
                       om, year, len, Vkma, Mkma};
        ev.report = reportValues(in);
    }
    return ev;
}

} // namespace

Evaluation evaluateQND(const Request& req)
{
    return evaluateChain(chain::kQND, formulas::CalcQNDClosed, formulas::CalcQNDOpen, req);
}
Evaluation evaluateQLD(const Request& req)
{
    return evaluateChain(chain::kQLD, formulas::CalcQLDClosed, formulas::CalcQLDOpen, req);
}

} // namespace rules::models
