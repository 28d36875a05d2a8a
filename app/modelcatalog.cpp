#include "app/modelcatalog.h"

const std::array<ModelEntry, 14> ModelCatalog = {{
    {"«Ладарит»-QFS", "Поверхностные анодные заземлители", "ТУ 3435-101-00000000-2026"},
    {"«Ладарит»-QFC", "Комплектные анодные заземлители", "ТУ 3435-102-00000000-2026"},
    {"«Ладарит»-QFD", "Глубинные анодные заземлители", "ТУ 3435-103-00000000-2026"},
    {"«Ладарит»-QFDB", "Блочные глубинные заземлители", "ТУ 3435-104-00000000-2026"},
    {"«Ладарит»-QFCD", "Комплектные глубинные заземлители", "ТУ 3435-105-00000000-2026"},
    {"«Ладарит»-QN", "Магнетитовые анодные заземлители (поверхностные)", "ТУ 3435-201-00000000-2026"},
    {"«Ладарит»-QNC", "Комплектные магнетитовые заземлители", "ТУ 3435-202-00000000-2026"},
    {"«Ладарит»-QN", "Магнетитовые анодные заземлители (цепочка, гирлянда)", "ТУ 3435-201-00000000-2026"},
    {"«Ладарит»-QNCD", "Комплектные глубинные магнетитовые заземлители", "ТУ 3435-202-00000000-2026"},
    {"«Ладарит»-QLS", "Малорастворимые заземлители поверхностные", "ТУ 3435-301-00000000-2026"},
    {"«Ладарит»-QLCS", "Малорастворимые заземлители комплектные поверхностные", "ТУ 3435-301-00000000-2026"},
    {"«Ладарит»-QLD", "Малорастворимые заземлители глубинные", "ТУ 3435-301-00000000-2026"},
    {"«Ладарит»-QLCD", "Малорастворимые заземлители комплектные глубинные", "ТУ 3435-301-00000000-2026"},
    {"«Ладарит»-QE", "Протяженный анодный заземлитель", "ТУ 3435-401-00000000-2026"},
}};

const std::array<const char*, 14> ModelIconKeys = {"qfs", "qfc", "qfd", "qfdb", "qfcd", "qns", "qnc",
                                                   "qnd", "qncd", "qls", "qlcs", "qld", "qlcd", "qe"};

namespace {
// Catalogue rows 0 … 23: the model entry of a model row, or -1 for headings.
constexpr std::array<int, kCatalogRows> kEntryOfRow = {-1, -1, 0,  1,  -1, 2,  3,  4,  -1, -1, 5,  6,
                                                       -1, 7,  8,  -1, -1, 9,  10, -1, 11, 12, -1, 13};

// Reference pages of the heading rows.
QString headingPage(int row)
{
    switch (row) {
    case 0: return QStringLiteral("az-ferr.html");
    case 8: return QStringLiteral("az-magn.html");
    case 15: return QStringLiteral("az-mr.html");
    case 22: return QStringLiteral("az-prot.html");
    case 1: case 9: case 16: return QStringLiteral("az-pov.html");
    default: return QStringLiteral("az-glub.html");  // rows 4, 12, 19
    }
}
} // namespace

int modelEntryOfRow(int row)
{
    return row >= 0 && row < kCatalogRows ? kEntryOfRow[row] : -1;
}

CatalogRow catalogRow(int row)
{
    CatalogRow r;
    // Every row that is not a model hands on the first model's name.
    r.modelName = QString::fromUtf8(ModelCatalog[0].name);
    if (row < 0 || row >= kCatalogRows) {
        r.isHeading = false;
        return r;
    }
    const int entry = kEntryOfRow[row];
    r.isHeading = entry < 0;
    if (r.isHeading) {
        r.detailsPage = headingPage(row);
        return r;
    }
    const QString key = QString::fromLatin1(ModelIconKeys[entry]);
    r.detailsPage = key + QStringLiteral(".html");
    r.previewName = key + QStringLiteral(".tpl");
    r.modelName = QString::fromUtf8(ModelCatalog[entry].name);
    return r;
}
