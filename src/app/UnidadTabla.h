#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "ui_UnidadTabla.h"

class QAction;
class QPainter;
class QMenu;

namespace glifora {

class CharacterTable;
class OtherWays;
class FindWindow;
class FindWindowLink;
class FontList;
class HelpBalloons;
class KeyInspector;
class KeyboardLayout;
class KeyboardPanel;
class KeyboardWindow;
class KeyboardWindowLink;
class Platform;
class TFormLetra;

// The main window. It creates the areas of the window (the character table,
// the font list, the language and keyboard panel, the key-press inspector,
// the help balloons), runs the creation steps in their order and wires what
// each area says to the others. Its handlers only hand over to an area.
class TASCII : public QMainWindow, private Ui::TASCII {
    Q_OBJECT
public:
    // When the window's contents (FormCreate and the labels' heights) are
    // made: before the constructor returns, or when the window is first
    // shown, once it is on the screen and before its first paint, so that
    // the X server and the window manager put it up meanwhile.
    enum class Contents { AtCreation, WhenShown };

    // With AtCreation the preview window is attached later with setFormLetra:
    // it does not exist while FormCreate runs.
    explicit TASCII(Platform& platform, QWidget* parent = nullptr,
                    Contents contents = Contents::AtCreation);
    ~TASCII() override;

    void setFormLetra(TFormLetra* preview);
    // Shown the first time, a window made WhenShown makes its contents.
    void setVisible(bool visible) override;
    // The interface language chosen at creation.
    bool interfaceSpanish() const { return EsEspanol; }

    // The controls, for tests and for the windows that place themselves by
    // the main window.
    const Ui::TASCII& controls() const { return *this; }
    QMenu* popupMenu2() const { return PopupMenu2; }
    // The keyboard window; null until it is first opened.
    KeyboardWindow* keyboardWindow() const;
    // The Find window; null until it is first opened.
    FindWindow* findWindow() const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void applyDesign();  // fonts, colours and pictures of the design
    void createMenus();
    // The table's menu opened from the keyboard (the Menu key, Shift+F10),
    // at the current cell, with the focus in the table.
    void openTableMenuByKeyboard();
    void createAreas();
    void connectHandlers();

    // FormCreate, then the labels grown to their texts; once.
    void makeContents();
    // Creation, in this order.
    void FormCreate();
    // The keyboard window left open last time opens after the main window's
    // first paint, which it does not delay.
    void afterFirstPaint();
    void applyEnglishTexts();
    // A choice that did not reach the settings file is said once per run in
    // the status bar; it still holds until the program ends.
    void settingSaved(bool saved);

private Q_SLOTS:
    void BitBtn1Click();
    void FormClose();

    void FormKeyDown(std::uint8_t virtualKey);
    void FormKeyPress(char32_t key);

    void StringGrid1DrawCell(int ACol, int ARow, const QRect& Rect, QPainter* Canvas,
                             bool selected);
    void StringGrid1SelectCell(int ACol, int ARow, bool* CanSelect);
    void StringGrid1Click();
    void BitBtn2Click();
    void Sloimprimibles1Click();
    void Todas1Click();
    void deadKeySequencesToggled(bool shown);
    void currentCellChanged();

    void foundCharacter(char32_t c);

    void ComboBox1Click();
    void showFamily(const QString& family);

    void SpeedButton2Click();
    void SpeedButton1Click();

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

private:
    QMenu* PopupMenu1 = nullptr;  // Change button's menu, without items
    QMenu* PopupMenu2 = nullptr;  // the table's menu
    QAction* Quesesto1 = nullptr;
    QAction* Copiar1 = nullptr;
    QMenu* Seleccionartodo1 = nullptr;
    QAction* Sloimprimibles1 = nullptr;
    QAction* Todas1 = nullptr;
    QAction* deadKeySequences_ = nullptr;  // checkable: sequences in the key column
    QAction* showKeyboard_ = nullptr;      // checkable: the keyboard window shown
    QAction* findCharacter_ = nullptr;     // opens the Find window
    // What the panel's controls do, reached without a mouse.
    QAction* fontItem_ = nullptr;    // the focus to the font list
    QAction* changeItem_ = nullptr;  // the Change button's command, when it is shown
    QAction* aboutItem_ = nullptr;
    QAction* exitItem_ = nullptr;

    Platform& platform_;
    std::shared_ptr<const KeyboardLayout> layout_;  // read once, in FormCreate
    bool EsEspanol = false;
    TFormLetra* FormLetra = nullptr;

    CharacterTable* table_ = nullptr;
    OtherWays* otherWays_ = nullptr;  // the routes' menu switch and their service
    FontList* fonts_ = nullptr;
    KeyboardPanel* keyboard_ = nullptr;
    KeyInspector* inspector_ = nullptr;
    HelpBalloons* balloons_ = nullptr;
    KeyboardWindowLink* keyboardLink_ = nullptr;
    FindWindowLink* findLink_ = nullptr;
    bool contentsMade_ = false;
    bool shownBefore_ = false;
    bool settingsLossSaid_ = false;
};

}  // namespace glifora
