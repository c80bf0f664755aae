// The Find window's groups browsed with the keyboard alone on a real X
// server with the Spanish layout: Tab reaches the list, the arrows choose
// a group and open one under another, Alt+G comes back to it, and the
// search narrows within the chosen group.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "ClipboardReader.h"
#include "OpenFindWindow.h"
#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GroupList.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

// Evdev keycodes, the same places on es as on us.
constexpr unsigned kE = 26, kU = 30, kR = 27, kO = 32, kG = 42, kB = 56;
constexpr unsigned kTab = 23, kDown = 116, kRight = 114, kReturn = 36, kAlt = 64;

}  // namespace

class TestFindGroupsX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    void type(unsigned keycode, unsigned modifier = 0) {
        if (modifier)
            XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
        XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
        XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
        if (modifier)
            XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(30);
    }

private Q_SLOTS:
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

    void browseAGroupWithTheKeyboard() {
        LinuxPlatform platform;
        TASCII w(platform);
        FindWindow* find = test::openFindWindow(w);
        QVERIFY(find);
        QTRY_VERIFY(find->searchLine()->hasFocus());
        QTreeWidget* tree = find->groupList()->tree();

        // Tab past the list's button reaches the list.
        type(kTab);
        QTRY_VERIFY(find->groupsToggle()->hasFocus());
        type(kTab);
        QTRY_VERIFY(tree->hasFocus());
        // All, recently used, what the keyboard types, punctuation,
        // symbols, currency.
        for (int i = 0; i < 5; ++i) type(kDown);
        QTRY_VERIFY(find->groupList()->chosen());
        QCOMPARE(find->groupList()->chosen()->key, u"currency"_qs);
        const QAbstractItemModel* results = find->resultsView()->model();
        QVERIFY(results->rowCount() > 40);
        QCOMPARE(results->index(0, 0).data(FindResultsModel::CodePointRole).toUInt(), 0x24u);

        // The search line by its letter, and the words narrow the currency.
        type(kB, kAlt);
        QTRY_VERIFY(find->searchLine()->hasFocus());
        for (unsigned k : {kE, kU, kR, kO}) type(k);
        QTRY_COMPARE(find->searchLine()->text(), u"euro"_qs);
        QCOMPARE(results->index(0, FindResultsModel::CharacterColumn).data().toString(), u"€"_qs);
        type(kReturn);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"€"_qs);
        QCOMPARE(find->groupList()->chosen()->key, u"currency"_qs);

        // Alt+G back to the list; down to Letters, opened with the right
        // arrow, and its first script.
        type(kG, kAlt);
        QTRY_VERIFY(tree->hasFocus());
        for (int i = 0; i < 2; ++i) type(kDown);  // arrows, mathematics
        type(kDown);
        QTRY_COMPARE(find->groupList()->chosen()->key, u"letters"_qs);
        type(kRight);
        QTRY_VERIFY(tree->currentItem()->isExpanded());
        type(kDown);
        QTRY_VERIFY(find->groupList()->chosen()->key.startsWith(u"script:"_qs));
        QCOMPARE(tree->currentItem()->parent()->text(0), u"Letras"_qs);
        // Still the search's words within the script's letters.
        QVERIFY(
            results->rowCount() == 0 ||
            find->groupList()
                    ->within({results->index(0, 0).data(FindResultsModel::CodePointRole).toUInt()})
                    .size() == 1);
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    if (test::printClipboardIfAsked(argc, argv))
        return 0;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestFindGroupsX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_findgroupsx11.moc"
