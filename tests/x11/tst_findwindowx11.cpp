// The Find window on a real X server with a window manager and the Spanish
// layout, driven as a person would: opened from the table's menu, a name
// typed with real keys, the keys of the first result lit in the keyboard
// picture, copied, and a result of the table's range chosen.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "ClipboardReader.h"
#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// Evdev keycodes of the keys typed, the same places on es as on us.
constexpr unsigned kE = 26, kU = 30, kR = 27, kO = 32, kB = 56;
constexpr unsigned kNtilde = 47;  // <AC10> on es
constexpr unsigned kBackSpace = 22, kReturn = 36, kEscape = 9;

bool isLit(const KeyboardWindow* keyboard, const QString& name) {
    for (const KeyboardPicture::Key& key : keyboard->picture()->keys())
        if (key.name == name)
            return key.lit;
    return false;
}

}  // namespace

class TestFindWindowX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    void type(unsigned keycode) {
        XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
        XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(30);
    }
    void click(QPoint global, unsigned button = 1) {
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(50);
    }

    // The main window shown and active, past the table's one-time prompt.
    void showActive(TASCII& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(kB);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
    }

private Q_SLOTS:
    // Every test starts as a first run.
    void init() { QSettings().clear(); }

    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("es")));
        QVERIFY(windowManager_.ensure(display_));
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
        test::setLayout(QStringLiteral("us"));
    }

    void findTypeCopyAndChoose() {
        LinuxPlatform platform;
        TASCII w(platform);
        showActive(w);
        if (QTest::currentTestFailed())
            return;
        // The keyboard window open.
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
        QVERIFY(w.keyboardWindow());
        QVERIFY(QTest::qWaitForWindowExposed(w.keyboardWindow()));

        // The table's menu, opened with the right button, and its item clicked.
        TStringGrid* grid = w.controls().StringGrid1;
        click(grid->viewport()->mapToGlobal(grid->viewport()->rect().center()), 3);
        QMenu* menu = w.popupMenu2();
        QTRY_VERIFY(menu->isVisible());
        QAction* item = menu->findChild<QAction*>(QStringLiteral("findCharacter"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Buscar un carácter…"));
        click(menu->mapToGlobal(menu->actionGeometry(item).center()));
        QTRY_VERIFY(w.findWindow() && w.findWindow()->isVisible());
        FindWindow* find = w.findWindow();
        QCOMPARE(find->windowTitle(), QStringLiteral("Buscar un carácter"));
        QTRY_VERIFY(find->isActiveWindow());
        QTRY_VERIFY(find->searchLine()->hasFocus());

        for (unsigned k : {kE, kU, kR, kO}) type(k);
        QTRY_COMPARE(find->searchLine()->text(), QStringLiteral("euro"));
        const QAbstractItemModel* results = find->resultsView()->model();
        QVERIFY(results->rowCount() > 0);
        QCOMPARE(results->index(0, FindResultsModel::CharacterColumn).data().toString(),
                 QStringLiteral("€"));
        QCOMPARE(results->index(0, FindResultsModel::KeysColumn).data().toString(),
                 QStringLiteral("AltGr+ E"));
        // The current result is the first, and its keys are lit.
        QTRY_VERIFY(isLit(w.keyboardWindow(), QStringLiteral("AD03")));
        QVERIFY(isLit(w.keyboardWindow(), QStringLiteral("RALT")));

        // Enter copies the character alone to the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        type(kReturn);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("€"));
        QCOMPARE(test::clipboardOfAnotherClient(), QStringLiteral("€"));
        QVERIFY(find->statusLine().contains(QStringLiteral("€")));

        // ñ typed in the search line: the first result, and row 242 of the table.
        for (int i = 0; i < 4; ++i) type(kBackSpace);
        QTRY_VERIFY(find->searchLine()->text().isEmpty());
        type(kNtilde);
        QTRY_COMPARE(find->searchLine()->text(), QStringLiteral("ñ"));
        QCOMPARE(results->index(0, FindResultsModel::CharacterColumn).data().toString(),
                 QStringLiteral("ñ"));
        QTRY_COMPARE(grid->Row(), 242);

        // An emoji family pasted is the first result, its keys lit nowhere,
        // and Enter puts the whole sequence on the clipboard.
        QTRY_VERIFY(isLit(w.keyboardWindow(), QStringLiteral("AC10")));  // ñ's key
        const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467", 5);
        find->searchLine()->setText(family);
        QCOMPARE(results->index(0, FindResultsModel::CharacterColumn).data().toString(), family);
        QTRY_VERIFY(!isLit(w.keyboardWindow(), QStringLiteral("AC10")));
        type(kReturn);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), family);
        QCOMPARE(test::clipboardOfAnotherClient(), family);

        // Escape closes it; its place is kept.
        type(kEscape);
        QTRY_VERIFY(!find->isVisible());
        QVERIFY(!QSettings().value(QStringLiteral("FindWindow/Geometry")).toByteArray().isEmpty());
    }

    // With the window open, AltGr+E typed in the main window looks € up there.
    void typedBeyondTheTable() {
        LinuxPlatform platform;
        TASCII w(platform);
        showActive(w);
        if (QTest::currentTestFailed())
            return;
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        QTRY_VERIFY(w.findWindow() && w.findWindow()->isVisible());
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        const KeyCode altGr = 108;  // <RALT>, ISO_Level3_Shift on es
        XTestFakeKeyEvent(display_, altGr, True, CurrentTime);
        XTestFakeKeyEvent(display_, kE, True, CurrentTime);
        XTestFakeKeyEvent(display_, kE, False, CurrentTime);
        XTestFakeKeyEvent(display_, altGr, False, CurrentTime);
        XFlush(display_);
        QTRY_COMPARE(w.findWindow()->searchLine()->text(), QStringLiteral("€"));
        // The table stays where it was: € is beyond it.
        QCOMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    if (test::printClipboardIfAsked(argc, argv))
        return 0;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestFindWindowX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_findwindowx11.moc"
