#include "platform/linux/LanguageNames.h"

#include <unicode/uloc.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

#include "platform/xkb/LayoutLanguage.h"

namespace glifora {
namespace {

// LANG of a shell-style assignment file, unquoted; empty when it has none.
QString langOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression assignment(
        QStringLiteral(R"(^\s*(?:export\s+)?LANG\s*=\s*(["']?)([^"'\s#]*)\1\s*(?:#.*)?$)"));
    QString lang;
    while (!file.atEnd()) {
        const QRegularExpressionMatch m =
            assignment.match(QString::fromUtf8(file.readLine()).trimmed());
        if (m.hasMatch())
            lang = m.captured(2);  // the last assignment counts, as in a shell
    }
    return lang;
}

}  // namespace

std::uint16_t systemLocaleLanguageId(const QStringList& localeFiles, const QString& envLang) {
    for (const QString& path : localeFiles) {
        const QString lang = langOfFile(path);
        if (!lang.isEmpty())
            return localeLanguageId(lang);
    }
    return localeLanguageId(envLang);
}

std::uint16_t systemLocaleLanguageId() {
    return systemLocaleLanguageId(
        {QStringLiteral("/etc/default/locale"), QStringLiteral("/etc/locale.conf")},
        qEnvironmentVariable("LANG"));
}

QString languageNameOf(std::uint16_t id, const QString& display) {
    const QString unknown = QStringLiteral("<unknown>");
    // ICU maps 0 to its root locale and 0x007F to en_US_POSIX; neither is a
    // language the system lists.
    if (id == 0 || id == 0x007F)
        return unknown;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getLocaleForLCID(id, locale, sizeof locale, &status);
    if (U_FAILURE(status) || length <= 0)
        return unknown;
    // Ids of a language alone (0x000A, Spanish) name no locale of the system.
    char country[ULOC_COUNTRY_CAPACITY] = {};
    status = U_ZERO_ERROR;
    if (uloc_getCountry(locale, country, sizeof country, &status) <= 0 || U_FAILURE(status))
        return unknown;
    const QByteArray displayLocale = display.toLatin1();
    UChar name[256] = {};
    status = U_ZERO_ERROR;
    const int32_t nameLength =
        uloc_getDisplayName(locale, display.isEmpty() ? nullptr : displayLocale.constData(), name,
                            static_cast<int32_t>(std::size(name)), &status);
    if (U_FAILURE(status) || nameLength <= 0)
        return unknown;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                              std::min<int32_t>(nameLength, std::size(name)));
}

}  // namespace glifora
