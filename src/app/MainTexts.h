/*
 * Holds each main-window caption, hint and menu caption as a pair of UTF-16 literals, Spanish and
 * English, named after the widget it belongs to. text() picks one of the two at runtime, so the
 * interface language can be switched without a lookup table.
 */
#pragma once

#include <QString>

namespace glifora {

// One text of the main window in both languages; the Spanish one is the
// design value.
struct Bilingue {
    // Each entry points at a static literal, so the pointers stay valid for the whole run.
    const char16_t* espanol;
    const char16_t* ingles;
    // The literal is read up to its terminating zero. For example, Todas1.text(false) gives "All".
    QString text(bool spanish) const { return QString::fromUtf16(spanish ? espanol : ingles); }
};

// Captions, hints and menu captions of the main window.
struct TextosPrincipales {
    static constexpr Bilingue Label7{u"Fuente", u"Font"};
    static constexpr Bilingue BitBtn2{u"Copiar", u"Copy"};
    static constexpr Bilingue Label2{u"Idioma del Sistema:", u"System language"};
    static constexpr Bilingue Label5{u"Idioma del Teclado:", u"Keyboard language"};
    static constexpr Bilingue SpeedButton2{u"Cambiar", u"Change"};
    static constexpr Bilingue Label3{u"Tipo de Teclado:", u"Keyboard type"};
    static constexpr Bilingue BitBtn1{u"Salir", u"Exit"};
    // Both languages share the same text here.
    static constexpr Bilingue SpeedButton1{u"About...", u"About..."};
    // There is no Spanish hint here, so text(true) gives an empty string.
    static constexpr Bilingue StringGrid1Hint{u"", u"Press any key"};
    static constexpr Bilingue Label7Hint{u"", u"Installed fonts"};
    static constexpr Bilingue ComboBox1Hint{u"Fuentes instaladas", u"Installed fonts"};
    static constexpr Bilingue BitBtn2Hint{u"Copia al Porta Papeles", u"Copy to clipboard"};
    static constexpr Bilingue SpeedButton2Hint{u"Abre Teclado del Panel de control",
                                               u"Keyboard settings"};
    // The two hints differ in meaning, not only in language.
    static constexpr Bilingue BitBtn1Hint{u"Cierra esta ventana", u"Good bye"};
    static constexpr Bilingue SpeedButton1Hint{u"Hola", u"Hello"};
    static constexpr Bilingue Quesesto1{u"¿Qué es esto?", u"What is this?"};
    static constexpr Bilingue Copiar1{u"Copiar", u"Copy"};
    static constexpr Bilingue Seleccionartodo1{u"Seleccionar", u"Select"};
    static constexpr Bilingue Sloimprimibles1{u"Imprimibles", u"Printables"};
    static constexpr Bilingue Todas1{u"Todo", u"All"};
};

}  // namespace glifora
