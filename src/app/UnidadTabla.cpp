#include "app/UnidadTabla.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "app/Diseno.h"
#include "app/InterfaceLanguage.h"
#include "app/MainTexts.h"
#include "app/Pictures.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"
#include "table/RowTexts.h"
#include "windows/UnidadLetra.h"

namespace glifora {
TASCII::TASCII(Platform& platform, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      platform_(platform) {
    setupUi(this);
    AplicarDiseno();
    CrearMenus();
    Conectar();
    FormCreate();
    StringGrid1->setFocus();
}

TASCII::~TASCII() = default;

void TASCII::AplicarDiseno() {
    setWindowIcon(iconoGlifora());
    setFont(fuenteDiseno(11));
    setFixedSize(651, 430);

    StringGrid1->setFont(fuenteDiseno(13));
    pintar(StringGrid1, QPalette::Text, clNavy);
    StringGrid1->setAccessibleName(QStringLiteral("Glifora"));
    ComboBox1->setFont(fuenteDiseno(12, false, false, QStringLiteral("Arial")));
    ComboBox1->setAccessibleName(Label7->text());
    Label9->setFont(fuenteDiseno(13, false, false, QStringLiteral("Arial")));
    for (QLabel* value : {Label1, Label6, Label4}) pintar(value, QPalette::WindowText, clNavy);
    pintar(SpeedButton1, QPalette::ButtonText, clNavy);
    BitBtn2->setIcon(glifoCopiar());
    BitBtn2->setIconSize(QSize(16, 16));
    BitBtn1->setIcon(glifoSalir());
    BitBtn1->setIconSize(QSize(18, 18));
    // Hints show in the status bar only, never as tool tips.
    for (QWidget* w : findChildren<QWidget*>()) w->setToolTip(QString());
    StatusBar1->setAccessibleDescription(QString());
    // Value labels are read together with their headings.
    Label1->setAccessibleDescription(Label2->text());
    Label6->setAccessibleDescription(Label5->text());
    Label4->setAccessibleDescription(Label3->text());
}

void TASCII::CrearMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Quesesto1 = PopupMenu2->addAction(TextosPrincipales::Quesesto1.text(true));
    Quesesto1->setObjectName(QStringLiteral("Quesesto1"));
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N1"));
    Copiar1 = PopupMenu2->addAction(TextosPrincipales::Copiar1.text(true));
    Copiar1->setObjectName(QStringLiteral("Copiar1"));
    Seleccionartodo1 = PopupMenu2->addMenu(TextosPrincipales::Seleccionartodo1.text(true));
    Seleccionartodo1->setObjectName(QStringLiteral("Seleccionartodo1"));
    Sloimprimibles1 = Seleccionartodo1->addAction(TextosPrincipales::Sloimprimibles1.text(true));
    Sloimprimibles1->setObjectName(QStringLiteral("Sloimprimibles1"));
    Todas1 = Seleccionartodo1->addAction(TextosPrincipales::Todas1.text(true));
    Todas1->setObjectName(QStringLiteral("Todas1"));
}

void TASCII::Conectar() {
    connect(BitBtn1, &QPushButton::clicked, this, &TASCII::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TASCII::BitBtn2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TASCII::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TASCII::SpeedButton2Click);
    connect(ComboBox1, &QComboBox::activated, this, &TASCII::ComboBox1Click);

    connect(StringGrid1, &TStringGrid::OnDrawCell, this, &TASCII::StringGrid1DrawCell);
    connect(StringGrid1, &TStringGrid::OnSelectCell, this, &TASCII::StringGrid1SelectCell);
    connect(StringGrid1, &TStringGrid::OnClick, this, &TASCII::StringGrid1Click);

    connect(Quesesto1, &QAction::triggered, this, &TASCII::Quesesto1Click);
    connect(Copiar1, &QAction::triggered, this, &TASCII::BitBtn2Click);
    connect(Sloimprimibles1, &QAction::triggered, this, &TASCII::Sloimprimibles1Click);
    connect(Todas1, &QAction::triggered, this, &TASCII::Todas1Click);

    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu2->popup(StringGrid1->viewport()->mapToGlobal(pos));
    });

    // Context-menu requests and double-clicks of the panel reach the help handlers.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Label7, BitBtn2, Label1, Label2,
                                                      Label5, Label6, Label4, SpeedButton2})
        w->installEventFilter(this);
    // Every key of the window is seen first by the window.
    qApp->installEventFilter(this);
}

