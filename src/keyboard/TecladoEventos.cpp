// The main window's keyboard side: language and keyboard panel, key column,
// key-press inspector and the Change button.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "app/UnidadTabla.h"
#include "keyboard/KeyTexts.h"
#include "keyboard/KeyboardTypeText.h"
#include "keyboard/VirtualKeyNames.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {

void TASCII::MostrarIdiomaSistema() {
    Label1->setText(platform_.languageName(platform_.systemLanguageId()));
}

// layout_ is the layout read for the interface language just before.
void TASCII::MostrarIdiomaTeclado() {
    Label6->setText(platform_.languageName(layout_ ? layout_->languageId() : 0));
}

void TASCII::VerificarBotonCambiar() {
    if (platform_.keyboardSettingsCommand().isEmpty())
        SpeedButton2->setVisible(false);
}

void TASCII::MostrarTipoTeclado() {
    const int type = layout_ ? layout_->keyboardType() : 0;
    const int functionKeys = layout_ ? layout_->functionKeys() : 0;
    Label4->setText(keyboardTypeText(type, functionKeys, EsEspanol));
}

QString TASCII::TextoTeclas(int code) const {
    return layout_ ? glifora::TextoTeclas(*layout_, code, EsEspanol) : QString();
}

// The result of starting the settings program is not examined: a failure
// changes nothing on the screen.
void TASCII::SpeedButton2Click() {
    const QStringList command = platform_.keyboardSettingsCommand();
    if (!command.isEmpty())
        platform_.startProgram(command);
}

// A key press names its virtual key, goes to its control as usual (the
// grid's navigation, for instance) and then selects the character it typed:
// a key's own handling comes before its character, as on a desktop where the
// character is a message of its own that follows the key-down.
bool TASCII::KeyPreview(QObject* watched, QKeyEvent* e) {
    if (EntregandoTecla || e->type() != QEvent::KeyPress)
        return false;
    FormKeyDown(e);
    const std::u32string typed = Teclas.characters(
        e->nativeVirtualKey(), e->text(),
        {(e->modifiers() & Qt::ControlModifier) != 0, (e->modifiers() & Qt::AltModifier) != 0});
    if (typed.empty())
        return false;
    {
        const QScopedValueRollback delivering(EntregandoTecla, true);
        QCoreApplication::sendEvent(watched, e);
    }
    for (const char32_t c : typed) FormKeyPress(c);
    // Already delivered, parents included: stop the first delivery here.
    e->accept();
    return true;
}

void TASCII::FormKeyDown(QKeyEvent* e) {
    StringGrid1->setFocus();
    const std::uint8_t vk =
        Teclas.virtualKey(e->nativeScanCode(), e->nativeModifiers(), e->isAutoRepeat());
    StatusBar1->setSimpleText(QStringLiteral("Virtual key code: [Hex] ") +
                              TextoTeclaVirtual(vk, EsEspanol));
    StatusBar1->Refresh();
}

// The table has rows for codes 0 to 255 only; any other character leaves
// the selection where it is.
void TASCII::FormKeyPress(char32_t key) {
    if (key > 255)
        return;
    if (StringGrid1->Col() != 1)
        StringGrid1->setCol(1);
    const int row = static_cast<int>(key) + 1;
    if (StringGrid1->Row() != row)
        StringGrid1->setRow(row);
}

}  // namespace glifora
