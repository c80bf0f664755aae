#pragma once

#include <QString>
#include <cstdint>

namespace glifora {

// 16-bit language id of an XKB layout and variant: the layout's first
// ISO 639 language from the keyboard registry, with its country when the
// registry names exactly one, as ICU numbers it. 0 when there is none.
std::uint16_t layoutLanguageId(const QString& layout, const QString& variant);

// Short layout and variant names of the registry entry whose description is
// this one ("Spanish" gives es, "Catalan (Spain, with middle-dot L)" es/cat).
// False when no entry has it.
bool layoutOfDescription(const QString& description, QString* layout, QString* variant);

// Language id of a POSIX locale name ("es_AR.UTF-8", "C"); C and POSIX
// count as US English. 0 when ICU has none.
std::uint16_t localeLanguageId(const QString& posixLocale);

}  // namespace glifora
