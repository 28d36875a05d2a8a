// The RTF writer over a document built from the input read as rich text
// (paragraphs, runs, tables nested in cells, lists, images by name): the
// writer must produce one balanced RTF group for anything it is given.
#include <QByteArray>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzzsupport.h"
#include "report/rtfwriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 32768)
        return 0;
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QByteArray rtf = report::toRtf(doc);
    if (!rtf.startsWith("{\\rtf1"))
        std::abort();
    // Braces balance outside escapes (\{ \} \\), and the file is 7-bit.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) > 127)
            std::abort();
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                std::abort();
        } else if (depth == 0 && c != '\n' && c != '\r') {
            std::abort();  // nothing but line ends outside the document's group
        }
    }
    if (depth != 0)
        std::abort();
    return 0;
}
