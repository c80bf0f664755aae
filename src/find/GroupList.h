#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

#include "rules/CharacterGroups.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace glifora {

// The list of groups beside the Find window's results, under its heading
// ("Grupos", Alt+G): "All characters" first (no group), then each group
// with those listed under it. The current entry is the chosen group, and
// stays selected while the keyboard is elsewhere. A group's
// characters are made at its first choice; a fixed group's are kept.
// Every question fills the list first.
class GroupList : public QWidget {
    Q_OBJECT
public:
    // The groups are made by `make` at the first fill(), not before: the
    // window shows its results first.
    using MakeGroups = std::function<std::vector<CharacterGroup>()>;
    GroupList(MakeGroups make, bool spanish, QWidget* parent = nullptr);
    ~GroupList() override;

    // Makes the groups and lists them, once.
    void fill();

    // The chosen group; null for all characters.
    const CharacterGroup* chosen() const { return chosen_; }
    // Chooses the group of that key, or all characters for an empty one;
    // false, and nothing changes, when no group has it.
    bool choose(const QString& key);
    // The chosen group's characters in its own order; empty for none.
    const std::vector<char32_t>& items();
    // The characters of the group of that key, made anew; empty when no
    // group has it.
    std::vector<char32_t> itemsOf(const QString& key);
    // `found` without what the chosen group does not hold, in its order.
    std::vector<char32_t> within(std::vector<char32_t> found);

    QTreeWidget* tree() {
        fill();
        return tree_;
    }
    // The same tree, perhaps not filled yet (for the window's tab order).
    QTreeWidget* treeUnfilled() const { return tree_; }
    QLabel* heading() const { return heading_; }
    // As wide as its names need, no wider.
    QSize sizeHint() const override;
    // The shown name of the group of that key; empty when none has it.
    QString nameOf(const QString& key);

Q_SIGNALS:
    void chosenChanged();

private:
    struct Members {
        std::vector<char32_t> items;
        std::vector<char32_t> sorted;  // empty when items are in code order
    };
    const Members& members();
    QTreeWidgetItem* makeItem(std::size_t index);
    // At least as wide as each of these names needs.
    void fitNames(const QStringList& names);
    // Lists under an item the groups listed under its group, once.
    void open(QTreeWidgetItem* item);
    // The item of a group, made when it is listed under one not opened yet.
    QTreeWidgetItem* itemOf(const QString& key);
    void currentChanged(QTreeWidgetItem* current);

    MakeGroups make_;
    std::vector<CharacterGroup> groups_;
    bool spanish_;
    QLabel* heading_;
    QTreeWidget* tree_;
    const CharacterGroup* chosen_ = nullptr;
    QHash<QString, Members> kept_;
    // The groups listed under each group, by its key, in their order.
    QHash<QString, std::vector<std::size_t>> under_;
    QHash<QString, QTreeWidgetItem*> items_;
    Members changing_;  // the last made of a group that is not fixed
};

}  // namespace glifora
