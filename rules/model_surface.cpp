// Evaluations of the surface models QFC and QFS as their pages perform them.
#include "formulas/surface.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/qfc_report.h"
#include "rules/qfc_rules.h"
#include "rules/qfs_report.h"
#include "rules/qfs_rules.h"
#include "text/numtext.h"

namespace rules::models {

Evaluation evaluateQFC(const Request& req)
{
    Evaluation ev;
    Resolver r(req, ev);
    const int type = r.option(QStringLiteral("type"));
    const int placement = r.option(QStringLiteral("placement"));

    const QString hc = r.list("hc", qfc::depthLabel(placement), units::metre(), surface::depthList(placement));
    static const QStringList anodes = countList(qfc::kAnodesFrom, qfc::kAnodesTo, qfc::kAnodesStep);
    const QString ne = r.list("ne", qfc::anodeCountLabel(type), units::pieces(), anodes);
    const double n = num(ne);
    const QString pg = r.decimal("pg", qfc::resistivityLabel(), units::ohmMetre(), 2, qfc::defaultResistivity());
    const QString ia = r.decimal("ia", r.full() ? loadCurrentLabel(n, qfc::kCurrent) : QString(), units::ampere(), 1,
                                 qfc::defaultCurrent(n));
    // The spacing list starts at the depth.
    const QString la = r.decimal("la", qfc::spacingLabel(), units::metre(), -1,
                                 numtext::formatFloat(num(hc), QStringLiteral("0.0")));
    r.finish();
    screenOrder(ev, {"pg", "hc", "ne", "ia", "la"});
    if (r.refused())
        return ev;

    if (!numberCheck(ev, {pg, ia, la}) || !currentCheck(ev, ia, limitsOf(n, qfc::kCurrent)))
        return ev;
    double om = 0, year = 0, len = 0;
    if (!formulaCheck(ev, formulas::QFC(num(hc), num(pg), n, num(ia), num(la), type, placement, om, year, len))
        || !plausibilityCheck(ev, om))
        return ev;
    ev.results = {resistance(om), serviceLife(year), length("OutLen", len)};
    ev.templateName = QStringLiteral("QFC.tpl");
    if (req.full) {
        qfc::ReportInput in{type, placement, qfc::depthLabel(placement), qfc::resistivityLabel(),
                            qfc::anodeCountLabel(type), loadCurrentLabel(n, qfc::kCurrent), qfc::spacingLabel(),
                            hc, pg, ne, ia, la, om, year, len};
        ev.report = qfc::reportValues(in);
    }
    return ev;
}

namespace {

using CalcVertActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double,
                                                   double&, double&, double&, double&, double&);
using CalcHorzActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double,
                                                   double, double&, double&, double&);
using CalcLocal = formulas::CalcStatus (*)(double, double, double, double, double, double&, double&, double&);

} // namespace

