#include "windows/UnidadAyuda.h"

#include <algorithm>

#include "widgets/Design.h"
#include "widgets/TextRoom.h"

namespace glifora {

TForm2::TForm2(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setupUi(this);
    // The form's teal shows through the 2-pixel margin as the border and
    // behind the close mark.
    setFont(designFont(11));
    setAutoFillBackground(true);
    setPaletteColor(this, QPalette::Window, clTeal);

    Label2->setFont(designFont(13, true));
    // The close strip grows downwards where the font needs more than the
    // design's 16 pixels.
    Label2->setFixedHeight(std::max(Label2->minimumHeight(), textHeight(Label2)));
    setPaletteColor(Label2, QPalette::WindowText, clRed);
    Label2->setAccessibleRole(QAccessible::Button);

    Label1->setAutoFillBackground(true);
    setPaletteColor(Label1, QPalette::Window, clAqua);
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
