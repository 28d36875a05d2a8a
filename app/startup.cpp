#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <clocale>

#include "pages/common/errormessage.h"
#include "report/datafolder.h"
#include "rules/messages.h"

QString programVersion() { return QStringLiteral("1.061216"); }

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
    // Qt's own texts (edit menus, file and print dialogs, standard buttons)
    // in Russian, like the program's.
    static QTranslator qtTexts;
    if (qtTexts.isEmpty()
        && qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

QString dataFolder() { return report::dataFolder(); }

void reportMissingDataFolder(QWidget* window, const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return;
    rules::PageError missing{rules::ErrorCode::NoDataFolder};
    missing.path = QDir::toNativeSeparators(QDir::cleanPath(folder));
    const QString text = rules::messageText(missing);
    // Queued: the box comes once the main window is up, not before it.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), text] {
        if (window)
            ErrorMessage(window, text);
    });
}
