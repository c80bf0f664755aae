#include "app/UnidadTabla.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/FindWindowLink.h"
#include "app/KeyboardWindowLink.h"
#include "app/OtherWays.h"
#include "app/QtTranslations.h"
#include "app/Settings.h"
#include "find/FindWindow.h"
#include "find/RecentlyUsed.h"
#include "fonts/FontList.h"
#include "keyboard/KeyInspector.h"
#include "keyboard/KeyboardPanel.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"
#include "rules/ClipboardText.h"
#include "rules/FindTexts.h"
#include "rules/InterfaceLanguage.h"
#include "rules/MainTexts.h"
#include "rules/MessageTexts.h"
#include "rules/RecentCharacters.h"
#include "rules/VirtualKeyNames.h"
#include "table/CharacterTable.h"
#include "widgets/Design.h"
#include "widgets/ModalsOnTop.h"
#include "widgets/Pictures.h"
#include "widgets/RefusedStates.h"
#include "widgets/TextRoom.h"
#include "windows/HelpBalloons.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadLetra.h"

namespace glifora {
namespace {

// A widget's rectangle in the desktop's coordinates.
QRect onScreen(const QWidget* w, const QRect& r) {
    return {w->mapToGlobal(r.topLeft()), r.size()};
}

}  // namespace

TASCII::TASCII(Platform& platform, QWidget* parent, Contents contents)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      platform_(platform) {
    useInstalledFamilies(platform_);
    keepModalsOnTop();
    // The layout and the font list are read while the widgets are made.
    platform_.readAhead();
    // The window's font before its controls, which take it as they are made.
    setFont(designFont(11));
    setupUi(this);
    applyDesign();
    createMenus();
    createAreas();
    connectHandlers();
    otherWays_ =
        new OtherWays(PopupMenu2, deadKeySequences_, table_, StringGrid1->viewport(), this);
    connect(otherWays_, &OtherWays::settingSaved, this, &TASCII::settingSaved);
    connect(findLink_, &FindWindowLink::made, otherWays_,
            qOverload<FindWindow*>(&OtherWays::attach));
    connect(keyboardLink_, &KeyboardWindowLink::made, otherWays_,
            qOverload<KeyboardWindow*>(&OtherWays::attach));
    if (contents == Contents::AtCreation)
        makeContents();
}

TASCII::~TASCII() = default;

KeyboardWindow* TASCII::keyboardWindow() const {
    return keyboardLink_->window();
}

FindWindow* TASCII::findWindow() const {
    return findLink_->window();
}

void TASCII::setFormLetra(TFormLetra* preview) {
    FormLetra = preview;
    // A dialog frame: closed, never minimised on its own, never enlarged.
    if (preview)
        new RefusedStates(preview, Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen,
                          this);
}

void TASCII::makeContents() {
    contentsMade_ = true;
    FormCreate();
    // A font taller than the design's grows the labels downwards; their
    // places and widths stay.
    for (QLabel* label : centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        growToText(label);
    keepInkInside(Label9);
    StringGrid1->setFocus();
    if (shownBefore_)
        afterFirstPaint();
}

// Creation of the window's contents. The order matters: the language comes
// before every text that depends on it, and the fonts before the rows.
void TASCII::FormCreate() {
    keyboard_->showSystemLanguage();

    layout_ = platform_.activeLayout();
    EsEspanol = isSpanishLanguage(layout_->languageId());
    speakQtIn(EsEspanol);
    table_->setSpanish(EsEspanol);
    otherWays_->setSpanish(EsEspanol);
    keyboardLink_->setLayout(layout_, EsEspanol);
    findLink_->setLayout(layout_, EsEspanol);
    balloons_->setSpanish(EsEspanol);
    if (!EsEspanol)
        applyEnglishTexts();

    keyboard_->showKeyboardLanguage(*layout_);
    keyboard_->checkChangeButton();
    changeItem_->setVisible(!SpeedButton2->isHidden());
    table_->writeHeader();
    fonts_->fill(platform_.fontFamilies());
    // No Linux system ships a family named exactly Arial: without it the
    // list opens on the family drawn in its place, or on the desktop's sans.
    // The grid's texts take Arial only when it is installed; otherwise they
    // keep the design's font.
    // The family drawn for Arial was found with the design's fonts; the
    // one drawn for sans-serif is asked only when that one is not listed.
    QStringList instead{designFamily(QStringLiteral("Arial"))};
    if (!fonts_->lists(QStringLiteral("Arial")) && !fonts_->lists(instead.first()))
        instead.append(platform_.matchingFamily(QStringLiteral("sans-serif")));
    if (fonts_->chooseInitial(instead))
        table_->setGridFamily(QStringLiteral("Arial"));
    const bool sequences = Settings::deadKeySequences();
    deadKeySequences_->setChecked(sequences);
    // Without a compose table there are no sequences to offer; the item
    // says so by being greyed. Asked only when they are shown: the table is
    // read for them anyway.
    if (sequences)
        deadKeySequences_->setEnabled(!layout_->composeTableMissing());
    table_->setSequencesShown(sequences);
    table_->writeRows(layout_);
    keyboard_->showKeyboardType(*layout_, EsEspanol);
}

void TASCII::applyDesign() {
    setFixedSize(651, 430);
    // A single fixed border: minimised and closed, never enlarged.
    new RefusedStates(this, Qt::WindowMaximized | Qt::WindowFullScreen);

    StringGrid1->setFont(designFont(13));
    setPaletteColor(StringGrid1, QPalette::Text, clNavy);
    StringGrid1->setAccessibleName(QStringLiteral("Glifora"));
    ComboBox1->setFont(designFont(12, false, false, QStringLiteral("Arial")));
    ComboBox1->setAccessibleName(Label7->text());
    Label9->setFont(designFont(13, false, false, QStringLiteral("Arial")));
    for (QLabel* value : {Label1, Label6, Label4})
        setPaletteColor(value, QPalette::WindowText, clNavy);
    setPaletteColor(SpeedButton1, QPalette::ButtonText, clNavy);
    BitBtn2->setIcon(copyGlyph());
    BitBtn2->setIconSize(QSize(16, 16));
    BitBtn1->setIcon(exitGlyph());
    BitBtn1->setIconSize(QSize(18, 18));
    // Hints show in the status bar only, never as tool tips.
    for (QWidget* w : findChildren<QWidget*>()) w->setToolTip(QString());
    StatusBar1->setAccessibleDescription(QString());
    // Value labels are read together with their headings.
    Label1->setAccessibleDescription(Label2->text());
    Label6->setAccessibleDescription(Label5->text());
    Label4->setAccessibleDescription(Label3->text());
}

void TASCII::createMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Quesesto1 = PopupMenu2->addAction(MainTexts::Quesesto1.in(true));
    Quesesto1->setObjectName(QStringLiteral("Quesesto1"));
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N1"));
    Copiar1 = PopupMenu2->addAction(MainTexts::Copiar1.in(true));
    Copiar1->setObjectName(QStringLiteral("Copiar1"));
    Seleccionartodo1 = PopupMenu2->addMenu(MainTexts::Seleccionartodo1.in(true));
    Seleccionartodo1->setObjectName(QStringLiteral("Seleccionartodo1"));
    Sloimprimibles1 = Seleccionartodo1->addAction(MainTexts::Sloimprimibles1.in(true));
    Sloimprimibles1->setObjectName(QStringLiteral("Sloimprimibles1"));
    Todas1 = Seleccionartodo1->addAction(MainTexts::Todas1.in(true));
    Todas1->setObjectName(QStringLiteral("Todas1"));
    deadKeySequences_ = PopupMenu2->addAction(MainTexts::DeadKeySequences.in(true));
    deadKeySequences_->setObjectName(QStringLiteral("deadKeySequences"));
    deadKeySequences_->setCheckable(true);
    showKeyboard_ = PopupMenu2->addAction(MainTexts::ShowKeyboard.in(true));
    showKeyboard_->setObjectName(QStringLiteral("showKeyboard"));
    showKeyboard_->setCheckable(true);
    findCharacter_ = PopupMenu2->addAction(FindTexts::MenuItem.in(true));
    findCharacter_->setObjectName(QStringLiteral("findCharacter"));
    // The panel's controls, for a keyboard: Tab, F6 and F10 stay in the table.
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("N2"));
    fontItem_ = PopupMenu2->addAction(MainTexts::FontItem.in(true));
    fontItem_->setObjectName(QStringLiteral("fontItem"));
    changeItem_ = PopupMenu2->addAction(MainTexts::ChangeItem.in(true));
    changeItem_->setObjectName(QStringLiteral("changeItem"));
    aboutItem_ = PopupMenu2->addAction(MainTexts::AboutItem.in(true));
    aboutItem_->setObjectName(QStringLiteral("aboutItem"));
    exitItem_ = PopupMenu2->addAction(MainTexts::ExitItem.in(true));
    exitItem_->setObjectName(QStringLiteral("exitItem"));
}

