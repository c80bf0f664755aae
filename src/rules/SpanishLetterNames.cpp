/*
 * Builds Spanish names for characters from three sources: a letter's canonical decomposition,
 * whose marks are named from MarkNames; a Latin, Greek or Cyrillic letter's Unicode name, with
 * GreekNames supplying the Spanish spelling of Greek letters; and two fixed tables of names and of
 * alternative words, looked up by code point. MarkNames, OwnNames and OwnWordLists are searched
 * with lower_bound, so each must stay sorted ascending by its key. Whenever a rule does not apply,
 * the result is an empty string or a null pointer.
 */
#include "rules/SpanishLetterNames.h"

#include <QChar>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace glifora {
namespace {

struct MarkName {
    char32_t mark;
    const char16_t* name;
};

// The combining marks of letters in Latin, Greek and Cyrillic, ascending.
constexpr MarkName MarkNames[] = {
    {0x0300, u"acento grave"},
    {0x0301, u"acento agudo"},
    {0x0302, u"acento circunflejo"},
    {0x0303, u"virgulilla"},
    {0x0304, u"macrón"},
    {0x0306, u"breve"},
    {0x0307, u"punto superior"},
    {0x0308, u"diéresis"},
    {0x0309, u"gancho superior"},
    {0x030A, u"anillo"},
    {0x030B, u"doble acento agudo"},
    {0x030C, u"carón"},
    {0x030F, u"doble acento grave"},
    {0x0311, u"breve invertida"},
    {0x0313, u"espíritu suave"},
    {0x0314, u"espíritu áspero"},
    {0x031B, u"cuerno"},
    {0x0323, u"punto inferior"},
    {0x0324, u"diéresis inferior"},
    {0x0325, u"anillo inferior"},
    {0x0326, u"coma inferior"},
    {0x0327, u"cedilla"},
    {0x0328, u"ogonek"},
    {0x032D, u"acento circunflejo inferior"},
    {0x032E, u"breve inferior"},
    {0x0330, u"virgulilla inferior"},
    {0x0331, u"macrón inferior"},
    {0x0342, u"perispómeni"},
    {0x0345, u"iota suscrita"},
};

// Binary search with lower_bound: a mark that falls between two listed ones, such as U+0305, lands
// on the next entry and fails the equality check, so it gives null.
const char16_t* markName(char32_t mark) {
    const auto* found = std::lower_bound(std::begin(MarkNames), std::end(MarkNames), mark,
                                         [](const MarkName& m, char32_t v) { return m.mark < v; });
    return found != std::end(MarkNames) && found->mark == mark ? found->name : nullptr;
}

struct OwnWords {
    char32_t code;
    const char16_t* words;
};

// Ascending by code point.
constexpr OwnWords OwnNames[] = {
    {0x00D1, u"eñe mayúscula"},
    {0x00F1, u"eñe minúscula"},
};

// Ascending by code point. The letters' names are the Spanish alphabet's.
constexpr OwnWords OwnWordLists[] = {
    {0x0021, u"exclamación cerrada|cerrar exclamación|admiración"},
    {0x003F, u"interrogación cerrada|cerrar interrogación"},
    {0x0041, u"a"},
    {0x0042, u"be|be larga|be alta"},
    {0x0043, u"ce"},
    {0x0044, u"de"},
    {0x0045, u"e"},
    {0x0046, u"efe"},
    {0x0047, u"ge"},
    {0x0048, u"hache"},
    {0x0049, u"i|i latina"},
    {0x004A, u"jota"},
    {0x004B, u"ka"},
    {0x004C, u"ele"},
    {0x004D, u"eme"},
    {0x004E, u"ene"},
    {0x004F, u"o"},
    {0x0050, u"pe"},
    {0x0051, u"cu"},
    {0x0052, u"erre"},
    {0x0053, u"ese"},
    {0x0054, u"te"},
    {0x0055, u"u"},
    {0x0056, u"uve|ve|ve corta"},
    {0x0057, u"uve doble|doble ve|doble u"},
    {0x0058, u"equis"},
    {0x0059, u"ye|i griega"},
    {0x005A, u"zeta|ceta"},
    {0x0061, u"a"},
    {0x0062, u"be|be larga|be alta"},
    {0x0063, u"ce"},
    {0x0064, u"de"},
    {0x0065, u"e"},
    {0x0066, u"efe"},
    {0x0067, u"ge"},
    {0x0068, u"hache"},
    {0x0069, u"i|i latina"},
    {0x006A, u"jota"},
    {0x006B, u"ka"},
    {0x006C, u"ele"},
    {0x006D, u"eme"},
    {0x006E, u"ene"},
    {0x006F, u"o"},
    {0x0070, u"pe"},
    {0x0071, u"cu"},
    {0x0072, u"erre"},
    {0x0073, u"ese"},
    {0x0074, u"te"},
    {0x0075, u"u"},
    {0x0076, u"uve|ve|ve corta"},
    {0x0077, u"uve doble|doble ve|doble u"},
    {0x0078, u"equis"},
    {0x0079, u"ye|i griega"},
    {0x007A, u"zeta|ceta"},
    {0x00A1,
     u"exclamación abierta|exclamación de apertura|abrir exclamación|admiración "
     u"abierta"},
    {0x00A9, u"derechos de autor|ce en un círculo"},
    {0x00AE, u"registrado|símbolo de registrado|erre en un círculo"},
    {0x00B0, u"grado|grados|signo de grado"},
    {0x00B7, u"punto medio|punto volado"},
    {0x00BF, u"interrogación abierta|abrir interrogación|interrogación de apertura"},
    {0x00C7, u"ce cedilla|ce con cedilla"},
    {0x00D1, u"eñe|enie|n con virgulilla|ene con virgulilla"},
    {0x00E7, u"ce cedilla|ce con cedilla"},
    {0x00F1, u"eñe|enie|n con virgulilla|ene con virgulilla"},
    {0x2013, u"guion corto|semirraya"},
    {0x2122, u"marca comercial"},
    {0x2605, u"estrella|estrella negra|estrella rellena"},
    {0x2606, u"estrella|estrella blanca|estrella vacía"},
    {0x2661, u"corazón|corazón blanco|palo de corazones"},
    {0x2665, u"corazón|corazón negro|palo de corazones"},
};

// last[-1] reads the table's highest code, so the table must not be empty. Codes above it (above
// U+00F1 for OwnNames, above U+2665 for OwnWordLists) return null before the binary search runs.
const char16_t* ownWords(const OwnWords* first, const OwnWords* last, char32_t c) {
    if (c > last[-1].code)
        return nullptr;  // most characters, asked first
    const auto* found =
        std::lower_bound(first, last, c, [](const OwnWords& w, char32_t v) { return w.code < v; });
    return found != last && found->code == c ? found->words : nullptr;
}

struct LetterName {
    const char* unicode;
    const char16_t* spanish;
};

// Greek letters as Spanish writes them, where that differs from the
// Unicode name in lower case.
constexpr LetterName GreekNames[] = {
    {"ALPHA", u"alfa"}, {"EPSILON", u"épsilon"}, {"LAMDA", u"lambda"}, {"MU", u"mi"},
    {"NU", u"ni"},      {"OMICRON", u"ómicron"}, {"RHO", u"ro"},       {"UPSILON", u"ípsilon"},
    {"PHI", u"fi"},     {"CHI", u"ji"},          {"HETA", u"heta"},    {"DIGAMMA", u"digamma"},
};

// Only these three categories count, so a letter of any other kind never gets a composed name from
// spanishLetterName.
bool isCasedLetter(CharacterCategory category) {
    return category == CharacterCategory::UppercaseLetter ||
           category == CharacterCategory::LowercaseLetter ||
           category == CharacterCategory::TitlecaseLetter;
}

}  // namespace

