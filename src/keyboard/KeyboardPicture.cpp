/*
 * Draws a keyboard from a geometry's key outlines, each cap labelled from the key of that name on
 * a layout. It lights keys for a character or a route, with their stroke numbers, and darkens keys
 * held down. measure() finds the first-size scale that fits every cap's texts. place() turns
 * millimetres into pixels after a resize, a font change or new caps, filling drawn_ index for
 * index with keys_. A state change repaints only that key.
 */
#include "keyboard/KeyboardPicture.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "keyboard/KeyboardPictureAccessible.h"
#include "platform/KeyboardLayout.h"
#include "rules/SequenceTexts.h"

namespace glifora {
namespace {

// Sizes on the drawing, in millimetres: a cap's inner margin and its corner
// radius.
constexpr qreal kPadding = 1.3;
constexpr qreal kCorner = 1.2;
// A cap's symbols are this much larger than its smaller texts (AltGr
// symbol, a named key's name), which are drawn in the widget's font at its
// own size when the picture has its first size.
constexpr qreal kLabelToSmall = 1.4;
// The least number of pixels per millimetre of the first size, and the
// least it shrinks to.
constexpr qreal kDefaultScale = 2.5;
constexpr qreal kLeastScale = 1.0;
constexpr int kMargin = 4;  // pixels around the keyboard

const QColor kFace{0xF7, 0xF7, 0xF7};
const QColor kPressedFace{0xBE, 0xBE, 0xBE};
const QColor kEdge{0x70, 0x70, 0x70};
const QColor kStrokeBadge{0x00, 0x00, 0x80};

// True only for four corners whose every edge, the closing one included, is vertical or
// horizontal; only such keys get rounded corners.
bool isAxisRectangle(const QPolygonF& outline) {
    if (outline.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QPointF a = outline[i];
        const QPointF b = outline[(i + 1) % 4];
        if (a.x() != b.x() && a.y() != b.y())
            return false;
    }
    return true;
}

// A named key's name is printed on as many lines as it has words where it
// is too wide for one; its widest word must fit.
QStringList nameWords(const QString& name) {
    return name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QFont atPixels(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

qreal widestOf(const QFontMetricsF& metrics, const QStringList& texts) {
    qreal widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The pixel size that fits a text in a width, no larger than `pixels`.
int fittedPixels(const QFont& base, int pixels, const QStringList& texts, qreal width) {
    const qreal widest = widestOf(QFontMetricsF(atPixels(base, pixels)), texts);
    // A text that fits, or measures nothing, keeps its size; the latter also keeps the division
    // below away from zero.
    if (widest <= width || widest <= 0)
        return pixels;
    // Shrinks in proportion to the overflow, rounded down, at least 1: 17 pixels, a text 60 wide
    // in a width of 45, gives 12.75, so 12.
    return std::max(1, static_cast<int>(pixels * width / widest));
}

}  // namespace

KeyboardPicture::KeyboardPicture(std::shared_ptr<const KeyboardLayout> layout,
                                 const KeyboardGeometry& geometry, bool spanish, QWidget* parent)
    : QWidget(parent), layout_(std::move(layout)), caps_(layout_), spanish_(spanish) {
    installKeyboardPictureAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    keys_.reserve(geometry.keys.size());
    for (const GeometryKey& g : geometry.keys) {
        Key key;
        key.name = g.name;
        // A geometry key for which keyOfName gives 0 keeps an empty cap and is never lit, held or
        // relabelled.
        key.keycode = layout_->keyOfName(g.name);
        key.outline = QPolygonF(QList<QPointF>(g.outline.begin(), g.outline.end()));
        if (key.keycode)
            key.cap = capLabel(*layout_, key.keycode, spanish_);
        key.accessibleName = capAccessibleName(key.cap);
        // The extent in millimetres is the union of all keys' bounds; sizing and placing measure
        // from its corner.
        extent_ = extent_.isNull() ? g.bounds() : extent_.united(g.bounds());
        keys_.push_back(std::move(key));
    }
    drawn_.resize(keys_.size());
    measure();
}

void KeyboardPicture::measure() {
    // The first size is the one at which every cap holds its texts with the
    // smaller ones at the font's own size: each word of a name, the symbols,
    // the plain symbol beside the AltGr one, and two lines of symbols.
    smallPixels_ = std::max(1, QFontInfo(font()).pixelSize());
    // At least a pixel above the small size: 12 gives round(16.8) = 17, while 1 gives 2 rather
    // than 1.
    labelPixels_ = std::max(smallPixels_ + 1, qRound(smallPixels_ * kLabelToSmall));
    const QFontMetricsF small(atPixels(font(), smallPixels_));
    const QFontMetricsF label(atPixels(font(), labelPixels_));
    const qreal gap = small.horizontalAdvance(QLatin1Char(' '));
    defaultScale_ = kDefaultScale;
    for (const Key& key : keys_) {
        const QSizeF size = key.outline.boundingRect().size();
        const CapLabel& cap = key.cap;
        qreal wide = 0;
        qreal tall = 0;
        if (!cap.name.isEmpty()) {
            const QStringList words = nameWords(cap.name);
            wide = widestOf(small, words);
            tall = small.height() * std::max<qsizetype>(1, words.size());
        } else if (!cap.empty()) {
            wide =
                std::max(label.horizontalAdvance(cap.shifted),
                         label.horizontalAdvance(cap.plain) +
                             (cap.altGr.isEmpty() ? 0 : gap + small.horizontalAdvance(cap.altGr)));
            tall = 2 * label.height();
        }
        // The scale only grows from kDefaultScale, to what the most demanding cap needs: the full
        // padding across, 0.6 of it down, as drawKey insets text.
        defaultScale_ = std::max({defaultScale_, scaleToHold(wide, size.width(), kPadding),
                                  scaleToHold(tall, size.height(), 0.6 * kPadding)});
    }
    updateGeometry();
}

void KeyboardPicture::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The first size comes from the widget's font, so a new font means a new scale, new placement
    // and a repaint.
    if (e->type() == QEvent::FontChange) {
        measure();
        place();
        update();
    }
}

KeyboardPicture::~KeyboardPicture() = default;

QSize KeyboardPicture::sizeHint() const {
    // A 300 × 120 drawing at 2.5 pixels per millimetre gives 750 × 300, plus the margins, 758 ×
    // 308.
    return (extent_.size() * defaultScale_).toSize() + QSize(2 * kMargin, 2 * kMargin);
}

QSize KeyboardPicture::minimumSizeHint() const {
    return (extent_.size() * kLeastScale).toSize() + QSize(2 * kMargin, 2 * kMargin);
}

void KeyboardPicture::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    place();
}

void KeyboardPicture::place() {
    // With no area there is nothing to place, and the divisions below would be by zero.
    if (extent_.isEmpty())
        return;
    const QRectF room = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The smaller ratio, so the drawing fits both ways; never negative when the widget is smaller
    // than its margins.
    scale_ = std::max<qreal>(
        0, std::min(room.width() / extent_.width(), room.height() / extent_.height()));
    origin_ = room.topLeft() + QPointF((room.width() - extent_.width() * scale_) / 2,
                                       (room.height() - extent_.height() * scale_) / 2);
    // The texts grow and shrink with the keys.
    const qreal grown = scale_ / defaultScale_;
    // At the first size grown is 1; at scale 5 against 2.5, a 17-pixel symbol size becomes 34
    // before fitting its cap.
    const int labelPixels = std::max(1, qRound(labelPixels_ * grown));
    const int smallPixels = std::max(1, qRound(smallPixels_ * grown));
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const Key& key = keys_[i];
        Drawn& d = drawn_[i];
        // Corners on whole pixels, edges through pixel centres: a crisp
        // one-pixel outline.
        QPolygonF outline;
        outline.reserve(key.outline.size());
        for (const QPointF& p : key.outline) {
            const QPointF at = origin_ + (p - extent_.topLeft()) * scale_;
            outline << QPointF(std::round(at.x()) + 0.5, std::round(at.y()) + 0.5);
        }
        d.rect = outline.boundingRect();
        d.shape = QPainterPath();
        // Only axis-aligned rectangles get rounded corners, with a radius that scales with the
        // keys; other outlines are drawn as their polygon.
        if (isAxisRectangle(key.outline)) {
            d.shape.addRoundedRect(d.rect, kCorner * scale_, kCorner * scale_);
        } else {
            d.shape.addPolygon(outline);
            d.shape.closeSubpath();
        }
        // Texts too wide for their cap are drawn smaller.
        const qreal width = d.rect.width() - 2 * kPadding * scale_;
        const CapLabel& cap = key.cap;
        d.label = font();
        d.label.setPixelSize(fittedPixels(font(), labelPixels, {cap.shifted, cap.plain}, width));
        d.small = font();
        // The small font must fit each word of the name and the AltGr symbol.
        d.small.setPixelSize(
            fittedPixels(font(), smallPixels, nameWords(cap.name) << cap.altGr, width));
    }
}

void KeyboardPicture::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Lit keys lie far apart (both Shift keys, say): only the keys in the
    // region, not in its bounding rectangle, are drawn again.
    const QRegion& dirty = e->region();
    // The widget is marked opaque, so nothing is cleared behind it: each dirty rectangle is filled
    // with the window colour first.
    for (const QRect& r : dirty) p.fillRect(r, palette().color(QPalette::Window));
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (dirty.intersects(drawn_[i].rect.toAlignedRect()))
            drawKey(p, keys_[i], drawn_[i]);
}

