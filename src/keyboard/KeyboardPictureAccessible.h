#pragma once

#include <QAccessibleWidget>
#include <vector>

namespace glifora {

class KeyboardPicture;

// What a screen reader reads of the keyboard picture: the picture, described
// by the key column's text of the current character, with one button per key,
// named by its cap, checked when lit and pressed when held.
class KeyboardPictureAccessible : public QAccessibleWidget {
public:
    explicit KeyboardPictureAccessible(KeyboardPicture* picture);
    ~KeyboardPictureAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    KeyboardPicture* picture() const;
    // The keys' interfaces, made when first asked for; the cache owns them.
    mutable std::vector<QAccessible::Id> children_;
};

// Makes the picture's interface the one Qt gives for a KeyboardPicture; once
// per program.
void installKeyboardPictureAccessibility();
// Tells screen readers that a key's lit or held state changed.
void keyStateChanged(KeyboardPicture* picture, int index);

}  // namespace glifora
