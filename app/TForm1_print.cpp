// The main window's print command.
#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTextEdit>

#include "app/TForm1.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/calcpage.h"
#include "pages/common/errormessage.h"
#include "report/reportdocument.h"
#include "rules/messages.h"

void TForm1::setPrintDialog(TFormPrints* dialog)
{
    FormPrints = dialog;
    if (FormHtmlResult)
        FormPrints->setReportForm(FormHtmlResult);
}

TFormPrints* TForm1::printDialog()
{
    // Built at the first print command, not at start-up: the printing
    // system is not needed before then. Created once, so its settings
    // persist between openings.
    if (!FormPrints)
        setPrintDialog(new TFormPrints(this));
    return FormPrints;
}

void TForm1::MenuPrintsClick()
{
    if (!FormHtmlResult)
        return;
    printDialog();
    FormPrints->setTitleBlock(titleBlock());  // today's date under the pages
    const int active = PageControl1->currentIndex();
    if (active != kReferencePage) {
        if (!confirmOutOfDateReport(active, QStringLiteral("Печатать этот отчет?")))
            return;
        FormPrints->SetSource(active, false);
        FormPrints->setWindowState(FormPrints->windowState() | Qt::WindowMaximized);
        FormPrints->exec();
        return;
    }
    // The reference tab prints the product sheet of the model last chosen.
    if (PreviewName.isEmpty())
        return;
    // A product sheet that is missing or damaged is named on every print
    // command, as a report template is on every "Расчет": the command
    // would otherwise do nothing without a word.
    const QString file = Path + QStringLiteral("Preview/") + PreviewName;
    if (!QFile::exists(file)) {
        ErrorMessage(this, rules::messageText({rules::ErrorCode::MissingFile, 0, 0, file}));
        return;
    }
    if (!report::loadTemplate(*FormHtmlResult->editorFor(QStringLiteral("Info"))->document(), file)) {
        ErrorMessage(this, rules::messageText({rules::ErrorCode::DamagedFile, 0, 0, file}));
        PreviewChanged = true;  // the sheet's editor was cleared
        return;
    }
    FormPrints->SetSource(kReferencePage, PreviewChanged);
    FormPrints->setWindowState(FormPrints->windowState() | Qt::WindowMaximized);
    FormPrints->exec();
    PreviewChanged = false;
}
