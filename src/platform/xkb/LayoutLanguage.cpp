#include "platform/xkb/LayoutLanguage.h"

#include <unicode/uloc.h>
#include <xkbcommon/xkbregistry.h>

#include <memory>

namespace glifora {
namespace {

struct RegistryDeleter {
    void operator()(rxkb_context* c) const { rxkb_context_unref(c); }
};

// The registry is parsed once per run; it is a few hundred kilobytes of XML.
rxkb_context* registry() {
    static std::unique_ptr<rxkb_context, RegistryDeleter> ctx = [] {
        rxkb_context* c = rxkb_context_new(static_cast<rxkb_context_flags>(
            RXKB_CONTEXT_NO_DEFAULT_INCLUDES | RXKB_CONTEXT_LOAD_EXOTIC_RULES));
        if (c && (!rxkb_context_include_path_append(c, GLIFORA_XKB_ROOT) ||
                  !rxkb_context_parse(c, "evdev"))) {
            rxkb_context_unref(c);
            c = nullptr;
        }
        return std::unique_ptr<rxkb_context, RegistryDeleter>(c);
    }();
    return ctx.get();
}

struct Codes {
    QString language;  // first ISO 639 code, as the registry writes it
    QString country;   // the one ISO 3166 code, or empty when not exactly one
};

Codes codesOf(rxkb_layout* l) {
    Codes codes;
    if (rxkb_iso639_code* c = rxkb_layout_get_iso639_first(l))
        codes.language = QString::fromUtf8(rxkb_iso639_code_get_code(c));
    int countries = 0;
    for (rxkb_iso3166_code* c = rxkb_layout_get_iso3166_first(l); c;
         c = rxkb_iso3166_code_next(c)) {
        if (++countries == 1)
            codes.country = QString::fromUtf8(rxkb_iso3166_code_get_code(c));
    }
    if (countries != 1)
        codes.country.clear();
    return codes;
}

std::uint16_t lcidOf(const QString& language, const QString& country) {
    if (language.isEmpty())
        return 0;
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

}  // namespace

std::uint16_t layoutLanguageId(const QString& layout, const QString& variant) {
    if (layout.isEmpty())
        return 0;
    // Latin American lists 21 countries; Windows gives its layout Mexico's id.
    if (layout == QLatin1String("latam"))
        return 0x080A;
    rxkb_context* ctx = registry();
    if (!ctx)
        return 0;
    Codes base, exact;
    bool foundVariant = false;
    for (rxkb_layout* l = rxkb_layout_first(ctx); l; l = rxkb_layout_next(l)) {
        if (layout != QString::fromUtf8(rxkb_layout_get_name(l)))
            continue;
        const char* v = rxkb_layout_get_variant(l);
        const QString name = v ? QString::fromUtf8(v) : QString();
        if (name.isEmpty())
            base = codesOf(l);
        else if (name == variant) {
            exact = codesOf(l);
            foundVariant = true;
        }
    }
    // A variant that names no language of its own speaks its layout's.
    const Codes& codes = foundVariant && !exact.language.isEmpty() ? exact : base;
    return lcidOf(codes.language, codes.country);
}

bool layoutOfDescription(const QString& description, QString* layout, QString* variant) {
    rxkb_context* ctx = registry();
    if (!ctx || description.isEmpty())
        return false;
    for (rxkb_layout* l = rxkb_layout_first(ctx); l; l = rxkb_layout_next(l)) {
        if (description != QString::fromUtf8(rxkb_layout_get_description(l)))
            continue;
        *layout = QString::fromUtf8(rxkb_layout_get_name(l));
        const char* v = rxkb_layout_get_variant(l);
        *variant = v ? QString::fromUtf8(v) : QString();
        return true;
    }
    return false;
}

std::uint16_t localeLanguageId(const QString& posixLocale) {
    QString name = posixLocale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name = QStringLiteral("en_US");
    return static_cast<std::uint16_t>(uloc_getLCID(name.toLatin1().constData()));
}

}  // namespace glifora
