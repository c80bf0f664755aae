/*
 * Builds the Find window's group tree lazily. The constructor lists only "All characters" and
 * reserves width for the fixed names. fill() calls make_ once, indexes each group's children by
 * parent key in under_, and adds only top-level items; open() adds a group's children at its first
 * expansion, and itemOf() forces that chain when a nested group is chosen by key. A change of
 * current item sets chosen_ and emits chosenChanged. members() then builds that group's
 * characters, keeping fixed groups in kept_ by key and remaking others into changing_, and
 * within() filters results against them.
 */
#include "find/GroupList.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace glifora {
namespace {

// Maps a tree item back to groups_ without a search; the -1 makes currentChanged() set chosen_ to
// null and makes open() return at once.
constexpr int IndexRole = Qt::UserRole;  // the group's place in groups_; -1 for all characters

}  // namespace

GroupList::GroupList(MakeGroups make, bool spanish, QWidget* parent)
    : QWidget(parent),
      make_(std::move(make)),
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

    // This entry exists before fill(), so the list has a current entry at once; since the signal
    // is connected only afterwards, choosing it here emits nothing.
    auto* everything = new QTreeWidgetItem(tree_, {T::Everything.in(spanish)});
    everything->setData(0, IndexRole, -1);
    tree_->setCurrentItem(everything);

    // Reserving room for the known names now keeps the list from widening when the groups are made
    // later.
    fitNames({T::Everything.in(spanish), T::Recent.in(spanish), T::Typed.in(spanish),
              T::Punctuation.in(spanish), T::Symbols.in(spanish), T::Currency.in(spanish),
              T::Arrows.in(spanish), T::Mathematics.in(spanish), T::Letters.in(spanish),
              T::Emoji.in(spanish), T::Blocks.in(spanish)});

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(heading_);
    box->addWidget(tree_, 1);
    connect(tree_, &QTreeWidget::currentItemChanged, this, &GroupList::currentChanged);
}

GroupList::~GroupList() = default;

QSize GroupList::sizeHint() const {
    // The width is minimumWidth, which fitNames() only raises, so the hint is just what the widest
    // name needs.
    return {minimumWidth(), QWidget::sizeHint().height()};
}

void GroupList::fitNames(const QStringList& names) {
    // Each name whole beside the branch marks and the scroll bar.
    const QFontMetrics metrics = tree_->fontMetrics();
    int widest = metrics.horizontalAdvance(heading_->text());
    for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
    const QStyle* style = tree_->style();
    // Text width plus one indentation step for the branch marks, both focus margins, 4 spare
    // pixels, both frame edges and a scroll bar counted even when none shows; e.g. 100 + 20 + 2×1
    // + 4 + 2×1 + 16 = 144.
    const int room = widest + tree_->indentation() +
                     2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 4 +
                     2 * tree_->frameWidth() +
                     style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree_);
    // Only grows: a later call with shorter names never narrows the list.
    if (room > minimumWidth())
        setMinimumWidth(room);
}

void GroupList::fill() {
    if (!make_)
        return;
    groups_ = make_();
    // Clearing make_ is what makes fill() run once; every later call returns at the check above.
    make_ = {};
    // The top level now; what is listed under a group when it is first
    // opened (some five hundred scripts and blocks no one may look at).
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (!groups_[i].parent.isEmpty())
            under_[groups_[i].parent].push_back(i);
    QList<QTreeWidgetItem*> top;
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].parent.isEmpty())
            top.append(makeItem(i));
    // Children are not made here; open() makes them when their group is expanded.
    tree_->addTopLevelItems(top);
    QStringList names;
    for (const QTreeWidgetItem* item : top) names.append(item->text(0));
    fitNames(names);
    // Connected only now, so open() never runs before groups_ and under_ exist.
    connect(tree_, &QTreeWidget::itemExpanded, this, &GroupList::open);
}

