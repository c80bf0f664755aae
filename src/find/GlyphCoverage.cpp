#include "find/GlyphCoverage.h"

#include <QChar>

#include "widgets/Design.h"

namespace glifora {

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

QFont GlyphCoverage::font(char32_t c, int pixels) const {
    QFont font = covers(c) ? alone_ : QFont(family_);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace glifora
