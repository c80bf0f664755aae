// The main window over the test platform: texts of each language, rows,
// hints in the status bar, closing.
#include <QtTest>

#include "LayoutLanguages.h"
#include "MainWindowTexts.h"
#include "platform/test/TestPlatform.h"
#include "rules/RowTexts.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

// Each slot builds its own TestPlatform and TASCII window, so no case sees state left by another;
// the window decides its texts from the platform's layout when it is constructed.
class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The helper must declare the layout, variant and spanish columns, since the extra "pt" row
    // feeds three values in that order and expects English texts.
    void textsOfEachLanguage_data() {
        test::addLayoutLanguageRows();
        QTest::newRow("pt") << QStringLiteral("pt") << QString() << false;
    }
    void textsOfEachLanguage() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(bool, spanish);
        TestPlatform platform(layout, variant);
        TASCII w(platform);
        test::compareTexts(w, spanish);
    }

    // A keymap that cannot be had reads as an unknown layout: English, no
    // language, no keys; nothing else is missing and nothing breaks.
    void layoutThatCannotBeRead() {
        // A layout name the test platform cannot resolve.
        TestPlatform platform(QStringLiteral("no-such-layout"));
        TASCII w(platform);
        test::compareTexts(w, false);
        QCOMPARE(w.controls().Label6->text(), QStringLiteral("<unknown>"));
        QCOMPARE(w.controls().Label4->text(), QStringLiteral("Unknown; 0 function keys."));
        // Rows 1 to 256 hold codes 0 to 255, one row per code after the header row.
        for (int row = 1; row <= 256; ++row) {
            if (row != 4)  // Ctrl+ C stands on every layout
                QCOMPARE(w.controls().StringGrid1->Cells(2, row), QString());
        }
        // The hex column does not depend on the layout: row 66 is code 65, written as "41".
        QCOMPARE(w.controls().StringGrid1->Cells(3, 66), QStringLiteral("41"));
    }

    void rowsAreFilledOnce() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        const TStringGrid* grid = w.controls().StringGrid1;
        for (int code = 0; code <= 255; ++code) {
            // Row 0 is the header, so code 0 sits in row 1 and code 255 in row 256.
            const int row = code + 1;
            QCOMPARE(grid->Cells(0, row), altText(code));
            QCOMPARE(grid->Cells(1, row), QString());
            QCOMPARE(grid->Cells(3, row), hexText(code));
            QCOMPARE(grid->Cells(4, row), binaryText(code));
            QCOMPARE(grid->Cells(5, row), octalText(code));
        }
        // Row 4 is code 3, whose key cell is filled on every layout.
        QCOMPARE(grid->Cells(2, 4), QStringLiteral("Ctrl+ C"));
        // A later change of layout rewrites nothing.
        platform.keyboard.layout = QStringLiteral("us");
        QVERIFY(w.interfaceSpanish());
        QCOMPARE(grid->Cells(1, 0), QStringLiteral("Carácter"));
    }

    void controlsHaveTheirPlaces() {
        TestPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Ui::TASCII& c = w.controls();
        // The status bar starts at 411 = 430 - 19, directly under the grid, whose height is 411.
        QCOMPARE(w.size(), QSize(651, 430));
        QCOMPARE(c.StringGrid1->geometry(), QRect(0, 0, 452, 411));
        QCOMPARE(c.ComboBox1->geometry(), QRect(483, 16, 150, 22));
        QCOMPARE(c.BitBtn1->geometry(), QRect(547, 350, 89, 25));
        QCOMPARE(c.StatusBar1->geometry(), QRect(0, 411, 651, 19));
        const int widths[] = {57, 62, 109, 60, 85, 52};
        for (int col = 0; col < 6; ++col) QCOMPARE(c.StringGrid1->columnWidth(col), widths[col]);
        QCOMPARE(c.StringGrid1->rowHeight(0), 23);
        // The current cell starts on the first data row, not the header.
        QCOMPARE(c.StringGrid1->Row(), 1);
        QCOMPARE(c.StringGrid1->Col(), 0);
        // No control shows tool tips: hints go to the status bar only.
        for (const QWidget* child : w.findChildren<QWidget*>())
            QVERIFY2(child->toolTip().isEmpty(), qPrintable(child->objectName()));
    }

    // The hint of the control under the pointer shows in the status bar.
    void hintsReachTheStatusBar() {
        TestPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Ui::TASCII& c = w.controls();
        // The event is sent straight to the widget, so the result does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(c.BitBtn1, &enter);
        QCOMPARE(c.StatusBar1->SimpleText(), QStringLiteral("Good bye"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.BitBtn1, &leave);
        // Leaving the control clears the hint rather than keeping the last one.
        QCOMPARE(c.StatusBar1->SimpleText(), QString());
        // The same enter event is reused for the grid; each control shows its own hint.
        QApplication::sendEvent(c.StringGrid1, &enter);
        QCOMPARE(c.StatusBar1->SimpleText(), QStringLiteral("Press any key"));
    }

    void statusBarTextIsReadWhole() {
        TStatusBar bar;
        bar.setSimpleText(QStringLiteral("Virtual key code: [Hex] 41\tA"));
        QCOMPARE(bar.SimpleText(), QStringLiteral("Virtual key code: [Hex] 41\tA"));
        // The tab is read out as ", " for accessibility, while the shown text keeps the tab.
        QCOMPARE(bar.accessibleName(), QStringLiteral("Virtual key code: [Hex] 41, A"));
    }

    void exitClosesAndHidesThePreview() {
        TestPlatform platform;
        TASCII w(platform);
        // Registering the preview lets the exit button hide it along with the main window.
        TFormLetra letra;
        w.setFormLetra(&letra);
        w.show();
        // The preview is made visible first, so the test checks that exiting hides it rather than
        // that it was never shown.
        letra.showNearPointer();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.controls().BitBtn1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!letra.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