QTreeWidgetItem* GroupList::makeItem(std::size_t index) {
    const CharacterGroup& group = groups_[index];
    const QString name = group.name(spanish_);
    auto* item = new QTreeWidgetItem(QStringList{name});
    item->setData(0, IndexRole, static_cast<int>(index));
    item->setToolTip(0, name);
    // Shows an expand mark on an item that has no children yet, so the user can open it and
    // trigger open().
    if (under_.contains(group.key))
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    items_.insert(group.key, item);
    return item;
}

void GroupList::open(QTreeWidgetItem* item) {
    const int index = item->data(0, IndexRole).toInt();
    // A child count above zero means this item was opened already.
    if (index < 0 || item->childCount() > 0)
        return;
    const auto it = under_.constFind(groups_[static_cast<std::size_t>(index)].key);
    if (it == under_.cend())
        return;
    QList<QTreeWidgetItem*> children;
    // makeItem() records each child in items_, which is how itemOf() finds it afterwards.
    for (const std::size_t i : *it) children.append(makeItem(i));
    item->addChildren(children);
}

QTreeWidgetItem* GroupList::itemOf(const QString& key) {
    if (QTreeWidgetItem* item = items_.value(key))
        return item;
    // Listed under a group not opened yet: that group's items made.
    const auto group = std::find_if(groups_.begin(), groups_.end(),
                                    [&](const CharacterGroup& g) { return g.key == key; });
    if (group == groups_.end() || group->parent.isEmpty())
        return nullptr;
    // Recursion climbs parents until an item exists, then opens each level on the way back: for a
    // block under a script under a top group, the top group's item opens to make the script's,
    // which opens to make the block's. An unknown key, or a chain reaching one, gives null.
    QTreeWidgetItem* above = itemOf(group->parent);
    if (!above)
        return nullptr;
    open(above);
    return items_.value(key);
}

void GroupList::currentChanged(QTreeWidgetItem* current) {
    if (!current)
        return;
    const int index = current->data(0, IndexRole).toInt();
    // A pointer into groups_, which is assigned only once in fill(), so it stays valid.
    const CharacterGroup* now = index < 0 ? nullptr : &groups_[static_cast<std::size_t>(index)];
    if (now == chosen_)
        return;
    chosen_ = now;
    Q_EMIT chosenChanged();
}

bool GroupList::choose(const QString& key) {
    fill();
    // An empty key picks the first top-level item, "All characters", which the constructor added
    // before any group.
    QTreeWidgetItem* item = key.isEmpty() ? tree_->topLevelItem(0) : itemOf(key);
    if (!item)
        return false;
    tree_->setCurrentItem(item);
    tree_->scrollToItem(item);
    return true;
}

QString GroupList::nameOf(const QString& key) {
    fill();
    for (const CharacterGroup& group : groups_)
        if (group.key == key)
            return group.name(spanish_);
    return {};
}

std::vector<char32_t> GroupList::itemsOf(const QString& key) {
    fill();
    for (const CharacterGroup& group : groups_)
        if (group.key == key)
            return group.items();
    return {};
}

const GroupList::Members& GroupList::members() {
    // A static empty value, so the returned reference stays valid for all characters.
    static const Members none;
    if (!chosen_)
        return none;
    const auto make = [this] {
        Members m{chosen_->items(), {}};
        // A sorted copy is made only when the items are out of code order, so within() can use
        // binary search without copying ordered groups.
        if (!std::is_sorted(m.items.begin(), m.items.end())) {
            m.sorted = m.items;
            std::sort(m.sorted.begin(), m.sorted.end());
        }
        return m;
    };
    if (!chosen_->fixed) {
        // Remade at each call; the reference points into changing_, which the next call
        // overwrites.
        changing_ = make();
        return changing_;
    }
    auto it = kept_.find(chosen_->key);
    // Fixed groups are made once per key and kept for the widget's life.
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
    // Keeps found's order and drops what the group lacks: found {B, A, Z} with items {C, A, B}
    // gives sorted {A, B, C} and the result {B, A}.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&sorted](char32_t c) {
                                   return !std::binary_search(sorted.begin(), sorted.end(), c);
                               }),
                found.end());
    return found;
}

}  // namespace glifora
