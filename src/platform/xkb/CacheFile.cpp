/*
 * Cache files hold a fixed head, then lines each ended by a newline, then an "end" line. The
 * reader rejects a file with another head or no end line, so a file cut short is refused. The
 * writer builds the whole text first and replaces the file through QSaveFile.
 */
#include "platform/xkb/CacheFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace glifora {

std::optional<QList<QByteArray>> readCacheLines(const QString& path, const QByteArray& head) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (!data.startsWith(head))
        return std::nullopt;
    // The lines, "end", and the empty piece after the last newline.
    QList<QByteArray> lines = data.mid(head.size()).split('\n');
    // Example: "a\nend\n" after the head splits into "a", "end" and "", and dropping the last two
    // leaves "a".
    if (lines.size() < 2 || lines.last() != "" || lines.at(lines.size() - 2) != "end")
        return std::nullopt;
    lines.resize(lines.size() - 2);
    return lines;
}

void writeCacheLines(const QString& path, const QByteArray& head, const QList<QByteArray>& lines) {
    QByteArray data = head;
    for (const QByteArray& line : lines) data += line + '\n';
    data += "end\n";
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    QSaveFile file(path);
    // commit runs only when every byte was written; otherwise the old file stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
        file.commit();
}

QString gliforaCacheDir() {
    const QString cacheHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cacheHome.isEmpty() ? QString() : cacheHome + QStringLiteral("/Glifora");
}

}  // namespace glifora