void TASCII::openTableMenuByKeyboard() {
    StringGrid1->setFocus();
    const QRect viewport = StringGrid1->viewport()->rect();
    const QRect cell = StringGrid1->CellRect(StringGrid1->Col(), StringGrid1->Row()) & viewport;
    const QPoint at = cell.isEmpty() ? viewport.topLeft() : cell.center();
    PopupMenu2->popup(StringGrid1->viewport()->mapToGlobal(at));
}

void TASCII::createAreas() {
    table_ = new CharacterTable(StringGrid1, this);
    fonts_ = new FontList(ComboBox1, this);
    keyboard_ = new KeyboardPanel(platform_, Label1, Label6, Label4, SpeedButton2, this);
    inspector_ = new KeyInspector(platform_, this);
    balloons_ = new HelpBalloons(this, ComboBox1);
    keyboardLink_ =
        new KeyboardWindowLink(platform_, showKeyboard_, inspector_, StringGrid1, table_, this);
    findLink_ = new FindWindowLink(platform_, table_, this);
}

void TASCII::connectHandlers() {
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
    connect(deadKeySequences_, &QAction::triggered, this, &TASCII::deadKeySequencesToggled);
    connect(findCharacter_, &QAction::triggered, findLink_, &FindWindowLink::open);
    connect(findLink_, &FindWindowLink::currentCharacterChanged, this, &TASCII::foundCharacter);
    connect(findLink_, &FindWindowLink::settingSaved, this, &TASCII::settingSaved);
    connect(keyboardLink_, &KeyboardWindowLink::settingSaved, this, &TASCII::settingSaved);
    connect(fontItem_, &QAction::triggered, fonts_, &FontList::takeKeyboard);
    connect(changeItem_, &QAction::triggered, this, &TASCII::SpeedButton2Click);
    connect(aboutItem_, &QAction::triggered, this, &TASCII::SpeedButton1Click);
    connect(exitItem_, &QAction::triggered, this, &TASCII::BitBtn1Click);
    // Every way a character becomes current (a click, a typed key, the
    // arrows, the selection commands) moves the grid's current cell.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TASCII::currentCellChanged);

    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        PopupMenu2->popup(StringGrid1->viewport()->mapToGlobal(pos));
    });

    // What the areas say.
    connect(inspector_, &KeyInspector::keyDown, this, &TASCII::FormKeyDown);
    connect(inspector_, &KeyInspector::characterTyped, this, &TASCII::FormKeyPress);
    connect(table_, &CharacterTable::statusText, StatusBar1, &TStatusBar::setSimpleText);
    connect(fonts_, &FontList::currentFamilyChanged, table_, &CharacterTable::setCharacterFamily);
    connect(fonts_, &FontList::currentFamilyChanged, findLink_, &FindWindowLink::setFamily);
    connect(fonts_, &FontList::familyPicked, this, &TASCII::showFamily);
    connect(fonts_, &FontList::keyboardReturned, StringGrid1, [this] { StringGrid1->setFocus(); });

    // Context-menu requests and double-clicks of the panel reach the help handlers.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ComboBox1, Label7, BitBtn2, Label1, Label2, Label5, Label6,
                                         Label4, SpeedButton2, StringGrid1})
        w->installEventFilter(this);
}

