// The keyboard window: the table menu's item that opens and closes it, the
// choice kept between runs, the keys lit for the current character however
// it became current, the line for a character no key types, keys held on the
// keyboard, and what a screen reader reads of the picture.
#include <QAccessible>
#include <QSettings>
#include <QTemporaryDir>

#include "ShownWindow.h"
#include "app/Application.h"
#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

// Right-click on the table, then a click on a menu item, as a person does.
void clickMenuItem(ShownWindow& win, const char* name) {
    QWidget* viewport = win.grid()->viewport();
    const QPoint at = win.grid()->CellRect(2, win.grid()->rowAt(10) + 1).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &e);
    QMenu* menu = win.w->popupMenu2();
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(win.action(name)).center());
    QTRY_VERIFY(!menu->isVisible());
}

KeyboardWindow* openedWindow(ShownWindow& win) {
    clickMenuItem(win, "showKeyboard");
    KeyboardWindow* keyboard = win.w->keyboardWindow();
    return keyboard && keyboard->isVisible() ? keyboard : nullptr;
}

// The lit keys by XKB name, with their strokes after a colon, in name order.
QString litKeys(const KeyboardWindow* keyboard) {
    QStringList names;
    for (const KeyboardPicture::Key& key : keyboard->picture()->keys())
        if (key.lit)
            names << (key.strokes.isEmpty() ? key.name : key.name + u':' + key.strokes);
    names.sort();
    return names.join(QLatin1Char(' '));
}

QStringList heldKeys(const KeyboardWindow* keyboard) {
    QStringList names;
    for (const KeyboardPicture::Key& key : keyboard->picture()->keys())
        if (key.held)
            names << key.name;
    return names;
}

// A key event as the X server delivers it, to the main window's focused control.
void sendKey(ShownWindow& win, QEvent::Type type, quint32 keycode, quint32 keysym,
             const QString& text, Qt::Key qtKey, Qt::KeyboardModifiers mods = {},
             quint32 xState = 0) {
    QKeyEvent e(type, qtKey, mods, keycode, keysym, xState, text);
    QWidget* target = win.w->focusWidget() ? win.w->focusWidget() : win.w.get();
    QApplication::sendEvent(target, &e);
}

QString settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Glifora/Glifora.conf");
}

bool shownInSettings() {
    QSettings settings;
    settings.sync();
    return settings.value(QStringLiteral("KeyboardWindow/Shown"), false).toBool();
}

}  // namespace

class TestKeyboardWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts as a first run: no choice made yet.
    void init() {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void itemOpensAndClosesTheWindow_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("es") << "es"
                            << "Mostrar teclado"
                            << "Teclado";
        QTest::newRow("us") << "us"
                            << "Show keyboard"
                            << "Keyboard";
    }
    void itemOpensAndClosesTheWindow() {
        QFETCH(QString, layout);
        QFETCH(QString, item);
        QFETCH(QString, title);
        ShownWindow win(layout);
        QAction* action = win.action("showKeyboard");
        QVERIFY(action && action->isCheckable() && !action->isChecked());
        QCOMPARE(action->text(), item);
        // Right after the dead-key switch and the routes' switch, then the
        // Find window's item, and the panel's commands after a separator.
        const QList<QAction*> items = win.w->popupMenu2()->actions();
        const qsizetype at = items.indexOf(action);
        QVERIFY(at > 1 && at + 2 < items.size());
        QCOMPARE(items.at(at - 1), win.action("otherWays"));
        QCOMPARE(items.at(at - 2), win.action("deadKeySequences"));
        QCOMPARE(items.at(at + 1), win.action("findCharacter"));
        QVERIFY(items.at(at + 2)->isSeparator());
        // Nothing of it exists before it is first opened.
        QTest::qWait(20);
        QVERIFY(!win.w->keyboardWindow());

        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        QVERIFY(action->isChecked());
        QCOMPARE(keyboard->windowTitle(), title);
        QVERIFY(keyboard->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(keyboard->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(shownInSettings());
        QVERIFY(!keyboard->picture()->keys().empty());

        clickMenuItem(win, "showKeyboard");
        QVERIFY(!keyboard->isVisible());
        QVERIFY(!action->isChecked());
        QVERIFY(!shownInSettings());
    }

    // The window manager's close button hides the window and unchecks the item.
    void closingUnchecksTheItem() {
        ShownWindow win(QStringLiteral("es"));
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        QVERIFY(keyboard->close());
        QVERIFY(!keyboard->isVisible());
        QVERIFY(!win.action("showKeyboard")->isChecked());
        QVERIFY(!shownInSettings());
        // Opened again, it is the same window.
        QCOMPARE(openedWindow(win), keyboard);
    }

    void choiceSurvivesARestart() {
        {
            ShownWindow win(QStringLiteral("es"));
            QVERIFY(openedWindow(win));
        }
        QSettings().sync();
        QVERIFY(QFile::exists(settingsFile()));
        {
            ShownWindow win(QStringLiteral("es"));
            QVERIFY(win.action("showKeyboard")->isChecked());
            QTRY_VERIFY(win.w->keyboardWindow() && win.w->keyboardWindow()->isVisible());
            // Opened at start, it lights the current character as well.
            win.click(1, 'n' + 1);
            QCOMPARE(litKeys(win.w->keyboardWindow()), QStringLiteral("AB06"));
            clickMenuItem(win, "showKeyboard");
        }
        ShownWindow win(QStringLiteral("es"));
        QVERIFY(!win.action("showKeyboard")->isChecked());
        QTest::qWait(20);
        QVERIFY(!win.w->keyboardWindow());
    }

    // Lit keys on es: each way of making a character current.
    void litKeysFollowTheCurrentCharacter_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");  // clicked or typed
        QTest::addColumn<QString>("lit");
        QTest::newRow("click ñ") << "click" << 0xF1 << "AC10";
        QTest::newRow("click @, AltGr") << "click" << int('@') << "AE02 RALT";
        QTest::newRow("click A, either Shift") << "click" << int('A') << "AC01 LFSH RTSH";
        QTest::newRow("click á, a dead key first") << "click" << 0xE1 << "AC01:2 AC11:1";
        QTest::newRow("click Ä, Shift in both strokes")
            << "click" << 0xC4 << "AC01:2 AC11:1 LFSH:1 2 RTSH:1 2";
        QTest::newRow("click ^A, either Ctrl") << "click" << 1 << "AC01 LCTL RCTL";
        QTest::newRow("typed ñ") << "typed" << 0xF1 << "AC10";
        QTest::newRow("arrow down from ñ to ò") << "down" << 0xF1 << "AD09:2 AD11:1";
        QTest::newRow("select all: ÿ current") << "all" << 0 << "AC11:1 AD06:2 LFSH:1 RTSH:1";
    }
    void litKeysFollowTheCurrentCharacter() {
        QFETCH(QString, how);
        QFETCH(int, code);
        QFETCH(QString, lit);
        ShownWindow win(QStringLiteral("es"));
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        if (how == QLatin1String("typed")) {
            win.grid()->setFocus();
            sendKey(win, QEvent::KeyPress, 47, 0xF1, QStringLiteral("ñ"), Qt::Key_Ntilde);
            sendKey(win, QEvent::KeyRelease, 47, 0xF1, QStringLiteral("ñ"), Qt::Key_Ntilde);
            QCOMPARE(win.grid()->Row(), code + 1);
        } else if (how == QLatin1String("all")) {
            win.action("Todas1")->trigger();
        } else {
            win.click(1, code + 1);
            if (how == QLatin1String("down"))
                QTest::keyClick(win.grid(), Qt::Key_Down);
        }
        QCOMPARE(litKeys(keyboard), lit);
        QCOMPARE(keyboard->noKeyLine(), QString());
    }

    // The dead-key switch lights a sequence's keys or none.
    void deadKeySwitchRelights() {
        ShownWindow win(QStringLiteral("es"));
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        win.click(1, 0xE1 + 1);
        QCOMPARE(litKeys(keyboard), QStringLiteral("AC01:2 AC11:1"));
        clickMenuItem(win, "deadKeySequences");
        QCOMPARE(litKeys(keyboard), QString());
        QCOMPARE(keyboard->noKeyLine(), QStringLiteral("Ninguna tecla lo escribe"));
        clickMenuItem(win, "deadKeySequences");
        QCOMPARE(litKeys(keyboard), QStringLiteral("AC01:2 AC11:1"));
        QCOMPARE(keyboard->noKeyLine(), QString());
    }

    void lineForACharacterNoKeyTypes_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("es C1 control character") << "es" << 0x80 << "Ninguna tecla lo escribe";
        QTest::newRow("us ¼") << "us" << 0xBC << "No key types it";
        QTest::newRow("us a") << "us" << int('a') << "";
    }
    void lineForACharacterNoKeyTypes() {
        QFETCH(QString, layout);
        QFETCH(int, code);
        QFETCH(QString, line);
        // Without the other ways, which type ¼ on us (see below).
        QSettings().setValue(QStringLiteral("KeyColumn/OtherWays"), false);
        ShownWindow win(layout);
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        win.click(1, code + 1);
        QCOMPARE(keyboard->noKeyLine(), line);
        QCOMPARE(litKeys(keyboard).isEmpty(), !line.isEmpty());
    }

    // A character the layout does not type lights the keys of its first
    // other way on that way's keymap, whose caps the picture draws
    // meanwhile, and the line names the way; the next character the layout
    // types brings its own caps back.
    void routeKeysAndTheirLine_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");  // a key whose cap is the route keymap's
        QTest::addColumn<QString>("cap");
        QTest::addColumn<QString>("ownCap");
        QTest::newRow("é on us: Compose") << "us" << 0xE9 << "AC11:2 AD03:3 RALT:1"
                                          << "With the Compose key (Right Alt)"
                                          << "RALT"
                                          << "Compose"
                                          << "Alt";
        QTest::newRow("a on ru: another layout") << "ru" << int('a') << "AC01"
                                                 << "In Chuvash (Latin)"
                                                 << "AC01"
                                                 << "A"
                                                 << "Ф";
    }
    void routeKeysAndTheirLine() {
        QFETCH(QString, layout);
        QFETCH(int, code);
        QFETCH(QString, key);
        ShownWindow win(layout);
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        QVERIFY(
            QTest::qWaitFor([&] { return !win.grid()->cellRoute(2, code + 1).isEmpty(); }, 120000));
        const auto capOf = [&] {
            for (const KeyboardPicture::Key& k : keyboard->picture()->keys())
                if (k.name == key)
                    return k.cap.name.isEmpty() ? k.cap.shifted : k.cap.name;
            return QString();
        };
        win.click(1, code + 1);
        QTEST(litKeys(keyboard), "lit");
        QTEST(keyboard->noKeyLine(), "line");
        QTEST(capOf(), "cap");
        // Off, the layout's own caps and the line of no key.
        clickMenuItem(win, "otherWays");
        QCOMPARE(litKeys(keyboard), QString());
        QCOMPARE(keyboard->noKeyLine(), QStringLiteral("No key types it"));
        QTEST(capOf(), "ownCap");
        clickMenuItem(win, "otherWays");
        QTEST(litKeys(keyboard), "lit");
        // A character of the layout's own: its caps again.
        win.click(1, '1' + 1);
        QCOMPARE(keyboard->noKeyLine(), QString());
        QTEST(capOf(), "ownCap");
    }

    // Keys of the keyboard, modifiers too, show pressed while held, and the
    // inspector goes on as before.
    void heldKeysShowPressed() {
        ShownWindow win(QStringLiteral("es"));
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        win.grid()->setFocus();
        sendKey(win, QEvent::KeyPress, 50, 0xFFE1, {}, Qt::Key_Shift);
        QCOMPARE(heldKeys(keyboard), QStringList{QStringLiteral("LFSH")});
        sendKey(win, QEvent::KeyPress, 47, 0xD1, QStringLiteral("Ñ"), Qt::Key_Ntilde,
                Qt::ShiftModifier, 1);
        QCOMPARE(heldKeys(keyboard), (QStringList{"AC10", "LFSH"}));
        // Screen readers hear them pressed.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(keyboard->picture());
        for (int i = 0; i < iface->childCount(); ++i)
            QCOMPARE(iface->child(i)->state().pressed,
                     keyboard->picture()->keys()[std::size_t(i)].held);
        QCOMPARE(win.grid()->Row(), 0xD1 + 1);
        sendKey(win, QEvent::KeyRelease, 47, 0xD1, QStringLiteral("Ñ"), Qt::Key_Ntilde,
                Qt::ShiftModifier, 1);
        QCOMPARE(heldKeys(keyboard), QStringList{QStringLiteral("LFSH")});
        // Keys held when the main window loses the keyboard come up.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(win.w.get(), &deactivate);
        QCOMPARE(heldKeys(keyboard), QStringList());
    }

    // The geometry the X server reports is drawn, scaled to the window with
    // its proportions kept, an ISO Return key by its outline.
    void drawsTheReportedGeometry() {
        ShownWindow win(QStringLiteral("es"));
        KeyboardGeometry reported;
        reported.name = QStringLiteral("pc(pc105)");
        reported.size = QSizeF(47, 38);
        reported.keys = {
            {QStringLiteral("AC10"), {{0, 0}, {18, 0}, {18, 18}, {0, 18}}},
            {QStringLiteral("RTRN"), {{20, 0}, {47, 0}, {47, 38}, {26, 38}, {26, 18}, {20, 18}}},
        };
        win.platform.geometry = reported;
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        KeyboardPicture* picture = keyboard->picture();
        QCOMPARE(picture->keys().size(), std::size_t(2));
        win.click(1, 0xF1 + 1);
        QVERIFY(picture->keys()[0].lit);
        for (const QSize size : {QSize(400, 200), QSize(200, 400), QSize(470, 380)}) {
            picture->resize(size);
            const QRectF ntilde = picture->keyRect(0);
            const QRectF enter = picture->keyRect(1);
            QVERIFY(picture->rect().contains(enter.toAlignedRect()));
            // Proportions kept, give or take a pixel the edges are put on.
            QVERIFY(qAbs(ntilde.width() - ntilde.height()) <= 1);
            QVERIFY(qAbs(enter.width() * 38 - enter.height() * 27) <= 38 + 27);
            // Millimetres to the picture's pixels, from the drawing's top left.
            const qreal scale = ntilde.width() / 18;
            const auto at = [&](qreal x, qreal y) {
                return ntilde.topLeft() + QPointF(x, y) * scale;
            };
            QCOMPARE(picture->keyAt(at(9, 9)), 0);
            QCOMPARE(picture->keyAt(at(40, 30)), 1);
            QCOMPARE(picture->keyAt(at(22, 30)), -1);  // under the Return key's notch
        }
    }

    void screenReadersReadTheKeys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("key");     // a lit key
        QTest::addColumn<QString>("symbol");  // in its accessible name
        QTest::newRow("es ñ") << "es" << 0xF1 << "AC10"
                              << "Ñ";
        QTest::newRow("es á") << "es" << 0xE1 << "AC01"
                              << "A";
        QTest::newRow("us @") << "us" << int('@') << "AE02"
                              << "@";
    }
    void screenReadersReadTheKeys() {
        QFETCH(QString, layout);
        QFETCH(int, code);
        QFETCH(QString, key);
        QFETCH(QString, symbol);
        ShownWindow win(layout);
        KeyboardWindow* keyboard = openedWindow(win);
        QVERIFY(keyboard);
        win.click(1, code + 1);
        KeyboardPicture* picture = keyboard->picture();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(iface);
        // What to press, as the key column says it.
        QCOMPARE(iface->text(QAccessible::Description), win.grid()->Cells(2, code + 1));
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        QCOMPARE(iface->childCount(), int(picture->keys().size()));
        int lit = 0;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            QVERIFY(child && child->isValid());
            QCOMPARE(child->role(), QAccessible::Button);
            QCOMPARE(iface->indexOfChild(child), i);
            QCOMPARE(child->parent(), iface);
            const KeyboardPicture::Key& k = picture->keys()[std::size_t(i)];
            QCOMPARE(child->text(QAccessible::Name), k.accessibleName);
            QCOMPARE(child->state().checked, k.lit);
            lit += k.lit;
            const QRect r = child->rect();
            QVERIFY(iface->rect().contains(r));
            QCOMPARE(iface->childAt(r.center().x(), r.center().y()), child);
            if (k.name == key) {
                QVERIFY(k.lit);
                QVERIFY2(k.accessibleName.contains(symbol), qPrintable(k.accessibleName));
            }
        }
        QVERIFY(lit > 0);
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestKeyboardWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keyboardwindow.moc"