bool TASCII::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Only the first delivery, to the focused control of this window.
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != this)
                break;
            if (w != (focusWidget() ? focusWidget() : this))
                break;
            if (KeyPreview(watched, static_cast<QKeyEvent*>(e)))
                return true;
            break;
        }
        case QEvent::ContextMenu:
            if (watched == ComboBox1 || watched == Label7)
                ComboBox1ContextPopup();
            else if (watched == BitBtn2)
                BitBtn2ContextPopup();
            else if (watched == Label1 || watched == Label2)
                Label2ContextPopup();
            else if (watched == Label5 || watched == Label6)
                Label5ContextPopup();
            else if (watched == Label4)
                Label4ContextPopup();
            else if (watched == SpeedButton2)
                PopupMenu1Popup();  // its menu has no items to show
            else
                break;
            return true;
        case QEvent::MouseButtonDblClick:
            if (watched == Label1)
                Label1DblClick();
            else if (watched == Label6)
                Label6DblClick();
            else if (watched == Label4)
                Label4DblClick();
            else
                break;
            return true;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool TASCII::event(QEvent* e) {
    // Hints of the control under the pointer go to the status bar.
    if (e->type() == QEvent::StatusTip) {
        StatusBar1->setSimpleText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void TASCII::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
}

// Creation of the window's contents; the order matters: the language comes
// before every text that depends on it, and the preview window does not exist yet.
void TASCII::FormCreate() {
    MostrarIdiomaSistema();
    AplicarIdiomaInterfaz();
    if (!EsEspanol)
        AplicarTextosIngleses();
    MostrarIdiomaTeclado();
    VerificarBotonCambiar();
    EscribirEncabezado();
    EnumerarFuentes();
    ElegirFuenteInicial();
    EscribirFilas();
    MostrarTipoTeclado();
}

void TASCII::AplicarIdiomaInterfaz() {
    layout_ = platform_.activeLayout();
    EsEspanol = layout_ && glifora::esEspanol(layout_->languageId());
}

void TASCII::AplicarTextosIngleses() {
    using T = TextosPrincipales;
    Label7->setText(T::Label7.text(false));
    BitBtn2->setText(T::BitBtn2.text(false));
    Label2->setText(T::Label2.text(false));
    Label5->setText(T::Label5.text(false));
    SpeedButton2->setText(T::SpeedButton2.text(false));
    Label3->setText(T::Label3.text(false));
    BitBtn1->setText(T::BitBtn1.text(false));
    SpeedButton1->setText(T::SpeedButton1.text(false));
    StringGrid1->setStatusTip(T::StringGrid1Hint.text(false));
    Label7->setStatusTip(T::Label7Hint.text(false));
    ComboBox1->setStatusTip(T::ComboBox1Hint.text(false));
    BitBtn2->setStatusTip(T::BitBtn2Hint.text(false));
    SpeedButton2->setStatusTip(T::SpeedButton2Hint.text(false));
    BitBtn1->setStatusTip(T::BitBtn1Hint.text(false));
    SpeedButton1->setStatusTip(T::SpeedButton1Hint.text(false));
    Quesesto1->setText(T::Quesesto1.text(false));
    Copiar1->setText(T::Copiar1.text(false));
    Seleccionartodo1->setTitle(T::Seleccionartodo1.text(false));
    Sloimprimibles1->setText(T::Sloimprimibles1.text(false));
    Todas1->setText(T::Todas1.text(false));

    // Screen readers hear the hints and headings in the same language.
    for (QWidget* w : {static_cast<QWidget*>(StringGrid1), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(SpeedButton2),
                       static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(SpeedButton1)})
        w->setAccessibleDescription(w->statusTip());
    ComboBox1->setAccessibleName(Label7->text());
    Label1->setAccessibleDescription(Label2->text());
    Label6->setAccessibleDescription(Label5->text());
    Label4->setAccessibleDescription(Label3->text());
}

void TASCII::EscribirEncabezado() {
    for (int c = 0; c < TStringGrid::ColCount; ++c)
        StringGrid1->setCells(c, 0, TextoEncabezado(c, EsEspanol));
}

void TASCII::EscribirFilas() {
    for (int code = 0; code <= 255; ++code) {
        const int row = code + 1;
        StringGrid1->setCells(0, row, TextoAlt(code));
        StringGrid1->setCells(3, row, TextoHexadecimal(code));
        StringGrid1->setCells(4, row, TextoBinario(code));
        StringGrid1->setCells(5, row, TextoOctal(code));
        StringGrid1->setCells(2, row, TextoTeclas(code));
        if (code == 3)
            StringGrid1->setCells(2, 4, QStringLiteral("Ctrl+ C"));
    }
}

void TASCII::BitBtn1Click() {
    close();
}

// Closing the main window ends the program; the preview goes with it.
void TASCII::FormClose() {
    if (FormLetra)
        FormLetra->hide();
}

}  // namespace glifora
