// The character index kept in the cache folder: read back from its bytes it
// answers every search as the built one; a file of another version, cut
// short or damaged is never used, and is written anew.
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <memory>

#include "find/CharacterIndexCache.h"
#include "platform/test/TestPlatform.h"
#include "rules/CharacterIndex.h"

using namespace glifora;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

class TestCharacterIndexCache : public QObject {
    Q_OBJECT
    TestPlatform platform_;
    std::unique_ptr<CharacterIndex> built_;
    QByteArray bytes_;
    std::unique_ptr<QTemporaryDir> cache_;

private Q_SLOTS:
    void initTestCase() {
        built_ = std::make_unique<CharacterIndex>(platform_.characterData());
        bytes_ = built_->toBytes();
        QVERIFY(bytes_.size() > 100000);
    }

    // Each case in an empty cache folder of its own.
    void init() {
        cache_ = std::make_unique<QTemporaryDir>();
        QVERIFY(cache_->isValid());
        qputenv("XDG_CACHE_HOME", cache_->path().toUtf8());
        QVERIFY(CharacterIndexCache::path().startsWith(cache_->path()));
    }

    void sameAnswers_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("onlyTyped");
        QTest::addColumn<bool>("spanish");
        const auto row = [](const char* line, bool onlyTyped = false) {
            for (const bool spanish : {true, false})
                QTest::addRow("%s %s%s", line, spanish ? "es" : "en", onlyTyped ? " typed" : "")
                    << QString::fromUtf8(line) << onlyTyped << spanish;
        };
        row("e");            // a single letter: a hundred thousand results
        row("a con tilde");  // Spanish letter names
        row("arrow up");
        row("eñe");
        row("bandera españa");  // emoji sequences
        row("flag spain");
        row("👍");                           // a character pasted: its relatives and sequences
        row("elipsys");                     // misspelt
        row("cjk unified ideograph 4e00");  // a named range
        row("U+20AC");
        row("heart");
        row("", true);
        row("raya", true);
    }
    // Read back from its bytes, the index finds the same, in the same
    // order, and names and keyword lists alike.
    void sameAnswers() {
        QFETCH(QString, line);
        QFETCH(bool, onlyTyped);
        QFETCH(bool, spanish);
        const std::unique_ptr<CharacterIndex> back =
            CharacterIndex::fromBytes(platform_.characterData(), bytes_);
        QVERIFY(back);
        const auto rank = [](char32_t c) { return c < 0x80 ? 0 : c < 0x100 ? 2 : 3; };
        const SearchResult a = built_->find(line, rank, onlyTyped, spanish);
        const SearchResult b = back->find(line, rank, onlyTyped, spanish);
        QVERIFY(a.codes == b.codes);
        QCOMPARE(b.corrected, a.corrected);
        QVERIFY(onlyTyped || !a.codes.empty());
        for (std::size_t i = 0; i < std::min<std::size_t>(a.codes.size(), 20); ++i) {
            QCOMPARE(back->name(a.codes[i], spanish), built_->name(a.codes[i], spanish));
            QCOMPARE(back->keywords(a.codes[i], spanish), built_->keywords(a.codes[i], spanish));
        }
        QCOMPARE(back->toBytes(), bytes_);
    }

    void misspeltIsCorrected() {
        const auto rank = [](char32_t) { return 3; };
        QVERIFY(!built_->find(QStringLiteral("elipsys"), rank, false, false).corrected.isEmpty());
    }

    // Bytes cut anywhere or of another layout make no index.
    void damagedBytes_data() {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("flip");
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("head only") << 12 << -1;
        QTest::newRow("cut in half") << -2 << -1;
        QTest::newRow("last byte gone") << -3 << -1;
        QTest::newRow("another layout") << -1 << 4;
        QTest::newRow("another character count") << -1 << 8;
        QTest::newRow("a table's size") << -1 << 13;
    }
    void damagedBytes() {
        QFETCH(int, cut);
        QFETCH(int, flip);
        QByteArray bytes = bytes_;
        if (cut == -2)
            bytes.truncate(bytes.size() / 2);
        else if (cut == -3)
            bytes.chop(1);
        else if (cut >= 0)
            bytes.truncate(cut);
        if (flip >= 0)
            bytes[flip] = static_cast<char>(bytes[flip] ^ 0x40);
        QVERIFY(!CharacterIndex::fromBytes(platform_.characterData(), bytes));
    }

    // The first opening writes the file once the event loop runs; the next
    // reads it.
    void writtenThenRead() {
        const QString path = CharacterIndexCache::path();
        {
            // Its window gone before the event loop ran: nothing written.
            QObject gone;
            const auto index = CharacterIndexCache::open(platform_.characterData(), &gone);
        }
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!CharacterIndexCache::read(platform_.characterData()));
        QObject context;
        const std::unique_ptr<CharacterIndex> first =
            CharacterIndexCache::open(platform_.characterData(), &context);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QThreadPool::globalInstance()->waitForDone();
        const QByteArray file = fileBytes(path);
        QVERIFY(file.startsWith(CharacterIndexCache::head(platform_.characterData())));
        QVERIFY(file.endsWith(bytes_));
        const std::unique_ptr<CharacterIndex> read =
            CharacterIndexCache::read(platform_.characterData());
        QVERIFY(read);
        QCOMPARE(read->toBytes(), bytes_);
    }

    // A file of another format, of other data, cut short, with a byte
    // changed or too large is not used: the index is built and its file
    // written anew.
    void badFileRebuilt_data() {
        QTest::addColumn<QString>("damage");
        for (const char* d : {"format", "data version", "tables", "cut short", "byte changed",
                              "trailing bytes", "no head", "too large"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void badFileRebuilt() {
        QFETCH(QString, damage);
        const CharacterData& data = platform_.characterData();
        const QString path = CharacterIndexCache::path();
        CharacterIndexCache::write(*built_);
        QByteArray file = fileBytes(path);
        const QByteArray head = CharacterIndexCache::head(data);
        QVERIFY(file.startsWith(head));
        const QList<QByteArray> parts = head.split(' ');  // name, format, version, tables
        if (damage == "format")
            file.replace(0, head.size(), QByteArray(head).replace(" " + parts[1] + " ", " 999 "));
        else if (damage == "data version")
            file.replace(0, head.size(),
                         QByteArray(head).replace(parts[2], "ICU_1.0,_Unicode_1.0"));
        else if (damage == "tables")
            file.replace(0, head.size(), QByteArray(head).replace(parts[3], "0"));
        else if (damage == "cut short")
            file.chop(1000);
        else if (damage == "byte changed")
            file[file.size() - 5000] = static_cast<char>(file[file.size() - 5000] ^ 1);
        else if (damage == "trailing bytes")
            file += "more";
        else if (damage == "no head")
            file = bytes_;
        else if (damage == "too large")
            file += QByteArray(CharacterIndexCache::MaxBytes, 'x');
        writeFile(path, file);
        QVERIFY(!CharacterIndexCache::read(data));

        QObject context;
        const std::unique_ptr<CharacterIndex> index = CharacterIndexCache::open(data, &context);
        QCOMPARE(index->toBytes(), bytes_);
        QTRY_VERIFY_WITH_TIMEOUT(fileBytes(path) != file, 10000);
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(CharacterIndexCache::read(data));
    }
};

QTEST_GUILESS_MAIN(TestCharacterIndexCache)
#include "tst_characterindexcache.moc"
