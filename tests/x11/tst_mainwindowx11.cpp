// The main window on a real X server: its language follows the layout set
// with setxkbmap when it starts, and only then.
#include <QtTest>

#include "LayoutLanguages.h"
#include "MainWindowTexts.h"
#include "XSession.h"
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
};

QTEST_MAIN(TestMainWindowX11)
#include "tst_mainwindowx11.moc"