bool TASCII::eventFilter(QObject* watched, QEvent* e) {
    if (watched == windowHandle()) {
        if (e->type() == QEvent::Expose && windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            // Once the frame and what its paint posted are handled: Qt's
            // default family, which no control of this window draws in (the
            // menus, the other windows do), then the keyboard window.
            QTimer::singleShot(0, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    useInstalledDefaultFamily(platform_);
                    if (keyboardLink_->wanted())
                        keyboardLink_->open();
                });
            });
        }
        return false;
    }
    switch (e->type()) {
        case QEvent::ContextMenu:
            // The Applications key is a key-down like any other: the
            // inspector has named it, and it opens the table's menu
            // wherever the focus was. Only a right-click asks a control for
            // its balloon.
            if (static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
                openTableMenuByKeyboard();
                return true;
            }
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

// Shift+F10 opens the table's menu, as the Menu key does; the inspector has
// named the key already. No control of the window takes it.
void TASCII::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        openTableMenuByKeyboard();
        e->accept();
        return;
    }
    QMainWindow::keyPressEvent(e);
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

void TASCII::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shownBefore_ && contentsMade_)
        afterFirstPaint();
    shownBefore_ = true;
}

// Qt maps the window, and waits for the X server to have done it, before
// this returns from showing it; the event loop has not run since, so
// nothing is painted until the contents are made.
void TASCII::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    if (visible && !contentsMade_)
        makeContents();
}

