#pragma once

#include <QWidget>
#include <memory>

class QFormLayout;
class QLabel;

namespace glifora {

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
    QLabel* addLine(const char* name, const QString& heading);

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
