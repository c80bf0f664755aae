// Texts of the table's rows and header.
#include <QtTest>

#include "rules/RowTexts.h"

using namespace glifora;

class TestRowTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected formats: alt is a space followed by four decimal digits, hex is two uppercase
    // digits, binary is two four-bit groups joined by a space, and octal has no padding. Example
    // 171: " 0171", "AB", "1010 1011", and 2·64+5·8+3 gives "253".
    void tellingRows_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("bin");
        QTest::addColumn<QString>("oct");
        QTest::newRow("0") << 0 << " 0000"
                           << "00"
                           << "0000 0000"
                           << "0";
        QTest::newRow("3") << 3 << " 0003"
                           << "03"
                           << "0000 0011"
                           << "3";
        QTest::newRow("7") << 7 << " 0007"
                           << "07"
                           << "0000 0111"
                           << "7";
        // 8 is the first code whose octal text needs two digits.
        QTest::newRow("8") << 8 << " 0008"
                           << "08"
                           << "0000 1000"
                           << "10";
        QTest::newRow("9") << 9 << " 0009"
                           << "09"
                           << "0000 1001"
                           << "11";
        // 10 is the first code whose hex text uses a letter, padded to "0A".
        QTest::newRow("10") << 10 << " 0010"
                            << "0A"
                            << "0000 1010"
                            << "12";
        QTest::newRow("32") << 32 << " 0032"
                            << "20"
                            << "0010 0000"
                            << "40";
        QTest::newRow("63") << 63 << " 0063"
                            << "3F"
                            << "0011 1111"
                            << "77";
        // 64 is the first code whose octal text needs three digits.
        QTest::newRow("64") << 64 << " 0064"
                            << "40"
                            << "0100 0000"
                            << "100";
        QTest::newRow("65") << 65 << " 0065"
                            << "41"
                            << "0100 0001"
                            << "101";
        QTest::newRow("127") << 127 << " 0127"
                             << "7F"
                             << "0111 1111"
                             << "177";
        QTest::newRow("128") << 128 << " 0128"
                             << "80"
                             << "1000 0000"
                             << "200";
        QTest::newRow("171") << 171 << " 0171"
                             << "AB"
                             << "1010 1011"
                             << "253";
        QTest::newRow("255") << 255 << " 0255"
                             << "FF"
                             << "1111 1111"
                             << "377";
    }
    void tellingRows() {
        QFETCH(int, code);
        QFETCH(QString, alt);
        QFETCH(QString, hex);
        QFETCH(QString, bin);
        QFETCH(QString, oct);
        QCOMPARE(altText(code), alt);
        QCOMPARE(hexText(code), hex);
        QCOMPARE(binaryText(code), bin);
        QCOMPARE(octalText(code), oct);
    }

    // Every code: the texts read back as the code, in their fixed widths.
    void everyCodeRoundTrips() {
        // Covers every code from 0 to 255, reading each text back in its own base.
        for (int code = 0; code <= 255; ++code) {
            QCOMPARE(altText(code).size(), 5);
            // mid(1) drops the leading space before the decimal parse.
            QCOMPARE(altText(code).mid(1).toInt(), code);
            QCOMPARE(hexText(code).toInt(nullptr, 16), code);
            // The text equals its uppercase form only if it contains no lowercase hex letters.
            QCOMPARE(hexText(code), hexText(code).toUpper());
            QCOMPARE(binaryText(code).size(), 9);
            // QString::remove changes the string in place, hence the copy. The space must go,
            // because toInt fails on any non-digit and would return 0.
            QCOMPARE(QString(binaryText(code)).remove(QLatin1Char(' ')).toInt(nullptr, 2), code);
            QCOMPARE(octalText(code).toInt(nullptr, 8), code);
        }
    }

    // Covers the six header columns 0 to 5. Only the character and key columns differ between the
    // languages.
    void header_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Spanish") << true << QStringList{"Alt + ...", "Carácter", "Teclas",
                                                        "Hex.",      "Bin.",     "Oct."};
        QTest::newRow("English") << false << QStringList{"Alt + ...", "Character", "Key",
                                                         "Hex.",      "Bin.",      "Oct."};
    }
    void header() {
        QFETCH(bool, spanish);
        QFETCH(QStringList, texts);
        for (int c = 0; c < 6; ++c) QCOMPARE(headerText(c, spanish), texts[c]);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object; these text functions
// are called without one.
QTEST_APPLESS_MAIN(TestRowTexts)
#include "tst_rowtexts.moc"
