// The main window's link to the hidden report form.
#include "app/TForm1.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/calcpage.h"

void TForm1::attachReportForm(TFormHtmlResult* form)
{
    FormHtmlResult = form;
    if (FormPrints)
        FormPrints->setReportForm(form);
    for (int i = 0; i < kCalcPages; ++i)
        if (TCalcPage* page = builtPage(i))
            attachPage(page);
}

void TForm1::attachPage(TCalcPage* page)
{
    page->setEditor(FormHtmlResult->editorFor(page->code()));
    page->setTitleBlock(titleBlock());
    // A new report takes the zoom choice shown in the selector, and the
    // title block of today.
    connect(page, &TCalcPage::reportBuilt, this, [this](TCalcPage* p) {
        p->setTitleBlock(titleBlock());
        ResultZoomMode(p->RVPrintPreview1, 0);
    });
    // "Печать" under a page's report runs the print command.
    connect(page, &TCalcPage::printRequested, this, &TForm1::MenuPrintsClick);
}
