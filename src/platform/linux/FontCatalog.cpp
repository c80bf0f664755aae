#include "platform/linux/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <QStringList>
#include <memory>

namespace glifora {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

// fontconfig names a face that carries no family name after its file, less
// the last extension: "cursor.pcf" for cursor.pcf.gz. Only such names that
// still hold a dot are taken for unnamed, so a real family "Foo" in Foo.ttf
// stays listed.
bool isNamedAfterItsFile(FcPattern* face, const QString& family) {
    if (!family.contains(QLatin1Char('.')))
        return false;
    FcChar8* file = nullptr;
    if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch || !file)
        return false;
    QString base = QString::fromUtf8(reinterpret_cast<const char*>(file));
    base = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    return base == family;
}

// The faces of a configuration (null: the current one) that match a
// pattern, with the objects asked for; null when fontconfig gives none.
std::unique_ptr<FcFontSet, FontSetDeleter> facesOf(FcConfig* config, FcPattern* pattern,
                                                   bool withFile) {
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> wanted(
        withFile ? FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SCALABLE, FC_FILE, nullptr)
                 : FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SCALABLE, nullptr));
    if (!pattern || !wanted)
        return nullptr;
    return std::unique_ptr<FcFontSet, FontSetDeleter>(FcFontList(config, pattern, wanted.get()));
}

// Adds what a face is made of to its family's entry.
void addKinds(FcPattern* face, FontFamily& entry) {
    FcBool scalable = FcTrue;
    if (FcPatternGetBool(face, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
        entry.raster = true;
    FcChar8* format = nullptr;
    if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) == FcResultMatch && format) {
        const QByteArray f(reinterpret_cast<const char*>(format));
        // OpenType with PostScript outlines reports "CFF"; it counts with TrueType.
        if (f == "TrueType" || f == "CFF")
            entry.trueType = true;
    }
}

// Groups the faces of a configuration (null: the current one) by family.
// Asked without their files, fontconfig gives one pattern per family and
// kind rather than one per file: a few hundred small patterns where a
// desktop has thousands of files. Only a name that may be a file's (it holds
// a dot) is asked again with its files.
std::vector<FontFamily> familiesOf(FcConfig* config) {
    std::unique_ptr<FcPattern, PatternDeleter> all(FcPatternCreate());
    const auto faces = facesOf(config, all.get(), false);
    if (!faces)
        return {};

    std::vector<FontFamily> families;
    QHash<QString, std::size_t> indexOf;
    const auto entryOf = [&](const QString& name) -> FontFamily& {
        auto found = indexOf.constFind(name);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(name, families.size());
            families.push_back(FontFamily{name, false, false});
        }
        return families[*found];
    };
    QStringList dotted;
    for (int i = 0; i < faces->nfont; ++i) {
        FcPattern* face = faces->fonts[i];
        FcChar8* family = nullptr;
        if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !family || !*family)
            continue;  // nothing to list it under
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (name.contains(QLatin1Char('.'))) {
            if (!dotted.contains(name))
                dotted << name;
            continue;
        }
        addKinds(face, entryOf(name));
    }
    for (const QString& name : dotted) {
        const QByteArray utf8 = name.toUtf8();
        std::unique_ptr<FcPattern, PatternDeleter> named(FcPatternCreate());
        if (!named || !FcPatternAddString(named.get(), FC_FAMILY,
                                          reinterpret_cast<const FcChar8*>(utf8.constData())))
            continue;
        const auto filed = facesOf(config, named.get(), true);
        for (int i = 0; filed && i < filed->nfont; ++i) {
            FcPattern* face = filed->fonts[i];
            FcChar8* family = nullptr;
            // Faces listed under the name in another place of their list
            // belong to their own first name, met above.
            if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !family ||
                QString::fromUtf8(reinterpret_cast<const char*>(family)) != name ||
                isNamedAfterItsFile(face, name))
                continue;
            addKinds(face, entryOf(name));
        }
    }
    return families;
}

// A configuration of its own from a file, its fonts built; null when the
// file does not load.
std::unique_ptr<FcConfig, ConfigDeleter> loadConfig(const QString& configFile) {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcConfigCreate());
    if (!config)
        return nullptr;
    const QByteArray path = configFile.toLocal8Bit();
    if (!FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(path.constData()),
                              FcTrue) ||
        !FcConfigBuildFonts(config.get()))
        return nullptr;
    return config;
}

}  // namespace

std::vector<FontFamily> installedFontFamilies() {
    if (!FcInit())
        return {};
    return familiesOf(nullptr);
}

std::vector<FontFamily> fontFamiliesOfConfig(const QString& configFile) {
    const std::unique_ptr<FcConfig, ConfigDeleter> config = loadConfig(configFile);
    return config ? familiesOf(config.get()) : std::vector<FontFamily>{};
}

QString fontconfigMatch(const QString& name, const QString& configFile) {
    std::unique_ptr<FcConfig, ConfigDeleter> own;
    if (!configFile.isEmpty()) {
        own = loadConfig(configFile);
        if (!own)
            return {};
    } else if (!FcInit()) {
        return {};
    }
    const QByteArray family = name.toUtf8();
    std::unique_ptr<FcPattern, PatternDeleter> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("")));
    if (!pattern ||
        !FcPatternAddString(pattern.get(), FC_FAMILY,
                            reinterpret_cast<const FcChar8*>(family.constData())) ||
        !FcConfigSubstitute(own.get(), pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternDeleter> match(
        FcFontMatch(own.get(), pattern.get(), &result));
    FcChar8* matched = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch ||
        !matched)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

}  // namespace glifora
