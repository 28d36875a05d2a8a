#pragma once
// Text in RTF: control characters escaped, everything beyond ASCII as a
// Unicode control word followed by its Windows-1251 byte for readers that know
// only the code page (a question mark where that code page has no such letter).

#include <QByteArray>
#include <QStringView>

namespace report {

// Appends `text` to `out` for an RTF file with \ansicpg1251 and \uc1.
void appendRtfText(QByteArray& out, QStringView text);

// The Windows-1251 byte of `ch`, or 0 where the code page has none.
unsigned char cp1251Byte(char16_t ch);

}  // namespace report