Evaluation evaluateQFS(const Request& req)
{
    using namespace qfs;
    Evaluation ev;
    Resolver r(req, ev);
    const int type = r.option(QStringLiteral("type"));
    const int placement = r.option(QStringLiteral("placement"));
    const int bedding = r.option(QStringLiteral("bedding"));

    const QString hc = r.list("hc", surface::depthLabel(placement), units::metre(), surface::depthList(placement));
    const QString d = usesDiameter(placement, bedding)
                          ? r.list("d", surface::diameterLabel(), units::metre(), surface::diameterList())
                          : QString();
    const QString ne = r.list("ne", anodeCountLabel(type), units::pieces(), anodeCountList(type));
    const double n = num(ne);
    const CurrentLimits limits = limitsOf(n, currentFactors(type));
    const QString pg = r.decimal("pg", surface::resistivityLabel(), units::ohmMetre(), -1, defaultResistivity());
    const QString lc = usesFillLc(bedding)
                           ? r.decimal("lc", fillLcLabel(placement), units::metre(), -1, defaultFillHeight())
                           : QString();
    QString fh, fw;
    if (usesTrenchFill(placement, bedding)) {
        fh = r.decimal("fh", fill9Label(placement), units::metre(), -1, defaultFillSide());
        fw = r.decimal("fw", fillWidthLabel(), units::metre(), -1, defaultFillSide());
    }
    const QString ia = r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere(), 1,
                                 defaultCurrent(n, type));
    const QString la = r.decimal("la", surface::spacingLabel(), units::metre(), -1,
                                 numtext::formatFloat(num(hc), QStringLiteral("0.0")));
    r.finish();
    screenOrder(ev, {"pg", "hc", "d", "lc", "fh", "fw", "ne", "ia", "la"});
    if (r.refused())
        return ev;

    QStringList numeric{pg, ia, la};
    if (usesFillLc(bedding))
        numeric << lc;
    if (!numberCheck(ev, numeric) || !currentCheck(ev, ia, limits))
        return ev;
    // The chosen case's own fields.
    if ((usesDiameter(placement, bedding) && !numberCheck(ev, {d}))
        || (usesTrenchFill(placement, bedding) && !numberCheck(ev, {fh, fw})))
        return ev;

    const bool t43 = type == Type43;
    double om = 0, year = 0, len = 0, V = 0, M = 0;
    formulas::CalcStatus status;
    if (bedding == Activator && placement == Vertical) {
        const CalcVertActivator f = t43 ? formulas::CalcQFS43VertActivator : formulas::CalcQFS23VertActivator;
        status = f(num(hc), num(d), num(pg), num(lc), n, num(ia), num(la), om, year, len, V, M);
    } else if (bedding == Activator) {
        const CalcHorzActivator f = t43 ? formulas::CalcQFS43HorzActivator : formulas::CalcQFS23HorzActivator;
        status = f(num(hc), num(pg), n, num(fh), num(fw), num(lc), num(ia), num(la), om, year, len);
    } else {
        const CalcLocal f = placement == Vertical ? (t43 ? formulas::CalcQFS43VertLocal : formulas::CalcQFS23VertLocal)
                                                  : (t43 ? formulas::CalcQFS43HorzLocal : formulas::CalcQFS23HorzLocal);
        status = f(num(hc), num(pg), n, num(ia), num(la), om, year, len);
    }
    if (!formulaCheck(ev, status))
        return ev;

    // The page builds the report before the plausibility test; the trench
    // activator report sets the total volume.
    ev.templateName = templateName(placement, bedding);
    ReportInput in{type, placement};
    in.outOm = om;
    in.outYear = year;
    in.outLen = len;
    in.Vqfsv2 = V;
    in.Mqfsv2 = M;
    if (req.full) {
        in.depthLabel = surface::depthLabel(placement);
        in.diameterLabel = surface::diameterLabel();
        in.resistivityLabel = surface::resistivityLabel();
        in.anodeLabel = anodeCountLabel(type);
        in.currentLabel = loadCurrentLabel(limits);
        in.spacingLabel = surface::spacingLabel();
        in.volumeLabel = surface::activatorVolumeLabel();
        in.depth = hc;
        in.diameter = d;
        in.resistivity = pg;
        in.anodes = ne;
        in.current = ia;
        in.spacing = la;
        in.volumeItem = activatorVolumeList().first();
        in.fillHeight = fh;
        in.fillWidth = fw;
        in.fillLength = lc;
        if (bedding == Activator && placement == Vertical)
            ev.report = reportValuesQFS3(in);
        else if (bedding == Activator)
            ev.report = reportValuesQFS4(in, V);
        else
            ev.report = placement == Vertical ? reportValuesQFS(in) : reportValuesQFS2(in);
    } else if (bedding == Activator && placement == Horizontal) {
        V = trenchActivatorVolume(type, num(fh), num(fw), num(lc), n);
    }
    surfaceResults(ev, om, year, "outLen", len, bedding == Activator, placement == Vertical, V, M);
    return ev;
}

} // namespace rules::models
