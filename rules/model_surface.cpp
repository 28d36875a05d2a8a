// The surface model QFS: resolving a request into the page's state, and the
// page's calculation from its state.
#include "formulas/surface.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/qfs_report.h"
#include "rules/qfs_rules.h"
#include "text/numtext.h"

namespace rules::models {

namespace {

// The spacing list starts at the depth.
QString firstSpacing(double hc) { return numtext::formatFloat(hc, QStringLiteral("0.0")); }

using CalcVertActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double, double&,
                                                   double&, double&, double&, double&);
using CalcHorzActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double, double,
                                                   double&, double&, double&);
using CalcLocal = formulas::CalcStatus (*)(double, double, double, double, double, double&, double&, double&);

Evaluation resolveQFS(const Request& req)
{
    using namespace qfs;
    Evaluation ev;
    Resolver r(req, ev, {"pg", "hc", "d", "lc", "fh", "fw", "ne", "ia", "la"});
    const int type = r.option("type");
    const int placement = r.option("placement");
    const int bedding = r.option("bedding");

    const Resolved hc = r.list("hc", surface::depthLabel(placement), units::metre, surface::depthList(placement));
    if (usesDiameter(placement, bedding))
        r.list("d", surface::diameterLabel, units::metre, surface::diameterList());
    const double n = r.list("ne", anodeCountLabel(type), units::pieces, anodeCountList(type)).number();
    r.decimal("pg", surface::resistivityLabel, units::ohmMetre, keptDefault<defaultResistivity>());
    if (usesFillLc(bedding))
        r.decimal("lc", fillLcLabel(placement), units::metre, defaultFillHeight());
    if (usesTrenchFill(placement, bedding)) {
        r.decimal("fh", trenchFillLabel(placement), units::metre, defaultFillSide());
        r.decimal("fw", fillWidthLabel, units::metre, defaultFillSide());
    }
    const CurrentLimits limits = limitsOf(n, currentFactors(type));
    r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere, defaultCurrent(limits));
    r.decimal("la", surface::spacingLabel, units::metre, firstSpacing(hc.number()));
    r.finish();
    return ev;
}

std::optional<CurrentLimits> currentLimitsQFS(const PageState& st)
{
    return limitsOf(num(st.text("ne")), qfs::currentFactors(st.option("type")));
}

Evaluation calculateQFS(const PageState& st, bool full)
{
    using namespace qfs;
    Evaluation ev = startCalculation(st);
    const int type = st.option("type");
    const int placement = st.option("placement");
    const int bedding = st.option("bedding");
    const Input hc = readInput(st, "hc"), d = readInput(st, "d"), ne = readInput(st, "ne"), pg = readInput(st, "pg"),
                lc = readInput(st, "lc"), fh = readInput(st, "fh"), fw = readInput(st, "fw"), ia = readInput(st, "ia"),
                la = readInput(st, "la");
    const double n = ne.value;

    if (!numberCheck(ev, {&pg, &ia, &la}) || (usesFillLc(bedding) && !numberCheck(ev, {&lc}))
        || !currentCheck(ev, ia, limitsOf(n, currentFactors(type))))
        return ev;
    // The chosen case's own fields.
    if ((usesDiameter(placement, bedding) && !numberCheck(ev, {&d}, Stage::LaterNumbers))
        || (usesTrenchFill(placement, bedding) && !numberCheck(ev, {&fh, &fw}, Stage::LaterNumbers)))
        return ev;

    const bool t43 = type == Type43;
    double om = 0, year = 0, len = 0, V = 0, M = 0;
    formulas::CalcStatus status;
    if (bedding == Activator && placement == Vertical) {
        const CalcVertActivator f = t43 ? formulas::CalcQFS43VertActivator : formulas::CalcQFS23VertActivator;
        status = f(hc.value, d.value, pg.value, lc.value, n, ia.value, la.value, om, year, len, V, M);
    } else if (bedding == Activator) {
        const CalcHorzActivator f = t43 ? formulas::CalcQFS43HorzActivator : formulas::CalcQFS23HorzActivator;
        status = f(hc.value, pg.value, n, fh.value, fw.value, lc.value, ia.value, la.value, om, year, len);
    } else {
        const CalcLocal f = placement == Vertical ? (t43 ? formulas::CalcQFS43VertLocal : formulas::CalcQFS23VertLocal)
                                                  : (t43 ? formulas::CalcQFS43HorzLocal : formulas::CalcQFS23HorzLocal);
        status = f(hc.value, pg.value, n, ia.value, la.value, om, year, len);
    }
    if (!formulaCheck(ev, status))
        return ev;

    // The trench activator report sets the total volume.
    ev.templateName = templateName(placement, bedding);
    if (full) {
        ReportInput in{type, placement};
        in.outOm = om;
        in.outYear = year;
        in.outLen = len;
        in.Vqfsv2 = V;
        in.Mqfsv2 = M;
        in.depthLabel = st.caption("hc");
        in.diameterLabel = usesDiameter(placement, bedding) ? st.caption("d") : surface::diameterLabel();
        in.resistivityLabel = st.caption("pg");
        in.anodeLabel = st.caption("ne");
        in.currentLabel = st.caption("ia");
        in.spacingLabel = st.caption("la");
        in.volumeLabel = surface::activatorVolumeLabel();
        in.depth = hc.text;
        in.diameter = d.text;
        in.resistivity = pg.text;
        in.anodes = ne.text;
        in.current = ia.text;
        in.spacing = la.text;
        in.volumeItem = activatorVolumeList().first();
        in.fillHeight = fh.text;
        in.fillWidth = fw.text;
        in.fillLength = lc.text;
        if (bedding == Activator && placement == Vertical)
            ev.report = reportValuesQFS3(in);
        else if (bedding == Activator)
            ev.report = reportValuesQFS4(in, V);
        else
            ev.report = placement == Vertical ? reportValuesQFS(in) : reportValuesQFS2(in);
    } else if (bedding == Activator && placement == Horizontal) {
        V = trenchActivatorVolume(type, fh.value, fw.value, lc.value, n);
    }
    surfaceResults(ev, om, year, LengthName::outLen, len, bedding == Activator, placement == Vertical, V, M);
    plausibilityCheck(ev, om);
    return ev;
}

}  // namespace

QList<Model> surfaceModels()
{
    return {{QStringLiteral("QFS"),
             QStringLiteral("«Ладарит»-QFS"),
             {typeOption(), placementOption(), beddingOption()},
             resolveQFS,
             calculateQFS,
             currentLimitsQFS,
             ReportOrder::BeforePlausibility}};
}

}  // namespace rules::models
