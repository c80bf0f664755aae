// The keyboard registry's entries, parsed or read from their cache file: the
// cache never gives an answer the registry would not.
#include <QtTest>

#include "platform/xkb/LayoutRegistry.h"

using namespace glifora;

namespace {

QByteArray registryXml(const QByteArray& spanishLanguage) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE xkbConfigRegistry SYSTEM "xkb.dtd">
<xkbConfigRegistry version="1.1">
  <modelList/>
  <layoutList>
    <layout>
      <configItem>
        <name>es</name>
        <description>Spanish</description>
        <countryList><iso3166Id>ES</iso3166Id></countryList>
        <languageList><iso639Id>)" +
           spanishLanguage + R"(</iso639Id></languageList>
      </configItem>
      <variantList>
        <variant>
          <configItem>
            <name>cat</name>
            <description>Catalan (Spain, with middle-dot L)</description>
            <languageList><iso639Id>cat</iso639Id></languageList>
          </configItem>
        </variant>
      </variantList>
    </layout>
    <layout>
      <configItem>
        <name>latam</name>
        <description>Spanish (Latin American)</description>
        <countryList><iso3166Id>AR</iso3166Id><iso3166Id>MX</iso3166Id></countryList>
        <languageList><iso639Id>spa</iso639Id></languageList>
      </configItem>
    </layout>
  </layoutList>
  <optionList/>
</xkbConfigRegistry>
)";
}

const std::vector<RegistryEntry> Expected{
    {"es", "", "Spanish", "spa", "ES"},
    {"es", "cat", "Catalan (Spain, with middle-dot L)", "cat",
     "ES"},  // a variant keeps its layout's countries
    {"latam", "", "Spanish (Latin American)", "spa", ""},
};

QString languageOf(const std::vector<RegistryEntry>& entries, const QString& layout) {
    for (const RegistryEntry& e : entries)
        if (e.layout == layout && e.variant.isEmpty())
            return e.language;
    return {};
}

}  // namespace

class TestLayoutRegistry : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString root_, cache_;

    void writeRegistry(const QByteArray& xml) {
        QFile f(root_ + "/rules/evdev.xml");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(xml), xml.size());
    }
    QByteArray cacheFile() const {
        QFile f(cache_ + "/layout-registry");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setCacheFile(const QByteArray& data) {
        QFile f(cache_ + "/layout-registry");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        root_ = dir_.path() + "/xkb";
        cache_ = dir_.path() + "/cache/Glifora";
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(root_ + "/rules"));
        writeRegistry(registryXml("spa"));
    }

    void parsed() { QCOMPARE(parseRegistry(root_), Expected); }

    // The first read parses and writes the cache; the next one reads it: a
    // language changed in the cache file by hand is what it then answers.
    void cacheIsWrittenThenRead() {
        QCOMPARE(registryEntries(root_, cache_), Expected);
        QByteArray data = cacheFile();
        QVERIFY(data.contains("\tspa\tES\n"));
        setCacheFile(data.replace("\tspa\tES\n", "\tglg\tES\n"));
        QCOMPARE(languageOf(registryEntries(root_, cache_), "es"), QStringLiteral("glg"));
    }

    // A registry changed after the cache was written is parsed again, even
    // when its size stays the same.
    void changedRegistry_data() {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("padding");
        QTest::addColumn<bool>("touch");
        QTest::newRow("other size") << QByteArray("eus") << QByteArray("\n\n") << false;
        QTest::newRow("same size, later time") << QByteArray("por") << QByteArray() << true;
    }
    void changedRegistry() {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, padding);
        QFETCH(bool, touch);
        QCOMPARE(registryEntries(root_, cache_), Expected);
        const QString path = root_ + "/rules/evdev.xml";
        const QDateTime before = QFileInfo(path).lastModified();
        writeRegistry(registryXml(language) + padding);
        if (touch) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
        }
        QCOMPARE(languageOf(registryEntries(root_, cache_), "es"), QString::fromLatin1(language));
        QCOMPARE(languageOf(parseRegistry(root_), "es"), QString::fromLatin1(language));
    }

    // An extras file appearing beside the registry is a change too.
    void extrasAppear() {
        QCOMPARE(registryEntries(root_, cache_).size(), Expected.size());
        QByteArray extras = registryXml("spa");
        extras.replace("<name>es</name>", "<name>ex</name>")
            .replace("<name>latam</name>", "<name>lx</name>");
        QFile f(root_ + "/rules/evdev.extras.xml");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(extras);
        f.close();
        QCOMPARE(registryEntries(root_, cache_), parseRegistry(root_));
        QCOMPARE(languageOf(registryEntries(root_, cache_), "lx"), QStringLiteral("spa"));
    }

    // A damaged cache file is ignored and written anew.
    void damagedCache_data() {
        QTest::addColumn<int>("cut");  // bytes kept of the good file; -1 replaces it
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("empty") << 0 << QByteArray();
        QTest::newRow("header only") << 26 << QByteArray();
        QTest::newRow("cut in an entry") << -2 << QByteArray();
        QTest::newRow("no end line") << -4 << QByteArray();
        QTest::newRow("garbage") << -1 << QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0", 10);
    }
    void damagedCache() {
        QFETCH(int, cut);
        QFETCH(QByteArray, replacement);
        QCOMPARE(registryEntries(root_, cache_), Expected);
        const QByteArray good = cacheFile();
        QVERIFY(!good.isEmpty());
        if (cut == -1)
            setCacheFile(replacement);
        else if (cut == -2)
            setCacheFile(good.left(good.indexOf("Catalan")));
        else if (cut == -4)
            setCacheFile(good.left(good.size() - 4));
        else
            setCacheFile(good.left(cut));
        QCOMPARE(registryEntries(root_, cache_), Expected);
        QCOMPARE(cacheFile(), good);
    }

    // An entry count that disagrees with the lines is damage as well.
    void wrongCount() {
        QCOMPARE(registryEntries(root_, cache_), Expected);
        QByteArray data = cacheFile();
        setCacheFile(data.replace("entries 3\n", "entries 2\n"));
        QCOMPARE(registryEntries(root_, cache_), Expected);
    }

    // A cache that cannot be written costs only time.
    void unwritableCache() {
        QFile blocker(dir_.path() + "/cache");
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder would go
        blocker.close();
        QCOMPARE(registryEntries(root_, cache_), Expected);
        QCOMPARE(registryEntries(root_, cache_), Expected);
        QCOMPARE(registryEntries(root_, QString()), Expected);
    }

    // No registry: no entries, and nothing cached that would outlive it.
    void missingRegistry() {
        QVERIFY(QFile::remove(root_ + "/rules/evdev.xml"));
        QVERIFY(registryEntries(root_, cache_).empty());
        QVERIFY(cacheFile().isEmpty());
        writeRegistry(registryXml("spa"));
        QCOMPARE(registryEntries(root_, cache_), Expected);
    }
};

QTEST_GUILESS_MAIN(TestLayoutRegistry)
#include "tst_layoutregistry.moc"
