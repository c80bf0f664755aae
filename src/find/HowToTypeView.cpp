/*
 * Shows a text's typing steps as one horizontal row of cells. The Model turns the text, layout,
 * sequence switch and routes into TypingStep values through typingSteps, resetting whenever an
 * input changes, and gives each step's texts through its own roles. StepDelegate reads those roles
 * to size and paint each cell: the character through paintCharacter and the shared GlyphCoverage,
 * a keys line and an optional route line. The view joins model and delegate, fixes its height to
 * one cell and forwards its setters; familyChanged only repaints, since the steps do not depend on
 * the font.
 */
#include "find/HowToTypeView.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "find/CharacterCellDelegate.h"
#include "platform/KeyboardLayout.h"
#include "routes/RouteIndex.h"
#include "rules/CharacterDetails.h"
#include "rules/EmojiSequences.h"
#include "rules/Routes.h"
#include "widgets/Design.h"

namespace glifora {
namespace {

// Roles start at Qt::UserRole so they do not clash with Qt's own; the delegate and
// keysText()/routeText() read through them.
enum Role {
    CodePointRole = Qt::UserRole,
    KeysRole,     // the keys line
    RouteRole,    // the route line, empty when none
    MarkedRole,   // no key of the layout types it
    SequenceRole  // the keys are a sequence
};

// Room around a cell's texts.
constexpr int kPadding = 4;

}  // namespace

class HowToTypeView::Model : public QAbstractListModel {
public:
    Model(std::shared_ptr<const KeyboardLayout> layout, bool spanish, QObject* parent)
        : QAbstractListModel(parent), layout_(std::move(layout)), spanish_(spanish) {}