void KeyboardPicture::drawKey(QPainter& p, const Key& key, const Drawn& d) const {
    const QColor highlight = palette().color(QPalette::Highlight);
    // A key that is both lit and held gets the highlight darkened.
    QColor face = key.lit ? highlight : kFace;
    if (key.held)
        face = key.lit ? highlight.darker(130) : kPressedFace;
    p.setPen(QPen(kEdge, 1));
    p.setBrush(face);
    p.drawPath(d.shape);

    const qreal pad = kPadding * scale_;
    QRectF inner = d.rect.adjusted(pad, pad * 0.6, -pad, -pad * 0.6);
    // A held key's cap sinks a little.
    if (key.held)
        inner.translate(std::max<qreal>(1, 0.4 * scale_), std::max<qreal>(1, 0.4 * scale_));
    p.setPen(key.lit ? palette().color(QPalette::HighlightedText)
                     : palette().color(QPalette::WindowText));
    const CapLabel& cap = key.cap;
    // A named key shows its name wrapped and centred; other keys show shifted top left, plain
    // bottom left and AltGr bottom right.
    if (!cap.name.isEmpty()) {
        p.setFont(d.small);
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, cap.name);
    } else {
        p.setFont(d.label);
        if (!cap.shifted.isEmpty())
            p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, cap.shifted);
        if (!cap.plain.isEmpty())
            p.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, cap.plain);
        if (!cap.altGr.isEmpty()) {
            p.setFont(d.small);
            p.drawText(inner, Qt::AlignRight | Qt::AlignBottom, cap.altGr);
        }
    }
    if (!key.strokes.isEmpty()) {
        // The stroke's number in the cap's top right corner.
        QFont badgeFont = d.small;
        badgeFont.setBold(true);
        const QFontMetricsF metrics(badgeFont);
        const qreal h = metrics.height();
        // At least as wide as tall, so one digit sits in a circle and a list such as "1 2" in a
        // pill.
        const qreal w = std::max(h, metrics.horizontalAdvance(key.strokes) + h / 2);
        const QRectF badge(inner.right() - w, inner.top(), w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(kStrokeBadge);
        p.drawRoundedRect(badge, h / 2, h / 2);
        p.setPen(Qt::white);
        p.setFont(badgeFont);
        p.drawText(badge, Qt::AlignCenter, key.strokes);
    }
}

