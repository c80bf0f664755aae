#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace glifora {

// Dead keys and compose sequences, from xkbcommon's compose tables for the
// user's locale (LC_ALL, LC_CTYPE, LANG; "C" when none loads).
class KeyComposer {
public:
    enum class Result {
        Pass,       // not part of a sequence: the key types its own text
        Composing,  // a sequence goes on: the key types nothing yet
        Composed,   // a sequence ended: *text holds what it types
        Cancelled,  // a sequence was broken: the key types nothing
    };

    explicit KeyComposer(const QString& locale = QString());
    ~KeyComposer();
    KeyComposer(const KeyComposer&) = delete;
    KeyComposer& operator=(const KeyComposer&) = delete;

    // Feeds the keysym of one pressed key.
    Result feed(std::uint32_t keysym, QString* text);
    void reset();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace glifora
