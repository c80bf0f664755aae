#include "rules/SearchQuery.h"

#include <QRegularExpression>
#include <algorithm>

#include "rules/SearchWords.h"

namespace glifora {
namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr int MaxWords = 16;  // more narrows nothing a person would type

bool isScalarValue(qulonglong c) {
    return c <= LastCodePoint && (c < 0xD800 || c > 0xDFFF);
}

void addCode(std::vector<char32_t>* codes, qulonglong c) {
    if (isScalarValue(c) && std::find(codes->begin(), codes->end(), c) == codes->end())
        codes->push_back(static_cast<char32_t>(c));
}

}  // namespace

SearchQuery parseSearchQuery(const QString& line) {
    SearchQuery query;
    const QString text = line.trimmed();
    query.blank = text.isEmpty();

    // One character, typed or pasted (a space counts too).
    const QList<uint> ucs4 = line.toUcs4();
    if (ucs4.size() == 1)
        addCode(&query.codes, ucs4.front());

    static const QRegularExpression prefixed(
        QStringLiteral("^(?:[uU]\\+|0[xX])([0-9A-Fa-f]{1,6})$"));
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,7}$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,6}$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));

    if (const QRegularExpressionMatch m = prefixed.match(text); m.hasMatch()) {
        addCode(&query.codes, m.captured(1).toULongLong(nullptr, 16));
        return query;  // a code, not words
    }
    if (decimal.match(text).hasMatch())
        addCode(&query.codes, text.toULongLong(nullptr, 10));
    // Bare hexadecimal needs a digit: "face" and "cafe" are words.
    if (hex.match(text).hasMatch() && text.contains(digit))
        addCode(&query.codes, text.toULongLong(nullptr, 16));

    query.words = searchWords(text);
    if (query.words.size() > MaxWords)
        query.words.resize(MaxWords);
    return query;
}

}  // namespace glifora
