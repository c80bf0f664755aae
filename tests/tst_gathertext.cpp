// The text gathered in the Find window as a person builds it: the current
// result added by the button, by Ctrl+Enter and by a middle-click, the line
// edited and undone as any line, the whole text copied, how to type it on
// the layout cell by cell, and the details' related characters, each a link
// that selects what it names.
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>

#include "ShownWindow.h"
#include "app/Application.h"
#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GatheredText.h"
#include "find/HowToTypeView.h"
#include "find/RelatedLinks.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

FindWindow* openFind(ShownWindow& win) {
    win.action("findCharacter")->trigger();
    FindWindow* find = win.w->findWindow();
    return find && QTest::qWaitForWindowExposed(find) ? find : nullptr;
}

QString codes(const std::vector<char32_t>& list) {
    QStringList all;
    for (const char32_t c : list) all << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'));
    return all.join(u' ').toUpper();
}

}  // namespace

class TestGatherText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    // Three ways to add the current result, undo, and the copy of it all.
    void gatherEditAndCopy() {
        ShownWindow win(QStringLiteral("us"));
        FindWindow* find = openFind(win);
        QVERIFY(find);
        GatheredText* gathered = find->gatheredText();
        QVERIFY(gathered);
        QCOMPARE(gathered->addButton()->text(), QStringLiteral("&Add"));
        QCOMPARE(gathered->copyButton()->text(), QStringLiteral("Copy te&xt"));
        QVERIFY(!gathered->copyButton()->isEnabled());
        QSignalSpy said(gathered, &GatheredText::gathered);

        find->lookUp(U'ß');
        QTest::mouseClick(gathered->addButton(), Qt::LeftButton);
        QCOMPARE(gathered->text(), QStringLiteral("ß"));
        find->lookUp(U'€');
        QTest::keyClick(find->searchLine(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(gathered->text(), QStringLiteral("ß€"));
        find->lookUp(U'é');
        QTableView* view = find->resultsView();
        view->setCurrentIndex(view->model()->index(1, 0));
        const QRect first = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::MiddleButton, {}, first.center());
        QCOMPARE(gathered->text(), QStringLiteral("ß€é"));
        // Ctrl+Enter in the results too; Enter alone still copies.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(gathered->text(), QStringLiteral("ß€éé"));
        QTest::keyClick(gathered->line(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(gathered->text(), QStringLiteral("ß€é"));
        QCOMPARE(said.count(), 4);
        QCOMPARE(said.at(2).at(0).toString(), QStringLiteral("é"));

        // An ordinary line: undo takes each addition back.
        QTest::keyClick(gathered->line(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(gathered->text(), QStringLiteral("ß€"));
        QTest::mouseClick(gathered->copyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ß€"));
        QCOMPARE(find->statusLine(), QStringLiteral("Text copied: ß€"));
        // The copy of the current result alone is still the character.
        QVERIFY(find->copyCurrent());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("é"));
    }

    // How to type it, cell by cell, in the interface language, as a screen
    // reader reads it too.
    void howToTypeCells_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("firstWords");
        QTest::newRow("us") << "us" << u"How to type it here:"_qs
                            << QStringList{"Shift+ S", "T", "R", "A", "no key", "E"}
                            << u"Shift+ S"_qs;
        QTest::newRow("es") << "es" << u"Cómo escribirlo aquí:"_qs
                            << QStringList{"Mayús+ S", "T", "R", "A", "AltGr+ S", "E"}
                            << u"Mayús+ S"_qs;
    }
    void howToTypeCells() {
        QFETCH(QString, layout);
        QFETCH(QString, heading);
        QFETCH(QStringList, keys);
        QFETCH(QString, firstWords);
        ShownWindow win(layout);
        FindWindow* find = openFind(win);
        QVERIFY(find);
        GatheredText* gathered = find->gatheredText();
        gathered->line()->insert(QStringLiteral("Straße"));
        auto* title = gathered->findChild<QLabel*>(QStringLiteral("HowToTypeHeading"));
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->text(), heading);
        HowToTypeView* view = gathered->howToType();
        QCOMPARE(view->model()->rowCount(), 6);
        QStringList shown;
        for (int i = 0; i < 6; ++i) shown << view->keysText(i);
        QCOMPARE(shown, keys);
        const QModelIndex s = view->model()->index(0, 0);
        QCOMPARE(s.data(Qt::AccessibleTextRole).toString(), QStringLiteral("S"));
        QCOMPARE(s.data(Qt::AccessibleDescriptionRole).toString(), firstWords);
        const QModelIndex sharp = view->model()->index(4, 0);
        if (layout == QLatin1String("us"))
            QVERIFY(sharp.data(Qt::AccessibleDescriptionRole)
                        .toString()
                        .startsWith(QStringLiteral("No key types it. ")));
        // Editing the line edits the cells.
        gathered->line()->backspace();
        QCOMPARE(view->model()->rowCount(), 5);
    }

    // The related characters of each kind, and each link selects what it
    // names, by a click and by the keyboard.
    void relatedLinks_data() {
        QTest::addColumn<uint>("c");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("listed");
        QTest::newRow("é canonical") << uint(0xE9) << "canonical"
                                     << "U+0065 U+0301";
        QTest::newRow("é no compatibility") << uint(0xE9) << "compatibility"
                                            << "";
        QTest::newRow("ﬁ compatibility") << uint(0xFB01) << "compatibility"
                                         << "U+0066 U+0069";
        QTest::newRow("ﬁ equivalents") << uint(0xFB01) << "equivalents"
                                       << "U+0066 U+0069";
        QTest::newRow("ß see also") << uint(0xDF) << "seeAlso"
                                    << "U+017F U+0292 U+03B2 U+1E9E";
        QTest::newRow("a none") << uint('a') << "canonical"
                                << "";
    }
    void relatedLinks() {
        QFETCH(uint, c);
        QFETCH(QString, line);
        QFETCH(QString, listed);
        ShownWindow win(QStringLiteral("us"));
        FindWindow* find = openFind(win);
        QVERIFY(find);
        find->lookUp(c);
        RelatedLinks* links = find->details()->related(line);
        QVERIFY(links);
        QCOMPARE(codes(links->characters()), listed);
        QCOMPARE(links->isVisible(), !listed.isEmpty());
        if (listed.isEmpty())
            return;
        // Each link is read as a link, with its keys as its description.
        CharacterLink* first = links->links().front();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(first);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Link);
        QVERIFY(read->text(QAccessible::Name)
                    .contains(QStringLiteral("U+%1")
                                  .arg(first->character(), 4, 16, QLatin1Char('0'))
                                  .toUpper()));
        QVERIFY(!read->text(QAccessible::Description).isEmpty());
        // A click selects the first, Enter the last.
        const char32_t last = links->links().back()->character();
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(find->searchLine()->text().toStdU32String(),
                 std::u32string(1, first->character()));
        QCOMPARE(find->resultsView()->currentIndex().data(FindResultsModel::CodePointRole).toUInt(),
                 uint(first->character()));
        find->lookUp(c);
        CharacterLink* end = find->details()->related(line)->links().back();
        end->setFocus();
        QTest::keyClick(end, Qt::Key_Return);
        QCOMPARE(find->searchLine()->text().toStdU32String(), std::u32string(1, last));
        // The keyboard stays on the new character's first link where it
        // has any.
        for (const char* name : {"canonical", "compatibility", "seeAlso", "equivalents"}) {
            const std::vector<CharacterLink*> now =
                find->details()->related(QLatin1String(name))->links();
            if (!now.empty()) {
                QCOMPARE(QApplication::focusWidget(), now.front());
                break;
            }
        }
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestGatherText test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gathertext.moc"
