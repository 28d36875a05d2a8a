#pragma once
// The text of a Latin-1 literal (a vocabulary word, a template's file name),
// kept once per literal for the program's life and copied without a
// reference count: evaluations name their inputs, results and templates with
// the same few literals, point after point.

#include <QString>

#include <cstdint>

#include "text/permanent_text.h"

namespace rules {

// The shared text itself (the reference is valid until the next call on this
// thread; its characters stay for good).
inline const QString& literalTextRef(const char* literal)
{
    // Direct-mapped by the literal's address; a slot keeps the last literal.
    struct Slot {
        const char* literal = nullptr;
        QString text;
    };
    thread_local Slot known[256];
    Slot& slot = known[(std::uint64_t(reinterpret_cast<std::uintptr_t>(literal)) * 0x9E3779B97F4A7C15ULL) >> 56];
    if (slot.literal != literal) {
        slot.text = numtext::permanentLiteral(literal);
        slot.literal = literal;
    }
    return slot.text;
}

inline QString literalText(const char* literal) { return literalTextRef(literal); }

}  // namespace rules
