/*
 * expectedTexts builds four lists for one language, and compareTexts reads the window's widgets
 * into lists in the same orders. It then compares each whole list, so a failure shows every text
 * of the list that differs. The widget orders noted beside the fields of ExpectedTexts bind both
 * functions.
 */
#pragma once

// The main window's captions, hints, menus and header in each language, as
// the user reads them; shared by the offscreen and the X server tests.

#include <QMenu>
#include <QtTest>

#include "app/UnidadTabla.h"

namespace glifora::test {

struct ExpectedTexts {
    QStringList captions;  // Label7 BitBtn2 Label2 Label5 SpeedButton2 Label3 BitBtn1 SpeedButton1
    QStringList hints;     // StringGrid1 Label7 ComboBox1 BitBtn2 SpeedButton2 BitBtn1 SpeedButton1
    QStringList menus;     // Quesesto1 Copiar1 Seleccionartodo1 Sloimprimibles1 Todas1
    // The titles of the grid's row 0, columns 0 to 5.
    QStringList header;
};

inline ExpectedTexts expectedTexts(bool spanish) {
    // In Spanish the grid and Label7 have empty status tips, so their hint entries are empty
    // strings.
    if (spanish)
        return {{"Fuente", "Copiar", "Idioma del Sistema:", "Idioma del Teclado:", "Cambiar",
                 "Tipo de Teclado:", "Salir", "About..."},
                {"", "", "Fuentes instaladas", "Copia al Porta Papeles",
                 "Abre Teclado del Panel de control", "Cierra esta ventana", "Hola"},
                {"¿Qué es esto?", "Copiar", "Seleccionar", "Imprimibles", "Todo"},
                {"Alt + ...", "Carácter", "Teclas", "Hex.", "Bin.", "Oct."}};
    // In English Label7 and ComboBox1 share the hint "Installed fonts".
    return {{"Font", "Copy", "System language", "Keyboard language", "Change", "Keyboard type",
             "Exit", "About..."},
            {"Press any key", "Installed fonts", "Installed fonts", "Copy to clipboard",
             "Keyboard settings", "Good bye", "Hello"},
            {"What is this?", "Copy", "Select", "Printables", "All"},
            {"Alt + ...", "Character", "Key", "Hex.", "Bin.", "Oct."}};
}

inline void compareTexts(const TASCII& w, bool spanish) {
    const Ui::TASCII& c = w.controls();
    const ExpectedTexts e = expectedTexts(spanish);
    // QCOMPARE leaves compareTexts at its first mismatch, so a wrong language fails here before
    // any text list is read.
    QCOMPARE(w.interfaceSpanish(), spanish);
    QCOMPARE(w.windowTitle(), QStringLiteral("Glifora"));
    QCOMPARE(c.Label9->text(), QStringLiteral("Glifora"));
    const QStringList captions{c.Label7->text(),  c.BitBtn2->text(),      c.Label2->text(),
                               c.Label5->text(),  c.SpeedButton2->text(), c.Label3->text(),
                               c.BitBtn1->text(), c.SpeedButton1->text()};
    QCOMPARE(captions, e.captions);
    const QStringList hints{c.StringGrid1->statusTip(),  c.Label7->statusTip(),
                            c.ComboBox1->statusTip(),    c.BitBtn2->statusTip(),
                            c.SpeedButton2->statusTip(), c.BitBtn1->statusTip(),
                            c.SpeedButton1->statusTip()};
    QCOMPARE(hints, e.hints);
    // Seleccionartodo1 is a submenu, so its title is read rather than an action's text.
    const QMenu* menu = w.popupMenu2();
    const QStringList menus{
        menu->findChild<QAction*>("Quesesto1")->text(),
        menu->findChild<QAction*>("Copiar1")->text(),
        menu->findChild<QMenu*>("Seleccionartodo1")->title(),
        menu->findChild<QAction*>("Sloimprimibles1")->text(),
        menu->findChild<QAction*>("Todas1")->text(),
    };
    QCOMPARE(menus, e.menus);
    QStringList header;
    // Row 0 of the grid holds the header.
    for (int col = 0; col < 6; ++col) header << c.StringGrid1->Cells(col, 0);
    QCOMPARE(header, e.header);
}

}  // namespace glifora::test
