// ladarit-calc: the command-line calculator.
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <clocale>
#include <cstdio>

#include "cli.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Numbers are read and written with the decimal point whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return cli::run(args, out, err);
}