QString spanishPlainLetterName(std::string_view name) {
    struct Script {
        std::string_view prefix;
        const char16_t* adjective;  // after the letter's name
        bool greek;
    };
    static constexpr Script Scripts[] = {
        {"LATIN ", nullptr, false},
        {"GREEK ", u" griega", true},
        {"CYRILLIC ", u" cirílica", false},
    };
    // The first prefix that matches decides. A name under that script that is not a plain capital
    // or small letter returns empty at once; the next script is not tried.
    for (const Script& script : Scripts) {
        if (!name.starts_with(script.prefix))
            continue;
        std::string_view rest = name.substr(script.prefix.size());
        bool capital = false;
        if (rest.starts_with("CAPITAL LETTER "))
            capital = true;
        else if (!rest.starts_with("SMALL LETTER "))
            return {};
        // 15 and 13 are the lengths of "CAPITAL LETTER " and "SMALL LETTER ", so only the letter's
        // own word is left.
        rest = rest.substr(capital ? 15 : 13);
        // A space or hyphen left over marks a qualified letter: a rest of "A WITH ACUTE" or
        // "DOTLESS I" is rejected, so only single-word letter names are handled here.
        if (rest.empty() || rest.find(' ') != std::string_view::npos ||
            rest.find('-') != std::string_view::npos)
            return {};
        QString letter;
        // GreekNames is checked for Greek only. A Greek letter that is not in it, such as BETA,
        // falls through to its Unicode word and becomes "beta griega minúscula".
        if (script.greek)
            for (const LetterName& greek : GreekNames)
                if (rest == greek.unicode)
                    letter = QString::fromUtf16(greek.spanish);
        // The fallback uses the Unicode word itself, lowercased except for a one-letter Latin
        // capital. LATIN CAPITAL LETTER ENG gives "eng mayúscula" because ENG has three letters,
        // and CYRILLIC CAPITAL LETTER A gives "a cirílica mayúscula" because Cyrillic has an
        // adjective.
        if (letter.isEmpty()) {
            letter = QString::fromLatin1(rest.data(), static_cast<qsizetype>(rest.size()));
            // A Latin capital is written as one: "N mayúscula".
            if (script.adjective || !capital || rest.size() > 1)
                letter = letter.toLower();
        }
        // The script's adjective goes between the letter and the case word, so the case word
        // always comes last.
        if (script.adjective)
            letter += QString::fromUtf16(script.adjective);
        return letter + (capital ? QStringLiteral(" mayúscula") : QStringLiteral(" minúscula"));
    }
    return {};
}

