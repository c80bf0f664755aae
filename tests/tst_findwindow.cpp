// The Find window as a person uses it: opened from the table's menu, results
// following the search line with their keys, a result of the table's range
// selecting its row, the details of the current result, every way to copy it,
// the mark of a glyph the chosen family lacks and of one no font has, what a
// screen reader hears, and the size and place kept between runs.
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include "ShownWindow.h"
#include "app/Application.h"
#include "find/CharacterDetails.h"
#include "find/CodeBox.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GlyphCoverage.h"
#include "find/GroupList.h"
#include "widgets/Design.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

// Right-click on the table, then a click on the menu's item, as a person does.
FindWindow* openFromMenu(ShownWindow& win) {
    QWidget* viewport = win.grid()->viewport();
    const QPoint at = win.grid()->CellRect(2, win.grid()->rowAt(10) + 1).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &e);
    QMenu* menu = win.w->popupMenu2();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }))
        return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(win.action("findCharacter")).center());
    FindWindow* find = win.w->findWindow();
    return find && QTest::qWaitForWindowExposed(find) ? find : nullptr;
}

QString cell(const FindWindow* find, int row, int column) {
    return find->resultsView()->model()->index(row, column).data().toString();
}

// Typed key by key where QTest can type it (ASCII), else pasted.
void search(FindWindow* find, const QString& text) {
    find->searchLine()->clear();
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        QTest::keyClicks(find->searchLine(), text);
    else
        find->searchLine()->insert(text);
}

}  // namespace

class TestFindWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    void opensFromTheTableMenuInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("onlyTyped");
        QTest::newRow("es") << "es" << u"Buscar un carácter…"_qs << u"Buscar un carácter"_qs
                            << u"Lo que escribe este teclado"_qs;
        QTest::newRow("us") << "us" << u"Find a character…"_qs << u"Find a character"_qs
                            << u"What this keyboard types"_qs;
    }
    void opensFromTheTableMenuInTheInterfaceLanguage() {
        QFETCH(QString, layout);
        QFETCH(QString, item);
        ShownWindow win(layout);
        QVERIFY(!win.w->findWindow());  // nothing of it before it is asked for
        QCOMPARE(win.action("findCharacter")->text(), item);
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        QTEST(find->windowTitle(), "title");
        QTEST(find->groupList()->nameOf(GroupKeys::Typed), "onlyTyped");
        QVERIFY(!find->searchLine()->accessibleName().isEmpty());
        QCOMPARE(find->resultsView()->model()->rowCount(), 0);
    }

    // The first result of a query and its keys, on the layout in use.
    void firstResultAndItsKeys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("keys");
        QTest::newRow("euro es") << "es"
                                 << "euro" << u"€"_qs << "AltGr+ E";
        QTest::newRow("sign es") << "es" << u"€"_qs << u"€"_qs << "AltGr+ E";
        QTest::newRow("code es") << "es"
                                 << "U+20AC" << u"€"_qs << "AltGr+ E";
        QTest::newRow("a acute es") << "es"
                                    << "a acento agudo" << u"á"_qs << u"´, A"_qs;
        QTest::newRow("euro us") << "us"
                                 << "euro" << u"€"_qs << "";
        QTest::newRow("a acute us") << "us"
                                    << "a acute" << u"á"_qs << "";
    }
    void firstResultAndItsKeys() {
        QFETCH(QString, layout);
        QFETCH(QString, query);
        ShownWindow win(layout);
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        search(find, query);
        QVERIFY(find->resultsView()->model()->rowCount() > 0);
        QTEST(cell(find, 0, FindResultsModel::CharacterColumn), "character");
        QTEST(cell(find, 0, FindResultsModel::KeysColumn), "keys");
    }

    void sequencesAreTealWithTheirSentence() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        search(find, u"á"_qs);
        const QModelIndex keys =
            find->resultsView()->model()->index(0, FindResultsModel::KeysColumn);
        QCOMPARE(keys.data(Qt::ForegroundRole).value<QColor>(), clTeal);
        QCOMPARE(keys.data(Qt::ToolTipRole).toString(), u"Pulse ´ y después A"_qs);
        // A screen reader hears the keys of every cell of the row.
        const QModelIndex name = keys.siblingAtColumn(FindResultsModel::NameColumn);
        QCOMPARE(name.data(Qt::AccessibleDescriptionRole).toString(), u"Pulse ´ y después A"_qs);
    }

    void nothingFound() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        search(find, QStringLiteral("zzzz"));
        QCOMPARE(find->resultsView()->model()->rowCount(), 0);
        QCOMPARE(find->statusLine(), QStringLiteral("Nada encontrado"));
        QVERIFY(!find->copyButton()->isEnabled());
        QVERIFY(find->details()->line(QStringLiteral("code")).isEmpty());
    }

    // With an empty line, the group lists all the layout types, single keys first.
    void browsesWhatTheKeyboardTypes() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        QVERIFY(find->groupList()->choose(GroupKeys::Typed));
        const QAbstractItemModel* results = find->resultsView()->model();
        QVERIFY(results->rowCount() > 150);
        QCOMPARE(cell(find, 0, FindResultsModel::KeysColumn).isEmpty(), false);
        bool sawSequence = false;
        for (int row = 0; row < results->rowCount(); ++row) {
            const QModelIndex keys = results->index(row, FindResultsModel::KeysColumn);
            QVERIFY2(!keys.data().toString().isEmpty(), qPrintable(QString::number(row)));
            const bool sequence = !keys.data(Qt::ToolTipRole).toString().isEmpty();
            QVERIFY2(sequence || !sawSequence, "a single key after a sequence");
            sawSequence = sawSequence || sequence;
        }
        QVERIFY(sawSequence);
        QVERIFY(find->groupList()->choose(QString()));
        QCOMPARE(results->rowCount(), 0);
    }

    // A result of codes 0 to 255 selects its row as a key press does; one
    // beyond leaves the table where it was.
    void resultsOfTheTableSelectTheirRow() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        search(find, u"ñ"_qs);
        QCOMPARE(win.grid()->Row(), 0xF1 + 1);
        QVERIFY(win.status().contains(u"ñ"_qs) || !win.status().isEmpty());
        search(find, u"€"_qs);
        QCOMPARE(win.grid()->Row(), 0xF1 + 1);
    }

    void detailsOfTheCurrentResult() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        search(find, u"€"_qs);
        const CharacterDetails* details = find->details();
        QCOMPARE(details->line(QStringLiteral("code")), QStringLiteral("U+20AC  (8364)"));
        QCOMPARE(details->line(QStringLiteral("utf8")), QStringLiteral("E2 82 AC"));
        QCOMPARE(details->line(QStringLiteral("utf16")), QStringLiteral("20AC"));
        QCOMPARE(details->line(QStringLiteral("html")), QStringLiteral("&euro;"));
        QCOMPARE(details->line(QStringLiteral("keys")), QStringLiteral("AltGr+ E"));
        QVERIFY(!details->line(QStringLiteral("names")).isEmpty());
        QVERIFY(!details->line(QStringLiteral("category")).isEmpty());
        QVERIFY(!details->line(QStringLiteral("block")).isEmpty());
    }

    void copiesTheCharacterAlone_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("button") << "button";
        QTest::newRow("Enter in the line") << "enter";
        QTest::newRow("Ctrl+C") << "ctrl+c";
        QTest::newRow("Enter in the results") << "results";
        QTest::newRow("double-click") << "double-click";
    }
    void copiesTheCharacterAlone() {
        QFETCH(QString, way);
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        find->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(find));
        search(find, QStringLiteral("euro"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTableView* view = find->resultsView();
        if (way == "button") {
            QTest::mouseClick(find->copyButton(), Qt::LeftButton);
        } else if (way == "enter") {
            QTest::keyClick(find->searchLine(), Qt::Key_Return);
        } else if (way == "ctrl+c") {
            QTest::keyClick(find->searchLine(), Qt::Key_C, Qt::ControlModifier);
        } else if (way == "results") {
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            const QRect r = view->visualRect(view->model()->index(0, FindResultsModel::NameColumn));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
        }
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"€"_qs);
        QCOMPARE(find->statusLine(), u"Copiado: €"_qs);
    }

    void glyphsOfTheFamily() {
        GlyphCoverage coverage;
        coverage.setFamily(QStringLiteral("DejaVu Sans"));
        QVERIFY(coverage.covers(U'€'));
        QVERIFY(coverage.covers(U'\n'));  // no ink to draw
        QVERIFY(!coverage.covers(U'\U0001F600') || !coverage.covers(U'中'));
        // Without the platform's answer, another font is taken to draw it.
        QCOMPARE(coverage.drawn(U'中'), GlyphCoverage::Drawn::ByAnother);
        GlyphCoverage none([](char32_t) { return false; });
        none.setFamily(QStringLiteral("DejaVu Sans"));
        QCOMPARE(none.drawn(U'€'), GlyphCoverage::Drawn::ByFamily);
        QCOMPARE(none.drawn(U'\n'), GlyphCoverage::Drawn::ByFamily);
        QCOMPARE(none.drawn(U'中'), GlyphCoverage::Drawn::ByNone);
    }

    // A glyph the chosen family lacks is greyed and framed with dashes, one
    // that no installed font has (the suite's fonts are Liberation and
    // DejaVu) is its code in a box; the cell's tooltip, the cell's words for
    // a screen reader and the details' large character say which.
    void glyphsTheFamilyLacksAreMarked_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("boxed");
        QTest::newRow("own glyph") << "us"
                                   << "DejaVu Sans" << u"€"_qs << QString() << false;
        QTest::newRow("another font, es")
            << "es"
            << "Liberation Sans" << u"♔"_qs << u"No está en la fuente elegida: lo dibuja otra"_qs
            << false;
        QTest::newRow("another font, us")
            << "us"
            << "Liberation Sans" << u"♔"_qs << u"Not in the chosen font: another font draws it"_qs
            << false;
        QTest::newRow("no font, es")
            << "es"
            << "DejaVu Sans" << u"中"_qs << u"Ninguna fuente instalada lo dibuja"_qs << true;
        QTest::newRow("no font, us")
            << "us"
            << "Liberation Sans" << u"中"_qs << u"No installed font draws it"_qs << true;
        QTest::newRow("no font, Tibetan")
            << "us"
            << "DejaVu Sans" << u"\u0F00"_qs << u"No installed font draws it"_qs << true;
        QTest::newRow("no font, above U+FFFF")
            << "es"
            << "DejaVu Sans" << QString::fromUcs4(U"\U00010000", 1)
            << u"Ninguna fuente instalada lo dibuja"_qs << true;
    }
    void glyphsTheFamilyLacksAreMarked() {
        QFETCH(QString, layout);
        QFETCH(QString, family);
        QFETCH(QString, character);
        QFETCH(QString, said);
        QFETCH(bool, boxed);
        ShownWindow win(layout);
        FindWindow* find = openFromMenu(win);
        QVERIFY(find);
        find->setFamily(family);
        search(find, character);
        QTableView* view = find->resultsView();
        const QModelIndex c = view->model()->index(0, FindResultsModel::CharacterColumn);
        QCOMPARE(c.data().toString(), character);
        QCOMPARE(c.data(Qt::ToolTipRole).toString(), said);
        if (boxed)
            QCOMPARE(c.data(Qt::AccessibleDescriptionRole).toString(), said);
        auto* large = find->details()->findChild<QWidget*>(QStringLiteral("LargeCharacter"));
        QVERIFY(large);
        QCOMPARE(large->toolTip(), said);
        QCOMPARE(large->accessibleDescription(), said);

        // A box is a closed frame: its left side is one unbroken line of ink
        // at least half the cell high, which neither a glyph of these nor
        // the dashed frame draws.
        view->setCurrentIndex(QModelIndex());
        view->clearSelection();
        const QRect cell = view->visualRect(c);
        const QImage shot = view->viewport()->grab(cell).toImage();
        const QRgb paper = shot.pixel(0, shot.height() / 2);
        int longest = 0;
        for (int x = 0; x < shot.width(); ++x) {
            int run = 0;
            for (int y = 0; y < shot.height(); ++y) {
                run = qGray(shot.pixel(x, y)) < qGray(paper) - 96 ? run + 1 : 0;
                longest = qMax(longest, run);
            }
        }
        QCOMPARE(longest >= shot.height() / 2, boxed);
    }

    // The box's digits: the code in hexadecimal, two rows of two digits up to
    // U+FFFF, of three above.
    void codeBoxDigits_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("U+0041") << 0x41u << QStringList{"00", "41"};
        QTest::newRow("U+E000") << 0xE000u << QStringList{"E0", "00"};
        QTest::newRow("U+FFFF") << 0xFFFFu << QStringList{"FF", "FF"};
        QTest::newRow("U+10000") << 0x10000u << QStringList{"010", "000"};
        QTest::newRow("U+1F600") << 0x1F600u << QStringList{"01F", "600"};
        QTest::newRow("U+10FFFD") << 0x10FFFDu << QStringList{"10F", "FFD"};
    }
    void codeBoxDigits() {
        QFETCH(uint, code);
        QFETCH(QStringList, rows);
        QCOMPARE(codeBoxRows(static_cast<char32_t>(code)), rows);
    }

    void escapeClosesAndThePlaceIsKept() {
        QRect kept;
        {
            ShownWindow win(QStringLiteral("es"));
            FindWindow* find = openFromMenu(win);
            QVERIFY(find);
            // Whole on the offscreen screen (800 x 600), so that it comes
            // back where it was.
            find->setGeometry(60, 100, 700, 420);
            kept = find->geometry();
            find->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(find));
            QTest::keyClick(find->searchLine(), Qt::Key_Escape);
            QTRY_VERIFY(!find->isVisible());
        }
        ShownWindow again(QStringLiteral("es"));
        FindWindow* find = openFromMenu(again);
        QVERIFY(find);
        QCOMPARE(find->geometry().size(), kept.size());
        QCOMPARE(find->geometry().topLeft(), kept.topLeft());
    }
};

// The settings go to a folder of the test's own.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestFindWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_findwindow.moc"
