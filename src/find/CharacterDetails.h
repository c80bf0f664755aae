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
class KeyboardLayout;

// The details of the selected result: the character large, its names, its
// code in hexadecimal and decimal, its UTF-8 bytes and UTF-16 units, its
// HTML entity, its category and block, and the keys that type it with the
// same words in a sentence.
class CharacterDetails : public QWidget {
    Q_OBJECT
public:
    CharacterDetails(const CharacterIndex& index, const GlyphCoverage& coverage,
                     std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                     QWidget* parent = nullptr);

    void setSequencesShown(bool shown);
    // Shows a code point; nothing at all before the first.
    void showCharacter(char32_t c);
    void clear();
    // The chosen family changed: the large character draws again.
    void familyChanged();

    // The value of a line, by its heading's object name ("names", "code",
    // "utf8", "utf16", "html", "category", "block", "keys").
    QString line(const QString& name) const;

private:
    DetailValue* addLine(const char* name, const QString& heading);

    const CharacterIndex& index_;
    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_;
    bool sequences_ = true;
    bool shown_ = false;
    char32_t current_ = 0;
    class LargeCharacter* large_;
    QFormLayout* form_;
};

}  // namespace glifora
