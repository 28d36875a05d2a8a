// Evaluation of the extended grounder QE in wells and in a trench.
#include <climits>

#include "formulas/extended.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/qe.h"
#include "text/numtext.h"
#include "text/permanent_text.h"

namespace rules::models {

namespace {

const NumberedList& casings()
{
    static const NumberedList list = numtext::permanentTexts(casingDiameterList());
    return list;
}

Evaluation resolveVertical(const Request& req)
{
    using namespace qe;
    Evaluation ev;
    Resolver r(req, ev, {"hc", "dc", "pg", "ne", "ia", "nc", "le", "s", "la"});

    const Resolved ne = r.list("ne", anodeLabel, units::pieces, anodeCountList());
    const Resolved nc = r.list("nc", wellCountLabel, units::pieces, wellCountList());
    const Resolved le = r.whole("le", lengthLabel, units::metre, kLengthFrom, kLengthTo, 2, kDefaultLength);
    const int neCount = ne.whole(), ncCount = nc.whole();
    const DepthBound deep = depthBound(le, neCount, numtext::wholeText(kDefaultDepth));
    if (!deep.fits && !r.refused())
        r.refuse(QStringLiteral("Недопустимое значение ne=%1: %1 заземлителей длиной %2 м не помещаются в скважину "
                                "глубиной %3 м; наибольшее допустимое количество: %4")
                     .arg(ne.text(), le.text())
                     .arg(kMaxDepth)
                     .arg(deep.fallbackCount));
    const int minimum = deep.fits ? deep.minimum : 1;
    const Resolved hc = r.whole("hc", depthLabel, units::metre, minimum, kMaxDepth, 3, kDefaultDepth);
    r.list("dc", casingLabel, units::millimetre, casings());
    r.decimal("pg", resistivityLabel, units::ohmMetre, keptDefault<defaultResistivity>());
    r.whole("s", wallLabel, units::millimetre, kWallFrom, kWallTo, 2, kDefaultWall);
    const double leValue = le.number();
    const CurrentLimits limits = currentLimits(neCount, ncCount, leValue);
    r.decimal("ia", r.full() ? fieldCurrentLabel(limits) : QString(), units::ampere, defaultCurrent(limits));
    if (ncCount > 1)
        r.decimal("la", spacingLabel, units::metre, numtext::formatFloat(hc.number(), QStringLiteral("0.00")));
    else
        r.disabled("la", spacingLabel, units::metre, oneWell);
    r.finish();
    return ev;
}

Evaluation calculateVertical(const PageState& st, bool full)
{
    using namespace qe;
    Evaluation ev = startCalculation(st);
    // The counts are list items: read as whole numbers.
    const int neCount = readCount(st, "ne"), ncCount = readCount(st, "nc");
    const Input le = readInput(st, "le"), hc = readInput(st, "hc"), dc = readInput(st, "dc"), pg = readInput(st, "pg"),
                s = readInput(st, "s"), ia = readInput(st, "ia"), la = readInput(st, "la");
    const double leValue = le.value;
    // A disabled spacing list (one well) leaves the spacing at the depth.
    const bool spacing = la.enabled;

    // The depth and the grounder length are spin edits: an empty one must still end in this message.
    if (!numberCheck(ev, {&dc, &pg, &ia, &s}) || (spacing && !numberCheck(ev, {&la})) || !numberCheck(ev, {&hc, &le})
        || !currentCheck(ev, ia, currentLimits(neCount, ncCount, leValue)))
        return ev;
    const double a = spacing ? la.value : hc.value;
    double om = 0, year = 0, len = 0, freeVolume = 0, activatorMass = 0;
    if (!formulaCheck(ev, formulas::CalcQEVertical(om, year, len, neCount, leValue, hc.value, dc.value, s.value,
                                                   pg.value, ncCount, ia.value, a, freeVolume, activatorMass)))
        return ev;
    mainResults(ev, om, year, LengthName::outLen, len, 2);
    addResult(ev, casing::freeVolume, freeVolume);
    addResult(ev, casing::activatorMass, activatorMass);
    ev.templateName = templateName(Vertical);
    if (full) {
        VerticalReportInput in{st.caption("hc"),
                               st.caption("dc"),
                               st.caption("pg"),
                               st.caption("ne"),
                               st.caption("ia"),
                               st.caption("nc"),
                               st.caption("le"),
                               st.caption("s"),
                               st.caption("la"),
                               hc.text,
                               dc.text,
                               pg.text,
                               st.text("ne"),
                               ia.text,
                               st.text("nc"),
                               le.text,
                               s.text,
                               la.text,
                               spacing,
                               om,
                               year,
                               len,
                               freeVolume,
                               activatorMass};
        ev.report = reportValues(in);
    }
    plausibilityCheck(ev, om);
    return ev;
}

Evaluation resolveHorizontal(const Request& req)
{
    using namespace qe;
    Evaluation ev;
    Resolver r(req, ev);

    const QString js = r.whole("js", requiredLabel, units::ampere, kRequiredFrom, kRequiredTo, 3, kDefaultRequired);
    // Leaving the required-current field fills in the structure length and
    // its lower bound (an empty field becomes 1).
    const StructureLength exit = structureFromRequired(js);
    if (js.isEmpty())
        r.setLastText(exit.required);
    r.whole("ls", structureLabel, units::metre, exit.minimumLength, INT_MAX, 9, exit.length);
    r.whole("he", trenchLabel, units::metre, kTrenchFrom, kTrenchTo, 2, kDefaultTrench);
    r.whole("pg", resistivityLabel, units::ohmMetre, 0, INT_MAX, 9, defaultTrenchResistivity());
    r.finish();
    return ev;
}

Evaluation calculateHorizontal(const PageState& st, bool full)
{
    using namespace qe;
    Evaluation ev = startCalculation(st);
    const Input js = readInput(st, "js"), ls = readInput(st, "ls"), he = readInput(st, "he"), pg = readInput(st, "pg");

    // No load-current check in a trench.
    if (!numberCheck(ev, {&js, &ls, &he, &pg}))
        return ev;
    double om = 0, year = 0, len = 0;
    if (!formulaCheck(
            ev, formulas::CalcQEHorizontal(om, year, len, kTrenchLengthFactor, js.value, ls.value, he.value, pg.value)))
        return ev;
    mainResults(ev, om, year, LengthName::outLen, len);
    ev.templateName = templateName(Horizontal);
    if (full) {
        HorizontalReportInput in{st.caption("js"),
                                 st.caption("ls"),
                                 st.caption("he"),
                                 st.caption("pg"),
                                 js.text,
                                 ls.text,
                                 he.text,
                                 pg.text,
                                 om,
                                 year,
                                 len};
        ev.report = reportValues(in);
    }
    plausibilityCheck(ev, om);
    return ev;
}

bool horizontal(int placement) { return placement == qe::Horizontal; }

}  // namespace

namespace {

Evaluation resolveQE(const Request& req)
{
    return horizontal(optionIndex(req.options, "placement")) ? resolveHorizontal(req) : resolveVertical(req);
}

Evaluation calculateQE(const PageState& st, bool full)
{
    return horizontal(st.option("placement")) ? calculateHorizontal(st, full) : calculateVertical(st, full);
}

std::optional<CurrentLimits> currentLimitsQE(const PageState& st)
{
    if (horizontal(st.option("placement")))
        return std::nullopt;
    return qe::currentLimits(readCount(st, "ne"), readCount(st, "nc"), num(st.text("le")));
}

}  // namespace

QList<Model> qeModels()
{
    return {{QStringLiteral("QE"),
             QStringLiteral("«Ладарит»-QE"),
             {placementOption()},
             resolveQE,
             calculateQE,
             currentLimitsQE,
             ReportOrder::BeforePlausibility}};
}

}  // namespace rules::models
