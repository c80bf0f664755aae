#pragma once

#include <QDialog>

#include "ui_UnidadAyuda.h"

namespace glifora {

// The help balloon: a borderless teal-edged window with a close mark over
// one help text. Its opener sets the text and the place, shows it modally
// and destroys it. A click on the text or on the close mark closes it; so
// does Escape, the platform's close command for a dialog.
class TForm2 : public QDialog, private Ui::TForm2 {
    Q_OBJECT
public:
    // Created at left 233, top 108 of the screen, 268 by 79 pixels outside.
    explicit TForm2(QWidget* owner);

    const Ui::TForm2& controls() const { return *this; }

private Q_SLOTS:
    void Label1Click();
    void Label2Click();
};

}  // namespace glifora
