// The main window on a real X server: its language follows the layout set
// with setxkbmap when it starts, and only then.
#include <QtTest>

#include "LayoutLanguages.h"
#include "MainWindowTexts.h"
#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"

using namespace glifora;

class TestMainWindowX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { test::setLayout(QStringLiteral("us")); }

    void languageOfTheServerLayout_data() { test::addLayoutLanguageRows(); }
    void languageOfTheServerLayout() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(bool, spanish);
        QVERIFY(test::setLayout(layout, variant));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        test::compareTexts(w, spanish);
    }

    void laterLayoutChangesNothing() {
        QVERIFY(test::setLayout(QStringLiteral("es")));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(test::setLayout(QStringLiteral("us")));
        QTest::qWait(100);
        test::compareTexts(w, true);
    }

    // Read ahead on a thread of its own while the window is made, the
    // platform answers as when asked directly, from one keymap read; a
    // keymap the server sets later is read at the next question.
    void readAheadAnswersAsAsked() {
        QVERIFY(test::setLayout(QStringLiteral("es")));
        LinuxPlatform asked;
        LinuxPlatform ahead;
        ahead.readAhead();
        const auto layout = ahead.activeLayout();
        QCOMPARE(layout->layoutName(), QStringLiteral("es"));
        QCOMPARE(layout->languageId(), asked.activeLayout()->languageId());
        QCOMPARE(ahead.keymapReads(), 1);
        const auto listed = [](const std::vector<FontFamily>& families) {
            QStringList names;
            for (const FontFamily& f : families)
                names << f.name + (f.raster ? "/raster" : "") + (f.trueType ? "/truetype" : "");
            return names;
        };
        const QStringList families = listed(asked.fontFamilies());
        QVERIFY(!families.isEmpty());
        QCOMPARE(listed(ahead.fontFamilies()), families);
        QCOMPARE(listed(ahead.fontFamilies()), families);  // asked again: read again
        QVERIFY(test::setLayout(QStringLiteral("fr")));
        QTRY_COMPARE(ahead.activeLayout()->layoutName(), QStringLiteral("fr"));
        QVERIFY(ahead.keymapReads() >= 2);
    }
};

QTEST_MAIN(TestMainWindowX11)
#include "tst_mainwindowx11.moc"
