// The main window's table handlers: drawing the character column, selection,
// character information, copy and the selection commands.
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>

#include "app/UnidadTabla.h"
#include "table/CharacterInfo.h"
#include "table/ClipboardText.h"
#include "windows/UnidadLetra.h"

namespace glifora {

void TASCII::StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, QPainter* Canvas, bool) {
    if (ARow <= 0 || ACol != 1 || !Canvas)
        return;
    // With no entry chosen in the font list the cell keeps only its background.
    if (ComboBox1->currentIndex() < 0)
        return;
    QFont f = Canvas->font();
    f.setFamily(ComboBox1->currentText());
    f.setPointSize(12);
    Canvas->setFont(f);
    // The pen stays as the grid prepared it: navy, or the highlight text colour.
    const QFontMetrics fm(f);
    Canvas->drawText(QPoint(Rect.left() + 10, Rect.top() + fm.ascent()),
                     QString(QChar(static_cast<char16_t>(ARow - 1))));
}

void TASCII::StringGrid1SelectCell(int, int ARow, bool*) {
    if (FormLetra)
        FormLetra->setCharacter(ARow - 1);
}

void TASCII::StringGrid1Click() {
    if (FormLetra && !FormLetra->isVisible()) {
        FormLetra->showNearPointer();
        StringGrid1->setFocus();
    }
    const TGridRect s = StringGrid1->Selection();
    const InformacionClick info = InformacionDeClick(s.Top, s.Bottom, EsEspanol, AvisoMostrado);
    AvisoMostrado = info.avisoMostrado;
    if (info.escribir)
        StatusBar1->setSimpleText(info.texto);
}

void TASCII::BitBtn2Click() {
    const TGridRect rango = StringGrid1->Selection();
    if (CopiaIncluyeControles(rango)) {
        const QString texto =
            EsEspanol
                ? QStringLiteral(
                      "Está copiando un carácter o caracteres de control no imprimibles. Es "
                      "posible que no obtenga el resultado esperado al pegarlos sobre un "
                      "documento; mucho menos si intenta imprimirlos...\nLos caracteres "
                      "imprimibles comienzan desde [0032] \"ESPACIO\" en adelante.\n\n\t\t¿Desea "
                      "copiar de todos modos?")
                : QStringLiteral(
                      "Copying a non printable character will cause not the desired effects, "
                      "specially when printed.\nThe printable ones begin at [0032] "
                      "\"Space\".\n\nDo "
                      "you like to copy evenly?");
        const auto answer = QMessageBox::question(
            this, EsEspanol ? QStringLiteral("Araca...") : QStringLiteral("Warning"), texto,
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }

    const QString texto =
        TextoPortapapeles(rango, [this](int col, int row) { return StringGrid1->Cells(col, row); });
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(texto);
    // The clipboard reports no failure of its own: read the text back. When
    // it did not take the text, the user is told and the old content stays.
    if (clipboard->text() != texto) {
        QMessageBox::critical(this, QStringLiteral("Glifora"),
                              EsEspanol ? QStringLiteral("No se pudo abrir el portapapeles.")
                                        : QStringLiteral("Cannot open the clipboard."));
    }
}

void TASCII::Sloimprimibles1Click() {
    // Out of the control characters first: the full stop becomes current.
    if (StringGrid1->Row() <= 32)
        StringGrid1->setRow(47);
    StringGrid1->setSelection(TGridRect{5, 33, 0, 256});
}

void TASCII::Todas1Click() {
    StringGrid1->setSelection(TGridRect{5, 1, 0, 256});
}

}  // namespace glifora
