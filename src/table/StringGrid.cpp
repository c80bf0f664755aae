#include "table/StringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "widgets/Design.h"

namespace glifora {
namespace {

constexpr int kDesignWidths[TStringGrid::ColCount] = {57, 62, 109, 60, 85, 52};

// The width of a column's widest text. Shaping all 256 texts costs more than
// the rest of the table's start, so each is first estimated from its
// characters' advances, which kerning, marks and fallback glyphs change only
// a little, and only the texts that could be the widest are shaped.
template <typename Cells>
int widestText(const Cells& cells, int col, const QFontMetrics& fm) {
    const auto shapedWidth = [&fm](const QString& text) {
        return fm.size(Qt::TextSingleLine, text).width();
    };
    QHash<char16_t, int> advances;
    std::vector<std::pair<int, const QString*>> estimates;
    int widestEstimate = 0;
    int widest = 0;
    for (std::size_t row = 1; row < cells.size(); ++row) {
        const QString& text = cells[row][col];
        if (text.isEmpty())
            continue;
        // Characters beyond the first plane have no advance of their own
        // here: such a text is always shaped.
        if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); })) {
            widest = std::max(widest, shapedWidth(text));
            continue;
        }
        int estimate = 0;
        for (const QChar c : text) {
            auto it = advances.constFind(c.unicode());
            if (it == advances.cend())
                it = advances.insert(c.unicode(), fm.horizontalAdvance(c));
            estimate += std::max(*it, 0);
        }
        estimates.emplace_back(estimate, &text);
        widestEstimate = std::max(widestEstimate, estimate);
    }
    // Nothing more to measure: the font's engine (the routes' italic one,
    // before any route is found) is never loaded for nothing.
    if (estimates.empty())
        return widest;
    // A generous margin: whatever a text's shaping takes back or adds, one
    // far below the widest estimate is never the widest.
    const int threshold = widestEstimate - widestEstimate / 5 - fm.averageCharWidth();
    for (const auto& [estimate, text] : estimates) {
        if (estimate >= threshold)
            widest = std::max(widest, shapedWidth(*text));
    }
    return widest;
}

// Paints a grid line in whole device pixels: `width` of them, ending where
// the logical pixel at `at` ends (the last pixel of a cell with its line), from
// `from` to `to` along the line. Drawn in logical pixels, a line one pixel
// wide is one device pixel at one place and two at the next when the scale
// is 1.5; the cells' fills are rounded to device pixels the same way, so a
// line ends where the next cell starts.
void fillGridLine(QPainter* p, Qt::Orientation o, int at, int from, int to, int width,
                  const QColor& color) {
    p->save();
    // From the painter's coordinates to the device's pixels, everything included.
    const QTransform toDevice = p->deviceTransform();
    QRect line;
    if (o == Qt::Vertical) {
        const int end = qRound(toDevice.map(QPointF(at + 1, 0)).x());
        const int top = qRound(toDevice.map(QPointF(0, from)).y());
        const int bottom = qRound(toDevice.map(QPointF(0, to + 1)).y());
        line = QRect(end - width, top, width, bottom - top);
    } else {
        const int end = qRound(toDevice.map(QPointF(0, at + 1)).y());
        const int left = qRound(toDevice.map(QPointF(from, 0)).x());
        const int right = qRound(toDevice.map(QPointF(to + 1, 0)).x());
        line = QRect(left, end - width, right - left, width);
    }
    // Drawn in the device's own pixels: logical and device coincide.
    p->setWorldTransform(toDevice.inverted(), true);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->fillRect(line, color);
    p->restore();
}

}  // namespace

int TStringGrid::gridLineWidth(qreal devicePixelRatio) {
    return std::max(1, qFloor(devicePixelRatio));
}

