#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

namespace glifora {

class CharacterIndex;
class GlyphCoverage;
class KeyboardLayout;
struct Route;
struct RouteIndex;

// The results of a search, one row per code point or emoji sequence (a
// result from FirstSequence up, rules/EmojiSequences): the character, its code,
// its name in the interface language and the keys that type it on the
// layout. Rows are only code points; their texts are made when a view asks
// for the rows it shows, so a hundred thousand results cost a vector.
class FindResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { CharacterColumn, CodeColumn, NameColumn, KeysColumn, ColumnCount };
    // The code point of a row, for delegates and views.
    static constexpr int CodePointRole = Qt::UserRole;

    FindResultsModel(const CharacterIndex& index, const GlyphCoverage& coverage,
                     std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                     QObject* parent = nullptr);

    void setResults(std::vector<char32_t> results);
    const std::vector<char32_t>& results() const { return results_; }
    void setSequencesShown(bool shown);
    // The chosen family changed: the character column draws again.
    void familyChanged();
    // The other ways to type what the layout does not: a key cell the
    // layout leaves empty shows its first route, in grey italics after the
    // routes' mark, its sentence as tip and description. Null shows none.
    void setRoutes(std::shared_ptr<const RouteIndex> routes);
    // The route a row's key cell shows; null when it shows none.
    const Route* shownRoute(char32_t c) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A row of an emoji sequence (a result from FirstSequence up).
    QVariant sequenceData(char32_t c, int column, int role) const;

    const CharacterIndex& index_;
    const GlyphCoverage& coverage_;
    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_;
    bool sequences_ = true;
    std::vector<char32_t> results_;
    std::shared_ptr<const RouteIndex> routes_;
};

}  // namespace glifora
