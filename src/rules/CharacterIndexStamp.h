#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace glifora {

// The version of the character index's rules and of its bytes
// (CharacterIndex::toBytes). Raise it whenever what the index holds for a
// character changes: its words, Spanish names, standing, ranges or the
// layout of its bytes; an index kept from another version is never read.
inline constexpr int CharacterIndexFormat = 1;

// A checksum of the compiled-in tables the index is built from besides the
// platform's character data: CLDR's names and keywords, NamesList's
// aliases, and the emoji sequences' count. A program built with other
// tables never reads an index kept by this one.
std::uint64_t characterIndexTablesStamp();

// A 64-bit checksum of bytes (FNV-1a over eight bytes at a time), to tell a
// damaged file from a whole one.
std::uint64_t bytesChecksum(QByteArrayView bytes, std::uint64_t seed = 0);

}  // namespace glifora
