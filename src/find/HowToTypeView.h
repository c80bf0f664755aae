#pragma once

#include <QListView>
#include <memory>
#include <vector>

#include "rules/HowToType.h"

namespace glifora {

class GlyphCoverage;
class KeyboardLayout;
struct RouteIndex;

// "How to type it here": a text's characters, one cell each, each with the
// keys that type it on the layout in the key column's words. A character
// typed by the same keys as the one before says so instead of repeating
// them; one that no key types is framed with a dashed line and says so,
// with its other way to type it under it where one exists. Each cell is
// read by a screen reader as its character, described by its keys in words.
class HowToTypeView : public QListView {
    Q_OBJECT
public:
    HowToTypeView(const GlyphCoverage& coverage, std::shared_ptr<const KeyboardLayout> layout,
                  bool spanish, QWidget* parent = nullptr);

    void setText(const QString& text);
    void setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout);
    void setSequencesShown(bool shown);
    // The other ways to type what the layout does not; null shows none.
    void setRoutes(std::shared_ptr<const RouteIndex> routes);
    // The chosen family changed: the characters draw again.
    void familyChanged();

    const std::vector<TypingStep>& steps() const;
    // A cell's texts as shown: its keys line and its route line.
    QString keysText(int cell) const;
    QString routeText(int cell) const;

private:
    class Model;
    Model* model_;
};

}  // namespace glifora
