// Names of virtual-key codes in the status line, Spanish and English.
#include <QtTest>

#include "rules/VirtualKeyNames.h"

using namespace glifora;

namespace {

// Expected text for any code neither table names: a tab with no hex code before it. The Spanish
// rows for A0 to A5 and E5, and both languages for 100 and FFFF, equal it too, so tableSizes
// counts them as unnamed.
const QString kDefault = QStringLiteral("\tIndefinida");

}  // namespace

class TestVirtualKeyNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void names_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        // Turns the UTF-8 literals into QStrings so accented Spanish letters such as é and ú
        // compare equal; the tag is the code in hex with at least two digits, so 0x0A tags "0A"
        // and 0x100 tags "100".
        auto row = [](int code, const char* es, const char* en) {
            QTest::addRow("%02X", code) << code << QString::fromUtf8(es) << QString::fromUtf8(en);
        };
        // Families, at their ends and inside.
        row(0x30, "30\t0", "30\t0");
        row(0x35, "35\t5", "35\t5");
        row(0x39, "39\t9", "39\t9");
        row(0x41, "41\tA", "41\tA");
        row(0x44, "44\tD", "44   D");
        row(0x4E, "4E\tN", "4E\tN");
        row(0x5A, "5A\tZ", "5A\tZ");
        // Keypad digits 60 to 69 name the digit with a keypad note, unlike 30 to 39, which give
        // the bare digit.
        row(0x60, "60\t0 (Teclado numérico)", "60\t0 key (numeric keypad)");
        row(0x69, "69\t9 (Teclado numérico)", "69\t9 key (numeric keypad)");
        // Function keys start at 70, so the number is the code minus 6F: 7B - 6F = 12 gives F12,
        // and 87 - 6F = 24 gives F24.
        row(0x70, "70\tF1", "70\tF1");
        row(0x7B, "7B\tF12", "7B\tF12");
        row(0x7F, "7F\tF16", "7F\tF16");
        // From 80 up these rows expect an H after the hex, as in 80H.
        row(0x80, "80H\tF17", "80H\tF17");
        row(0x87, "87H\tF24", "87H\tF24");
        // Codes both tables give the manufacturer text, with the code's hex before the tab.
        for (int code :
             {0x2A, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0,
              0xE1, 0xE2, 0xE3, 0xE4, 0xE6, 0xE9, 0xEA, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5}) {
            // Every listed code is at least 0x10, so number() yields two digits without padding:
            // 0x2A gives "2A". Unlike the rows from 80 above, no H follows.
            const QString hex = QString::number(code, 16).toUpper();
            QTest::addRow("%02X maker", code)
                << code << hex + "\tDefinida por el fabricante" << hex + "\tOEM defined";
        }
        // Every code named one by one.
        row(0x01, "01\tLeft mouse button ", "01\tLeft mouse button ");
        row(0x03, "03\tControl-break processing", "03\tControl+Break");
        row(0x08, "08\tRetroceso", "08\tBackspace key");
        row(0x09, "09\tTabulación", "09\tTab key");
        row(0x0A, "0A    Indefinida", "0A    Undefined");
        row(0x0B, "0B    Indefinida", "0B    Undefined");
        row(0x0C, "0C\tSupr", "0C\tClear key");
        row(0x0D, "0D\tEntrar", "0D\tEnter key");
        row(0x0E, "0E    Indefinida", "0E    Undefined");
        row(0x0F, "0F\tIndefinida", "0F\tUndefined");
        row(0x10, "10\tMayúscula", "10\tShift key");
        row(0x11, "11\tCtrl", "11\tCtrl key");
        row(0x12, "12\tAlt", "12\tAlt key");
        row(0x13, "13\tPausa", "13\tPause key");
        row(0x14, "14\tBloq Mayúsc", "14\tCaps Lock key");
        row(0x15, "15\tReservada para sistemas Kanji", "15\tUsed with IME");
        row(0x1B, "1B\tEsc", "1B\tEsc key");
        row(0x20, "20\tBarra espaciadora", "20\tSpace bar");
        row(0x21, "21\tRe Pág", "21\tPage Up key");
        row(0x22, "22\tAv Pág", "22\tPage Down key");
        row(0x23, "23\tFin", "23\tEnd key");
        row(0x24, "24\tInicio", "24\tHome key");
        row(0x25, "25\tFlecha izquierda", "25\tLeft Arrow key");
        row(0x26, "26\tFlecha arriba", "26\tUp Arrow key");
        row(0x27, "27\tFlecha derecha", "27\tRight Arrow key");
        row(0x28, "28\tFlecha abajo", "28\tDown Arrow key");
        row(0x29, "29\tSeleccionar", "29\tSelect key");
        row(0x2B, "2B\tEjecutar", "2B\tExecute key");
        row(0x2C, "2C\tImpr Pant", "2C\tPrint Screen key");
        row(0x2D, "2D\tInsert", "2D\tInsert key");
        row(0x2E, "2E\tSupr", "2E\tDelete key");
        row(0x2F, "2F\tAyuda", "2F\tHelp key");
        row(0x5B, "5B\tWindows Izquierda (Teclado Natural $)",
            "5B\tLeft Windows key (M$ keyboard)");
        row(0x5C, "5C\tWindows Derecha (Teclado Natural $)", "5C\tRight Windows key (M$ keyboard)");
        row(0x5D, "5D\tAplicación (Teclado Natural $)", "5D\tApplications key (M$ keyboard)");
        row(0x6A, "6A\tMultiplicar", "6A\tMultiply key (numeric keypad)");
        row(0x6B, "6B\tSumar", "6B\tAdd key (numeric keypad)");
        row(0x6C, "6C\tSeparador", "6C\tSeparator key (numeric keypad)");
        row(0x6D, "6D\tRestar", "6D\tSubtract key (numeric keypad)");
        row(0x6E, "6E\tDecimal", "6E\tDecimal key (numeric keypad)");
        row(0x6F, "6F\tDividir", "6F\tDivide key (numeric keypad)");
        row(0x90, "90\tBloq Num", "90\tNum Lock key");
        row(0x91, "91\tBloq Despl", "91\tScroll Lock key");
        // For A0 to A5 only the English table has a name; the Spanish text is the default.
        row(0xA0, "\tIndefinida", "\tLeft Shift key");
        row(0xA1, "\tIndefinida", "\tRight Shift key");
        row(0xA2, "\tIndefinida", "\tLeft Ctrl key");
        row(0xA3, "\tIndefinida", "\tRight Ctrl key");
        row(0xA4, "\tIndefinida", "\tLeft Alt key");
        row(0xA5, "\tIndefinida", "\tRight Alt key");
        row(0xE5, "\tIndefinida", "Process key");
        row(0xF6, "F6\tAttn", "F6\tAttn key");
        row(0xF7, "F7\tCrSel", "F7\tCrSel key");
        row(0xF8, "F8\tExSel", "F8\tExSel key");
        row(0xF9, "F9\tErase EOF", "F9\tErase EOF key");
        row(0xFA, "FA\tPlay", "FA\tPlay key");
        row(0xFB, "FB\tZoom", "FB\tZoom key");
        row(0xFC, "FC\tReservada para usos futuros", "FC\tReserved for future use");
        row(0xFD, "FD\tPA1", "FD\tPA1 key");
        row(0xFE, "FE\tBorrar", "FE\tClear key");
        // Beyond the codes of keys.
        row(0x100, "\tIndefinida", "\tIndefinida");
        row(0xFFFF, "\tIndefinida", "\tIndefinida");
    }
    // Runs once per data row; true asks for the Spanish text and false for the English one.
    void names() {
        QFETCH(int, code);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(TextoTeclaVirtual(static_cast<std::uint16_t>(code), true), spanish);
        QCOMPARE(TextoTeclaVirtual(static_cast<std::uint16_t>(code), false), english);
    }

    // Codes no table names fall to the default text in both languages,
    // never to an English "Undefined".
    void unnamedCodes_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Inclusive pairs of first and last code, a single code written as a pair with equal ends;
        // together they cover 100 codes, those neither table names.
        const QList<QPair<int, int>> ranges{{0x00, 0x00}, {0x02, 0x02}, {0x04, 0x07}, {0x16, 0x1A},
                                            {0x1C, 0x1F}, {0x3A, 0x40}, {0x5E, 0x5F}, {0x88, 0x8F},
                                            {0x92, 0x9F}, {0xA6, 0xB9}, {0xC1, 0xDA}, {0xE7, 0xE8},
                                            {0xEB, 0xEF}, {0xFF, 0xFF}};
        for (const auto& [first, last] : ranges)
            QTest::addRow("%02X-%02X", first, last) << first << last;
    }
    void unnamedCodes() {
        QFETCH(int, first);
        QFETCH(int, last);
        // Each code in the pair, both ends included, must give exactly the default in both
        // languages.
        for (int code = first; code <= last; ++code) {
            QCOMPARE(TextoTeclaVirtual(static_cast<std::uint16_t>(code), true), kDefault);
            QCOMPARE(TextoTeclaVirtual(static_cast<std::uint16_t>(code), false), kDefault);
        }
    }

    // The Spanish table names 149 codes and the English one the same plus
    // A0 to A5 and E5: nothing beyond the rows above slipped in.
    void tableSizes() {
        int spanish = 0, english = 0;
        // Only 0 to FF are counted; a code adds 1 to a counter when its text differs from the
        // default.
        for (int code = 0; code <= 0xFF; ++code) {
            spanish += TextoTeclaVirtual(static_cast<std::uint16_t>(code), true) != kDefault;
            english += TextoTeclaVirtual(static_cast<std::uint16_t>(code), false) != kDefault;
        }
        // Of the 256 codes, the 100 in unnamedCodes' ranges leave 156 for English; Spanish also
        // loses A0 to A5 and E5, so 156 - 7 = 149.
        QCOMPARE(spanish, 149);
        QCOMPARE(english, 156);
    }
};

// Builds a QCoreApplication without a GUI, then runs every slot of the class.
QTEST_GUILESS_MAIN(TestVirtualKeyNames)
#include "tst_virtualkeynames.moc"
