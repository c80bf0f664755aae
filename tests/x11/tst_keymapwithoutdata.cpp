// The key column is the X server's keymap even where the keyboard data
// folder cannot be read (some sandboxes and minimal installations): the
// server sends the whole keymap, so nothing of that folder is needed.
#include <QTemporaryDir>
#include <QtTest>

#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

namespace {

// What the key column shows for codes 0 to 255, sequences included.
QStringList keyColumn(const KeyboardLayout& layout) {
    QStringList cells;
    for (int code = 0; code < 256; ++code) {
        const KeyCell cell = keyCell(layout, code, true, true);
        cells << cell.text + QLatin1Char('|') + cell.tip;
    }
    return cells;
}

// Sets an environment variable for the life of the object.
class Environment {
public:
    Environment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~Environment() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class TestKeymapWithoutData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { test::setLayout(QStringLiteral("us")); }

    void keyColumnAsWithTheData_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::newRow("es") << "es"
                            << "";
        QTest::newRow("pt") << "pt"
                            << "";
        QTest::newRow("de") << "de"
                            << "";
        QTest::newRow("latam") << "latam"
                               << "";
    }
    void keyColumnAsWithTheData() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QVERIFY(test::setLayout(layout, variant));

        // Without first: the compose table is loaded once per run, so a
        // table lost here would be missing from both columns alike.
        QStringList without;
        {
            QTemporaryDir home;
            QVERIFY(home.isValid());
            const QByteArray nowhere = QFile::encodeName(home.path() + QStringLiteral("/none"));
            // Every place xkbcommon looks for keyboard data files, pointed
            // at nothing.
            const Environment root("XKB_CONFIG_ROOT", nowhere);
            const Environment extra("XKB_CONFIG_EXTRA_PATH", nowhere);
            const Environment homeDir("HOME", QFile::encodeName(home.path()));
            const Environment config("XDG_CONFIG_HOME", nowhere);
            LinuxPlatform platform;
            const auto live = platform.activeLayout();
            QCOMPARE(live->layoutName(), layout);
            without = keyColumn(*live);
        }
        LinuxPlatform platform;
        const auto live = platform.activeLayout();
        QCOMPARE(live->layoutName(), layout);
        const QStringList with = keyColumn(*live);
        QVERIFY(with.size() == 256);
        for (int code = 0; code < 256; ++code) QCOMPARE(without.at(code), with.at(code));
    }
};

QTEST_MAIN(TestKeymapWithoutData)
#include "tst_keymapwithoutdata.moc"
