// The Find window's groups as a person uses them: a group chosen lists its
// characters in code order and the search narrows within it, the group
// staying chosen; the window opens on the recently used, which every copy
// from it or from the table puts first; the list hidden and shown, and
// remembered.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "ShownWindow.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GroupList.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

FindWindow* open(ShownWindow& win) {
    win.action("findCharacter")->trigger();
    FindWindow* find = win.w->findWindow();
    return find && QTest::qWaitForWindowExposed(find) ? find : nullptr;
}

QString shown(const FindWindow* find) {
    QString out;
    const QAbstractItemModel* results = find->resultsView()->model();
    for (int row = 0; row < results->rowCount(); ++row)
        out += results->index(row, FindResultsModel::CharacterColumn).data().toString();
    return out;
}

std::vector<char32_t> codes(const FindWindow* find) {
    std::vector<char32_t> out;
    const QAbstractItemModel* results = find->resultsView()->model();
    for (int row = 0; row < results->rowCount(); ++row)
        out.push_back(results->index(row, 0).data(FindResultsModel::CodePointRole).toUInt());
    return out;
}

}  // namespace

class TestFindGroups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    void listedInTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("es") << "es"
                            << QStringList{u"Todos los caracteres"_qs, u"Usados recientemente"_qs,
                                           u"Lo que escribe este teclado"_qs, u"Puntuación"_qs};
        QTest::newRow("us") << "us"
                            << QStringList{u"All characters"_qs, u"Recently used"_qs,
                                           u"What this keyboard types"_qs, u"Punctuation"_qs};
    }
    void listedInTheInterfaceLanguage() {
        QFETCH(QString, layout);
        QFETCH(QStringList, first);
        ShownWindow win(layout);
        FindWindow* find = open(win);
        QVERIFY(find);
        QTreeWidget* tree = find->groupList()->tree();
        QVERIFY(tree->isVisible());
        QVERIFY(!tree->accessibleName().isEmpty());
        for (int i = 0; i < first.size(); ++i) QCOMPARE(tree->topLevelItem(i)->text(0), first[i]);
        QVERIFY(!find->groupList()->chosen());  // all characters
    }

    // A group's characters in code order; the search narrows within it.
    void chosenGroupNarrowsTheSearch() {
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = open(win);
        QVERIFY(find);
        QVERIFY(find->groupList()->choose(QStringLiteral("currency")));
        const std::vector<char32_t> all = codes(find);
        QVERIFY(all.size() > 40);
        QVERIFY(std::is_sorted(all.begin(), all.end()));
        QVERIFY(shown(find).contains(u"€"_qs));
        QTest::keyClicks(find->searchLine(), QStringLiteral("euro"));
        const std::vector<char32_t> found = codes(find);
        QVERIFY(!found.empty());
        QCOMPARE(found.front(), U'€');
        for (const char32_t c : found) QVERIFY(std::binary_search(all.begin(), all.end(), c));
        // The group stays chosen, and selected in the list.
        QCOMPARE(find->groupList()->chosen()->key, u"currency"_qs);
        QTreeWidgetItem* current = find->groupList()->tree()->currentItem();
        QCOMPARE(current->text(0), u"Monedas"_qs);
        QVERIFY(current->isSelected());
        // A word no currency has finds nothing here.
        find->searchLine()->setText(QStringLiteral("latin small letter a"));
        QCOMPARE(find->resultsView()->model()->rowCount(), 0);
        // All characters again: the search over everything.
        QVERIFY(find->groupList()->choose(QString()));
        QVERIFY(find->resultsView()->model()->rowCount() > 0);
    }

    // The window opens on the recently used, most recent first; a copy from
    // it or from the table comes first the next time.
    void opensOnTheRecentlyUsed() {
        QSettings().setValue(QStringLiteral("FindWindow/Recent"), u"€\n£\nñ"_qs);
        ShownWindow win(QStringLiteral("es"));
        FindWindow* find = open(win);
        QVERIFY(find);
        QCOMPARE(shown(find), u"€£ñ"_qs);
        find->searchLine()->setText(QStringLiteral("yen"));
        QVERIFY(find->copyCurrent());
        const QString yen = QGuiApplication::clipboard()->text();
        find->searchLine()->clear();
        QCOMPARE(shown(find), yen + u"€£ñ"_qs);
        find->hide();
        // The table's copy of one row.
        win.click(1, 'q' + 1);
        win.c().BitBtn2->click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(u"q\t"_qs));
        win.action("findCharacter")->trigger();
        QCOMPARE(shown(find), u"q"_qs + yen + u"€£ñ"_qs);
        QVERIFY(find->groupList()->choose(GroupKeys::Recent));
        QCOMPARE(shown(find), u"q"_qs + yen + u"€£ñ"_qs);
        QCOMPARE(Settings::recentCharacters().toString(), u"q\n"_qs + yen + u"\n€\n£\nñ"_qs);
    }

    // Hidden and shown by its button, which the next run remembers.
    void listHiddenAndRemembered() {
        {
            ShownWindow win(QStringLiteral("us"));
            FindWindow* find = open(win);
            QVERIFY(find);
            QVERIFY(find->groupsShown());
            QVERIFY(find->groupList()->choose(QStringLiteral("currency")));
            QTest::mouseClick(find->groupsToggle(), Qt::LeftButton);
            QVERIFY(!find->groupList()->isVisible());
            // A group out of sight narrows nothing.
            QVERIFY(!find->groupList()->chosen());
            QVERIFY(!Settings::findGroupsShown());
        }
        ShownWindow win(QStringLiteral("us"));
        FindWindow* find = open(win);
        QVERIFY(find);
        QVERIFY(!find->groupsShown());
        QVERIFY(!find->groupList()->isVisible());
        QTest::mouseClick(find->groupsToggle(), Qt::LeftButton);
        QVERIFY(find->groupList()->isVisible());
        QVERIFY(Settings::findGroupsShown());
    }
};

// The settings go to a folder of the test's own.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestFindGroups test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_findgroups.moc"
