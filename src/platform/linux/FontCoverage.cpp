/*
 * Reads which installed fonts draw which code points from fontconfig and answers questions about
 * them from a FamilyCoverage. gather sorts the faces of a file's configuration or the current one,
 * ranks their families in that order and copies each character-set page into the coverage.
 * coverage() keeps the result in read_ once it is read. It either gathers on the caller's thread
 * or, with wait false, starts gather on another thread through reading_ and answers null until
 * that is ready.
 */
#include "platform/linux/FontCoverage.h"

#include <fontconfig/fontconfig.h>

#include <chrono>
#include <utility>

#include "platform/linux/FamilyCoverage.h"

namespace glifora {

FontCoverage::FontCoverage(QString configFile) : configFile_(std::move(configFile)) {}

FontCoverage::~FontCoverage() {
    if (reading_.valid())
        reading_.wait();
}

namespace {

template <typename T, void (*destroy)(T*)>
struct Destroyer {
    void operator()(T* p) const { destroy(p); }
};
using ConfigPtr = std::unique_ptr<FcConfig, Destroyer<FcConfig, FcConfigDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, Destroyer<FcPattern, FcPatternDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Destroyer<FcFontSet, FcFontSetDestroy>>;

// Each failure returns the empty coverage made first, so callers get an empty coverage rather than
// null.
std::unique_ptr<FamilyCoverage> gather(const QString& configFile) {
    auto coverage = std::make_unique<FamilyCoverage>();
    ConfigPtr own;  // null: the current configuration
    if (!configFile.isEmpty()) {
        own.reset(FcConfigCreate());
        const QByteArray path = configFile.toLocal8Bit();
        if (!own ||
            !FcConfigParseAndLoad(own.get(), reinterpret_cast<const FcChar8*>(path.constData()),
                                  FcTrue) ||
            !FcConfigBuildFonts(own.get()))
            return coverage;
    } else if (!FcInit()) {
        return coverage;
    }
    // Every face, best first for the default font (the system's sans in the
    // user's language): the order in which the system's own fallback would
    // try them. One sort for all; the toolkit's fallback sorts again for
    // each script it meets.
    const PatternPtr wanted(FcPatternCreate());
    if (!wanted)
        return coverage;
    FcConfigSubstitute(own.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // Trim false keeps faces whose characters earlier faces already cover, so every family gets a
    // rank.
    const FontSetPtr faces(FcFontSort(own.get(), wanted.get(), FcFalse, nullptr, &result));
    if (!faces)
        return coverage;
    for (int i = 0; i < faces->nfont; ++i) {
        FcChar8* family = nullptr;
        FcCharSet* set = nullptr;
        if (FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            !family || FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &set) != FcResultMatch ||
            !set)
            continue;
        // A repeated name gives back its first rank, so a family's later faces add pages under the
        // rank of its best face.
        const int rank = coverage->addFamily(QString::fromUtf8(reinterpret_cast<char*>(family)));
        FcChar32 map[FC_CHARSET_MAP_SIZE];
        FcChar32 next = 0;
        for (FcChar32 base = FcCharSetFirstPage(set, map, &next); base != FC_CHARSET_DONE;
             base = FcCharSetNextPage(set, map, &next)) {
            FamilyCoverage::PageBits bits{};
            for (std::size_t w = 0; w < bits.size(); ++w) bits[w] = map[w];
            // fontconfig gives the page's first code point: base 0x0400 (Cyrillic) becomes page 4.
            coverage->addPage(rank, base >> 8, bits);
        }
    }
    // Sorting once here keeps each addPage a plain append.
    coverage->finish();
    return coverage;
}

}  // namespace

// The first call with wait false starts the thread and returns null. Later calls with wait false
// poll it without blocking. A call with wait true blocks on get(). After get() the future is
// empty, and read_ answers every later call.
const FamilyCoverage* FontCoverage::coverage(bool wait) {
    if (read_)
        return read_.get();
    if (!reading_.valid()) {
        if (wait) {
            read_ = gather(configFile_);
            return read_.get();
        }
        reading_ = std::async(std::launch::async, gather, configFile_);
        return nullptr;
    }
    if (!wait && reading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    read_ = reading_.get();
    return read_.get();
}

bool FontCoverage::has(char32_t c) {
    // Waiting means the coverage is never null here.
    return coverage(true)->has(c);
}

int FontCoverage::count() {
    return coverage(true)->count();
}

std::optional<QString> FontCoverage::familyFor(char32_t c, bool wait) {
    const FamilyCoverage* read = coverage(wait);
    if (!read)
        return std::nullopt;
    return read->familyFor(c);
}

}  // namespace glifora