    // Rebuilds even when the text is the same, unlike the sequence and route setters, which skip
    // an unchanged value.
    void setText(const QString& text) {
        text_ = text.toStdU32String();
        rebuild();
    }
    void setLayout(std::shared_ptr<const KeyboardLayout> layout) {
        layout_ = std::move(layout);
        rebuild();
    }
    void setSequencesShown(bool shown) {
        if (shown == sequences_)
            return;
        sequences_ = shown;
        rebuild();
    }
    void setRoutes(std::shared_ptr<const RouteIndex> routes) {
        // Compares the pointers: the same index object skips the rebuild, while another object
        // with equal content still rebuilds.
        if (routes == routes_)
            return;
        routes_ = std::move(routes);
        rebuild();
    }
    void redraw() {
        // dataChanged over every row makes each cell paint again; the check keeps index(-1) from
        // being asked for when there are no steps.
        if (!steps_.empty())
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
    const std::vector<TypingStep>& steps() const { return steps_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: only the root has rows.
        return parent.isValid() ? 0 : static_cast<int>(steps_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // A row past the end, or an invalid index, gives an empty value for every role.
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const TypingStep& step = steps_[static_cast<std::size_t>(index.row())];
        const char32_t c = step.c;
        switch (role) {
            case Qt::DisplayRole:
                return resultText(c);
            case CodePointRole:
                return static_cast<uint>(c);
            case KeysRole:
                return typingStepText(step, spanish_);
            case RouteRole:
                // Empty unless the step is marked, has a route and is not an again step; an empty
                // value is what tells the delegate to draw no route line.
                return step.marked() && step.route && !step.again
                           ? routeCellText(*step.route, spanish_)
                           : QString();
            case MarkedRole:
                return step.marked();
            case SequenceRole:
                return !step.keys.tip.isEmpty();
            case Qt::AccessibleTextRole:
                // Read as the character itself, or its code where it has no
                // glyph to say.
                return isSequenceResult(c) || (QChar::isPrint(c) && c != U' ') ? resultText(c)
                                                                               : codeText(c);
            case Qt::ToolTipRole:
            case Qt::AccessibleDescriptionRole:
                // The last argument is true only when routes are set and their ibusRuns is true.
                return typingStepWords(step, spanish_, routes_ && routes_->ibusRuns);
            default:
                return {};
        }
    }

private:
    void rebuild() {
        // A reset rather than row signals, since a rebuild may change every step and their count;
        // with no layout there are no steps.
        beginResetModel();
        const RouteIndex* routes = routes_.get();
        steps_ = layout_ ? typingSteps(*layout_, text_, spanish_, sequences_,
                                       [routes](char32_t c) -> const Route* {
                                           // Captures a raw pointer that routes_ holds for the
                                           // whole call.
                                           return routes ? routes->first(c) : nullptr;
                                       })
                         : std::vector<TypingStep>();
        endResetModel();
    }

    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_;
    bool sequences_ = true;
    std::shared_ptr<const RouteIndex> routes_;
    std::u32string text_;
    std::vector<TypingStep> steps_;
};

namespace {

// A cell: the character on top, in the chosen family as a result's cell
// draws it, its keys under it and its route, in the routes' own style,
// under them. A marked cell is framed with a dashed line and its words are
// in italics.
class StepDelegate : public QStyledItemDelegate {
public:
    StepDelegate(const GlyphCoverage& coverage, QObject* parent)
        : QStyledItemDelegate(parent), coverage_(coverage) {}

    static QFont italicOf(QFont font) {
        font.setItalic(true);
        return font;
    }
    static int lineHeight(const QFontMetrics& metrics) { return metrics.height(); }
    // The character takes two text lines; with the keys and route lines a cell is four lines high,
    // as the view's fixed height assumes.
    static int characterHeight(const QFontMetrics& metrics) { return metrics.height() * 2; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics plain(option.font);
        const QFontMetrics italic(italicOf(option.font));
        const bool marked = index.data(MarkedRole).toBool();
        const QString keys = index.data(KeysRole).toString();
        const QString route = index.data(RouteRole).toString();
        // The width is the widest of the character area, the keys and the route: with a line
        // height of 16, keys 50 wide and no route it is max(32, 50) + 8 = 58, and the height is 32
        // + 32 + 8 = 72 either way.
        int width = characterHeight(plain);
        // Keys are measured in italics when marked, because paint() draws them so.
        width = std::max(width, (marked ? italic : plain).horizontalAdvance(keys));
        width = std::max(width, italic.horizontalAdvance(route));
        return {width + 2 * kPadding,
                characterHeight(plain) + 2 * lineHeight(plain) + 2 * kPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With the text cleared, the style draws only the background, selection and focus; the
        // delegate draws every text itself.
        opt.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const bool selected = opt.state & QStyle::State_Selected;
        const QColor ink = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QFontMetrics plain(option.font);
        const QRect inside = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        const auto c = static_cast<char32_t>(index.data(CodePointRole).toUInt());
        const QRect glyph(inside.left(), inside.top(), inside.width(), characterHeight(plain));
        // Drawn through the shared coverage, so it shows the family, or the fallback mark, exactly
        // as a result's cell does.
        paintCharacter(painter, glyph, c, coverage_, ink);

        const bool marked = index.data(MarkedRole).toBool();
        painter->save();
        if (marked) {
            painter->setPen(QPen(ink, 1, Qt::DashLine));
            // Inset by 1 at the top and left and by 2 at the bottom and right, so the 1-pixel pen
            // stays inside the cell.
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
        QRect line(inside.left(), glyph.bottom() + 1, inside.width(), lineHeight(plain));
        painter->setFont(marked ? italicOf(option.font) : option.font);
        // Sequence keys are teal only when unselected; selected, the highlight's text colour keeps
        // them readable.
        painter->setPen(!selected && index.data(SequenceRole).toBool() ? clTeal : ink);
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(KeysRole).toString());
        const QString route = index.data(RouteRole).toString();
        if (!route.isEmpty()) {
            line.translate(0, lineHeight(plain));
            painter->setFont(italicOf(option.font));
            painter->setPen(selected ? ink : clRouteGrey);
            painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, route);
        }
        // Undoes the pen and font changes, so the next cell starts from the painter as it was
        // given.
        painter->restore();
    }

private:
    // Held by reference: the coverage must outlive this delegate and its view.
    const GlyphCoverage& coverage_;
};

}  // namespace

HowToTypeView::HowToTypeView(const GlyphCoverage& coverage,
                             std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                             QWidget* parent)
    : QListView(parent), model_(new Model(std::move(layout), spanish, this)) {
    setObjectName(QStringLiteral("HowToType"));
    setAccessibleName(GatherTexts::HowToTypeName.in(spanish));
    setModel(model_);
    setItemDelegate(new StepDelegate(coverage, this));
    setFlow(QListView::LeftToRight);
    // Left to right without wrapping gives a single row that scrolls sideways.
    setWrapping(false);
    setSpacing(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row of cells, with room for the scroll bar under it.
    const QFontMetrics metrics(font());
    // Four text lines (two for the character, one each for keys and route), padding and spacing on
    // both sides: with a line height of 16 and spacing 1, 64 + 8 + 2 = 74.
    const int cell = metrics.height() * 4 + 2 * kPadding + 2 * spacing();
    // The scroll bar's height is always reserved, so the view keeps its height whether the bar
    // shows or not.
    setFixedHeight(cell + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
}

void HowToTypeView::setText(const QString& text) {
    model_->setText(text);
}

void HowToTypeView::setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout) {
    model_->setLayout(std::move(layout));
}

void HowToTypeView::setSequencesShown(bool shown) {
    model_->setSequencesShown(shown);
}

void HowToTypeView::setRoutes(std::shared_ptr<const RouteIndex> routes) {
    model_->setRoutes(std::move(routes));
}

void HowToTypeView::familyChanged() {
    model_->redraw();
}

const std::vector<TypingStep>& HowToTypeView::steps() const {
    return model_->steps();
}

QString HowToTypeView::keysText(int cell) const {
    // Read through the model's roles, so it matches what is painted; a cell out of range gives an
    // invalid index and an empty string.
    return model_->index(cell).data(KeysRole).toString();
}

QString HowToTypeView::routeText(int cell) const {
    return model_->index(cell).data(RouteRole).toString();
}

}  // namespace glifora
