/*
 * Builds the catalogue's fourteen model entries and icon keys during static initialization by
 * copying them in order from rules::kPages. It also maps each of the 24 catalogue rows to what
 * that row stands for. catalogRow asks rules::pageOfCatalogRow which page a row shows. A negative
 * answer marks a heading, whose reference page comes from a fixed switch. A model row takes its
 * details page, preview document and tab name from the entry with that index.
 */
#include "app/modelcatalog.h"

#include "rules/pagetable.h"

// The catalogue's models follow the page table.
const std::array<ModelEntry, 14> ModelCatalog = [] {
    // Entry i is kPages[i], so a page index returned by pageOfCatalogRow also indexes ModelCatalog
    // and ModelIconKeys; kPages must hold at least fourteen pages.
    std::array<ModelEntry, 14> models{};
    for (std::size_t i = 0; i < models.size(); ++i)
        models[i] = {rules::kPages[i].displayName, rules::kPages[i].description, rules::kPages[i].designation};
    return models;
}();

const std::array<const char*, 14> ModelIconKeys = [] {
    std::array<const char*, 14> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = rules::kPages[i].iconKey;
    return keys;
}();

namespace {
// Reference pages of the heading rows.
QString headingPage(int row)
{
    switch (row) {
    case 0: return QStringLiteral("az-ferr.html");
    case 8: return QStringLiteral("az-magn.html");
    case 15: return QStringLiteral("az-mr.html");
    case 22: return QStringLiteral("az-prot.html");
    // The three surface-use headings, one under each of the first three families, share one
    // reference page.
    case 1:
    case 9:
    case 16: return QStringLiteral("az-pov.html");
    default: return QStringLiteral("az-glub.html");  // rows 4, 12, 19
    }
}
}  // namespace

// The bounds check keeps pageOfCatalogRow to rows 0…23. A row outside that range also yields -1,
// the same answer as a heading row.
int modelEntryOfRow(int row) { return row >= 0 && row < kCatalogRows ? rules::pageOfCatalogRow(row) : -1; }

CatalogRow catalogRow(int row)
{
    CatalogRow r;
    // Every row that is not a model hands on the first model's name.
    r.modelName = QString::fromUtf8(ModelCatalog[0].name);
    // A row outside 0…23 is not a heading but keeps an empty detailsPage and previewName.
    if (row < 0 || row >= kCatalogRows) {
        r.isHeading = false;
        return r;
    }
    const int entry = rules::pageOfCatalogRow(row);
    r.isHeading = entry < 0;
    if (r.isHeading) {
        r.detailsPage = headingPage(row);
        return r;
    }
    // Example: row 3 gives the key of entry 1, so detailsPage is "qfc.html" and previewName is
    // "qfc.tpl".
    const QString key = QString::fromLatin1(ModelIconKeys[entry]);
    r.detailsPage = key + QStringLiteral(".html");
    r.previewName = key + QStringLiteral(".tpl");
    r.modelName = QString::fromUtf8(ModelCatalog[entry].name);
    return r;
}
