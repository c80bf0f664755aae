#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace glifora {

// The characters last used, most recent first: each entry one character or
// a sequence of a few (an emoji sequence), kept in the settings as UTF-8
// text, one entry a line.
namespace RecentCharacters {

inline constexpr int Limit = 40;

// Whether `entry` can be kept: one to sixteen whole code points, none of
// them a control character, a noncharacter or U+FFFD (what
// undecodable bytes of a damaged file read as).
bool isEntry(const QString& entry);
// The entries of a settings value: its lines that are entries, the first
// of equal ones, at most Limit; anything else in it is left out.
QStringList fromValue(const QVariant& value);
// The settings text of a list.
QString toText(const QStringList& entries);
// `entries` with `entry` first, once, at most Limit; unchanged when it is
// no entry.
QStringList with(QStringList entries, const QString& entry);

}  // namespace RecentCharacters

}  // namespace glifora
