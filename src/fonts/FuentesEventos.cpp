// The main window's font list: filling it, the initial choice and a pick.
#include "app/UnidadTabla.h"

namespace glifora {

void TASCII::EnumerarFuentes() {}
void TASCII::ElegirFuenteInicial() {}
void TASCII::ComboBox1Click() {}

}  // namespace glifora
