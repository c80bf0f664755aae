// Help balloons and the About window on a real X server, driven by real
// pointer clicks (XTest through xdotool) as a person would.
#include <QMenu>
#include <QtTest>

#include "ModalWindows.h"
#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/HelpTopics.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadAyuda.h"

using namespace glifora;

namespace {

// Clicks count times with an X pointer button at a point of a widget.
bool xClick(QWidget* w, QPoint at, int button, int count = 1) {
    // Maps the widget-local point to screen coordinates, because xdotool places the pointer on the
    // whole screen, not inside a widget.
    const QPoint p = w->mapToGlobal(at);
    // Runs xdotool and waits for it to finish: --sync holds the click until the pointer has
    // arrived, and --repeat with a 60 ms delay makes count 2 a double-click.
    const int rc = QProcess::execute(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
         QString::number(p.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
         QString::number(count), QStringLiteral("--delay"), QStringLiteral("60"),
         QString::number(button)});
    // Only a zero exit code counts as success, so a missing or failing xdotool gives false; the
    // callers inside the modal watchers ignore this result.
    return rc == 0;
}

// What the watcher records from an open help balloon, kept so it can be compared once the balloon
// is closed and gone.
struct Balloon {
    bool opened = false;
    QString text;
    QRect frame;
    int textNeeds = 0;  // the height the text needs at its width
};

}  // namespace

