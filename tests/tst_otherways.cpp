// The routes in the table: an empty key cell shows another way to type its
// character in a style of its own, with its words as tool tip and
// accessible description; the status text of its row ends with them; the
// table menu's switch turns them off and on, in the Find window too, and is
// kept; the copy never carries them.
#include <QClipboard>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include "ShownWindow.h"
#include "app/Application.h"
#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

constexpr int kRowOfEacute = 0xE9 + 1;
constexpr int kRowOfA = 'a' + 1;

// A copy of every row from the space on, which asks nothing first.
QString copiedTable(ShownWindow& win) {
    win.grid()->setSelection(TGridRect{0, 33, 5, 256});
    win.action("Copiar1")->trigger();
    return QGuiApplication::clipboard()->text();
}

QModelIndex keyCell(ShownWindow& win, int row) {
    return win.grid()->model()->index(row - 1, 2);
}

// Waits, without hanging, for the routes found after the first paint.
bool routesArrived(ShownWindow& win) {
    return QTest::qWaitFor([&] { return !win.grid()->cellRoute(2, kRowOfEacute).isEmpty(); },
                           120000);
}

}  // namespace

class TestOtherWays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void routeInTheEmptyCell_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("us") << "us"
                            << "Other ways to type it"
                            << "→ Compose, ', E"
                            << "Turn on a Compose key in the keyboard settings (for example Right "
                               "Alt) and press Compose, ', E";
    }
    void routeInTheEmptyCell() {
        QFETCH(QString, layout);
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(QString, sentence);
        ShownWindow win(layout);
        QAction* action = win.action("otherWays");
        QVERIFY(action && action->isCheckable() && action->isChecked());
        QCOMPARE(action->text(), item);
        const QList<QAction*> items = win.w->popupMenu2()->actions();
        QCOMPARE(items.at(items.indexOf(win.action("deadKeySequences")) + 1), action);

        QVERIFY(routesArrived(win));
        TStringGrid* grid = win.grid();
        QCOMPARE(grid->Cells(2, kRowOfEacute), QString());
        const QModelIndex cell = keyCell(win, kRowOfEacute);
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), shown);
        QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), shown);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), sentence);
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), sentence);
        // Whole: the column is as wide as the route's text in italics.
        QFont italic = grid->font();
        italic.setItalic(true);
        QVERIFY(grid->columnWidth(2) >= QFontMetrics(italic).horizontalAdvance(shown));
        // The layout's own keys keep their look.
        QVERIFY(keyCell(win, kRowOfA).data(Qt::ToolTipRole).isNull());
        QCOMPARE(keyCell(win, kRowOfA).data(Qt::DisplayRole).toString(), QStringLiteral("A"));

        win.click(2, kRowOfEacute);
        QVERIFY2(win.status().endsWith(sentence), qPrintable(win.status()));
    }

    // Off, the empty cells are empty again; the copy is the same either way.
    void switchFromTheMenu() {
        ShownWindow win(QStringLiteral("us"));
        QVERIFY(routesArrived(win));
        const QString withRoutes = copiedTable(win);
        QVERIFY(!withRoutes.contains(QStringLiteral("Compose")));
        win.action("otherWays")->trigger();
        QVERIFY(!win.action("otherWays")->isChecked());
        QVERIFY(keyCell(win, kRowOfEacute).data(Qt::DisplayRole).toString().isEmpty());
        QVERIFY(keyCell(win, kRowOfEacute).data(Qt::ToolTipRole).isNull());
        QCOMPARE(copiedTable(win), withRoutes);
        QCOMPARE(QSettings().value(QStringLiteral("KeyColumn/OtherWays")).toBool(), false);
        win.action("otherWays")->trigger();
        QCOMPARE(keyCell(win, kRowOfEacute).data(Qt::DisplayRole).toString(),
                 QStringLiteral("→ Compose, ', E"));
    }

    // The Find window takes the routes from the same service and follows
    // the same switch.
    void findWindowFollowsTheSwitch() {
        ShownWindow win(QStringLiteral("us"));
        QVERIFY(routesArrived(win));
        win.action("findCharacter")->trigger();
        FindWindow* find = win.w->findWindow();
        QVERIFY(find);
        find->lookUp(U'é');
        const QModelIndex keys =
            find->resultsView()->model()->index(0, FindResultsModel::KeysColumn);
        const QString route = QStringLiteral("→ Compose, ', E");
        QVERIFY(QTest::qWaitFor([&] { return keys.data().toString() == route; }, 240000));
        QVERIFY(find->details()->line(QStringLiteral("routes")).startsWith(route));
        win.action("otherWays")->trigger();
        QCOMPARE(keys.data().toString(), QString());
        QCOMPARE(find->details()->line(QStringLiteral("routes")), QString());
        win.action("otherWays")->trigger();
        QCOMPARE(keys.data().toString(), route);
    }

    // The choice is kept: the next window opens with it off.
    void choiceSurvivesARestart() {
        {
            ShownWindow win(QStringLiteral("us"));
            win.action("otherWays")->trigger();
        }
        ShownWindow win(QStringLiteral("us"));
        QVERIFY(!win.action("otherWays")->isChecked());
        QTest::qWait(200);
        QVERIFY(keyCell(win, kRowOfEacute).data(Qt::DisplayRole).toString().isEmpty());
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    Application app(argc, argv);
    TestOtherWays test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_otherways.moc"