// The header row: the sections in the information colour, each with its
// grid lines at the right and the bottom, drawn as the grid's are.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // The row is as high as the design makes it (fixed) and each column as
    // wide as the grid sets it: a section's text is never measured for its
    // size. Qt would measure it in a bold face the row never draws, a font
    // loaded for that alone before the first paint.
    QSize sectionSizeFromContents(int logicalIndex) const override {
        return {sectionSize(logicalIndex), height()};
    }
    void paintEvent(QPaintEvent* e) override {
        QHeaderView::paintEvent(e);
        QPainter p(viewport());
        p.setClipRegion(e->region());
        const int width = TStringGrid::gridLineWidth(viewport()->devicePixelRatioF());
        const QColor color = palette().color(QPalette::Mid);
        const int height = viewport()->height();
        const int end = std::min(length() - offset(), viewport()->width()) - 1;
        for (int i = 0; i < count(); ++i) {
            const int right = sectionViewportPosition(i) + sectionSize(i) - 1;
            if (right >= 0 && right <= end)
                fillGridLine(&p, Qt::Vertical, right, 0, height - 1, width, color);
        }
        fillGridLine(&p, Qt::Horizontal, height - 1, 0, end, width, color);
    }
};

// Cell texts of the grid. Model row r is grid row r + 1; grid row 0 is the
// header. Column 1 has no text of its own, but screen readers hear the row's
// character there.
class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    std::array<std::array<QString, TStringGrid::ColCount>, TStringGrid::RowCount> cells;
    std::array<std::array<QString, TStringGrid::ColCount>, TStringGrid::RowCount> tips;
    std::array<std::array<QColor, TStringGrid::ColCount>, TStringGrid::RowCount> colors;
    // Shown in an empty cell only, with its tip.
    std::array<std::array<QString, TStringGrid::ColCount>, TStringGrid::RowCount> routes;
    std::array<std::array<QString, TStringGrid::ColCount>, TStringGrid::RowCount> routeTips;

    // Whether the cell shows a route rather than a text of its own.
    bool showsRoute(int row, int col) const {
        return cells[row][col].isEmpty() && !routes[row][col].isEmpty();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : TStringGrid::RowCount - 1;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : TStringGrid::ColCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const bool route = showsRoute(index.row() + 1, index.column());
        const QString& text = route ? routes[index.row() + 1][index.column()]
                                    : cells[index.row() + 1][index.column()];
        if (role == Qt::DisplayRole)
            return text;
        if (role == Qt::AccessibleTextRole) {
            if (index.column() == 1)
                return spokenCharacter(index.row());
            return text.trimmed();
        }
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
            const QString& tip = route ? routeTips[index.row() + 1][index.column()]
                                       : tips[index.row() + 1][index.column()];
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) &&
            section >= 0 && section < TStringGrid::ColCount)
            return cells[0][section];
        if (o == Qt::Vertical && role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void changed(int col, int row) {
        if (row == 0) {
            Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
        } else if (batches_ > 0) {
            pending_ = pending_.united(QRect(col, row - 1, 1, 1));
        } else {
            Q_EMIT dataChanged(index(row - 1, col), index(row - 1, col));
        }
    }
    void beginBatch() { ++batches_; }
    void endBatch() {
        if (--batches_ > 0 || pending_.isNull())
            return;
        const QRect changed = std::exchange(pending_, QRect());
        Q_EMIT dataChanged(index(changed.top(), changed.left()),
                           index(changed.bottom(), changed.right()));
    }

private:
    int batches_ = 0;
    QRect pending_;  // model cells changed in the open batch

    static QString spokenCharacter(int code) {
        const QChar c(static_cast<char16_t>(code));
        if (c.isPrint() && !c.isSpace())
            return QString(c);
        return QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
};

// Paints a cell as the grid does: background, then the cell's text in the
// grid's font, then the grid's draw event over it.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = grid_->palette();
        p->save();
        // The background reaches under the cell's grid lines, which the grid
        // draws over it in whole device pixels: where a logical pixel covers
        // more device pixels than the line, they take the cell's colour.
        p->fillRect(option.rect.adjusted(0, 0, 1, 1),
                    selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        const bool route = grid_->model_->showsRoute(index.row() + 1, index.column());
        QFont font = grid_->font();
        // A route is told from the layout's own keys by its italics and its
        // mark as well as its grey.
        font.setItalic(route);
        p->setFont(font);
        const QColor own =
            route ? clRouteGrey : grid_->model_->colors[index.row() + 1][index.column()];
        p->setPen(selected        ? pal.color(QPalette::HighlightedText)
                  : own.isValid() ? own
                                  : pal.color(QPalette::Text));
        const QRect textRect = TStringGrid::textRoom(option.rect);
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
        Q_EMIT grid_->OnDrawCell(index.column(), index.row() + 1, option.rect, p, selected);
        p->restore();
    }

private:
    TStringGrid* grid_;
};

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setHorizontalHeader(new GridHeader(this));
    // The view keeps a pixel for each grid line and draws none: paintEvent
    // draws them in whole device pixels.
    setGridStyle(Qt::NoPen);
    // Hidden before the rows arrive: a shown row header would measure the
    // labels of its 256 rows for a width it never uses.
    verticalHeader()->hide();
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);  // the grid keeps its own selection
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setAutoScroll(false);
    setFocusPolicy(Qt::StrongFocus);
    // Keys reach the grid as plain key events; dead keys are composed by the window.
    setAttribute(Qt::WA_InputMethodEnabled, false);

    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(23);
    verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(23);
    header->setMinimumSectionSize(1);
    for (int c = 0; c < ColCount; ++c) setColumnWidth(c, kDesignWidths[c]);
    // The header row in the information colour, as a fixed row.
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: #FFFFE1; color: #000080;"
                       " border: none; padding-left: 2px; }"));
    showSelection();
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    QPainter p(viewport());
    p.setClipRegion(e->region());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int width = gridLineWidth(viewport()->devicePixelRatioF());
    const QRect dirty = e->region().boundingRect();
    const int firstRow = std::max(0, rowAt(dirty.top()));
    int lastRow = rowAt(dirty.bottom());
    if (lastRow < 0)
        lastRow = model_->rowCount({}) - 1;
    int firstCol = columnAt(dirty.left());
    if (firstCol < 0)
        firstCol = 0;
    int lastCol = columnAt(dirty.right());
    if (lastCol < 0)
        lastCol = ColCount - 1;
    // The lines end with the last row and column, as the cells do.
    const int right = columnViewportPosition(ColCount - 1) + columnWidth(ColCount - 1) - 1;
    const int bottom = rowViewportPosition(RowCount - 2) + rowHeight(RowCount - 2) - 1;
    const int top = std::max(dirty.top(), 0);
    const int left = std::max(dirty.left(), 0);
    for (int row = firstRow; row <= lastRow; ++row) {
        const int at = rowViewportPosition(row) + rowHeight(row) - 1;
        fillGridLine(&p, Qt::Horizontal, at, left, std::min(dirty.right(), right), width, color);
    }
    for (int col = firstCol; col <= lastCol; ++col) {
        const int at = columnViewportPosition(col) + columnWidth(col) - 1;
        fillGridLine(&p, Qt::Vertical, at, top, std::min(dirty.bottom(), bottom), width, color);
    }
}

