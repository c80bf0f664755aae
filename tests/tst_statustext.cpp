// The status bar's tab rule: what stands at the left, what is centred, and
// what a screen reader hears.
#include <QtTest>

#include "rules/StatusText.h"

using namespace glifora;

class TestStatusText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text splits at its first tab: what comes before stands at the left and what comes after
    // is centred. Further tabs in the centre become single spaces.
    void parts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("key and name") << "Virtual key code: [Hex] 41\tA"
                                      << "Virtual key code: [Hex] 41"
                                      << "A" << true << "Virtual key code: [Hex] 41, A";
        QTest::newRow("name without a code")
            << "Virtual key code: [Hex] \tIndefinida"
            << "Virtual key code: [Hex] "
            << "Indefinida" << true << "Virtual key code: [Hex] , Indefinida";
        QTest::newRow("no tab") << "44   D"
                                << "44   D"
                                << "" << false << "44   D";
        // In the spoken form each tab becomes ", ", so "a\tb\tc" is heard as "a, b, c".
        QTest::newRow("further tabs as spaces") << "a\tb\tc"
                                                << "a"
                                                << "b c" << true << "a, b, c";
        // A lone tab still counts as centred. Its spoken form is just ",", so the joined result
        // loses its trailing space.
        QTest::newRow("tab alone") << "\t"
                                   << ""
                                   << "" << true << ",";
        // Empty text has no tab, so it is not centred and every part is empty.
        QTest::newRow("empty") << ""
                               << ""
                               << "" << false << "";
    }
    // statusParts and spokenStatus are checked on the same text, so the layout and the speech stay
    // consistent.
    void parts() {
        QFETCH(QString, text);
        QFETCH(QString, left);
        QFETCH(QString, centre);
        QFETCH(bool, centred);
        QFETCH(QString, spoken);
        const StatusParts p = statusParts(text);
        QCOMPARE(p.left, left);
        QCOMPARE(p.centre, centre);
        QCOMPARE(p.centred, centred);
        QCOMPARE(spokenStatus(text), spoken);
    }
};

QTEST_MAIN(TestStatusText)
#include "tst_statustext.moc"
