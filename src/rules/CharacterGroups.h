#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/CharacterData.h"
#include "rules/BilingualText.h"

namespace glifora {

// A group of characters the Find window lists beside its results: its
// names in both languages and its characters in its own order (code order
// for a category, a script or a block; most recent first for the recently
// used). A group under another is listed under it (a script under Letters).
// Adding a group is adding one of these.
struct CharacterGroup {
    QString key;     // stable and unique: "currency", "script:Cyrl", "block:Arrows"
    QString parent;  // the key of the group it is listed under; empty at the top
    QString spanishName;
    QString englishName;
    std::function<std::vector<char32_t>()> items;
    // Whether its characters never change in a run, so that they are made
    // once and kept.
    bool fixed = true;

    QString name(bool spanish) const { return spanish ? spanishName : englishName; }
};

// Keys of the groups the window makes itself, from its own state.
namespace GroupKeys {
inline const QString Recent = QStringLiteral("recent");
inline const QString Typed = QStringLiteral("typed");
inline const QString Letters = QStringLiteral("letters");
inline const QString Blocks = QStringLiteral("blocks");
inline const QString Emoji = QStringLiteral("emoji");
}  // namespace GroupKeys

namespace GroupTexts {
inline constexpr BilingualText Recent{u"Usados recientemente", u"Recently used"};
inline constexpr BilingualText Typed{u"Lo que escribe este teclado", u"What this keyboard types"};
inline constexpr BilingualText Punctuation{u"Puntuación", u"Punctuation"};
inline constexpr BilingualText Symbols{u"Símbolos", u"Symbols"};
inline constexpr BilingualText Currency{u"Monedas", u"Currency"};
inline constexpr BilingualText Arrows{u"Flechas", u"Arrows"};
inline constexpr BilingualText Mathematics{u"Matemáticas", u"Mathematics"};
inline constexpr BilingualText Letters{u"Letras", u"Letters"};
inline constexpr BilingualText Blocks{u"Bloques de Unicode", u"Unicode blocks"};
inline constexpr BilingualText Emoji{u"Emoji", u"Emoji"};
// The list's first entry: no group, the search over every character.
inline constexpr BilingualText Everything{u"Todos los caracteres", u"All characters"};
// The list's heading, its name for a screen reader and the button that
// shows and hides it.
inline constexpr BilingualText Heading{u"&Grupos:", u"&Groups:"};
inline constexpr BilingualText ListName{u"Grupos", u"Groups"};
inline constexpr BilingualText Toggle{u"&Lista de grupos", u"Group &list"};
inline constexpr BilingualText ToggleTip{u"Muestra u oculta la lista de grupos",
                                         u"Shows or hides the list of groups"};
}  // namespace GroupTexts

// The groups Unicode's data makes, in the order they are listed, in the
// style of GNOME Characters: punctuation, symbols, currency, arrows,
// mathematics, then letters with each script that has letters under them
// (named by ICU in each language, ordered by the name in the interface
// language), then Unicode's emoji groups with their subgroups under them
// (emoji order; a sequence as its result), then every character in code order with each Unicode
// block under it (Unicode's English name in both languages: neither ICU nor CLDR names blocks in
// Spanish). Their characters are made only when asked for. `data` must outlive the groups.
std::vector<CharacterGroup> characterGroups(const CharacterData& data, bool spanish);

// The characters of `data` from first to last, ascending.
std::vector<char32_t> assignedBetween(const CharacterData& data, char32_t first, char32_t last);

}  // namespace glifora
