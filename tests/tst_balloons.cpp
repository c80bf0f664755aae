// The help balloon: the text and place of each topic in each language, and
// how it closes.
#include <QtTest>
#include <climits>

#include "ModalWindows.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "rules/HelpTopics.h"
#include "windows/UnidadAyuda.h"

using namespace glifora;

namespace {

// What readBalloon records of the one balloon shown; everything stays at its default when no
// balloon became modal, so opened is the field to test first.
struct Balloon {
    // Set from whether the modal watcher's callback ran, not from anything read off the balloon
    // itself.
    bool opened = false;
    QString text;
    QRect frame;
    bool modal = false;
    int textNeeds = 0;  // the height the text needs at its width
    int textRoom = 0;   // the height it has
};

// Runs open(); reads and closes the balloon it shows.
Balloon readBalloon(const std::function<void()>& open) {
    // Filled inside the callback, which captures it by reference, and returned by value once the
    // balloon is closed.
    Balloon g;
    // The callback receives the balloon while it is modal and reads every field before b->close(),
    // because balloonOfEachTopic expects no TForm2 to be left afterwards.
    test::WhenModal<TForm2> watch([&](TForm2* b) {
        g.text = b->controls().Label1->text();
        g.frame = b->frameGeometry();
        g.modal = b->isModal();
        const QLabel* text = b->controls().Label1;
        // heightForWidth at the label's current width gives the height of the wrapped text;
        // balloonOfEachTopic then checks it against the height the label really has.
        g.textNeeds = text->heightForWidth(text->width());
        g.textRoom = text->height();
        b->close();
    });
    // The trigger passed in may be a slot call or a sent event; readBalloon does not care which.
    open();
    // Processes pending events for 20 ms before ran() is read, so a balloon shown after open()
    // returns is still seen.
    QTest::qWait(20);
    g.opened = watch.ran();
    return g;
}

// Spanish text for the table topic, used for each row whose es pointer is null (only
// Quesesto1Click); the newlines inside it are part of the expected label text.
const QString kTopicoTabla = QStringLiteral(
    "La tabla muestra los distintos caracteres disponibles, según la fuente (tipo de "
    "letra) seleccionada.\nPresionando una tecla, o combinación, se mostrará el "
    "carácter equivalente.");

}  // namespace

