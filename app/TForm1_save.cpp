// Saving the report of the active calculation tab as RTF, HTML or PDF.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTabWidget>
#include <QTextEdit>

#include "app/TForm1.h"
#include "app/reportfile.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/calcpage.h"
#include "pages/common/errormessage.h"
#include "report/htmlwriter.h"
#include "report/pdfwriter.h"
#include "report/rtfwriter.h"
#include "rules/messages.h"

namespace {
// Filters of the save dialog, in the order of their indices (1-based).
const QStringList& saveFilters()
{
    static const QStringList filters = {QStringLiteral("Текст в формате RTF (*.rtf)"),
                                        QStringLiteral("HTML формат (*.htm *.html)"),
                                        QStringLiteral("Документ PDF (*.pdf)")};
    return filters;
}
}  // namespace

void TForm1::MenuFileClick()
{
    TCalcPage* page = builtPage(PageControl1->currentIndex());
    MenuSaveAs->setEnabled(page && page->reportShown());
}

void TForm1::SaveAS()
{
    const int active = PageControl1->currentIndex();
    if (active < 0 || active >= kCalcPages || !FormHtmlResult)
        return;
    if (!confirmOutOfDateReport(active, QStringLiteral("Сохранить этот отчет?")))
        return;
    QFileDialog dialog(this, MenuSaveAs->text());
    // The folder last saved into in this run of the program.
    if (!m_lastSaveFolder.isEmpty())
        dialog.setDirectory(m_lastSaveFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(saveFilters());
    dialog.setDefaultSuffix(reportSuffix(ReportFormat::Rtf));
    // A name typed without an extension gets the one of the chosen filter.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const int index = saveFilters().indexOf(filter);
        if (index >= 0)
            dialog.setDefaultSuffix(reportSuffix(ReportFormat(index + 1)));
    });
    // The model and the date, in the format of the first filter.
    dialog.selectFile(proposedReportName(calcPage(active)->code(), QDate::currentDate()) + QStringLiteral(".")
                      + reportSuffix(ReportFormat::Rtf));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A typed extension the program writes decides the format.
    const ReportFile file =
        reportFileFor(dialog.selectedFiles().constFirst(), saveFilters().indexOf(dialog.selectedNameFilter()) + 1);
    m_lastSaveFolder = QFileInfo(file.fileName).absolutePath();
    saveReport(active, file.fileName, int(file.format));
}

bool TForm1::confirmOutOfDateReport(int tab, const QString& question)
{
    const TCalcPage* page = builtPage(tab);
    if (!page || !page->reportOutOfDate())
        return true;
    return askQuestion(this, QStringLiteral("Исходные данные изменены после расчета: отчет составлен по прежним "
                                            "данным.\n")
                                 + question);
}

bool TForm1::saveReport(int tab, const QString& fileName, int filterIndex)
{
    QTextEdit* editor = FormHtmlResult ? FormHtmlResult->editorForTab(tab) : nullptr;
    if (!editor || tab >= kCalcPages)
        return false;
    const QTextDocument& doc = *editor->document();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool saved = false;
    // The project's title block on every page of a paged format.
    const report::TitleBlock block = titleBlock();
    switch (filterIndex) {
    case 1: saved = report::writeRtf(doc, fileName, &block); break;
    case 2:
        saved = report::writeHtml(doc, fileName, windowTitle(), QStringLiteral("img"),
                                  HTMLSaveOptions & rvsoImageSizes ? report::HtmlImageSizes : 0);
        break;
    case 3:
        if (TCalcPage* page = calcPage(tab))
            saved = report::writePdf(doc, fileName, page->printLayout()->pageLayout(), &block);
        break;
    default: break;
    }
    QApplication::restoreOverrideCursor();
    // A failed save (a full disk among the causes) has kept the old file and
    // removed whatever it wrote; the user is told so in the window's box.
    if (!saved)
        QMessageBox::critical(this, windowTitle(), rules::messageText({rules::ErrorCode::SaveFailed}));
    return saved;
}
