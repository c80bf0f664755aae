#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

class QFormLayout;

namespace glifora {

// One value of the details. A screen reader hears it by its heading
// ("Código") as its name and the value as its text.
class DetailValue : public QLabel {
    Q_OBJECT
public:
    DetailValue(const QString& heading, QWidget* parent);

    QString heading() const { return accessibleName(); }
    // Shows the value and tells assistive technology of the new text.
    void setValue(const QString& value);
};

class CharacterIndex;
class GlyphCoverage;
class RelatedLinks;
struct RelatedCharacter;
class KeyboardLayout;
struct RouteIndex;

// The details of the selected result: the character large, its names, its
// code in hexadecimal and decimal, its UTF-8 bytes and UTF-16 units, its
// HTML entity, its category and block, the keys that type it with the
// same words in a sentence, and, for a character the layout does not type,
// every other way to type it with its sentence, the Unicode input last.
class CharacterDetails : public QWidget {
    Q_OBJECT
public:
    CharacterDetails(const CharacterIndex& index, const GlyphCoverage& coverage,
                     std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                     QWidget* parent = nullptr);

    void setSequencesShown(bool shown);
    // The other ways to type what the layout does not, found later than the
    // rest; null lists none (before they are found, or switched off).
    void setRoutes(std::shared_ptr<const RouteIndex> routes);
    // Shows a code point; nothing at all before the first.
    void showCharacter(char32_t c);
    void clear();
    // The chosen family changed: the large character draws again.
    void familyChanged();

    // The value of a line, by its heading's object name ("names", "code",
    // "utf8", "utf16", "html", "category", "block", "keys", "routes").
    QString line(const QString& name) const;
    // A line of related characters by its object name ("canonical",
    // "compatibility", "seeAlso", "equivalents"): its links, in order.
    RelatedLinks* related(const QString& name) const;

Q_SIGNALS:
    // A related character's link was chosen.
    void characterChosen(char32_t c);

private:
    DetailValue* addLine(const char* name, const QString& heading);
    // The other ways line's text for a code; empty when it lists none.
    QString routesText(char32_t c) const;
    RelatedLinks* addRelated(const char* name, const QString& heading);
    // The related characters of c: each line's links, a line without any
    // hidden.
    void showRelated(char32_t c);
    RelatedCharacter relatedOf(char32_t c) const;

    const CharacterIndex& index_;
    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_;
    bool sequences_ = true;
    std::shared_ptr<const RouteIndex> routes_;
    bool shown_ = false;
    char32_t current_ = 0;
    // A related character's link had the focus when the details were
    // cleared: the next character's first link takes it.
    bool linkFocused_ = false;
    class LargeCharacter* large_;
    QFormLayout* form_;
    // The related characters, each heading above its links.
    QFormLayout* related_;
};

}  // namespace glifora
