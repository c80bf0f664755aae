// The table as a user drives it: clicks, ranges, the character information
// in the status bar, the preview, the character column, the selection
// commands and copy with its warning.
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "ModalWindows.h"
#include "ShownWindow.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "rules/CharacterInfo.h"
#include "rules/ControlDescriptions.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

using Window = test::ShownWindow;

// One UTF-16 unit, so this serves only codes up to 0xFFFF.
QString ch(int code) {
    return QString(QChar(static_cast<char16_t>(code)));
}

}  // namespace

class TestTableSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Codes 0 to 31 each have one description with exactly one tab, except 23, which uses two
    // spaces. Code 32 has none.
    void descriptions() {
        QCOMPARE(DescripcionesControl(0), QStringLiteral("NUL (Null)\tNulo"));
        QCOMPARE(DescripcionesControl(23),
                 QStringLiteral("ETB (End of transmission block)  Fin del bloque de transmisión"));
        QCOMPARE(DescripcionesControl(27), QStringLiteral("ESC (Escape)\t Escape"));
        QCOMPARE(DescripcionesControl(31),
                 QStringLiteral("US (Unit separator)\tSeparador de unidad"));
        for (int code = 0; code < 32; ++code)
            QCOMPARE(DescripcionesControl(code).count(QLatin1Char('\t')), code == 23 ? 0 : 1);
        QCOMPARE(DescripcionesControl(32), QString());
    }

    // One click after another, with what the status bar shows after each.
    void statusTexts_data() {
        QTest::addColumn<QString>("layout");
        // The list gives six statuses, each following the click of the same order in the test.
        QTest::addColumn<QStringList>("after");  // status after: A, B, code 9, B, code 23, 65-70
        const QString es9 = QStringLiteral(
            "Carácter de Control:    HT (Horizontal tabulation)\tTabulación horizontal");
        const QString es23 = QStringLiteral(
            "Carácter de Control:    ETB (End of transmission block)  Fin del bloque de "
            "transmisión");
        // Grid row r holds code r-1, so row 66 is A, row 67 is B and row 10 is code 9.
        QTest::newRow("Spanish") << "es" << QStringList{"Presione una tecla", "key name", es9,
                                                        "Presione una tecla", es23,       es23};
        const QString en9 = QStringLiteral(
            "Control character:    HT (Horizontal tabulation)\tTabulación horizontal (Spanish)");
        const QString en23 = QStringLiteral(
            "Control character:    ETB (End of transmission block)  Fin del bloque de "
            "transmisión (Spanish)");
        QTest::newRow("English") << "us" << QStringList{"Press any key", "key name", en9,
                                                        "Press any key", en23,       en23};
    }
    void statusTexts() {
        QFETCH(QString, layout);
        QFETCH(QStringList, after);
        Window win(layout);
        TStatusBar* bar = win.c().StatusBar1;
        // A printable click with no prompt standing writes the prompt and raises the flag.
        win.click(1, 66);  // A: the first click prompts
        QCOMPARE(win.status(), after[0]);
        bar->setSimpleText(QStringLiteral("key name"));  // as a key press writes it
        // The prompt already stands, so this click writes nothing and the text set by hand
        // survives.
        win.click(3, 67);  // B: the prompt already stood, the key name stays
        QCOMPARE(win.status(), after[1]);
        win.click(0, 10);  // code 9
        QCOMPARE(win.status(), after[2]);
        // The control character cleared the flag, so this printable click prompts again.
        win.click(5, 67);  // B again: prompts again
        QCOMPARE(win.status(), after[3]);
        win.click(1, 24);  // code 23
        QCOMPARE(win.status(), after[4]);
        win.click(1, 66);
        // Shift+click turns the selection into rows 66 to 71. A range of several rows writes
        // nothing, so the status stays as the press on row 66 left it.
        win.click(1, 71, Qt::ShiftModifier);  // codes 65 to 70: several rows, silent
        QCOMPARE(win.grid()->Selection(), (TGridRect{1, 66, 1, 71}));
        QCOMPARE(win.status(), after[0]);  // the press on A alone prompted; the range said nothing
    }

    void sameRowManyColumnsCountsAsOneRow() {
        // A selection within one row, even across every column, is described like a single click:
        // row 8 is code 7, BEL.
        Window win(QStringLiteral("es"));
        win.click(0, 8);
        win.click(5, 8, Qt::ShiftModifier);
        QCOMPARE(win.grid()->Selection(), (TGridRect{0, 8, 5, 8}));
        QCOMPARE(win.status(), QStringLiteral("Carácter de Control:    BEL (Bell)\tTono audible"));
    }

    void rangeFromControlsIsSilent() {
        Window win(QStringLiteral("es"));
        win.c().StatusBar1->setSimpleText(QStringLiteral("before"));
        // Moving the row from code raises select and click, so the status now describes code 5 and
        // no longer reads "before".
        win.grid()->setRow(6);  // code 5
        const QString described = win.status();
        win.click(1, 41, Qt::ShiftModifier);  // codes 5 to 40
        // The range keeps row 6 as its top, and its several rows leave the description of code 5
        // untouched.
        QCOMPARE(win.grid()->Selection().Top, 6);
        QCOMPARE(win.status(), described);
    }

    void clickRuleTable_data() {
        // The table checks clickInfo on its own: whether a selection from top to bottom writes the
        // status, and the prompt flag afterwards. Rows up to 32 are control codes, and row 33, the
        // space, is the first printable.
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("printable, first") << 66 << 66 << false << true << true;
        QTest::newRow("printable, prompt stands") << 66 << 66 << true << false << true;
        QTest::newRow("control clears the flag") << 1 << 1 << true << true << false;
        QTest::newRow("row 32 is code 31") << 32 << 32 << true << true << false;
        QTest::newRow("row 33 is the space") << 33 << 33 << false << true << true;
        // A selection of several rows never writes, and it passes the flag through unchanged,
        // false or true.
        QTest::newRow("several rows") << 1 << 2 << false << false << false;
        QTest::newRow("several rows keep the flag") << 40 << 50 << true << false << true;
    }
    void clickRuleTable() {
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(bool, shown);
        QFETCH(bool, writes);
        QFETCH(bool, shownAfter);
        const ClickInfo info = clickInfo(top, bottom, true, shown);
        QCOMPARE(info.write, writes);
        QCOMPARE(info.promptShown, shownAfter);
    }

    // The preview has the row's character before the click shows it.
    void previewFollowsTheCurrentRow() {
        // The preview window starts hidden.
        Window win(QStringLiteral("us"));
        QVERIFY(!win.letra.isVisible());
        QString captionAtClick;
        // The caption is read inside an OnClick handler, which shows it is already set when the
        // click is signalled.
        connect(win.grid(), &TStringGrid::OnClick, win.w.get(),
                [&] { captionAtClick = win.letra.Panel1->Caption(); });
        win.click(3, 234);  // any column: code 233
        QCOMPARE(captionAtClick, QStringLiteral("é"));
        QVERIFY(win.letra.isVisible());
        QVERIFY(win.grid()->hasFocus());
        const QPoint placed = win.letra.pos();
        win.click(0, 39);  // code 38
        // Code 38 is "&". The caption holds it doubled, "&&".
        QCOMPARE(win.letra.Panel1->Caption(), QStringLiteral("&&"));
        // Once visible, the preview keeps its position across clicks.
        QCOMPARE(win.letra.pos(), placed);  // a visible preview does not move
        win.click(1, 129);
        // Code 0x80 is shown as that single code unit, with no replacement text.
        QCOMPARE(win.letra.Panel1->Caption(), ch(0x80));
        // A drag from A down shows A, the row where the button went down.
        win.click(1, 66);
        win.click(1, 71, Qt::ShiftModifier);
        QCOMPARE(win.letra.Panel1->Caption(), QStringLiteral("A"));
        // Closed by the user, the next click shows it again.
        win.letra.close();
        QVERIFY(!win.letra.isVisible());
        win.click(2, 67);
        QVERIFY(win.letra.isVisible());
        QCOMPARE(win.letra.Panel1->Caption(), QStringLiteral("B"));
    }

    void printables_data() {
        // From row 5, code 4, one select event is expected and the preview shows "." From row 101,
        // code 100, no select is raised and the preview keeps "d".
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QString>("preview");
        QTest::newRow("from code 4: moves to the full stop first") << 5 << ".";
        QTest::newRow("from code 100: stays") << 101 << "d";
    }
    void printables() {
        QFETCH(int, startRow);
        QFETCH(QString, preview);
        Window win(QStringLiteral("us"));
        win.grid()->setRow(startRow);
        int selectEvents = 0;
        connect(win.grid(), &TStringGrid::OnSelectCell, win.w.get(), [&] { ++selectEvents; });
        win.action("Sloimprimibles1")->trigger();
        // A select event is expected only when the starting row is a control row, 32 or less.
        QCOMPARE(selectEvents, startRow <= 32 ? 1 : 0);
        QCOMPARE(win.letra.Panel1->Caption(), preview);
        // As with setSelection, the first corner becomes the anchor at 5,33 and the current cell
        // goes to the far corner, column 0 of row 256.
        QCOMPARE(win.grid()->Selection(), (TGridRect{0, 33, 5, 256}));
        QCOMPARE(win.grid()->Anchor(), QPoint(5, 33));
        QCOMPARE(win.grid()->Row(), 256);
        QCOMPARE(win.grid()->Col(), 0);
        if (startRow <= 32)
            QCOMPARE(win.status(), QStringLiteral("Press any key"));  // the full stop's click
    }

    // Selecting everything raises no event and leaves the preview showing "A" and the status text
    // unchanged.
    void all() {
        Window win(QStringLiteral("us"));
        win.grid()->setRow(66);
        const QString status = win.status();
        int events = 0;
        connect(win.grid(), &TStringGrid::OnSelectCell, win.w.get(), [&] { ++events; });
        connect(win.grid(), &TStringGrid::OnClick, win.w.get(), [&] { ++events; });
        win.action("Todas1")->trigger();
        QCOMPARE(events, 0);
        QCOMPARE(win.grid()->Selection(), (TGridRect{0, 1, 5, 256}));
        QCOMPARE(win.grid()->Anchor(), QPoint(5, 1));
        QCOMPARE(QPoint(win.grid()->Col(), win.grid()->Row()), QPoint(0, 256));
        QCOMPARE(win.letra.Panel1->Caption(), QStringLiteral("A"));
        QCOMPARE(win.status(), status);
    }

    // Column 1 draws the row's character 10 pixels in, in the chosen family.
    void characterColumn() {
        Window win(QStringLiteral("us"));
        QComboBox* combo = win.c().ComboBox1;
        TStringGrid* g = win.grid();
        // Row 200 keeps the current cell's highlight away from row 88. Scrolling by 80 brings row
        // 88, code 87, "W", into view.
        g->setRow(200);                          // current cell away from the cells looked at
        g->verticalScrollBar()->setValue(80);    // rows 81 on
        const QRect cellW = g->CellRect(1, 88);  // W
        // The cell's pixels are scanned column by column from the left, skipping the last row and
        // the last column. The result is the first x whose colour differs from the Base colour, or
        // -1 if there is none.
        const auto inkOf = [&](const QRect& cell) {
            const QImage img = g->viewport()->grab(cell).toImage();
            const QColor base = g->palette().color(QPalette::Base);
            int first = -1;
            for (int x = 0; x < img.width() && first < 0; ++x)
                for (int y = 0; y < img.height() - 1; ++y)
                    if (img.pixelColor(x, y) != base && x < img.width() - 1) {
                        first = x;
                        break;
                    }
            return std::pair{first, img};
        };
        combo->setCurrentIndex(combo->findText(QStringLiteral("DejaVu Sans")));
        const auto [firstSans, sans] = inkOf(cellW);
        // Drawn 10 pixels in, the first ink may fall up to two pixels further right, depending on
        // the glyph's side bearing.
        QVERIFY2(firstSans >= 10 && firstSans <= 12, qPrintable(QString::number(firstSans)));
        combo->setCurrentIndex(combo->findText(QStringLiteral("DejaVu Serif")));
        const auto [firstSerif, serif] = inkOf(cellW);
        QVERIFY(firstSerif >= 10);
        // The two families must give different images of the same cell.
        QVERIFY(sans != serif);
        // No entry chosen: the column shows only its background, and no message.
        combo->setCurrentIndex(-1);
        // With no family chosen, no pixel differs from the background.
        QCOMPARE(inkOf(cellW).first, -1);
    }

    void copyAsksFirst_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("Spanish")
            << "es"
            << "Araca..."
            << "Está copiando un carácter o caracteres de control no imprimibles. Es posible que "
               "no "
               "obtenga el resultado esperado al pegarlos sobre un documento; mucho menos si "
               "intenta "
               "imprimirlos...\nLos caracteres imprimibles comienzan desde [0032] \"ESPACIO\" en "
               "adelante.\n\n\t\t¿Desea copiar de todos modos?";
        QTest::newRow("English")
            << "us"
            << "Warning"
            << "Copying a non printable character will cause not the desired effects, specially "
               "when printed.\nThe printable ones begin at [0032] \"Space\".\n\nDo you like to "
               "copy "
               "evenly?";
    }
    void copyAsksFirst() {
        // Each row checks the warning's title and text for that layout's language.
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Window win(layout);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        // Row 1 holds code 0. Copying a control character shows the warning first.
        win.click(1, 1);  // the character of code 0
        // The answer No must leave the clipboard as it was, "before". The answer Yes copies the
        // code, a tab, the character's name and CRLF.
        for (const bool yes : {false, true}) {
            // The handler checks the box, which is a Question with Yes as the default, then
            // presses the chosen button. answer.ran() confirms that the box appeared.
            test::WhenModal<QMessageBox> answer([&](QMessageBox* box) {
                QCOMPARE(box->windowTitle(), title);
                QCOMPARE(box->text(), text);
                QCOMPARE(box->icon(), QMessageBox::Question);
                QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QTest::mouseClick(win.c().BitBtn2, Qt::LeftButton);
            QVERIFY(answer.ran());
            QCOMPARE(clipboard->text(),
                     yes ? QStringLiteral(" 0000\t[Carácter nulo]\r\n") : QStringLiteral("before"));
        }
    }

    void copyWithoutAsking() {
        Window win(QStringLiteral("us"));
        // Every box that might appear is rejected, and never.ran() at the end proves that no box
        // appeared for printable or mixed copies.
        test::WhenModal<QMessageBox> never([](QMessageBox* box) { box->reject(); });
        win.click(1, 66);
        QTest::mouseClick(win.c().BitBtn2, Qt::LeftButton);
        // From column 1 the copy gives the character itself, a tab and CRLF. From column 0 it
        // gives the code as " 0065".
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A\t\r\n"));
        win.click(0, 66);
        win.action("Copiar1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 0065\t\r\n"));
        win.click(3, 1);
        // A range starting at code 0 over rows 1 to 3 copies one CRLF-ended line per code, without
        // the character column. No warning is shown.
        win.click(5, 3, Qt::ShiftModifier);  // codes 0 to 2, no character column
        win.action("Copiar1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     " 0000\t[Carácter nulo]\r\n01\t0000 0001\t1\t\r\n02\t0000 0010\t2\t\r\n"));
        QVERIFY(!never.ran());
    }
};

QTEST_MAIN(TestTableSelection)
#include "tst_tableselection.moc"
