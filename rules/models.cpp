#include "rules/models.h"

#include "rules/chain.h"
#include "rules/complete_surface.h"
#include "rules/model_support.h"
#include "rules/surface_grounder.h"
#include "rules/wellfield.h"

namespace rules::models {

Evaluation evaluateQFS(const Request&);
Evaluation evaluateQFC(const Request&);
Evaluation evaluateQFD(const Request&);
Evaluation evaluateQFDB(const Request&);
Evaluation evaluateQFCD(const Request&);
Evaluation evaluateQNS(const Request&);
Evaluation evaluateQNC(const Request&);
Evaluation evaluateQND(const Request&);
Evaluation evaluateQNCD(const Request&);
Evaluation evaluateQLS(const Request&);
Evaluation evaluateQLCS(const Request&);
Evaluation evaluateQLD(const Request&);
Evaluation evaluateQLCD(const Request&);
Evaluation evaluateQE(const Request&);

const QList<Model>& registry()
{
    static const QList<Model> models = [] {
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        return QList<Model>{
            {QStringLiteral("QFS"), QStringLiteral("«Ладарит»-QFS"), {typeOption(), placementOption(), beddingOption()},
             evaluateQFS},
            {QStringLiteral("QFC"), QStringLiteral("«Ладарит»-QFC"), {typeOption(), placementOption()}, evaluateQFC},
            {QStringLiteral("QFD"), u(wellfield::kQFD.title), {beddingOption()}, evaluateQFD},
            {QStringLiteral("QFDB"), u(wellfield::kQFDB.title), {beddingOption()}, evaluateQFDB},
            {QStringLiteral("QFCD"), u(wellfield::kQFCD.title), {}, evaluateQFCD},
            {QStringLiteral("QNS"), u(surfacegrounder::kQNS.title), {placementOption(), beddingOption()},
             evaluateQNS},
            {QStringLiteral("QNC"), u(completesurface::kQNC.title), {placementOption()}, evaluateQNC},
            {QStringLiteral("QND"), u(chain::kQND.title), {wellOption()}, evaluateQND},
            {QStringLiteral("QNCD"), u(wellfield::kQNCD.title), {}, evaluateQNCD},
            {QStringLiteral("QLS"), u(surfacegrounder::kQLS.title), {placementOption(), beddingOption()},
             evaluateQLS},
            {QStringLiteral("QLCS"), u(completesurface::kQLCS.title), {placementOption()}, evaluateQLCS},
            {QStringLiteral("QLD"), u(chain::kQLD.title), {wellOption()}, evaluateQLD},
            {QStringLiteral("QLCD"), u(wellfield::kQLCD.title), {}, evaluateQLCD},
            {QStringLiteral("QE"), QStringLiteral("«Ладарит»-QE"), {placementOption()}, evaluateQE},
        };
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
        {QStringLiteral("ne"), QStringLiteral("количество анодов или заземлителей (на глубинных моделях — в скважине)")},
        {QStringLiteral("nc"), QStringLiteral("количество скважин")},
        {QStringLiteral("nei"), QStringLiteral("количество электродов в заземлителе")},
        {QStringLiteral("me"), QStringLiteral("межцентровое расстояние между электродами, м")},
        {QStringLiteral("ia"), QStringLiteral("величина снимаемой токовой нагрузки, А")},
        {QStringLiteral("la"), QStringLiteral("расстояние между заземлителями или скважинами, м")},
        {QStringLiteral("d"), QStringLiteral("диаметр скважины, м (QFS, QNS, QLS)")},
        {QStringLiteral("dc"), QStringLiteral("диаметр скважины, м (QFD, QFDB) или обсадной колонны, мм (QND, QLD, QE)")},
        {QStringLiteral("s"), QStringLiteral("толщина стенки обсадной колонны, мм")},
        {QStringLiteral("le"), QStringLiteral("длина заземлителя, м (QE)")},
        {QStringLiteral("lc"), QStringLiteral("высота засыпки активатора в скважине или длина засыпки в траншее, м (QFS)")},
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

} // namespace rules::models
