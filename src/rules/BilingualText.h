#pragma once

#include <QString>

namespace glifora {

// One text of the program in its two languages. The Spanish form is the
// design's; a missing form (null) reads as empty.
struct BilingualText {
    const char16_t* spanish = nullptr;
    const char16_t* english = nullptr;

    bool has(bool inSpanish) const { return (inSpanish ? spanish : english) != nullptr; }
    QString in(bool inSpanish) const {
        const char16_t* text = inSpanish ? spanish : english;
        return text ? QString::fromUtf16(text) : QString();
    }
};

}  // namespace glifora
