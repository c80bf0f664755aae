#include "windows/UnidadAyuda.h"

namespace glifora {

namespace {

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

QFont fuente(int pixels, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void pintar(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setupUi(this);
    // The form's teal shows through the 2-pixel margin as the border and
    // behind the close mark.
    setFont(fuente(11, false));
    setAutoFillBackground(true);
    pintar(this, QPalette::Window, kTeal);

    Label2->setFont(fuente(13, true));
    pintar(Label2, QPalette::WindowText, kRed);
    Label2->setAccessibleRole(QAccessible::Button);

    Label1->setAutoFillBackground(true);
    pintar(Label1, QPalette::Window, kAqua);
    Label1->setAccessibleRole(QAccessible::StaticText);

    move(233, 108);
    connect(Label1, &ClickLabel::clicked, this, &TForm2::Label1Click);
    connect(Label2, &ClickLabel::clicked, this, &TForm2::Label2Click);
}

void TForm2::Label1Click() {
    close();
}
void TForm2::Label2Click() {
    close();
}

}  // namespace glifora