void KeyboardPicture::showCharacter(int code, bool sequences) {
    code_ = code;
    sequences_ = sequences;
    setCaps(layout_);
    const std::vector<LitKey> lit = litKeys(*layout_, code, sequences);
    lightsNothing_ = lit.empty();
    light(lit);
    setAccessibleDescription(keyCell(*layout_, code, spanish_, sequences).text);
}

void KeyboardPicture::showRoute(int code, const std::vector<LitKey>& lit,
                                std::shared_ptr<const KeyboardLayout> keymap,
                                const QString& description) {
    code_ = code;
    // A route may bring its own keymap for the caps; without one, the picture's layout labels
    // them.
    setCaps(keymap ? std::move(keymap) : layout_);
    lightsNothing_ = lit.empty();
    light(lit);
    setAccessibleDescription(description);
}

void KeyboardPicture::setCaps(std::shared_ptr<const KeyboardLayout> keymap) {
    // The same layout object leaves the caps as they are, sparing a relabel and a full repaint.
    if (keymap == caps_)
        return;
    caps_ = std::move(keymap);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        Key& key = keys_[i];
        if (!key.keycode)
            continue;
        key.cap = capLabel(*caps_, key.keycode, spanish_);
        key.accessibleName = capAccessibleName(key.cap);
    }
    // New texts need new fitted font sizes, so the keys are placed again before the whole picture
    // repaints.
    place();
    update();
}

void KeyboardPicture::light(const std::vector<LitKey>& lit) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        Key& key = keys_[i];
        bool on = false;
        QStringList strokes;
        for (const LitKey& l : lit) {
            if (key.keycode == 0 || l.key != key.keycode)
                continue;
            on = true;
            if (l.stroke > 0)
                strokes << QString::number(l.stroke);
        }
        // Each number once, in the order met: strokes 1, 1 and 2 on one key read "1 2"; a stroke
        // of 0 lights the key without a number.
        strokes.removeDuplicates();
        const QString numbers = strokes.join(QLatin1Char(' '));
        if (on != key.lit || numbers != key.strokes) {
            key.lit = on;
            key.strokes = numbers;
            changed(i);
        }
    }
}

void KeyboardPicture::setKeyHeld(std::uint32_t keycode, bool held) {
    // Keycode 0 would match the geometry keys the layout left without a keycode.
    if (keycode == 0)
        return;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].keycode == keycode && keys_[i].held != held) {
            keys_[i].held = held;
            changed(i);
        }
    }
}

void KeyboardPicture::releaseKeys() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].held) {
            keys_[i].held = false;
            changed(i);
        }
    }
}

void KeyboardPicture::changed(std::size_t index) {
    // Grown a pixel each way, so that the one-pixel outline drawn on half-pixel positions is
    // repainted whole.
    update(drawn_[index].rect.toAlignedRect().adjusted(-1, -1, 1, 1));
    if (QAccessible::isActive())
        keyStateChanged(this, static_cast<int>(index));
}

QRectF KeyboardPicture::keyRect(std::size_t index) const {
    return index < drawn_.size() ? drawn_[index].rect : QRectF();
}

int KeyboardPicture::keyAt(const QPointF& pos) const {
    // The first key whose drawn shape holds the point, or -1 when none does.
    for (std::size_t i = 0; i < drawn_.size(); ++i)
        if (drawn_[i].shape.contains(pos))
            return static_cast<int>(i);
    return -1;
}

}  // namespace glifora