QRegion TStringGrid::visualRegionForSelection(const QItemSelection& selection) const {
    // A cell's background reaches under its grid lines.
    QRegion region;
    for (const QRect& r : QTableView::visualRegionForSelection(selection))
        region += r.adjusted(0, 0, 1, 1);
    return region;
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        return {};
    return model_->cells[row][col];
}

TStringGrid::ChangeBatch::ChangeBatch(TStringGrid& grid) : grid_(grid) {
    grid_.model_->beginBatch();
}

TStringGrid::ChangeBatch::~ChangeBatch() {
    grid_.model_->endBatch();
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        throw std::out_of_range("Grid index out of range");
    model_->cells[row][col] = text;
    model_->changed(col, row);
}

QString TStringGrid::cellTip(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        return {};
    return model_->tips[row][col];
}

void TStringGrid::setCellTip(int col, int row, const QString& tip) {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        throw std::out_of_range("Grid index out of range");
    model_->tips[row][col] = tip;
    model_->changed(col, row);
}

QColor TStringGrid::cellColor(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        return {};
    return model_->colors[row][col];
}

void TStringGrid::setCellColor(int col, int row, const QColor& color) {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        throw std::out_of_range("Grid index out of range");
    model_->colors[row][col] = color;
    model_->changed(col, row);
}

