#include "find/FamilyFonts.h"

#include <QFont>
#include <algorithm>

#include "widgets/Design.h"

namespace glifora {

bool FamilyFonts::has(const QString& family, int pixels) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const Kept& k) { return k.pixels == pixels && k.family == family; });
}

QRawFont FamilyFonts::font(const QString& family, int pixels) {
    const auto known = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) {
        return k.pixels == pixels && k.family == family;
    });
    if (known != kept_.end()) {
        kept_.splice(kept_.begin(), kept_, known);
        return kept_.front().font;
    }
    QFont font = inChosenFamily(QFont(), family);
    font.setPixelSize(pixels);
    // The family's own engine, for no script in particular: the toolkit
    // neither checks the family's languages nor looks for a fallback.
    kept_.push_front({family, pixels, QRawFont::fromFont(font)});
    if (kept_.size() > static_cast<std::size_t>(Capacity))
        kept_.pop_back();
    return kept_.front().font;
}

}  // namespace glifora
