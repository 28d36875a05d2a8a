// «Ладарит»: engineering calculator of anode groundings for cathodic protection.
#include <QApplication>

#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "pages/common/TFormHtmlResult.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // setupProcess runs once the QApplication exists and before any window is built. This lets
    // every widget created below use the C number locale, the application title and Qt's Russian
    // texts.
    setupProcess();
    app.setWindowIcon(QIcon(programPicture(64)));

    TForm1 form;
    TAboutBox about(&form);
    form.setAboutBox(&about);
    TFormHtmlResult reports;
    form.attachReportForm(&reports);
    form.show();
    return app.exec();
}
