// The main window's font list: filling it, the initial choice and a pick.
#include <QMessageBox>
#include <exception>

#include "app/UnidadTabla.h"
#include "fonts/FontEntryDelegate.h"
#include "fonts/FontKinds.h"
#include "fonts/FontOrder.h"
#include "platform/Platform.h"
#include "windows/UnidadLetra.h"

namespace glifora {

namespace {

// The one family the list refuses, by its exact name.
const QString kFuenteRechazada = QStringLiteral("Arial Unicode MS");

}  // namespace

void TASCII::EnumerarFuentes() {
    auto* delegate = new EntradaFuenteDelegate(ComboBox1);
    ComboBox1->setItemDelegate(delegate);
    ComboBox1->setIconSize(QSize(11, 11));
    for (const FontFamily& family : platform_.fontFamilies()) {
        // The list keeps its order: each family goes to its sorted place.
        const int at = PosicionOrdenada(
            ComboBox1->count(), [this](int i) { return ComboBox1->itemText(i); }, family.name);
        const int tag = EtiquetaDeFamilia(family);
        // The icon shows the kind picture in the closed list too.
        ComboBox1->insertItem(at, QIcon(delegate->imagenes().paraEtiqueta(tag)), family.name, tag);
    }
}

void TASCII::ElegirFuenteInicial() {
    const int arial = ComboBox1->findText(QStringLiteral("Arial"), Qt::MatchExactly);
    if (arial < 0) {
        // The table keeps its design font. With no family at all nothing is selected.
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
        return;
    }
    ComboBox1->setCurrentIndex(arial);
    QFont f = StringGrid1->font();
    f.setFamily(QStringLiteral("Arial"));
    StringGrid1->setFont(f);
}

void TASCII::ComboBox1Click() {
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    const QString name = ComboBox1->itemText(index);
    if (name == kFuenteRechazada) {
        if (ComboBox1->count() > 2)
            ComboBox1->setCurrentIndex(2);
        ComboBox1->removeItem(index);
        if (EsEspanol) {
            QMessageBox::warning(
                this, QStringLiteral("Oh oh..."),
                QStringLiteral("Lamentablemente no puedes seleccionar la fuente \"Arial Unicode "
                               "MS\". Más de uno de sus caracteres suelen colgar el "
                               "sistema.\nVamos a retirarla de la lista."));
        } else {
            QMessageBox::warning(this, QStringLiteral("Oh, oh..."),
                                 QStringLiteral("An error occurred when loading Arial Unicode "
                                                "MS. We are removing it from the list."));
        }
        return;
    }

    StringGrid1->setFocus();
    try {
        // The cells live in the viewport: redraw them now, in the chosen family.
        StringGrid1->viewport()->repaint();
    } catch (const std::exception&) {
        QMessageBox::information(this, QStringLiteral("Glifora"),
                                 EsEspanol
                                     ? QStringLiteral("Algo salió mal, pruebe con otra fuente.")
                                     : QStringLiteral("Something wrong, sorry."));
    }
    QFont banner = Label9->font();
    banner.setFamily(name);
    Label9->setFont(banner);
    if (FormLetra)
        FormLetra->setFontName(name);
}

}  // namespace glifora
