#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace glifora {

// Language id of the system's default locale: LANG of /etc/default/locale or
// /etc/locale.conf, else the environment's.
std::uint16_t systemLocaleLanguageId();
// The same, from these files (the first with a LANG line wins) and this value
// of the environment's LANG.
std::uint16_t systemLocaleLanguageId(const QStringList& localeFiles, const QString& envLang);

// Name of a language id as ICU gives it in the display language `display`
// (a POSIX locale name; empty for ICU's default), "<unknown>" when none.
QString languageNameOf(std::uint16_t id, const QString& display = QString());

// The same name, kept between runs in cacheDir (cachedIcuAnswer). An empty
// display is ICU's default display language, which follows the locale of
// messages and the environment's LC_ALL, LC_MESSAGES and LANG as this
// process started with them: the name is kept under all four.
QString cachedLanguageName(std::uint16_t id, const QString& display, const QString& cacheDir);

}  // namespace glifora
