// The installed font families and their kinds, the font list's order and
// pictures, the initial choice and the refusal of one family.
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "ModalWindows.h"
#include "ShownWindow.h"
#include "app/UnidadTabla.h"
#include "fonts/FontEntryDelegate.h"
#include "platform/linux/FontCatalog.h"
#include "platform/test/TestPlatform.h"
#include "rules/FontKinds.h"
#include "rules/FontOrder.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

// Longer than the 31 characters of a Windows face name.
const QString kLongName = QStringLiteral("Glifora Test Family With A Long Name");

const QString kDejaVuDir = QStringLiteral("/usr/share/fonts/truetype/dejavu");

const FontFamily* find(const std::vector<FontFamily>& families, const QString& name) {
    for (const FontFamily& f : families)
        if (f.name == name)
            return &f;
    return nullptr;
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

}  // namespace

class TestFontKinds : public QObject {
    Q_OBJECT

    QTemporaryDir fontDir_;
    QString fontConfig_;  // the DejaVu fonts plus "Arial", "Arial Unicode MS" and a long name
    std::vector<FontFamily> kinds_;  // the families of fonts-kinds.conf, read once

private Q_SLOTS:
    // Copies of a free font renamed as the families the program looks for.
    void initTestCase() {
        QVERIFY(fontDir_.isValid());
        QString python = QStringLiteral("/usr/bin/python3");  // where fonttools is installed
        if (!QFileInfo::exists(python))
            python = QStringLiteral("python3");
        for (const QString& family :
             {QStringLiteral("Arial"), QStringLiteral("Arial Unicode MS"), kLongName}) {
            const QString target = fontDir_.filePath(QString(family).remove(' ') + ".ttf");
            const int rc =
                QProcess::execute(python, {QStringLiteral(GLIFORA_TEST_DATA "/rename-font.py"),
                                           kDejaVuDir + "/DejaVuSans.ttf", target, family});
            QCOMPARE(rc, 0);
        }
        fontConfig_ = fontDir_.filePath(QStringLiteral("fonts.conf"));
        QFile conf(fontConfig_);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1</dir>\n<dir>%2</dir>\n"
                           "</fontconfig>\n")
                .arg(fontDir_.path(), kDejaVuDir)
                .toUtf8());
        conf.close();
        kinds_ = fontFamiliesOfConfig(QStringLiteral(GLIFORA_TEST_DATA "/fonts-kinds.conf"));
    }

    // One known font of each kind: all three tags occur.
    void kindsOfKnownFonts_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("tag");
        QTest::newRow("TrueType") << "DejaVu Sans" << 84;
        QTest::newRow("TrueType, long name") << "DejaVu Math TeX Gyre" << 84;
        QTest::newRow("PCF bitmap") << "Fixed" << 82;
        QTest::newRow("PCF bitmap, long name") << "ClearlyU Alternate Glyphs" << 82;
        QTest::newRow("Type 1") << "C059" << 86;
        QTest::newRow("Type 1, two words") << "Nimbus Sans" << 86;
    }
    void kindsOfKnownFonts() {
        QFETCH(QString, family);
        QFETCH(int, tag);
        const auto& families = kinds_;
        const FontFamily* f = find(families, family);
        QVERIFY2(f, qPrintable(family));
        QCOMPARE(kindTag(*f), tag);
    }

    void eachFamilyOnceAndNamed() {
        const auto& families = kinds_;
        QSet<QString> seen;
        for (const FontFamily& f : families) {
            QVERIFY2(!seen.contains(f.name), qPrintable(f.name));
            seen.insert(f.name);
            // Unnamed bitmaps (cursor.pcf.gz...) carry only their file's name.
            QVERIFY2(!f.name.endsWith(QLatin1String(".pcf")), qPrintable(f.name));
            QVERIFY(!f.name.isEmpty());
        }
        // DejaVu Sans has Condensed and Light faces: one family with its first name.
        QVERIFY(seen.contains(QStringLiteral("DejaVu Sans")));
        QVERIFY(!seen.contains(QStringLiteral("DejaVu Sans Condensed")));
    }

    void namesAreWhole() {
        const auto families = fontFamiliesOfConfig(fontConfig_);
        QVERIFY(find(families, kLongName));
        QVERIFY(find(families, QStringLiteral("Arial Unicode MS")));
    }

    void missingConfigListsNothing() {
        QVERIFY(fontFamiliesOfConfig(QStringLiteral(GLIFORA_TEST_DATA "/no-such.conf")).empty());
    }

    void tags_data() {
        QTest::addColumn<bool>("raster");
        QTest::addColumn<bool>("trueType");
        QTest::addColumn<int>("tag");
        QTest::newRow("TrueType") << false << true << 84;
        QTest::newRow("raster") << true << false << 82;
        QTest::newRow("raster and TrueType: raster wins") << true << true << 82;
        QTest::newRow("neither") << false << false << 86;
    }
    void tags() {
        QFETCH(bool, raster);
        QFETCH(bool, trueType);
        QFETCH(int, tag);
        QCOMPARE(kindTag(FontFamily{QStringLiteral("X"), raster, trueType}), tag);
    }

    void order_data() {
        QTest::addColumn<QStringList>("inserted");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("letters") << QStringList{"Noto", "Arial", "DejaVu Sans", "Cantarell"}
                                 << QStringList{"Arial", "Cantarell", "DejaVu Sans", "Noto"};
        QTest::newRow("case does not split the list")
            << QStringList{"b", "C", "a", "B"} << QStringList{"a", "B", "b", "C"};
        QTest::newRow("prefix first") << QStringList{"Arial Unicode MS", "Arial", "Arial Black"}
                                      << QStringList{"Arial", "Arial Black", "Arial Unicode MS"};
        QTest::newRow("digits before letters") << QStringList{"Z003", "C059", "P052", "0xProto"}
                                               << QStringList{"0xProto", "C059", "P052", "Z003"};
    }
    void order() {
        QFETCH(QStringList, inserted);
        QFETCH(QStringList, listed);
        QStringList list;
        for (const QString& s : inserted)
            list.insert(sortedPosition(
                            list.size(), [&](int i) { return list[i]; }, s),
                        s);
        QCOMPARE(list, listed);
    }

    void picturesOfTheKinds() {
        const FontPictures pictures = drawFontPictures();
        const QImage tt = pictures.forTag(84).toImage();
        const QImage r = pictures.forTag(82).toImage();
        const QImage v = pictures.forTag(86).toImage();
        QCOMPARE(pictures.forTag(0).toImage(), v);
        for (const QImage& img : {tt, r, v}) {
            QCOMPARE(img.size(), QSize(11, 11));
            QCOMPARE(img.pixelColor(10, 0), QColor(Qt::white));  // white, not transparent
        }
        QCOMPARE(tt.pixelColor(0, 0), QColor(128, 128, 128));  // grey T behind
        QCOMPARE(tt.pixelColor(10, 3), QColor(Qt::blue));      // blue T down and right
        QCOMPARE(r.pixelColor(3, 5), QColor(Qt::red));
        QCOMPARE(v.pixelColor(5, 9), QColor(Qt::red));
        QVERIFY(tt != r && r != v);
    }

    // Each entry: its picture at (2, 2), its name 17 pixels in.
    void entryDrawing() {
        TestPlatform platform;
        platform.fonts = {
            {"DejaVu Sans", false, true}, {"Fixed", true, false}, {"C059", false, false}};
        TASCII w(platform);
        QComboBox* combo = w.controls().ComboBox1;
        QCOMPARE(itemsOf(combo), (QStringList{"C059", "DejaVu Sans", "Fixed"}));
        auto* delegate = qobject_cast<FontEntryDelegate*>(combo->itemDelegate());
        QVERIFY(delegate);
        for (int i = 0; i < combo->count(); ++i) {
            const int tag = combo->itemData(i).toInt();
            QCOMPARE(tag, (QList<int>{86, 84, 82})[i]);
            QImage canvas(200, 20, QImage::Format_RGB32);
            canvas.fill(Qt::green);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 200, 20);
            option.palette = combo->palette();
            option.state = QStyle::State_Enabled;
            QPainter p(&canvas);
            delegate->paint(&p, option, combo->model()->index(i, 0));
            p.end();
            QCOMPARE(
                canvas.copy(2, 2, 11, 11),
                delegate->pictures().forTag(tag).toImage().convertToFormat(QImage::Format_RGB32));
            // The background is the list's brush; the name starts at x = 17.
            const QColor base = combo->palette().color(QPalette::Base);
            QCOMPARE(canvas.pixelColor(199, 19), base);
            int firstInk = -1;
            for (int x = 13; x < 200 && firstInk < 0; ++x)
                for (int y = 0; y < 20; ++y)
                    if (canvas.pixelColor(x, y) != base) {
                        firstInk = x;
                        break;
                    }
            QVERIFY2(firstInk >= 17 && firstInk <= 19, qPrintable(QString::number(firstInk)));
        }
    }

    // Arial by its exact name; else what the system draws for Arial, then for
    // sans-serif, when the list has it; else the first entry. Only Arial
    // itself changes the grid's font. The design's families are asked of Qt
    // as the installed families drawn for them.
    void initialChoice_data() {
        QTest::addColumn<bool>("withArial");
        QTest::addColumn<QString>("forArial");
        QTest::addColumn<QString>("forSans");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Arial installed") << true << "Arial"
                                         << "DejaVu Sans"
                                         << "Arial";
        QTest::newRow("Arial's stand-in") << false << "DejaVu Sans"
                                          << "Fixed"
                                          << "DejaVu Sans";
        QTest::newRow("stand-in not listed, sans-serif") << false << "Liberation Sans"
                                                         << "Fixed"
                                                         << "Fixed";
        QTest::newRow("no match listed") << false << "Liberation Sans"
                                         << "Cantarell"
                                         << "C059";
        QTest::newRow("no match at all") << false << ""
                                         << ""
                                         << "C059";
    }
    void initialChoice() {
        QFETCH(bool, withArial);
        QFETCH(QString, forArial);
        QFETCH(QString, forSans);
        QFETCH(QString, chosen);
        TestPlatform platform;
        platform.fonts = withArial ? fontFamiliesOfConfig(fontConfig_) : kinds_;
        platform.matches = {{QStringLiteral("Arial"), forArial},
                            {QStringLiteral("sans-serif"), forSans},
                            {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}};
        TASCII w(platform);
        const Ui::TASCII& c = w.controls();
        QCOMPARE(c.ComboBox1->currentText(), chosen);
        QCOMPARE(c.StringGrid1->font().family(),
                 withArial ? QStringLiteral("Arial") : QStringLiteral("DejaVu Sans"));
        // The banner keeps its design font until the user picks: the family
        // drawn for Arial, or the name itself when the system knows none.
        const QString forBanner = forArial.isEmpty() ? QStringLiteral("Arial") : forArial;
        QCOMPARE(c.Label9->font().family(), forBanner);
        QCOMPARE(FontEntryDelegate::listFont().family(), forBanner);
        QCOMPARE(c.StatusBar1->font().family(), QStringLiteral("DejaVu Sans"));
    }

    // fontconfig's own answer: a listed family is itself, any other name is
    // drawn in some listed family.
    void matchingFamilyOfKnownFonts() {
        QCOMPARE(fontconfigMatch(QStringLiteral("Arial"), fontConfig_), QStringLiteral("Arial"));
        QCOMPARE(fontconfigMatch(QStringLiteral("DejaVu Serif"), fontConfig_),
                 QStringLiteral("DejaVu Serif"));
        const QString other = fontconfigMatch(QStringLiteral("No Such Family"), fontConfig_);
        QVERIFY(find(fontFamiliesOfConfig(fontConfig_), other));
        QCOMPARE(fontconfigMatch(QStringLiteral("Arial"), QStringLiteral("/no/such.conf")),
                 QString());
    }

    void noFamilyAtAll() {
        TestPlatform platform;
        TASCII w(platform);
        QCOMPARE(w.controls().ComboBox1->count(), 0);
        QCOMPARE(w.controls().ComboBox1->currentIndex(), -1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The character column paints its background and nothing else.
        TStringGrid* grid = w.controls().StringGrid1;
        grid->verticalScrollBar()->setValue(65);  // "A" at the top
        const QImage cell = grid->viewport()->grab(grid->CellRect(1, 66)).toImage();
        QVERIFY(!cell.isNull());
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) QCOMPARE(cell.pixel(x, y), cell.pixel(0, 0));
        }
    }

    void refusal_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("Spanish")
            << "es"
            << "Oh oh..."
            << "Lamentablemente no puedes seleccionar la fuente \"Arial Unicode MS\". Más de uno "
               "de "
               "sus caracteres suelen colgar el sistema.\nVamos a retirarla de la lista.";
        QTest::newRow("English")
            << "us"
            << "Oh, oh..."
            << "An error occurred when loading Arial Unicode MS. We are removing it from the list.";
    }
    // Picked with the keyboard, as a user would: Down from "Arial".
    void refusal() {
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QString, text);
        test::ShownWindow win(layout, fontFamiliesOfConfig(fontConfig_));
        const Ui::TASCII& c = win.c();
        const TFormLetra& letra = win.letra;
        QCOMPARE(itemsOf(c.ComboBox1).mid(0, 3),
                 (QStringList{"Arial", "Arial Unicode MS", "DejaVu Math TeX Gyre"}));
        const int before = c.ComboBox1->count();

        QString shownTitle, shownText;
        test::WhenModal<QMessageBox> watcher([&](QMessageBox* box) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            box->accept();
        });
        c.ComboBox1->setFocus();
        QTest::keyClick(c.ComboBox1, Qt::Key_Down);
        QVERIFY(watcher.ran());
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, text);
        QCOMPARE(c.ComboBox1->count(), before - 1);
        QCOMPARE(c.ComboBox1->findText(QStringLiteral("Arial Unicode MS")), -1);
        QCOMPARE(c.ComboBox1->currentText(), QStringLiteral("DejaVu Math TeX Gyre"));
        // Banner and preview keep the font they had.
        QCOMPARE(c.Label9->font().family(), QStringLiteral("Arial"));
        QCOMPARE(letra.Panel1->font().family(), QStringLiteral("Arial"));
    }

    // With fewer than three entries there is no third to move to: the
    // selection goes to a remaining entry.
    void refusalInAShortList() {
        TestPlatform platform;
        platform.fonts = {{"Arial", false, true}, {"Arial Unicode MS", false, true}};
        TASCII w(platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QComboBox* combo = w.controls().ComboBox1;
        test::WhenModal<QMessageBox> watcher([](QMessageBox* box) { box->accept(); });
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QVERIFY(watcher.ran());
        QCOMPARE(itemsOf(combo), QStringList{"Arial"});
        QCOMPARE(combo->currentIndex(), 0);
    }

    // Any other family, "arial unicode ms" included, goes to the banner and the preview.
    void pickApplies_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("lower-case look-alike") << "arial unicode ms";
        QTest::newRow("another family") << "DejaVu Serif";
    }
    void pickApplies() {
        QFETCH(QString, family);
        test::ShownWindow win(
            QStringLiteral("us"),
            {{"Arial", false, true}, {family, false, true}, {"Zeta", false, true}});
        const Ui::TASCII& c = win.c();
        const TFormLetra& letra = win.letra;
        // A box would block the pick; the watcher closes it and tells.
        test::WhenModal<QMessageBox> watcher([](QMessageBox* box) { box->reject(); });
        c.ComboBox1->setFocus();
        QTest::keyClick(c.ComboBox1, Qt::Key_Down);
        QVERIFY(!watcher.ran());
        QCOMPARE(c.ComboBox1->count(), 3);
        QCOMPARE(c.ComboBox1->currentText(), family);
        QCOMPARE(c.Label9->font().family(), family);
        QCOMPARE(letra.Panel1->font().family(), family);
        // Both draw with that family alone, as the character column does:
        // the same glyph everywhere, never one borrowed from another family.
        QVERIFY(c.Label9->font().styleStrategy() & QFont::NoFontMerging);
        QVERIFY(letra.Panel1->font().styleStrategy() & QFont::NoFontMerging);
        QVERIFY(c.StringGrid1->hasFocus());
    }
};

QTEST_MAIN(TestFontKinds)
#include "tst_fontkinds.moc"
