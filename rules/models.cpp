#include "rules/models.h"

#include "rules/chain.h"
#include "rules/complete_surface.h"
#include "rules/model_support.h"
#include "rules/pagetable.h"
#include "rules/surface_grounder.h"
#include "rules/wellfield.h"

namespace rules::models {

Evaluation resolveQFS(const Request&);
Evaluation calculateQFS(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQFS(const PageState&);
Evaluation resolveQFC(const Request&);
Evaluation calculateQFC(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQFC(const PageState&);
Evaluation resolveQFD(const Request&);
Evaluation calculateQFD(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQFD(const PageState&);
Evaluation resolveQFDB(const Request&);
Evaluation calculateQFDB(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQFDB(const PageState&);
Evaluation resolveQFCD(const Request&);
Evaluation calculateQFCD(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQFCD(const PageState&);
Evaluation resolveQNS(const Request&);
Evaluation calculateQNS(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQNS(const PageState&);
Evaluation resolveQNC(const Request&);
Evaluation calculateQNC(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQNC(const PageState&);
Evaluation resolveQND(const Request&);
Evaluation calculateQND(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQND(const PageState&);
Evaluation resolveQNCD(const Request&);
Evaluation calculateQNCD(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQNCD(const PageState&);
Evaluation resolveQLS(const Request&);
Evaluation calculateQLS(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQLS(const PageState&);
Evaluation resolveQLCS(const Request&);
Evaluation calculateQLCS(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQLCS(const PageState&);
Evaluation resolveQLD(const Request&);
Evaluation calculateQLD(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQLD(const PageState&);
Evaluation resolveQLCD(const Request&);
Evaluation calculateQLCD(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQLCD(const PageState&);
Evaluation resolveQE(const Request&);
Evaluation calculateQE(const PageState&, bool);
std::optional<CurrentLimits> currentLimitsQE(const PageState&);

const QList<Model>& registry()
{
    static const QList<Model> models = [] {
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        constexpr ReportOrder after = ReportOrder::AfterPlausibility, before = ReportOrder::BeforePlausibility;
        const QList<Model> list{
            {QStringLiteral("QFS"),
             QStringLiteral("«Ладарит»-QFS"),
             {typeOption(), placementOption(), beddingOption()},
             resolveQFS,
             calculateQFS,
             currentLimitsQFS,
             before},
            {QStringLiteral("QFC"),
             QStringLiteral("«Ладарит»-QFC"),
             {typeOption(), placementOption()},
             resolveQFC,
             calculateQFC,
             currentLimitsQFC,
             after},
            {QStringLiteral("QFD"),
             u(wellfield::kQFD.title),
             {beddingOption()},
             resolveQFD,
             calculateQFD,
             currentLimitsQFD,
             before},
            {QStringLiteral("QFDB"),
             u(wellfield::kQFDB.title),
             {beddingOption()},
             resolveQFDB,
             calculateQFDB,
             currentLimitsQFDB,
             before},
            {QStringLiteral("QFCD"),
             u(wellfield::kQFCD.title),
             {},
             resolveQFCD,
             calculateQFCD,
             currentLimitsQFCD,
             before},
            {QStringLiteral("QNS"),
             u(surfacegrounder::kQNS.title),
             {placementOption(), beddingOption()},
             resolveQNS,
             calculateQNS,
             currentLimitsQNS,
             before},
            {QStringLiteral("QNC"),
             u(completesurface::kQNC.title),
             {placementOption()},
             resolveQNC,
             calculateQNC,
             currentLimitsQNC,
             after},
            {QStringLiteral("QND"),
             u(chain::kQND.title),
             {wellOption()},
             resolveQND,
             calculateQND,
             currentLimitsQND,
             before},
            {QStringLiteral("QNCD"),
             u(wellfield::kQNCD.title),
             {},
             resolveQNCD,
             calculateQNCD,
             currentLimitsQNCD,
             before},
            {QStringLiteral("QLS"),
             u(surfacegrounder::kQLS.title),
             {placementOption(), beddingOption()},
             resolveQLS,
             calculateQLS,
             currentLimitsQLS,
             before},
            {QStringLiteral("QLCS"),
             u(completesurface::kQLCS.title),
             {placementOption()},
             resolveQLCS,
             calculateQLCS,
             currentLimitsQLCS,
             after},
            {QStringLiteral("QLD"),
             u(chain::kQLD.title),
             {wellOption()},
             resolveQLD,
             calculateQLD,
             currentLimitsQLD,
             before},
            {QStringLiteral("QLCD"),
             u(wellfield::kQLCD.title),
             {},
             resolveQLCD,
             calculateQLCD,
             currentLimitsQLCD,
             before},
            {QStringLiteral("QE"),
             QStringLiteral("«Ладарит»-QE"),
             {placementOption()},
             resolveQE,
             calculateQE,
             currentLimitsQE,
             before},
        };
        // The models follow the page table.
        for (std::size_t i = 0; i < kPages.size(); ++i)
            Q_ASSERT(list.at(qsizetype(i)).code == QLatin1String(kPages[i].code));
        return list;
    }();
    return models;
}

const Model* findModel(const QString& code)
{
    for (const Model& m : registry())
        if (m.code.compare(code, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const QList<InputWord>& vocabulary()
{
    static const QList<InputWord> words{
        {QStringLiteral("hc"), QStringLiteral("глубина скважины, траншеи или скважины поля, м")},
        {QStringLiteral("pg"), QStringLiteral("удельное электрическое сопротивление грунта, Ом·м")},
        {QStringLiteral("ne"),
         QStringLiteral("количество анодов или заземлителей (на глубинных моделях — в скважине)")},
        {QStringLiteral("nc"), QStringLiteral("количество скважин")},
        {QStringLiteral("nei"), QStringLiteral("количество электродов в заземлителе")},
        {QStringLiteral("me"), QStringLiteral("межцентровое расстояние между электродами, м")},
        {QStringLiteral("ia"), QStringLiteral("величина снимаемой токовой нагрузки, А")},
        {QStringLiteral("la"), QStringLiteral("расстояние между заземлителями или скважинами, м")},
        {QStringLiteral("d"), QStringLiteral("диаметр скважины, м (QFS, QNS, QLS)")},
        {QStringLiteral("dc"),
         QStringLiteral("диаметр скважины, м (QFD, QFDB) или обсадной колонны, мм (QND, QLD, QE)")},
        {QStringLiteral("s"), QStringLiteral("толщина стенки обсадной колонны, мм")},
        {QStringLiteral("le"), QStringLiteral("длина заземлителя, м (QE)")},
        {QStringLiteral("lc"),
         QStringLiteral("высота засыпки активатора в скважине или длина засыпки в траншее, м (QFS)")},
        {QStringLiteral("fh"), QStringLiteral("высота засыпки активатора в траншее, м (QFS)")},
        {QStringLiteral("fw"), QStringLiteral("ширина засыпки активатора в траншее, м (QFS)")},
        {QStringLiteral("v"), QStringLiteral("объем активатора на заземлитель, м³ (QNS, QLS в траншее)")},
        {QStringLiteral("js"), QStringLiteral("требуемая величина токовой нагрузки, А (QE в траншее)")},
        {QStringLiteral("ls"), QStringLiteral("протяженность защищаемого сооружения, м (QE в траншее)")},
        {QStringLiteral("he"), QStringLiteral("глубина траншеи, м (QE в траншее)")},
    };
    return words;
}

bool isInputWord(const QString& name)
{
    for (const InputWord& w : vocabulary())
        if (w.name == name)
            return true;
    return false;
}

}  // namespace rules::models
