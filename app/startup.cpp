#include "app/startup.h"

#include <QCoreApplication>
#include <QLocale>

#include <clocale>

QString applicationTitle() { return QStringLiteral("Заземлители \"Ладарит\""); }

void setupProcess()
{
    // The C library and Qt both format with the point from here on; the
    // program never follows later changes of the regional settings.
    std::setlocale(LC_NUMERIC, "C");
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(c);
    QCoreApplication::setApplicationName(applicationTitle());
}
