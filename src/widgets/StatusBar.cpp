/*
 * Holds one status text and splits it with statusParts at each paint. The public centredPartRect
 * uses the same 3-pixel inset as paintEvent, so it reports where the centred part is drawn.
 */
#include "widgets/StatusBar.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>

#include "rules/StatusText.h"

namespace glifora {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // Fixed at 19 pixels, with no size grip.
    setFixedHeight(19);
    setAccessibleName(QString());
}

void TStatusBar::setSimpleText(const QString& text) {
    // Repeating the current text emits nothing and sends no accessibility event.
    if (text == text_)
        return;
    text_ = text;
    // Screen readers hear the whole text.
    setAccessibleName(spokenStatus(text));
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
    update();
    Q_EMIT simpleTextChanged(text_);
}

void TStatusBar::paintEvent(QPaintEvent* e) {
    QStatusBar::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = rect().adjusted(3, 0, -3, 0);
    const StatusParts parts = statusParts(text_);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts.left);
    if (parts.centred) {
        QRect place = centredPartRect(r, parts.left, parts.centre);
        // Widened to the bar's right edge, so a pushed-right centred part is not cut short.
        place.setRight(std::max(place.right(), r.right()));  // overhangs are not clipped
        p.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts.centre);
    }
}

QRect TStatusBar::centredPartRect() const {
    const StatusParts parts = statusParts(text_);
    if (!parts.centred)
        return {};
    return centredPartRect(rect().adjusted(3, 0, -3, 0), parts.left, parts.centre);
}

// Centred in the bar; when it would meet the left part, it stands two
// spaces right of it instead.
QRect TStatusBar::centredPartRect(const QRect& bar, const QString& left,
                                  const QString& centre) const {
    const QFontMetrics fm = fontMetrics();
    const int width = fm.horizontalAdvance(centre);
    // Example: a bar starting at 3 and 200 wide, with a centre 60 wide, gives x = 73. A left part
    // 80 wide, with a space of 4, ends at 83, so x becomes 91.
    int x = bar.left() + (bar.width() - width) / 2;
    const int leftEnd = bar.left() + fm.horizontalAdvance(left);
    if (!left.isEmpty())
        x = std::max(x, leftEnd + 2 * fm.horizontalAdvance(QLatin1Char(' ')));
    return QRect(x, bar.top(), width, bar.height());
}

}  // namespace glifora
