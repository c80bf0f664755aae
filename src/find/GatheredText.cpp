/*
 * Shows an editable line of gathered text, with Add and Copy text buttons, above a HowToTypeView
 * that follows the line's every change. The constructor builds and wires the parts. watchResults
 * must be called before Ctrl+Enter or a middle-click on a result can ask for anything. Add, the
 * shortcuts and the middle-click only emit addRequested; text enters the line only through append
 * or editing. Layout, sequence, route and family changes are passed straight to the HowToTypeView.
 */
#include "find/GatheredText.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "find/HowToTypeView.h"
#include "rules/FindTexts.h"
#include "rules/HowToType.h"

namespace glifora {

// Both buttons start disabled: Add waits for setAddEnabled, and Copy text waits for the line to
// hold text.
GatheredText::GatheredText(const GlyphCoverage& coverage,
                           std::shared_ptr<const KeyboardLayout> layout, bool spanish,
                           QWidget* parent)
    : QWidget(parent),
      spanish_(spanish),
      line_(new QLineEdit(this)),
      add_(new QPushButton(GatherTexts::Add.in(spanish), this)),
      copy_(new QPushButton(GatherTexts::CopyText.in(spanish), this)),
      howToType_(new HowToTypeView(coverage, std::move(layout), spanish, this)) {
    namespace T = GatherTexts;
    setObjectName(QStringLiteral("GatheredText"));
    auto* label = new QLabel(T::TextLabel.in(spanish), this);
    label->setBuddy(line_);
    line_->setObjectName(QStringLiteral("GatheredLine"));
    line_->setAccessibleName(T::TextName.in(spanish));
    line_->setClearButtonEnabled(true);
    // The clear button, an icon alone, by what it does.
    if (auto* clear = line_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
        clear->setToolTip(T::ClearText.in(spanish));
        // The clear button is the tool button whose default action is that action, so it gets the
        // same words as its accessible name.
        for (auto* button : line_->findChildren<QToolButton*>())
            if (button->defaultAction() == clear)
                button->setAccessibleName(T::ClearText.in(spanish));
    }
    add_->setObjectName(QStringLiteral("AddButton"));
    add_->setToolTip(T::AddTip.in(spanish));
    add_->setAccessibleDescription(T::AddTip.in(spanish));
    add_->setAutoDefault(false);
    add_->setEnabled(false);
    copy_->setObjectName(QStringLiteral("CopyTextButton"));
    copy_->setAutoDefault(false);
    copy_->setEnabled(false);
    auto* heading = new QLabel(T::HowToType.in(spanish), this);
    heading->setObjectName(QStringLiteral("HowToTypeHeading"));
    heading->setBuddy(howToType_);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(line_, 1);
    row->addWidget(add_);
    row->addWidget(copy_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(row);
    box->addWidget(heading);
    box->addWidget(howToType_);

    connect(add_, &QPushButton::clicked, this, &GatheredText::addRequested);
    connect(copy_, &QPushButton::clicked, this, &GatheredText::copyText);
    // This runs for typing, pasting, clearing and append alike, so Copy text is enabled exactly
    // while the line is not empty.
    connect(line_, &QLineEdit::textChanged, this, [this](const QString& text) {
        copy_->setEnabled(!text.isEmpty());
        howToType_->setText(text);
    });
}

void GatheredText::watchResults(QWidget* window, QAbstractItemView* results) {
    results_ = results;
    // The filter goes on the viewport because the view's mouse events arrive there.
    results->viewport()->installEventFilter(this);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // Parented to the window, the shortcuts act wherever focus is in it; both the main Return
        // key and the keypad Enter key are bound.
        auto* shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // With no current result Add is disabled, so the shortcut does nothing, just like the
            // button.
            if (add_->isEnabled())
                Q_EMIT addRequested();
        });
    }
}

void GatheredText::setAddEnabled(bool enabled) {
    add_->setEnabled(enabled);
}

void GatheredText::append(const QString& text) {
    // Empty text is neither inserted nor reported through gathered.
    if (text.isEmpty())
        return;
    // Each addition is a step of its own for undo: the line starts a new one
    // when its cursor moves.
    line_->deselect();
    // Home and then end always move the cursor, even when it is already at the end, so the insert
    // lands at the end as a new undo step.
    line_->home(false);
    line_->end(false);
    line_->insert(text);
    Q_EMIT gathered(text);
}

QString GatheredText::text() const {
    return line_->text();
}

bool GatheredText::copyText() {
    const QString text = line_->text();
    if (text.isEmpty())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // The clipboard is read back; when it did not take the text, CopyFailed is reported and false
    // is returned.
    const bool copied = clipboard->text() == text;
    Q_EMIT statusText(copied ? GatherTexts::TextCopied.in(spanish_).arg(text)
                             : FindTexts::CopyFailed.in(spanish_));
    return copied;
}

void GatheredText::setKeyboardLayout(std::shared_ptr<const KeyboardLayout> layout) {
    howToType_->setKeyboardLayout(std::move(layout));
}

void GatheredText::setSequencesShown(bool shown) {
    howToType_->setSequencesShown(shown);
}

void GatheredText::setRoutes(std::shared_ptr<const RouteIndex> routes) {
    howToType_->setRoutes(std::move(routes));
}

void GatheredText::familyChanged() {
    howToType_->familyChanged();
}

bool GatheredText::eventFilter(QObject* watched, QEvent* e) {
    // A middle-click on a result makes it current and gathers it.
    if (results_ && watched == results_->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(e);
        const QModelIndex at = results_->indexAt(mouse->position().toPoint());
        // Only a middle-button release over a real row is taken; every other release passes on to
        // QWidget.
        if (mouse->button() == Qt::MiddleButton && at.isValid()) {
            results_->setCurrentIndex(at);
            Q_EMIT addRequested();
            // Returning true stops the view from also handling this release.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace glifora
