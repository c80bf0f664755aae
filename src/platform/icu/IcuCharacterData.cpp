/*
 * Answers character questions from ICU's tables. The constructor lists the assigned code points in
 * ascending order, leaving out surrogates and private use. It also builds a sorted table of ICU's
 * name aliases plus the controls' names, which ICU lacks. name, aliases and forEachName join ICU's
 * names with that table. The other queries ask ICU on each call: categories, blocks with names
 * respelled as Unicode writes them, NFD and NFKD decompositions, scripts and their names, and the
 * ICU and Unicode versions.
 */
#include "platform/icu/IcuCharacterData.h"

#include <unicode/uchar.h>
#include <unicode/ucpmap.h>
#include <unicode/uloc.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include <algorithm>

namespace glifora {
namespace {

// category() casts u_charType straight to CharacterCategory; these checks pin the enum's numbering
// to ICU's at three of its values.
static_assert(static_cast<int>(CharacterCategory::Control) == U_CONTROL_CHAR);
static_assert(static_cast<int>(CharacterCategory::PrivateUse) == U_PRIVATE_USE_CHAR);
static_assert(static_cast<int>(CharacterCategory::FinalPunctuation) == U_FINAL_PUNCTUATION);

// Unicode's names of the controls (NameAliases.txt, type "control", or
// "figment" where the control has none): ICU gives no name for them. C0,
// then DEL, then C1.
constexpr const char* ControlNames[] = {
    "NULL",
    "START OF HEADING",
    "START OF TEXT",
    "END OF TEXT",
    "END OF TRANSMISSION",
    "ENQUIRY",
    "ACKNOWLEDGE",
    "ALERT",
    "BACKSPACE",
    "CHARACTER TABULATION",
    "LINE FEED",
    "LINE TABULATION",
    "FORM FEED",
    "CARRIAGE RETURN",
    "SHIFT OUT",
    "SHIFT IN",
    "DATA LINK ESCAPE",
    "DEVICE CONTROL ONE",
    "DEVICE CONTROL TWO",
    "DEVICE CONTROL THREE",
    "DEVICE CONTROL FOUR",
    "NEGATIVE ACKNOWLEDGE",
    "SYNCHRONOUS IDLE",
    "END OF TRANSMISSION BLOCK",
    "CANCEL",
    "END OF MEDIUM",
    "SUBSTITUTE",
    "ESCAPE",
    "INFORMATION SEPARATOR FOUR",
    "INFORMATION SEPARATOR THREE",
    "INFORMATION SEPARATOR TWO",
    "INFORMATION SEPARATOR ONE",
    "DELETE",
    "PADDING CHARACTER",
    "HIGH OCTET PRESET",
    "BREAK PERMITTED HERE",
    "NO BREAK HERE",
    "INDEX",
    "NEXT LINE",
    "START OF SELECTED AREA",
    "END OF SELECTED AREA",
    "CHARACTER TABULATION SET",
    "CHARACTER TABULATION WITH JUSTIFICATION",
    "LINE TABULATION SET",
    "PARTIAL LINE FORWARD",
    "PARTIAL LINE BACKWARD",
    "REVERSE LINE FEED",
    "SINGLE SHIFT TWO",
    "SINGLE SHIFT THREE",
    "DEVICE CONTROL STRING",
    "PRIVATE USE ONE",
    "PRIVATE USE TWO",
    "SET TRANSMIT STATE",
    "CANCEL CHARACTER",
    "MESSAGE WAITING",
    "START OF GUARDED AREA",
    "END OF GUARDED AREA",
    "START OF STRING",
    "SINGLE GRAPHIC CHARACTER INTRODUCER",
    "SINGLE CHARACTER INTRODUCER",
    "CONTROL SEQUENCE INTRODUCER",
    "STRING TERMINATOR",
    "OPERATING SYSTEM COMMAND",
    "PRIVACY MESSAGE",
    "APPLICATION PROGRAM COMMAND",
};

using Aliases = std::vector<std::pair<char32_t, std::string>>;

// u_enumCharNames callback: stores each alias with its code point; returning true keeps the
// enumeration going.
UBool addAlias(void* context, UChar32 c, UCharNameChoice, const char* name, int32_t length) {
    static_cast<Aliases*>(context)->emplace_back(
        static_cast<char32_t>(c), std::string(name, static_cast<std::size_t>(length)));
    return true;
}

// u_enumCharTypes callback over runs [start, limit) of one category, given in ascending order, so
// codes_ comes out sorted, which forEachName's merge needs; controls (Cc) are kept.
UBool addRange(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
    if (type == U_UNASSIGNED || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR)
        return true;
    auto* codes = static_cast<std::vector<char32_t>*>(const_cast<void*>(context));
    for (UChar32 c = start; c < limit; ++c) codes->push_back(static_cast<char32_t>(c));
    return true;
}

// Unicode's longest name has 88 characters.
using NameBuffer = char[128];

// The view points into the caller's buffer and is valid only until that buffer is reused. A
// character with no name of that kind, such as a control, gives length 0 and an empty view; a name
// too long for the buffer fails and is empty too.
std::string_view nameOf(char32_t c, UCharNameChoice choice, NameBuffer& buffer) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_charName(static_cast<UChar32>(c), choice, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::string_view(buffer, static_cast<std::size_t>(length));
}

// Copies the name out so no buffer outlives the call; ICU's character names are ASCII, so Latin-1
// decoding holds.
QString nameOf(char32_t c, UCharNameChoice choice) {
    NameBuffer buffer;
    const std::string_view name = nameOf(c, choice, buffer);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// ICU's long block names join words with underscores ("Latin_1_Supplement",
// "Latin_Extended_A", "Miscellaneous_Symbols_And_Arrows"); Unicode's own
// block list writes "Latin-1 Supplement", "Latin Extended-A", "... and
// Arrows", but "CJK Unified Ideographs Extension A" and "Phags-pa". Made
// by hand: every block's name is made when the blocks are listed.
QString unicodeBlockName(const char* icuName) {
    QString name = QString::fromLatin1(icuName);
    if (name == QLatin1StringView("Phags_Pa"))
        return QStringLiteral("Phags-pa");
    name.replace(QLatin1StringView("Latin_1"), QLatin1StringView("Latin-1"));
    const qsizetype size = name.size();
    // A single capital after the last underscore takes a hyphen: "Latin_Extended_A" becomes
    // "Latin_Extended-A" here and "Latin Extended-A" below, while a name whose rest ends in
    // "Extension" keeps its underscore and so gets a space.
    if (size > 2 && name[size - 2] == u'_' && name[size - 1].isUpper() &&
        !QStringView(name).chopped(2).endsWith(QLatin1StringView("Extension")))
        name[size - 2] = u'-';
    name.replace(u'_', u' ');
    // Matched with a space on each side, so only whole inner words are lowered, never a name's
    // first or last word.
    for (const char* small : {" And ", " For ", " Of "})
        name.replace(QLatin1StringView(small), QString::fromLatin1(small).toLower());
    return name;
}

}  // namespace

IcuCharacterData::IcuCharacterData() {
    codes_.reserve(150000);
    u_enumCharTypes(&addRange, &codes_);
    // ICU lists the corrected names; the controls' names are ours.
    UErrorCode status = U_ZERO_ERROR;
    u_enumCharNames(0, 0x110000, &addAlias, &aliases_, U_CHAR_NAME_ALIAS, &status);
    char32_t control = 0;
    for (const char* name : ControlNames) {
        aliases_.emplace_back(control, name);
        // Counts 0x00 to 0x1F, jumps to 0x7F, then runs 0x80 to 0x9F: the table's 32 C0 names,
        // DELETE and 32 C1 names land on exactly those 65 code points.
        control = control == 0x1F ? 0x7F : control + 1;
    }
    // Sorted by code point, then by text; unique drops only identical pairs, so a code point can
    // keep two different aliases, and aliasOf returns the first of them.
    std::sort(aliases_.begin(), aliases_.end());
    aliases_.erase(std::unique(aliases_.begin(), aliases_.end()), aliases_.end());
}

// Binary search on the sorted aliases_; the view points into aliases_ and lives as long as this
// object.
std::string_view IcuCharacterData::aliasOf(char32_t c) const {
    const auto it = std::lower_bound(aliases_.begin(), aliases_.end(), c,
                                     [](const auto& a, char32_t v) { return a.first < v; });
    return it != aliases_.end() && it->first == c ? std::string_view(it->second)
                                                  : std::string_view();
}

QString IcuCharacterData::name(char32_t c) const {
    // The alias stands in only when ICU has no name, which is how controls get their ControlNames
    // entry as their name.
    QString name = nameOf(c, U_UNICODE_CHAR_NAME);
    if (name.isEmpty()) {
        const std::string_view alias = aliasOf(c);
        name = QString::fromLatin1(alias.data(), static_cast<qsizetype>(alias.size()));
    }
    return name;
}

void IcuCharacterData::forEachName(const NameVisitor& visit) const {
    // One buffer for the whole walk: each name view is valid only during its visit call.
    NameBuffer buffer;
    auto alias = aliases_.begin();
    for (const char32_t c : codes_) {
        while (alias != aliases_.end() && alias->first < c) ++alias;
        std::string_view name = nameOf(c, U_UNICODE_CHAR_NAME, buffer);
        std::string_view other;
        if (alias != aliases_.end() && alias->first == c)
            other = alias->second;
        // A nameless character passes its alias as its name and nothing as the other; a named one
        // passes its alias, if any, as the other.
        if (name.empty())
            std::swap(name, other);
        visit(c, name, other);
    }
}

QStringList IcuCharacterData::aliases(char32_t c) const {
    // One alias per character here (a correction or a control's name); a
    // control shows it as its name already.
    const std::string_view alias = aliasOf(c);
    // Only named characters report their alias, because a control's alias is already what name()
    // returns.
    if (alias.empty() || nameOf(c, U_UNICODE_CHAR_NAME).isEmpty())
        return {};
    return {QString::fromLatin1(alias.data(), static_cast<qsizetype>(alias.size()))};
}

CharacterCategory IcuCharacterData::category(char32_t c) const {
    return static_cast<CharacterCategory>(u_charType(static_cast<UChar32>(c)));
}

QString IcuCharacterData::blockName(char32_t c) const {
    const UBlockCode block = ublock_getCode(static_cast<UChar32>(c));
    // Code points outside any block give an empty name.
    if (block == UBLOCK_NO_BLOCK || block == UBLOCK_INVALID_CODE)
        return {};
    const char* name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
    return name ? unicodeBlockName(name) : QString();
}

namespace {

// c's full decomposition by one of ICU's normalisers (NFD or NFKD); empty
// when the normaliser is missing or c does not decompose.
std::u32string decomposedBy(const UNormalizer2* normalizer, UErrorCode status, char32_t c) {
    // A failed getInstance arrives here through status, copied by value.
    if (U_FAILURE(status))
        return {};
    // A decomposition longer than 32 UTF-16 units fails and returns empty.
    UChar buffer[32];
    const int32_t length = unorm2_getDecomposition(normalizer, static_cast<UChar32>(c), buffer,
                                                   std::size(buffer), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    std::u32string result;
    // U16_NEXT joins surrogate pairs, so each element is one code point: U+00E9 gives U+0065
    // U+0301.
    for (int32_t i = 0; i < length;) {
        UChar32 unit;
        U16_NEXT(buffer, i, length, unit);
        result.push_back(static_cast<char32_t>(unit));
    }
    return result;
}

}  // namespace

std::u32string IcuCharacterData::decomposition(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    return decomposedBy(nfd, status, c);
}

bool IcuCharacterData::emojiPresentation(char32_t c) const {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION);
}

CharacterData::ScriptUse IcuCharacterData::scriptUse(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    // Common and Inherited characters, and failed lookups, are Common whatever their script's
    // usage.
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
        return ScriptUse::Common;
    const UScriptUsage usage = uscript_getUsage(script);
    // Excluded and limited-use scripts count as historic, and every other usage value as everyday.
    return usage == USCRIPT_USAGE_EXCLUDED || usage == USCRIPT_USAGE_LIMITED_USE
               ? ScriptUse::Historic
               : ScriptUse::Everyday;
}

int IcuCharacterData::script(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    return U_FAILURE(status) ? USCRIPT_UNKNOWN : script;
}

std::vector<CharacterData::Script> IcuCharacterData::scripts() const {
    // A script with letters is one whose sample character is a letter: ICU
    // keeps one for each script Unicode encodes (Braille's is a symbol).
    std::vector<Script> scripts;
    // Walks every script number from 0 to the property's maximum; the pseudo-scripts Common,
    // Inherited and Unknown, and scripts Unicode does not encode, are skipped.
    for (int number = 0; number < u_getIntPropertyMaxValue(UCHAR_SCRIPT) + 1; ++number) {
        const auto code = static_cast<UScriptCode>(number);
        if (code == USCRIPT_COMMON || code == USCRIPT_INHERITED || code == USCRIPT_UNKNOWN ||
            uscript_getUsage(code) == USCRIPT_USAGE_NOT_ENCODED)
            continue;
        UChar sample[8];
        UErrorCode status = U_ZERO_ERROR;
        // A sample that does not fit eight UTF-16 units fails, and the script is skipped.
        const int32_t length = uscript_getSampleString(code, sample, std::size(sample), &status);
        if (U_FAILURE(status) || length <= 0)
            continue;
        UChar32 first;
        int32_t at = 0;
        U16_NEXT(sample, at, length, first);
        // Only the sample's first code point is tested, and its general category must be a letter
        // (L*).
        if ((U_GET_GC_MASK(first) & U_GC_L_MASK) == 0)
            continue;
        const char* iso = uscript_getShortName(code);
        if (iso)
            scripts.push_back({number, QString::fromLatin1(iso)});
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const Script& a, const Script& b) { return a.code < b.code; });
    return scripts;
}

QString IcuCharacterData::scriptName(int script, bool spanish) const {
    const auto code = static_cast<UScriptCode>(script);
    const char* iso = uscript_getShortName(code);
    if (!iso)
        return {};
    // The script's name in a locale is the one of a locale id with that
    // script ("und_Latn"); ICU gives the code itself when it has no name.
    const QByteArray id = QByteArrayLiteral("und_") + iso;
    // Tries the asked language, then English; with spanish false, English is tried twice. E.g.
    // Latn in Spanish asks uloc_getDisplayScript for "und_Latn" in "es".
    for (const char* language : {spanish ? "es" : "en", "en"}) {
        UChar name[96];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length =
            uloc_getDisplayScript(id.constData(), language, name, std::size(name), &status);
        // A default-locale warning, or a result equal to the ISO code, means no real name in that
        // language.
        if (U_SUCCESS(status) && length > 0 && status != U_USING_DEFAULT_WARNING) {
            QString text = QString::fromUtf16(name, length);
            if (text != QLatin1StringView(iso))
                return text;
        }
    }
    // ICU's long property name: "Old_Italic".
    const char* longName = uscript_getName(code);
    return longName ? QString::fromLatin1(longName).replace(u'_', u' ') : QString::fromLatin1(iso);
}

std::vector<CharacterData::Block> IcuCharacterData::blocks() const {
    std::vector<Block> blocks;
    UErrorCode status = U_ZERO_ERROR;
    // The map belongs to ICU and is not freed here.
    const UCPMap* map = u_getIntPropertyMap(UCHAR_BLOCK, &status);
    if (U_FAILURE(status) || !map)
        return blocks;
    UChar32 start = 0;
    UChar32 end;
    uint32_t value = 0;
    // ucpmap_getRange returns the last code point of the run from start that shares one block
    // value, and a negative value after U+10FFFF, which ends the loop.
    while ((end = ucpmap_getRange(map, start, UCPMAP_RANGE_NORMAL, 0, nullptr, nullptr, &value)) >=
           0) {
        // Runs with no block are left out; ends are inclusive, e.g. Basic Latin gives 0 to 0x7F
        // and the next run starts at 0x80.
        if (value != UBLOCK_NO_BLOCK) {
            const char* name = u_getPropertyValueName(UCHAR_BLOCK, static_cast<int32_t>(value),
                                                      U_LONG_PROPERTY_NAME);
            blocks.push_back({static_cast<char32_t>(start), static_cast<char32_t>(end),
                              name ? unicodeBlockName(name) : QString()});
        }
        start = end + 1;
    }
    return blocks;
}

std::u32string IcuCharacterData::compatibilityDecomposition(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
    // NFKD also unfolds compatibility mappings: U+FB01 gives "fi".
    return decomposedBy(nfkd, status, c);
}

QString IcuCharacterData::dataVersion() const {
    UVersionInfo icu;
    UVersionInfo unicode;
    u_getVersion(icu);
    u_getUnicodeVersion(unicode);
    char icuText[U_MAX_VERSION_STRING_LENGTH];
    char unicodeText[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(icu, icuText);
    u_versionToString(unicode, unicodeText);
    return QStringLiteral("ICU %1, Unicode %2")
        .arg(QString::fromLatin1(icuText), QString::fromLatin1(unicodeText));
}

}  // namespace glifora
