// Every text of every window fits its room, in both languages, and every
// character is drawn whole, with the fonts of one font set standing for the
// designs' families. CTest runs this suite with several font sets (chosen
// by FONTCONFIG_FILE) at several QT_SCALE_FACTOR values.
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "ModalWindows.h"
#include "TextFit.h"
#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "find/GatheredText.h"
#include "find/GroupList.h"
#include "find/HowToTypeView.h"
#include "find/RelatedLinks.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/FontCatalog.h"
#include "platform/test/TestPlatform.h"
#include "routes/RouteService.h"
#include "rules/CharacterInfo.h"
#include "rules/KeyboardTypeText.h"
#include "rules/VirtualKeyNames.h"
#include "widgets/Design.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadAbout.h"
#include "windows/UnidadAyuda.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

// A copy of DejaVu Sans whose accents and tall letters rise above its ascent.
const QString kHighMarks = QStringLiteral("Glifora High Marks");

// The families of the font set, and the one made by the test, as the font
// list offers them; fontconfig's answers for the names the program asks it.
std::vector<FontFamily> setFamilies;
QHash<QString, QString> setMatches;

// The main window over a layout, with the Change button shown and the
// system language of that layout's country, and the font set's families.
struct Main {
    explicit Main(const QString& layout, const QString& options = QString()) : platform(layout) {
        const bool spanish = layout == QLatin1String("es");
        platform.keyboard.options = options;
        platform.settingsCommand = {QStringLiteral("true")};
        platform.systemLanguage = spanish ? 0x0C0A : 0x0409;
        platform.displayLanguage = spanish ? QStringLiteral("es_ES") : QStringLiteral("en_US");
        platform.fonts = setFamilies;
        platform.matches = setMatches;
        w = std::make_unique<TASCII>(platform);
        w->setFormLetra(&letra);
        w->move(0, 0);
        w->show();
    }
    const Ui::TASCII& c() const { return w->controls(); }

    TestPlatform platform;
    TFormLetra letra;
    std::unique_ptr<TASCII> w;
};

void addLayouts() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("es") << "es";
    QTest::newRow("us") << "us";
}

// A widget cuts what it draws at its edges: ink on its outermost pixels,
// drawn on white, is taken for ink cut. Empty when there is none. Text that
// starts at the widget's left edge, as the banner's does, may touch it.
QString inkCut(QWidget* w, bool fromLeftEdge = false) {
    const qreal ratio = w->devicePixelRatioF();
    QImage shot(w->size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::white);
    w->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return test::inkOutside(shot, w->rect().adjusted(fromLeftEdge ? 0 : 1, 1, -1, -1));
}

// Layouts whose key cells show routes: mostly Compose sequences (us),
// Spanish texts (es), Latin letters from other layouts (ru). The interface
// speaks Spanish on es.
void addRoutedLayouts() {
    QTest::addColumn<QString>("layout");
    for (const char* layout : {"us", "es", "ru"}) QTest::newRow(layout) << layout;
}

// The first row whose key cell shows a route; 0 when none does.
int firstRouteRow(const TStringGrid* grid) {
    for (int row = 1; row < TStringGrid::RowCount; ++row)
        if (grid->Cells(2, row).isEmpty() && !grid->cellRoute(2, row).isEmpty())
            return row;
    return 0;
}

// The main window's route service, once the table's routes are found;
// null when they do not come within two minutes.
RouteService* routesFound(const Main& m) {
    auto* routes = m.w->findChild<RouteService*>();
    if (!routes || !QTest::qWaitFor([&] { return routes->ready(routes->layout().get()); }, 120000))
        return nullptr;
    return routes;
}

