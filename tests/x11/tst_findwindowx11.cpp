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

#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

const char kPrintClipboard[] = "--print-clipboard";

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

// The clipboard as another program sees it: this test run again as a
// separate X client, while this one answers as the clipboard's owner.
QString clipboardOfAnotherClient() {
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintClipboard)});
    if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 20000))
        return QStringLiteral("<reader did not finish>");
    return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

class TestFindWindowX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    QProcess windowManager_;

    bool windowManagerRunning() {
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        const int rc = XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
        if (data)
            XFree(data);
        return rc == Success && items == 1;
    }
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

private Q_SLOTS:
    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("es")));
        if (!windowManagerRunning()) {
            windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            QVERIFY(windowManager_.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 5000);
        }
    }
    void cleanupTestCase() {
        if (windowManager_.state() != QProcess::NotRunning) {
            windowManager_.terminate();
            if (!windowManager_.waitForFinished(3000))
                windowManager_.kill();
        }
        if (display_)
            XCloseDisplay(display_);
        test::setLayout(QStringLiteral("us"));
    }

    void findTypeCopyAndChoose() {
        QSettings().clear();
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Past the table's one-time prompt, with the keyboard window open.
        type(kB);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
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
        QCOMPARE(clipboardOfAnotherClient(), QStringLiteral("€"));
        QVERIFY(find->statusLine().contains(QStringLiteral("€")));

        // ñ typed in the search line: the first result, and row 242 of the table.
        for (int i = 0; i < 4; ++i) type(kBackSpace);
        QTRY_VERIFY(find->searchLine()->text().isEmpty());
        type(kNtilde);
        QTRY_COMPARE(find->searchLine()->text(), QStringLiteral("ñ"));
        QCOMPARE(results->index(0, FindResultsModel::CharacterColumn).data().toString(),
                 QStringLiteral("ñ"));
        QTRY_COMPARE(grid->Row(), 242);

        // Escape closes it; its place is kept.
        type(kEscape);
        QTRY_VERIFY(!find->isVisible());
        QVERIFY(!QSettings().value(QStringLiteral("FindWindow/Geometry")).toByteArray().isEmpty());
    }

    // With the window open, AltGr+E typed in the main window looks € up there.
    void typedBeyondTheTable() {
        QSettings().clear();
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        type(kB);
        QTRY_COMPARE(w.controls().StringGrid1->Row(), 'b' + 1);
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
    if (argc > 1 && qstrcmp(argv[1], kPrintClipboard) == 0) {
        QGuiApplication app(argc, argv);
        const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        return 0;
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestFindWindowX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_findwindowx11.moc"
