#include "platform/xkb/LayoutLanguage.h"

#include <unicode/uloc.h>

#include <functional>

#include "platform/xkb/CacheFile.h"
#include "platform/xkb/IcuAnswers.h"
#include "platform/xkb/LayoutRegistry.h"
#include "platform/xkb/XkbDataRoot.h"

namespace glifora {
namespace {

// The registry's entries, read once per run, from the cache when it holds them.
const std::vector<RegistryEntry>& registry() {
    static const std::vector<RegistryEntry> entries = [] {
        return registryEntries(xkbDataRoot(), gliforaCacheDir());
    }();
    return entries;
}

// ICU's answer, a number, kept between runs.
std::uint16_t cachedLcid(const QStringList& question, const std::function<std::uint16_t()>& ask) {
    const QString answer = cachedIcuAnswer(
        question, [&] { return QString::number(ask()); }, gliforaCacheDir());
    return static_cast<std::uint16_t>(answer.toUShort());
}

std::uint16_t lcidOfCodes(const QString& language, const QString& country) {
    // ICU turns the three-letter code into its two-letter form ("spa" -> "es").
    char canonical[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(language.toLatin1().constData(), canonical, sizeof canonical, &status);
    if (U_FAILURE(status))
        return 0;
    QByteArray locale(canonical);
    if (!country.isEmpty())
        locale += '_' + country.toUpper().toLatin1();
    return static_cast<std::uint16_t>(uloc_getLCID(locale.constData()));
}

std::uint16_t lcidOf(const QString& language, const QString& country) {
    if (language.isEmpty())
        return 0;
    return cachedLcid({QStringLiteral("lcid"), language, country},
                      [&] { return lcidOfCodes(language, country); });
}

}  // namespace

std::uint16_t layoutLanguageId(const QString& layout, const QString& variant) {
    if (layout.isEmpty())
        return 0;
    // Latin American lists 21 countries; Windows gives its layout Mexico's id.
    if (layout == QLatin1String("latam"))
        return 0x080A;
    const RegistryEntry* base = nullptr;
    const RegistryEntry* exact = nullptr;
    for (const RegistryEntry& e : registry()) {
        if (e.layout != layout)
            continue;
        if (e.variant.isEmpty())
            base = &e;
        else if (e.variant == variant)
            exact = &e;
    }
    // A variant that names no language of its own speaks its layout's.
    const RegistryEntry* codes = exact && !exact->language.isEmpty() ? exact : base;
    return codes ? lcidOf(codes->language, codes->country) : 0;
}

bool layoutOfDescription(const QString& description, QString* layout, QString* variant) {
    if (description.isEmpty())
        return false;
    for (const RegistryEntry& e : registry()) {
        if (e.description != description)
            continue;
        *layout = e.layout;
        *variant = e.variant;
        return true;
    }
    return false;
}

std::uint16_t localeLanguageId(const QString& posixLocale) {
    QString name = posixLocale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name = QStringLiteral("en_US");
    return cachedLcid({QStringLiteral("lcid-of-locale"), name}, [&] {
        return static_cast<std::uint16_t>(uloc_getLCID(name.toLatin1().constData()));
    });
}

}  // namespace glifora
