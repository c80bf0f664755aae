#pragma once

#include <QString>
#include <vector>

namespace glifora {

// What the keyboard registry says of one layout or variant.
struct RegistryEntry {
    QString layout;
    QString variant;      // empty for the layout itself
    QString description;  // "Spanish", "Catalan (Spain, with middle-dot L)"
    QString language;     // first ISO 639 code, as the registry writes it
    QString country;      // the one ISO 3166 code; empty when not exactly one

    bool operator==(const RegistryEntry&) const = default;
};

// The entries of the registry under xkbRoot (rules/evdev.xml and its
// extras). Parsing the XML costs tens of milliseconds and a few megabytes,
// and its answers change only with xkb-data, so they are kept in a file in
// cacheDir, valid while the registry files keep their size, modification
// time and inode. A missing, stale or damaged cache file is rewritten; a
// cache that cannot be written is only a slower start.
std::vector<RegistryEntry> registryEntries(const QString& xkbRoot, const QString& cacheDir);

// The same, parsed from the registry itself, with no cache.
std::vector<RegistryEntry> parseRegistry(const QString& xkbRoot);

}  // namespace glifora
