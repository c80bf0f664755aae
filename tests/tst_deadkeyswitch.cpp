// The dead-key sequences of the key column: how they look, the table menu's
// item that turns them on and off, and the choice kept between runs.
#include <QClipboard>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include "ShownWindow.h"
#include "Watchdog.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "rules/ClipboardText.h"
#include "rules/KeyTexts.h"
#include "rules/MessageTexts.h"
#include "widgets/Design.h"

using namespace glifora;
using glifora::test::ShownWindow;
using glifora::test::Watchdog;
using namespace std::chrono_literals;

namespace {

constexpr int kRowOfAacute = 0xE1 + 1;  // á: "´, A" on es
constexpr int kRowOfA = 'a' + 1;

// Codes 193 to 255: no control characters, so copying asks nothing.
constexpr TGridRect kLatinLetters{0, 194, 5, 256};

QString copied(ShownWindow& win) {
    win.grid()->setSelection(kLatinLetters);
    win.action("Copiar1")->trigger();
    return QGuiApplication::clipboard()->text();
}

// The key column as it is without sequences: single keys only.
QString singleKeyCopy(ShownWindow& win, bool spanish) {
    const auto layout = win.platform.activeLayout();
    return clipboardText(kLatinLetters, [&](int col, int row) {
        return col == 2 ? TextoTeclas(*layout, row - 1, spanish) : win.grid()->Cells(col, row);
    });
}

// Right-click on the table, then a click on the menu item, as a person does.
void toggleFromMenu(ShownWindow& win) {
    QWidget* viewport = win.grid()->viewport();
    const QPoint at = win.grid()->CellRect(2, win.grid()->rowAt(10) + 1).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &e);
    QMenu* menu = win.w->popupMenu2();
    QTRY_VERIFY(menu->isVisible());
    QAction* item = win.action("deadKeySequences");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

QString settingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Glifora/Glifora.conf");
}

}  // namespace

class TestDeadKeySwitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every test starts as a first run: no choice made yet.
    void init() {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void sequencesShownByDefault_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("es") << "es"
                            << "Secuencias de teclas muertas"
                            << "´, A"
                            << "Pulse ´ y después A";
        QTest::newRow("de") << "de"
                            << "Dead-key sequences"
                            << "´, A"
                            << "Press ´, then A";
    }
    void sequencesShownByDefault() {
        QFETCH(QString, layout);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        ShownWindow win(layout);
        QAction* action = win.action("deadKeySequences");
        QVERIFY(action && action->isCheckable() && action->isChecked());
        QCOMPARE(action->text(), item);
        // After the Select submenu; the routes' switch, the keyboard
        // window's and the Find window's items follow it.
        const QList<QAction*> items = win.w->popupMenu2()->actions();
        const qsizetype at = items.indexOf(action);
        QVERIFY(at > 0 && at + 3 < items.size());
        QCOMPARE(items.at(at - 1)->menu()->objectName(), QStringLiteral("Seleccionartodo1"));
        QCOMPARE(items.at(at + 1), win.action("otherWays"));
        QCOMPARE(items.at(at + 2), win.action("showKeyboard"));
        QCOMPARE(items.at(at + 3), win.action("findCharacter"));
        TStringGrid* grid = win.grid();
        QCOMPARE(grid->Cells(2, kRowOfAacute), text);
        const QModelIndex cell = grid->model()->index(kRowOfAacute - 1, 2);
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), tip);
        QCOMPARE(cell.data(Qt::AccessibleDescriptionRole).toString(), tip);
        QCOMPARE(grid->cellColor(2, kRowOfAacute), clTeal);
        // A single key looks as it always did.
        const QModelIndex single = grid->model()->index(kRowOfA - 1, 2);
        QVERIFY(single.data(Qt::ToolTipRole).isNull());
        QVERIFY(!grid->cellColor(2, kRowOfA).isValid());
        QVERIFY(copied(win).contains(QLatin1Char('\t') + text + QLatin1Char('\t')));
    }

    // Off, the column and the copy are the single keys alone; on again, the
    // sequences are back, without a restart.
    void switchFromTheMenu() {
        ShownWindow win(QStringLiteral("es"));
        const QString withSequences = copied(win);
        toggleFromMenu(win);
        QVERIFY(!win.action("deadKeySequences")->isChecked());
        QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QString());
        QVERIFY(win.grid()->cellTip(2, kRowOfAacute).isEmpty());
        QVERIFY(!win.grid()->cellColor(2, kRowOfAacute).isValid());
        QCOMPARE(copied(win), singleKeyCopy(win, true));
        QVERIFY(withSequences != singleKeyCopy(win, true));
        toggleFromMenu(win);
        QVERIFY(win.action("deadKeySequences")->isChecked());
        QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QStringLiteral("´, A"));
        QCOMPARE(copied(win), withSequences);
    }

    // The choice is written to the user's settings file and read by the
    // next window.
    void choiceSurvivesARestart() {
        {
            ShownWindow win(QStringLiteral("es"));
            toggleFromMenu(win);
        }
        QSettings().sync();
        QVERIFY(QFile::exists(settingsFile()));
        {
            ShownWindow win(QStringLiteral("es"));
            QVERIFY(!win.action("deadKeySequences")->isChecked());
            QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QString());
            toggleFromMenu(win);
        }
        ShownWindow win(QStringLiteral("es"));
        QVERIFY(win.action("deadKeySequences")->isChecked());
        QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QStringLiteral("´, A"));
    }

    // What the settings folder may hold. Where the choice cannot be written
    // (a folder that cannot be written, a lock that is never let go) the
    // switch holds for this run, and the status bar says once that it will
    // not outlive it; where it can (a file of random bytes, read as no
    // settings), nothing is said and the choice reaches the file. No switch
    // waits long: a watchdog ends the suite if one hangs.
    void settingsFolderTroubles_data() {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<bool>("saved");
        QTest::newRow("a file where the folder is") << "folder is a file" << false;
        QTest::newRow("a folder no one may write") << "no one may write" << false;
        QTest::newRow("a folder at the lock path") << "lock folder" << false;
        QTest::newRow("random bytes in the file") << "random bytes" << true;
    }
    void settingsFolderTroubles() {
        QFETCH(QString, trouble);
        QFETCH(bool, saved);
        const QString folder = QFileInfo(settingsFile()).path();
        // A link or a file goes by itself: nothing behind a link is removed.
        const auto clear = [&] {
            const QFileInfo info(folder);
            return info.isSymLink() || info.isFile() ? QFile::remove(folder)
                                                     : QDir(folder).removeRecursively();
        };
        QVERIFY(clear());
        const auto cleanup = qScopeGuard(clear);
        if (trouble == QLatin1String("folder is a file")) {
            // A file where the folder should be: not even root can write there.
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (trouble == QLatin1String("no one may write")) {
            // Nothing can be made in /proc itself, whoever asks.
            QVERIFY(QFile::link(QStringLiteral("/proc"), folder));
        } else if (trouble == QLatin1String("lock folder")) {
            QVERIFY(QDir().mkpath(settingsFile() + QStringLiteral(".lock")));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QByteArray bytes(4096, '\0');
            QRandomGenerator random(1234);
            for (char& b : bytes) b = static_cast<char>(random.bounded(256));
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }

        ShownWindow win(QStringLiteral("es"));
        // What cannot be read gives the defaults.
        QVERIFY(win.action("deadKeySequences")->isChecked());
        TStatusBar* status = win.w->controls().StatusBar1;
        const QString before = status->SimpleText();
        {
            const Watchdog watchdog("switching the sequences off", 20s);
            toggleFromMenu(win);
        }
        QVERIFY(!win.action("deadKeySequences")->isChecked());
        QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QString());
        QCOMPARE(status->SimpleText(), saved ? before : MessageTexts::SettingsNotSaved.in(true));
        // The choice lasts for the run, and reached the file where it could.
        QVERIFY(!Settings::deadKeySequences());
        QFile file(settingsFile());
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QCOMPARE(text.contains("DeadKeySequences=false"), saved);

        status->setSimpleText(QStringLiteral("-"));
        {
            const Watchdog watchdog("switching the sequences on", 20s);
            toggleFromMenu(win);
        }
        QVERIFY(win.action("deadKeySequences")->isChecked());
        QCOMPARE(win.grid()->Cells(2, kRowOfAacute), QStringLiteral("´, A"));
        QCOMPARE(status->SimpleText(), QStringLiteral("-"));
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestDeadKeySwitch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_deadkeyswitch.moc"
