// Tab management, the zoom selector and the reference page of the main window.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTabWidget>

#include "app/TForm1.h"
#include "app/THtmlViewer.h"
#include "app/datafiles.h"
#include "pages/common/calcpage.h"
#include "pages/common/zoom.h"
#include "app/modelcatalog.h"
#include "report/reportdocument.h"

void TForm1::programTabChange(const std::function<void()>& change)
{
    const bool outer = m_programTabChange;
    m_programTabChange = true;
    change();
    m_programTabChange = outer;
}

void TForm1::ShowHideTabs(int index, const QString& value)
{
    // Tabs change out of sight, then the page control is shown again.
    PageControl1->setUpdatesEnabled(false);
    programTabChange([&] {
        for (int i = 0; i < PageControl1->count() - 1; ++i) {
            PageControl1->setTabVisible(i, false);
            if (TabSheets[i]->Tag != index)
                continue;
            if (i < kCalcPages)
                calcPage(i);  // the page comes into its tab before it can be seen
            PageControl1->setTabVisible(i, true);
            QString caption = QStringLiteral("Расчет ") + value;
            if (index == 10)
                caption += QStringLiteral(" поверхностные");
            else if (index == 13)
                caption += QStringLiteral(" глубинные");
            PageControl1->setTabText(i, caption);
            if (LastSelectedPage != PageControl1->count() - 1)
                PageControl1->setCurrentIndex(i);
        }
    });
    PageControl1->setUpdatesEnabled(true);
}

void TForm1::PageControl1Change()
{
    LastSelectedPage = PageControl1->currentIndex();
    sLabelScale->setEnabled(false);
    sComboBoxScale->setEnabled(false);
    if (LastSelectedPage == kReferencePage)
        return;
    sLabelScale->setEnabled(true);
    sComboBoxScale->setEnabled(true);
    SetComboboxScale(LastSelectedPage, true);
}

void TForm1::SetComboboxScale(int index, bool reverse)
{
    if (index < 0 || index >= kCalcPages)
        return;
    if (reverse)
        sComboBoxScale->setCurrentIndex(Scales[index]);
    else
        Scales[index] = static_cast<unsigned char>(sComboBoxScale->currentIndex());
}

void TForm1::ResultZoomMode(QPrintPreviewWidget* preview, int) { applyZoomChoice(preview, sComboBoxScale); }

void TForm1::sComboBoxScaleClick()
{
    const int active = PageControl1->currentIndex();
    SetComboboxScale(active, false);
    if (TCalcPage* page = calcPage(active))
        ResultZoomMode(page->RVPrintPreview1, 0);
}

void TForm1::LoadDescriptionHTML(int row)
{
    HtmlViewer1->clear();
    HtmlViewer1->setVisible(true);
    const CatalogRow r = catalogRow(row);
    MenuPrints->setEnabled(!r.isHeading);
    MenuSaveAs->setEnabled(!r.isHeading);
    const bool zoom = !r.isHeading && LastSelectedPage != kReferencePage;
    sLabelScale->setEnabled(zoom);
    sComboBoxScale->setEnabled(zoom);
    PreviewName.clear();
    if (!r.isHeading && !r.previewName.isEmpty()) {
        PreviewName = r.previewName;
        PreviewChanged = true;
    }
    ShowHideTabs(row, r.modelName);
    if (r.detailsPage.isEmpty())
        return;
    const QString file = Path + QStringLiteral("Details/") + r.detailsPage;
    if (!QFile::exists(file)) {
        reportDataFile(this, Path, file, DataFileProblem::Missing);
        return;
    }
    // A page that is no readable HTML (cut, another encoding) would show as
    // a blank pane or as mojibake.
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly) || !report::isTemplateText(page.readAll())) {
        reportDataFile(this, Path, file, DataFileProblem::Damaged);
        return;
    }
    HtmlViewer1->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
    // One page, the one the catalogue chose: no history to step back into
    // another model's page than the tab and the print sheet name.
    HtmlViewer1->clearHistory();
    HtmlViewer1->verticalScrollBar()->setValue(0);
}
