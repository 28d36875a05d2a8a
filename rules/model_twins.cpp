// Evaluations of the surface twins: QNC and QLCS (complete grounders), QNS
// and QLS (grounders in activator or local soil).
#include "formulas/surface.h"
#include "rules/complete_surface.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/surface_grounder.h"
#include "text/numtext.h"

namespace rules::models {

namespace {

using CalcRow = formulas::CalcStatus (*)(double, double, double, double, double, double&, double&, double&);

Evaluation evaluateComplete(const completesurface::Page& page, CalcRow vertical, CalcRow horizontal,
                            const Request& req)
{
    using namespace completesurface;
    Evaluation ev;
    Resolver r(req, ev);
    const int placement = r.option(QStringLiteral("placement"));

    const QString hc = r.list("hc", surface::depthLabel(placement), units::metre(), surface::depthList(placement));
    const QString ne = r.list("ne", QString::fromUtf8(page.anodeLabel), units::pieces(), anodeCountList(page));
    const double n = num(ne);
    const CurrentLimits limits = limitsOf(n, page.current);
    const QString pg = r.decimal("pg", surface::resistivityLabel(), units::ohmMetre(), 2, defaultResistivity());
    const QString ia = r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(page, n));
    const QString la = r.decimal("la", surface::spacingLabel(), units::metre(), -1,
                                 numtext::formatFloat(num(hc), QStringLiteral("0.0")));
    r.finish();
    screenOrder(ev, {"pg", "hc", "ne", "ia", "la"});
    if (r.refused())
        return ev;

    if (!numberCheck(ev, {pg, ia, la}) || !currentCheck(ev, ia, limits))
        return ev;
    double om = 0, year = 0, len = 0;
    const CalcRow calc = placement == surface::Vertical ? vertical : horizontal;
    if (!formulaCheck(ev, calc(num(hc), num(pg), n, num(ia), num(la), om, year, len)) || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("OutLen", len)};
    ev.templateName = QLatin1String(page.templateName);
    if (req.full) {
        ReportInput in{placement, surface::depthLabel(placement), surface::resistivityLabel(),
                       QString::fromUtf8(page.anodeLabel), loadCurrentLabel(limits), surface::spacingLabel(),
                       hc, pg, ne, ia, la, om, year, len};
        ev.report = reportValues(in);
    }
    return ev;
}

struct GrounderCalcs {
    formulas::CalcStatus (*vertActivator)(double, double, double, double, double, double, double&, double&,
                                          double&, double&, double&);
    formulas::CalcStatus (*horzActivator)(double, double, double, double, double, double, double&, double&,
                                          double&);
    CalcRow vertLocal, horzLocal;
};

Evaluation evaluateGrounder(const surfacegrounder::Page& page, const GrounderCalcs& calcs, const Request& req)
{
    using namespace surfacegrounder;
    Evaluation ev;
    Resolver r(req, ev);
    const int placement = r.option(QStringLiteral("placement"));
    const int bedding = r.option(QStringLiteral("bedding"));

    const QString hc = r.list("hc", surface::depthLabel(placement), units::metre(), surface::depthList(placement));
    const QString d = usesDiameter(placement, bedding)
                          ? r.list("d", surface::diameterLabel(), units::metre(), surface::diameterList())
                          : QString();
    const QString ne = r.list("ne", QString::fromUtf8(page.anodeLabel), units::pieces(), anodeCountList(page));
    const double n = num(ne);
    const CurrentLimits limits = limitsOf(n, currentFactors(page));
    const QString pg = r.decimal("pg", surface::resistivityLabel(), units::ohmMetre(), 2, defaultResistivity());
    const QString ia = r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(page, n));
    const QString la = r.decimal("la", surface::spacingLabel(), units::metre(), -1,
                                 numtext::formatFloat(num(hc), QStringLiteral("0.0")));
    QString v;
    int k = 0;
    if (usesVolumeChoice(placement, bedding)) {
        v = r.list("v", surface::activatorVolumeLabel(), units::cubicMetre(), activatorVolumeList());
        k = r.lastIndex();
    }
    r.finish();
    screenOrder(ev, {"pg", "hc", "d", "ne", "ia", "la", "v"});
    if (r.refused())
        return ev;

    if (!numberCheck(ev, {pg, ia, la}) || !currentCheck(ev, ia, limits))
        return ev;
    if (usesDiameter(placement, bedding) && !numberCheck(ev, {d}))
        return ev;

    double om = 0, year = 0, len = 0, V = 0, M = 0;
    formulas::CalcStatus status;
    if (bedding == Activator && placement == Vertical)
        status = calcs.vertActivator(num(hc), num(d), num(pg), n, num(ia), num(la), om, year, len, V, M);
    else if (bedding == Activator)
        status = calcs.horzActivator(num(hc), num(pg), n, ActivatorVolumes[size_t(k)], num(ia), num(la), om,
                                     year, len);
    else
        status = (placement == Vertical ? calcs.vertLocal : calcs.horzLocal)(num(hc), num(pg), n, num(ia),
                                                                            num(la), om, year, len);
    if (!formulaCheck(ev, status))
        return ev;

    // The page builds the report before the plausibility test; the trench
    // activator report sets the total volume.
    ev.templateName = templateName(page, placement, bedding);
    if (bedding == Activator && placement == Horizontal)
        V = n * ActivatorVolumes[size_t(k)];
    if (req.full) {
        ReportInput in{placement, k};
        in.depthLabel = surface::depthLabel(placement);
        in.diameterLabel = surface::diameterLabel();
        in.resistivityLabel = surface::resistivityLabel();
        in.anodeLabel = QString::fromUtf8(page.anodeLabel);
        in.currentLabel = loadCurrentLabel(limits);
        in.spacingLabel = surface::spacingLabel();
        in.volumeLabel = surface::activatorVolumeLabel();
        in.depth = hc;
        in.diameter = d;
        in.resistivity = pg;
        in.anodes = ne;
        in.current = ia;
        in.spacing = la;
        in.volumeItem = v;
        in.outOm = om;
        in.outYear = year;
        in.OutLen = len;
        in.Vqfsv2 = V;
        in.Mqfsv2 = M;
        if (bedding != Activator)
            ev.report = reportValuesLocal(in);
        else if (placement == Vertical)
            ev.report = reportValuesVerticalActivator(page, in);
        else
            ev.report = reportValuesHorizontalActivator(page, in, V);
    }
    surfaceResults(ev, om, year, "OutLen", len, bedding == Activator, placement == Vertical, V, M);
    return ev;
}

} // namespace

Evaluation evaluateQNC(const Request& req)
{
    return evaluateComplete(completesurface::kQNC, formulas::QNCVertical, formulas::QNCHorizontal, req);
}

Evaluation evaluateQLCS(const Request& req)
{
    return evaluateComplete(completesurface::kQLCS, formulas::QLCSVertical, formulas::QLCSHorizontal, req);
}

Evaluation evaluateQNS(const Request& req)
{
    return evaluateGrounder(surfacegrounder::kQNS,
                            {formulas::CalcQNSVertActivator, formulas::CalcQNSHorzActivator,
                             formulas::CalcQNSVertLocal, formulas::CalcQNSHorzLocal},
                            req);
}

Evaluation evaluateQLS(const Request& req)
{
    return evaluateGrounder(surfacegrounder::kQLS,
                            {formulas::CalcQLSVertActivator, formulas::CalcQLSHorzActivator,
                             formulas::CalcQLSVertLocal, formulas::CalcQLSHorzLocal},
                            req);
}

} // namespace rules::models
