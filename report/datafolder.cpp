#include "report/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef LADARIT_INSTALLED_DATA
#define LADARIT_INSTALLED_DATA "../share/ladarit/Datas"
#endif

namespace report {

QString dataFolderFor(const QString& executableDir)
{
    const QDir dir(executableDir);
    const QString beside = dir.filePath(QStringLiteral("Datas"));
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(LADARIT_INSTALLED_DATA)));
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir())
        return installed + QLatin1Char('/');
    return beside + QLatin1Char('/');
}

QString dataFolder() { return dataFolderFor(QCoreApplication::applicationDirPath()); }

}  // namespace report
