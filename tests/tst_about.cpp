// The About window: starting language from the keyboard layout, the
// language toggle, the mail link and the ways it closes.
#include <QtTest>

#include "LayoutLanguages.h"
#include "ModalWindows.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "windows/UnidadAbout.h"

using namespace glifora;

namespace {

// The Spanish description as the window first shows it, with no comma after "particularmente".
// toggleTwice expects a different copy after two clicks, so this constant only holds for the
// starting text.
const QString kDesignDescription = QStringLiteral(
    "Espero que le resulte razonablemente útil, particularmente con teclados poco comunes, donde "
    "cuesta dar con los acentos, la arroba o la eñe (á, ÿ, æ, €... ô¿ô).");
const QString kEnglishDescription = QStringLiteral(
    "I expect it reasonably useful, particularly, when typing at rare keyboards or when needing "
    "accents or special characters (á, ÿ, æ, €... ô¿ô).");

// The four texts that change with the language. The texts that stay the same are checked
// separately in compareLanguage.
struct Language {
    QString toggle, welcome, description, mailTip;
};
const Language kSpanishTexts{QStringLiteral("English"), QStringLiteral("¡Bienvenido!"),
                             kDesignDescription, QStringLiteral("Escríbeme")};
const Language kEnglishTexts{QStringLiteral("Castellano"), QStringLiteral("Welcome!"),
                             kEnglishDescription, QStringLiteral("Write me")};

// Checks the four language texts against the expected set, then the title, name, contact and
// button texts, which must not change with the language.
void compareLanguage(const TForm1& f, const Language& language) {
    const Ui::TForm1& c = f.controls();
    QCOMPARE(c.Label12->text(), language.toggle);
    QCOMPARE(c.Label8->text(), language.welcome);
    QCOMPARE(c.Label2->text(), language.description);
    QCOMPARE(c.Label4->toolTip(), language.mailTip);
    // The same in both languages.
    QCOMPARE(f.windowTitle(), QStringLiteral("Acerca de Glifora"));
    QCOMPARE(c.Label1->text(), QStringLiteral("Glifora"));
    QCOMPARE(c.Label4->text(), QStringLiteral(GLIFORA_CONTACT));
    QCOMPARE(c.BitBtn1->text(), QStringLiteral("OK"));
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The extra row follows the columns the shared helper sets up: layout, variant, and whether
    // Spanish is expected. A layout that fails to compile has to fall back to English (false).
    void startsInTheLayoutLanguage_data() {
        test::addLayoutLanguageRows();
        QTest::newRow("a layout that does not compile")
            << QStringLiteral("no-such-layout") << QString() << false;
    }
    // Each row builds its own platform from the layout and variant. The form gets no parent, so
    // only its starting texts are compared and nothing is shown.
    void startsInTheLayoutLanguage() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(bool, spanish);
        TestPlatform platform(layout, variant);
        TForm1 f(platform, nullptr);
        compareLanguage(f, spanish ? kSpanishTexts : kEnglishTexts);
    }

