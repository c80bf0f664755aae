// The key column's text of any 16-bit key-lookup result and key name.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "rules/KeyTexts.h"

using namespace glifora;

// Nothing is checked on keyCapName's result; the fuzzer only has to reach it without a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto key = in.ConsumeIntegral<std::uint16_t>();
    const bool spanish = in.ConsumeBool();
    const QString name = QString::fromUtf8(in.ConsumeRemainingBytesAsString());
    const QString text = keyColumnText(key, name, spanish);
    // The key's high byte gives the modifiers. For key 0x0241, the modifiers come from 0x02, and
    // the low byte 0x41 plays no part in the expected text.
    const QString modifiers = modifierText(static_cast<std::uint8_t>(key >> 8), spanish);
    // 0xFFFF is the one lookup result whose column must stay empty. Any other key must read as its
    // modifiers' text followed by the name, unchanged.
    if (key == 0xFFFF ? !text.isEmpty() : text != modifiers + name)
        std::abort();
    KeyCap cap;
    // The low two bits of the key choose the cap's kind, from 0 to 3.
    cap.kind = static_cast<KeyCap::Kind>(key % 4);
    cap.text = name.left(4);
    cap.symbol = name;
    keyCapName(cap, spanish);
    return 0;
}