void TASCII::afterFirstPaint() {
    windowHandle()->installEventFilter(this);
}

void TASCII::applyEnglishTexts() {
    namespace T = MainTexts;
    Label7->setText(T::Label7.in(false));
    BitBtn2->setText(T::BitBtn2.in(false));
    Label2->setText(T::Label2.in(false));
    Label5->setText(T::Label5.in(false));
    SpeedButton2->setText(T::SpeedButton2.in(false));
    Label3->setText(T::Label3.in(false));
    BitBtn1->setText(T::BitBtn1.in(false));
    SpeedButton1->setText(T::SpeedButton1.in(false));
    StringGrid1->setStatusTip(T::StringGrid1Hint.in(false));
    Label7->setStatusTip(T::Label7Hint.in(false));
    ComboBox1->setStatusTip(T::ComboBox1Hint.in(false));
    BitBtn2->setStatusTip(T::BitBtn2Hint.in(false));
    SpeedButton2->setStatusTip(T::SpeedButton2Hint.in(false));
    BitBtn1->setStatusTip(T::BitBtn1Hint.in(false));
    SpeedButton1->setStatusTip(T::SpeedButton1Hint.in(false));
    Quesesto1->setText(T::Quesesto1.in(false));
    Copiar1->setText(T::Copiar1.in(false));
    Seleccionartodo1->setTitle(T::Seleccionartodo1.in(false));
    Sloimprimibles1->setText(T::Sloimprimibles1.in(false));
    Todas1->setText(T::Todas1.in(false));
    deadKeySequences_->setText(T::DeadKeySequences.in(false));
    showKeyboard_->setText(T::ShowKeyboard.in(false));
    findCharacter_->setText(FindTexts::MenuItem.in(false));
    fontItem_->setText(T::FontItem.in(false));
    changeItem_->setText(T::ChangeItem.in(false));
    aboutItem_->setText(T::AboutItem.in(false));
    exitItem_->setText(T::ExitItem.in(false));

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

void TASCII::BitBtn1Click() {
    close();
}

// Closing the main window ends the program; the preview and the keyboard
// go with it.
void TASCII::FormClose() {
    if (FormLetra)
        FormLetra->hide();
    keyboardLink_->hide();
    findLink_->hide();
}

// Key-press inspector: a key-down is named and gives the table the focus;
// the character it types selects its cell. The font list, given the
// keyboard from the table menu, keeps it until Enter or Escape there.
void TASCII::FormKeyDown(std::uint8_t virtualKey) {
    if (!fonts_->hasKeyboard())
        StringGrid1->setFocus();
    StatusBar1->setSimpleText(QStringLiteral("Virtual key code: [Hex] ") +
                              TextoTeclaVirtual(virtualKey, EsEspanol));
    StatusBar1->Refresh();
}

void TASCII::FormKeyPress(char32_t key) {
    if (fonts_->hasKeyboard())
        return;  // the list's own search by the first letters
    table_->selectCharacter(key);
    // The table ends at 255; with the Find window open, what lies beyond is
    // looked up there.
    if (key > 255)
        findLink_->lookUp(key);
}

// Character table.
void TASCII::StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, QPainter* Canvas, bool) {
    table_->drawCharacter(ACol, ARow, Rect, Canvas);
}

void TASCII::StringGrid1SelectCell(int, int ARow, bool*) {
    if (FormLetra)
        FormLetra->setCharacter(ARow - 1);
}