// Each test builds its own TestPlatform and main window, so no window or language state carries
// over between rows.
class TestBalloons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per topic and language. left is the distance from the main
    // window's right edge, 0 when the balloon keeps its created left (233).
    void balloonOfEachTopic_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("handler");
        QTest::addColumn<QString>("text");
        // Pixels from the main window's frame top down to the balloon's frame top.
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("left");
        // The expected width, and the least height; a longer text may make the balloon taller.
        QTest::addColumn<QSize>("size");
        // A null es falls back to kTopicoTabla; width and height are shared by both languages.
        const struct {
            const char* handler;
            const char* es;
            const char* en;
            int below, left, width, height;
        } rows[] = {
            {"ComboBox1ContextPopup", "Despliega una lista con las fuentes instaladas. ",
             "Show the fonts enabled.", 5, 300, 200, 48},
            {"BitBtn2ContextPopup", "Copia el carácter seleccionado al portapapeles.",
             "Copy to Clipboard", 70, 400, 200, 48},
            {"Label2ContextPopup",
             "El idioma de su configuración regional \n(del Panel de control >> Configuración "
             "regional)",
             "It shows the language from \"Regional \"Settings", 120, 300, 270, 59},
            {"Label5ContextPopup",
             "Idioma y distribución del teclado actual.\nDetermina la forma de acceder a los "
             "distintos caracteres disponibles. \nLa columna de las teclas fue construida con esta "
             "información. Usted puede seleccionar el idioma del teclado que mejor se ajuste a "
             "esta "
             "distribución (desde Panel de Control >> Teclado >> Idioma)",
             "Lenguaje and layout for actual keyboard.\nProvides access for the character set.",
             125, 450, 400, 93},
            {"PopupMenu1Popup", "Abre la configuración del Teclado en el Panel de control.",
             "Open keyboard configuration from theControl Panel.", 140, 300, 270, 59},
            {"Label4ContextPopup", "Muestra el tipo de teclado instalado",
             "Show the installed keyboard type.", 200, 300, 270, 59},
            {"Quesesto1Click", nullptr,
             "This grid is showing the set of characters from the selected font. \nPress any key, "
             "or combination.",
             100, 0, 268, 79},
        };
        // Two rows per topic: the "es" layout expects the Spanish text and the "us" layout the
        // English one, both at the same place and size.
        for (const auto& r : rows) {
            // Built with fromUtf8 because the texts hold accented letters.
            const QString es = r.es ? QString::fromUtf8(r.es) : kTopicoTabla;
            QTest::addRow("%s es", r.handler) << "es" << QByteArray(r.handler) << es << r.below
                                              << r.left << QSize(r.width, r.height);
            // Row names carry the handler and the layout, e.g. "Label4ContextPopup us".
            QTest::addRow("%s us", r.handler)
                << "us" << QByteArray(r.handler) << QString::fromUtf8(r.en) << r.below << r.left
                << QSize(r.width, r.height);
        }
        // A double-click on a panel value gives its label's right-click balloon.
        QTest::newRow("Label6DblClick us")
            << "us" << QByteArray("Label6DblClick")
            << "Lenguaje and layout for actual keyboard.\nProvides access for the character set."
            << 125 << 450 << QSize(400, 93);
    }
    void balloonOfEachTopic() {
        QFETCH(QString, layout);
        QFETCH(QByteArray, handler);
        QFETCH(QString, text);
        QFETCH(int, below);
        QFETCH(int, left);
        QFETCH(QSize, size);
        // The layout name given to the platform decides which language's text the balloon shows.
        TestPlatform platform(layout);
        TASCII w(platform);
        // Fixes the main window on screen; the expected place is still computed from its frame
        // geometry, since the frame can differ from the requested position.
        w.move(40, 30);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Taken after exposure, so the frame includes the decorations that the balloon's place is
        // measured from.
        const QRect main = w.frameGeometry();

        // The handler is called by name through the meta-object system; if no invokable with that
        // name exists, nothing opens and g.opened fails.
        const Balloon g = readBalloon([&] { QMetaObject::invokeMethod(&w, handler.constData()); });
        QVERIFY(g.opened);
        QVERIFY(g.modal);
        QCOMPARE(g.text, text);
        // With left 300 and a main frame at x 40 that is 660 wide, x = 40 + 660 - 300 = 400; a row
        // with left 0 keeps x at 233 wherever the main window sits.
        const int x = left ? main.left() + main.width() - left : 233;
        QCOMPARE(g.frame.topLeft(), QPoint(x, main.top() + below));
        QCOMPARE(g.frame.width(), size.width());
        // The text fits; a text longer than the placed size grows the balloon
        // downwards by what it lacks (the close strip and border take 20).
        QVERIFY(g.textNeeds <= g.textRoom);
        // E.g. a placed height of 48 and a text that needs 60 give a frame 80 high; a text needing
        // 20 keeps the 48.
        QCOMPARE(g.frame.height(), std::max(size.height(), g.textNeeds + 20));
        // Closed and destroyed: nothing of it is left under the main window.
        QCOMPARE(w.findChildren<TForm2*>().size(), 0);
    }

    // The pure rule beyond the one main window and list the handlers meet.
    void placement_data() {
        // A number cast to HelpTopic in placement().
        QTest::addColumn<int>("topic");
        QTest::addColumn<QRect>("main");
        // Width of the font list, handed to the rule along with the main frame.
        QTest::addColumn<int>("listWidth");
        QTest::addColumn<QRect>("created");
        QTest::addColumn<QRect>("balloon");
        // The geometry a new balloon has, as createdBalloon checks it.
        const QRect created(233, 108, 268, 79);
        // Left = main right edge 100 + 660 - 300 = 460, top = 50 + 5 = 55, the same offsets the
        // ComboBox1ContextPopup handler rows expect.
        QTest::newRow("font list, wider list")
            << 1 << QRect(100, 50, 660, 460) << 180 << created << QRect(460, 55, 230, 48);
        // Left 0 + 660 - 450 = 210, top 0 + 125 = 125; the only change from the usual 400x93 is
        // the created height of 80 instead of 79, and the expected height goes to 94.
        QTest::newRow("keyboard language, odd height drops the half")
            << 4 << QRect(0, 0, 660, 460) << 150 << QRect(233, 108, 268, 80)
            << QRect(210, 125, 400, 94);
        // Left -300 + 660 - 450 = -90, top 10 + 125 = 135: no clamping to the screen, so the left
        // edge stays negative.
        QTest::newRow("past the left screen edge")
            << 4 << QRect(-300, 10, 660, 460) << 150 << created << QRect(-90, 135, 400, 93);
        // Only the top follows the main window (400 + 100 = 500); x stays 233 although the main
        // window is at 900.
        QTest::newRow("table keeps its created left and size")
            << 7 << QRect(900, 400, 660, 460) << 180 << created << QRect(233, 500, 268, 79);
        // Geometry at the ends of an int: edges held there, never overflowed.
        QTest::newRow("main window at the largest int")
            << 4 << QRect(QPoint(INT_MAX - 10, INT_MAX - 10), QPoint(INT_MAX, INT_MAX)) << INT_MAX
            << created << QRect(QPoint(INT_MAX - 449, INT_MAX), QPoint(INT_MAX, INT_MAX));
        // The created rect spans the whole int range, so its width does not fit in an int; the
        // expected rect is given by corners, keeping left INT_MIN and right INT_MAX with the top
        // at 0 + 100.
        QTest::newRow("table balloon as large as an int allows")
            << 7 << QRect(0, 0, 660, 460) << 0
            << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))
            << QRect(QPoint(INT_MIN, 100), QPoint(INT_MAX, INT_MAX));
    }
    // Calls the placement rule directly, with no window shown, so extreme geometries can be
    // checked.
    void placement() {
        QFETCH(int, topic);
        QFETCH(QRect, main);
        QFETCH(int, listWidth);
        QFETCH(QRect, created);
        QFETCH(QRect, balloon);
        QCOMPARE(balloonPlacement(static_cast<HelpTopic>(topic), main, listWidth, created),
                 balloon);
    }

    // A bare TForm2 with no parent, checked as built, before any handler places or fills it.
    void createdBalloon() {
        TForm2 b(nullptr);
        const Ui::TForm2& c = b.controls();
        QVERIFY(b.windowFlags() & Qt::FramelessWindowHint);
        // The same 233,108 268x79 rect that placement_data uses as created and
        // balloonOfEachTopic's 233 default left.
        QCOMPARE(b.frameGeometry(), QRect(233, 108, 268, 79));
        QCOMPARE(c.Label2->text(), QStringLiteral("X "));
        QCOMPARE(c.Label2->toolTip(), QStringLiteral("Cerrar"));
        QCOMPARE(c.Label1->toolTip(), QString());
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // The 2-pixel teal border around the close strip and the aqua text.
        QCOMPARE(c.Label2->geometry(), QRect(2, 2, 264, 16));
        // Starts at 18, right under the 16-pixel close strip (2 + 16); 59 high because 79 - 18 - 2
        // leaves room for the bottom border, and 264 wide for 268 minus the two 2-pixel sides.
        QCOMPARE(c.Label1->geometry(), QRect(2, 18, 264, 59));
        // Renders the widget itself, so the colours are read without depending on what lies behind
        // it on screen.
        const QImage shot = b.grab().toImage();
        // (0,40) lies in the left border.
        QCOMPARE(shot.pixelColor(0, 40), QColor(0x00, 0x80, 0x80));
        // (267,78) is the bottom-right corner pixel.
        QCOMPARE(shot.pixelColor(267, 78), QColor(0x00, 0x80, 0x80));
        // (10,10) is inside the close strip, so the strip's background is teal too.
        QCOMPARE(shot.pixelColor(10, 10), QColor(0x00, 0x80, 0x80));
        // (200,70) falls inside Label1's 18..76 rows.
        QCOMPARE(shot.pixelColor(200, 70), QColor(0x00, 0xFF, 0xFF));
    }

    // Each row names one way to dismiss the balloon.
    void clickOrEscapeCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("text") << "Label1";
        QTest::newRow("close mark") << "Label2";
        QTest::newRow("Escape") << "Escape";
        // Presses the close mark through its accessibility interface instead of the mouse.
        QTest::newRow("close mark pressed by assistive technology") << "press";
    }
    // Every row opens the same balloon in the Spanish layout and checks that it is no longer
    // visible after the action.
    void clickOrEscapeCloses() {
        QFETCH(QString, how);
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Only the callback clears it, and watch.ran() is checked first, so a balloon that never
        // opened does not pass.
        bool stillOpen = true;
        test::WhenModal<TForm2> watch([&](TForm2* b) {
            if (how == QLatin1String("Escape")) {
                QTest::keyClick(b, Qt::Key_Escape);
            } else if (how == QLatin1String("press")) {
                QAccessibleInterface* mark =
                    QAccessible::queryAccessibleInterface(b->controls().Label2);
                // The close mark must be exposed as a button named "Cerrar", the same as its
                // tooltip, for the press to reach it.
                QCOMPARE(mark->role(), QAccessible::Button);
                QCOMPARE(mark->text(QAccessible::Name), QStringLiteral("Cerrar"));
                mark->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                QWidget* label =
                    how == QLatin1String("Label1") ? b->controls().Label1 : b->controls().Label2;
                // (5,5) is inside either label, so the click lands on the widget itself.
                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
            }
            // Read right after the action, inside the callback, while the balloon object still
            // exists.
            stillOpen = b->isVisible();
            if (stillOpen)
                b->reject();  // do not leave the test hanging
        });
        // Label4ContextPopup is one of the handlers the topic table shows to open a balloon.
        QMetaObject::invokeMethod(&w, "Label4ContextPopup");
        QVERIFY(watch.ran());
        QVERIFY(!stillOpen);
    }

    // The heading of the keyboard type has no balloon: its right-click
    // reaches the window and opens nothing.
    void keyboardTypeHeadingHasNoBalloon() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The keyboard-type heading; Label4 beside it holds the value.
        QWidget* label3 = w.controls().Label3;
        const Balloon g = readBalloon([&] {
            // A mouse context-menu event at (3,3), with the matching global point, sent straight
            // to the label so no real pointer or window position is involved.
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3),
                                label3->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(label3, &e);
        });
        // readBalloon's wait has passed, so no balloon opened late either.
        QVERIFY(!g.opened);
        // The same request on its value label does open one.
        QWidget* label4 = w.controls().Label4;
        const Balloon g4 = readBalloon([&] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3),
                                label4->mapToGlobal(QPoint(3, 3)));
            QApplication::sendEvent(label4, &e);
        });
        QVERIFY(g4.opened);
        // The same text as the Label4ContextPopup "es" row, so the right-click reaches that topic.
        QCOMPARE(g4.text, QStringLiteral("Muestra el tipo de teclado instalado"));
    }
};

// A full QApplication main, since these tests show windows and grab pixels.
QTEST_MAIN(TestBalloons)
#include "tst_balloons.moc"
