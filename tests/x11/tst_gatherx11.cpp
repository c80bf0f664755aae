// The gathered text on a real X server with a window manager, driven with
// real keys and buttons: three characters gathered by the Add button,
// Ctrl+Enter and a middle-click, the whole text copied to the clipboard as
// another program reads it, and a related character's link in the details
// chosen by a click and by Enter.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ClipboardReader.h"
#include "OpenFindWindow.h"
#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GatheredText.h"
#include "find/RelatedLinks.h"
#include "platform/linux/LinuxPlatform.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "WindowManager.h"

using namespace glifora;

namespace {

constexpr unsigned kReturn = 36, kControl = 37;

char32_t currentResult(const FindWindow* find) {
    return find->resultsView()->currentIndex().data(FindResultsModel::CodePointRole).toUInt();
}

}  // namespace

class TestGatherX11 : public QObject {
    Q_OBJECT
    Display* display_ = nullptr;
    test::TestWindowManager windowManager_;

    void keys(std::initializer_list<unsigned> held, unsigned key) {
        for (unsigned k : held) XTestFakeKeyEvent(display_, k, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, True, CurrentTime);
        XTestFakeKeyEvent(display_, key, False, CurrentTime);
        for (unsigned k : held) XTestFakeKeyEvent(display_, k, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(30);
    }
    void click(const QWidget* w, QPoint at, unsigned button = 1) {
        const QPoint global = w->mapToGlobal(at);
        XTestFakeMotionEvent(display_, -1, global.x(), global.y(), CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XFlush(display_);
        QTest::qWait(50);
    }

private Q_SLOTS:
    void init() { QSettings().clear(); }

    void initTestCase() {
        display_ = test::openXTestDisplay();
        QVERIFY(display_);
        QVERIFY(test::setLayout(QStringLiteral("us")));
        QVERIFY(windowManager_.ensure(display_));
    }
    void cleanupTestCase() {
        windowManager_.stop();
        if (display_)
            XCloseDisplay(display_);
    }

    void gatherThreeAndCopy() {
        LinuxPlatform platform;
        TASCII w(platform);
        FindWindow* find = test::openFindWindow(w);
        QVERIFY(find);
        GatheredText* gathered = find->gatheredText();

        find->lookUp(U'ß');
        QTRY_COMPARE(currentResult(find), U'ß');
        click(gathered->addButton(), gathered->addButton()->rect().center());
        QTRY_COMPARE(gathered->text(), QStringLiteral("ß"));

        find->lookUp(U'€');
        find->searchLine()->setFocus();
        QTRY_VERIFY(find->searchLine()->hasFocus());
        keys({kControl}, kReturn);
        QTRY_COMPARE(gathered->text(), QStringLiteral("ß€"));

        find->lookUp(U'é');
        QTableView* view = find->resultsView();
        const QRect first = view->visualRect(view->model()->index(0, 0));
        click(view->viewport(), first.center(), 2);
        QTRY_COMPARE(gathered->text(), QStringLiteral("ß€é"));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        click(gathered->copyButton(), gathered->copyButton()->rect().center());
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ß€é"));
        QCOMPARE(test::clipboardOfAnotherClient(), QStringLiteral("ß€é"));
    }

    // é's canonical decomposition: a click on e selects e; Enter on the
    // accent's link selects the accent.
    void linksSelectWhatTheyName() {
        LinuxPlatform platform;
        TASCII w(platform);
        FindWindow* find = test::openFindWindow(w);
        QVERIFY(find);

        find->lookUp(U'é');
        RelatedLinks* links = find->details()->related(QStringLiteral("canonical"));
        QTRY_VERIFY(links->isVisible());
        QCOMPARE(links->characters(), (std::vector<char32_t>{U'e', U'\u0301'}));
        CharacterLink* e = links->links().front();
        QVERIFY(QTest::qWaitForWindowExposed(e->window()));
        // Scrolled into view where the pane is short, as a user would.
        auto* pane = find->details()->findChild<QScrollArea*>(QStringLiteral("RelatedPane"));
        QVERIFY(pane);
        pane->ensureWidgetVisible(e);
        QTest::qWait(50);
        click(e, e->rect().center());
        QTRY_COMPARE(currentResult(find), U'e');
        QCOMPARE(find->searchLine()->text(), QStringLiteral("e"));

        find->lookUp(U'é');
        CharacterLink* accent =
            find->details()->related(QStringLiteral("canonical"))->links().back();
        accent->setFocus();
        QTRY_VERIFY(accent->hasFocus());
        keys({}, kReturn);
        QTRY_COMPARE(currentResult(find), U'\u0301');
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    if (test::printClipboardIfAsked(argc, argv))
        return 0;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestGatherX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gatherx11.moc"
