#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/KeyboardLayout.h"

namespace glifora {

// The keymaps that other ways to type a character are pressed on: the other
// groups of the active keymap, the active layout with a Compose key, and
// the registry's other layouts compiled from their names.

// A layout or variant of the keyboard registry, by its rules names.
struct LayoutChoice {
    QString layout;
    QString variant;  // empty for the layout itself

    bool operator==(const LayoutChoice&) const = default;
};

// The layout's keymap as text, and a layout made anew from such a text
// with the names and group of the layout it came from (and their standing:
// an X server's names that the keymap's group names overrule stay so): a
// copy with a keymap of its own, for another thread (xkbcommon's objects
// are not made to be shared between threads). Empty text without a keymap;
// null when the text does not compile.
QByteArray keymapText(const KeyboardLayout& layout);
std::shared_ptr<const KeyboardLayout> layoutFromKeymapText(const QByteArray& text,
                                                           const KeyboardLayout& like);

// The number of groups of the layout's keymap (0 without one).
int groupCount(const KeyboardLayout& layout);
// The same keymap in another group, its names as the layout's; null when it
// has no such group.
std::shared_ptr<const KeyboardLayout> layoutInGroup(const KeyboardLayout& layout, int group);

// The keys of the layout's active group that lock the keymap's group to
// `group` with one press: those that give ISO_Next_Group, ISO_Prev_Group,
// ISO_First_Group, ISO_Last_Group or lock a group, at whatever level. Each
// as keyOfCharacter gives a key (the shift state held in the high byte: 1
// Shift, 2 Ctrl, 4 Alt, 6 AltGr and their sums; the X keycode in the low
// byte), lowest keycode first, one stroke per key, never a keycode above
// 255. Empty when the keymap itself has none (the desktop switches).
std::vector<std::uint16_t> groupSwitchKeys(const KeyboardLayout& layout, int group);

// Whether a key of the layout's active group sends Multi_key.
bool hasComposeKey(const KeyboardLayout& layout);
// The layout compiled from its names with a Compose key added, in the same
// group: Right Alt, or the Menu key where Right Alt is the AltGr key. Null
// when it has no names or they do not compile.
std::shared_ptr<const KeyboardLayout> layoutWithComposeKey(const KeyboardLayout& layout);

// The other layouts worth trying for the layout's active group, in order:
// the variants of its layout, then the registry's layouts and variants of
// the same language in the registry's order, then English (US) and its
// variants; each once, never the layout itself.
std::vector<LayoutChoice> layoutsToTry(const KeyboardLayout& layout);
// One layout compiled alone from its names on a model; null when it does
// not compile.
std::shared_ptr<const KeyboardLayout> compileLayoutChoice(const LayoutChoice& choice,
                                                          const QString& model);
// The registry's description of a layout, in Spanish from xkeyboard-config's
// own translations where they have one (normalised to NFC), else in
// English; the rules names when the registry lacks it.
QString layoutDescription(const LayoutChoice& choice, bool spanish);

// Cache files of the answers found over other layouts, in the program's
// cache folder (routes/), valid for the version of the rules that wrote
// them (rulesVersion, the caller's) and the keyboard data and compose table
// they were made from. Nothing when the file is missing, stale, damaged or
// larger than any answer the program writes (RouteCacheMaxBytes).
std::optional<QList<QByteArray>> readRouteCache(const QString& name, int rulesVersion);
// Written aside and renamed: a reader never sees half a file.
void writeRouteCache(const QString& name, int rulesVersion, const QList<QByteArray>& lines);
// Removes the cache files whose names start with prefix but the `keep`
// most recently written: the folder holds a bounded number of them.
void keepNewestRouteCaches(const QString& prefix, int keep);
// The largest cache file read; a larger one is no cache (8 MiB: the Find
// window's whole index on a layout is about half a megabyte).
inline constexpr qint64 RouteCacheMaxBytes = 8 * 1024 * 1024;

// Whether an IBus daemon runs now, told from the address it publishes
// (IBUS_ADDRESS, else its address files under ~/.config/ibus/bus/) and its
// process being alive; no program is started to ask.
bool ibusRunning();

}  // namespace glifora
