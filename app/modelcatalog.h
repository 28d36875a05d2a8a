#pragma once
// The fourteen grounder models of the catalogue and what each catalogue row
// stands for (reference page, preview document, model name of its tab).

#include <QString>

#include <array>

struct ModelEntry {
    const char* name;         // display name, also put into the tab caption
    const char* description;  // short description
    const char* designation;  // designation of the model's technical conditions (ТУ)
};

extern const std::array<ModelEntry, 14> ModelCatalog;
extern const std::array<const char*, 14> ModelIconKeys;

// Number of rows of the catalogue that show something (0 … 23).
inline constexpr int kCatalogRows = 24;

// What a catalogue row (real row index) stands for.
struct CatalogRow {
    bool isHeading;       // family or use heading
    QString detailsPage;  // file in "Details/", empty for rows past the catalogue
    QString previewName;  // file in "Preview/", empty for headings
    QString modelName;    // name handed to the tab management
};
CatalogRow catalogRow(int row);

// Catalogue entry of a model row, or -1 for a heading.
int modelEntryOfRow(int row);
