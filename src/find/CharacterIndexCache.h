#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QObject;

namespace glifora {

class CharacterData;
class CharacterIndex;

// The Find window's character index kept in Glifora's cache folder
// (find/character-index under the user's cache folder), so that every
// opening after the first reads it instead of building it. The file is a
// head (what the index was made from and the bytes' size and checksum)
// and the index's bytes; it is valid for one format of the index's rules,
// one version of the platform's character data and one set of compiled-in
// tables. A file that is not whole, not of these, or larger than any index
// is no cache: the index is built and the file written anew.
namespace CharacterIndexCache {

// The largest file read (the index is a few megabytes).
inline constexpr qint64 MaxBytes = 32 * 1024 * 1024;

// The cache file's path; empty when the user has no cache folder.
QString path();
// The head a file must start with to hold an index of this data.
QByteArray head(const CharacterData& data);
// The index the file holds when it is valid for this data; else null.
std::unique_ptr<CharacterIndex> read(const CharacterData& data);
// Writes the index's file, aside and renamed: a reader never sees half a
// file; nothing when it cannot be written.
void write(const CharacterIndex& index);

// The index: read from the file, else built; when built, its file is
// written once the event loop runs again (the bytes made then, written on a
// worker thread), unless context is gone by then: context owns the index
// (the Find window) or is gone before it.
std::unique_ptr<CharacterIndex> open(const CharacterData& data, QObject* context);

}  // namespace CharacterIndexCache
}  // namespace glifora
