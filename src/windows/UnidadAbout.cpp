#include "windows/UnidadAbout.h"

#include <QStyle>

#include "app/Diseno.h"
#include "app/InterfaceLanguage.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {

namespace {

const QString kIngles = QStringLiteral("English");  // the toggle while speaking Spanish
const QString kCastellano = QStringLiteral("Castellano");

// The Spanish description the toggle sets: the design text with a comma
// after "particularmente".
const QString kDescripcion = QStringLiteral(
    "Espero que le resulte razonablemente útil, particularmente, con teclados poco comunes, donde "
    "cuesta dar con los acentos, la arroba o la eñe (á, ÿ, æ, €... ô¿ô).");
const QString kDescription = QStringLiteral(
    "I expect it reasonably useful, particularly, when typing at rare keyboards or when needing "
    "accents or special characters (á, ÿ, æ, €... ô¿ô).");

QFont fuente(int pixels, bool bold = false, bool underline = false) {
    return fuenteDiseno(pixels, bold, underline);
}

}  // namespace

TForm1::TForm1(Platform& platform, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform) {
    setupUi(this);
    setFixedSize(520, 331);
    move(320, 216);
    setFont(fuente(11));
    setAutoFillBackground(true);
    pintar(this, QPalette::Window, Qt::white);

    struct Aspecto {
        QLabel* label;
        QFont font;
        QColor color;
    };
    for (const Aspecto& a :
         {Aspecto{Label12, fuente(11, true, true), clGreen},
          Aspecto{Label1, fuente(13, true), clNavy}, Aspecto{Label7, fuente(11), clNavy},
          Aspecto{Label8, fuente(16, true), clNavy}, Aspecto{Label2, fuente(13), clNavy},
          Aspecto{Label3, fuente(13), clNavy}, Aspecto{Label4, fuente(11, true, true), clBlue}}) {
        a.label->setFont(a.font);
        pintar(a.label, QPalette::WindowText, a.color);
    }
    Label7->setText(QStringLiteral("v" GLIFORA_VERSION));
    Label3->setText(QStringLiteral("Equipo Glifora"));
    Label4->setText(QStringLiteral(GLIFORA_CONTACT));
    Label12->setAccessibleRole(QAccessible::Button);
    Label4->setAccessibleRole(QAccessible::Link);
    // The separator is a raised line along the top of its place.
    Bevel1->setFrameRect(QRect(0, 0, Bevel1->width(), 2));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    connect(Label12, &ClickLabel::clicked, this, &TForm1::Label12Click);
    connect(Label4, &ClickLabel::clicked, this, &TForm1::Label4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);

    // The design texts speak Spanish; any other layout language gets English.
    if (!esEspanol(platform_.activeLayout()->languageId()))
        HablarIngles();
    for (QLabel* l :
         std::initializer_list<QLabel*>{Label12, Label1, Label7, Label8, Label3, Label4})
        l->adjustSize();
}

void TForm1::Label12Click() {
    if (Label12->text() == kIngles)
        HablarIngles();
    else
        HablarCastellano();
}

void TForm1::HablarIngles() {
    Label12->setText(kCastellano);
    Label8->setText(QStringLiteral("Welcome!"));
    Label2->setText(kDescription);
    Label4->setToolTip(QStringLiteral("Write me"));
    Label12->adjustSize();
    Label8->adjustSize();
}

void TForm1::HablarCastellano() {
    Label12->setText(kIngles);
    Label8->setText(QStringLiteral("¡Bienvenido!"));
    Label2->setText(kDescripcion);
    Label4->setToolTip(QStringLiteral("Escríbeme"));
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
