// The registry's other layouts for routes: which to try, their names, and
// the cache of what was found on them.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

#include "platform/RouteKeymaps.h"
#include "platform/xkb/CacheFile.h"
#include "platform/xkb/ComposeTable.h"
#include "platform/xkb/LayoutRegistry.h"
#include "platform/xkb/LayoutTranslations.h"
#include "platform/xkb/XkbDataRoot.h"

namespace glifora {
namespace {

// The registry is read once per process, with the cache folder passed along, and then shared by
// every caller.
const std::vector<RegistryEntry>& registry() {
    static std::once_flag read;
    static std::vector<RegistryEntry> entries;
    std::call_once(read, [] { entries = registryEntries(xkbDataRoot(), gliforaCacheDir()); });
    return entries;
}

// The language an entry speaks: its own, else its layout's.
QString languageOf(const std::vector<RegistryEntry>& entries, const RegistryEntry& e) {
    // An entry that has a language, or that is a base layout, answers for itself, even with an
    // empty language; a variant without one inherits its base layout's language, else gets none.
    if (!e.language.isEmpty() || e.variant.isEmpty())
        return e.language;
    for (const RegistryEntry& base : entries) {
        if (base.layout == e.layout && base.variant.isEmpty())
            return base.language;
    }
    return {};
}

// Skips the current layout and any choice already listed, so the first place a choice earns is
// kept.
void add(std::vector<LayoutChoice>* list, const LayoutChoice& choice, const LayoutChoice& self) {
    if (choice == self || std::find(list->begin(), list->end(), choice) != list->end())
        return;
    list->push_back(choice);
}

// The keyboard data and compose table the answers were found with: the
// rules file's size, time and inode, and the user's compose locale.
QByteArray dataStamp() {
    const QString rules = xkbDataRoot() + QStringLiteral("/rules/evdev.xml");
    struct stat st {};
    const QByteArray path = QFile::encodeName(rules);
    QByteArray stamp = "data " + path;
    // When stat fails the stamp holds only the path, so data that later appears gives a different
    // stamp. A change to the size, the time in nanoseconds, the inode or the compose locale
    // likewise changes the head.
    if (::stat(path.constData(), &st) == 0)
        stamp += '\t' + QByteArray::number(static_cast<qint64>(st.st_size)) + '\t' +
                 QByteArray::number(static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL +
                                    st.st_mtim.tv_nsec) +
                 '\t' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    return stamp + "\ncompose " + userComposeLocale() + '\n';
}

QString routeCachePath(const QString& name) {
    const QString dir = gliforaCacheDir();
    // Empty when there is no cache folder; every caller then neither reads nor writes.
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/routes/") + name;
}

// The format's name, the rules' version and the sources' stamp: a file
// written by other rules or from other data is no cache.
QByteArray routeCacheHead(int rulesVersion) {
    return "glifora-routes\nrules " + QByteArray::number(rulesVersion) + '\n' + dataStamp();
}

}  // namespace

// Order of trial: the other variants of the same layout, then every entry of the same language,
// then us and its variants, with the current layout and duplicates skipped.
std::vector<LayoutChoice> layoutsToTry(const KeyboardLayout& layout) {
    std::vector<LayoutChoice> list;
    if (!layout.hasKeymap())
        return list;
    const LayoutChoice self{layout.layoutName(), layout.variantName()};
    const std::vector<RegistryEntry>& entries = registry();
    QString language;
    for (const RegistryEntry& e : entries) {
        // If several entries match, the last one's language is used.
        if (e.layout == self.layout && e.variant == self.variant)
            language = languageOf(entries, e);
    }
    for (const RegistryEntry& e : entries) {
        if (e.layout == self.layout)
            add(&list, {e.layout, e.variant}, self);
    }
    if (!language.isEmpty()) {
        for (const RegistryEntry& e : entries) {
            if (languageOf(entries, e) == language)
                add(&list, {e.layout, e.variant}, self);
        }
    }
    add(&list, {QStringLiteral("us"), {}}, self);
    for (const RegistryEntry& e : entries) {
        if (e.layout == QLatin1String("us"))
            add(&list, {e.layout, e.variant}, self);
    }
    return list;
}

std::shared_ptr<const KeyboardLayout> compileLayoutChoice(const LayoutChoice& choice,
                                                          const QString& model) {
    KeyboardLayout::Names names;
    // An empty model leaves the default of Names in place.
    if (!model.isEmpty())
        names.model = model;
    names.layout = choice.layout;
    names.variant = choice.variant;
    // Compiled with the default group, since each choice is a single layout.
    return KeyboardLayout::compile(names);
}

QString layoutDescription(const LayoutChoice& choice, bool spanish) {
    for (const RegistryEntry& e : registry()) {
        if (e.layout != choice.layout || e.variant != choice.variant)
            continue;
        if (spanish) {
            // Falls back to the registry's description, in NFC, when no Spanish name is known.
            const QString translated = spanishLayoutName(e.description);
            if (!translated.isEmpty())
                return translated;
        }
        return e.description.normalized(QString::NormalizationForm_C);
    }
    // A choice missing from the registry is named as layout(variant), for example de(nodeadkeys).
    return choice.variant.isEmpty() ? choice.layout : choice.layout + u'(' + choice.variant + u')';
}

std::optional<QList<QByteArray>> readRouteCache(const QString& name, int rulesVersion) {
    const QString path = routeCachePath(name);
    // A file larger than the limit is dropped without being read.
    if (path.isEmpty() || QFileInfo(path).size() > RouteCacheMaxBytes)
        return std::nullopt;
    return readCacheLines(path, routeCacheHead(rulesVersion));
}

void writeRouteCache(const QString& name, int rulesVersion, const QList<QByteArray>& lines) {
    const QString path = routeCachePath(name);
    if (!path.isEmpty())
        writeCacheLines(path, routeCacheHead(rulesVersion), lines);
}

void keepNewestRouteCaches(const QString& prefix, int keep) {
    // An empty name gives the routes folder itself.
    const QString folder = routeCachePath(QString());
    if (folder.isEmpty())
        return;
    // Listed newest first by modification time; every file after the first `keep` is removed, so a
    // keep of 0 clears all that match.
    const QFileInfoList files =
        QDir(folder).entryInfoList({prefix + u'*'}, QDir::Files, QDir::Time);
    for (qsizetype i = keep; i < files.size(); ++i) QFile::remove(files[i].filePath());
}

}  // namespace glifora
