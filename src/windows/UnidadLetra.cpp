#include "windows/UnidadLetra.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>

#include "platform/WindowTitle.h"
#include "rules/InkPlacement.h"
#include "rules/PreviewPlacement.h"
#include "widgets/Design.h"
#include "widgets/OnScreen.h"
#include "widgets/TextRoom.h"
#include "widgets/WindowRole.h"

namespace glifora {

TPanel::TPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    setPalette(pal);
}

void TPanel::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    QString shown = caption;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    setAccessibleName(shown);
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Centred by the font's line; drawn smaller where the character's ink
    // is taller or wider than the panel (fonts with a tall line), and moved
    // where it would leave the panel (marks above the font's ascent), one
    // pixel in from its edges.
    constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    QString shown = caption_;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    const QRect room = rect().adjusted(1, 1, -1, -1);
    const QFont drawn = fittedToRoom(font(), shown, room.size());
    p.setFont(drawn);
    const QFontMetrics fm(drawn);
    const QRect line = fm.boundingRect(rect(), flags, caption_);
    const QRect ink = inkOf(drawn, shown).translated(line.left(), line.top() + fm.ascent());
    const QPoint shift = shiftInto(ink, room);
    p.drawText(rect().translated(shift), flags, caption_);
}

TFormLetra::TFormLetra(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      Panel1(new TPanel(this)) {
    // It shows beside the table without taking the keyboard from it, nor
    // takes it when clicked: the table keeps every key for the key-press
    // inspector.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FormLetra"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("Glifora"));
    setAccessibleWindowRole(this, QAccessible::Window);
    // The main window ends the program; this one only hides.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);

    // A 3-pixel margin in the window's colour around the panel.
    setFixedSize(163 + 6, 129 + 6);
    Panel1->setGeometry(3, 3, 163, 129);

    Panel1->setFont(designFont(96, false, false, QStringLiteral("Arial")));
    Panel1->setCaption(QStringLiteral("A"));
    move(546, 202);
}

// The native window exists and is not mapped yet: the window manager reads
// the emptied title when it maps it.
void TFormLetra::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    showNoTitle(windowHandle());
}

void TFormLetra::setCharacter(int code) {
    Panel1->setCaption(previewCaption(code));
}

void TFormLetra::setFontName(const QString& family) {
    Panel1->setFont(inChosenFamily(Panel1->font(), family));
}

void TFormLetra::showNearPointer(const QWidget* owner, const QList<QRect>& keepClear) {
    const QPoint pointer = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect room = owner    ? roomOf(owner)
                       : screen ? screen->availableGeometry()
                                : QRect(0, 0, 1920, 1080);
    // Before its first showing the frame is taken from the owner's.
    const QWidget* like = owner ? owner : QApplication::activeWindow();
    const QMargins frame = windowFrame(this, like == this ? nullptr : like);
    placeWhole(this, previewPlace(pointer, room, size().grownBy(frame), keepClear), frame, room);
    show();
}

}  // namespace glifora
