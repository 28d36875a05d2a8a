#include "pages/pagefactory.h"

#include <array>
#include <string_view>

#include "pages/charts/chartpanel.h"
#include "pages/common/crosscheckpanel.h"
#include "pages/deep/TFrameQFCD.h"
#include "pages/deep/TFrameQFD.h"
#include "pages/deep/TFrameQND.h"
#include "pages/extended/TFrameQE.h"
#include "pages/surface/TFrameQFC.h"
#include "pages/surface/TFrameQFS.h"
#include "pages/surface/TFrameQNC.h"
#include "pages/surface/TFrameQNS.h"
#include "rules/pagetable.h"

namespace {

template <class Page> TCalcPage* make(QWidget* parent) { return new Page(parent); }

// The page class of each model, in the order of the page table.
struct PageMaker {
    const char* code;
    TCalcPage* (*make)(QWidget* parent);
};
constexpr std::array<PageMaker, rules::kPageCount> kPageMakers = {{
    {"QFS", make<TFrameQFS>},
    {"QFC", make<TFrameQFC>},
    {"QFD", make<TFrameQFD>},
    {"QFDB", make<TFrameQFDB>},
    {"QFCD", make<TFrameQFCD>},
    {"QNS", make<TFrameQNS>},
    {"QNC", make<TFrameQNC>},
    {"QND", make<TFrameQND>},
    {"QNCD", make<TFrameQNCD>},
    {"QLS", make<TFrameQLS>},
    {"QLCS", make<TFrameQLCS>},
    {"QLD", make<TFrameQLD>},
    {"QLCD", make<TFrameQLCD>},
    {"QE", make<TFrameQE>},
}};

constexpr bool followsPageTable()
{
    for (std::size_t i = 0; i < rules::kPageCount; ++i)
        if (std::string_view(kPageMakers[i].code) != std::string_view(rules::kPages[i].code))
            return false;
    return true;
}
static_assert(followsPageTable(), "the page classes follow the page table, row by row");

}  // namespace

TCalcPage* createPage(const QString& code, QWidget* parent)
{
    TCalcPage* page = nullptr;
    for (const PageMaker& maker : kPageMakers)
        if (code == QLatin1String(maker.code))
            page = maker.make(parent);
    // Panels about the result, one line each, shown beside the report (each
    // attaches itself to a page that exists).
    CrosscheckPanel::attachTo(page);
    TChartPanel::attach(page);
    return page;
}
