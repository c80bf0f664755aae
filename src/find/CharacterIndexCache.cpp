/*
 * Keeps the Find window's character index in one file under the user's generic cache location. The
 * file is a head line followed by the index's bytes; the head names the index format, the
 * character data's version, the compiled-in tables' stamp, and the body's size and checksum. read
 * rejects the file unless both its prefix and its whole first line match before it hands the body
 * to CharacterIndex::fromBytes. open reads the file when it can. Otherwise it builds the index and
 * schedules the write: the bytes are made on the context's thread once the event loop turns, and
 * written on the global thread pool.
 */
#include "find/CharacterIndexCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include "rules/CharacterIndex.h"
#include "rules/CharacterIndexStamp.h"

namespace glifora::CharacterIndexCache {
namespace {

// What the head says after the data it was made from: the bytes' size and
// checksum, then a newline.
QByteArray headOf(const CharacterData& data, QByteArrayView bytes) {
    // Size and checksum are appended in that order, the checksum in lowercase hexadecimal; a
    // 4096-byte body with checksum 0xbeef ends the head with "4096 beef\n".
    return head(data) + QByteArray::number(bytes.size()) + ' ' +
           QByteArray::number(bytesChecksum(bytes), 16) + '\n';
}

void writeBytes(const QString& file, const QByteArray& data) {
    // An empty path (no cache folder) or a folder that mkpath cannot create writes nothing.
    if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).path()))
        return;
    // QSaveFile writes to a temporary file and renames it only on commit; a short write skips the
    // commit, so the file already there stays as it was.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(data) == data.size())
        out.commit();
}

}  // namespace

QString path() {
    const QString cacheHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cacheHome.isEmpty() ? QString()
                               : cacheHome + QStringLiteral("/Glifora/find/character-index");
}

QByteArray head(const CharacterData& data) {
    // Spaces in the data version become underscores so that the head's fields stay separated by
    // single spaces. The trailing space is where headOf appends the size.
    return "glifora-character-index " + QByteArray::number(CharacterIndexFormat) + ' ' +
           data.dataVersion().toUtf8().replace(' ', '_') + ' ' +
           QByteArray::number(characterIndexTablesStamp(), 16) + ' ';
}

std::unique_ptr<CharacterIndex> read(const CharacterData& data) {
    const QString file = path();
    if (file.isEmpty())
        return nullptr;
    QFile in(file);
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxBytes)
        return nullptr;
    const QByteArray all = in.readAll();
    const QByteArray expected = head(data);
    const qsizetype newline = all.indexOf('\n');
    // The cheap prefix check (format, version, tables) comes first; only a matching file has its
    // body checksummed.
    if (newline < 0 || !all.startsWith(expected))
        return nullptr;
    const QByteArrayView bytes = QByteArrayView(all).sliced(newline + 1);
    // The whole first line must equal the head rebuilt from the actual body, so a truncated or
    // altered body, whose size or checksum differs, is rejected.
    if (all.left(newline + 1) != headOf(data, bytes))
        return nullptr;
    return CharacterIndex::fromBytes(data, bytes);
}

void write(const CharacterIndex& index) {
    const QByteArray bytes = index.toBytes();
    writeBytes(path(), headOf(index.data(), bytes) + bytes);
}

std::unique_ptr<CharacterIndex> open(const CharacterData& data, QObject* context) {
    if (std::unique_ptr<CharacterIndex> kept = read(data))
        return kept;
    auto index = std::make_unique<CharacterIndex>(data);
    const CharacterIndex* built = index.get();
    // Only the raw pointer is captured. The context-bound singleShot drops the call if context is
    // destroyed first, which is why the owner of the index must be the context. The path is taken
    // when the task is created, and the file bytes are moved into it.
    QTimer::singleShot(0, context, [built] {
        const QByteArray bytes = built->toBytes();
        QByteArray file = headOf(built->data(), bytes) + bytes;
        // Qt waits for the pool's work before the program ends.
        QThreadPool::globalInstance()->start(
            [file = std::move(file), to = path()] { writeBytes(to, file); });
    });
    return index;
}

}  // namespace glifora::CharacterIndexCache
