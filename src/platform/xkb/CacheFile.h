#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace glifora {

// A cache file made of lines: a head that says what the lines were made from
// (a format name and the stamp of the sources), the lines, and "end". A file
// with another head, or cut short, is no cache at all.

// The lines of the file at path when it starts with head and is whole;
// nothing otherwise.
std::optional<QList<QByteArray>> readCacheLines(const QString& path, const QByteArray& head);

// Writes head, lines and "end" to the file at path, making its folder.
// Written aside and renamed, so a reader never sees half a file; a file that
// cannot be written is left as it was. No line may hold a newline.
void writeCacheLines(const QString& path, const QByteArray& head, const QList<QByteArray>& lines);

// Glifora's cache folder: Glifora under the user's cache folder; empty when
// there is none.
QString gliforaCacheDir();

}  // namespace glifora
