#pragma once

// Whether the texts of a window fit their room: each label, button and menu
// item is measured with its own font, wrapped where it wraps, and compared
// with the place it is drawn in. Every cut text is described in a list.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyleOption>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

#include "table/StringGrid.h"

namespace glifora::test {

inline QString describe(const QWidget* w, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(w->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Where a label draws its text: its contents less margin and indent.
inline QRect labelRoom(const QLabel* l) {
    const QRect r = l->contentsRect();
    int m = l->margin();
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    return r.adjusted(m + std::max(indent, 0), m, -m, -m);
}

// The size a label's text needs within the width of its room, measured as
// the label measures itself: without centring, which only adds rounding.
inline QSize labelNeeds(const QLabel* l, int width) {
    int flags = l->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    else
        width = 100000;
    // A label with a buddy underlines its mnemonic and draws no '&'.
    if (l->buddy())
        flags |= Qt::TextShowMnemonic;
    return l->fontMetrics().boundingRect(QRect(0, 0, width, 100000), flags, l->text()).size();
}

inline void checkLabel(const QLabel* l, QStringList& cut) {
    if (l->text().isEmpty() || !l->isVisibleTo(l->window()))
        return;
    const QRect room = labelRoom(l);
    const QSize needed = labelNeeds(l, room.width());
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << describe(l, l->text(), needed, room.size());
}

// A push button draws its icon, a 4-pixel gap and its text inside the
// style's contents rectangle.
inline void checkPushButton(const QPushButton* b, QStringList& cut) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    const QFontMetrics fm = b->fontMetrics();
    QSize needed = fm.size(Qt::TextShowMnemonic, b->text());
    if (!b->icon().isNull())
        needed = QSize(needed.width() + b->iconSize().width() + 4,
                       std::max(needed.height(), b->iconSize().height()));
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << describe(b, b->text(), needed, room.size());
}

// A tool button draws its text inside its frame.
inline void checkToolButton(const QToolButton* b, QStringList& cut) {
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const QRect room = b->rect().adjusted(frame, frame, -frame, -frame);
    const QSize needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << describe(b, b->text(), needed, room.size());
}

// A check box draws its text beside its indicator.
inline void checkCheckBox(const QCheckBox* b, QStringList& cut) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    const QSize needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << describe(b, b->text(), needed, room.size());
}

// A menu sizes itself to its items; each item's text must still fit the
// item's place beside the check and arrow columns.
// Each top-level item of a tree whole in its row, without the tree scrolled
// sideways.
inline void checkTreeItems(QTreeWidget* tree, QStringList& cut) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        const QFont font = item->font(0);
        const QRect room = tree->visualItemRect(item);
        const int margin =
            2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 2;
        const QSize needed(QFontMetrics(font).horizontalAdvance(item->text(0)) + margin,
                           QFontMetrics(font).height());
        const int right = tree->viewport()->width();
        if (room.left() + needed.width() > right || needed.height() > room.height())
            cut << describe(tree, item->text(0), needed, QSize(right - room.left(), room.height()));
    }
}

inline void checkMenu(QMenu* menu, QStringList& cut) {
    menu->ensurePolished();
    menu->adjustSize();
    const QFontMetrics fm = menu->fontMetrics();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QRect room = menu->actionGeometry(a);
        const QSize needed = fm.size(Qt::TextShowMnemonic, a->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << describe(menu, a->text(), needed, room.size());
        if (a->menu())
            checkMenu(a->menu(), cut);
    }
}

