/*
 * Checks, reads and updates the list of recent characters. fromValue and with both filter through
 * isEntry and cap the list at Limit, and toText writes the list back one entry a line.
 */
#include "rules/RecentCharacters.h"

namespace glifora::RecentCharacters {

bool isEntry(const QString& entry) {
    // Sixteen code points take at most 32 UTF-16 units, so longer text fails before the scan.
    if (entry.isEmpty() || entry.size() > 32)
        return false;
    int count = 0;
    for (qsizetype i = 0; i < entry.size(); ++i) {
        char32_t c = entry[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == entry.size() || !entry[i + 1].isLowSurrogate())
                return false;
            // A valid surrogate pair counts as one code point; a lone surrogate of either kind
            // rejects the entry.
            c = QChar::surrogateToUcs4(entry[i], entry[i + 1]);
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
        if (QChar::category(c) == QChar::Other_Control || QChar::isNonCharacter(c) || c == 0xFFFD)
            return false;
        ++count;
    }
    return count <= 16;
}

QStringList fromValue(const QVariant& value) {
    // A value edited by hand with commas reads as a list; each part counts.
    QStringList parts;
    if (value.typeId() == QMetaType::QStringList)
        parts = value.toStringList();
    else if (value.typeId() == QMetaType::QByteArray)
        parts = {QString::fromUtf8(value.toByteArray())};
    else if (value.canConvert<QString>())
        parts = {value.toString()};
    QStringList entries;
    for (const QString& part : parts)
        for (const QString& line : part.split(u'\n', Qt::SkipEmptyParts))
            if (entries.size() < Limit && isEntry(line) && !entries.contains(line))
                entries.append(line);
    return entries;
}

QString toText(const QStringList& entries) {
    return entries.join(u'\n');
}

QStringList with(QStringList entries, const QString& entry) {
    if (!isEntry(entry))
        return entries;
    // Removing the entry first keeps it only once, so using an entry again moves it to the front.
    entries.removeAll(entry);
    entries.prepend(entry);
    while (entries.size() > Limit) entries.removeLast();
    return entries;
}

}  // namespace glifora::RecentCharacters
