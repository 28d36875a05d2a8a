#include "report/rtftext.h"

namespace report {

namespace {
// Windows-1251 bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr char16_t kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
}  // namespace

unsigned char cp1251Byte(char16_t ch)
{
    if (ch < 0x80)
        return static_cast<unsigned char>(ch);
    if (ch >= 0x0410 && ch <= 0x044F)
        return static_cast<unsigned char>(ch - 0x0410 + 0xC0);
    for (int i = 0; i < 64; ++i)
        if (kHigh[i] == ch)
            return static_cast<unsigned char>(0x80 + i);
    return 0;
}

void appendRtfText(QByteArray& out, QStringView text)
{
    static const char hexDigits[] = "0123456789abcdef";
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        switch (ch) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(ch);
            continue;
        case u'\t': out += "\\tab "; continue;
        case 0x2028: out += "\\line "; continue;  // line break within a paragraph
        case 0x00A0: out += "\\~"; continue;      // no-break space
        case 0x00AD: out += "\\-"; continue;      // soft hyphen
        case 0x2011: out += "\\_"; continue;      // no-break hyphen
        case 0xFFFC:                              // object, frame and paragraph
        case 0xFDD0:                              // marks of the document model
        case 0xFDD1:
        case 0x2029: continue;
        default: break;
        }
        if (ch < 0x20)
            continue;
        if (ch < 0x80) {
            out += char(ch);
            continue;
        }
        // \uN takes a signed 16-bit number; surrogate pairs go unit by unit.
        out += "\\u";
        out += QByteArray::number(int(static_cast<qint16>(ch)));
        if (const unsigned char byte = cp1251Byte(ch)) {
            out += "\\'";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
        } else {
            out += '?';
        }
    }
}

}  // namespace report
