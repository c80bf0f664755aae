// The program's icon: the installed theme's when it has one, else the
// program's own drawing.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/Pictures.h"

using namespace glifora;

class TestProgramIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawingWithoutTheme() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("none"));
        const QImage icon = programIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixelColor(1, 1), QColor(255, 255, 0));  // the yellow square
    }

    void themeIcon() {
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
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("test-theme"));
        const QImage icon = programIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.pixelColor(1, 1), QColor(0, 128, 0));
    }
};

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
