// The grid's contract: which input raises which event, in which order, and
// what becomes the current cell, the anchor and the selection.
#include <QtTest>

#include "table/StringGrid.h"

using namespace glifora;

namespace {

// A grid that writes its events down as "select c,r" and "click".
struct LoggedGrid {
    // The size leaves room for the cells the tests press on. The grid is shown so that mouse
    // events reach its viewport.
    TStringGrid grid;
    QStringList log;
    LoggedGrid() {
        grid.resize(452, 411);
        // The third argument of OnSelectCell is left untouched, so every select is allowed to go
        // ahead.
        QObject::connect(&grid, &TStringGrid::OnSelectCell, [this](int c, int r, bool*) {
            log << QStringLiteral("select %1,%2").arg(c).arg(r);
        });
        QObject::connect(&grid, &TStringGrid::OnClick, [this] { log << QStringLiteral("click"); });
        grid.show();
    }
    // Presses and releases land on the centre of the cell's rectangle, in viewport coordinates.
    QPoint centre(int col, int row) { return grid.CellRect(col, row).center(); }
    void press(int col, int row, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, m, centre(col, row));
    }
    void release(int col, int row) {
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(col, row));
    }
    // The move is sent with no button of its own but the left button held, as in a drag. The
    // global position is mapped from the same point.
    void drag(int col, int row) {
        QMouseEvent move(QEvent::MouseMove, centre(col, row),
                         grid.viewport()->mapToGlobal(centre(col, row)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &move);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&grid, k, m); }
    TGridRect sel() const { return grid.Selection(); }
};

}  // namespace

class TestStringGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The press alone raises select and already moves the current row. The click follows only on
    // release. TGridRect lists left, top, right and bottom.
    void clickSelectsBeforeItMovesAndClicksOnRelease() {
        LoggedGrid g;
        g.press(1, 3);
        QCOMPARE(g.log, QStringList{"select 1,3"});
        QCOMPARE(g.grid.Row(), 3);
        g.release(1, 3);
        QCOMPARE(g.log, (QStringList{"select 1,3", "click"}));
        QCOMPARE(g.sel(), (TGridRect{1, 3, 1, 3}));
    }

    // Dragging and Shift+press move the anchor: no select-cell, the current
    // cell stays where the button went down.
    void mouseRangesMoveTheAnchor() {
        LoggedGrid g;
        g.press(1, 6);
        g.drag(2, 8);
        g.drag(3, 11);
        g.release(3, 11);
        QCOMPARE(g.log, (QStringList{"select 1,6", "click"}));
        QCOMPARE(g.grid.Row(), 6);
        QCOMPARE(g.grid.Anchor(), QPoint(3, 11));
        QCOMPARE(g.sel(), (TGridRect{1, 6, 3, 11}));
        g.log.clear();
        // Shift+press moves only the anchor, to 0,2. The current cell stays at 1,6, so the
        // normalized selection is left 0, top 2, right 1, bottom 6.
        g.press(0, 2, Qt::ShiftModifier);
        g.release(0, 2);
        QCOMPARE(g.log, QStringList{"click"});
        QCOMPARE(g.sel(), (TGridRect{0, 2, 1, 6}));
    }

    void keyboardMovesTheCurrentCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QPoint>("anchor");
        // From column 2 of row 10.
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QPoint(2, 11) << QPoint(2, 11);
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QPoint(1, 10) << QPoint(1, 10);
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << QPoint(0, 10) << QPoint(0, 10);
        QTest::newRow("end") << int(Qt::Key_End) << 0 << QPoint(5, 10) << QPoint(5, 10);
        QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(2, 256)
                                  << QPoint(2, 256);
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << QPoint(3, 10) << QPoint(3, 10);
        // Shift+Down moves the current cell to 2,11 while the anchor stays at 2,10, so the
        // selection spans two rows.
        QTest::newRow("shift+down keeps the anchor")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(2, 11) << QPoint(2, 10);
    }
    // Every key that moves the current cell is expected to raise select at the new cell and then
    // click, whatever the modifiers.
    void keyboardMovesTheCurrentCell() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, current);
        QFETCH(QPoint, anchor);
        LoggedGrid g;
        g.grid.setCol(2);
        g.grid.setRow(10);
        g.log.clear();
        g.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QPoint(g.grid.Col(), g.grid.Row()), current);
        QCOMPARE(g.grid.Anchor(), anchor);
        QCOMPARE(g.log,
                 (QStringList{QStringLiteral("select %1,%2").arg(current.x()).arg(current.y()),
                              "click"}));
    }

    void edgesStopTheKeys() {
        // A fresh grid stands at column 0, row 1, so Up and Left both meet an edge and raise no
        // event.
        LoggedGrid g;
        g.key(Qt::Key_Up);  // row 1 is the first: the header is never current
        g.key(Qt::Key_Left);
        QCOMPARE(g.log, QStringList());
        QCOMPARE(QPoint(g.grid.Col(), g.grid.Row()), QPoint(0, 1));
        // From 5,10 Tab wraps to 0,11, and Backtab wraps back from column 0 to column 5 of the
        // previous row.
        g.grid.setCol(5);
        g.grid.setRow(10);
        g.key(Qt::Key_Tab);  // the last column wraps to the next row
        QCOMPARE(QPoint(g.grid.Col(), g.grid.Row()), QPoint(0, 11));
        g.key(Qt::Key_Backtab);
        QCOMPARE(QPoint(g.grid.Col(), g.grid.Row()), QPoint(5, 10));
    }

    void codeSettingColAndRow() {
        // Each setter that changes the cell raises select and click: setCol(1) gives "select 1,1",
        // then setRow(242) gives "select 1,242". Rows 0 and 257 and column 6 throw
        // std::out_of_range and leave the row at 242.
        LoggedGrid g;
        g.grid.setCol(1);
        g.grid.setRow(242);
        QCOMPARE(g.log, (QStringList{"select 1,1", "click", "select 1,242", "click"}));
        g.log.clear();
        g.grid.setRow(242);  // the same value does nothing
        QCOMPARE(g.log, QStringList());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.grid.setRow(257));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.grid.setRow(0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.grid.setCol(6));
        QCOMPARE(g.grid.Row(), 242);
    }

    void settingTheSelectionRaisesNothing() {
        // The rectangle's first corner becomes the anchor and its second the current cell. The
        // stored selection is normalized to 0,1 to 5,256.
        LoggedGrid g;
        g.grid.setSelection({5, 1, 0, 256});
        QCOMPARE(g.log, QStringList());
        QCOMPARE(g.grid.Anchor(), QPoint(5, 1));
        QCOMPARE(QPoint(g.grid.Col(), g.grid.Row()), QPoint(0, 256));
        QCOMPARE(g.sel(), (TGridRect{0, 1, 5, 256}));
        // Extending with the keyboard starts from the current cell.
        g.key(Qt::Key_Up, Qt::ShiftModifier);
        // Shift+Up moves the current row from 256 to 255 while the anchor stays at 5,1.
        QCOMPARE(g.sel(), (TGridRect{0, 1, 5, 255}));
    }

    void rightButtonLeavesTheSelection() {
        // The selection stays on the current cell that setRow left, 0,20.
        LoggedGrid g;
        g.grid.setRow(20);
        g.log.clear();
        QTest::mousePress(g.grid.viewport(), Qt::RightButton, {}, g.centre(3, 5));
        QTest::mouseRelease(g.grid.viewport(), Qt::RightButton, {}, g.centre(3, 5));
        QCOMPARE(g.log, QStringList());
        QCOMPARE(g.sel(), (TGridRect{0, 20, 0, 20}));
    }

    void cellsAndHeader() {
        // Writing to row 0 sets the horizontal header. The model has 256 rows, so model row 65
        // stands for grid row 66, which holds code 65, "A".
        TStringGrid grid;
        grid.setCells(1, 0, QStringLiteral("Carácter"));
        grid.setCells(5, 256, QStringLiteral("377"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(),
                 QStringLiteral("Carácter"));
        QCOMPARE(grid.Cells(5, 256), QStringLiteral("377"));
        QCOMPARE(grid.model()->rowCount(), 256);
        // Screen readers hear the character of column 1, which has no text.
        QCOMPARE(grid.model()->index(65, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("A"));
        QCOMPARE(grid.model()->index(65, 1).data(Qt::DisplayRole).toString(), QString());
    }

    // The key column widens to its widest text, measured as it is drawn,
    // whichever text that is: not always the one with the most characters.
    void columnFitsItsWidestText_data() {
        QTest::addColumn<QStringList>("texts");
        // A single short text leaves the column at the design's 109 pixels.
        QTest::addRow("all fit the design") << QStringList{QStringLiteral("Mayús+ A")};
        QTest::addRow("one long among short ones")
            << QStringList{QStringLiteral("A"), QStringLiteral("Mayús+ AltGr+ `, Mayús+ A"),
                           QStringLiteral("AltGr+ 2")};
        QTest::addRow("wide letters beat many narrow ones")
            << QStringList{QString(40, u'i'), QString(24, u'W'), QString(30, u'l')};
        // Each U+1D416 takes two UTF-16 units, so 14 of them are 28 units against 20 x's.
        QTest::addRow("beyond the first plane")
            << QStringList{QString(20, u'x'), QString::fromUtf8("\U0001D416").repeated(14)};
        // Each group holds four code units but only one base letter: 48 units with 12 advancing.
        QTest::addRow("combining marks") << QStringList{
            QString::fromUtf8("a\u0301\u0302\u0303").repeated(12), QString(14, u'o')};
    }
    void columnFitsItsWidestText() {
        QFETCH(QStringList, texts);
        TStringGrid grid;
        // row % size cycles through the texts, so every text sits in at least one of rows 1 to
        // 256.
        for (int row = 1; row <= 256; ++row) grid.setCells(2, row, texts[row % texts.size()]);
        grid.fitColumnToTexts(2);
        const QFontMetrics fm(grid.font());
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, fm.size(Qt::TextSingleLine, text).width());
        // The design's 109 pixels hold a text as wide as their room.
        const int room = TStringGrid::textRoom(QRect(0, 0, 109 - 1, 1)).width();
        // The column stays at 109 while the widest text fits the room; otherwise it grows by the
        // excess. With a room of 100 and a widest text of 130, the width is 139.
        QCOMPARE(grid.columnWidth(2), std::max(109, 109 + widest - room));
    }
};

QTEST_MAIN(TestStringGrid)
#include "tst_stringgrid.moc"
