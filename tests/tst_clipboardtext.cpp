// The clipboard text of a table selection and when copying asks first.
#include <QtTest>
#include <climits>

#include "rules/ClipboardText.h"
#include "rules/RowTexts.h"

using namespace glifora;

namespace {

// Key texts of a few codes, the rest a long one: short ones (under 9
// characters) get a second tab after them.
QString keyText(int code) {
    // Codes 65, 97 and 98 give short keys and 99 gives an empty one; any other code gives a
    // 15-character key ending in its last decimal digit, so code 66 gives "AltGr+ Shift+ 6". That
    // mix covers both sides of the 9-character rule.
    switch (code) {
        case 65:
            return QStringLiteral("Shift+ A");  // 8 characters
        case 97:
            return QStringLiteral("A");
        case 98:
            return QStringLiteral("B");
        case 99:
            return QString();
        default:
            return QStringLiteral("AltGr+ Shift+ ") + QChar(u'0' + code % 10);
    }
}

// The table's cells as the rows fill them.
QString cell(int col, int row) {
    // Row 1 holds code 0, so row 66 is code 65, "A".
    const int code = row - 1;
    switch (col) {
        case 0:
            return altText(code);
        case 2:
            return keyText(code);
        case 3:
            return hexText(code);
        case 4:
            return binaryText(code);
        case 5:
            return octalText(code);
        default:
            // The tests expect column 1 to hold the character itself, taken from the code and not
            // from this function. This text would show in any expected string if clipboardText
            // asked for column 1 or for a column past 5.
            return QStringLiteral("column %1 is never read").arg(col);
    }
}

QString copy(TGridRect r) {
    return clipboardText(r, cell);
}

// Code 0 gives this whole line, with its name in place of a NUL, whichever of its columns are
// selected.
const QString kNullLine = QStringLiteral(" 0000\t[Carácter nulo]\r\n");

}  // namespace

// QFETCH needs TGridRect registered as a metatype.
Q_DECLARE_METATYPE(glifora::TGridRect)

