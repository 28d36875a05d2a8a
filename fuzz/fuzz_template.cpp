// Template loading and placeholder substitution: the input is the template
// file (written to a scratch file and loaded as the program loads one), its
// last line a list of "name=value" pairs to substitute.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzzsupport.h"
#include "report/reportdocument.h"

namespace {
QTemporaryDir* scratch = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startGuiApplication();
    scratch = new QTemporaryDir(QDir::temp().filePath(QStringLiteral("ladarit-fuzz-XXXXXX")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = bytes.lastIndexOf('\n');
    const QByteArray file = cut < 0 ? bytes : bytes.left(cut);
    QStringList names, values;
    if (cut >= 0)
        for (const QString& pair : QString::fromUtf8(bytes.mid(cut + 1)).split(QLatin1Char(' '))) {
            names << pair.section(QLatin1Char('='), 0, 0);
            values << pair.section(QLatin1Char('='), 1);
        }

    const QString path = scratch->filePath(QStringLiteral("T.tpl"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        std::abort();
    out.close();
    QTextDocument doc;
    const bool loaded = report::loadTemplate(doc, path);
    if (loaded != report::isTemplateText(file))
        std::abort();  // loading takes exactly what the check calls a template
    if (!loaded) {
        if (!doc.isEmpty())
            std::abort();  // a refused file leaves an empty document
        return 0;
    }
    report::ReplaceTextRTF(doc, names, values);
    return 0;
}
