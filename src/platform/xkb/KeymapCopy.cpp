/*
 * Turns a layout's keymap into xkb text and compiles such text back into a new layout. The new
 * layout takes its names, group and names source from another layout, so a round trip keeps how
 * its groups are named.
 */
#include <QFile>
#include <cstdlib>

#include "platform/RouteKeymaps.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {

QByteArray keymapText(const KeyboardLayout& layout) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    if (!keymap)
        return {};
    // xkbcommon allocates the text, so it is copied into a QByteArray and then released with free.
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text)
        return {};
    QByteArray copy(text);
    std::free(text);
    return copy;
}

std::shared_ptr<const KeyboardLayout> layoutFromKeymapText(const QByteArray& text,
                                                           const KeyboardLayout& like) {
    if (text.isEmpty())
        return nullptr;
    // A keymap as text includes nothing: no data folder is read.
    xkb_context* ctx = xkb_context_new(static_cast<xkb_context_flags>(
        XKB_CONTEXT_NO_ENVIRONMENT_NAMES | XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    if (!ctx)
        return nullptr;
    xkb_keymap* keymap =
        xkb_keymap_new_from_buffer(ctx, text.constData(), static_cast<std::size_t>(text.size()),
                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(ctx);
    // Copying the source keeps claimed names claimed, so the groups' own descriptions still decide
    // their layouts.
    return KeyboardLayout::Impl::adopt(keymap, like.names(), like.group(),
                                       KeyboardLayout::Impl::of(like).source);
}

}  // namespace glifora
