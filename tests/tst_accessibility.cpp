// What a screen reader reads of the main window: the controls by name, the
// table with its headers and cells, and the status text.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QtTest>

#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "widgets/StatusBar.h"

using namespace glifora;

namespace {

QString nameOf(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsAreNamed() {
        TestPlatform platform(QStringLiteral("es"));
        TASCII w(platform);
        const Ui::TASCII& c = w.controls();
        QCOMPARE(nameOf(c.BitBtn2), QStringLiteral("Copiar"));
        QCOMPARE(nameOf(c.BitBtn1), QStringLiteral("Salir"));
        QCOMPARE(nameOf(c.SpeedButton1), QStringLiteral("About..."));
        QCOMPARE(nameOf(c.ComboBox1), QStringLiteral("Fuente"));
        QCOMPARE(nameOf(c.Label2), QStringLiteral("Idioma del Sistema:"));
        QVERIFY(!nameOf(c.Label6).isEmpty());
        // Value labels carry their heading with them.
        QCOMPARE(QAccessible::queryAccessibleInterface(c.Label6)->text(QAccessible::Description),
                 QStringLiteral("Idioma del Teclado:"));
    }

    void tableHeadersAndCellsAreRead() {
        TestPlatform platform(QStringLiteral("us"));
        TASCII w(platform);
        QAccessibleInterface* grid =
            QAccessible::queryAccessibleInterface(w.controls().StringGrid1);
        QVERIFY(grid);
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->rowCount(), 256);
        QCOMPARE(table->columnDescription(1), QStringLiteral("Character"));
        QCOMPARE(table->columnDescription(2), QStringLiteral("Key"));
        // Code 64, the at sign: its character cell and its key.
        QCOMPARE(table->cellAt(64, 1)->text(QAccessible::Name), QStringLiteral("@"));
        QCOMPARE(table->cellAt(64, 2)->text(QAccessible::Name), QStringLiteral("Shift+ 2"));
        QCOMPARE(table->cellAt(64, 3)->text(QAccessible::Name), QStringLiteral("40"));
        // Control characters are read by their code point, not as silence.
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("U+0000"));
    }

    void statusTextIsRead() {
        TestPlatform platform;
        TASCII w(platform);
        TStatusBar* bar = w.controls().StatusBar1;
        bar->setSimpleText(QStringLiteral("Control character:    NUL (Null)\tNulo (Spanish)"));
        QCOMPARE(nameOf(bar), QStringLiteral("Control character:    NUL (Null), Nulo (Spanish)"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
