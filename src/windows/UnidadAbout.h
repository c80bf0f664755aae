#pragma once

#include <QDialog>

#include "ui_UnidadAbout.h"

namespace glifora {

class Platform;

// The About window: the program's name, a welcome, a description, a mail
// link to the contact address and a toggle between Spanish and English.
// It starts in the language of the keyboard layout active when it is
// created; its current language is whatever the toggle's caption says.
// Without a mouse: OK is the default button, Tab reaches the toggle and the
// link, Enter or Space acts on the one with the focus, Escape closes.
class TForm1 : public QDialog, private Ui::TForm1 {
    Q_OBJECT
public:
    TForm1(Platform& platform, QWidget* owner);

    const Ui::TForm1& controls() const { return *this; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private Q_SLOTS:
    void Label12Click();
    void Label4Click();
    void BitBtn1Click();

private:
    // Sets the texts that the language toggle changes.
    void speak(bool spanish);

    Platform& platform_;
};

}  // namespace glifora