QString TStringGrid::cellRoute(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        return {};
    return model_->routes[row][col];
}

void TStringGrid::setCellRoute(int col, int row, const QString& text, const QString& tip) {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount)
        throw std::out_of_range("Grid index out of range");
    model_->routes[row][col] = text;
    model_->routeTips[row][col] = tip;
    model_->changed(col, row);
}

void TStringGrid::setCol(int col) {
    if (col < 0 || col >= ColCount)
        throw std::out_of_range("Grid index out of range");
    if (col != current_.x())
        moveCurrent({col, current_.y()}, true);
}

void TStringGrid::setRow(int row) {
    if (row < 1 || row >= RowCount)
        throw std::out_of_range("Grid index out of range");
    if (row != current_.y())
        moveCurrent({current_.x(), row}, true);
}

TGridRect TStringGrid::Selection() const {
    return {std::min(current_.x(), anchor_.x()), std::min(current_.y(), anchor_.y()),
            std::max(current_.x(), anchor_.x()), std::max(current_.y(), anchor_.y())};
}

void TStringGrid::setSelection(const TGridRect& r) {
    const auto clampCol = [](int c) { return std::clamp(c, 0, ColCount - 1); };
    const auto clampRow = [](int r) { return std::clamp(r, 1, RowCount - 1); };
    anchor_ = {clampCol(r.Left), clampRow(r.Top)};
    current_ = {clampCol(r.Right), clampRow(r.Bottom)};
    showSelection();
}

QRect TStringGrid::CellRect(int col, int row) const {
    if (row < 1 || row >= RowCount)
        return {};
    return visualRect(model_->index(row - 1, col));
}

void TStringGrid::fitColumnToTexts(int col) {
    if (col < 0 || col >= ColCount)
        throw std::out_of_range("Grid index out of range");
    QFont italic = font();
    italic.setItalic(true);
    const int widest = std::max(widestText(model_->cells, col, QFontMetrics(font())),
                                widestText(model_->routes, col, QFontMetrics(italic)));
    // The cell's rectangle leaves out the grid line at its right.
    const int lineWidth = showGrid() ? 1 : 0;
    const int room = textRoom(QRect(0, 0, kDesignWidths[col] - lineWidth, 1)).width();
    setColumnWidth(col, std::max(kDesignWidths[col], kDesignWidths[col] + widest - room));
}

QPoint TStringGrid::cellAt(const QPoint& pos, bool clamp) const {
    QModelIndex index = indexAt(pos);
    if (index.isValid())
        return {index.column(), index.row() + 1};
    if (!clamp)
        return {-1, -1};
    // Dragging outside the cells: the nearest cell in each direction.
    int col = columnAt(std::clamp(pos.x(), 0, viewport()->width() - 1));
    if (col < 0)
        col = pos.x() < 0 ? 0 : ColCount - 1;
    int row = rowAt(std::clamp(pos.y(), 0, viewport()->height() - 1));
    if (row < 0)
        row = RowCount - 2;
    return {col, row + 1};
}

