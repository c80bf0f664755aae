#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>

class QPainter;

namespace glifora {

class KeyboardLayout;
class RouteService;
struct Route;
class TStringGrid;

// The character table: the texts of its rows, the character column drawn in
// the chosen family, the character information of a click, copying to the
// clipboard and the selection commands. Questions and errors go to message
// boxes over the grid's window.
class CharacterTable : public QObject {
    Q_OBJECT
public:
    explicit CharacterTable(TStringGrid* grid, QObject* parent = nullptr);

    // Language of the header, the status texts and the messages.
    void setSpanish(bool spanish) { spanish_ = spanish; }

    void writeHeader();
    // The 256 rows, codes 0 to 255, with the keys that type them on a layout.
    void writeRows(std::shared_ptr<const KeyboardLayout> layout);
    // Whether the key column shows, for a code that no single key types, the
    // dead-key or Compose sequence that does. Rows already written change
    // at once.
    void setSequencesShown(bool shown);
    bool sequencesShown() const { return sequencesShown_; }
    // Where the key column's empty cells find another way to type their
    // character; asked again for each layout the rows are written for.
    void setRoutes(RouteService* routes);
    // Whether empty key cells show those ways (in their own style, never
    // copied), and the status text of their rows ends with them in words.
    void setRoutesShown(bool shown);
    bool routesShown() const { return routesShown_; }
    // The family the grid's own texts are drawn in.
    void setGridFamily(const QString& family);

    // The family of the character column; empty draws no character.
    void setCharacterFamily(const QString& family);
    // Draws the character of a cell of the character column.
    void drawCharacter(int col, int row, const QRect& rect, QPainter* painter) const;
    // Redraws the cells now, in the character column's family; tells the
    // user when that fails.
    void redraw();

    // A click ended: tells the selected character's information.
    void clicked();
    // Copies the selection, asking first when it holds control characters.
    void copySelection();
    void selectPrintables();
    void selectAll();
    // Makes the character's cell current; codes above 255 change nothing.
    void selectCharacter(char32_t c);

Q_SIGNALS:
    // A text for the status bar.
    void statusText(const QString& text);

private:
    void writeKeyColumn();
    void writeRouteCells();
    // The route the key cell of a code shows, null when it shows none.
    const Route* shownRoute(int code) const;

    TStringGrid* grid_;
    std::shared_ptr<const KeyboardLayout> layout_;  // of the rows written
    bool sequencesShown_ = false;
    RouteService* routes_ = nullptr;
    bool routesShown_ = false;
    QString characterFamily_;
    // The character column's font, made from the grid's font of the cell
    // being painted; rebuilt when either changes, not for every cell.
    mutable QFont cellBase_;
    mutable QFont cellFont_;
    // The row's baseline below the cell's top.
    mutable qreal cellBaseline_ = 0;
    // Each code's character in that font, measured when first drawn: the
    // font it is drawn in (smaller where it would not fit the cell) and its ink.
    struct CellGlyph {
        QFont font;
        QRect ink;
        QSize room;  // of the cell it was measured for; empty before
    };
    mutable std::array<CellGlyph, 256> cellGlyphs_;
    mutable bool cellFontValid_ = false;
    bool spanish_ = false;
    // Whether the key prompt stands in the status bar since the last control
    // character was clicked.
    bool AvisoMostrado = false;
};

}  // namespace glifora
