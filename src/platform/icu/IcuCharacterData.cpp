#include "platform/icu/IcuCharacterData.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <QRegularExpression>
#include <algorithm>

namespace glifora {
namespace {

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

UBool addAlias(void* context, UChar32 c, UCharNameChoice, const char* name, int32_t length) {
    static_cast<Aliases*>(context)->emplace_back(
        static_cast<char32_t>(c), std::string(name, static_cast<std::size_t>(length)));
    return true;
}

UBool addRange(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
    if (type == U_UNASSIGNED || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR)
        return true;
    auto* codes = static_cast<std::vector<char32_t>*>(const_cast<void*>(context));
    for (UChar32 c = start; c < limit; ++c) codes->push_back(static_cast<char32_t>(c));
    return true;
}

// Unicode's longest name has 88 characters.
using NameBuffer = char[128];

std::string_view nameOf(char32_t c, UCharNameChoice choice, NameBuffer& buffer) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_charName(static_cast<UChar32>(c), choice, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::string_view(buffer, static_cast<std::size_t>(length));
}

QString nameOf(char32_t c, UCharNameChoice choice) {
    NameBuffer buffer;
    const std::string_view name = nameOf(c, choice, buffer);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// ICU's long block names join words with underscores ("Latin_1_Supplement",
// "Latin_Extended_A", "Miscellaneous_Symbols_And_Arrows"); Unicode's own
// block list writes "Latin-1 Supplement", "Latin Extended-A", "... and Arrows".
QString unicodeBlockName(const char* icuName) {
    QString name = QString::fromLatin1(icuName);
    name.replace(QStringLiteral("Latin_1"), QStringLiteral("Latin-1"));
    static const QRegularExpression finalLetter(QStringLiteral("_([A-Z])$"));
    name.replace(finalLetter, QStringLiteral("-\\1"));
    name.replace(u'_', u' ');
    for (const char* small : {"And", "For", "Of"})
        name.replace(QLatin1StringView(" ") + QLatin1StringView(small) + QLatin1StringView(" "),
                     u' ' + QString::fromLatin1(small).toLower() + u' ');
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
        control = control == 0x1F ? 0x7F : control + 1;
    }
    std::sort(aliases_.begin(), aliases_.end());
    aliases_.erase(std::unique(aliases_.begin(), aliases_.end()), aliases_.end());
}

std::string_view IcuCharacterData::aliasOf(char32_t c) const {
    const auto it = std::lower_bound(aliases_.begin(), aliases_.end(), c,
                                     [](const auto& a, char32_t v) { return a.first < v; });
    return it != aliases_.end() && it->first == c ? std::string_view(it->second)
                                                  : std::string_view();
}

QString IcuCharacterData::name(char32_t c) const {
    QString name = nameOf(c, U_UNICODE_CHAR_NAME);
    if (name.isEmpty()) {
        const std::string_view alias = aliasOf(c);
        name = QString::fromLatin1(alias.data(), static_cast<qsizetype>(alias.size()));
    }
    return name;
}

void IcuCharacterData::forEachName(const NameVisitor& visit) const {
    NameBuffer buffer;
    auto alias = aliases_.begin();
    for (const char32_t c : codes_) {
        while (alias != aliases_.end() && alias->first < c) ++alias;
        std::string_view name = nameOf(c, U_UNICODE_CHAR_NAME, buffer);
        std::string_view other;
        if (alias != aliases_.end() && alias->first == c)
            other = alias->second;
        if (name.empty())
            std::swap(name, other);
        visit(c, name, other);
    }
}

QStringList IcuCharacterData::aliases(char32_t c) const {
    // One alias per character here (a correction or a control's name); a
    // control shows it as its name already.
    const std::string_view alias = aliasOf(c);
    if (alias.empty() || nameOf(c, U_UNICODE_CHAR_NAME).isEmpty())
        return {};
    return {QString::fromLatin1(alias.data(), static_cast<qsizetype>(alias.size()))};
}

CharacterCategory IcuCharacterData::category(char32_t c) const {
    return static_cast<CharacterCategory>(u_charType(static_cast<UChar32>(c)));
}

QString IcuCharacterData::blockName(char32_t c) const {
    const UBlockCode block = ublock_getCode(static_cast<UChar32>(c));
    if (block == UBLOCK_NO_BLOCK || block == UBLOCK_INVALID_CODE)
        return {};
    const char* name = u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
    return name ? unicodeBlockName(name) : QString();
}

std::u32string IcuCharacterData::decomposition(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return {};
    UChar buffer[32];
    const int32_t length =
        unorm2_getDecomposition(nfd, static_cast<UChar32>(c), buffer, std::size(buffer), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    std::u32string result;
    for (int32_t i = 0; i < length;) {
        UChar32 unit;
        U16_NEXT(buffer, i, length, unit);
        result.push_back(static_cast<char32_t>(unit));
    }
    return result;
}

bool IcuCharacterData::emojiPresentation(char32_t c) const {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION);
}

CharacterData::ScriptUse IcuCharacterData::scriptUse(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
        return ScriptUse::Common;
    const UScriptUsage usage = uscript_getUsage(script);
    return usage == USCRIPT_USAGE_EXCLUDED || usage == USCRIPT_USAGE_LIMITED_USE
               ? ScriptUse::Historic
               : ScriptUse::Everyday;
}

std::u32string IcuCharacterData::compatibilityDecomposition(char32_t c) const {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkd = unorm2_getNFKDInstance(&status);
    if (U_FAILURE(status))
        return {};
    UChar buffer[32];
    const int32_t length =
        unorm2_getDecomposition(nfkd, static_cast<UChar32>(c), buffer, std::size(buffer), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    std::u32string result;
    for (int32_t i = 0; i < length;) {
        UChar32 unit;
        U16_NEXT(buffer, i, length, unit);
        result.push_back(static_cast<char32_t>(unit));
    }
    return result;
}

}  // namespace glifora
