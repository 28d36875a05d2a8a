#include "rules/models.h"

#include "rules/model_support.h"
#include "rules/pagetable.h"

namespace rules::models {

const QList<Model>& registry()
{
    static const QList<Model> models = [] {
        const QList<Model> families = surfaceModels() + twinModels() + deepModels() + qeModels();
        // In the page table's order; every page has its model.
        QList<Model> ordered;
        for (const PageEntry& page : kPages)
            for (const Model& m : families)
                if (m.code == QLatin1String(page.code))
                    ordered.append(m);
        Q_ASSERT_X(ordered.size() == qsizetype(kPages.size()) && families.size() == ordered.size(), "registry",
                   "every page has exactly one model");
        return ordered;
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
