// What a screen reader is told of the Find, preview, keyboard, About and
// main windows, as Qt's accessibility interfaces give it to AT-SPI: each
// detail value by its heading with the value as its text, the windows with
// the roles of windows and dialogs, every button named, the search line and
// its clear button named. tests/x11/tst_screenreaderx11 reads the same over
// AT-SPI itself.
#include <QAccessible>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "ReadWindows.h"
#include "app/UnidadTabla.h"
#include "find/CharacterDetails.h"
#include "windows/UnidadAbout.h"

using namespace glifora;

namespace {

QAccessibleInterface* of(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// The buttons under an interface with no name; tables' cells are left out.
void unnamedButtons(QAccessibleInterface* iface, QStringList& unnamed, int depth = 0) {
    if (!iface || depth > 30)
        return;
    const QAccessible::Role role = iface->role();
    const bool button = role == QAccessible::PushButton || role == QAccessible::Button ||
                        role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                        role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown;
    if (button && iface->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QStringLiteral("%1 (role %2)")
                       .arg(iface->object() ? iface->object()->objectName() : QString())
                       .arg(int(role));
    if (role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        unnamedButtons(iface->child(i), unnamed, depth + 1);
}

void addLanguages() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("es") << "es";
    QTest::newRow("us") << "us";
}

}  // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each value: its heading as the name, the value as the text, whole
    // through the text interface too; the headings themselves stay labels.
    void detailValues_data() { addLanguages(); }
    void detailValues() {
        QFETCH(QString, layout);
        test::ReadWindows windows(layout);
        windows.show();
        const CharacterDetails* details = windows.find->details();
        QCOMPARE(details->line(QStringLiteral("code")), QStringLiteral("U+20AC  (8364)"));
        const QStringList names = test::detailNames();
        const QStringList headings = test::detailHeadings(windows.spanish);
        for (int i = 0; i < names.size(); ++i) {
            auto* value = details->findChild<DetailValue*>(names[i]);
            QVERIFY2(value, qPrintable(names[i]));
            const QString shown = details->line(names[i]);
            QVERIFY2(!shown.isEmpty(), qPrintable(names[i]));
            QAccessibleInterface* iface = of(value);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), headings[i]);
            QCOMPARE(iface->text(QAccessible::Value), shown);
            QAccessibleTextInterface* text = iface->textInterface();
            QVERIFY2(text, qPrintable(names[i]));
            QCOMPARE(text->characterCount(), int(shown.size()));
            QCOMPARE(text->text(0, text->characterCount()), shown);
            QVERIFY(iface->state().readOnly);
        }
        // The large character is read as itself.
        QCOMPARE(of(details->findChild<QWidget*>(QStringLiteral("LargeCharacter")))
                     ->text(QAccessible::Name),
                 u"€"_qs);
        QCOMPARE(of(details->findChild<DetailValue*>(QStringLiteral("utf8")))
                     ->textInterface()
                     ->text(0, 8),
                 QStringLiteral("E2 82 AC"));
        // Cleared, the value is empty to the reader as well.
        windows.find->searchLine()->setText(QStringLiteral("zzzz"));
        QAccessibleInterface* code = of(details->findChild<DetailValue*>(QStringLiteral("code")));
        QCOMPARE(code->textInterface()->characterCount(), 0);
        QCOMPARE(code->text(QAccessible::Name), headings[1]);
    }

    // Windows and dialogs, never a plain widget's client ("filler").
    void windowRoles() {
        TestPlatform platform(QStringLiteral("es"));
        test::ReadWindows windows(QStringLiteral("es"));
        TASCII main(platform);
        TForm1 about(platform, &main);
        QCOMPARE(of(windows.find.get())->role(), QAccessible::Dialog);
        QCOMPARE(of(windows.find.get())->text(QAccessible::Name), u"Buscar un carácter"_qs);
        QCOMPARE(of(&windows.preview)->role(), QAccessible::Window);
        QCOMPARE(of(windows.keyboard.get())->role(), QAccessible::Window);
        QCOMPARE(of(windows.keyboard.get())->text(QAccessible::Name),
                 windows.keyboard->windowTitle());
        QCOMPARE(of(&main)->role(), QAccessible::Window);
        QCOMPARE(of(&about)->role(), QAccessible::Dialog);
        // The windows keep their children.
        QVERIFY(of(windows.find.get())->childCount() > 3);
        QVERIFY(of(windows.keyboard.get())->childCount() >= 1);
    }

    // The search line by a word of its own, without the label's colon or
    // mnemonic, and its clear button by what it does.
    void searchLineAndClearButton_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("clear");
        QTest::newRow("es") << "es" << u"Buscar"_qs << u"Borrar la búsqueda"_qs;
        QTest::newRow("us") << "us" << u"Search"_qs << u"Clear the search"_qs;
    }
    void searchLineAndClearButton() {
        QFETCH(QString, layout);
        test::ReadWindows windows(layout);
        windows.show();
        QLineEdit* line = windows.find->searchLine();
        QAccessibleInterface* iface = of(line);
        QTEST(iface->text(QAccessible::Name), "search");
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(!line->text().isEmpty());
        QToolButton* clear = line->findChild<QToolButton*>();
        QVERIFY(clear);
        QTEST(of(clear)->text(QAccessible::Name), "clear");
        // It is among the line's children for a reader walking the window.
        bool found = false;
        for (int i = 0; i < iface->childCount(); ++i)
            found = found || iface->child(i)->object() == clear;
        QVERIFY(found);
    }

    // Every button of every window has a name.
    void everyButtonNamed_data() { addLanguages(); }
    void everyButtonNamed() {
        QFETCH(QString, layout);
        test::ReadWindows windows(layout);
        windows.show();
        TestPlatform platform(layout);
        platform.settingsCommand = {QStringLiteral("true")};
        TASCII main(platform);
        main.show();
        TForm1 about(platform, &main);
        about.show();
        QStringList unnamed;
        for (QWidget* w :
             {static_cast<QWidget*>(windows.find.get()), static_cast<QWidget*>(&windows.preview),
              static_cast<QWidget*>(windows.keyboard.get()), static_cast<QWidget*>(&main),
              static_cast<QWidget*>(&about)})
            unnamedButtons(of(w), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
        QCOMPARE(of(windows.find->copyButton())->text(QAccessible::Name),
                 windows.spanish ? u"Copiar"_qs : u"Copy"_qs);
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
