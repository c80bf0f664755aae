// The main window on a real X server: its language follows the layout set
// with setxkbmap when it starts, and only then; started as the program
// starts it, it is whole from its first paint.
#include <QLabel>
#include <QtTest>

#include "LayoutLanguages.h"
#include "MainWindowTexts.h"
#include "XSession.h"
#include "platform/KeyboardLayout.h"
#include "platform/linux/LinuxPlatform.h"
#include "table/StringGrid.h"

using namespace glifora;

namespace {

// What the window shows: every cell's text, the columns' widths, and each
// label's text and height.
QStringList shownContents(const TASCII& w) {
    const Ui::TASCII& c = w.controls();
    QStringList shown;
    for (int row = 0; row < TStringGrid::RowCount; ++row)
        for (int col = 0; col < TStringGrid::ColCount; ++col)
            shown << c.StringGrid1->Cells(col, row);
    for (int col = 0; col < TStringGrid::ColCount; ++col)
        shown << QString::number(c.StringGrid1->columnWidth(col));
    for (const QLabel* label : w.findChildren<QLabel*>())
        shown << label->objectName() + u' ' + label->text() + u' ' +
                     QString::number(label->geometry().height());
    return shown;
}

// The window's contents at its first Expose, before anything is painted.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(TASCII& w) : w_(w) {
        w.winId();  // the native window, not yet mapped
        w.windowHandle()->installEventFilter(this);
    }
    QStringList contents;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && contents.isEmpty())
            contents = shownContents(w_);
        return false;
    }

private:
    TASCII& w_;
};

}  // namespace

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

    // Started as the program starts it, the window is mapped before its
    // contents are made, and shows them whole from its first paint: the same
    // as a window that made them before it was shown.
    void contentsMadeWhenShownArePaintedWhole_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("es") << "es" << true;
        QTest::newRow("us") << "us" << false;
    }
    void contentsMadeWhenShownArePaintedWhole() {
        QFETCH(QString, layout);
        QFETCH(bool, spanish);
        QVERIFY(test::setLayout(layout));
        LinuxPlatform atOnce;
        TASCII made(atOnce);
        LinuxPlatform whenShown;
        TASCII w(whenShown, nullptr, TASCII::Contents::WhenShown);
        FirstExpose first(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(!first.contents.isEmpty());
        QCOMPARE(first.contents, shownContents(made));
        QCOMPARE(shownContents(w), first.contents);
        test::compareTexts(w, spanish);
        QCOMPARE(w.focusWidget(), w.controls().StringGrid1);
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
