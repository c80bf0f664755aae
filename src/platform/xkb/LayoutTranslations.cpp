/*
 * Reads a gettext .mo catalogue into a hash from original to translated message, and uses the
 * Spanish xkeyboard-config catalogue to translate registry descriptions. readCatalogue takes the
 * byte order from the magic word. It then reads, at bytes 8, 12 and 16, the message count and the
 * offsets of the two tables of (length, offset) pairs. spanishLayoutName reads and parses the file
 * once, in a function-local static, and looks descriptions up by their UTF-8 bytes.
 */
#include "platform/xkb/LayoutTranslations.h"

#include <QDir>
#include <QFile>
#include <cstring>

#include "platform/xkb/XkbDataRoot.h"

namespace glifora {
namespace {

// The magic word as read in the machine's own order; its byte-swapped form marks a file written in
// the other order.
constexpr std::uint32_t kMagic = 0x950412de;

// A 32-bit word of the catalogue in its own byte order; false past the end.
bool word(const QByteArray& data, qsizetype at, bool swapped, std::uint32_t* value) {
    if (at < 0 || at + 4 > data.size())
        return false;
    std::uint32_t w;
    std::memcpy(&w, data.constData() + at, 4);
    *value = swapped ? __builtin_bswap32(w) : w;
    return true;
}

// The string of table entry i (length, then offset), or false.
bool entry(const QByteArray& data, std::uint32_t table, std::uint32_t i, bool swapped,
           QByteArray* text) {
    std::uint32_t length = 0, offset = 0;
    // Eight bytes per entry: entry 3 of a table at 28 sits at 52, its length at 52 and its offset
    // at 56.
    const qsizetype at = static_cast<qsizetype>(table) + static_cast<qsizetype>(i) * 8;
    if (!word(data, at, swapped, &length) || !word(data, at + 4, swapped, &offset) ||
        static_cast<qsizetype>(offset) + static_cast<qsizetype>(length) > data.size())
        return false;
    *text = data.mid(offset, length);
    return true;
}

QString cataloguePath() {
    // xkb-data installs its catalogues beside its data: share/X11/xkb and
    // share/locale.
    return QDir::cleanPath(xkbDataRoot() +
                           QStringLiteral("/../../locale/es/LC_MESSAGES/xkeyboard-config.mo"));
}

}  // namespace

QHash<QByteArray, QByteArray> readCatalogue(const QByteArray& data) {
    QHash<QByteArray, QByteArray> messages;
    std::uint32_t magic = 0;
    if (!word(data, 0, false, &magic))
        return messages;
    const bool swapped = magic != kMagic;
    if (swapped && __builtin_bswap32(magic) != kMagic)
        return messages;
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!word(data, 8, swapped, &count) || !word(data, 12, swapped, &originals) ||
        !word(data, 16, swapped, &translations))
        return messages;
    for (std::uint32_t i = 0; i < count; ++i) {
        QByteArray original, translation;
        // One entry running past the data empties the whole result rather than keeping a partial
        // catalogue.
        if (!entry(data, originals, i, swapped, &original) ||
            !entry(data, translations, i, swapped, &translation))
            return {};
        // Entries with an empty original, such as the catalogue's header, and untranslated ones
        // are left out, so looking them up finds nothing.
        if (!original.isEmpty() && !translation.isEmpty())
            messages.insert(original, translation);
    }
    return messages;
}

QString spanishLayoutName(const QString& description) {
    static const QHash<QByteArray, QByteArray> catalogue = [] {
        QFile file(cataloguePath());
        return file.open(QIODevice::ReadOnly) ? readCatalogue(file.readAll())
                                              : QHash<QByteArray, QByteArray>();
    }();
    const auto it = catalogue.constFind(description.toUtf8());
    if (it == catalogue.constEnd())
        return {};
    return QString::fromUtf8(*it).normalized(QString::NormalizationForm_C);
}

}  // namespace glifora
