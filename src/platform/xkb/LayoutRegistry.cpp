/*
 * Reads the keyboard registry's layout entries through libxkbregistry, or from a cache file
 * written after an earlier parse. registryEntries stamps both registry files by size, modification
 * time and inode. It then tries the cache under that stamp, and otherwise parses the XML and
 * caches the result only when the stamp is unchanged afterwards. The cache is text: the magic and
 * stamp lines, an entry count, then one tab-separated line of five fields per entry.
 */
#include "platform/xkb/LayoutRegistry.h"

#include <sys/stat.h>

#include <QFile>
#include <QStringList>

#include "platform/xkb/CacheFile.h"
#include "platform/xkb/RegistryLibrary.h"

namespace glifora {
namespace {

// First line of every cache header; writeCache puts it before the stamp, and readCache asks for
// the same header.
const QByteArray Magic = "glifora-layout-registry 1";
const QLatin1Char Tab('\t');

// The files rxkb_context_parse(ctx, "evdev") reads with exotic rules.
QStringList registryFiles(const QString& xkbRoot) {
    return {xkbRoot + QStringLiteral("/rules/evdev.xml"),
            xkbRoot + QStringLiteral("/rules/evdev.extras.xml")};
}

// One line per registry file: path, size, modification time in
// nanoseconds and inode, or "missing".
QByteArray fileStamp(const QString& path) {
    struct stat st {};
    const QByteArray local = QFile::encodeName(path);
    // A file that cannot be stat'ed still gives a line, so a registry file appearing or vanishing
    // changes the stamp.
    if (::stat(local.constData(), &st) != 0)
        return "file " + path.toUtf8() + "\tmissing";
    // Nanoseconds in one number: 1 s and 5 ns give 1000000005, so a rewrite within the same second
    // still changes the stamp.
    const long long mtime =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return "file " + path.toUtf8() + '\t' + QByteArray::number(static_cast<qint64>(st.st_size)) +
           '\t' + QByteArray::number(mtime) + '\t' +
           QByteArray::number(static_cast<qulonglong>(st.st_ino));
}

QByteArray stampOf(const QString& xkbRoot) {
    QByteArray stamp;
    for (const QString& path : registryFiles(xkbRoot)) stamp += fileStamp(path) + '\n';
    return stamp;
}

QString cachePath(const QString& cacheDir) {
    return cacheDir + QStringLiteral("/layout-registry");
}

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

RegistryEntry entryOf(const RegistryLibrary& r, rxkb_layout* l) {
    RegistryEntry e;
    e.layout = text(r.layout_get_name(l));
    e.variant = text(r.layout_get_variant(l));
    e.description = text(r.layout_get_description(l));
    if (rxkb_iso639_code* c = r.layout_get_iso639_first(l))
        e.language = text(r.iso639_code_get_code(c));
    // Every ISO 3166 code is counted but only the first is kept: with two codes the count ends at
    // 2 and the country is cleared, with none it stays empty.
    int countries = 0;
    for (rxkb_iso3166_code* c = r.layout_get_iso3166_first(l); c; c = r.iso3166_code_next(c)) {
        if (++countries == 1)
            e.country = text(r.iso3166_code_get_code(c));
    }
    if (countries != 1)
        e.country.clear();
    return e;
}

// The cached entries when the file was written from these very registry
// files and is whole; false otherwise.
bool readCache(const QString& path, const QByteArray& stamp, std::vector<RegistryEntry>* entries) {
    const std::optional<QList<QByteArray>> lines = readCacheLines(path, Magic + '\n' + stamp);
    // "entries N", then N lines.
    if (!lines || lines->isEmpty() || !lines->first().startsWith("entries "))
        return false;
    bool ok = false;
    // mid(8) skips "entries "; the count must equal the lines that follow, so "entries 3" needs
    // exactly three entry lines and a cut or grown file is refused.
    const qsizetype count = lines->first().mid(8).toLongLong(&ok);
    if (!ok || count != lines->size() - 1)
        return false;
    std::vector<RegistryEntry> read;
    read.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 1; i <= count; ++i) {
        // Five fields between four tabs, each read straight from the line's
        // bytes: a start reads every line.
        const QByteArrayView line(lines->at(i));
        // With exactly four tabs the loop below always finds five fields, the last running to the
        // line's end.
        if (line.count('\t') != 4)
            return false;
        QString f[5];
        qsizetype from = 0;
        for (QString& field : f) {
            const qsizetype tab = line.indexOf('\t', from);
            const qsizetype end = tab < 0 ? line.size() : tab;
            field = QString::fromUtf8(line.sliced(from, end - from));
            from = end + 1;
        }
        // An empty layout name refuses the whole cache, like any other malformed line.
        if (f[0].isEmpty())
            return false;
        read.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    *entries = std::move(read);
    return true;
}

void writeCache(const QString& cacheDir, const QByteArray& stamp,
                const std::vector<RegistryEntry>& entries) {
    QList<QByteArray> lines{"entries " + QByteArray::number(entries.size())};
    for (const RegistryEntry& e : entries) {
        const QStringList fields{e.layout, e.variant, e.description, e.language, e.country};
        // A tab or newline in any field returns before anything is written, so no cache is made
        // for this registry.
        for (const QString& f : fields) {
            // A field the format cannot hold: no cache rather than a wrong one.
            if (f.contains(Tab) || f.contains(QLatin1Char('\n')))
                return;
        }
        lines << fields.join(Tab).toUtf8();
    }
    writeCacheLines(cachePath(cacheDir), Magic + '\n' + stamp, lines);
}

}  // namespace

std::vector<RegistryEntry> parseRegistry(const QString& xkbRoot) {
    std::vector<RegistryEntry> entries;
    const RegistryLibrary* r = registryLibrary();
    if (!r)
        return entries;
    // Without default include paths only xkbRoot is searched; exotic rules make the parse read
    // evdev.extras.xml as well as evdev.xml.
    rxkb_context* ctx = r->context_new(static_cast<rxkb_context_flags>(
        RXKB_CONTEXT_NO_DEFAULT_INCLUDES | RXKB_CONTEXT_LOAD_EXOTIC_RULES));
    if (!ctx)
        return entries;
    const QByteArray root = QFile::encodeName(xkbRoot);
    // A failed include or parse still reaches the unref below and gives an empty list.
    if (r->context_include_path_append(ctx, root.constData()) && r->context_parse(ctx, "evdev")) {
        for (rxkb_layout* l = r->layout_first(ctx); l; l = r->layout_next(l))
            entries.push_back(entryOf(*r, l));
    }
    r->context_unref(ctx);
    return entries;
}

std::vector<RegistryEntry> registryEntries(const QString& xkbRoot, const QString& cacheDir) {
    // Taken before the parse and again after it: a file replaced mid-parse makes the two differ,
    // and the entries are returned but not cached.
    const QByteArray stamp = stampOf(xkbRoot);
    std::vector<RegistryEntry> entries;
    if (!cacheDir.isEmpty() && readCache(cachePath(cacheDir), stamp, &entries))
        return entries;
    entries = parseRegistry(xkbRoot);
    // A registry that changed while it was read, or that gave nothing, is
    // not worth keeping.
    if (!cacheDir.isEmpty() && !entries.empty() && stampOf(xkbRoot) == stamp)
        writeCache(cacheDir, stamp, entries);
    return entries;
}

}  // namespace glifora
