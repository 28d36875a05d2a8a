#include "report/pdfwriter.h"

#include "report/reportlayout.h"
#include "report/safesave.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>

namespace report {

bool writePdf(const QTextDocument& doc, const QString& fileName, const QPageLayout& layout, const TitleBlock* block)
{
    // The printer writes by file name: render into a scratch file first and
    // hand the finished bytes to the safe save.
    QTemporaryFile scratch(QDir::temp().filePath(QStringLiteral("ladarit-XXXXXX.pdf")));
    if (!scratch.open())
        return false;
    QByteArray pdf;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(scratch.fileName());
        // The report's own title (its template's <title>) names the PDF.
        printer.setDocName(doc.metaInformation(QTextDocument::DocumentTitle));
        if (!printer.setPageLayout(layout))
            return false;
        paintPages(doc, &printer, 0, 0, block);
        if (printer.printerState() == QPrinter::Error)
            return false;
    }
    scratch.seek(0);
    pdf = scratch.readAll();
    // An unfinished file has no trailer.
    if (!pdf.startsWith("%PDF") || !pdf.trimmed().endsWith("%%EOF"))
        return false;
    return saveFileSafely(fileName, pdf);
}

}  // namespace report
