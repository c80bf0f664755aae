#include "windows/UnidadAyuda.h"

#include "app/Diseno.h"

namespace glifora {

TForm2::TForm2(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setupUi(this);
    // The form's teal shows through the 2-pixel margin as the border and
    // behind the close mark.
    setFont(fuenteDiseno(11));
    setAutoFillBackground(true);
    pintar(this, QPalette::Window, clTeal);

    Label2->setFont(fuenteDiseno(13, true));
    pintar(Label2, QPalette::WindowText, clRed);
    Label2->setAccessibleRole(QAccessible::Button);

    Label1->setAutoFillBackground(true);
    pintar(Label1, QPalette::Window, clAqua);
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
