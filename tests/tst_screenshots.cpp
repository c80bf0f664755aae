// Every picture that the AppStream metainfo and the README show is in
// docs/screenshots of the source tree, and is a picture.
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral(GLIFORA_SOURCE_DIR);

// The names of docs/screenshots/ a file gives, in order, once each.
QStringList screenshotsNamed(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression named(QStringLiteral("docs/screenshots/([\\w.-]+)"));
    QStringList names;
    for (const QRegularExpressionMatch& m : named.globalMatch(text))
        if (!names.contains(m.captured(1)))
            names << m.captured(1);
    return names;
}

}  // namespace

class TestScreenshots : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namedPicturesExist_data() {
        QTest::addColumn<QString>("file");
        QStringList files{QStringLiteral("README.md")};
        const QDir data(kSource + QStringLiteral("/data"));
        for (const QString& metainfo :
             data.entryList({QStringLiteral("*.metainfo.xml"), QStringLiteral("*.metainfo.xml.in")},
                            QDir::Files))
            files << QStringLiteral("data/") + metainfo;
        QVERIFY(files.size() > 1);  // the README and a metainfo file at least
        for (const QString& file : files) QTest::newRow(qPrintable(file)) << file;
    }
    void namedPicturesExist() {
        QFETCH(QString, file);
        const QStringList names = screenshotsNamed(kSource + QLatin1Char('/') + file);
        QVERIFY2(!names.isEmpty(), "it shows no screenshot");
        QStringList missing;
        for (const QString& name : names) {
            QImageReader picture(kSource + QStringLiteral("/docs/screenshots/") + name);
            if (picture.size().isEmpty())
                missing << name + QStringLiteral(": ") + picture.errorString();
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
