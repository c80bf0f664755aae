#include "fonts/FontList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>
#include <algorithm>

#include "fonts/FontEntryDelegate.h"
#include "rules/FontKinds.h"
#include "rules/FontOrder.h"
#include "rules/MessageTexts.h"

namespace glifora {
namespace {

// The one family the list refuses, by its exact name.
const QString kRefusedFamily = QStringLiteral("Arial Unicode MS");

}  // namespace

FontList::FontList(QComboBox* list, QObject* parent) : QObject(parent), list_(list) {
    connect(list_, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT currentFamilyChanged(currentFamily()); });
    list_->installEventFilter(this);
}

void FontList::takeKeyboard() {
    list_->setFocus(Qt::ShortcutFocusReason);
    keyboard_ = true;
}

// Its open entries and another window (the message of a refused family)
// take the focus for a while and give it back; it ends when the window's
// focus is elsewhere.
bool FontList::hasKeyboard() const {
    return keyboard_ && list_->window()->focusWidget() == list_;
}

bool FontList::eventFilter(QObject* watched, QEvent* e) {
    if (watched != list_ || !keyboard_)
        return false;
    if (e->type() == QEvent::KeyPress) {
        // With the entries open, Enter picks and Escape closes them, as the
        // list itself does; closed, either gives the keyboard back, once
        // the key is done with: what it types is the list's.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) &&
            !list_->view()->isVisible() && hasKeyboard()) {
            QTimer::singleShot(0, this, [this] {
                keyboard_ = false;
                Q_EMIT keyboardReturned();
            });
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        // Given back by a click, the list is the mouse's again.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason)
            keyboard_ = false;
    }
    return false;
}

QString FontList::currentFamily() const {
    const int index = list_->currentIndex();
    return index < 0 ? QString() : list_->itemText(index);
}

void FontList::fill(const std::vector<FontFamily>& families) {
    auto* delegate = new FontEntryDelegate(list_);
    list_->setItemDelegate(delegate);
    list_->setIconSize(QSize(11, 11));
    // The list keeps its order: each family goes to its sorted place, after
    // the entries it has and after equal names given before it.
    std::vector<const FontFamily*> sorted;
    sorted.reserve(families.size());
    for (const FontFamily& family : families) sorted.push_back(&family);
    std::stable_sort(sorted.begin(), sorted.end(), [](const FontFamily* a, const FontFamily* b) {
        return sortsBefore(a->name, b->name);
    });
    // An empty list takes them all at once, in order: one insertion for the
    // view to follow rather than one per family.
    auto* model = qobject_cast<QStandardItemModel*>(list_->model());
    if (model && list_->count() == 0) {
        QList<QStandardItem*> items;
        items.reserve(qsizetype(sorted.size()));
        for (const FontFamily* family : sorted) {
            const int tag = kindTag(*family);
            auto* item = new QStandardItem(QIcon(delegate->pictures().forTag(tag)), family->name);
            item->setData(tag, Qt::UserRole);
            items.append(item);
        }
        model->invisibleRootItem()->appendRows(items);
        return;
    }
    for (const FontFamily* family : sorted) {
        // In order, each one mostly goes last: one comparison.
        const int count = list_->count();
        const int at = count == 0 || !sortsBefore(family->name, list_->itemText(count - 1))
                           ? count
                           : sortedPosition(
                                 count, [this](int i) { return list_->itemText(i); }, family->name);
        const int tag = kindTag(*family);
        // The icon shows the kind picture in the closed list too.
        list_->insertItem(at, QIcon(delegate->pictures().forTag(tag)), family->name, tag);
    }
}

bool FontList::lists(const QString& family) const {
    return list_->findText(family, Qt::MatchExactly) >= 0;
}

bool FontList::chooseInitial(const QStringList& instead) {
    const int arial = list_->findText(QStringLiteral("Arial"), Qt::MatchExactly);
    if (arial >= 0) {
        list_->setCurrentIndex(arial);
        return true;
    }
    for (const QString& family : instead) {
        const int at = family.isEmpty() ? -1 : list_->findText(family, Qt::MatchExactly);
        if (at >= 0) {
            list_->setCurrentIndex(at);
            return false;
        }
    }
    list_->setCurrentIndex(list_->count() > 0 ? 0 : -1);
    return false;
}

void FontList::pick(bool spanish) {
    const int index = list_->currentIndex();
    if (index < 0)
        return;
    const QString name = list_->itemText(index);
    if (name != kRefusedFamily) {
        Q_EMIT familyPicked(name);
        return;
    }
    if (list_->count() > 2)
        list_->setCurrentIndex(2);
    list_->removeItem(index);
    QMessageBox::warning(list_->window(), MessageTexts::FontRefusedTitle.in(spanish),
                         MessageTexts::FontRefused.in(spanish));
}

}  // namespace glifora
