// The layout-language rule and the language ids behind it, for any id,
// any layout and variant name and any locale name; the layout of a keymap's
// group for any group name an X server sends and any claim beside it, and
// the rules names' confirmation by any symbols name.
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
    const QString groupName = QString::fromUtf8(in.ConsumeRandomLengthString(48));
    const LayoutName claimed{layout, variant};
    const LayoutName named = layoutOfGroup(groupName, claimed);
    // No group name: the claim; else the claim, an entry of the registry or
    // nothing, never a variant without its layout.
    if (groupName.isEmpty() && !(named == claimed))
        std::abort();
    if (!groupName.isEmpty() && named.layout.isEmpty() && !named.variant.isEmpty())
        std::abort();
    symbolsNameLists(QString::fromUtf8(in.ConsumeRandomLengthString(64)), layout, variant);
    localeLanguageId(QString::fromUtf8(in.ConsumeRemainingBytesAsString()));
    return 0;
}
