#include "keyboard/KeyboardWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "keyboard/KeyboardPicture.h"
#include "platform/KeyboardLayout.h"
#include "platform/RouteKeymaps.h"
#include "routes/RouteService.h"
#include "rules/KeyboardWindowPlacement.h"
#include "rules/KeyboardWindowTexts.h"
#include "rules/LitKeys.h"
#include "rules/RouteTexts.h"
#include "widgets/OnScreen.h"
#include "widgets/WindowRole.h"

namespace glifora {

KeyboardWindow::KeyboardWindow(std::shared_ptr<const KeyboardLayout> layout,
                               const KeyboardGeometry& geometry, bool spanish, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      picture_(new KeyboardPicture(layout, geometry, spanish, this)),
      line_(new QLabel(this)),
      spanish_(spanish),
      layout_(std::move(layout)) {
    // Shown beside the table, it leaves the keyboard to the main window,
    // where the key-press inspector listens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The main window ends the program; this one only hides.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("KeyboardWindow"));
    setWindowTitle(KeyboardWindowTexts::Title.in(spanish));
    setAccessibleWindowRole(this, QAccessible::Window);
    picture_->setObjectName(QStringLiteral("KeyboardPicture"));
    picture_->setAccessibleName(KeyboardWindowTexts::Title.in(spanish));
    line_->setObjectName(QStringLiteral("NoKeyLine"));
    line_->setAlignment(Qt::AlignCenter);
    line_->setFocusPolicy(Qt::NoFocus);
    // The line keeps its height when empty: the picture does not jump.
    line_->setMinimumHeight(line_->fontMetrics().height() + 4);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 4);
    layoutBox->setSpacing(0);
    layoutBox->addWidget(picture_, 1);
    layoutBox->addWidget(line_);
    resize(sizeHint());
}

QString KeyboardWindow::noKeyLine() const {
    return line_->text();
}

void KeyboardWindow::setRoutes(RouteService* routes) {
    if (routes_)
        disconnect(routes_, nullptr, this, nullptr);
    routes_ = routes;
    if (routes) {
        connect(routes, &RouteService::routesFound, this, &KeyboardWindow::showAgain);
        connect(routes, &RouteService::indexFound, this, &KeyboardWindow::showAgain);
    }
    showAgain();
}

void KeyboardWindow::setRoutesShown(bool shown) {
    routesShown_ = shown;
    showAgain();
}

void KeyboardWindow::showAgain() {
    if (code_ >= 0)
        showCharacter(code_, sequences_);
}

void KeyboardWindow::showCharacter(int code, bool sequences) {
    code_ = code;
    sequences_ = sequences;
    // The first other way, as the key cell or the Find window shows it,
    // when the layout's own keys type nothing.
    const Route* route = nullptr;
    if (routes_ && routesShown_ && litKeys(*layout_, code, sequences).empty()) {
        if (code <= 255) {
            route = routes_->cellRoute(layout_.get(), code);
        } else if (const auto index = routes_->index(layout_.get())) {
            route = index->first(static_cast<char32_t>(code));
        }
    }
    const auto keymap = route ? routes_->keymapOf(*route) : nullptr;
    if (!keymap) {
        picture_->showCharacter(code, sequences);
        line_->setText(picture_->lightsNothing() ? KeyboardWindowTexts::NoKey.in(spanish_)
                                                 : QString());
        return;
    }
    picture_->showRoute(code, litRouteKeys(*keymap, *route), keymap, route->sentence.in(spanish_));
    if (route->kind == RouteKind::Compose) {
        const std::uint8_t composeKey =
            route->strokes.empty() ? 0 : static_cast<std::uint8_t>(route->strokes.front() & 0xFF);
        const bool onMenu =
            composeKey != 0 && composeKey == keymap->keyOfName(QStringLiteral("MENU"));
        line_->setText(composeKeyLine(onMenu, spanish_));
    } else {
        line_->setText(routeLayoutLine(layoutDescription(route->choice, spanish_), spanish_));
    }
}

void KeyboardWindow::keyPressed(std::uint32_t keycode) {
    picture_->setKeyHeld(keycode, true);
}

void KeyboardWindow::keyReleased(std::uint32_t keycode) {
    picture_->setKeyHeld(keycode, false);
}

void KeyboardWindow::keysReleased() {
    picture_->releaseKeys();
}

void KeyboardWindow::placeUnder(const QWidget* window) {
    // Before its first showing, this window's frame is taken to be as thick
    // as the other one's.
    const QMargins frame = windowFrame(this, window);
    const QRect room = roomOf(window);
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // Below a third of its size the keys' caps no longer read.
    const QRect place = keyboardWindowPlace(room, window->frameGeometry(), frameSize, size(),
                                            sizeHint().height() / 3);
    placeWhole(this, QRect(place.topLeft(), place.size().grownBy(frame)), frame, room);
}

void KeyboardWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    Q_EMIT closed();
}

// Keys released while the window is hidden would stay pressed.
void KeyboardWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    picture_->releaseKeys();
}

}  // namespace glifora
