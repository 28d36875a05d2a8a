// ladarit-calc: the command-line calculator.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStringDecoder>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "cli/cli.h"
#include "rules/messages.h"

namespace {
// An argument that is not UTF-8 cannot be held as text without a loss: a file
// named so would be read or written under another name. Returns its index,
// 0 when every argument is UTF-8.
int firstArgumentNotUtf8(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(QByteArrayView(argv[i]));
        if (utf8.hasError())
            return i;
    }
    return 0;
}

// Set while the GUI application starts: a platform that cannot start even
// after the offscreen fallback is refused in words instead of an abort.
bool startingGui = false;

// Qt's own notes (the offscreen platform's runtime folder and the like) are
// not output of the calculator: only critical ones reach standard error.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg && startingGui) {
        // Qt would abort next; its own English text names only its plugins.
        std::fputs("ladarit-calc: --report недоступен: не удалось запустить графическую подсистему Qt, "
                   "отчет не записан\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(cli::UsageError);
    }
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
}  // namespace

int main(int argc, char** argv)
{
    // Writing a report lays out a document, which needs the GUI application;
    // without a display it runs on the offscreen platform.
    bool report = false;
    for (int i = 1; i < argc; ++i)
        report = report || std::strncmp(argv[i], "--report", 8) == 0;
    if (const int bad = firstArgumentNotUtf8(argc, argv)) {
        std::fprintf(stderr,
                     "ladarit-calc: аргумент %d не в кодировке UTF-8: имя файла или значение \"%s\" "
                     "нельзя прочитать без искажения\n",
                     bad, qPrintable(rules::escapeControls(QString::fromUtf8(argv[bad]))));
        return cli::UsageError;
    }
    std::unique_ptr<QCoreApplication> app;
    if (report) {
        // A platform named in the environment is tried first; when it cannot
        // start (no such plugin, no display) the offscreen one stands in.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        else if (!platform.split(';').contains("offscreen"))
            qputenv("QT_QPA_PLATFORM", platform + ";offscreen");
        qInstallMessageHandler(criticalOnly);
        startingGui = true;
        app = std::make_unique<QGuiApplication>(argc, argv);
        startingGui = false;
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Numbers are read and written with the decimal point whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return cli::run(args, out, err);
}
