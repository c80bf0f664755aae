#pragma once

#include <QString>
#include <cstdint>

namespace glifora {

// Language id of the system's default locale: LANG of /etc/default/locale or
// /etc/locale.conf, else the environment's.
std::uint16_t systemLocaleLanguageId();

// Name of a language id as ICU gives it in the display language `display`
// (a POSIX locale name; empty for ICU's default), "<unknown>" when none.
QString languageNameOf(std::uint16_t id, const QString& display = QString());

}  // namespace glifora
