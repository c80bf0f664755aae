#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glifora {

// The Unicode general category of a character, numbered as Unicode's
// property value order (Cn first).
enum class CharacterCategory : std::uint8_t {
    Unassigned,  // Cn
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonspacingMark,
    EnclosingMark,
    SpacingMark,
    DecimalNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    PrivateUse,
    Surrogate,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    ConnectorPunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    InitialPunctuation,
    FinalPunctuation,
};

// What Unicode says of each character: its names, category, block and
// canonical decomposition. Made on first use only (it is large), then kept.
class CharacterData {
public:
    virtual ~CharacterData() = default;

    // Every assigned code point, ascending: all but unassigned ones,
    // surrogates and private use.
    virtual const std::vector<char32_t>& codePoints() const = 0;
    // The Unicode name in capitals ("EURO SIGN"); for a control, which has
    // none, its alias ("NULL"). Empty for a code point without a name.
    virtual QString name(char32_t c) const = 0;
    // Every assigned code point in ascending order with its name (as name()
    // gives it) and its alias when that differs from the name, both ASCII.
    // Much cheaper than asking name() and aliases() one by one.
    using NameVisitor =
        std::function<void(char32_t c, std::string_view name, std::string_view alias)>;
    virtual void forEachName(const NameVisitor& visit) const = 0;
    // The name aliases (corrections, control names), without the name itself.
    virtual QStringList aliases(char32_t c) const = 0;
    virtual CharacterCategory category(char32_t c) const = 0;
    // The Unicode block's English name ("Latin-1 Supplement"); empty when
    // the code point lies in no block.
    virtual QString blockName(char32_t c) const = 0;
    // The full canonical decomposition ("é" -> "e" U+0301); empty when the
    // character does not decompose.
    virtual std::u32string decomposition(char32_t c) const = 0;
    // Whether c shows as a coloured emoji unless asked otherwise (Unicode's
    // Emoji_Presentation: 💙, not ♥).
    virtual bool emojiPresentation(char32_t c) const = 0;
    // How c's script is used today, as Unicode's script usage says.
    enum class ScriptUse : std::uint8_t {
        Common,    // the characters of every script (Common, Inherited)
        Everyday,  // a script in common use: Latin, Greek, Lao, Mongolian...
        Historic,  // historic or of limited use: Coptic, Gothic, Runic...
    };
    virtual ScriptUse scriptUse(char32_t c) const = 0;

    // The script of c as a number, the same for every character of one
    // script and the one scripts() gives it; Common and Inherited have
    // their own.
    virtual int script(char32_t c) const = 0;
    struct Script {
        int number = 0;
        QString code;  // ISO 15924: "Latn", "Cyrl"
    };
    // Every script Unicode encodes that has letters, without Common and
    // Inherited, in the order of their ISO 15924 codes.
    virtual std::vector<Script> scripts() const = 0;
    // A script's name in the interface language ("latín", "Latin"); the
    // English one where the language has none.
    virtual QString scriptName(int script, bool spanish) const = 0;
    struct Block {
        char32_t first = 0;
        char32_t last = 0;
        QString name;  // Unicode's English name, as blockName gives it
    };
    // Every Unicode block with its range, ascending.
    virtual std::vector<Block> blocks() const = 0;

    // The full compatibility decomposition ("ﬁ" -> "f" "i", "½" -> "1"
    // U+2044 "2"); empty when the character does not decompose that way
    // beyond itself.
    virtual std::u32string compatibilityDecomposition(char32_t c) const = 0;
    // The versions of the character data's source and of the Unicode
    // standard it answers ("ICU 72.1, Unicode 15.0"): what is kept from
    // these answers is kept for these versions only.
    virtual QString dataVersion() const = 0;
};

}  // namespace glifora