const char16_t* spanishOwnName(char32_t c) {
    return ownWords(std::begin(OwnNames), std::end(OwnNames), c);
}

// Entries can hold several alternatives split by '|'. ñ is in both tables: OwnNames gives its one
// name, and this table gives the words to search by.
const char16_t* spanishOwnWords(char32_t c) {
    return ownWords(std::begin(OwnWordLists), std::end(OwnWordLists), c);
}

QString spanishLetterName(CharacterCategory category, const std::u32string& decomposition) {
    // Needs a cased letter and at least a base plus one mark; a decomposition of one code point,
    // or one that starts with a non-letter, gives empty.
    if (!isCasedLetter(category) || decomposition.size() < 2 || !QChar::isLetter(decomposition[0]))
        return {};
    QStringList marks;
    // Every mark after the base must have a Spanish name; a single unnamed mark empties the whole
    // result, so no partial name is ever made.
    for (std::size_t i = 1; i < decomposition.size(); ++i) {
        const char16_t* name = markName(decomposition[i]);
        if (!name)
            return {};
        marks << QString::fromUtf16(name);
    }
    // The base letter is written as the decomposition holds it, and only the uppercase category
    // adds " mayúscula"; lowercase and titlecase letters get no case word. Example: a, U+030A,
    // U+0301 gives "a con anillo y acento agudo".
    QString name = QString::fromUcs4(&decomposition[0], 1);
    if (category == CharacterCategory::UppercaseLetter)
        name += QStringLiteral(" mayúscula");
    return name + QStringLiteral(" con ") + marks.join(QStringLiteral(" y "));
}

}  // namespace glifora
