#include "rules/SearchQuery.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "rules/SearchWords.h"

namespace glifora {
namespace {

// A code point and where its entity's name starts in HtmlText.
struct HtmlRow {
    char32_t code;
    std::uint32_t nameAt;
};

// HtmlText and HtmlRows, made by scripts/html-entities.
#include "rules/data/HtmlEntities.inc"

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr int MaxWords = 16;  // more narrows nothing a person would type

bool isScalarValue(qulonglong c) {
    return c <= LastCodePoint && (c < 0xD800 || c > 0xDFFF);
}

void addCode(std::vector<char32_t>* codes, qulonglong c) {
    if (isScalarValue(c) && std::find(codes->begin(), codes->end(), c) == codes->end())
        codes->push_back(static_cast<char32_t>(c));
}

bool isVariationSelector(char16_t c) {
    return c >= 0xFE00 && c <= 0xFE0F;
}

// The code of an HTML entity's name ("eacute"); 0 for none.
char32_t entityCode(const QString& name) {
    const QByteArray latin = name.toLatin1();
    for (const HtmlRow& row : HtmlRows)
        if (std::strcmp(HtmlText + row.nameAt, latin.constData()) == 0)
            return row.code;
    return 0;
}

// A code written as HTML or as an escape of a programming language; false
// when the text is none of those.
bool writtenCode(const QString& text, std::vector<char32_t>* codes) {
    static const QRegularExpression prefixed(
        QStringLiteral("^(?:[uU]\\+|0[xX])([0-9A-Fa-f]{1,6})$"));
    static const QRegularExpression htmlDecimal(QStringLiteral("^&#([0-9]{1,7});?$"));
    static const QRegularExpression htmlHex(QStringLiteral("^&#[xX]([0-9A-Fa-f]{1,6});?$"));
    static const QRegularExpression htmlName(QStringLiteral("^&([A-Za-z][A-Za-z0-9]{1,31});?$"));
    static const QRegularExpression escape(
        QStringLiteral("^\\\\(?:[uU]\\{([0-9A-Fa-f]{1,6})\\}|[xX]\\{([0-9A-Fa-f]{1,6})\\}|"
                       "u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8})|x([0-9A-Fa-f]{2}))$"));
    if (const QRegularExpressionMatch m = prefixed.match(text); m.hasMatch()) {
        addCode(codes, m.captured(1).toULongLong(nullptr, 16));
        return true;
    }
    if (const QRegularExpressionMatch m = htmlDecimal.match(text); m.hasMatch()) {
        addCode(codes, m.captured(1).toULongLong(nullptr, 10));
        return true;
    }
    if (const QRegularExpressionMatch m = htmlHex.match(text); m.hasMatch()) {
        addCode(codes, m.captured(1).toULongLong(nullptr, 16));
        return true;
    }
    if (const QRegularExpressionMatch m = htmlName.match(text); m.hasMatch()) {
        if (const char32_t c = entityCode(m.captured(1))) {
            addCode(codes, c);
            return true;
        }
        return false;
    }
    if (const QRegularExpressionMatch m = escape.match(text); m.hasMatch()) {
        for (int group = 1; group <= 5; ++group)
            if (m.hasCaptured(group))
                addCode(codes, m.captured(group).toULongLong(nullptr, 16));
        return true;
    }
    return false;
}

}  // namespace

SearchQuery parseSearchQuery(const QString& line) {
    SearchQuery query;
    QString normal = line.normalized(QString::NormalizationForm_C);
    normal.removeIf([](QChar c) { return isVariationSelector(c.unicode()); });
    const QString text = normal.trimmed();
    query.blank = line.trimmed().isEmpty();
    for (const uint c : text.toUcs4()) query.text.push_back(static_cast<char32_t>(c));

    // One character, typed or pasted (a space counts too).
    const QList<uint> ucs4 = normal.toUcs4();
    if (ucs4.size() == 1) {
        addCode(&query.codes, ucs4.front());
        query.character = !query.codes.empty();
    }
    if (writtenCode(text, &query.codes))
        return query;  // a code, not words

    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,7}$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,6}$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const bool isDecimal = decimal.match(text).hasMatch();
    // Bare hexadecimal needs a digit: "face" and "cafe" are words.
    const bool isHex = hex.match(text).hasMatch() && text.contains(digit);
    if (isHex && text.size() >= 4) {
        if (isDecimal && text.size() == 4 && text.toUInt() <= 255)
            addCode(&query.codes, text.toUInt());  // the table's Alt code
        addCode(&query.codes, text.toULongLong(nullptr, 16));
        if (isDecimal)
            addCode(&query.codes, text.toULongLong(nullptr, 10));
    } else {
        if (isDecimal)
            addCode(&query.codes, text.toULongLong(nullptr, 10));
        if (isHex)
            addCode(&query.codes, text.toULongLong(nullptr, 16));
    }

    // One character is itself, not the start of a name, unless it may be
    // the first letter of a word being typed.
    if (query.character && (ucs4.front() > 0x7F || !QChar::isLetterOrNumber(ucs4.front())))
        return query;
    QString spelt = text;
    spelt.replace(QChar(0xF1), QStringLiteral("ni")).replace(QChar(0xD1), QStringLiteral("NI"));
    query.words = searchWords(spelt);
    if (query.words.size() > MaxWords)
        query.words.resize(MaxWords);
    return query;
}

}  // namespace glifora
