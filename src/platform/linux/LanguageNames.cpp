#include "platform/linux/LanguageNames.h"

#include <unicode/uloc.h>

#include <QFile>
#include <algorithm>
#include <clocale>
#include <iterator>
#include <optional>

#include "platform/xkb/IcuAnswers.h"
#include "platform/xkb/LayoutLanguage.h"

namespace glifora {
namespace {

// LANG's value in one line of a shell-style assignment file, unquoted;
// nothing when the line assigns no LANG. Read by hand: a regular expression
// would load and compile PCRE at every start for one line.
std::optional<QString> langOfLine(QStringView line) {
    line = line.trimmed();
    if (line.startsWith(u"export") && line.size() > 6 && line[6].isSpace())
        line = line.mid(6).trimmed();
    if (!line.startsWith(u"LANG"))
        return {};
    line = line.mid(4).trimmed();
    if (!line.startsWith(u'='))
        return {};
    line = line.mid(1).trimmed();
    QChar quote;
    if (line.startsWith(u'"') || line.startsWith(u'\'')) {
        quote = line.front();
        line = line.mid(1);
    }
    qsizetype end = 0;
    while (end < line.size() && !line[end].isSpace() && line[end] != u'"' && line[end] != u'\'' &&
           line[end] != u'#')
        ++end;
    QStringView rest = line.mid(end);
    if (!quote.isNull()) {
        if (!rest.startsWith(quote))
            return {};
        rest = rest.mid(1);
    }
    rest = rest.trimmed();
    if (!rest.isEmpty() && !rest.startsWith(u'#'))
        return {};
    return line.left(end).toString();
}

// LANG of a shell-style assignment file, unquoted; empty when it has none.
QString langOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString lang;
    while (!file.atEnd()) {
        // The last assignment counts, as in a shell.
        if (const std::optional<QString> value = langOfLine(QString::fromUtf8(file.readLine())))
            lang = *value;
    }
    return lang;
}

// What ICU's default display language is made of, read without ICU: the
// locale of messages and the three variables ICU falls back on.
QStringList defaultDisplayInputs() {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    return {QStringLiteral("default"), QString::fromLocal8Bit(messages ? messages : ""),
            qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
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

QString cachedLanguageName(std::uint16_t id, const QString& display, const QString& cacheDir) {
    QStringList question{QStringLiteral("name"), QString::number(id)};
    question += display.isEmpty() ? defaultDisplayInputs() : QStringList{display};
    return cachedIcuAnswer(
        question, [&] { return languageNameOf(id, display); }, cacheDir);
}

}  // namespace glifora
