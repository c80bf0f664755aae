#include "find/GroupList.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace glifora {
namespace {

constexpr int IndexRole = Qt::UserRole;  // the group's place in groups_; -1 for all characters

}  // namespace

GroupList::GroupList(std::vector<CharacterGroup> groups, bool spanish, QWidget* parent)
    : QWidget(parent),
      groups_(std::move(groups)),
      spanish_(spanish),
      heading_(new QLabel(GroupTexts::Heading.in(spanish), this)),
      tree_(new QTreeWidget(this)) {
    namespace T = GroupTexts;
    setObjectName(QStringLiteral("Groups"));
    heading_->setBuddy(tree_);
    tree_->setObjectName(QStringLiteral("GroupList"));
    tree_->setAccessibleName(T::ListName.in(spanish));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setUniformRowHeights(true);
    tree_->setRootIsDecorated(true);
    tree_->header()->setStretchLastSection(true);

    auto* everything = new QTreeWidgetItem(tree_, {T::Everything.in(spanish)});
    everything->setData(0, IndexRole, -1);
    QHash<QString, QTreeWidgetItem*> byKey;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const CharacterGroup& group = groups_[i];
        QTreeWidgetItem* above = byKey.value(group.parent);
        const QString name = group.name(spanish);
        auto* item = above ? new QTreeWidgetItem(above, {name}) : new QTreeWidgetItem(tree_, {name});
        item->setData(0, IndexRole, static_cast<int>(i));
        item->setToolTip(0, name);
        byKey.insert(group.key, item);
    }
    tree_->setCurrentItem(everything);
    QFont chosenFont = everything->font(0);
    chosenFont.setBold(true);
    everything->setFont(0, chosenFont);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(heading_);
    box->addWidget(tree_, 1);
    connect(tree_, &QTreeWidget::currentItemChanged, this, &GroupList::currentChanged);
}

GroupList::~GroupList() = default;

void GroupList::currentChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (!current)
        return;
    if (previous) {
        QFont plain = previous->font(0);
        plain.setBold(false);
        previous->setFont(0, plain);
    }
    QFont bold = current->font(0);
    bold.setBold(true);
    current->setFont(0, bold);
    const int index = current->data(0, IndexRole).toInt();
    const CharacterGroup* now = index < 0 ? nullptr : &groups_[static_cast<std::size_t>(index)];
    if (now == chosen_)
        return;
    chosen_ = now;
    Q_EMIT chosenChanged();
}

bool GroupList::choose(const QString& key) {
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it) {
        const int index = (*it)->data(0, IndexRole).toInt();
        if (key.isEmpty() ? index < 0
                          : index >= 0 && groups_[static_cast<std::size_t>(index)].key == key) {
            tree_->setCurrentItem(*it);
            tree_->scrollToItem(*it);
            return true;
        }
    }
    return false;
}

QString GroupList::nameOf(const QString& key) const {
    for (const CharacterGroup& group : groups_)
        if (group.key == key)
            return group.name(spanish_);
    return {};
}

std::vector<char32_t> GroupList::itemsOf(const QString& key) const {
    for (const CharacterGroup& group : groups_)
        if (group.key == key)
            return group.items();
    return {};
}

const GroupList::Members& GroupList::members() {
    static const Members none;
    if (!chosen_)
        return none;
    const auto make = [this] {
        Members m{chosen_->items(), {}};
        if (!std::is_sorted(m.items.begin(), m.items.end())) {
            m.sorted = m.items;
            std::sort(m.sorted.begin(), m.sorted.end());
        }
        return m;
    };
    if (!chosen_->fixed) {
        changing_ = make();
        return changing_;
    }
    auto it = kept_.find(chosen_->key);
    if (it == kept_.end())
        it = kept_.insert(chosen_->key, make());
    return *it;
}

const std::vector<char32_t>& GroupList::items() {
    return members().items;
}

std::vector<char32_t> GroupList::within(std::vector<char32_t> found) {
    if (!chosen_)
        return found;
    const Members& m = members();
    const std::vector<char32_t>& sorted = m.sorted.empty() ? m.items : m.sorted;
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&sorted](char32_t c) {
                                   return !std::binary_search(sorted.begin(), sorted.end(), c);
                               }),
                found.end());
    return found;
}

}  // namespace glifora
