#include "widgets/TextRoom.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>

namespace glifora {

int textHeight(const QLabel* label) {
    return label->heightForWidth(label->width());
}

void growToText(QLabel* label) {
    const int needed = textHeight(label);
    if (needed > label->height())
        label->resize(label->width(), needed);
}

void keepInkInside(QLabel* label) {
    // The first line's baseline stands the font's ascent below the top.
    const int ascent = QFontMetrics(label->font()).ascent();
    const int rise = -inkOf(label->font(), label->text()).top() - ascent;
    label->setContentsMargins(0, std::max(0, rise), 0, 0);
}

QRect inkOf(const QFont& font, const QString& text) {
    return QFontMetricsF(font).tightBoundingRect(text).toAlignedRect().adjusted(-1, -1, 1, 1);
}

}  // namespace glifora
