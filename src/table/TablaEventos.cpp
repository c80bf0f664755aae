// The main window's table handlers: drawing the character column, selection,
// character information, copy and the selection commands.
#include "app/UnidadTabla.h"

namespace glifora {

void TASCII::StringGrid1DrawCell(int, int, const QRect&, QPainter*, bool) {}
void TASCII::StringGrid1SelectCell(int, int, bool*) {}
void TASCII::StringGrid1Click() {}
void TASCII::BitBtn2Click() {}
void TASCII::Sloimprimibles1Click() {}
void TASCII::Todas1Click() {}

}  // namespace glifora
