#pragma once
// The fourteen calculation pages in page order: the one table from which the
// main window's tabs, the hidden report form's editors, the grounder
// catalogue and the command line's models take their order and names.

#include <array>
#include <cstddef>

namespace rules {

// Where a page's grounders lie: at the surface (a row of boreholes or a
// trench), deep (wells), or as the placement chooses (QE: in wells or in a
// trench at the surface).
enum class Siting { Surface, Deep, WellsOrTrench };

struct PageEntry {
    const char* code;         // model code of the page: "QFS" … ("QNS", "QND" for the two QN pages)
    const char* tabCaption;   // caption of its tab ("QN" for the QNS page)
    const char* sheetName;    // its tab sheet: "sTabSheet1" …
    int catalogRow;           // its model row in the catalogue (the tab's Tag)
    const char* displayName;  // the catalogue's model name, also handed to the tab management
    const char* description;  // the catalogue's short description
    const char* designation;  // designation of the model's technical conditions (ТУ)
    const char* iconKey;      // picture "PreviewIcons/<key>.png", reference page "<key>.html", preview "<key>.tpl"
    const char* templates;    // its report templates below "Templates/", separated by spaces
    Siting siting;            // where its grounders lie
};

inline constexpr std::size_t kPageCount = 14;

inline constexpr std::array<PageEntry, kPageCount> kPages = {{
    {"QFS", "QFS", "sTabSheet1", 2, "«Ладарит»-QFS", "Поверхностные анодные заземлители", "ТУ 3435-101-00000000-2026",
     "qfs", "QFS.tpl QFS2.tpl QFS3.tpl QFS4_1.tpl", Siting::Surface},
    {"QFC", "QFC", "sTabSheet2", 3, "«Ладарит»-QFC", "Комплектные анодные заземлители", "ТУ 3435-102-00000000-2026",
     "qfc", "QFC.tpl", Siting::Surface},
    {"QFD", "QFD", "sTabSheet3", 5, "«Ладарит»-QFD", "Глубинные анодные заземлители", "ТУ 3435-103-00000000-2026",
     "qfd", "QFDGround_1.tpl QFDCocs_1.tpl", Siting::Deep},
    {"QFDB", "QFDB", "sTabSheet4", 6, "«Ладарит»-QFDB", "Блочные глубинные заземлители", "ТУ 3435-104-00000000-2026",
     "qfdb", "QFDBGround.tpl QFDBCocs_1.tpl", Siting::Deep},
    {"QFCD", "QFCD", "sTabSheet5", 7, "«Ладарит»-QFCD", "Комплектные глубинные заземлители",
     "ТУ 3435-105-00000000-2026", "qfcd", "QFCDGround.tpl", Siting::Deep},
    {"QNS", "QN", "sTabSheet6", 10, "«Ладарит»-QN", "Магнетитовые анодные заземлители (поверхностные)",
     "ТУ 3435-201-00000000-2026", "qns", "QNS.tpl QNSCocsV.tpl QNSCocsH.tpl", Siting::Surface},
    {"QNC", "QNC", "sTabSheet7", 11, "«Ладарит»-QNC", "Комплектные магнетитовые заземлители",
     "ТУ 3435-202-00000000-2026", "qnc", "QNC.tpl", Siting::Surface},
    {"QND", "QND", "sTabSheet8", 13, "«Ладарит»-QN", "Магнетитовые анодные заземлители (цепочка, гирлянда)",
     "ТУ 3435-201-00000000-2026", "qnd", "QNDClose.tpl QNDOpen.tpl", Siting::Deep},
    {"QNCD", "QNCD", "sTabSheet9", 14, "«Ладарит»-QNCD", "Комплектные глубинные магнетитовые заземлители",
     "ТУ 3435-202-00000000-2026", "qncd", "QNCDGround.tpl", Siting::Deep},
    {"QLS", "QLS", "sTabSheet10", 17, "«Ладарит»-QLS", "Малорастворимые заземлители поверхностные",
     "ТУ 3435-301-00000000-2026", "qls", "QLS.tpl QLSCocsV.tpl QLSCocsH.tpl", Siting::Surface},
    {"QLCS", "QLCS", "sTabSheet11", 18, "«Ладарит»-QLCS", "Малорастворимые заземлители комплектные поверхностные",
     "ТУ 3435-301-00000000-2026", "qlcs", "QLCS.tpl", Siting::Surface},
    {"QLD", "QLD", "sTabSheet12", 20, "«Ладарит»-QLD", "Малорастворимые заземлители глубинные",
     "ТУ 3435-301-00000000-2026", "qld", "QLDClose.tpl QLDOpen.tpl", Siting::Deep},
    {"QLCD", "QLCD", "sTabSheet13", 21, "«Ладарит»-QLCD", "Малорастворимые заземлители комплектные глубинные",
     "ТУ 3435-301-00000000-2026", "qlcd", "QLCDGround.tpl", Siting::Deep},
    {"QE", "QE", "sTabSheet14", 23, "«Ладарит»-QE", "Протяженный анодный заземлитель", "ТУ 3435-401-00000000-2026",
     "qe", "QEClose.tpl QEHorizontalGround.tpl", Siting::WellsOrTrench},
}};

// The page of a catalogue row, or -1 for a heading or a row past the catalogue.
constexpr int pageOfCatalogRow(int row)
{
    for (std::size_t i = 0; i < kPages.size(); ++i)
        if (kPages[i].catalogRow == row)
            return int(i);
    return -1;
}

}  // namespace rules
