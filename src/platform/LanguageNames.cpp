/*
 * The language id is read from the LANG environment variable; every id is named "<unknown>".
 */
#include "platform/LanguageNames.h"

#include "platform/LayoutLanguage.h"

namespace glifora {

std::uint16_t systemLocaleLanguageId() { return localeLanguageId(qEnvironmentVariable("LANG")); }

QString languageNameOf(std::uint16_t, const QString&) { return QStringLiteral("<unknown>"); }

}  // namespace glifora
