// Every function of the main window without a mouse: the table's menu opened
// by Shift+F10 or the Menu key wherever the focus is, walked with the arrows
// and Enter, reaching the font list (whose keys then choose a family until
// Enter or Escape gives the keyboard back to the table), the Change button's
// command, the About window and Exit, in both languages.
#include <QComboBox>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "ModalWindows.h"
#include "app/UnidadTabla.h"
#include "keyboard/KeyInspector.h"
#include "platform/test/TestPlatform.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

// A shown, active main window with its preview; the Change button shown
// when the platform has a keyboard settings program.
struct Window {
    explicit Window(const QString& layout, bool settingsProgram = true) : platform(layout) {
        platform.fonts = {{"DejaVu Sans", false, true},
                          {"DejaVu Serif", false, true},
                          {"Liberation Mono", false, true},
                          {"Liberation Sans", false, true}};
        if (settingsProgram)
            platform.settingsCommand = {QStringLiteral("keyboard-settings")};
        w = std::make_unique<TASCII>(platform);
        w->setFormLetra(&letra);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    const Ui::TASCII& c() const { return w->controls(); }
    QMenu* menu() const { return w->popupMenu2(); }
    QAction* action(const char* name) const {
        return menu()->findChild<QAction*>(QLatin1String(name));
    }
    // The control with the focus in the main window.
    QWidget* focus() const { return w->focusWidget(); }

    // Shift+F10 on the control with the focus, as the keyboard sends it.
    bool openMenu() {
        QTest::keyClick(focus(), Qt::Key_F10, Qt::ShiftModifier);
        return QTest::qWaitFor([&] { return menu()->isVisible(); }, 2000);
    }
    // Down until the item is the active one, then Enter; false when the
    // arrows never reach it.
    bool choose(QAction* item) {
        for (int i = 0; i < 2 * menu()->actions().size() && menu()->activeAction() != item; ++i)
            QTest::keyClick(menu(), Qt::Key_Down);
        if (menu()->activeAction() != item)
            return false;
        QTest::keyClick(menu(), Qt::Key_Return);
        return !menu()->isVisible();
    }

    TestPlatform platform;
    TFormLetra letra;
    std::unique_ptr<TASCII> w;
};

void addLanguages() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("es") << "es";
    QTest::newRow("us") << "us";
}

}  // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The new items in each language, Change only with its button.
    void menuItems_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("settingsProgram");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("es") << "es" << true
                            << QStringList{u"Fuente…"_qs, u"Cambiar el teclado…"_qs,
                                           u"Acerca de…"_qs, u"Salir"_qs};
        QTest::newRow("us") << "us" << true
                            << QStringList{u"Font…"_qs, u"Change keyboard…"_qs, u"About…"_qs,
                                           u"Exit"_qs};
        QTest::newRow("us without a settings program")
            << "us" << false << QStringList{u"Font…"_qs, u"About…"_qs, u"Exit"_qs};
    }
    void menuItems() {
        QFETCH(QString, layout);
        QFETCH(bool, settingsProgram);
        Window win(layout, settingsProgram);
        QCOMPARE(win.c().SpeedButton2->isHidden(), !settingsProgram);
        QStringList texts;
        for (const char* name : {"fontItem", "changeItem", "aboutItem", "exitItem"})
            if (win.action(name)->isVisible())
                texts << win.action(name)->text();
        QTEST(texts, "texts");
    }

    // Shift+F10 and the Menu key open the table's menu from the table and
    // from a control that took the focus by a click; the focus goes to the
    // table and the key is named in the status bar, as every key is.
    void menuOpensFromTheKeyboard_data() {
        QTest::addColumn<bool>("menuKey");
        QTest::addColumn<bool>("fromButton");
        QTest::newRow("Shift+F10 in the table") << false << false;
        QTest::newRow("Shift+F10 on Copy") << false << true;
        QTest::newRow("Menu key in the table") << true << false;
        QTest::newRow("Menu key on Copy") << true << true;
    }
    void menuOpensFromTheKeyboard() {
        QFETCH(bool, menuKey);
        QFETCH(bool, fromButton);
        Window win(QStringLiteral("us"));
        QSignalSpy named(win.w->findChild<KeyInspector*>(), &KeyInspector::keyDown);
        if (fromButton)
            win.c().BitBtn2->setFocus(Qt::MouseFocusReason);
        QWidget* focus = win.focus();
        QCOMPARE(focus, fromButton ? static_cast<QWidget*>(win.c().BitBtn2)
                                   : static_cast<QWidget*>(win.c().StringGrid1));
        if (menuKey) {
            QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                focus->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(focus, &e);
            QVERIFY(QTest::qWaitFor([&] { return win.menu()->isVisible(); }, 2000));
        } else {
            QVERIFY(win.openMenu());
        }
        QVERIFY(!named.isEmpty());
        QCOMPARE(win.w->focusWidget(), win.c().StringGrid1);
        win.menu()->hide();
    }

    // Every shown item of the menu is reached by the arrows.
    void arrowsReachEveryItem() {
        Window win(QStringLiteral("es"));
        QVERIFY(win.openMenu());
        QList<QAction*> reached;
        for (int i = 0; i < 2 * win.menu()->actions().size(); ++i) {
            QTest::keyClick(win.menu(), Qt::Key_Down);
            if (!reached.contains(win.menu()->activeAction()))
                reached << win.menu()->activeAction();
        }
        for (QAction* a : win.menu()->actions())
            if (!a->isSeparator() && a->isVisible())
                QVERIFY2(reached.contains(a), qPrintable(a->text()));
        win.menu()->hide();
    }

    // "Font…" gives the list the keyboard: the arrows pick a family, which
    // the table's banner shows at once, and the focus stays in the list
    // whatever key is pressed, until Enter or Escape gives it back.
    void fontListByKeyboard_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("back");
        QTest::newRow("es, Enter") << "es" << int(Qt::Key_Return);
        QTest::newRow("us, Escape") << "us" << int(Qt::Key_Escape);
        QTest::newRow("us, keypad Enter") << "us" << int(Qt::Key_Enter);
    }
    void fontListByKeyboard() {
        QFETCH(QString, layout);
        QFETCH(int, back);
        Window win(layout);
        QComboBox* list = win.c().ComboBox1;
        QVERIFY(win.openMenu());
        QVERIFY(win.choose(win.action("fontItem")));
        QCOMPARE(win.focus(), list);
        const int before = list->currentIndex();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), before + 1);
        QCOMPARE(win.c().Label9->font().family(), list->currentText());
        QCOMPARE(win.focus(), list);
        // The inspector still names the key.
        QVERIFY(win.c().StatusBar1->SimpleText().startsWith(u"Virtual key code: [Hex] "_qs));
        // A letter is the list's own search, not the table's.
        const int row = win.c().StringGrid1->Row();
        QTest::keyClick(list, Qt::Key_L);
        QCOMPARE(list->currentText(), u"Liberation Mono"_qs);
        QCOMPARE(win.c().Label9->font().family(), u"Liberation Mono"_qs);
        QCOMPARE(win.c().StringGrid1->Row(), row);
        QCOMPARE(win.focus(), list);
        QTest::keyClick(list, Qt::Key(back));
        QTRY_COMPARE(win.focus(), win.c().StringGrid1);
        // Back in the table, a key goes to the table again.
        QTest::keyClick(win.c().StringGrid1, Qt::Key_Down);
        QCOMPARE(win.c().StringGrid1->Row(), row + 1);
        QCOMPARE(list->currentText(), u"Liberation Mono"_qs);
    }

    // The list's entries opened from the keyboard: Enter there picks the
    // family and closes them, the focus still in the list.
    void fontPickedFromTheOpenList() {
        Window win(QStringLiteral("us"));
        QComboBox* list = win.c().ComboBox1;
        QVERIFY(win.openMenu());
        QVERIFY(win.choose(win.action("fontItem")));
        list->setCurrentIndex(0);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([&] { return list->view()->isVisible(); }, 2000));
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, 2000));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(win.c().Label9->font().family(), list->itemText(1));
        QCOMPARE(win.focus(), list);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_COMPARE(win.focus(), win.c().StringGrid1);
    }

    // The Menu key in the list that holds the keyboard opens the table's
    // menu and the table has the keys again.
    void menuKeyFromTheFontList() {
        Window win(QStringLiteral("us"));
        QVERIFY(win.openMenu());
        QVERIFY(win.choose(win.action("fontItem")));
        QCOMPARE(win.focus(), win.c().ComboBox1);
        QVERIFY(win.openMenu());
        QCOMPARE(win.w->focusWidget(), win.c().StringGrid1);
        win.menu()->hide();
        const int row = win.c().StringGrid1->Row();
        QTest::keyClick(win.c().StringGrid1, Qt::Key_Down);
        QCOMPARE(win.c().StringGrid1->Row(), row + 1);
    }

    void changeStartsTheSettingsProgram() {
        Window win(QStringLiteral("es"));
        QVERIFY(win.openMenu());
        QVERIFY(win.choose(win.action("changeItem")));
        QCOMPARE(win.platform.startedPrograms,
                 QList<QStringList>{QStringList{u"keyboard-settings"_qs}});
    }

    // About opens by keyboard and closes by Escape; OK has the focus.
    void aboutByKeyboard_data() { addLanguages(); }
    void aboutByKeyboard() {
        QFETCH(QString, layout);
        Window win(layout);
        QVERIFY(win.openMenu());
        bool okHadFocus = false;
        test::WhenModal<TForm1> watch([&](TForm1* f) {
            okHadFocus = f->focusWidget() == f->controls().BitBtn1;
            QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(win.choose(win.action("aboutItem")));
        QVERIFY(watch.ran());
        QVERIFY(okHadFocus);
        QCOMPARE(win.w->findChildren<TForm1*>().size(), 0);
        QVERIFY(win.w->isVisible());
    }

    void exitCloses() {
        Window win(QStringLiteral("us"));
        QVERIFY(win.openMenu());
        QVERIFY(win.choose(win.action("exitItem")));
        QVERIFY(!win.w->isVisible());
        QVERIFY(!win.letra.isVisible());
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