bool TStringGrid::moveCurrent(QPoint cell, bool withAnchor) {
    bool canSelect = true;
    Q_EMIT OnSelectCell(cell.x(), cell.y(), &canSelect);
    if (!canSelect)
        return false;
    current_ = cell;
    if (withAnchor)
        anchor_ = cell;
    showSelection();
    scrollTo(model_->index(cell.y() - 1, cell.x()));
    Q_EMIT OnClick();
    return true;
}

void TStringGrid::moveAnchor(QPoint cell) {
    if (cell == anchor_)
        return;
    anchor_ = cell;
    showSelection();
    scrollTo(model_->index(cell.y() - 1, cell.x()));
}

void TStringGrid::showSelection() {
    QItemSelectionModel* sm = selectionModel();
    const TGridRect r = Selection();
    sm->select(
        QItemSelection(model_->index(r.Top - 1, r.Left), model_->index(r.Bottom - 1, r.Right)),
        QItemSelectionModel::ClearAndSelect);
    // The view repaints the cells whose selection or currency changed, and
    // only those: a key press repaints two rows, not the whole table.
    sm->setCurrentIndex(model_->index(current_.y() - 1, current_.x()),
                        QItemSelectionModel::NoUpdate);
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->accept();  // other buttons leave the selection alone
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint cell = cellAt(e->position().toPoint(), false);
    if (cell.x() < 0)
        return;
    if (e->modifiers() & Qt::ShiftModifier) {
        moveAnchor(cell);
        selecting_ = true;
        return;
    }
    bool canSelect = true;
    Q_EMIT OnSelectCell(cell.x(), cell.y(), &canSelect);
    if (!canSelect)
        return;
    current_ = anchor_ = cell;
    showSelection();
    selecting_ = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
    if (!selecting_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = e->position().toPoint();
    // Dragging past the top or bottom edge scrolls one row at a time.
    if (pos.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (pos.y() >= viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    anchor_ = cellAt(pos, true);
    showSelection();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !selecting_)
        return;
    selecting_ = false;
    Q_EMIT OnClick();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double-click is a press and a release like any other.
    mousePressEvent(e);
}

bool TStringGrid::event(QEvent* e) {
    // Tab and Shift+Tab move between cells, never out of the grid.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QTableView::event(e);
}

bool TStringGrid::navigate(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)));
    QPoint to = current_;
    switch (e->key()) {
        case Qt::Key_Up:
            to.ry() -= 1;
            break;
        case Qt::Key_Down:
            to.ry() += 1;
            break;
        case Qt::Key_Left:
            to.rx() -= 1;
            break;
        case Qt::Key_Right:
            to.rx() += 1;
            break;
        case Qt::Key_PageUp:
            to.ry() -= page;
            break;
        case Qt::Key_PageDown:
            to.ry() += page;
            break;
        case Qt::Key_Home:
            to = ctrl ? QPoint(to.x(), 1) : QPoint(0, to.y());
            break;
        case Qt::Key_End:
            to = ctrl ? QPoint(to.x(), RowCount - 1) : QPoint(ColCount - 1, to.y());
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // Cell by cell along the rows, never out of the grid.
            const int step = e->key() == Qt::Key_Backtab || shift ? -1 : 1;
            int index = (current_.y() - 1) * ColCount + current_.x() + step;
            index = std::clamp(index, 0, (RowCount - 1) * ColCount - 1);
            to = {index % ColCount, index / ColCount + 1};
            if (to != current_)
                moveCurrent(to, true);
            return true;
        }
        default:
            return false;
    }
    to = {std::clamp(to.x(), 0, ColCount - 1), std::clamp(to.y(), 1, RowCount - 1)};
    // With Shift the current cell moves and the anchor stays: the range grows
    // from the anchor to the new current cell.
    if (to != current_)
        moveCurrent(to, !shift);
    return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    if (navigate(e))
        e->accept();
    else
        e->ignore();  // no editing, no search: other keys belong to the window
}

}  // namespace glifora
