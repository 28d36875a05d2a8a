// The main window's print command.
#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTextEdit>

#include "app/TForm1.h"
#include "pages/common/TFormHtmlResult.h"
#include "pages/common/TFormPrints.h"
#include "pages/common/calcpage.h"
#include "report/reportdocument.h"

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
    const int active = PageControl1->currentIndex();
    if (active != kReferencePage) {
        FormPrints->SetSource(active, false);
        FormPrints->setWindowState(FormPrints->windowState() | Qt::WindowMaximized);
        FormPrints->exec();
        return;
    }
    // The reference tab prints the product sheet of the model last chosen.
    const QString file = Path + QStringLiteral("Preview/") + PreviewName;
    if (PreviewName.isEmpty() || !QFile::exists(file))
        return;
    report::loadTemplate(*FormHtmlResult->editorFor(QStringLiteral("Info"))->document(), file);
    FormPrints->SetSource(kReferencePage, PreviewChanged);
    FormPrints->setWindowState(FormPrints->windowState() | Qt::WindowMaximized);
    FormPrints->exec();
    PreviewChanged = false;
}
