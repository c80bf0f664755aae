// The language and keyboard panel of the main window: the two language
// names, the keyboard type and the Change button.
#include <QtTest>

#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "rules/KeyboardTypeText.h"

using namespace glifora;

// Qt test object whose private slots QtTest runs in declaration order; each _data slot fills a
// table, and its matching slot runs once per row, reading the row's columns with QFETCH.
class TestKeyboardPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Types 1 to 7 each name a keyboard, while 8, 0 and -1 fall to the unknown text. The
    // function-key count is printed as given, even 0 or -1. Only the Spanish texts carry ® and ó.
    // The last row's type differs from 1 only in its top bit and still expects the unknown text,
    // so the whole value must be checked, not just its low bits.
    void typeTexts_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("functionKeys");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        QTest::newRow("1") << 1 << 10
                           << "IBM® PC/XT® o compatible (83 teclas); 10 teclas de función."
                           << "IBM PC/XT or compatible (83-key) keyboard; 10 function keys.";
        QTest::newRow("2") << 2 << 12
                           << "Teclado Olivetti® 'ICO' (102 Teclas); 12 teclas de función."
                           << "Olivetti \"ICO\" (102-key) keyboard; 12 function keys.";
        QTest::newRow("3") << 3 << 10 << "IBM® PC/AT® (84 teclas) o similar; 10 teclas de función."
                           << "IBM PC/AT (84-key) or similar keyboard; 10 function keys.";
        QTest::newRow("4") << 4 << 12
                           << "Teclado IBM® extendido (101 ó 102 teclas); 12 teclas de función."
                           << "IBM enhanced (101- or 102-key) keyboard; 12 function keys.";
        QTest::newRow("5") << 5 << 24 << "Teclado Nokia® 1050 o similar; 24 teclas de función."
                           << "Nokia 1050 and similar keyboards; 24 function keys.";
        QTest::newRow("6") << 6 << 24 << "Teclado Nokia® 9140 o similar; 24 teclas de función."
                           << "Nokia 9140 and similar keyboards; 24 function keys.";
        QTest::newRow("7") << 7 << 12 << "Teclado Japonés; 12 teclas de función."
                           << "Japanese keyboard; 12 function keys.";
        QTest::newRow("8") << 8 << 12 << "Desconocido; 12 teclas de función."
                           << "Unknown; 12 function keys.";
        QTest::newRow("0, failed") << 0 << 0 << "Desconocido; 0 teclas de función."
                                   << "Unknown; 0 function keys.";
        QTest::newRow("negative") << -1 << -1 << "Desconocido; -1 teclas de función."
                                  << "Unknown; -1 function keys.";
        QTest::newRow("wraps to 1 when signed")
            << int(0x80000001) << 12 << "Desconocido; 12 teclas de función."
            << "Unknown; 12 function keys.";
    }
    // The last argument chooses the language: true must give the Spanish text and false the
    // English one, for the same row.
    void typeTexts() {
        QFETCH(int, type);
        QFETCH(int, functionKeys);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(keyboardTypeText(type, functionKeys, true), spanish);
        QCOMPARE(keyboardTypeText(type, functionKeys, false), english);
    }

    // The language names are the system's own, in its display language,
    // whatever the interface language; the type follows the interface.
    void panelTexts_data() {
        // Label1 expects the system language's name and Label6 the layout's language, both in the
        // display language. Label4 expects the type text and Label2 the caption, both in the
        // interface language. In these rows the interface is Spanish just when the layout's
        // language is Spanish (es, latam). The system and display languages do not change it, and
        // the Catalan and unknown variants get English.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("systemLanguage");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("label4");
        QTest::addColumn<QString>("label2");
        // Every row but the Japanese one expects the type 4 text, the same strings as that row of
        // typeTexts_data.
        const QString enhancedEs =
            QStringLiteral("Teclado IBM® extendido (101 ó 102 teclas); 12 teclas de función.");
        const QString enhancedEn =
            QStringLiteral("IBM enhanced (101- or 102-key) keyboard; 12 function keys.");
        QTest::newRow("Spanish system, us layout")
            << "us"
            << "" << 0x0C0A << "en_US"
            << "Spanish (Spain)"
            << "English (United States)" << enhancedEn << "System language";
        QTest::newRow("latam, Spanish display")
            << "latam"
            << "" << 0x0C0A << "es_ES"
            << "español (España)"
            << "español (México)" << enhancedEs << "Idioma del Sistema:";
        QTest::newRow("latam, English display")
            << "latam"
            << "" << 0x0409 << "en_US"
            << "English (United States)"
            << "Spanish (Mexico)" << enhancedEs << "Idioma del Sistema:";
        QTest::newRow("Catalan layout, English interface")
            << "es"
            << "cat" << 0x0C0A << "en_US"
            << "Spanish (Spain)"
            << "Catalan (Spain)" << enhancedEn << "System language";
        QTest::newRow("Argentina") << "es"
                                   << "" << 0x2C0A << "es_ES"
                                   << "español (Argentina)"
                                   << "español (España)" << enhancedEs << "Idioma del Sistema:";
        // An unknown system language id and an unknown layout variant both read "<unknown>", and
        // the interface falls to English.
        QTest::newRow("unknown ids") << "es"
                                     << "ast" << 0x1234 << "en_US"
                                     << "<unknown>"
                                     << "<unknown>" << enhancedEn << "System language";
        // The jp layout must switch the type text to type 7, the Japanese keyboard.
        QTest::newRow("Japanese keyboard") << "jp"
                                           << "" << 0x0409 << "en_US"
                                           << "English (United States)"
                                           << "Japanese (Japan)"
                                           << "Japanese keyboard; 12 function keys."
                                           << "System language";
    }
    // The platform's languages are set before TASCII is built, because the panel takes its texts
    // at construction (see panelKeepsItsTexts). The labels are compared without showing the
    // window.
    void panelTexts() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, systemLanguage);
        QFETCH(QString, display);
        QFETCH(QString, label1);
        QFETCH(QString, label6);
        QFETCH(QString, label4);
        QFETCH(QString, label2);
        TestPlatform platform(layout, variant);
        // Every row's id fits in 16 bits, so the cast keeps it whole.
        platform.systemLanguage = static_cast<std::uint16_t>(systemLanguage);
        platform.displayLanguage = display;
        TASCII w(platform);
        const Ui::TASCII& c = w.controls();
        QCOMPARE(c.Label1->text(), label1);
        QCOMPARE(c.Label6->text(), label6);
        QCOMPARE(c.Label4->text(), label4);
        QCOMPARE(c.Label2->text(), label2);
    }

    // The panel is filled once: a later change of layout shows nowhere.
    void panelKeepsItsTexts() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        // Changed after construction, then the window is shown and exposed. Any refill on showing
        // would have run by the time the labels still read Spanish (Spain) and the Spanish type 4
        // text.
        platform.keyboard.layout = QStringLiteral("jp");
        platform.systemLanguage = 0x0409;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.controls().Label6->text(), QStringLiteral("Spanish (Spain)"));
        QCOMPARE(
            w.controls().Label4->text(),
            QStringLiteral("Teclado IBM® extendido (101 ó 102 teclas); 12 teclas de función."));
    }

    // The last row has a space in the program path and shell characters in an argument. It must
    // still reach startedPrograms as the same list, element by element.
    void changeButton_data() {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("none") << QStringList();
        QTest::newRow("GNOME") << QStringList{"/usr/bin/gnome-control-center", "keyboard"};
        QTest::newRow("with a space") << QStringList{"/opt/my settings/kbd", "--page", "a b;c"};
    }
    void changeButton() {
        QFETCH(QStringList, command);
        TestPlatform platform(QStringLiteral("us"));
        platform.settingsCommand = command;
        TASCII w(platform);
        // The button's isVisible is only meaningful once its window is shown, so the test waits
        // for exposure before checking it.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QToolButton* button = w.controls().SpeedButton2;
        // The Change button shows only when the platform gives a settings command. With none,
        // nothing is clicked.
        QCOMPARE(button->isVisible(), !command.isEmpty());
        if (command.isEmpty())
            return;
        // One click must start the command exactly once, recorded as the single list in
        // startedPrograms.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(platform.startedPrograms, QList<QStringList>{command});
        // A program that does not start changes nothing and says nothing.
        platform.programsStart = false;
        // The failed start is still recorded as a second attempt. The button stays, and no modal
        // dialog is left open.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(platform.startedPrograms.size(), 2);
        QVERIFY(button->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestKeyboardPanel)
#include "tst_keyboardpanel.moc"