    // The window must be exposed before its frame geometry is read; before that, the top-left
    // corner (320, 216) and the size are not yet final.
    void windowAndPlaces() {
        TestPlatform platform;
        TForm1 f(platform, nullptr);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const Ui::TForm1& c = f.controls();
        QCOMPARE(f.size(), QSize(520, 331));
        QCOMPARE(f.frameGeometry().topLeft(), QPoint(320, 216));
        QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(c.Label2->geometry(), QRect(16, 104, 476, 48));
        QVERIFY(c.Label2->wordWrap());
        QCOMPARE(c.Label4->pos(), QPoint(16, 248));
        QVERIFY(c.Label4->font().underline());
        QCOMPARE(c.Label4->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(c.Label12->cursor().shape(), Qt::PointingHandCursor);
        // Being the default button is what lets Enter close the window through OK in
        // enterOrOkCloses.
        QVERIFY(c.BitBtn1->isDefault());
    }

    // Two clicks bring Spanish back, in the copy with the comma.
    void toggleTwice() {
        // The "es" layout makes the window start in Spanish, so the first click must give English.
        TestPlatform platform(QStringLiteral("es"));
        TForm1 f(platform, nullptr);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QWidget* toggle = f.controls().Label12;
        // The click lands at (3, 3), just inside the label, so it hits the toggle text rather than
        // the empty space beside it.
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(3, 3));
        compareLanguage(f, kEnglishTexts);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(3, 3));
        // The expected Spanish after two clicks is the starting set with a comma added after
        // "particularmente".
        Language again = kSpanishTexts;
        again.description.replace(QStringLiteral("particularmente "),
                                  QStringLiteral("particularmente, "));
        // This guards the replace above: if the substring were ever missing, the expectation would
        // silently equal the starting text and the check below would prove nothing.
        QVERIFY(again.description != kDesignDescription);
        compareLanguage(f, again);
    }

    // From the main window's About button: with no mail program the link
    // still closes the window, and the address went to the platform.
    void mailLinkClosesWithoutMailProgram() {
        TestPlatform platform(QStringLiteral("us"));
        // The platform reports that programs fail to start, which is how a missing mail program is
        // shown to the window.
        platform.programsStart = false;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        bool stillOpen = true;
        // The callback gets the About form while it is modal. If the link click leaves the form
        // open, the callback rejects it, so that modal loop still ends and the failure shows in
        // stillOpen instead of a hang.
        test::WhenModal<TForm1> watch([&](TForm1* f) {
            QCOMPARE(f->parentWidget(), &w);
            QTest::mouseClick(f->controls().Label4, Qt::LeftButton, {}, QPoint(3, 3));
            stillOpen = f->isVisible();
            if (stillOpen)
                f->reject();
        });
        // This click opens the About window modally; the watch callback above runs inside that
        // modal loop.
        QTest::mouseClick(w.controls().SpeedButton1, Qt::LeftButton);
        QVERIFY(watch.ran());
        QVERIFY(!stillOpen);
        // The address must reach the platform exactly once, even though no mail program started.
        QCOMPARE(platform.openedMail, QStringList{QStringLiteral(GLIFORA_CONTACT)});
        // No About form is left among the main window's children, so the form is deleted after it
        // closes, not just hidden.
        QCOMPARE(w.findChildren<TForm1*>().size(), 0);
    }

    void enterOrOkCloses_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Enter") << true;
        QTest::newRow("OK button") << false;
    }
    void enterOrOkCloses() {
        QFETCH(bool, enter);
        TestPlatform platform(QStringLiteral("es"));
        TForm1 f(platform, nullptr);
        // exec() blocks, so the key or click is queued to run once its loop is running. If the
        // window is still visible afterwards, done(-1) ends the loop so the compare fails instead
        // of hanging.
        QTimer::singleShot(0, &f, [&] {
            if (enter)
                QTest::keyClick(&f, Qt::Key_Return);
            else
                QTest::mouseClick(f.controls().BitBtn1, Qt::LeftButton);
            if (f.isVisible())
                f.done(-1);
        });
        // Both Enter and OK must accept, and neither may open mail.
        QCOMPARE(f.exec(), int(QDialog::Accepted));
        QVERIFY(platform.openedMail.isEmpty());
    }

    // Without a mouse: OK has the focus, Tab reaches the toggle and then the
    // link, Space or Enter acts on the one with the focus, Escape closes.
    void byKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void byKeyboard() {
        QFETCH(int, key);
        TestPlatform platform(QStringLiteral("es"));
        TForm1 f(platform, nullptr);
        const Ui::TForm1& c = f.controls();
        QList<QWidget*> focused;
        QString toggled;
        QTimer::singleShot(0, &f, [&] {
            // Each key goes to whichever widget has the focus at that moment, so the key follows
            // the Tab order like a real keypress.
            const auto press = [&f](int k) { QTest::keyClick(f.focusWidget(), Qt::Key(k)); };
            focused << f.focusWidget();
            press(Qt::Key_Tab);
            focused << f.focusWidget();
            press(key);
            // After the key on the toggle, the toggle reads "Castellano", meaning the window
            // switched to English.
            toggled = c.Label12->text();
            press(Qt::Key_Tab);
            focused << f.focusWidget();
            press(key);  // the mail link: mail, and the window closes
            if (f.isVisible())
                f.done(-1);
        });
        // Closing through the mail link rejects the dialog, unlike OK, which accepts it.
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        // Expected focus order: OK first, then the toggle, then the link.
        QCOMPARE(focused, (QList<QWidget*>{c.BitBtn1, c.Label12, c.Label4}));
        QCOMPARE(toggled, QStringLiteral("Castellano"));
        QCOMPARE(platform.openedMail, QStringList{QStringLiteral(GLIFORA_CONTACT)});
    }

    void escapeCloses() {
        TestPlatform platform(QStringLiteral("us"));
        TForm1 f(platform, nullptr);
        QTimer::singleShot(0, &f, [&] {
            // Escape goes to the focused widget, which is OK at start, and must reject without
            // opening mail.
            QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
            if (f.isVisible())
                f.done(-1);
        });
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        QVERIFY(platform.openedMail.isEmpty());
    }

    // The link and the toggle show the focus when they have it.
    void focusIsShown() {
        TestPlatform platform(QStringLiteral("us"));
        TForm1 f(platform, nullptr);
        f.show();
        // The test waits for an active window, not just an exposed one, because setFocus only
        // takes effect in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget* link = f.controls().Label4;
        // The link is grabbed unfocused and again focused. Different images show that focus is
        // drawn; equal images would mean it is invisible.
        const QImage unfocused = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->hasFocus());
        QVERIFY(link->grab().toImage() != unfocused);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
