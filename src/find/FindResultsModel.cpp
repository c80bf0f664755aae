/*
 * Turns a vector of result codes into table cells on demand. data reads a row's code and, by role
 * and column, asks the character index for names, keyCell for the layout's keys, the route index
 * for another way to type, and the glyph coverage for how the character is drawn. Emoji sequence
 * results go to sequenceData instead. Each setter changes one piece of state, then either resets
 * the model or emits dataChanged over just the columns that state affects, so views refetch only
 * those cells.
 */
#include "find/FindResultsModel.h"

#include "find/GlyphCoverage.h"
#include "platform/KeyboardLayout.h"
#include "routes/RouteIndex.h"
#include "rules/CharacterDetails.h"
#include "rules/CharacterIndex.h"
#include "rules/EmojiSequences.h"
#include "rules/FindTexts.h"
#include "rules/SequenceTexts.h"
#include "widgets/Design.h"

namespace glifora {

FindResultsModel::FindResultsModel(const CharacterIndex& index, const GlyphCoverage& coverage,
                                   std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                                   QObject* parent)
    : QAbstractTableModel(parent),
      index_(index),
      coverage_(coverage),
      layout_(std::move(layout)),
      spanish_(spanish) {}

// A reset rather than row insertions: the new list replaces the old one whole, and views drop
// their current index and selection.
void FindResultsModel::setResults(std::vector<char32_t> results) {
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

void FindResultsModel::setSequencesShown(bool shown) {
    if (shown == sequences_)
        return;
    sequences_ = shown;
    // The sequences setting changes what keyCell returns, so every column is marked changed. With
    // no rows, index(-1, …) would be invalid, which is why the empty case emits nothing.
    if (!results_.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void FindResultsModel::familyChanged() {
    if (!results_.empty())
        Q_EMIT dataChanged(index(0, CharacterColumn), index(rowCount() - 1, CharacterColumn));
}

// Compared by pointer: handing in the same index again emits nothing.
void FindResultsModel::setRoutes(std::shared_ptr<const RouteIndex> routes) {
    if (routes == routes_)
        return;
    routes_ = std::move(routes);
    if (!results_.empty())
        Q_EMIT dataChanged(index(0, KeysColumn), index(rowCount() - 1, KeysColumn));
}

// A route is shown only for a plain code point, only while routes are set, and only when the
// layout's own key text is empty. A character the layout types, even through a dead key, never
// shows a route even when the index holds one.
const Route* FindResultsModel::shownRoute(char32_t c) const {
    if (isSequenceResult(c))
        return nullptr;
    if (!routes_ || !keyCell(*layout_, static_cast<int>(c), spanish_, sequences_).text.isEmpty())
        return nullptr;
    return routes_->first(c);
}

int FindResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

int FindResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindResultsModel::data(const QModelIndex& index, int role) const {
    // A row past the results, possible while a view still holds an old index, yields an empty
    // variant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const char32_t c = results_[static_cast<std::size_t>(index.row())];
    // Answered before the sequence check, so a sequence row gives its result code from
    // FirstSequence up; resultText turns that code back into the whole sequence.
    if (role == CodePointRole)
        return static_cast<uint>(c);
    const int column = index.column();
    if (isSequenceResult(c))
        return sequenceData(c, column, role);
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case CharacterColumn:
                    return QString::fromUcs4(&c, 1);
                case CodeColumn:
                    return codeText(c);
                case NameColumn:
                    return index_.name(c, spanish_);
                default:
                    // Reached for KeysColumn: the route's cell text when one is shown, else the
                    // layout's keys, possibly empty.
                    if (const Route* route = shownRoute(c))
                        return routeCellText(*route, spanish_);
                    return keyCell(*layout_, static_cast<int>(c), spanish_, sequences_).text;
            }
        case Qt::ForegroundRole:
            if (column != KeysColumn)
                return {};
            // Grey marks a route and teal marks a key cell that has a tip; every other key cell
            // keeps the view's colour.
            if (shownRoute(c))
                return clRouteGrey;
            if (!keyCell(*layout_, static_cast<int>(c), spanish_, sequences_).tip.isEmpty())
                return clTeal;
            return {};
        case Qt::FontRole:
            // A route is told from the layout's own keys by its italics and
            // its mark, not by its colour alone.
            if (column == KeysColumn && shownRoute(c)) {
                QFont italic;
                italic.setItalic(true);
                return italic;
            }
            return {};
        case Qt::ToolTipRole:
            if (column == CharacterColumn) {
                // drawnText maps the coverage state to a bilingual text, or to null when the state
                // needs no tip.
                const BilingualText* said = drawnText(coverage_.drawn(c));
                return said ? QVariant(said->in(spanish_)) : QVariant();
            }
            if (column == KeysColumn) {
                if (const Route* route = shownRoute(c))
                    return route->sentence.in(spanish_);
                const QString tip =
                    keyCell(*layout_, static_cast<int>(c), spanish_, sequences_).tip;
                return tip.isEmpty() ? QVariant() : QVariant(tip);
            }
            return {};
        case Qt::AccessibleTextRole:
            // A character drawn by a fallback family is read out with the NotInFont note in
            // parentheses; every other cell reads its display text through a recursive call with
            // DisplayRole.
            if (column == CharacterColumn && coverage_.drawn(c) == GlyphCoverage::Drawn::ByAnother)
                return QString::fromUcs4(&c, 1) + QStringLiteral(" (") +
                       FindTexts::NotInFont.in(spanish_) + QLatin1Char(')');
            return data(index, Qt::DisplayRole);
        case Qt::AccessibleDescriptionRole: {
            // A code in a box says why it is one; every other cell says the
            // keys, as a key cell of the table gives them.
            if (column == CharacterColumn && coverage_.drawn(c) == GlyphCoverage::Drawn::ByNone)
                return FindTexts::NoInstalledFont.in(spanish_);
            // The order decides what is said: the layout's tip first, then a route's sentence,
            // then the key text, and NoKey when all three are empty.
            const KeyCell cell = keyCell(*layout_, static_cast<int>(c), spanish_, sequences_);
            if (!cell.tip.isEmpty())
                return cell.tip;
            if (const Route* route = shownRoute(c))
                return route->sentence.in(spanish_);
            return cell.text.isEmpty() ? FindTexts::NoKey.in(spanish_) : cell.text;
        }
        default:
            return {};
    }
}

QVariant FindResultsModel::sequenceData(char32_t c, int column, int role) const {
    // The whole sequence, drawn by the emoji font; no key types it.
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            switch (column) {
                case CharacterColumn:
                    return resultText(c);
                case CodeColumn:
                    return resultCodeText(c);
                case NameColumn:
                    return index_.name(c, spanish_);
                default:
                    // Every column of a sequence row past the name, which is only the keys column,
                    // reads NoKey.
                    return FindTexts::NoKey.in(spanish_);
            }
        case Qt::ForegroundRole:
            // The keys cell of a sequence is grey, like a route, since no key of the layout types
            // it.
            return column == KeysColumn ? QVariant(clRouteGrey) : QVariant();
        case Qt::ToolTipRole:
            // The codes of a long sequence are more than the column shows.
            return column == CodeColumn ? QVariant(resultCodeText(c)) : QVariant();
        case Qt::AccessibleDescriptionRole:
            return FindTexts::NoKey.in(spanish_);
        default:
            return {};
    }
}

QVariant FindResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the column titles carry text; vertical headers, which the window hides, get nothing.
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (section) {
        case CharacterColumn:
            return FindTexts::CharacterColumn.in(spanish_);
        case CodeColumn:
            return FindTexts::CodeColumn.in(spanish_);
        case NameColumn:
            return FindTexts::NameColumn.in(spanish_);
        case KeysColumn:
            return FindTexts::KeysColumn.in(spanish_);
        default:
            return {};
    }
}

}  // namespace glifora
