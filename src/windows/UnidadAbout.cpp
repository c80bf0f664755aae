#include "windows/UnidadAbout.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"
#include "rules/AboutTexts.h"
#include "rules/InterfaceLanguage.h"
#include "rules/WindowPlacement.h"
#include "widgets/Design.h"
#include "widgets/OnScreen.h"
#include "widgets/RefusedStates.h"

namespace glifora {

namespace {

QFont aboutFont(int pixels, bool bold = false, bool underline = false) {
    return designFont(pixels, bold, underline);
}

// The design's 48 pixels hold three lines; a font that needs more lines
// grows the description downwards, towards the name line.
void fitDescription(QLabel* description) {
    description->resize(description->width(),
                        std::max(48, description->heightForWidth(description->width())));
}

}  // namespace

TForm1::TForm1(Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform) {
    setupUi(this);
    setFixedSize(520, 331);
    // A dialog frame: closed, never minimised, never enlarged. While it is
    // open its owner takes no input, so it is not minimised either: the
    // window manager minimises a dialog's owner with it, and brings both
    // back when the dialog is.
    new RefusedStates(this, Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    move(320, 216);
    // The design's place, moved whole onto the owner's screen where it lies
    // off it (another monitor, a small screen).
    if (owner) {
        const QMargins frame = windowFrame(this, owner);
        const QRect room = roomOf(owner);
        placeWhole(this, wholeInside(QRect(pos(), size().grownBy(frame)), room), frame, room);
    }
    setFont(aboutFont(11));
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, Qt::white);

    struct Look {
        QLabel* label;
        QFont font;
        QColor color;
    };
    for (const Look& a :
         {Look{Label12, aboutFont(11, true, true), clGreen},
          Look{Label1, aboutFont(13, true), clNavy}, Look{Label7, aboutFont(11), clNavy},
          Look{Label8, aboutFont(16, true), clNavy}, Look{Label2, aboutFont(13), clNavy},
          Look{Label3, aboutFont(13), clNavy}, Look{Label4, aboutFont(11, true, true), clBlue}}) {
        a.label->setFont(a.font);
        setPaletteColor(a.label, QPalette::WindowText, a.color);
    }
    Label7->setText(QStringLiteral("v" GLIFORA_VERSION));
    Label3->setText(QStringLiteral("Equipo Glifora"));
    Label4->setText(QStringLiteral(GLIFORA_CONTACT));
    Label12->setAccessibleRole(QAccessible::Button);
    Label4->setAccessibleRole(QAccessible::Link);
    // The separator is a raised line along the top of its place.
    Bevel1->setFrameRect(QRect(0, 0, Bevel1->width(), 2));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    // The toggle and the link are reached by Tab after OK, which has the
    // focus first; a click does not give them the focus.
    for (ClickLabel* l : {Label12, Label4}) {
        l->setFocusPolicy(Qt::TabFocus);
        l->installEventFilter(this);
    }
    setTabOrder(BitBtn1, Label12);
    setTabOrder(Label12, Label4);
    BitBtn1->setFocus();

    connect(Label12, &ClickLabel::clicked, this, &TForm1::Label12Click);
    connect(Label4, &ClickLabel::clicked, this, &TForm1::Label4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    // The design texts speak Spanish; any other layout language gets English.
    if (!isSpanishLanguage(platform_.activeLayout()->languageId()))
        speak(false);
    fitDescription(Label2);
    for (QLabel* l :
         std::initializer_list<QLabel*>{Label12, Label1, Label7, Label8, Label3, Label4})
        l->adjustSize();
}

// Enter or Space acts on the toggle or the link with the focus, and it
// shows the focus with the style's focus frame.
bool TForm1::eventFilter(QObject* watched, QEvent* e) {
    auto* label = qobject_cast<ClickLabel*>(watched);
    if (!label)
        return QDialog::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                      key->key() == Qt::Key_Space)) {
            label->click();
            return true;
        }
    } else if (e->type() == QEvent::Paint && label->hasFocus()) {
        // The label paints itself first; the frame goes over it.
        static_cast<QObject*>(label)->event(e);
        QPainter painter(label);
        QStyleOptionFocusRect frame;
        frame.initFrom(label);
        // Only Tab gives them the focus.
        frame.state |= QStyle::State_KeyboardFocusChange;
        frame.backgroundColor = label->palette().color(QPalette::Window);
        label->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, label);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// The toggle's caption names the language it switches to.
void TForm1::Label12Click() {
    speak(Label12->text() != AboutTexts::Toggle.in(true));
}

void TForm1::speak(bool spanish) {
    Label12->setText(AboutTexts::Toggle.in(spanish));
    Label8->setText(AboutTexts::Welcome.in(spanish));
    Label2->setText(AboutTexts::Description.in(spanish));
    fitDescription(Label2);
    Label4->setToolTip(AboutTexts::MailTip.in(spanish));
    Label12->adjustSize();
    Label8->adjustSize();
}

// Whether the mail program opened or not, the window closes.
void TForm1::Label4Click() {
    platform_.openMail(QStringLiteral(GLIFORA_CONTACT));
    close();
}

void TForm1::BitBtn1Click() {
    accept();
}

}  // namespace glifora
