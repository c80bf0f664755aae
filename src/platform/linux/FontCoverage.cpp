#include "platform/linux/FontCoverage.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace glifora {

struct FontCoverage::Union {
    FcCharSet* set = nullptr;
    ~Union() {
        if (set)
            FcCharSetDestroy(set);
    }
};

FontCoverage::FontCoverage(QString configFile) : configFile_(std::move(configFile)) {}

FontCoverage::~FontCoverage() = default;

namespace {

template <typename T, void (*destroy)(T*)>
struct Destroyer {
    void operator()(T* p) const { destroy(p); }
};
using ConfigPtr = std::unique_ptr<FcConfig, Destroyer<FcConfig, FcConfigDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, Destroyer<FcPattern, FcPatternDestroy>>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, Destroyer<FcObjectSet, FcObjectSetDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, Destroyer<FcFontSet, FcFontSetDestroy>>;

}  // namespace

void FontCoverage::gather() {
    union_ = std::make_unique<Union>();
    ConfigPtr own;  // null: the current configuration
    if (!configFile_.isEmpty()) {
        own.reset(FcConfigCreate());
        const QByteArray path = configFile_.toLocal8Bit();
        if (!own ||
            !FcConfigParseAndLoad(own.get(), reinterpret_cast<const FcChar8*>(path.constData()),
                                  FcTrue) ||
            !FcConfigBuildFonts(own.get()))
            return;
    } else if (!FcInit()) {
        return;
    }
    // Listed by their character sets alone, faces that share one (the
    // styles of a family, mostly) come back once.
    const PatternPtr all(FcPatternCreate());
    const ObjectSetPtr wanted(FcObjectSetBuild(FC_CHARSET, nullptr));
    if (!all || !wanted)
        return;
    const FontSetPtr faces(FcFontList(own.get(), all.get(), wanted.get()));
    union_->set = FcCharSetCreate();
    if (!faces || !union_->set)
        return;
    for (int i = 0; i < faces->nfont; ++i) {
        FcCharSet* set = nullptr;
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &set) == FcResultMatch && set)
            FcCharSetMerge(union_->set, set, nullptr);
    }
}

bool FontCoverage::has(char32_t c) {
    if (!union_)
        gather();
    return union_->set && FcCharSetHasChar(union_->set, static_cast<FcChar32>(c));
}

int FontCoverage::count() {
    if (!union_)
        gather();
    return union_->set ? static_cast<int>(FcCharSetCount(union_->set)) : 0;
}

}  // namespace glifora
