#include "app/datafiles.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "pages/common/errormessage.h"
#include "rules/messages.h"

namespace {

// Files named in this run, and those waiting for the next box. The GUI thread
// alone shows data files, so no lock is needed.
QSet<QString>& namedFiles()
{
    static QSet<QString> named;
    return named;
}

struct Pending {
    QPointer<QWidget> window;
    QStringList missing;
    QStringList damaged;
};

Pending& pending()
{
    static Pending p;
    return p;
}

QString listed(const QString& several, const QStringList& files)
{
    QStringList shown;
    for (const QString& f : files)
        shown << rules::escapeControls(f);
    return several + shown.join(QStringLiteral("\r\n"));
}

}  // namespace

QString dataFilesText(const QStringList& missing, const QStringList& damaged)
{
    QStringList parts;
    if (missing.size() == 1)
        parts << rules::messageText({rules::ErrorCode::MissingFile, 0, 0, missing.first()});
    else if (!missing.isEmpty())
        parts << listed(QStringLiteral("Не удалось найти файлы:\r\n"), missing);
    if (damaged.size() == 1)
        parts << rules::messageText({rules::ErrorCode::DamagedFile, 0, 0, damaged.first()});
    else if (!damaged.isEmpty())
        parts << listed(QStringLiteral("Не удалось прочитать файлы:\r\n"), damaged);
    return parts.join(QStringLiteral("\r\n\r\n"));
}

void reportDataFile(QWidget* window, const QString& dataFolder, const QString& file, DataFileProblem problem)
{
    if (!QFileInfo(dataFolder).isDir() || namedFiles().contains(file))
        return;
    namedFiles().insert(file);
    Pending& p = pending();
    // A box is on its way unless none is, or the window it was for is gone.
    const bool queued = (!p.missing.isEmpty() || !p.damaged.isEmpty()) && p.window;
    (problem == DataFileProblem::Missing ? p.missing : p.damaged) << file;
    if (queued)
        return;
    p.window = window;
    // Queued: a picture met while the window is built, or a page while the
    // catalogue answers a click, is named once the event loop runs, together
    // with the others met on the way.
    QTimer::singleShot(0, window, [] {
        Pending& p = pending();
        const QString text = dataFilesText(p.missing, p.damaged);
        QWidget* owner = p.window;
        p = Pending{};
        if (owner)
            ErrorMessage(owner, text);
    });
}
