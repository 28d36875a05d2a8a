// Number text: parsing any text, and formatting what it parsed to. A parsed
// number's general text parses back to a number whose text is the same, and
// every pattern formats without fault.
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "text/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    double value = 0;
    const bool parsed = numtext::tryParse(text, value);
    numtext::numberOr0(text);
    if (!parsed || !std::isfinite(value))
        return 0;
    const QString general = numtext::floatToStr(value);
    double back = 0;
    if (!numtext::tryParse(general, back) || numtext::floatToStr(back) != general)
        std::abort();  // the program's own text must read back
    for (const char* pattern : {"0", "0.0", "0.00", "0.000", "0.0000"}) {
        const QString formatted = numtext::formatFloat(value, QString::fromLatin1(pattern));
        double again = 0;
        if (!numtext::tryParse(formatted, again))
            std::abort();
    }
    numtext::fixed3(value);
    numtext::RoundEx(value);
    return 0;
}
