#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/KeyboardGeometry.h"
#include "rules/CapLabels.h"
#include "rules/LitKeys.h"

namespace glifora {

class KeyboardLayout;

// The keyboard drawn from its geometry, scaled to the widget with its
// proportions kept: every key with what its cap prints, the keys that type
// the current character lit, and the keys held on the real keyboard drawn
// pressed. Keys, caps and names are worked out once; a new character or a
// key going down repaints only the keys that change.
class KeyboardPicture : public QWidget {
    Q_OBJECT
public:
    // One key of the picture.
    struct Key {
        QString name;              // XKB name, "AC11"
        std::uint8_t keycode = 0;  // 0 when the keymap has no such key
        QPolygonF outline;         // millimetres, from the drawing's top left
        CapLabel cap;
        QString accessibleName;
        bool lit = false;
        // The strokes of a sequence the key belongs to, "1" or "1 2"; empty
        // for a single key.
        QString strokes;
        bool held = false;
    };

    KeyboardPicture(std::shared_ptr<const KeyboardLayout> layout, const KeyboardGeometry& geometry,
                    bool spanish, QWidget* parent = nullptr);
    ~KeyboardPicture() override;

    // Lights the keys of a code's key column text (dead-key and Compose
    // sequences included when shown), and describes them to screen readers.
    void showCharacter(int code, bool sequences);
    // Lights the keys of another way to type a code, as `lit` names them on
    // `keymap`, the keymap the route is pressed on, whose caps the picture
    // shows until the next character; `description` is what a screen
    // reader hears.
    void showRoute(int code, const std::vector<LitKey>& lit,
                   std::shared_ptr<const KeyboardLayout> keymap, const QString& description);
    // The keymap whose caps are drawn: the layout's own, or a route's.
    const KeyboardLayout* capsLayout() const { return caps_.get(); }
    int code() const { return code_; }
    // Whether no key types the current character.
    bool lightsNothing() const { return lightsNothing_; }

    // A key of the real keyboard, by X keycode, went down or up.
    void setKeyHeld(std::uint32_t keycode, bool held);
    void releaseKeys();

    const std::vector<Key>& keys() const { return keys_; }
    // Where a key is drawn, in the widget's coordinates.
    QRectF keyRect(std::size_t index) const;
    // Which key is drawn at a point; -1 for none.
    int keyAt(const QPointF& pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // How a key is drawn at the present size, worked out on resize.
    struct Drawn {
        QRectF rect;
        QPainterPath shape;
        QFont label;  // the shifted and plain symbols
        QFont small;  // AltGr symbol and the named key's name
    };
    // The first size and the texts' sizes at it, from the keys and the font.
    void measure();
    void place();
    void drawKey(QPainter& p, const Key& key, const Drawn& drawn) const;
    // Repaints the keys that changed and tells screen readers.
    void changed(std::size_t index);
    void light(const std::vector<LitKey>& lit);
    // Draws the caps of another keymap (or the layout's own again).
    void setCaps(std::shared_ptr<const KeyboardLayout> keymap);

    std::shared_ptr<const KeyboardLayout> layout_;
    std::shared_ptr<const KeyboardLayout> caps_;
    bool spanish_ = false;
    std::vector<Key> keys_;
    std::vector<Drawn> drawn_;
    QRectF extent_;    // of all keys, millimetres
    qreal scale_ = 0;  // pixels per millimetre at the present size
    // Pixels per millimetre of the first size, and the pixel sizes of the
    // symbols and of the smaller texts at it.
    qreal defaultScale_ = 1;
    int labelPixels_ = 1;
    int smallPixels_ = 1;
    QPointF origin_;  // where the extent's top left is drawn
    int code_ = -1;
    bool sequences_ = false;
    bool lightsNothing_ = false;
};

}  // namespace glifora
