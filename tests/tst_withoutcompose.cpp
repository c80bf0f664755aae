// Without a compose table (no X locale folder, no user's compose file) the
// key column loses its sequences and nothing else: the single keys stay, and
// the table menu's sequence item is greyed, so no sequence is promised.
#include <QTemporaryDir>

#include "ShownWindow.h"
#include "app/Application.h"

using namespace glifora;
using glifora::test::ShownWindow;

class TestWithoutCompose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleKeysStaySequencesGo_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("single");  // a code one key types
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("sequence");  // a code only a dead key types
        QTest::newRow("es") << "es" << 0xF1 << "Ñ" << 0xE1;
        QTest::newRow("de") << "de" << 0xFC << "Ü" << 0xE9;
    }
    void singleKeysStaySequencesGo() {
        QFETCH(QString, layout);
        QFETCH(int, single);
        QFETCH(QString, key);
        QFETCH(int, sequence);
        ShownWindow win(layout);
        QCOMPARE(win.grid()->Cells(2, single + 1), key);
        QCOMPARE(win.grid()->Cells(2, sequence + 1), QString());
        QVERIFY(win.platform.activeLayout()->composeTableMissing());
        QAction* item = win.action("deadKeySequences");
        QVERIFY(item->isChecked());
        QVERIFY(!item->isEnabled());
    }
};

// No compose file anywhere xkbcommon looks, and settings of the test's own.
int main(int argc, char** argv) {
    QTemporaryDir home;
    const QByteArray nowhere = QFile::encodeName(home.path() + QStringLiteral("/none"));
    qputenv("XLOCALEDIR", nowhere);
    qputenv("XCOMPOSEFILE", nowhere);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    Application app(argc, argv);
    TestWithoutCompose test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_withoutcompose.moc"
