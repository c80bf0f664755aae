// The inspector's compose feeding for any keysym sequence: every key goes
// through the compose table of a real locale, and what it types through
// the rule of the characters a key selects.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/KeyComposer.h"
#include "rules/TypedCharacters.h"

using namespace glifora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The compose tables load once; each input starts from a reset state.
    static KeyComposer utf8(QStringLiteral("en_US.UTF-8"));
    static KeyComposer c(QStringLiteral("C"));
    FuzzedDataProvider in(data, size);
    KeyComposer& composer = in.ConsumeBool() ? utf8 : c;
    composer.reset();
    while (in.remaining_bytes() > 0) {
        // Mostly the keysyms of real keys, sometimes any 32-bit value.
        const std::uint32_t keysym = in.ConsumeBool()
                                         ? in.ConsumeIntegral<std::uint32_t>()
                                         : in.ConsumeIntegralInRange<std::uint32_t>(0x20, 0xffff);
        HeldModifiers held;
        held.ctrl = in.ConsumeBool();
        held.alt = in.ConsumeBool();
        QString text = QStringLiteral("x");
        const KeyComposer::Result r = composer.feed(keysym, &text);
        if (r == KeyComposer::Result::Composed && text.isEmpty())
            std::abort();  // a sequence that ends types something
        for (const char32_t ch : typedCharacters(text, keysym, held)) {
            if (ch > 0x10FFFF)
                std::abort();
        }
    }
    return 0;
}
