// The table, the preview and the keyboard picture as they are drawn, read
// from their pixels: grid lines of whole device pixels, the character on its
// row's baseline, caps printed at least as large as the interface font, and
// glyphs of fonts with a tall line whole in their cells and in the preview.
// CTest runs this suite with several font sets (chosen by FONTCONFIG_FILE)
// at several QT_SCALE_FACTOR values.
#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "ShownWindow.h"
#include "TextFit.h"
#include "app/Application.h"
#include "keyboard/KeyboardPicture.h"
#include "keyboard/KeyboardWindow.h"
#include "platform/linux/FontCatalog.h"
#include "rules/BuiltinGeometries.h"
#include "rules/PreviewPlacement.h"
#include "table/CharacterTable.h"

using namespace glifora;
using glifora::test::ShownWindow;

namespace {

std::vector<FontFamily> setFamilies;

QImage shotOf(QWidget* w) {
    const qreal ratio = w->devicePixelRatioF();
    QImage shot(w->size() * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::white);
    w->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// A rectangle of widget pixels in the image's device pixels: the pixels
// whose centres lie inside it.
QRect devicePixels(const QRect& r, qreal ratio) {
    return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                 QPoint(qRound((r.right() + 1) * ratio) - 1, qRound((r.bottom() + 1) * ratio) - 1));
}

// The device pixels of a part of an image darker than half the way from
// `background` to black: a text's ink, without the faint edge of its
// smoothing.
QRect darkInk(const QImage& image, const QRect& part, QColor background) {
    const int limit = qGray(background.rgb()) / 2;
    QRect ink;
    const QRect inside = part.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < limit)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The pixels of a line of an image: `count` of them from `from` by `step`.
QList<QRgb> lineOf(const QImage& image, QPoint from, QPoint step, int count) {
    QList<QRgb> line;
    for (QPoint at = from; count-- > 0 && image.rect().contains(at); at += step)
        line << image.pixel(at);
    return line;
}

// The lengths of the runs of one colour along a line of pixels.
QList<int> runsOf(const QList<QRgb>& line, QRgb color) {
    QList<int> runs;
    int run = 0;
    for (QRgb c : line) {
        if (c == color) {
            ++run;
        } else if (run) {
            runs << run;
            run = 0;
        }
    }
    if (run)
        runs << run;
    return runs;
}

QString listed(const QList<int>& runs) {
    QStringList texts;
    for (int run : runs) texts << QString::number(run);
    return texts.join(u' ');
}

void chooseFamily(ShownWindow& win, const QString& family) {
    QComboBox* list = win.c().ComboBox1;
    const int index = list->findText(family);
    QVERIFY2(index >= 0, qPrintable(family));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

}  // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        setFamilies = installedFontFamilies();
        QVERIFY(!setFamilies.empty());
        qInfo("scale factor %s, %d families", qgetenv("QT_SCALE_FACTOR").constData(),
              int(setFamilies.size()));
    }

    // Every grid line, across the cells and in the header, is the same
    // whole number of device pixels wide: one up to a scale of two, then two.
    // Selected cells are among them: their colour reaches the line on each
    // side, never a seam of another colour.
    void gridLines() {
        const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
        const QHash<QByteArray, int> widths{{"", 1}, {"1", 1}, {"1.25", 1}, {"1.5", 1}, {"2", 2}};
        QVERIFY2(widths.contains(scale), scale.constData());
        const int width = widths.value(scale);

        TStringGrid grid;
        grid.resize(480, 300);
        grid.setSelection(TGridRect{1, 3, 3, 5});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(TStringGrid::gridLineWidth(grid.devicePixelRatioF()), width);
        // The whole grid drawn, frame and header included: its cells start
        // at the frame's width, a fraction of a device pixel at some scales.
        const QImage whole = shotOf(&grid);
        const qreal ratio = whole.devicePixelRatio();
        QImage cells = whole.copy(devicePixels(
            QRect(grid.viewport()->mapTo(&grid, QPoint(0, 0)), grid.viewport()->size()), ratio));
        cells.setDevicePixelRatio(ratio);
        const QRgb base = grid.palette().color(QPalette::Base).rgb();
        const QRgb highlight = grid.palette().color(QPalette::Highlight).rgb();
        QStyleOptionViewItem option;
        const QRgb line = QColor::fromRgba(static_cast<QRgb>(grid.style()->styleHint(
                                               QStyle::SH_Table_GridLineColor, &option, &grid)))
                              .rgb();

        // Across rows 1 (unselected) and 4 (selected from column 1 to 3),
        // down columns 0 and 2 (selected from row 3 to 5), over the cells
        // that are drawn.
        const int across = qRound((grid.CellRect(5, 1).right() + 1) * ratio);
        const int down = cells.height();
        struct Scan {
            QString name;
            QList<QRgb> pixels;
        };
        const auto centre = [&](int col, int row) {
            return devicePixels(grid.CellRect(col, row), ratio).center();
        };
        const std::vector<Scan> scans{
            {"across row 1", lineOf(cells, {0, centre(0, 1).y()}, {1, 0}, across)},
            {"across row 4", lineOf(cells, {0, centre(0, 4).y()}, {1, 0}, across)},
            {"down column 0", lineOf(cells, {centre(0, 1).x(), 0}, {0, 1}, down)},
            {"down column 2", lineOf(cells, {centre(2, 1).x(), 0}, {0, 1}, down)}};
        for (const Scan& scan : scans) {
            const QList<int> runs = runsOf(scan.pixels, line);
            QVERIFY2(runs.size() >= 5,
                     qPrintable(scan.name + QStringLiteral(": lines of ") + listed(runs)));
            for (int run : runs)
                QVERIFY2(run == width,
                         qPrintable(scan.name + QStringLiteral(": lines of ") + listed(runs)));
            for (int i = 0; i < scan.pixels.size(); ++i) {
                const QRgb c = scan.pixels[i];
                QVERIFY2(
                    c == line || c == base || c == highlight,
                    qPrintable(
                        QStringLiteral("%1: colour %2 at %3").arg(scan.name).arg(c, 8, 16).arg(i)));
            }
        }

        // The header's lines between its sections and under them.
        QHeaderView* header = grid.horizontalHeader();
        const QImage head = shotOf(header);
        const QRgb mid = header->palette().color(QPalette::Mid).rgb();
        const QList<int> between = runsOf(
            lineOf(head, {0, head.height() / 2}, {1, 0}, qRound(header->length() * ratio)), mid);
        QVERIFY2(between.size() == TStringGrid::ColCount, qPrintable(listed(between)));
        for (int run : between) QCOMPARE(run, width);
        const QList<int> under = runsOf(
            lineOf(head, {qRound(header->sectionSize(0) * ratio / 2), 0}, {0, 1}, head.height()),
            mid);
        QCOMPARE(under, QList<int>{width});
    }

    // A plain letter in the character column stands on the baseline of the
    // row's other texts, in each family of the set that has it.
    void baseline_data() {
        QTest::addColumn<QString>("family");
        for (const FontFamily& f : setFamilies) {
            const QRawFont raw = QRawFont::fromFont(QFont(f.name));
            if (raw.isValid() && raw.familyName() == f.name && raw.supportsCharacter(u'H'))
                QTest::newRow(qPrintable(f.name)) << f.name;
        }
    }
    void baseline() {
        QFETCH(QString, family);
        ShownWindow win(QStringLiteral("us"), setFamilies);
        chooseFamily(win, family);
        TStringGrid* grid = win.grid();
        constexpr int row = 'H' + 1;
        grid->setCells(3, row, QStringLiteral("H"));
        grid->scrollTo(grid->model()->index(row - 1, 0));
        const QImage shot = shotOf(grid->viewport());
        const qreal ratio = shot.devicePixelRatio();
        const QColor base = grid->palette().color(QPalette::Base);
        const QRect character = darkInk(shot, devicePixels(grid->CellRect(1, row), ratio), base);
        const QRect text = darkInk(shot, devicePixels(grid->CellRect(3, row), ratio), base);
        QVERIFY(!character.isEmpty());
        QVERIFY(!text.isEmpty());
        QCOMPARE(character.bottom(), text.bottom());
    }

    // At the keyboard window's first size each cap's text is drawn at least
    // as large as the interface font draws it: a named key's name, and a
    // letter; with the application's own font and with a larger one, in
    // both languages.
    void capLabels_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("pixels");  // of the application's font; 0: as it is
        QTest::newRow("es") << "es" << 0;
        QTest::newRow("us") << "us" << 0;
        QTest::newRow("es, 18 pixels") << "es" << 18;
        QTest::newRow("us, 16 pixels") << "us" << 16;
    }
    void capLabels() {
        QFETCH(QString, layout);
        QFETCH(int, pixels);
        const QFont appFont = QApplication::font();
        std::optional<QFont> restore;
        if (pixels > 0) {
            QFont larger = appFont;
            larger.setPixelSize(pixels);
            QApplication::setFont(larger);
            restore = appFont;
        }
        const auto back = qScopeGuard([&] {
            if (restore)
                QApplication::setFont(*restore);
        });
        TestPlatform platform(layout);
        const auto keymap = platform.activeLayout();
        KeyboardWindow window(keymap, builtinGeometry(builtinKeyboardFor(*keymap)),
                              layout == QLatin1String("es"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KeyboardPicture* picture = window.picture();
        QCOMPARE(picture->size(), picture->sizeHint());
        // The least size is one pixel per millimetre.
        qInfo("first size %dx%d, %.2f pixels per millimetre, with a font of %d pixels",
              window.width(), window.height(),
              double(picture->width() - 8) / (picture->minimumSizeHint().width() - 8),
              QFontInfo(picture->font()).pixelSize());
        const QImage shot = shotOf(picture);
        const qreal ratio = shot.devicePixelRatio();
        const QFont font = picture->font();
        const QColor face(0xF7, 0xF7, 0xF7);

        QStringList small;
        for (const char* name : {"TAB", "RTRN", "LFSH", "ESC", "FK12", "BKSP", "AC01"}) {
            const auto& keys = picture->keys();
            const auto key = std::find_if(keys.begin(), keys.end(), [&](const auto& k) {
                return k.name == QLatin1String(name);
            });
            QVERIFY2(key != keys.end(), name);
            const std::size_t index = std::size_t(key - keys.begin());
            const QString text = key->cap.name.isEmpty() ? key->cap.shifted : key->cap.name;
            QVERIFY2(!text.isEmpty(), name);
            // Inside the cap's outline.
            const QRect cap =
                devicePixels(picture->keyRect(index).toAlignedRect(), ratio).adjusted(3, 3, -3, -3);
            const QRect ink = darkInk(shot, cap, face);

            // The same text in the interface font at its own size.
            QImage alone(QSize(400, 200) * ratio, QImage::Format_RGB32);
            alone.setDevicePixelRatio(ratio);
            alone.fill(face);
            QPainter p(&alone);
            p.setFont(font);
            p.setPen(Qt::black);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.drawText(QPointF(20, 100), text);
            p.end();
            const QRect reference = darkInk(alone, alone.rect(), face);
            // As tall; as wide but for a pixel of smoothing where the text
            // starts between two pixels.
            if (ink.height() < reference.height() || ink.width() < reference.width() - 1)
                small << QStringLiteral("%1 \"%2\": %3x%4 device pixels, the font draws %5x%6")
                             .arg(QLatin1String(name), text)
                             .arg(ink.width())
                             .arg(ink.height())
                             .arg(reference.width())
                             .arg(reference.height());
        }
        QVERIFY2(small.isEmpty(), qPrintable(small.join(u'\n')));
    }

    // With a font whose line is far taller than a cell (Noto Naskh Arabic and
    // its interface form), every code's character, or the font's sign for
    // one it lacks, lies whole inside its cell and inside the preview.
    void tallFonts_data() {
        QTest::addColumn<QString>("family");
        bool any = false;
        for (const FontFamily& f : setFamilies) {
            if (f.name.contains(QLatin1String("Arabic"))) {
                QTest::newRow(qPrintable(f.name)) << f.name;
                any = true;
            }
        }
        if (!any)
            QTest::newRow("none in this set") << QString();
    }
    void tallFonts() {
        QFETCH(QString, family);
        if (family.isEmpty())
            QSKIP("The font set has no Arabic family");
        ShownWindow win(QStringLiteral("us"), setFamilies);
        chooseFamily(win, family);
        TStringGrid* grid = win.grid();
        const qreal ratio = grid->devicePixelRatioF();
        QStringList cut;
        cut << test::cutCharacterCells(grid, ratio);
        for (int code = 0; code < 256; ++code) {
            win.letra.setCharacter(code);
            const QImage shot = shotOf(win.letra.Panel1);
            const QString outside =
                test::inkOutside(shot, win.letra.Panel1->rect().adjusted(1, 1, -1, -1));
            if (!outside.isEmpty())
                cut << QStringLiteral("preview of %1: %2").arg(code).arg(outside);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

// The settings go to a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Application app(argc, argv);
    TestDrawing test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_drawing.moc"
