#include "rules/SearchWords.h"

#include <QChar>

namespace glifora {

QStringList searchWords(const QString& text) {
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
