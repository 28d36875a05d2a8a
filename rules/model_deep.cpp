// The deep models, the five well-field pages and the chains in wells (QND,
// QLD): resolving a request into the page's state, and the page's calculation
// from its state.
#include "formulas/deep.h"
#include "rules/chain.h"
#include "rules/lists.h"
#include "rules/model_support.h"
#include "rules/wellfield_report.h"
#include "text/numtext.h"

namespace rules::models {

namespace {

using CalcLocal = formulas::CalcStatus (*)(double, double, double, double, double, double, double&, double&, double&);
using CalcActivator = formulas::CalcStatus (*)(double, double, double, double, double, double, double, double&, double&,
                                               double&, double&, double&);

QString twoDecimals(double v) { return numtext::formatFloat(v, QStringLiteral("0.00")); }

// The bedding a well-field page calculates with: only "Местный" where the
// activator is not offered.
int wellFieldBedding(const wellfield::Page& page, int chosen)
{
    return page.activatorOffered ? chosen : wellfield::LocalSoil;
}

Evaluation resolveWellField(const wellfield::Page& page, const Request& req)
{
    using namespace wellfield;
    Evaluation ev;
    Resolver r(req, ev, {"hc", "dc", "pg", "ne", "ia", "nc", "la"});
    const int bedding = wellFieldBedding(page, r.option("bedding"));

    const Resolved ne = r.list("ne", r.full() ? anodeLabel(page) : QString(), units::pieces, anodeCountList(page));
    const Resolved nc = r.list("nc", wellCountLabel, units::pieces, wellCountList());
    const int neCount = ne.whole(), ncCount = nc.whole();
    // The depth starts at the page's initial depth, raised to the minimum.
    const DepthBound start = depthBound(page, numtext::wholeText(page.initialDepth), neCount);
    const Resolved hc = r.whole("hc", depthLabel, units::metre, start.minimum, kMaxDepth, 3,
                                start.raise ? start.depth : page.initialDepth);
    if (bedding == Activator)
        r.list("dc", diameterLabel, units::metre, diameterList(page));
    r.decimal("pg", resistivityLabel, units::ohmMetre, keptDefault<defaultResistivity>());
    const CurrentLimits limits = currentLimits(page, neCount, ncCount);
    r.decimal("ia", r.full() ? loadCurrentLabel(limits) : QString(), units::ampere, defaultCurrent(limits));
    const bool spacing = spacingEnabled(ncCount);
    if (spacing && page.spacingHidden)
        // The hidden list keeps its first item: the spacing equals the depth.
        r.fixed("la", spacingLabel, units::metre, wellSpacingList(hc.number()).first());
    else if (spacing)
        r.list("la", spacingLabel, units::metre, wellSpacingList(hc.number()));
    else
        r.disabled("la", spacingLabel, units::metre, oneWell);
    r.finish();
    return ev;
}

std::optional<CurrentLimits> wellFieldLimits(const wellfield::Page& page, const PageState& st)
{
    return wellfield::currentLimits(page, readCount(st, "ne"), readCount(st, "nc"));
}

Evaluation calculateWellField(const wellfield::Page& page, CalcLocal local, CalcActivator activator,
                              const PageState& st, bool full)
{
    using namespace wellfield;
    Evaluation ev = startCalculation(st);
    const int bedding = wellFieldBedding(page, st.option("bedding"));
    // The counts are list items: read as whole numbers.
    const int neCount = readCount(st, "ne"), ncCount = readCount(st, "nc");
    const Input hc = readInput(st, "hc"), dc = readInput(st, "dc"), pg = readInput(st, "pg"), ia = readInput(st, "ia"),
                la = readInput(st, "la");
    // A disabled spacing list (one well) leaves the spacing at the depth.
    const bool spacing = la.enabled;

    if (!numberCheck(ev, {&hc, &pg, &ia}) || !currentCheck(ev, ia, currentLimits(page, neCount, ncCount)))
        return ev;
    if (bedding == Activator && !numberCheck(ev, {&dc}, Stage::LaterNumbers))
        return ev;
    const double a = spacing ? la.value : hc.value;
    double om = 0, year = 0, len = 0, V = 0, M = 0;
    const formulas::CalcStatus status =
        bedding == Activator
            ? activator(hc.value, dc.value, pg.value, neCount, ncCount, ia.value, a, om, year, len, V, M)
            : local(hc.value, pg.value, neCount, ncCount, ia.value, a, om, year, len);
    if (!formulaCheck(ev, status))
        return ev;
    mainResults(ev, om, year, LengthName::outLen, len, 2);
    if (bedding == Activator) {
        addActivatorVolume(ev, V);
        addActivatorMass(ev, M);
    }
    ev.templateName = templateName(page, bedding);
    if (full) {
        ReportInput in{st.caption("hc"),
                       st.caption("dc"),
                       st.caption("pg"),
                       st.caption("ne"),
                       st.caption("nc"),
                       st.caption("ia"),
                       st.caption("la"),
                       hc.text,
                       dc.text,
                       pg.text,
                       st.text("ne"),
                       st.text("nc"),
                       ia.text,
                       la.text,
                       spacing,
                       om,
                       year,
                       len,
                       V,
                       M};
        ev.report = bedding == Activator ? reportValuesCocs(page, in) : reportValuesGround(in);
    }
    plausibilityCheck(ev, om);
    return ev;
}

}  // namespace

namespace {

// The results of a chain in an open well in the places of the casing's.
const ResultKind kChainLength{QStringLiteral("Vkma"), QStringLiteral("Длина гирлянды"), units::metre(),
                              ResultRole::ChainLength};
const ResultKind kChainBelowDepth{QStringLiteral("Mkma"),
                                  QStringLiteral("Превышение длины гирлянды над глубиной скважины"), units::metre(),
                                  ResultRole::ChainLength};

using CalcChain = formulas::CalcStatus (*)(double&, double&, double&, double, double, double, double, double, double,
                                           double, double, double, double, double&, double&);

Evaluation resolveChain(const chain::Page& page, const Request& req)
{
    using namespace chain;
    Evaluation ev;
    Resolver r(req, ev, {"hc", "dc", "pg", "ne", "ia", "nc", "nei", "me", "s", "la"});
    const int well = r.option("well");

    const int neCount = r.list("ne", r.full() ? anodeLabel(page) : QString(), units::pieces, anodeCountList()).whole();
    const int ncCount = r.list("nc", wellCountLabel, units::pieces, wellCountList()).whole();
    const int neiCount =
        r.list("nei", r.full() ? electrodeLabel(page) : QString(), units::pieces, electrodeCountList()).whole();
    const double me = r.list("me", electrodeSpacingLabel, units::metre, electrodeSpacingList()).number();
    const int minimum = minimumDepth(page, well, neCount, neiCount, me);
    const Resolved hc = r.whole("hc", depthLabel, units::metre, minimum, kMaxDepth, 3, qMax(kDefaultDepth, minimum));
    r.list("dc", casingLabel(well), units::millimetre, casingList(well));
    r.decimal("pg", resistivityLabel, units::ohmMetre, keptDefault<defaultResistivity>());
    if (well == Open)
        r.fixed("s", wallLabel, units::millimetre, numtext::wholeText(kDefaultWall));
    else
        r.whole("s", wallLabel, units::millimetre, kWallFrom, kWallTo, 2, kDefaultWall);
    const CurrentLimits limits = currentLimits(page, well, neCount, neiCount, ncCount);
    r.decimal("ia", r.full() ? fieldCurrentLabel(limits) : QString(), units::ampere, defaultCurrent(limits));
    if (ncCount > 1)
        r.decimal("la", spacingLabel, units::metre, twoDecimals(hc.number()));
    else
        r.disabled("la", spacingLabel, units::metre, oneWell);
    r.finish();
    return ev;
}

std::optional<CurrentLimits> chainLimits(const chain::Page& page, const PageState& st)
{
    return chain::currentLimits(page, st.option("well"), readCount(st, "ne"), readCount(st, "nei"),
                                readCount(st, "nc"));
}

Evaluation calculateChain(const chain::Page& page, CalcChain closed, CalcChain open, const PageState& st, bool full)
{
    using namespace chain;
    Evaluation ev = startCalculation(st);
    const int well = st.option("well");
    // The counts are list items: read as whole numbers.
    const int neCount = readCount(st, "ne"), ncCount = readCount(st, "nc"), neiCount = readCount(st, "nei");
    const Input me = readInput(st, "me"), hc = readInput(st, "hc"), dc = readInput(st, "dc"), pg = readInput(st, "pg"),
                s = readInput(st, "s"), ia = readInput(st, "ia"), la = readInput(st, "la");
    // A disabled spacing list (one well) leaves the spacing at the depth.
    const bool spacing = la.enabled;

    // The depth is not in the page's list; an empty depth must still end in this message.
    if (!numberCheck(ev, {&dc, &pg, &ia, &me, &s}) || (spacing && !numberCheck(ev, {&la})) || !numberCheck(ev, {&hc})
        || !currentCheck(ev, ia, currentLimits(page, well, neCount, neiCount, ncCount)))
        return ev;
    const double a = spacing ? la.value : hc.value;
    double om = 0, year = 0, len = 0, volumeOrLength = 0, massOrExcess = 0;
    const formulas::CalcStatus status =
        (well == Open ? open : closed)(om, year, len, neCount, neiCount, me.value, hc.value, dc.value, s.value,
                                       pg.value, ncCount, ia.value, a, volumeOrLength, massOrExcess);
    if (!formulaCheck(ev, status))
        return ev;
    mainResults(ev, om, year, LengthName::outLen, len, 2);
    if (well == Open) {
        addResult(ev, kChainLength, volumeOrLength);
        addResult(ev, kChainBelowDepth, massOrExcess);
    } else {
        addResult(ev, casing::freeVolume, volumeOrLength);
        addResult(ev, casing::activatorMass, massOrExcess);
    }
    ev.templateName = templateName(page, well);
    if (full) {
        ReportInput in{well,
                       st.caption("hc"),
                       st.caption("dc"),
                       st.caption("pg"),
                       st.caption("ne"),
                       st.caption("ia"),
                       st.caption("nc"),
                       st.caption("nei"),
                       st.caption("me"),
                       st.caption("s"),
                       st.caption("la"),
                       hc.text,
                       dc.text,
                       pg.text,
                       st.text("ne"),
                       ia.text,
                       st.text("nc"),
                       st.text("nei"),
                       me.text,
                       s.text,
                       la.text,
                       spacing,
                       om,
                       year,
                       len,
                       volumeOrLength,
                       massOrExcess};
        ev.report = reportValues(in);
    }
    plausibilityCheck(ev, om);
    return ev;
}

}  // namespace

// A well-field model: its page's constants and its formulas.
template <const wellfield::Page& page, CalcLocal local, CalcActivator activator>
Model wellFieldModel(QList<OptionSpec> options)
{
    return {QString::fromUtf8(page.code),
            QString::fromUtf8(page.title),
            std::move(options),
            [](const Request& req) { return resolveWellField(page, req); },
            [](const PageState& st, bool full) { return calculateWellField(page, local, activator, st, full); },
            [](const PageState& st) { return wellFieldLimits(page, st); },
            ReportOrder::BeforePlausibility};
}

// A chain model: its page's constants and its formulas in a closed and in an
// open well.
template <const chain::Page& page, CalcChain closed, CalcChain open> Model chainModel()
{
    return {QString::fromUtf8(page.code),
            QString::fromUtf8(page.title),
            {wellOption()},
            [](const Request& req) { return resolveChain(page, req); },
            [](const PageState& st, bool full) { return calculateChain(page, closed, open, st, full); },
            [](const PageState& st) { return chainLimits(page, st); },
            ReportOrder::BeforePlausibility};
}

QList<Model> deepModels()
{
    using namespace formulas;
    return {wellFieldModel<wellfield::kQFD, CalcQFDLocal, CalcQFDActivator>({beddingOption()}),
            wellFieldModel<wellfield::kQFDB, CalcQFDBLocal, CalcQFDBActivator>({beddingOption()}),
            wellFieldModel<wellfield::kQFCD, CalcQFCD, nullptr>({}),
            wellFieldModel<wellfield::kQNCD, CalcQNCD, nullptr>({}),
            wellFieldModel<wellfield::kQLCD, CalcQLCD, nullptr>({}),
            chainModel<chain::kQND, CalcQNDClosed, CalcQNDOpen>(),
            chainModel<chain::kQLD, CalcQLDClosed, CalcQLDOpen>()};
}

}  // namespace rules::models
