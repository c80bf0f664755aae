/*
 * Holds the main window's captions, hints and menu texts as bilingual compile-time constants, each
 * with a Spanish and an English form.
 */
#pragma once

#include "rules/BilingualText.h"

namespace glifora {

// Captions, hints and menu captions of the main window.
namespace MainTexts {
inline constexpr BilingualText Label7{u"Fuente", u"Font"};
inline constexpr BilingualText BitBtn2{u"Copiar", u"Copy"};
// The Spanish captions end in a colon and the English ones do not.
inline constexpr BilingualText Label2{u"Idioma del Sistema:", u"System language"};
inline constexpr BilingualText Label5{u"Idioma del Teclado:", u"Keyboard language"};
inline constexpr BilingualText SpeedButton2{u"Cambiar", u"Change"};
inline constexpr BilingualText Label3{u"Tipo de Teclado:", u"Keyboard type"};
inline constexpr BilingualText BitBtn1{u"Salir", u"Exit"};
// The same text in both languages.
inline constexpr BilingualText SpeedButton1{u"About...", u"About..."};
inline constexpr BilingualText StringGrid1Hint{u"", u"Press any key"};
inline constexpr BilingualText Label7Hint{u"", u"Installed fonts"};
inline constexpr BilingualText ComboBox1Hint{u"Fuentes instaladas", u"Installed fonts"};
inline constexpr BilingualText BitBtn2Hint{u"Copia al Porta Papeles", u"Copy to clipboard"};
// The two languages say different things here: the Spanish hint names the control panel's
// keyboard, the English one only keyboard settings.
inline constexpr BilingualText SpeedButton2Hint{u"Abre Teclado del Panel de control",
                                                u"Keyboard settings"};
// The English hint is a farewell, not a description of the button.
inline constexpr BilingualText BitBtn1Hint{u"Cierra esta ventana", u"Good bye"};
inline constexpr BilingualText SpeedButton1Hint{u"Hola", u"Hello"};
// These menu captions carry no "&" accelerator mark, unlike the gather texts.
inline constexpr BilingualText Quesesto1{u"¿Qué es esto?", u"What is this?"};
inline constexpr BilingualText Copiar1{u"Copiar", u"Copy"};
inline constexpr BilingualText Seleccionartodo1{u"Seleccionar", u"Select"};
inline constexpr BilingualText Sloimprimibles1{u"Imprimibles", u"Printables"};
inline constexpr BilingualText Todas1{u"Todo", u"All"};
inline constexpr BilingualText DeadKeySequences{u"Secuencias de teclas muertas",
                                                u"Dead-key sequences"};
inline constexpr BilingualText ShowKeyboard{u"Mostrar teclado", u"Show keyboard"};
// The table menu's items for what the panel's controls do, so that each is
// reached without a mouse.
inline constexpr BilingualText FontItem{u"Fuente…", u"Font…"};
// Font, Change and About end in a single ellipsis character, not three dots.
inline constexpr BilingualText ChangeItem{u"Cambiar el teclado…", u"Change keyboard…"};
inline constexpr BilingualText AboutItem{u"Acerca de…", u"About…"};
inline constexpr BilingualText ExitItem{u"Salir", u"Exit"};
}  // namespace MainTexts

}  // namespace glifora
