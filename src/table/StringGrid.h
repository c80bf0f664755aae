#pragma once

#include <QTableView>
#include <array>

#include "rules/GridRect.h"

class QPainter;

namespace glifora {

class GridModel;

// A string grid of 6 columns and 257 rows; row 0 is the fixed header, drawn
// by the view's header. It keeps a current cell and an anchor, spanning the
// selection, and raises its events as a character table needs them:
//  - OnSelectCell before the current cell moves: mouse press without Shift,
//    keyboard navigation (with Shift too: the current cell moves, the anchor
//    stays), setCol/setRow. Not while a range is extended with the mouse
//    (drag, Shift+press: the anchor moves), nor for setSelection.
//  - OnClick after the selection changed: mouse release, keyboard navigation,
//    setCol/setRow. Not for setSelection.
//  - OnDrawCell after the grid painted a cell's background and text, with the
//    painter's font and pen prepared as the grid would draw that cell.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int ColCount = 6;
    static constexpr int RowCount = 257;

    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // A cell's tool tip, which screen readers also read as its description;
    // empty for none.
    QString cellTip(int col, int row) const;
    void setCellTip(int col, int row, const QString& tip);
    // Colour of a cell's text when it is not selected; an invalid colour
    // gives the grid's own. Selected cells keep the highlight's text colour.
    QColor cellColor(int col, int row) const;
    void setCellColor(int col, int row, const QColor& color);
    // What an empty cell shows instead of a text of its own: another way to
    // reach it, in grey italics, with its words as tool tip and accessible
    // description. Shown and read, never part of Cells (so never copied);
    // an empty text shows nothing.
    QString cellRoute(int col, int row) const;
    void setCellRoute(int col, int row, const QString& text, const QString& tip);
    // While one lives, the cells' changes are told to the view once, as one
    // range, when it goes: a column of 256 texts is one change, not 256.
    class ChangeBatch {
    public:
        explicit ChangeBatch(TStringGrid& grid);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        TStringGrid& grid_;
    };

    int Col() const { return current_.x(); }
    int Row() const { return current_.y(); }
    // Moving the current cell collapses the selection onto it. A value
    // outside the grid throws std::out_of_range("Grid index out of range").
    void setCol(int col);
    void setRow(int row);
    TGridRect Selection() const;
    // (Left, Top) becomes the anchor and (Right, Bottom) the current cell.
    void setSelection(const TGridRect& r);
    QPoint Anchor() const { return anchor_; }

    // Rectangle of a cell in viewport coordinates.
    QRect CellRect(int col, int row) const;
    // Where a cell's text is drawn within its rectangle.
    static QRect textRoom(const QRect& cell) { return cell.adjusted(2, 2, -2, 0); }
    // Widens a column to its longest text in the grid's font, or back to
    // its design width when every text fits that.
    void fitColumnToTexts(int col);
    // The width of the grid lines in device pixels at a device pixel ratio:
    // the same for every line, whole pixels at any scale.
    static int gridLineWidth(qreal devicePixelRatio);

Q_SIGNALS:
    void OnSelectCell(int ACol, int ARow, bool* CanSelect);
    void OnClick();
    void OnDrawCell(int ACol, int ARow, const QRect& Rect, QPainter* Canvas, bool selected);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void keyboardSearch(const QString&) override {}  // no type-ahead

private:
    friend class GridDelegate;
    QPoint cellAt(const QPoint& viewportPos, bool clamp) const;
    // Select-cell event, move (the anchor too when asked), scroll, click event.
    bool moveCurrent(QPoint cell, bool withAnchor);
    void moveAnchor(QPoint cell);
    void showSelection();
    bool navigate(QKeyEvent* e);

    GridModel* model_;
    QPoint current_{0, 1};  // (col, row)
    QPoint anchor_{0, 1};
    bool selecting_ = false;  // mouse button down after a press on a cell
};

}  // namespace glifora
