/*
 * Makes the keyboard picture readable by screen readers. A factory, installed once, gives Qt a
 * grouping interface for each KeyboardPicture, and that interface offers one button child per key.
 * The key children have no QObject of their own: each holds the picture through a guarded pointer
 * plus its index, and reads name, lit and held state from the picture's keys on every query.
 * Children are registered on first request and their ids cached, so repeated queries return the
 * same interface, and the parent's destructor deletes them. keyStateChanged is what announces a
 * changed lit or held flag.
 */
#include "keyboard/KeyboardPictureAccessible.h"

#include <QPointer>

#include "keyboard/KeyboardPicture.h"

namespace glifora {
namespace {

// One key of the picture; it has no object of its own.
class KeyAccessible : public QAccessibleInterface {
public:
    KeyAccessible(KeyboardPicture* picture, int index) : picture_(picture), index_(index) {}

    KeyboardPicture* picture() const { return picture_; }
    int index() const { return index_; }

    bool isValid() const override {
        // A key stays valid while its picture still exists, since the QPointer becomes null once
        // the widget is destroyed, and while its index is below the picture's current key count.
        return picture_ && index_ < static_cast<int>(picture_->keys().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return picture_ ? picture_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // Qt's lookup for the picture goes through the installed factory, so the parent is a
        // KeyboardPictureAccessible.
        return QAccessible::queryAccessibleInterface(picture_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return key().accessibleName;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // keyRect is in widget coordinates and toAlignedRect rounds outward to whole pixels; the
        // shift by the widget's global origin is needed because accessibility rectangles are in
        // screen coordinates.
        const QRect r = picture_->keyRect(static_cast<std::size_t>(index_)).toAlignedRect();
        return r.translated(picture_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !picture_->isVisible();
        // Being checkable lets a lit key be announced as checked, and pressed mirrors a key held
        // on the real keyboard.
        s.checkable = true;
        s.checked = key().lit;
        s.pressed = key().held;
        return s;
    }

private:
    const KeyboardPicture::Key& key() const {
        return picture_->keys()[static_cast<std::size_t>(index_)];
    }

    QPointer<KeyboardPicture> picture_;
    int index_;
};

QAccessibleInterface* pictureFactory(const QString& className, QObject* object) {
    // Comparing the class name first lets the factory decline every other class before
    // qobject_cast confirms the object.
    if (className == QLatin1String(KeyboardPicture::staticMetaObject.className()))
        if (auto* picture = qobject_cast<KeyboardPicture*>(object))
            return new KeyboardPictureAccessible(picture);
    return nullptr;
}

}  // namespace

KeyboardPictureAccessible::KeyboardPictureAccessible(KeyboardPicture* picture)
    : QAccessibleWidget(picture, QAccessible::Grouping) {}

KeyboardPictureAccessible::~KeyboardPictureAccessible() {
    // A zero id is a slot that child() never filled, so only registered interfaces are deleted.
    for (const QAccessible::Id id : children_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

KeyboardPicture* KeyboardPictureAccessible::picture() const {
    return static_cast<KeyboardPicture*>(widget());
}

int KeyboardPictureAccessible::childCount() const {
    return static_cast<int>(picture()->keys().size());
}

QAccessibleInterface* KeyboardPictureAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Resizing to the current key count on every call keeps the cache in step with the keys; new
    // slots start at zero, meaning not yet registered.
    children_.resize(static_cast<std::size_t>(childCount()), 0);
    QAccessible::Id& id = children_[static_cast<std::size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new KeyAccessible(picture(), index));
    return QAccessible::accessibleInterface(id);
}

int KeyboardPictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* key = dynamic_cast<const KeyAccessible*>(child);
    // Only a key of this same picture has an index here; a key from another picture gives -1.
    return key && key->picture() == picture() ? key->index() : -1;
}

QAccessibleInterface* KeyboardPictureAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates, so they are mapped into the picture first; keyAt gives -1 for
    // any point off every key.
    const int index = picture()->keyAt(picture()->mapFromGlobal(QPointF(x, y)));
    return index < 0 ? nullptr : child(index);
}

void installKeyboardPictureAccessibility() {
    // The static local is initialised only once, so the factory is installed at most once however
    // often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void keyStateChanged(KeyboardPicture* picture, int index) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
    if (!iface)
        return;
    QAccessible::State changes;
    // Both flags are set because the caller does not say which one changed, so one event covers
    // both lit and held.
    changes.checked = true;
    changes.pressed = true;
    QAccessibleStateChangeEvent e(iface->child(index), changes);
    QAccessible::updateAccessibility(&e);
}

}  // namespace glifora
