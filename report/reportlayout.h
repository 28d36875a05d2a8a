#pragma once
// Lays a report document out into printer pages and paints them. The layout
// works at a fixed 96 dots per inch whatever the device, so the preview, the
// printout and a PDF show the same pages; the painter scales to the device.

class QPrinter;
class QTextDocument;

namespace report {

// Number of pages of `doc` on the printer's paper within its margins.
int pageCount(const QTextDocument& doc, QPrinter* printer);

// Paints pages fromPage … toPage (1-based, inclusive; 0 … 0 for all) of `doc`
// on `printer`, one printer page each. The document itself is not changed.
// False when the printer could not be painted on or the job failed.
bool paintPages(const QTextDocument& doc, QPrinter* printer, int fromPage = 0, int toPage = 0);

}  // namespace report
