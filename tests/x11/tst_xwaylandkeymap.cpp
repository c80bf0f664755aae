// A keymap loaded the way XWayland loads the compositor's: straight into the
// server (xkbcomp), while the root window's rules names keep saying "us".
// The layout, the interface and keyboard languages and the panel follow the
// keymap's own group names, not the names that lie.
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include "MainWindowTexts.h"
#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/LiveKeyboard.h"
#include "rules/KeyboardTypeText.h"

// Last: Xlib's macros would clash with the names of the headers above.
#include "XlibHeaders.h"

using namespace glifora;

namespace {

// setxkbmap -print for layouts and variants, the keymap's first group named
// groupName when it is not empty, compiled into the server by xkbcomp.
bool loadKeymap(const QString& layouts, const QString& variants, const QString& groupName) {
    QProcess print;
    print.start(QStringLiteral("setxkbmap"),
                {QStringLiteral("-print"), QStringLiteral("-model"), QStringLiteral("pc105"),
                 QStringLiteral("-layout"), layouts, QStringLiteral("-variant"), variants,
                 QStringLiteral("-option"), QString()});
    if (!print.waitForFinished(10000) || print.exitCode() != 0)
        return false;
    QString keymap = QString::fromUtf8(print.readAllStandardOutput());
    if (!groupName.isEmpty()) {
        const QRegularExpression symbols(
            QStringLiteral("(xkb_symbols\\s*\\{\\s*include \"[^\"]*\")"));
        if (!keymap.contains(symbols))
            return false;
        keymap.replace(symbols, QStringLiteral("\\1 name[Group1]=\"%1\";").arg(groupName));
    }
    QProcess load;
    load.start(QStringLiteral("xkbcomp"), {QStringLiteral("-w"), QStringLiteral("0"),
                                           QStringLiteral("-"), qEnvironmentVariable("DISPLAY")});
    if (!load.waitForStarted(10000))
        return false;
    load.write(keymap.toUtf8());
    load.closeWriteChannel();
    if (!load.waitForFinished(10000) || load.exitCode() != 0)
        return false;
    // Let the server's keymap notify reach Qt before anything reads it.
    QTest::qWait(50);
    return true;
}

void lockGroup(int group) {
    Display* display = XOpenDisplay(nullptr);
    QVERIFY(display);
    XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group));
    XSync(display, 0);
    XCloseDisplay(display);
    QTest::qWait(50);
}

}  // namespace

class TestXWaylandKeymap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { test::setLayout(QStringLiteral("us")); }

    void keymapOverTheRulesNames_data() {
        QTest::addColumn<QString>("layouts");  // loaded by xkbcomp
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QString>("groupName");  // empty: the keymap's own
        QTest::addColumn<int>("group");          // locked before the start
        QTest::addColumn<QString>("layout");     // what Glifora says
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<int>("type");
        QTest::newRow("es") << "es"
                            << ""
                            << "" << 0 << "es"
                            << "" << 0x0C0A << true << 4;
        QTest::newRow("latam") << "latam"
                               << ""
                               << "" << 0 << "latam"
                               << "" << 0x080A << true << 4;
        QTest::newRow("fr") << "fr"
                            << ""
                            << "" << 0 << "fr"
                            << "" << 0x040C << false << 4;
        QTest::newRow("de") << "de"
                            << ""
                            << "" << 0 << "de"
                            << "" << 0x0407 << false << 4;
        QTest::newRow("ru") << "ru"
                            << ""
                            << "" << 0 << "ru"
                            << "" << 0x0419 << false << 4;
        QTest::newRow("jp") << "jp"
                            << ""
                            << "" << 0 << "jp"
                            << "" << 0x0411 << false << 7;
        QTest::newRow("es(cat)") << "es"
                                 << "cat"
                                 << "" << 0 << "es"
                                 << "cat" << 0x0403 << false << 4;
        QTest::newRow("us,es in its second group") << "us,es"
                                                   << ""
                                                   << "" << 1 << "es"
                                                   << "" << 0x0C0A << true << 4;
        QTest::newRow("a group name no layout has") << "es"
                                                    << ""
                                                    << "Nobody's layout" << 0 << ""
                                                    << "" << 0 << false << 4;
    }
    void keymapOverTheRulesNames() {
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(QString, groupName);
        QFETCH(int, group);
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        QFETCH(bool, spanish);
        QFETCH(int, type);
        QVERIFY(test::setLayout(QStringLiteral("us")));
        QVERIFY(loadKeymap(layouts, variants, groupName));
        lockGroup(group);

        const auto live = LiveKeyboard().layout();
        QVERIFY(live);
        QCOMPARE(live->names().layout, QStringLiteral("us"));  // the property still lies
        QCOMPARE(live->group(), group);
        QCOMPARE(live->layoutName(), layout);
        QCOMPARE(live->variantName(), variant);
        QCOMPARE(live->languageId(), id);
        QCOMPARE(live->keyboardType(), type);

        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        test::compareTexts(w, spanish);
        QCOMPARE(w.controls().Label6->text(),
                 platform.languageName(static_cast<std::uint16_t>(id)));
        if (id == 0)
            QCOMPARE(w.controls().Label6->text(), QStringLiteral("<unknown>"));
        QCOMPARE(w.controls().Label4->text(), keyboardTypeText(type, 12, spanish));
        lockGroup(0);
    }

    // A new group of the same keymap is named by its own group name, live.
    void groupSwitchFollowsTheKeymap() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        QVERIFY(loadKeymap(QStringLiteral("ru,es"), QString(), QString()));
        lockGroup(0);
        LiveKeyboard live;
        QCOMPARE(live.layout()->layoutName(), QStringLiteral("ru"));
        lockGroup(1);
        QTRY_COMPARE(live.layout()->layoutName(), QStringLiteral("es"));
        QCOMPARE(live.layout()->languageId(), 0x0C0A);
        lockGroup(0);
    }
};

QTEST_MAIN(TestXWaylandKeymap)
#include "tst_xwaylandkeymap.moc"
