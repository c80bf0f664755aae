/*
 * Compiles keymaps from rules names and wraps them in shared, immutable KeyboardLayout objects
 * whose Impl owns the keymap reference. compile builds a context that searches only the xkb data
 * root and hands the keymap to Impl::adopt, which also clamps the group. The names of each group
 * and the language ids are worked out once on first use, each behind its own once_flag.
 * findLanguages goes through activeLayout, so the group names are always settled before the
 * languages.
 */
#include "platform/KeyboardLayout.h"

#include <QFile>
#include <QStringList>

#include "platform/xkb/KeyboardLayoutImpl.h"
#include "platform/xkb/LayoutLanguage.h"
#include "platform/xkb/XkbDataRoot.h"

namespace glifora {

// Items are trimmed, so for "de, fr" item 1 is "fr"; item 2 or item -1 gives an empty string.
QString rulesItem(const QString& list, int i) {
    const QStringList items = list.split(QLatin1Char(','));
    return i >= 0 && i < items.size() ? items.at(i).trimmed() : QString();
}

KeyboardLayout::KeyboardLayout(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
KeyboardLayout::~KeyboardLayout() = default;

std::shared_ptr<const KeyboardLayout> KeyboardLayout::compile(const Names& names, int group) {
    // No environment names and no user include paths: the same names give
    // the same keymap on every machine with the same xkb-data (found as
    // xkbcommon finds it, XKB_CONFIG_ROOT first).
    xkb_context* ctx = xkb_context_new(static_cast<xkb_context_flags>(
        XKB_CONTEXT_NO_ENVIRONMENT_NAMES | XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    // A context that cannot be created gives the same null result as a keymap that fails to
    // compile.
    if (!ctx)
        return nullptr;
    // Default includes are off, so this data root is the only folder the rules are read from.
    xkb_context_include_path_append(ctx, QFile::encodeName(xkbDataRoot()).constData());
    // The byte arrays must outlive rmlvo, whose fields point into them until the keymap is
    // compiled.
    const QByteArray rules = names.rules.toUtf8(), model = names.model.toUtf8(),
                     layout = names.layout.toUtf8(), variant = names.variant.toUtf8(),
                     options = names.options.toUtf8();
    const xkb_rule_names rmlvo{rules.constData(), model.constData(), layout.constData(),
                               variant.constData(), options.constData()};
    xkb_keymap* keymap = xkb_keymap_new_from_names(ctx, &rmlvo, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // The keymap holds its own reference to the context, so dropping this one leaves the keymap
    // usable.
    xkb_context_unref(ctx);
    // adopt returns null when compilation failed.
    return Impl::adopt(keymap, names, group);
}

std::shared_ptr<const KeyboardLayout> KeyboardLayout::none() {
    // Every caller gets this same instance with a null keymap, built on the first call.
    static const std::shared_ptr<const KeyboardLayout> nothing(
        new KeyboardLayout(std::make_unique<Impl>()));
    return nothing;
}

std::shared_ptr<const KeyboardLayout> KeyboardLayout::Impl::adopt(xkb_keymap* keymap,
                                                                  const Names& names, int group,
                                                                  NamesSource source) {
    if (!keymap)
        return nullptr;
    auto d = std::make_unique<Impl>();
    d->keymap = keymap;
    d->names = names;
    d->source = source;
    const int groups = static_cast<int>(xkb_keymap_num_layouts(keymap));
    // A group outside the keymap, such as 3 on a keymap of two layouts or any negative one, falls
    // back to group 0.
    d->group = group >= 0 && group < groups ? group : 0;
    return std::shared_ptr<const KeyboardLayout>(new KeyboardLayout(std::move(d)));
}

const std::vector<LayoutName>& KeyboardLayout::Impl::layouts() const {
    std::call_once(groupsNamed, [this] {
        if (!keymap)
            return;
        const xkb_layout_index_t groups = xkb_keymap_num_layouts(keymap);
        for (xkb_layout_index_t g = 0; g < groups; ++g) {
            // The rules lists are matched to groups by position: group 1 of "us,de" with variants
            // ",nodeadkeys" claims de(nodeadkeys).
            const LayoutName claimed{rulesItem(names.layout, static_cast<int>(g)),
                                     rulesItem(names.variant, static_cast<int>(g))};
            // A keymap is what its own names say; one without rules names
            // (some XWayland servers publish none) still names its groups by
            // their descriptions.
            if (source == NamesSource::Own && !claimed.layout.isEmpty()) {
                groupLayouts.push_back(claimed);
                continue;
            }
            const char* name = xkb_keymap_layout_get_name(keymap, g);
            // Claimed names, or empty own ones, are decided from the group's description; a group
            // without a name is read as an empty description.
            groupLayouts.push_back(layoutOfGroup(QString::fromUtf8(name ? name : ""), claimed));
        }
    });
    return groupLayouts;
}

const LayoutName& KeyboardLayout::Impl::activeLayout() const {
    static const LayoutName unknown;
    const std::vector<LayoutName>& all = layouts();
    // With no keymap the list is empty, so every group gets the static empty name.
    return group < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(group)] : unknown;
}

bool KeyboardLayout::hasKeymap() const {
    return d->keymap != nullptr;
}
const KeyboardLayout::Names& KeyboardLayout::names() const {
    return d->names;
}
int KeyboardLayout::group() const {
    return d->group;
}
QString KeyboardLayout::layoutName() const {
    return d->activeLayout().layout;
}
QString KeyboardLayout::variantName() const {
    return d->activeLayout().variant;
}

void KeyboardLayout::Impl::findLanguages() const {
    std::call_once(languagesKnown, [this] {
        if (!keymap)
            return;
        const LayoutName& active = activeLayout();
        language = layoutLanguageId(active.layout, active.variant);
        // Without a variant the base id equals the layout's id, and the registry is not searched a
        // second time.
        baseLanguage = active.variant.isEmpty() ? language : layoutLanguageId(active.layout, {});
    });
}

std::uint16_t KeyboardLayout::languageId() const {
    d->findLanguages();
    return d->language;
}

std::uint16_t KeyboardLayout::baseLanguageId() const {
    d->findLanguages();
    return d->baseLanguage;
}

}  // namespace glifora