// Each section title of a header within the place the style draws it: the
// section less the style's margins, in the header's font (bold where the
// header marks the current section so).
inline void checkHeader(const QHeaderView* h, QStringList& cut) {
    if (!h->isVisibleTo(h->window()) || !h->model())
        return;
    QFont font = h->font();
    if (h->highlightSections())
        font.setBold(true);
    const QFontMetrics fm(font);
    const bool across = h->orientation() == Qt::Horizontal;
    for (int i = 0; i < h->count(); ++i) {
        const QString text = h->model()->headerData(i, h->orientation()).toString();
        if (h->isSectionHidden(i) || text.isEmpty())
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.section = i;
        opt.text = text;
        opt.textAlignment = h->defaultAlignment();
        opt.orientation = h->orientation();
        opt.rect = across ? QRect(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height())
                          : QRect(0, h->sectionViewportPosition(i), h->width(), h->sectionSize(i));
        const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        const QSize needed = fm.size(Qt::TextSingleLine, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("%1 section %2 \"%3\": needs %4x%5, has %6x%7")
                       .arg(h->parentWidget() ? h->parentWidget()->objectName() : h->objectName())
                       .arg(i)
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
}

// Each cell text of a grid column, in the grid's font, within the place the
// grid draws it: the cell less its padding. An empty cell that shows a
// route is measured with the route's text in italics, as it is drawn.
inline void checkGridColumn(const TStringGrid* grid, int col, QStringList& cut) {
    QFont italic = grid->font();
    italic.setItalic(true);
    const QFontMetrics own = grid->fontMetrics();
    const QFontMetrics routes(italic);
    for (int row = 1; row < TStringGrid::RowCount; ++row) {
        const bool route = grid->Cells(col, row).isEmpty();
        const QString text = route ? grid->cellRoute(col, row) : grid->Cells(col, row);
        const QRect room = TStringGrid::textRoom(grid->CellRect(col, row));
        const QSize needed = (route ? routes : own).size(Qt::TextSingleLine, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("row %1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(row)
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
}

// Each cell text of a view's column, in the font the model gives it (the
// view's own, italic for a route), within the place the style draws it:
// the cell less the focus frame's margin and a pixel on each side.
inline void checkViewColumn(const QAbstractItemView* view, int col, QStringList& cut) {
    const QAbstractItemModel* model = view->model();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, col);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QVariant fontRole = index.data(Qt::FontRole);
        const QFont font =
            fontRole.isValid() ? fontRole.value<QFont>().resolve(view->font()) : view->font();
        const QRect room = view->visualRect(index).adjusted(margin, 0, -margin, 0);
        const QSize needed = QFontMetrics(font).size(Qt::TextSingleLine, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("%1 row %2 \"%3\": needs %4x%5, has %6x%7")
                       .arg(view->objectName())
                       .arg(row)
                       .arg(text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
}

// Where an image of 32-bit pixels, white before drawing, holds ink outside
// a rectangle given in the image's own (device-independent) pixels; empty
// when nowhere.
inline QString inkOutside(const QImage& image, const QRect& inside) {
    const qreal ratio = image.devicePixelRatio();
    const QRect device(
        QPoint(qFloor(inside.left() * ratio), qFloor(inside.top() * ratio)),
        QPoint(qCeil((inside.right() + 1) * ratio) - 1, qCeil((inside.bottom() + 1) * ratio) - 1));
    constexpr QRgb white = 0xFFFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool rowInside = y >= device.top() && y <= device.bottom();
        for (int x = 0; x < image.width(); ++x) {
            if (rowInside && x == device.left())
                x = device.right() + 1;  // the inside of this row is not looked at
            if (x < image.width() && line[x] != white)
                return QStringLiteral("ink at %1,%2 outside %3,%4..%5,%6 (device pixels)")
                    .arg(x)
                    .arg(y)
                    .arg(device.left())
                    .arg(device.top())
                    .arg(device.right())
                    .arg(device.bottom());
        }
    }
    return {};
}

// Every visible label and button of a window.
inline QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    for (const QLabel* l : window->findChildren<QLabel*>()) checkLabel(l, cut);
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        if (auto* push = qobject_cast<const QPushButton*>(b))
            checkPushButton(push, cut);
        else if (auto* tool = qobject_cast<const QToolButton*>(b))
            checkToolButton(tool, cut);
        else if (auto* box = qobject_cast<const QCheckBox*>(b))
            checkCheckBox(box, cut);
    }
    return cut;
}

// The character column's cells whose ink leaves them, each drawn one row
// down in an image with room for ink to stray on every side.
inline QStringList cutCharacterCells(TStringGrid* grid, qreal ratio) {
    QStringList cut;
    const QRect cell = grid->CellRect(1, 1);
    const QRect inside = cell.translated(20, grid->rowHeight(0) - cell.top());
    QImage image((inside.size() + QSize(40, 2 * grid->rowHeight(0))) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (int row = 1; row < TStringGrid::RowCount; ++row) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(grid->font());
        p.setPen(Qt::black);
        Q_EMIT grid->OnDrawCell(1, row, inside, &p, false);
        p.end();
        const QString outside = inkOutside(image, inside);
        if (!outside.isEmpty())
            cut << QStringLiteral("cell of %1: %2").arg(row - 1).arg(outside);
    }
    return cut;
}

}  // namespace glifora::test
