/*
 * Ties the checkable menu item to a keyboard window that is built only when first opened. Checking
 * or unchecking the item saves the choice, then opens or hides the window. The window is built
 * from the stored layout, so setLayout must come first. Once the window exists, the inspector's
 * key presses and releases go straight to it. Closing the window unchecks the item and saves both
 * the shown flag and its geometry. Character updates reach the window only while it is visible.
 */
#include "app/KeyboardWindowLink.h"

#include <QAction>

#include "app/Settings.h"
#include "keyboard/KeyInspector.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/Platform.h"
#include "rules/BuiltinGeometries.h"
#include "table/CharacterTable.h"
#include "table/StringGrid.h"
#include "widgets/OnScreen.h"

namespace glifora {
namespace {

// The window's name among the saved window places.
const QString kWindowName = QStringLiteral("KeyboardWindow");

}  // namespace

KeyboardWindowLink::KeyboardWindowLink(Platform& platform, QAction* item, KeyInspector* inspector,
                                       TStringGrid* grid, CharacterTable* table, QWidget* main)
    : QObject(main),
      platform_(platform),
      item_(item),
      inspector_(inspector),
      grid_(grid),
      table_(table),
      main_(main) {
    // For a checkable action, triggered carries the new checked state and fires only on user
    // activation.
    connect(item_, &QAction::triggered, this, &KeyboardWindowLink::toggled);
}

void KeyboardWindowLink::setLayout(std::shared_ptr<const KeyboardLayout> layout, bool spanish) {
    layout_ = std::move(layout);
    spanish_ = spanish;
    // Checking the item in code does not emit triggered, so restoring last run's state neither
    // opens the window nor saves again. wanted() reports that state later.
    item_->setChecked(Settings::keyboardWindowShown());
}

bool KeyboardWindowLink::wanted() const {
    return item_->isChecked();
}

// The choice is saved before the window is opened or hidden.
void KeyboardWindowLink::toggled(bool shown) {
    Q_EMIT settingSaved(Settings::setKeyboardWindowShown(shown));
    if (shown)
        open();
    else
        hide();
}

// Unchecking the item here runs no toggled call, so both settings are saved directly.
void KeyboardWindowLink::closed() {
    item_->setChecked(false);
    Q_EMIT settingSaved(Settings::setKeyboardWindowShown(false));
    Q_EMIT settingSaved(Settings::saveWindowGeometry(window_, kWindowName));
}

// Nothing is saved when the window was never made or is already hidden.
void KeyboardWindowLink::hide() {
    if (!window_ || !window_->isVisible())
        return;
    Q_EMIT settingSaved(Settings::saveWindowGeometry(window_, kWindowName));
    window_->hide();
}

void KeyboardWindowLink::open() {
    if (!window_) {
        // Built from the layout the key column was written with.
        window_ = new KeyboardWindow(
            layout_, pictureGeometry(platform_.keyboardGeometry(), *layout_), spanish_, main_);
        connect(window_, &KeyboardWindow::closed, this, &KeyboardWindowLink::closed);
        connect(inspector_, &KeyInspector::keyPressed, window_, &KeyboardWindow::keyPressed);
        connect(inspector_, &KeyInspector::keyReleased, window_, &KeyboardWindow::keyReleased);
        connect(inspector_, &KeyInspector::keysReleased, window_, &KeyboardWindow::keysReleased);
        // Where the user left it last time, else under the main window.
        if (Settings::restoreWindowGeometry(window_, kWindowName))
            keepRestoredOnScreen(window_, main_);
        else
            window_->placeUnder(main_);
        Q_EMIT made(window_);
    }
    // The grid's row minus one is the character code: row 1 shows code 0. The keys are refreshed
    // on every open, including a reopen.
    window_->showCharacter(grid_->Row() - 1, table_->sequencesShown());
    window_->show();
}

void KeyboardWindowLink::showCurrentKeys() {
    if (window_ && window_->isVisible())
        window_->showCharacter(grid_->Row() - 1, table_->sequencesShown());
}

void KeyboardWindowLink::showCharacter(char32_t c) {
    // Any code, not only one in the table, is passed on as an int.
    if (window_ && window_->isVisible())
        window_->showCharacter(static_cast<int>(c), table_->sequencesShown());
}

}  // namespace glifora
