/*
 * Builds and holds a KeyboardLayout from an XKB keymap. compile makes a keymap from rules names
 * with xkbcommon and hands it to adopt. adopt takes ownership of the keymap, settles the active
 * group and derives that group's short layout and variant names. The accessors then only read
 * those values from Impl.
 */
#include "platform/KeyboardLayout.h"

#include "platform/KeyboardLayoutImpl.h"
#include "platform/LayoutLanguage.h"

namespace glifora {

QString rulesItem(const QString& list, int i) {
    const QStringList items = list.split(QLatin1Char(','));
    // Items are trimmed, and an out-of-range index gives empty: rulesItem("us, es", 1) is "es",
    // rulesItem("us", 1) is "".
    return i >= 0 && i < items.size() ? items.at(i).trimmed() : QString();
}

KeyboardLayout::KeyboardLayout() : d(std::make_unique<Impl>()) {}
KeyboardLayout::~KeyboardLayout() = default;

std::unique_ptr<KeyboardLayout> KeyboardLayout::compile(const Names& names, int group) {
    // No environment names and no user include paths: the same names give
    // the same keymap on every machine with the same xkb-data.
    xkb_context* ctx = xkb_context_new(static_cast<xkb_context_flags>(
        XKB_CONTEXT_NO_ENVIRONMENT_NAMES | XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    if (!ctx)
        return nullptr;
    // With default includes off, this root is the only place rules and symbol files are looked up.
    xkb_context_include_path_append(ctx, GLIFORA_XKB_ROOT);
    // rmlvo points into these byte arrays, so they must live until the keymap is compiled.
    const QByteArray rules = names.rules.toUtf8(), model = names.model.toUtf8(),
                     layout = names.layout.toUtf8(), variant = names.variant.toUtf8(),
                     options = names.options.toUtf8();
    const xkb_rule_names rmlvo{rules.constData(), model.constData(), layout.constData(),
                               variant.constData(), options.constData()};
    xkb_keymap* keymap = xkb_keymap_new_from_names(ctx, &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // The context is needed only for compiling, so it is released before the result is checked.
    xkb_context_unref(ctx);
    if (!keymap)
        return nullptr;
    return adopt(keymap, names, group);
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::adopt(xkb_keymap* keymap, const Names& names,
                                                      int group) {
    if (!keymap)
        return nullptr;
    std::unique_ptr<KeyboardLayout> l(new KeyboardLayout);
    // From here the layout owns the keymap: Impl's destructor unrefs it.
    l->d->keymap = keymap;
    l->d->names = names;
    const int groups = static_cast<int>(xkb_keymap_num_layouts(keymap));
    // An out-of-range group falls back to 0; for example, group 2 of a two-group keymap becomes 0,
    // and the names below use that index.
    l->d->group = group >= 0 && group < groups ? group : 0;
    l->d->layout = rulesItem(names.layout, l->d->group);
    l->d->variant = rulesItem(names.variant, l->d->group);
    // A server that publishes no rules names (some XWayland servers) still
    // names its groups by their descriptions.
    if (l->d->layout.isEmpty()) {
        const char* description =
            xkb_keymap_layout_get_name(keymap, static_cast<xkb_layout_index_t>(l->d->group));
        // A null description is read as an empty string.
        layoutOfDescription(QString::fromUtf8(description ? description : ""), &l->d->layout,
                            &l->d->variant);
    }
    return l;
}

const KeyboardLayout::Names& KeyboardLayout::names() const {
    return d->names;
}
int KeyboardLayout::group() const {
    return d->group;
}
QString KeyboardLayout::layoutName() const {
    return d->layout;
}
QString KeyboardLayout::variantName() const {
    return d->variant;
}
xkb_keymap* KeyboardLayout::keymap() const {
    return d->keymap;
}

std::uint16_t KeyboardLayout::languageId() const {
    // Uses the active group's short names, so each group of a multi-group keymap can give its own
    // id.
    return layoutLanguageId(d->layout, d->variant);
}

}  // namespace glifora
