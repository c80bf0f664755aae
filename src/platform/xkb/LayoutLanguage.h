#pragma once

#include <QString>
#include <cstdint>

namespace glifora {

// 16-bit language id of an XKB layout and variant: the layout's first
// ISO 639 language from the keyboard registry, with its country when the
// registry names exactly one, as ICU numbers it. 0 when there is none.
std::uint16_t layoutLanguageId(const QString& layout, const QString& variant);

// Short layout and variant names ("es", "cat"); both empty when unknown.
struct LayoutName {
    QString layout;
    QString variant;

    bool operator==(const LayoutName&) const = default;
};

// The layout of a keymap's group from the group's own name
// (xkb_keymap_layout_get_name: the registry's description, "Spanish",
// "Catalan (Spain, with middle-dot L)") and the rules names that claim to
// have made it, which may not have: XWayland's root window says "us" whatever
// keymap the compositor gave it. The claim holds when its registry entry has
// the group's name, or when the group has none. Otherwise the entry with the
// group's name: of the claimed layout first, then a layout itself before its
// variants, then the registry's order. Unknown when no entry has it.
LayoutName layoutOfGroup(const QString& groupName, const LayoutName& claimed);

// Whether the name of a keymap's symbols, as an X server keeps it
// ("pc+us+es(cat):2+inet(evdev)", "pc+sun_vndr/es(sun_type6)+inet(evdev)"),
// lists these layouts and variants (comma-separated, one per group) for its
// groups: then the rules names are the keymap's own. XWayland's is
// "(unnamed)".
bool symbolsNameLists(const QString& symbols, const QString& layouts, const QString& variants);

// Language id of a POSIX locale name ("es_AR.UTF-8", "C"); C and POSIX
// count as US English. 0 when ICU has none.
std::uint16_t localeLanguageId(const QString& posixLocale);

}  // namespace glifora
