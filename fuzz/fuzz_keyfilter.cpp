// Key filters of the numeric fields: any field text, any typed character and
// any pasted text. Whatever a filter lets in keeps the field's rules, and
// text typed key by key is text the same filter would accept as a paste.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "pages/common/keyfilter.h"

namespace {

bool isDecimal(KeyFilterKind kind) { return kind != KeyFilterKind::WholeNumber; }

int placeLimit(KeyFilterKind kind)
{
    switch (kind) {
    case KeyFilterKind::DecimalTwoPlaces: return 2;
    case KeyFilterKind::DecimalOnePlace: return 1;
    default: return -1;
    }
}

// The field's rules for text the filter let in.
bool keepsRules(KeyFilterKind kind, const QString& text)
{
    for (QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && !(c == QLatin1Char('.') && isDecimal(kind)))
            return false;
    const int limit = placeLimit(kind);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return limit < 0 || point < 0 || text.size() - point - 1 <= limit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Field texts are short; longer inputs only slow the key-by-key check.
    if (size < 1 || size > 256)
        return 0;
    const auto kind = static_cast<KeyFilterKind>(data[0] % 4);
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QString pasted = input;
    if (KeyFilter::acceptInserted(kind, pasted) && !keepsRules(kind, pasted))
        std::abort();

    // Typing the input key by key into an empty field.
    QString field;
    for (QChar typed : input) {
        const std::optional<QChar> accepted = KeyFilter::acceptTyped(kind, field, typed);
        if (!accepted)
            continue;
        field += *accepted;
        QString asPaste = field;
        if (!keepsRules(kind, field) || !KeyFilter::acceptInserted(kind, asPaste) || asPaste != field)
            std::abort();
    }
    return 0;
}
