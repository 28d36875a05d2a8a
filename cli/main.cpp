// ladarit-calc: the command-line calculator.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/cli.h"

namespace {
// Qt's own notes (the offscreen platform's runtime folder and the like) are
// not output of the calculator: only critical ones reach standard error.
void criticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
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
    std::unique_ptr<QCoreApplication> app;
    if (report) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(criticalOnly);
        app = std::make_unique<QGuiApplication>(argc, argv);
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