void TASCII::StringGrid1Click() {
    if (FormLetra && !FormLetra->isVisible()) {
        // Off the current row, across the table, and off the Find results.
        const QWidget* rows = StringGrid1->viewport();
        const QRect cell = StringGrid1->CellRect(0, StringGrid1->Row());
        QList<QRect> keepClear{onScreen(rows, QRect(0, cell.top(), rows->width(), cell.height()))};
        if (const FindWindow* find = findLink_->window(); find && find->isVisible())
            keepClear << onScreen(find->resultsView(), find->resultsView()->rect());
        FormLetra->showNearPointer(this, keepClear);
        StringGrid1->setFocus();
    }
    table_->clicked();
}

void TASCII::BitBtn2Click() {
    const TGridRect range = StringGrid1->Selection();
    const QString text =
        clipboardText(range, [this](int col, int row) { return StringGrid1->Cells(col, row); });
    table_->copySelection();
    // The characters of a copy that holds them are recently used, in the
    // table's order; a copy of more rows than the list holds is the
    // table's, not a use.
    const int top = std::max(std::min(range.Top, range.Bottom), 1);
    const int bottom = std::min(std::max(range.Top, range.Bottom), 256);
    if (std::min(range.Left, range.Right) <= 1 && std::max(range.Left, range.Right) >= 1 &&
        bottom - top < RecentCharacters::Limit && QGuiApplication::clipboard()->text() == text)
        for (int row = bottom; row >= top; --row) {
            const auto c = static_cast<char32_t>(row - 1);
            RecentlyUsed::add(QString::fromUcs4(&c, 1));
        }
}

void TASCII::Sloimprimibles1Click() {
    table_->selectPrintables();
}

void TASCII::Todas1Click() {
    table_->selectAll();
}

void TASCII::deadKeySequencesToggled(bool shown) {
    table_->setSequencesShown(shown);
    settingSaved(Settings::setDeadKeySequences(shown));
    if (shown)
        deadKeySequences_->setEnabled(!layout_->composeTableMissing());
    findLink_->setSequencesShown(shown);
    keyboardLink_->showCurrentKeys();
}

void TASCII::currentCellChanged() {
    keyboardLink_->showCurrentKeys();
}

void TASCII::settingSaved(bool saved) {
    if (saved || settingsLossSaid_)
        return;
    settingsLossSaid_ = true;
    StatusBar1->setSimpleText(MessageTexts::SettingsNotSaved.in(EsEspanol));
}

// A result of the table's range selects its row as a key press does; any
// result lights its keys.
void TASCII::foundCharacter(char32_t c) {
    if (c <= 255)
        FormKeyPress(c);
    else
        keyboardLink_->showCharacter(c);
}

// Font list: a pick that is not refused shows the family in the table, the
// banner and the preview.
void TASCII::ComboBox1Click() {
    fonts_->pick(EsEspanol);
}

void TASCII::showFamily(const QString& family) {
    if (!fonts_->hasKeyboard())
        StringGrid1->setFocus();
    table_->redraw();
    Label9->setFont(inChosenFamily(Label9->font(), family));
    keepInkInside(Label9);
    if (FormLetra)
        FormLetra->setFontName(family);
}

// Language and keyboard panel.
void TASCII::SpeedButton2Click() {
    keyboard_->openKeyboardSettings();
}

// A fresh About window each time, speaking the language of the keyboard
// layout active now.
void TASCII::SpeedButton1Click() {
    QPointer<TForm1> about = new TForm1(platform_, this);
    about->exec();
    delete about;
}

// Help balloons.
void TASCII::ComboBox1ContextPopup() {
    balloons_->show(HelpTopic::Fonts);
}
void TASCII::BitBtn2ContextPopup() {
    balloons_->show(HelpTopic::Copy);
}
void TASCII::Label2ContextPopup() {
    balloons_->show(HelpTopic::SystemLanguage);
}
void TASCII::Label5ContextPopup() {
    balloons_->show(HelpTopic::KeyboardLanguage);
}
void TASCII::PopupMenu1Popup() {
    balloons_->show(HelpTopic::Change);
}
void TASCII::Label4ContextPopup() {
    balloons_->show(HelpTopic::KeyboardType);
}
void TASCII::Quesesto1Click() {
    balloons_->show(HelpTopic::Table);
}
// A double-click on a panel value gives the balloon of a right-click on it.
void TASCII::Label1DblClick() {
    Label2ContextPopup();
}
void TASCII::Label6DblClick() {
    Label5ContextPopup();
}
void TASCII::Label4DblClick() {
    Label4ContextPopup();
}

}  // namespace glifora
