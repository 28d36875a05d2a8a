// The command-line calculator's whole entry point with arguments from the
// input (one argument per line), output and messages swallowed. No GUI
// application exists here, so --report never writes a file; sweeps are capped
// low in this build so that each input stays quick.
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

#include "cli/cli.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(fuzzsupport::quietMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList args = text.split(QLatin1Char('\n'));
    fuzzsupport::NullDevice sink;
    QTextStream out(&sink), err(&sink);
    const int status = cli::run(args, out, err);
    if (status < cli::Success || status > cli::WriteFailed)
        std::abort();
    return 0;
}
