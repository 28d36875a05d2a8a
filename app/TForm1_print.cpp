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
    connect(MenuPrints, &QAction::triggered, this, &TForm1::MenuPrintsClick, Qt::UniqueConnection);
}

void TForm1::MenuPrintsClick()
{
    if (!FormPrints || !FormHtmlResult)
        return;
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
    report::loadTemplate(*FormHtmlResult->RichViewEditInfo->document(), file);
    FormPrints->SetSource(kReferencePage, PreviewChanged);
    FormPrints->setWindowState(FormPrints->windowState() | Qt::WindowMaximized);
    FormPrints->exec();
    PreviewChanged = false;
}
