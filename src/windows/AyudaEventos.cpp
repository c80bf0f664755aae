// The main window's help balloons and the About button.
#include "app/UnidadTabla.h"

namespace glifora {

void TASCII::ComboBox1ContextPopup() {}
void TASCII::BitBtn2ContextPopup() {}
void TASCII::Label2ContextPopup() {}
void TASCII::Label5ContextPopup() {}
void TASCII::PopupMenu1Popup() {}
void TASCII::Label4ContextPopup() {}
void TASCII::Quesesto1Click() {}
void TASCII::Label1DblClick() { Label2ContextPopup(); }
void TASCII::Label6DblClick() { Label5ContextPopup(); }
void TASCII::Label4DblClick() { Label4ContextPopup(); }
void TASCII::SpeedButton1Click() {}

}  // namespace glifora
