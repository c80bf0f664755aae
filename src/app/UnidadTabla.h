#pragma once

#include <QMainWindow>
#include <memory>

#include "keyboard/KeyStrokeReader.h"
#include "ui_UnidadTabla.h"

class QAction;
class QKeyEvent;
class QPainter;
class QMenu;

namespace glifora {

class Platform;
class KeyboardLayout;
class TFormLetra;

// The main window: the character table, the font list, the language and
// keyboard panel and the commands. Its handlers are spread over the files of
// the part of the program they belong to (table/, fonts/, keyboard/,
// windows/); this file's .cpp holds creation, wiring and closing.
class TASCII : public QMainWindow, private Ui::TASCII {
    Q_OBJECT
public:
    // Runs FormCreate before returning. The preview window is attached later
    // with setFormLetra: it does not exist while FormCreate runs.
    explicit TASCII(Platform& platform, QWidget* parent = nullptr);
    ~TASCII() override;

    void setFormLetra(TFormLetra* preview) { FormLetra = preview; }
    bool esEspanol() const { return EsEspanol; }

    // The controls, for tests and for the windows that place themselves by
    // the main window.
    const Ui::TASCII& controls() const { return *this; }
    QMenu* popupMenu2() const { return PopupMenu2; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Creation, in this order.
    void FormCreate();
    void MostrarIdiomaSistema();   // system language label
    void AplicarIdiomaInterfaz();  // EsEspanol from the active layout
    void AplicarTextosIngleses();  // English captions, hints and menus
    void MostrarIdiomaTeclado();   // keyboard language label
    void VerificarBotonCambiar();  // hide Change without a settings program
    void EscribirEncabezado();     // table header
    void EnumerarFuentes();        // font list
    void ElegirFuenteInicial();    // initial font choice
    void EscribirFilas();          // the 256 rows, key column included
    void MostrarTipoTeclado();     // keyboard type label

    QString TextoTeclas(int code) const;

    // Keys previewed for the whole window, whichever control has the focus.
    // Returns true when the key was consumed.
    bool KeyPreview(QObject* watched, QKeyEvent* e);
    void FormKeyDown(QKeyEvent* e);
    void FormKeyPress(char32_t key);

private Q_SLOTS:
    void BitBtn1Click();
    void FormClose();

    void StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, QPainter* Canvas,
                             bool selected);
    void StringGrid1SelectCell(int ACol, int ARow, bool* CanSelect);
    void StringGrid1Click();
    void BitBtn2Click();
    void Sloimprimibles1Click();
    void Todas1Click();

    void ComboBox1Click();

    void SpeedButton2Click();

    void ComboBox1ContextPopup();
    void BitBtn2ContextPopup();
    void Label2ContextPopup();
    void Label5ContextPopup();
    void PopupMenu1Popup();
    void Label4ContextPopup();
    void Quesesto1Click();
    void Label1DblClick();
    void Label6DblClick();
    void Label4DblClick();
    void SpeedButton1Click();

private:
    void CrearMenus();
    void AplicarDiseno();  // fonts, colours and pictures of the design
    void Conectar();       // handlers to their controls

    QMenu* PopupMenu1 = nullptr;  // Change button's menu, without items
    QMenu* PopupMenu2 = nullptr;  // the table's menu
    QAction* Quesesto1 = nullptr;
    QAction* Copiar1 = nullptr;
    QMenu* Seleccionartodo1 = nullptr;
    QAction* Sloimprimibles1 = nullptr;
    QAction* Todas1 = nullptr;

    Platform& platform_;
    std::unique_ptr<KeyboardLayout> layout_;  // read once, in FormCreate
    TFormLetra* FormLetra = nullptr;
    bool EsEspanol = false;
    bool AvisoMostrado = false;
    // Key-press inspector: the keys as the live layout reads them, and
    // whether a key is being handed to its control by KeyPreview itself.
    KeyStrokeReader Teclas{platform_};
    bool EntregandoTecla = false;
};

}  // namespace glifora