class TestClipboardText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A range is {first column, first row, last column, last row}. Every cell is followed by a tab
    // and every line ends in CR LF. "Shift+ A" is 8 characters, so it gets a second tab; the
    // 15-character "AltGr+ Shift+ 6" gets one.
    void text_data() {
        QTest::addColumn<TGridRect>("range");
        QTest::addColumn<QString>("expected");
        QTest::newRow("character of A") << TGridRect{1, 66, 1, 66} << QStringLiteral("A\t\r\n");
        QTest::newRow("Alt code of A") << TGridRect{0, 66, 0, 66} << QStringLiteral(" 0065\t\r\n");
        QTest::newRow("whole row of A, short key")
            << TGridRect{0, 66, 5, 66}
            << QStringLiteral(" 0065\tA\tShift+ A\t\t41\t0100 0001\t101\t\r\n");
        QTest::newRow("whole row of B, long key")
            << TGridRect{0, 67, 5, 67}
            << QStringLiteral(" 0066\tB\tAltGr+ Shift+ 6\t42\t0100 0010\t102\t\r\n");
        QTest::newRow("code 0 alone") << TGridRect{1, 1, 1, 1} << kNullLine;
        QTest::newRow("code 0, any columns") << TGridRect{2, 1, 4, 1} << kNullLine;
        QTest::newRow("columns 3 to 5 of codes 0 to 2")
            << TGridRect{3, 1, 5, 3}
            << kNullLine + QStringLiteral("01\t0000 0001\t1\t\r\n02\t0000 0010\t2\t\r\n");
        // Starting at the key column, the first line's one-letter key gets no
        // second tab (the text so far is 2 characters); later lines do.
        QTest::newRow("key column first in the copy")
            << TGridRect{2, 98, 3, 100} << QStringLiteral("A\t61\t\r\nB\t\t62\t\r\n\t\t63\t\r\n");
        // An empty key first in the copy gets a single tab, like the one-letter key above.
        QTest::newRow("empty key first") << TGridRect{2, 100, 2, 100} << QStringLiteral("\t\r\n");
        // Here the text so far is "a\t", so the one-letter key gets its second tab.
        QTest::newRow("key after another column")
            << TGridRect{1, 98, 2, 98} << QStringLiteral("a\tA\t\t\r\n");
        QTest::newRow("code 255") << TGridRect{1, 256, 1, 256} << QStringLiteral("ÿ\t\r\n");
        // Each code is copied as the character with that code point, so 128 gives U+0080 and not a
        // byte of another code page.
        QTest::newRow("code 128 is U+0080")
            << TGridRect{1, 129, 1, 129} << QString(QChar(0x80)) + QStringLiteral("\t\r\n");
    }
    void text() {
        QFETCH(TGridRect, range);
        QFETCH(QString, expected);
        QCOMPARE(copy(range), expected);
    }

    // Line feed and carriage return are copied as the characters they are.
    void controlCharactersAsTheyAre() {
        const QString text = copy(TGridRect{0, 11, 1, 41});
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // Codes 10 to 40 give 31 lines; the split adds one more for the empty text after the last
        // CR LF.
        QCOMPARE(lines.size(), 31 + 1);  // codes 10 to 40, then what follows the last CR LF
        QVERIFY(lines.last().isEmpty());
        QCOMPARE(lines[0], QStringLiteral(" 0010\t\n\t"));
        // A lone CR or LF inside a cell does not match "\r\n", so the split leaves each code's
        // line whole.
        QCOMPARE(lines[3], QStringLiteral(" 0013\t\r\t"));
        QCOMPARE(lines[30], QStringLiteral(" 0040\t(\t"));
    }

    void bottomUpGivesTheSameText() {
        // Reversed corners, in rows or in columns, must give the same text as the forward range.
        QCOMPARE(copy(TGridRect{1, 41, 0, 11}), copy(TGridRect{0, 11, 1, 41}));
        QCOMPARE(copy(TGridRect{5, 256, 0, 1}), copy(TGridRect{0, 1, 5, 256}));
    }

    void all() {
        // The columns are given right to left on purpose: the whole table still comes out in
        // column order.
        const QString text = copy(TGridRect{5, 1, 0, 256});
        QVERIFY(text.startsWith(kNullLine));
        QVERIFY(!text.contains(QChar(0)));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 256 + 1);
        // Hex is padded to two digits, binary is split into two groups of four, and octal has no
        // padding.
        QCOMPARE(lines[1], QStringLiteral(" 0001\t\x01\tAltGr+ Shift+ 1\t01\t0000 0001\t1\t"));
        QCOMPARE(lines[65], QStringLiteral(" 0065\tA\tShift+ A\t\t41\t0100 0001\t101\t"));
        QCOMPARE(lines[255], QStringLiteral(" 0255\tÿ\tAltGr+ Shift+ 5\tFF\t1111 1111\t377\t"));
        // Six cells each end in a tab; a short key adds a seventh.
        for (int i = 1; i <= 255; ++i)
            QVERIFY2(lines[i].count(QLatin1Char('\t')) >= 6, qPrintable(QString::number(i)));
    }

    // A range reaching past the table, to the ends of an int, copies the
    // table's cells it covers and nothing else: no row past code 255, no
    // column past 5, never a NUL.
    void rangeBeyondTheTable_data() {
        QTest::addColumn<TGridRect>("range");
        QTest::addColumn<TGridRect>("within");
        // The corners sit at the ends of int, yet the copy must equal the plain table.
        QTest::newRow("every int")
            << TGridRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX} << TGridRect{0, 1, 5, 256};
        QTest::newRow("every int, reversed")
            << TGridRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN} << TGridRect{0, 1, 5, 256};
        QTest::newRow("rows past the last")
            << TGridRect{1, 250, 1, 70000} << TGridRect{1, 250, 1, 256};
        QTest::newRow("columns past the last")
            << TGridRect{3, 40, 9, 41} << TGridRect{3, 40, 5, 41};
    }
    void rangeBeyondTheTable() {
        QFETCH(TGridRect, range);
        QFETCH(TGridRect, within);
        const QString text = copy(range);
        QCOMPARE(text, copy(within));
        QVERIFY(!text.contains(QChar(0)));
    }
    void rangeWhollyBelowTheTableCopiesNothing() {
        // A range that lies wholly below row 256 gives an empty string and not an empty line.
        QCOMPARE(copy(TGridRect{0, 300, 5, INT_MAX}), QString());
    }

    void printables() {
        const QString text = copy(TGridRect{5, 33, 0, 256});
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // Rows 33 to 256 hold codes 32 to 255: that is 224 lines.
        QCOMPARE(lines.size(), 224 + 1);
        QCOMPARE(lines[0], QStringLiteral(" 0032\t \tAltGr+ Shift+ 2\t20\t0010 0000\t40\t"));
        QCOMPARE(lines[223].left(7), QStringLiteral(" 0255\tÿ"));
    }

    // Going by these rows, copying asks first when column 1 is selected together with any code
    // below 32. Columns 0 and 2 to 5 of those codes never ask.
    void asksFirst_data() {
        QTest::addColumn<TGridRect>("range");
        QTest::addColumn<bool>("asks");
        QTest::newRow("character of code 0") << TGridRect{1, 1, 1, 1} << true;
        QTest::newRow("all") << TGridRect{5, 1, 0, 256} << true;
        QTest::newRow("codes 10 to 40, columns 0-1") << TGridRect{0, 11, 1, 41} << true;
        QTest::newRow("code 31, character") << TGridRect{1, 32, 1, 32} << true;
        QTest::newRow("from code 31 down to 40") << TGridRect{1, 41, 1, 32} << true;
        QTest::newRow("code 32, character") << TGridRect{1, 33, 1, 33} << false;
        QTest::newRow("printables") << TGridRect{5, 33, 0, 256} << false;
        QTest::newRow("columns 2 to 5 of code 0") << TGridRect{2, 1, 5, 3} << false;
        QTest::newRow("column 0 of code 0") << TGridRect{0, 1, 0, 30} << false;
    }
    void asksFirst() {
        QFETCH(TGridRect, range);
        QFETCH(bool, asks);
        QCOMPARE(copyNeedsConsent(range), asks);
    }
};

// The tests only build strings, so no QApplication is created.
QTEST_APPLESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
