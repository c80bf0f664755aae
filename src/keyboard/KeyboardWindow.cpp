#include "keyboard/KeyboardWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "keyboard/KeyboardPicture.h"
#include "rules/KeyboardWindowTexts.h"

namespace glifora {

KeyboardWindow::KeyboardWindow(std::shared_ptr<const KeyboardLayout> layout,
                               const KeyboardGeometry& geometry, bool spanish, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      picture_(new KeyboardPicture(std::move(layout), geometry, spanish, this)),
      line_(new QLabel(this)),
      spanish_(spanish) {
    // Shown beside the table, it leaves the keyboard to the main window,
    // where the key-press inspector listens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The main window ends the program; this one only hides.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QStringLiteral("KeyboardWindow"));
    setWindowTitle(KeyboardWindowTexts::Title.in(spanish));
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

void KeyboardWindow::showCharacter(int code, bool sequences) {
    picture_->showCharacter(code, sequences);
    line_->setText(picture_->lightsNothing() ? KeyboardWindowTexts::NoKey.in(spanish_) : QString());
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
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect main = window->frameGeometry();
    // This window's frame is taken to be as thick as the other one's.
    const QSize frame = (main.size() - window->size()).expandedTo(QSize(0, 0));
    // On a small screen the picture shrinks to fit it.
    resize(size().boundedTo(room.size() - frame));
    const QSize outer = size() + frame;
    const int roomBelow = room.bottom() - main.bottom();
    const int roomAbove = main.top() - room.top();
    int y = main.bottom() + 1;
    if (outer.height() > roomBelow)
        y = outer.height() <= roomAbove || roomAbove > roomBelow
                ? main.top() - outer.height()
                : room.bottom() + 1 - outer.height();
    const int x = std::clamp(main.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - outer.width()));
    y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    move(x, y);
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
