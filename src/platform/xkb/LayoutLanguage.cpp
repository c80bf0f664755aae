#include "platform/xkb/LayoutLanguage.h"

#include <unicode/uloc.h>

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/xkb/CacheFile.h"
#include "platform/xkb/IcuAnswers.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "platform/xkb/LayoutRegistry.h"
#include "platform/xkb/XkbDataRoot.h"

namespace glifora {
namespace {

// The registry's entries, read once per run (from the cache when it holds
// them) and kept as one text with the bounds of each field: some 700 entries of
// five strings each would hold about four times the memory for the whole run.
class Registry {
public:
    enum Field { Layout, Variant, Description, Language, Country, FieldCount };

    explicit Registry(const std::vector<RegistryEntry>& entries) {
        bounds_.reserve(entries.size() * FieldCount + 1);
        for (const RegistryEntry& e : entries) {
            for (const QString* f :
                 {&e.layout, &e.variant, &e.description, &e.language, &e.country}) {
                bounds_.push_back(static_cast<std::uint32_t>(text_.size()));
                text_ += *f;
            }
        }
        bounds_.push_back(static_cast<std::uint32_t>(text_.size()));
        text_.squeeze();
    }
    std::size_t size() const { return (bounds_.size() - 1) / FieldCount; }
    QStringView field(std::size_t entry, Field f) const {
        const std::size_t at = entry * FieldCount + f;
        return QStringView(text_).sliced(bounds_[at], bounds_[at + 1] - bounds_[at]);
    }

private:
    QString text_;
    std::vector<std::uint32_t> bounds_;  // where each field starts, then the end
};

const Registry& registry() {
    static const Registry entries(registryEntries(xkbDataRoot(), gliforaCacheDir()));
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

// A registry description and a keymap's group name for the same layout: the
// registry escapes a character its symbols file writes plainly ("Czech (with
// <\|> key)" against "Czech (with <|> key)").
bool sameDescription(QStringView description, QStringView groupName) {
    // Most entries differ in length: only a longer description may hold an
    // escape, and only then is it read character by character.
    if (description.size() <= groupName.size())
        return description.size() == groupName.size() && description == groupName;
    const QChar backslash(u'\\');
    if (!description.contains(backslash))
        return false;
    qsizetype i = 0, j = 0;
    while (true) {
        while (i < description.size() && description[i] == backslash &&
               !(j < groupName.size() && groupName[j] == backslash))
            ++i;
        if (i == description.size() || j == groupName.size())
            return i == description.size() && j == groupName.size();
        if (description[i] != groupName[j])
            return false;
        ++i;
        ++j;
    }
}

}  // namespace

std::uint16_t layoutLanguageId(const QString& layout, const QString& variant) {
    if (layout.isEmpty())
        return 0;
    // Latin American lists 21 countries; Windows gives its layout Mexico's id.
    if (layout == QLatin1String("latam"))
        return 0x080A;
    const Registry& r = registry();
    std::optional<std::size_t> base;
    std::optional<std::size_t> exact;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r.field(i, Registry::Layout) != layout)
            continue;
        const QStringView v = r.field(i, Registry::Variant);
        if (v.isEmpty())
            base = i;
        else if (v == variant)
            exact = i;
    }
    // A variant that names no language of its own speaks its layout's.
    const std::optional<std::size_t> codes =
        exact && !r.field(*exact, Registry::Language).isEmpty() ? exact : base;
    return codes ? lcidOf(r.field(*codes, Registry::Language).toString(),
                          r.field(*codes, Registry::Country).toString())
                 : 0;
}

LayoutName layoutOfGroup(const QString& groupName, const LayoutName& claimed) {
    if (groupName.isEmpty())
        return claimed;
    const Registry& r = registry();
    std::optional<std::size_t> best;
    int bestScore = -1;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (!sameDescription(r.field(i, Registry::Description), groupName))
            continue;
        const QStringView layout = r.field(i, Registry::Layout);
        const QStringView variant = r.field(i, Registry::Variant);
        if (layout == claimed.layout && variant == claimed.variant)
            return claimed;
        const int score = (layout == claimed.layout ? 2 : 0) + (variant.isEmpty() ? 1 : 0);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (!best)
        return {};
    return {r.field(*best, Registry::Layout).toString(),
            r.field(*best, Registry::Variant).toString()};
}

bool symbolsNameLists(const QString& symbols, const QString& layouts, const QString& variants) {
    if (layouts.trimmed().isEmpty())
        return false;
    // Each part may name a file of a folder: "sun_vndr/es(sun_type6)".
    QStringList parts = symbols.split(QLatin1Char('+'));
    for (QString& part : parts) part = part.section(QLatin1Char('/'), -1);
    const qsizetype groups = layouts.count(QLatin1Char(',')) + 1;
    for (qsizetype g = 0; g < groups; ++g) {
        const QString layout = rulesItem(layouts, static_cast<int>(g));
        const QString variant = rulesItem(variants, static_cast<int>(g));
        if (layout.isEmpty())
            return false;
        const QString part =
            variant.isEmpty() ? layout : layout + QLatin1Char('(') + variant + QLatin1Char(')');
        const QString group = QLatin1Char(':') + QString::number(g + 1);
        if (!parts.contains(part + group) && !(g == 0 && parts.contains(part)))
            return false;
    }
    return true;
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
