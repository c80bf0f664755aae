#include "table/CharacterTable.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "platform/KeyboardLayout.h"
#include "routes/RouteService.h"
#include "rules/CharacterInfo.h"
#include "rules/ClipboardText.h"
#include "rules/InkPlacement.h"
#include "rules/MessageTexts.h"
#include "rules/Routes.h"
#include "rules/RowTexts.h"
#include "rules/SequenceTexts.h"
#include "table/StringGrid.h"
#include "widgets/Design.h"
#include "widgets/TextRoom.h"

namespace glifora {

CharacterTable::CharacterTable(TStringGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {}

void CharacterTable::writeHeader() {
    for (int c = 0; c < TStringGrid::ColCount; ++c) grid_->setCells(c, 0, headerText(c, spanish_));
}

void CharacterTable::writeRows(std::shared_ptr<const KeyboardLayout> layout) {
    layout_ = std::move(layout);
    if (routes_)
        routes_->setLayout(layout_);
    const TStringGrid::ChangeBatch batch(*grid_);
    for (int code = 0; code <= 255; ++code) {
        const int row = code + 1;
        grid_->setCells(0, row, altText(code));
        grid_->setCells(3, row, hexText(code));
        grid_->setCells(4, row, binaryText(code));
        grid_->setCells(5, row, octalText(code));
    }
    writeKeyColumn();
}

void CharacterTable::setSequencesShown(bool shown) {
    if (shown == sequencesShown_)
        return;
    sequencesShown_ = shown;
    if (layout_)
        writeKeyColumn();
}

void CharacterTable::writeKeyColumn() {
    const TStringGrid::ChangeBatch batch(*grid_);
    for (int code = 0; code <= 255; ++code) {
        const int row = code + 1;
        const KeyCell cell = keyCell(*layout_, code, spanish_, sequencesShown_);
        grid_->setCells(2, row, cell.text);
        grid_->setCellTip(2, row, cell.tip);
        grid_->setCellColor(2, row, cell.tip.isEmpty() ? QColor() : clTeal);
    }
    writeRouteCells();
    // Every key text is read whole without hovering: the column is as wide
    // as its longest text, and the grid scrolls sideways when the row no
    // longer fits.
    grid_->fitColumnToTexts(2);
}

void CharacterTable::setRoutes(RouteService* routes) {
    routes_ = routes;
    if (!routes_)
        return;
    connect(routes_, &RouteService::routesFound, this, [this] {
        if (layout_) {
            writeRouteCells();
            grid_->fitColumnToTexts(2);
        }
    });
    if (layout_)
        routes_->setLayout(layout_);
}

void CharacterTable::setRoutesShown(bool shown) {
    if (shown == routesShown_)
        return;
    routesShown_ = shown;
    if (layout_) {
        writeRouteCells();
        grid_->fitColumnToTexts(2);
    }
}

const Route* CharacterTable::shownRoute(int code) const {
    if (!routesShown_ || !routes_ || !layout_ || !grid_->Cells(2, code + 1).isEmpty())
        return nullptr;
    return routes_->cellRoute(layout_.get(), code);
}

void CharacterTable::writeRouteCells() {
    const TStringGrid::ChangeBatch batch(*grid_);
    for (int code = 0; code <= 255; ++code) {
        const Route* route = shownRoute(code);
        grid_->setCellRoute(2, code + 1, route ? routeCellText(*route, spanish_) : QString(),
                            route ? route->sentence.in(spanish_) : QString());
    }
}

void CharacterTable::setGridFamily(const QString& family) {
    QFont f = grid_->font();
    f.setFamily(family);
    grid_->setFont(f);
    if (layout_)
        grid_->fitColumnToTexts(2);
}

void CharacterTable::setCharacterFamily(const QString& family) {
    characterFamily_ = family;
    cellFontValid_ = false;
}

void CharacterTable::drawCharacter(int col, int row, const QRect& rect, QPainter* painter) const {
    if (row <= 0 || col != 1 || !painter)
        return;
    // With no family chosen the cell keeps only its background.
    if (characterFamily_.isEmpty())
        return;
    if (!cellFontValid_ || painter->font() != cellBase_) {
        cellBase_ = painter->font();
        cellFont_ = inChosenFamily(cellBase_, characterFamily_);
        cellFont_.setPointSize(12);
        // The row's other texts stand at the top of their room, the grid's
        // font's ascent above their baseline.
        cellBaseline_ =
            TStringGrid::textRoom(QRect(0, 0, 1, 1)).top() + QFontMetricsF(cellBase_).ascent();
        cellGlyphs_.fill(CellGlyph{});
        cellFontValid_ = true;
    }
    const int code = row - 1;
    const QString text(QChar(static_cast<char16_t>(code)));
    // The character on the row's baseline, 10 pixels in; drawn smaller where
    // its ink is taller than the cell (fonts with a tall line), and moved up
    // or down only where its ink would leave the cell (marks above the
    // font's ascent, descenders below its descent).
    CellGlyph& glyph = cellGlyphs_[static_cast<std::size_t>(code)];
    if (glyph.room != rect.size()) {
        // The room starts where the character does.
        const QSize room(std::max(1, rect.width() - 10), rect.height());
        glyph.font = cellFont_;
        glyph.ink = inkOf(cellFont_, text);
        if (glyph.ink.height() > room.height() || glyph.ink.width() > room.width()) {
            glyph.font = fittedToRoom(cellFont_, text, room);
            glyph.ink = inkOf(glyph.font, text);
        }
        glyph.room = rect.size();
    }
    const QPointF at(rect.left() + 10, rect.top() + cellBaseline_);
    const int baseline = qFloor(at.y());
    const qreal down = shiftInto(glyph.ink.top() + baseline, glyph.ink.bottom() + baseline,
                                 rect.top(), rect.bottom());
    painter->setFont(glyph.font);
    // The pen stays as the grid prepared it: navy, or the highlight text colour.
    painter->drawText(at + QPointF(0, down), text);
}

void CharacterTable::redraw() {
    try {
        // The cells live in the viewport: redraw them now.
        grid_->viewport()->repaint();
    } catch (const std::exception&) {
        QMessageBox::information(grid_->window(), QStringLiteral("Glifora"),
                                 MessageTexts::RepaintFailed.in(spanish_));
    }
}

void CharacterTable::clicked() {
    const TGridRect s = grid_->Selection();
    const ClickInfo info = clickInfo(s.Top, s.Bottom, spanish_, AvisoMostrado);
    AvisoMostrado = info.promptShown;
    // A row whose key cell shows a route ends its text with the route in words.
    const Route* route = s.Top == s.Bottom ? shownRoute(s.Top - 1) : nullptr;
    if (route)
        Q_EMIT statusText((info.write ? info.text + QStringLiteral(". ") : QString()) +
                          route->sentence.in(spanish_));
    else if (info.write)
        Q_EMIT statusText(info.text);
}

void CharacterTable::copySelection() {
    const TGridRect range = grid_->Selection();
    if (copyNeedsConsent(range)) {
        const auto answer =
            QMessageBox::question(grid_->window(), MessageTexts::CopyWarningTitle.in(spanish_),
                                  MessageTexts::CopyWarning.in(spanish_),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    const QString text =
        clipboardText(range, [this](int col, int row) { return grid_->Cells(col, row); });
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // The clipboard reports no failure of its own: read the text back. When
    // it did not take the text, the user is told and the old content stays.
    if (clipboard->text() != text)
        QMessageBox::critical(grid_->window(), QStringLiteral("Glifora"),
                              MessageTexts::ClipboardFailed.in(spanish_));
}

void CharacterTable::selectPrintables() {
    // Out of the control characters first: the full stop becomes current.
    if (grid_->Row() <= 32)
        grid_->setRow(47);
    grid_->setSelection(TGridRect{5, 33, 0, 256});
}

void CharacterTable::selectAll() {
    grid_->setSelection(TGridRect{5, 1, 0, 256});
}

void CharacterTable::selectCharacter(char32_t c) {
    if (c > 255)
        return;
    if (grid_->Col() != 1)
        grid_->setCol(1);
    const int row = static_cast<int>(c) + 1;
    if (grid_->Row() != row)
        grid_->setRow(row);
}

}  // namespace glifora
