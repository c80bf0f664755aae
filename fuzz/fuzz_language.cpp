// The layout-language rule and the language ids behind it, for any id,
// any layout and variant name and any locale name.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/linux/LanguageNames.h"
#include "platform/xkb/LayoutLanguage.h"
#include "rules/InterfaceLanguage.h"

using namespace glifora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto id = in.ConsumeIntegral<std::uint32_t>();
    // Only the primary language counts: the high bits never change it.
    if (isSpanishLanguage(id) != isSpanishLanguage(id & 0x3FF))
        std::abort();
    if (languageNameOf(static_cast<std::uint16_t>(id)).isEmpty())
        std::abort();  // "<unknown>" at least
    const QString layout = QString::fromUtf8(in.ConsumeRandomLengthString(16));
    const QString variant = QString::fromUtf8(in.ConsumeRandomLengthString(16));
    const std::uint16_t layoutId = layoutLanguageId(layout, variant);
    if (layoutId != 0 && languageNameOf(layoutId).isEmpty())
        std::abort();
    localeLanguageId(QString::fromUtf8(in.ConsumeRemainingBytesAsString()));
    return 0;
}
