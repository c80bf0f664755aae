// The program's icon: its own artwork at every size a window icon is shown,
// with no font at all (the suite runs on an empty font set) and whatever
// icon theme is set.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/Pictures.h"

using namespace glifora;

namespace {

bool isBlue(QRgb c) {
    return qAlpha(c) > 200 && qBlue(c) > 150 && qRed(c) < 90 && qGreen(c) < 130;
}
bool isRed(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isYellow(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 110;
}

// Where the icon's colours are: how many pixels of each, and the mean column
// of the blue and red ones.
struct Colours {
    int blue = 0, red = 0, yellow = 0;
    double blueX = 0, redX = 0;
};

Colours coloursOf(const QImage& image) {
    Colours c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (isBlue(p)) {
                ++c.blue;
                c.blueX += x;
            } else if (isRed(p)) {
                ++c.red;
                c.redX += x;
            } else if (isYellow(p)) {
                ++c.yellow;
            }
        }
    if (c.blue)
        c.blueX /= c.blue;
    if (c.red)
        c.redX /= c.red;
    return c;
}

}  // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void artwork_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64}) QTest::addRow("%d pixels", size) << size;
    }

    // Drawn for each size, not scaled: a blue A on the left, a red question
    // mark on the right, on a yellow square.
    void artwork() {
        QFETCH(int, size);
        const QIcon icon = programIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        const Colours c = coloursOf(image);
        const int area = size * size;
        QVERIFY2(c.yellow > area / 4, qPrintable(QString::number(c.yellow)));
        QVERIFY2(c.blue > area / 12, qPrintable(QString::number(c.blue)));
        QVERIFY2(c.red > area / 40, qPrintable(QString::number(c.red)));
        QVERIFY(c.blueX < size / 2.0);
        QVERIFY(c.redX > size / 2.0);
    }

    // A doubled screen gets the picture drawn for twice the size.
    void sharpOnADoubledScreen() {
        const QIcon icon = programIcon();
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }

    // An icon theme holding another picture under the program's name
    // changes nothing: the window shows the program's own artwork.
    void sameUnderAnyTheme() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString theme = dir.filePath("test-theme");
        QVERIFY(QDir().mkpath(theme + "/32x32/apps"));
        QFile index(theme + "/index.theme");
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(
            "[Icon Theme]\nName=test-theme\nDirectories=32x32/apps\n\n"
            "[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage green(32, 32, QImage::Format_ARGB32);
        green.fill(QColor(0, 128, 0));
        QVERIFY(green.save(theme + "/32x32/apps/org.glifora.Glifora.png"));
        const QStringList paths = QIcon::themeSearchPaths();
        const QString name = QIcon::themeName();
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("test-theme"));
        QVERIFY(QIcon::hasThemeIcon(QStringLiteral("org.glifora.Glifora")));
        const QImage image = programIcon().pixmap(32, 32).toImage();
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(name);
        const Colours c = coloursOf(image);
        QVERIFY(c.yellow > 32 * 32 / 4);
        QVERIFY(c.blue > 0);
    }
};

int main(int argc, char** argv) {
    // Before Qt reads fontconfig: the icon must need no font.
    qputenv("FONTCONFIG_FILE", GLIFORA_TEST_DATA "/no-fonts.conf");
    QApplication app(argc, argv);
    TestProgramIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programicon.moc"
