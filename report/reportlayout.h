#pragma once
// Lays a report document out into printer pages and paints them. The layout
// works at a fixed 96 dots per inch whatever the device, so the preview, the
// printout and a PDF show the same pages; the painter scales to the device.
// A heading never stands at the foot of a page with what follows it on the
// next: it starts that next page instead.

#include <memory>

class QPrinter;
class QTextDocument;

namespace report {

struct TitleBlock;

// A copy of `doc` laid out into the printer's pages as they are painted
// (headings kept with what follows). The document itself is not changed.
std::unique_ptr<QTextDocument> laidOutPages(const QTextDocument& doc, QPrinter* printer);

// Number of pages of `doc` on the printer's paper within its margins.
int pageCount(const QTextDocument& doc, QPrinter* printer);

// Paints pages fromPage … toPage (1-based, inclusive; 0 … 0 for all) of `doc`
// on `printer`, one printer page each, with the project's title block in the
// margins of each (none when `block` is null or empty). The document itself
// is not changed. False when the printer could not be painted on or the job
// failed.
bool paintPages(const QTextDocument& doc, QPrinter* printer, int fromPage = 0, int toPage = 0,
                const TitleBlock* block = nullptr);

}  // namespace report