class TestHelpX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // xdotool's clicks reach only X windows, so on any other Qt platform the whole test case is
    // skipped.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        // The Spanish layout makes the main window start in Spanish, which each row then checks,
        // and the balloon text is compared with the Spanish help.
        QVERIFY(test::setLayout(QStringLiteral("es")));
    }

    // Each row names a control, a gesture ("right" is one right-click, "double" a left
    // double-click, "menu" the grid's context-menu item) and the topic expected, 0 for no balloon.
    void balloonsFromClicks_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("topic");  // 0: no balloon
        const struct {
            const char* control;
            const char* gesture;
            int topic;
        } rows[] = {
            {"ComboBox1", "right", 1},    {"Label7", "right", 1},  {"BitBtn2", "right", 2},
            {"Label2", "right", 3},       {"Label1", "right", 3},  {"Label1", "double", 3},
            {"Label5", "right", 4},       {"Label6", "right", 4},  {"Label6", "double", 4},
            {"SpeedButton2", "right", 5}, {"Label4", "right", 6},  {"Label4", "double", 6},
            {"StringGrid1", "menu", 7},   {"Label3", "right", 0},  {"Label9", "right", 0},
            {"SpeedButton1", "right", 0}, {"BitBtn1", "right", 0}, {"StatusBar1", "right", 0},
            {"Label3", "double", 0},
        };
        // Rows are named "control gesture", for example "Label1 double".
        for (const auto& r : rows)
            QTest::addRow("%s %s", r.control, r.gesture)
                << QString::fromLatin1(r.control) << QString::fromLatin1(r.gesture) << r.topic;
    }
    void balloonsFromClicks() {
        QFETCH(QString, control);
        QFETCH(QString, gesture);
        QFETCH(int, topic);
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.interfaceSpanish());
        auto* target = w.findChild<QWidget*>(control);
        QVERIFY(target);
        // Hidden where no keyboard settings program is installed; its
        // right-click is what is under test.
        target->show();

        Balloon g;
        // The callback runs with the open balloon: it records its text, frame and needed text
        // height, closes it with a real click and waits until it hides; watch.ran() later tells
        // whether it was called.
        test::WhenModal<TForm2> watch(
            [&](TForm2* b) {
                QVERIFY(QTest::qWaitForWindowExposed(b));
                g.text = b->controls().Label1->text();
                g.frame = b->frameGeometry();
                const QLabel* text = b->controls().Label1;
                // The label's height for its current width is the height its wrapped text needs,
                // checked against the balloon's height below.
                g.textNeeds = text->heightForWidth(text->width());
                // Closed as a person would: a click on the text.
                xClick(b->controls().Label1, QPoint(20, 20), 1);
                QTRY_VERIFY(!b->isVisible());
            },
            5000);

        // The menu case right-clicks the grid's viewport, waits for the popup, then left-clicks
        // the centre of item Quesesto1's geometry.
        if (gesture == QLatin1String("menu")) {
            QWidget* grid = w.controls().StringGrid1->viewport();
            QVERIFY(xClick(grid, QPoint(100, 100), 3));
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            auto* item = w.findChild<QAction*>(QStringLiteral("Quesesto1"));
            QVERIFY(item);
            QVERIFY(xClick(menu, menu->actionGeometry(item).center(), 1));
        } else {
            // "right" maps to button 3 pressed once, "double" to button 1 pressed twice.
            QVERIFY(xClick(target, QPoint(5, 5), gesture == QLatin1String("right") ? 3 : 1,
                           gesture == QLatin1String("right") ? 1 : 2));
        }
        // Absence cannot be polled, so a fixed 400 ms wait comes first; then no balloon may have
        // run and no popup may remain open.
        if (topic == 0) {
            QTest::qWait(400);
            QVERIFY(!watch.ran());
            QVERIFY(!QApplication::activePopupWidget());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(watch.ran(), 5000);
        // Closing must also destroy the balloon, not only hide it.
        QTRY_COMPARE(w.findChildren<TForm2*>().size(), 0);
        const auto t = static_cast<HelpTopic>(topic);
        QCOMPARE(g.text, helpText(t, true));
        const QRect place = balloonPlacement(t, w.frameGeometry(), w.controls().ComboBox1->width(),
                                             QRect(233, 108, 268, 79));
        QCOMPARE(g.frame.topLeft(), place.topLeft());
        QCOMPARE(g.frame.width(), place.width());
        // A text longer than its place grows the balloon downwards by what it
        // lacks (the close strip and border take 20).
        QCOMPARE(g.frame.height(), std::max(place.height(), g.textNeeds + 20));
        QVERIFY(!QApplication::activePopupWidget());  // the Change button shows no menu
    }

    // The About window reads the layout when it opens; the main window keeps
    // the language it started with.
    void aboutFollowsTheLayoutAtOpening_data() {
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("atOpening");
        QTest::newRow("es then us") << "es"
                                    << "us";
        QTest::newRow("us then es") << "us"
                                    << "es";
    }
    void aboutFollowsTheLayoutAtOpening() {
        QFETCH(QString, atStart);
        QFETCH(QString, atOpening);
        QVERIFY(test::setLayout(atStart));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const bool mainSpanish = atStart == QLatin1String("es");
        QCOMPARE(w.interfaceSpanish(), mainSpanish);
        // The layout changes only after the main window is built, so the main window and the About
        // window see different layouts.
        QVERIFY(test::setLayout(atOpening));

        QString toggle, welcome;
        QPoint place;
        test::WhenModal<TForm1> watch(
            [&](TForm1* f) {
                QVERIFY(QTest::qWaitForWindowExposed(f));
                toggle = f->controls().Label12->text();
                welcome = f->controls().Label8->text();
                place = f->frameGeometry().topLeft();
                // Closes the About window with a real click on its BitBtn1.
                xClick(f->controls().BitBtn1, QPoint(10, 10), 1);
                QTRY_VERIFY(!f->isVisible());
            },
            5000);
        QVERIFY(xClick(w.controls().SpeedButton1, QPoint(10, 10), 1));
        QTRY_VERIFY_WITH_TIMEOUT(watch.ran(), 5000);
        QTRY_COMPARE(w.findChildren<TForm1*>().size(), 0);

        const bool aboutSpanish = atOpening == QLatin1String("es");
        // The toggle offers the other language: a Spanish About window shows "English".
        QCOMPARE(toggle, aboutSpanish ? QStringLiteral("English") : QStringLiteral("Castellano"));
        QCOMPARE(welcome,
                 aboutSpanish ? QStringLiteral("¡Bienvenido!") : QStringLiteral("Welcome!"));
        // Both rows expect the About window at the same frame position.
        QCOMPARE(place, QPoint(320, 216));
        QCOMPARE(w.interfaceSpanish(), mainSpanish);
        QCOMPARE(w.controls().BitBtn1->text(),
                 mainSpanish ? QStringLiteral("Salir") : QStringLiteral("Exit"));
        // Puts back the Spanish layout that initTestCase set, so later tests start from it.
        QVERIFY(test::setLayout(QStringLiteral("es")));
    }
};

// QTEST_MAIN creates the application before the slots run, so initTestCase's platform check sees
// the real platform.
QTEST_MAIN(TestHelpX11)
#include "tst_helpx11.moc"
