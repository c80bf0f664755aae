// The main window's help balloons and the About button.
#include <QPointer>

#include "app/UnidadTabla.h"
#include "windows/BalloonTopics.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadAyuda.h"

namespace glifora {

namespace {

// A new balloon owned by the main window, with the topic's text in the
// interface language, placed by the main window's outer frame; shown modally
// and destroyed once closed.
void mostrarGlobo(QWidget* principal, int anchoFuentes, bool esEspanol, TemaAyuda tema) {
    QPointer<TForm2> globo = new TForm2(principal);
    globo->controls().Label1->setText(textoAyuda(tema, esEspanol));
    const QRect lugar =
        colocacionGlobo(tema, principal->frameGeometry(), anchoFuentes, globo->frameGeometry());
    globo->move(lugar.topLeft());  // a frameless window's frame is its geometry
    globo->resize(lugar.size());
    globo->exec();
    delete globo;
}

}  // namespace

void TASCII::ComboBox1ContextPopup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::Fuentes);
}
void TASCII::BitBtn2ContextPopup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::Copiar);
}
void TASCII::Label2ContextPopup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::IdiomaSistema);
}
void TASCII::Label5ContextPopup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::IdiomaTeclado);
}
void TASCII::PopupMenu1Popup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::Cambiar);
}
void TASCII::Label4ContextPopup() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::TipoTeclado);
}
void TASCII::Quesesto1Click() {
    mostrarGlobo(this, ComboBox1->width(), EsEspanol, TemaAyuda::Tabla);
}
// A double-click on a panel value gives the balloon of a right-click on it.
void TASCII::Label1DblClick() {
    Label2ContextPopup();
}
void TASCII::Label6DblClick() {
    Label5ContextPopup();
}
void TASCII::Label4DblClick() {
    Label4ContextPopup();
}

// A fresh About window each time, speaking the language of the keyboard
// layout active now.
void TASCII::SpeedButton1Click() {
    QPointer<TForm1> acerca = new TForm1(platform_, this);
    acerca->exec();
    delete acerca;
}

}  // namespace glifora
