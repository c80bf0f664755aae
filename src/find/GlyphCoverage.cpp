#include "find/GlyphCoverage.h"

#include <QChar>
#include <utility>

#include "rules/FindTexts.h"
#include "widgets/Design.h"

namespace glifora {

GlyphCoverage::GlyphCoverage(std::function<bool(char32_t)> installed)
    : installed_(std::move(installed)) {}

void GlyphCoverage::setFamily(const QString& family) {
    family_ = family;
    alone_ = inChosenFamily(QFont(), family);
    metrics_.emplace(alone_);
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
    // Qt's fallback cannot say it: where no font has the glyph it draws the
    // first font's box, which looks like a glyph of its own.
    return !installed_ || installed_(c) ? Drawn::ByAnother : Drawn::ByNone;
}

QFont GlyphCoverage::font(char32_t c, int pixels) const {
    QFont font = covers(c) ? alone_ : QFont(family_);
    font.setPixelSize(pixels);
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
