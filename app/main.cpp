// «Ладарит»: engineering calculator of anode groundings for cathodic protection.
#include <QApplication>

#include "TAboutBox.h"
#include "TForm1.h"
#include "common/TFormHtmlResult.h"
#include "common/TFormPrints.h"
#include "startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setupProcess();
    app.setWindowIcon(QIcon(programPicture(64)));

    TForm1 form;
    TAboutBox about(&form);
    form.setAboutBox(&about);
    TFormPrints prints(&form);
    form.setPrintDialog(&prints);
    TFormHtmlResult reports;
    form.attachReportForm(&reports);
    form.show();
    return app.exec();
}
