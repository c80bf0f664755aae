#include "find/GlyphCoverage.h"

#include <QChar>
#include <utility>

#include "rules/FindTexts.h"
#include "widgets/Design.h"

namespace glifora {

GlyphCoverage::GlyphCoverage(std::function<bool(char32_t)> installed, FamilyDrawing drawing)
    : installed_(std::move(installed)), drawing_(std::move(drawing)) {}

void GlyphCoverage::setFamily(const QString& family) {
    family_ = family;
    alone_ = inChosenFamily(QFont(), family);
    metrics_.emplace(alone_);
    // Asked without waiting, the platform starts reading its fonts now,
    // while the window is being made.
    if (drawing_)
        drawing_(U'\0', false);
}

bool GlyphCoverage::covers(char32_t c) const {
    switch (QChar::category(static_cast<uint>(c))) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
    }
    return metrics_ && metrics_->inFontUcs4(static_cast<uint>(c));
}

GlyphCoverage::Drawn GlyphCoverage::drawn(char32_t c) const {
    if (covers(c))
        return Drawn::ByFamily;
    if (drawing_) {
        const std::optional<QString> other = drawing_(c, true);
        return other && !other->isEmpty() ? Drawn::ByAnother : Drawn::ByNone;
    }
    // Qt's fallback cannot say it: where no font has the glyph it draws the
    // first font's box, which looks like a glyph of its own.
    return !installed_ || installed_(c) ? Drawn::ByAnother : Drawn::ByNone;
}

QFont GlyphCoverage::font(char32_t c, int pixels) const {
    QFont font = covers(c) ? alone_ : QFont(family_);
    font.setPixelSize(pixels);
    return font;
}

std::optional<QString> GlyphCoverage::otherFamily(char32_t c, bool wait) const {
    if (!drawing_)
        return std::nullopt;
    return drawing_(c, wait);
}

std::optional<QRawFont> GlyphCoverage::otherFont(const QString& family, int pixels,
                                                 bool mayWait) const {
    if (others_.has(family, pixels))
        return others_.font(family, pixels);
    // Loading takes some of each frame's 16 ms at most, a few fonts at a
    // time; the rest come in the frames after.
    constexpr qint64 frameMs = 16, loadingShareMs = 6;
    if (!frame_.isValid() || frame_.elapsed() >= frameMs) {
        frame_.start();
        loadingMs_ = 0;
    }
    if (!mayWait && loadingMs_ >= loadingShareMs)
        return std::nullopt;
    QElapsedTimer loading;
    loading.start();
    QRawFont font = others_.font(family, pixels);
    loadingMs_ += loading.elapsed();
    return font;
}

const BilingualText* drawnText(GlyphCoverage::Drawn drawn) {
    switch (drawn) {
        case GlyphCoverage::Drawn::ByAnother:
            return &FindTexts::NotInFont;
        case GlyphCoverage::Drawn::ByNone:
            return &FindTexts::NoInstalledFont;
        case GlyphCoverage::Drawn::ByFamily:
            break;
    }
    return nullptr;
}

}  // namespace glifora