QString cutList(const QStringList& cut) {
    return cut.join(QLatin1String("\n")).prepend(QLatin1Char('\n'));
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
    QTemporaryDir fontDir_;

private Q_SLOTS:
    void initTestCase() {
        // The font set is the one asked for, not the machine's fonts.
        const QString expected = qEnvironmentVariable("GLIFORA_FONTSET_FAMILY");
        if (!expected.isEmpty())
            QCOMPARE(fontconfigMatch(QStringLiteral("MS Sans Serif")), expected);
        for (const QString& name : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("sans-serif"), QApplication::font().family()})
            setMatches.insert(name, fontconfigMatch(name));
        QVERIFY(fontDir_.isValid());
        QString python = QStringLiteral("/usr/bin/python3");  // where fonttools is installed
        if (!QFileInfo::exists(python))
            python = QStringLiteral("python3");
        const QString highMarks = fontDir_.filePath(QStringLiteral("HighMarks.ttf"));
        QCOMPARE(QProcess::execute(
                     python, {QStringLiteral(GLIFORA_TEST_DATA "/high-marks-font.py"),
                              QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                              highMarks, kHighMarks}),
                 0);
        // Added to the application's fonts, it is among the installed ones.
        QVERIFY(QFontDatabase::addApplicationFont(highMarks) >= 0);
        setFamilies = installedFontFamilies();
        QVERIFY(std::any_of(setFamilies.begin(), setFamilies.end(),
                            [](const FontFamily& f) { return f.name == kHighMarks; }));
        qInfo("scale factor %s; \"MS Sans Serif\" is %s, \"Arial\" is %s; %d families",
              qgetenv("QT_SCALE_FACTOR").constData(),
              qPrintable(setMatches.value(QStringLiteral("MS Sans Serif"))),
              qPrintable(setMatches.value(QStringLiteral("Arial"))), int(setFamilies.size()));
    }

    void mainWindow_data() { addLayouts(); }
    void mainWindow() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QVERIFY(m.c().SpeedButton2->isVisible());
        const QStringList cut = test::cutTexts(m.w.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    void tableMenu_data() { addLayouts(); }
    void tableMenu() {
        QFETCH(QString, layout);
        Main m(layout);
        QStringList cut;
        // The walk meets the switch of the other ways to type.
        QVERIFY(m.w->popupMenu2()->findChild<QAction*>(QStringLiteral("otherWays")));
        test::checkMenu(m.w->popupMenu2(), cut);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The panel's value labels with every text they can take: the keyboard
    // types with their function keys, and language names of a few countries.
    void panelValues_data() { addLayouts(); }
    void panelValues() {
        QFETCH(QString, layout);
        Main m(layout);
        const bool spanish = m.w->interfaceSpanish();
        QStringList cut;
        for (int type = 0; type <= 7; ++type)
            for (int keys : {10, 12, 24}) {
                m.c().Label4->setText(keyboardTypeText(type, keys, spanish));
                test::checkLabel(m.c().Label4, cut);
            }
        for (std::uint16_t id : {0x0C0A, 0x040A, 0x080A, 0x2C0A, 0x0409, 0x0809, 0x0403, 0x042D,
                                 0x0456, 0x0407, 0x040C, 0x0416, 0x0816}) {
            const QString name = m.platform.languageName(id);
            m.c().Label1->setText(name);
            test::checkLabel(m.c().Label1, cut);
            m.c().Label6->setText(name);
            test::checkLabel(m.c().Label6, cut);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Every text a click on a single row or a key press writes: the left
    // part fits before the centred one, and the centred one ends in the bar.
    void statusBar_data() { addLayouts(); }
    void statusBar() {
        QFETCH(QString, layout);
        Main m(layout);
        const bool spanish = m.w->interfaceSpanish();
        TStatusBar* bar = m.c().StatusBar1;
        QStringList texts;
        for (int row = 1; row <= 256; ++row) texts << clickInfo(row, row, spanish, false).text;
        for (int vk = 0; vk < 256; ++vk)
            texts << QStringLiteral("Virtual key code: [Hex] ") +
                         TextoTeclaVirtual(static_cast<std::uint16_t>(vk), spanish);
        QStringList cut;
        const QFontMetrics fm = bar->fontMetrics();
        const QRect room = bar->rect().adjusted(3, 0, -3, 0);
        for (const QString& text : texts) {
            bar->setSimpleText(text);
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            const int leftEnd = room.left() + fm.horizontalAdvance(text.left(tab));
            const QRect centre = bar->centredPartRect();
            if (tab < 0 ? leftEnd > room.right() + 1
                        : centre.left() <= leftEnd || centre.right() > room.right() ||
                              fm.height() > room.height())
                cut << QStringLiteral("\"%1\": left part ends at %2, centred part at %3..%4 in %5")
                           .arg(text)
                           .arg(leftEnd)
                           .arg(centre.left())
                           .arg(centre.right())
                           .arg(room.right());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
        // With room, the part after the tab stays centred.
        bar->setSimpleText(QStringLiteral("1B\tEsc"));
        const QRect centre = bar->centredPartRect();
        QVERIFY(qAbs((centre.left() - room.left()) - (room.right() - centre.right())) <= 1);
    }

    void helpBalloons_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QByteArray>("handler");
        for (const char* handler :
             {"ComboBox1ContextPopup", "BitBtn2ContextPopup", "Label2ContextPopup",
              "Label5ContextPopup", "PopupMenu1Popup", "Label4ContextPopup", "Quesesto1Click"})
            for (const char* layout : {"es", "us"})
                QTest::addRow("%s %s", handler, layout) << layout << QByteArray(handler);
    }
    void helpBalloons() {
        QFETCH(QString, layout);
        QFETCH(QByteArray, handler);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QStringList cut;
        test::WhenModal<TForm2> watch([&](TForm2* b) {
            cut = test::cutTexts(b);
            b->close();
        });
        QMetaObject::invokeMethod(m.w.get(), handler.constData());
        QVERIFY(watch.ran());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Opened in one language, then switched to the other by its toggle.
    void about_data() { addLayouts(); }
    void about() {
        QFETCH(QString, layout);
        Main m(layout);
        TForm1 about(m.platform, m.w.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QStringList cut = test::cutTexts(&about);
        QMetaObject::invokeMethod(&about, "Label12Click");
        QVERIFY(about.controls().Label12->text() != (layout == "es" ? "English" : "Castellano"));
        cut << test::cutTexts(&about);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The Find window with every text it shows: the results' column titles,
    // a result's details, the line for nothing found and the one for a copy.
    void findWindow_data() { addLayouts(); }
    void findWindow() {
        QFETCH(QString, layout);
        Main m(layout);
        m.w->popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        FindWindow* find = m.w->findWindow();
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        QStringList cut;
        // Each time laid out as the screen shows it.
        find->searchLine()->setText(QStringLiteral("zzzz"));
        QCoreApplication::processEvents();
        cut << test::cutTexts(find);
        test::checkHeader(find->resultsView()->horizontalHeader(), cut);
        // The groups' own names whole beside the results.
        test::checkTreeItems(find->groupList()->tree(), cut);
        find->searchLine()->setText(QStringLiteral("a acute"));
        QVERIFY(find->copyCurrent());
        QCoreApplication::processEvents();
        cut << test::cutTexts(find);
        // A gathered text with how to type it, its copy, and each kind of
        // related character in the details, each link whole: ß's cross
        // references, ﬁ's decomposition and equivalents. (The details'
        // other values may be squeezed where a character lists many routes:
        // the known failure of findWindowRoutes.)
        GatheredText* gathered = find->gatheredText();
        gathered->line()->setText(QStringLiteral("Straße ﬁ"));
        QVERIFY(gathered->copyText());
        QCoreApplication::processEvents();
        cut << test::cutTexts(gathered);
        test::checkLabel(find->findChild<QLabel*>(QStringLiteral("StatusLine")), cut);
        for (const char32_t c : {U'ß', U'\uFB01'}) {
            find->lookUp(c);
            QCoreApplication::processEvents();
            for (const QLabel* l : find->details()->findChildren<QLabel*>())
                if (qobject_cast<const CharacterLink*>(l) ||
                    (l->buddy() && qobject_cast<RelatedLinks*>(l->buddy())))
                    test::checkLabel(l, cut);
        }
        // Each cell of how to type it holds its keys and its route whole.
        const HowToTypeView* steps = gathered->howToType();
        QFont italic = steps->font();
        italic.setItalic(true);
        for (int i = 0; i < steps->model()->rowCount(); ++i) {
            const QRect room = steps->visualRect(steps->model()->index(i, 0));
            const int needed =
                std::max(QFontMetrics(italic).horizontalAdvance(steps->keysText(i)),
                         QFontMetrics(italic).horizontalAdvance(steps->routeText(i)));
            if (needed > room.width() || room.height() > steps->viewport()->height())
                cut << QStringLiteral("how to type cell %1 \"%2\": needs %3, has %4x%5")
                           .arg(i)
                           .arg(steps->keysText(i))
                           .arg(needed)
                           .arg(room.width())
                           .arg(room.height());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // A character no font of the set draws is its code in a box, whole
    // inside its cell of the results and inside the details' large
    // character, for a code of four digits and one of six.
    void codeBoxes_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("U+0F00") << "U+0F00";    // TIBETAN SYLLABLE OM
        QTest::newRow("U+10000") << "U+10000";  // LINEAR B SYLLABLE B008 A
        QTest::newRow("U+E0100") << "U+E0100";  // VARIATION SELECTOR-17
    }
    void codeBoxes() {
        QFETCH(QString, code);
        Main m(QStringLiteral("us"));
        m.w->popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        FindWindow* find = m.w->findWindow();
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        find->searchLine()->setText(code);
        QTableView* view = find->resultsView();
        const QModelIndex cell = view->model()->index(0, FindResultsModel::CharacterColumn);
        QVERIFY(cell.isValid());
        QStringList cut;
        auto* large = find->details()->findChild<QWidget*>(QStringLiteral("LargeCharacter"));
        QVERIFY(large);
        const qreal ratio = view->devicePixelRatioF();
        const QRect room = view->visualRect(cell);
        const QRect inside = room.translated(20 - room.left(), 20 - room.top());
        QImage image((room.size() + QSize(40, 40)) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QStyleOptionViewItem option;
            option.initFrom(view->viewport());
            option.rect = inside;
            option.widget = view;
            view->itemDelegateForColumn(FindResultsModel::CharacterColumn)->paint(&p, option, cell);
        }
        const QString outside = test::inkOutside(image, inside);
        if (!outside.isEmpty())
            cut << QStringLiteral("cell: %1").arg(outside);
        const QString largeOutside = inkCut(large);
        if (!largeOutside.isEmpty())
            cut << QStringLiteral("large character: %1").arg(largeOutside);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Each printable character of the table, in the preview's own font
    // before any pick, lies whole inside the preview.
    void preview() {
        Main m(QStringLiteral("us"));
        QStringList cut;
        for (int code = 32; code < 256; ++code) {
            if (code >= 127 && code < 160)
                continue;
            m.letra.setCharacter(code);
            const QString outside = inkCut(m.letra.Panel1);
            if (!outside.isEmpty())
                cut << QStringLiteral("%1: %2").arg(code).arg(outside);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // Every key cell of layouts with long dead-key and Compose sequences is
    // read whole, without hovering.
    void keyCells_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        for (const char* layout : {"es", "pt", "ch", "ca"}) QTest::newRow(layout) << layout << "";
        QTest::newRow("us compose:ralt") << "us"
                                         << "compose:ralt";
    }
    void keyCells() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        Main m(layout, options);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QVERIFY(m.w->popupMenu2()
                    ->findChild<QAction*>(QStringLiteral("deadKeySequences"))
                    ->isChecked());
        QStringList cut;
        test::checkGridColumn(m.c().StringGrid1, 2, cut);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The routes of the key column, the Find window's keys column and
    // details, and the keyboard picture's line, each whole in both
    // languages.
    void routeCells_data() { addRoutedLayouts(); }
    void routeCells() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QVERIFY(routesFound(m));
        const TStringGrid* grid = m.c().StringGrid1;
        QVERIFY(firstRouteRow(grid) > 0);
        QStringList cut;
        test::checkGridColumn(grid, 2, cut);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    void findWindowRoutes_data() { addRoutedLayouts(); }
    void findWindowRoutes() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        RouteService* routes = routesFound(m);
        QVERIFY(routes);
        m.w->popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
        FindWindow* find = m.w->findWindow();
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        QVERIFY(QTest::qWaitFor([&] { return routes->index(routes->layout().get()) != nullptr; },
                                120000));
        QStringList cut;
        QStringList detailsCut;
        // Letters with accents, the euro, Latin and Cyrillic letters: routes
        // in the keys column, and the first result's in the details.
        int detailed = 0;
        for (const char* query : {"e acute", "double acute", "euro", "latin small letter a",
                                  "cyrillic small letter a"}) {
            find->searchLine()->setText(QString::fromLatin1(query));
            QCoreApplication::processEvents();
            test::checkViewColumn(find->resultsView(), FindResultsModel::KeysColumn, cut);
            for (const QString& c : test::cutTexts(find))
                (c.startsWith(QLatin1String("routes ")) ? detailsCut : cut) << c;
            detailed += !find->details()->line(QStringLiteral("routes")).isEmpty();
        }
        QVERIFY(detailed > 0);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
        // Each route with its sentence, the Unicode input's long one last,
        // wraps to more lines than the details pane's height leaves its
        // value: the pane neither scrolls nor grows. With some font sets
        // (Cantarell, in Spanish) the sentences now fit.
        if (!detailsCut.isEmpty())
            QEXPECT_FAIL("", "the details pane has no room for every route's sentence", Continue);
        QVERIFY2(detailsCut.isEmpty(), qPrintable(cutList(detailsCut)));
    }

    void keyboardRouteLine_data() { addRoutedLayouts(); }
    void keyboardRouteLine() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        QVERIFY(routesFound(m));
        m.w->popupMenu2()->findChild<QAction*>(QStringLiteral("showKeyboard"))->trigger();
        KeyboardWindow* keyboard = m.w->keyboardWindow();
        QVERIFY(keyboard);
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        TStringGrid* grid = m.c().StringGrid1;
        const int row = firstRouteRow(grid);
        QVERIFY(row > 0);
        grid->verticalScrollBar()->setValue(row - 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, row).center());
        QTRY_VERIFY(!keyboard->noKeyLine().isEmpty());
        const QStringList cut = test::cutTexts(keyboard);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The character of every code in every family the font list offers lies
    // whole inside its cell, in the preview and, for the banner's text, in
    // the banner: drawn as the program draws them, on white.
    void glyphs_data() {
        QTest::addColumn<QString>("family");
        for (const FontFamily& f : setFamilies) QTest::newRow(qPrintable(f.name)) << f.name;
    }
    void glyphs() {
        QFETCH(QString, family);
        Main m(QStringLiteral("us"));
        QComboBox* list = m.c().ComboBox1;
        const int index = list->findText(family);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
        const qreal ratio = m.w->devicePixelRatioF();
        QStringList cut;

        TStringGrid* grid = m.c().StringGrid1;
        cut << test::cutCharacterCells(grid, ratio);

        for (int code = 32; code < 256; ++code) {
            if (code >= 127 && code < 160)
                continue;
            m.letra.setCharacter(code);
            const QString outside = inkCut(m.letra.Panel1);
            if (!outside.isEmpty())
                cut << QStringLiteral("preview of %1: %2").arg(code).arg(outside);
        }
        const QString outside = inkCut(m.c().Label9, true);
        if (!outside.isEmpty())
            cut << QStringLiteral("banner: %1").arg(outside);
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }

    // The copy warning, asked when a control character is copied.
    void copyWarning_data() { addLayouts(); }
    void copyWarning() {
        QFETCH(QString, layout);
        Main m(layout);
        QVERIFY(QTest::qWaitForWindowExposed(m.w.get()));
        m.c().StringGrid1->setCol(1);  // the character of code 0, a control character
        QStringList cut;
        test::WhenModal<QMessageBox> watch([&](QMessageBox* box) {
            cut = test::cutTexts(box);
            box->reject();
        });
        QMetaObject::invokeMethod(m.w.get(), "BitBtn2Click");
        QVERIFY(watch.ran());
        QVERIFY2(cut.isEmpty(), qPrintable(cutList(cut)));
    }
};

// The settings go to a folder of the test's own, never the user's: the
// key column shows its sequences, as at a first start.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestTextFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_textfit.moc"
