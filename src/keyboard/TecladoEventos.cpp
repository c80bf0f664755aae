// The main window's keyboard side: language and keyboard panel, key column,
// key-press inspector and the Change button.
#include <QKeyEvent>

#include "app/UnidadTabla.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {

void TASCII::MostrarIdiomaSistema() {}
void TASCII::MostrarIdiomaTeclado() {}
void TASCII::VerificarBotonCambiar() {}
void TASCII::MostrarTipoTeclado() {}
QString TASCII::TextoTeclas(int) const { return {}; }
bool TASCII::KeyPreview(QObject*, QKeyEvent*) { return false; }
void TASCII::FormKeyDown(QKeyEvent*) {}
void TASCII::FormKeyPress(char32_t) {}
void TASCII::SpeedButton2Click() {}

}  // namespace glifora
