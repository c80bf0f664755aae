#pragma once

#include <QWidget>
#include <vector>

#include "widgets/ClickLabel.h"

namespace glifora {

// One related character in the details: the character, its code and name
// as a link, then its keys. A click, Enter or Space selects it; a screen
// reader hears a link with its press action.
class CharacterLink : public ClickLabel {
    Q_OBJECT
public:
    CharacterLink(char32_t c, const QString& named, const QString& keys, const QString& keysWords,
                  QWidget* parent);

    char32_t character() const { return c_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    char32_t c_;
};

// What one line of related characters lists: each character, what its link
// reads and its keys, in words too.
struct RelatedCharacter {
    char32_t c = 0;
    QString named;      // "é U+00E9 LATIN SMALL LETTER E WITH ACUTE"
    QString keys;       // as the key column writes them, or a route's cell
    QString keysWords;  // the same in words
};

// A line of the details' related characters: one link per character, one
// under the other. Choosing one says which.
class RelatedLinks : public QWidget {
    Q_OBJECT
public:
    explicit RelatedLinks(QWidget* parent);

    void setCharacters(const std::vector<RelatedCharacter>& characters);
    // The characters listed, in order.
    std::vector<char32_t> characters() const;
    std::vector<CharacterLink*> links() const;

Q_SIGNALS:
    void chosen(char32_t c);

private:
    std::vector<CharacterLink*> links_;
};

}  // namespace glifora
