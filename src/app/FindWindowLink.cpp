/*
 * Builds the Find window the first time open() is called, from the layout, language and family
 * stored by then. Later layout changes do not reach a window that already exists. The recently
 * used characters are read and written through the settings. The window's groups switch and its
 * geometry are saved too, and each save's outcome is passed on as settingSaved. A lookUp reaches
 * the window only while it is shown; otherwise the caller gets false.
 */
#include "app/FindWindowLink.h"

#include "app/Settings.h"
#include "find/FindWindow.h"
#include "find/RecentlyUsed.h"
#include "table/CharacterTable.h"
#include "widgets/OnScreen.h"

namespace glifora {
namespace {

// The window's name among the saved window places.
const QString kWindowName = QStringLiteral("FindWindow");

}  // namespace

// The link is parented to the main window, so it is destroyed with it. RecentlyUsed is a single
// shared instance, and its saves are reported through this link.
FindWindowLink::FindWindowLink(Platform& platform, CharacterTable* table, QWidget* main)
    : QObject(main), platform_(platform), table_(table), main_(main) {
    // The recently used are kept as every other setting is.
    RecentlyUsed& recent = RecentlyUsed::instance();
    recent.setStorage(&Settings::recentCharacters, &Settings::setRecentCharacters);
    connect(&recent, &RecentlyUsed::saved, this, &FindWindowLink::settingSaved);
}

// This only stores the values. A window that already exists keeps the layout and language it was
// built with.
void FindWindowLink::setLayout(std::shared_ptr<const KeyboardLayout> layout, bool spanish) {
    layout_ = std::move(layout);
    spanish_ = spanish;
}

// The family is kept for a window made later and passed straight to one that exists.
void FindWindowLink::setFamily(const QString& family) {
    family_ = family;
    if (window_)
        window_->setFamily(family);
}

// This is not stored: a new window takes the table's current switch when it is made.
void FindWindowLink::setSequencesShown(bool shown) {
    if (window_)
        window_->setSequencesShown(shown);
}

void FindWindowLink::open() {
    if (!window_) {
        window_ =
            new FindWindow(platform_, layout_, spanish_, table_->sequencesShown(), family_, main_);
        // Where the user left it last time, else beside the main window;
        // whole on a screen either way.
        if (Settings::restoreWindowGeometry(window_, kWindowName))
            keepRestoredOnScreen(window_, main_);
        else
            window_->placeBeside(main_);
        // The saved switch is applied before the connect below, so applying it cannot trigger a
        // save.
        window_->setGroupsShown(Settings::findGroupsShown());
        connect(window_, &FindWindow::groupsShownChanged, this,
                [this](bool shown) { Q_EMIT settingSaved(Settings::setFindGroupsShown(shown)); });
        connect(window_, &FindWindow::currentCharacterChanged, this,
                &FindWindowLink::currentCharacterChanged);
        connect(window_, &FindWindow::closed, this, [this] {
            Q_EMIT settingSaved(Settings::saveWindowGeometry(window_, kWindowName));
        });
        // made is emitted once, when the window is first built, before it is ever shown.
        Q_EMIT made(window_);
    }
    // Every open call raises the window, whether it is new or already existed.
    window_->bringUp();
}

void FindWindowLink::hide() {
    if (window_)
        window_->hide();
}

// false means no window exists or it is hidden, so the caller handles the character itself.
bool FindWindowLink::lookUp(char32_t c) {
    if (!window_ || !window_->isVisible())
        return false;
    window_->lookUp(c);
    return true;
}

}  // namespace glifora
