// Other ways to type a character on a real X server: with the server's us
// layout, the table's é cell shows its Compose route after the first paint,
// with its words as tool tip and accessible description and in the status
// bar; the Find window's details list every route of é with its sentence;
// the menu's switch turns them off; the copy is the same either way.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "XSession.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/CharacterDetails.h"
#include "find/FindWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "table/StringGrid.h"
#include "widgets/StatusBar.h"

using namespace glifora;

namespace {

constexpr int kRowOfEacute = 0xE9 + 1;

const QString kSentence = QStringLiteral(
    "Turn on a Compose key in the keyboard settings (for example Right Alt) and press "
    "Compose, ', E");

}  // namespace

class TestOtherWaysX11 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eacuteOnUs() {
        QVERIFY(test::setLayout(QStringLiteral("us")));
        LinuxPlatform platform;
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TStringGrid* grid = w.controls().StringGrid1;
        QAction* item = w.popupMenu2()->findChild<QAction*>(QStringLiteral("otherWays"));
        QVERIFY(item && item->isChecked());
        QCOMPARE(item->text(), QStringLiteral("Other ways to type it"));

        const QModelIndex cell = grid->model()->index(kRowOfEacute - 1, 2);
        QVERIFY(
            QTest::qWaitFor([&] { return !grid->cellRoute(2, kRowOfEacute).isEmpty(); }, 120000));
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("→ Compose, ', E"));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), kSentence);
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), kSentence);
        grid->setRow(kRowOfEacute);
        QVERIFY(w.controls().StatusBar1->SimpleText().endsWith(kSentence));

        // The Find window lists every route, each with its sentence.
        w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        FindWindow* find = w.findWindow();
        QVERIFY(find && QTest::qWaitForWindowExposed(find));
        find->lookUp(U'é');
        const QStringList routes{
            QStringLiteral("→ Compose, ', E"), kSentence, QStringLiteral("→ AltGr+ E"),
            QStringLiteral("With the layout English (US, intl., with dead keys): AltGr+ E"),
            QStringLiteral("→ Ctrl+ Shift+ U, E, 9, Space")};
        const auto listed = [&] {
            return find->details()->line(QStringLiteral("routes")).split(QLatin1Char('\n'));
        };
        QVERIFY2(QTest::qWaitFor([&] { return listed().mid(0, 5) == routes; }, 240000),
                 qPrintable(listed().join(QLatin1String(" | "))));
        QCOMPARE(listed().size(), 6);
        QVERIFY(listed().last().startsWith(QStringLiteral("Press Ctrl+ Shift+ U, E, 9, Space")));

        // Every row from the space on, copied with the routes and without.
        const auto copy = [&] {
            grid->setSelection(TGridRect{0, 33, 5, 256});
            w.popupMenu2()->findChild<QAction*>(QStringLiteral("Copiar1"))->trigger();
            return QGuiApplication::clipboard()->text();
        };
        const QString withRoutes = copy();
        QVERIFY(!withRoutes.isEmpty() && !withRoutes.contains(QStringLiteral("Compose")));
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(cell.data(Qt::DisplayRole).toString().isEmpty());
        QCOMPARE(find->details()->line(QStringLiteral("routes")), QString());
        QCOMPARE(copy(), withRoutes);
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    Application app(argc, argv);
    TestOtherWaysX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_otherwaysx11.moc"
