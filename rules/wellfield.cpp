#include "rules/wellfield.h"

#include "rules/lists.h"
#include "rules/literal_text.h"
#include "text/numtext.h"

namespace rules::wellfield {

const NumberedList& anodeCountList(const Page& page)
{
    // Lists of 1 … 4, 1 … 20 and 1 … 24 anodes.
    static const NumberedList* const lists[3] = {&keptCountList(1, 4, 1), &keptCountList(1, 20, 1),
                                                 &keptCountList(1, 24, 1)};
    for (const NumberedList* list : lists)
        if (list->size() == page.anodesTo)
            return *list;
    return keptCountList(1, page.anodesTo, 1);
}

const NumberedList& wellCountList()
{
    static const NumberedList& list = keptCountList(1, kWellsTo, 1);
    return list;
}

const NumberedList& diameterList(const Page& page)
{
    static const NumberedList none;
    if (!page.activatorOffered)
        return none;
    static const NumberedList& qfd = keptValueList(kQFD.diameterFrom, 0.35, 0.025, QStringLiteral("0.000"));
    static const NumberedList& qfdb = keptValueList(kQFDB.diameterFrom, 0.35, 0.025, QStringLiteral("0.000"));
    if (page.diameterFrom == kQFD.diameterFrom)
        return qfd;
    if (page.diameterFrom == kQFDB.diameterFrom)
        return qfdb;
    return keptValueList(page.diameterFrom, 0.35, 0.025, QStringLiteral("0.000"));
}

QString defaultResistivity() { return QStringLiteral("100"); }

int minimumDepth(const Page& page, int ne)
{
    return numtext::wholeOr0(numtext::formatFloat(page.depthPerAnode * ne + page.depthBase, QStringLiteral("0")));
}

RecalcDeep recalcDeep(const Page& page, const QString& depthText, int ne)
{
    RecalcDeep r{minimumDepth(page, ne), false, 0};
    int depth = page.initialDepth;  // when the text is no whole number
    numtext::tryWhole(depthText, depth);
    if (depth < r.minimum) {
        r.raise = true;
        r.depth = r.minimum;
    }
    return r;
}

RecalcDeep recalcDeep(const Page& page, const QString& depthText, const QString& anodesText)
{
    return recalcDeep(page, depthText, anodesText.toInt());
}

CurrentLimits currentLimits(const Page& page, double ne, double nc)
{
    return {ne * nc * page.current.allowed, ne * nc * page.current.recommended};
}

QString depthLabel() { return QStringLiteral("Глубина скважины для монтажа анодного заземлителя, м:"); }
QString diameterLabel() { return QStringLiteral("Диаметр скважины для монтажа анодного заземлителя, м:"); }

QString resistivityLabel()
{
    return QStringLiteral("Среднее значение удельного электрического сопротивление грунта, Ом х м:");
}

QString anodeLabel(const Page& page)
{
    return QStringLiteral("Количество анодов в скважине анодного заземлителя \"Ладарит\"-%1, шт.:")
        .arg(QLatin1String(page.code));
}

QString wellCountLabel() { return QStringLiteral("Количество скважин в поле анодного заземления, шт.:"); }
QString spacingLabel() { return QStringLiteral("Расстояние между скважинами поля анодного заземления, м:"); }

QString templateName(const Page& page, int bedding)
{
    return literalText(bedding == Activator && page.activatorOffered ? page.activatorTemplate : page.localTemplate);
}

}  // namespace rules::wellfield
