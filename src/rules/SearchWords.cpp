#include "rules/SearchWords.h"

#include <QChar>

namespace glifora {

namespace {

// The folded form of a Latin-1 letter from À to ÿ, as the general way below
// makes it: its base letter in lower case, or itself (æ, ð, ø, þ); 0 for
// the three it does not fold so (× and ÷ are no letters, ß is "ss").
constexpr char16_t Latin1Folded[] = {
    u'a', u'a', u'a', u'a', u'a', u'a', 0xE6, u'c', u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i',
    0xF0, u'n', u'o', u'o', u'o', u'o', u'o', 0,    0xF8, u'u', u'u', u'u', u'u', u'y', 0xFE, 0,
    u'a', u'a', u'a', u'a', u'a', u'a', 0xE6, u'c', u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i',
    0xF0, u'n', u'o', u'o', u'o', u'o', u'o', 0,    0xF8, u'u', u'u', u'u', u'u', u'y', 0xFE, u'y',
};

// The words of a text of ASCII and the letters À to ÿ, without Unicode's
// folding and decomposition; false when the text has anything else.
bool latinSearchWords(const QString& text, QStringList* words) {
    QString word;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        char16_t folded = 0;
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            folded = c;
        } else if (c >= u'A' && c <= u'Z') {
            folded = static_cast<char16_t>(c - u'A' + u'a');
        } else if (c >= 0xC0 && c <= 0xFF) {
            folded = Latin1Folded[c - 0xC0];
            if (!folded)
                return false;
        } else if (c >= 0x80) {
            return false;
        }
        if (folded) {
            word += QChar(folded);
        } else if (!word.isEmpty()) {
            *words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        *words << word;
    return true;
}

}  // namespace

QStringList searchWords(const QString& text) {
    QStringList latin;
    if (latinSearchWords(text, &latin))
        return latin;
    // Folded before the decomposition and again after: "İ" has no simple
    // folding and decomposes into "I" and a dot.
    const QString folded = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QStringList words;
    QString word;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar ch = folded.at(i);
        char32_t c = ch.unicode();
        const bool pair =
            ch.isHighSurrogate() && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(ch, folded.at(i + 1));
        if (QChar::isMark(c)) {
            // dropped: "é" folds to "e"
        } else if (QChar::isLetterOrNumber(c)) {
            word += ch;
            if (pair)
                word += folded.at(i + 1);
        } else if (!word.isEmpty()) {
            words << word.toCaseFolded();
            word.clear();
        }
        if (pair)
            ++i;
    }
    if (!word.isEmpty())
        words << word.toCaseFolded();
    return words;
}

void asciiSearchWords(std::string_view text, std::string* lowered,
                      std::vector<std::string_view>* words) {
    lowered->assign(text);
    words->clear();
    const std::size_t size = lowered->size();
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size) {
            char& c = (*lowered)[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                continue;
        }
        if (i > start)
            words->push_back(std::string_view(*lowered).substr(start, i - start));
        start = i + 1;
    }
}

}  // namespace glifora
