// ICU's answers kept in their cache file: an answer is asked of ICU once
// per ICU library, and the file never gives what ICU would not.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/xkb/IcuAnswers.h"

using namespace glifora;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// An ICU stand-in that counts the questions it is asked.
struct Asker {
    int asked = 0;
    QString answer;
    QString operator()(const QStringList& question, const QString& cacheDir) {
        return cachedIcuAnswer(
            question,
            [this] {
                ++asked;
                return answer;
            },
            cacheDir);
    }
};

}  // namespace

class TestIcuAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void askedOnceThenRead() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cacheDir = dir.filePath("new/cache");
        Asker icu{0, "3082"};
        QCOMPARE(icu({"lcid", "spa", "ES"}, cacheDir), QString("3082"));
        QCOMPARE(icu.asked, 1);
        icu.answer = "other";
        QCOMPARE(icu({"lcid", "spa", "ES"}, cacheDir), QString("3082"));
        QCOMPARE(icu.asked, 1);
        // Another question is asked and kept beside the first.
        icu.answer = "español (España)";
        QCOMPARE(icu({"name", "3082", "es_ES"}, cacheDir), QString("español (España)"));
        QCOMPARE(icu({"lcid", "spa", "ES"}, cacheDir), QString("3082"));
        QCOMPARE(icu({"name", "3082", "es_ES"}, cacheDir), QString("español (España)"));
        QCOMPARE(icu.asked, 2);
    }

    // Questions whose words join the same way are still told apart, and
    // words with spaces, tabs or newlines are kept.
    void wordsKeptApart() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QList<QStringList> questions{{"lcid", "a b", "c"}, {"lcid", "a", "b c"},
                                           {"lcid", "a\tb"},     {"lcid", "a\nb"},
                                           {"lcid", "a", ""},    {"lcid", "a"}};
        Asker icu;
        for (int i = 0; i < questions.size(); ++i) {
            icu.answer = QString::number(i);
            QCOMPARE(icu(questions[i], dir.path()), QString::number(i));
        }
        for (int i = 0; i < questions.size(); ++i)
            QCOMPARE(icu(questions[i], dir.path()), QString::number(i));
        QCOMPARE(icu.asked, questions.size());
    }

    // An answer the file cannot hold, or none, is given but asked again.
    void answersNotKept_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << "";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("newline") << "a\nb";
    }
    void answersNotKept() {
        QFETCH(QString, answer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Asker icu{0, answer};
        QCOMPARE(icu({"name", "1"}, dir.path()), answer);
        QCOMPARE(icu({"name", "1"}, dir.path()), answer);
        QCOMPARE(icu.asked, 2);
    }

    // A file written with another ICU library is not read: its answers may
    // differ.
    void otherIcuLibrary_data() {
        QTest::addColumn<QByteArray>("field");  // which part of the library's line
        QTest::newRow("version") << QByteArray("version");
        QTest::newRow("path") << QByteArray("path");
        QTest::newRow("size") << QByteArray("size");
        QTest::newRow("time") << QByteArray("time");
        QTest::newRow("inode") << QByteArray("inode");
    }
    void otherIcuLibrary() {
        QFETCH(QByteArray, field);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("icu-answers");
        Asker icu{0, "3082"};
        QCOMPARE(icu({"lcid", "es_ES"}, dir.path()), QString("3082"));
        QByteArray data = readAll(file);
        QList<QByteArray> lines = data.split('\n');
        QVERIFY(lines.size() > 2);
        QVERIFY(lines[1].startsWith("icu "));
        // "icu VERSION PATH\tSIZE\tTIME\tINODE"
        QList<QByteArray> parts = lines[1].split('\t');
        QCOMPARE(parts.size(), 4);
        if (field == "version")
            parts[0].replace(4, parts[0].indexOf(' ', 4) - 4, "1.0");
        else if (field == "path")
            parts[0] += ".old";
        else
            parts[field == "size" ? 1 : field == "time" ? 2 : 3] += '1';
        lines[1] = parts.join('\t');
        QVERIFY(writeAll(file, lines.join('\n')));
        icu.answer = "1034";
        QCOMPARE(icu({"lcid", "es_ES"}, dir.path()), QString("1034"));
        QCOMPARE(icu.asked, 2);
        // Written again with this library's line and the new answer alone.
        const QByteArray rewritten = readAll(file);
        QVERIFY(rewritten.startsWith(data.left(data.indexOf('\n', data.indexOf('\n') + 1) + 1)));
        QVERIFY(rewritten.endsWith("\nlcid es_ES\t1034\nend\n"));
        QVERIFY(!rewritten.contains("\t3082\n"));
    }

    void damaged_data() {
        QTest::addColumn<QByteArray>("from");  // in the file as written
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("no end") << QByteArray("end\n") << QByteArray();
        QTest::newRow("cut in a line") << QByteArray("3082\nend\n") << QByteArray("30");
        QTest::newRow("a field more") << QByteArray("3082\n") << QByteArray("3082\tx\n");
        QTest::newRow("no answer") << QByteArray("\t3082") << QByteArray("\t");
        QTest::newRow("no question") << QByteArray("lcid es_ES") << QByteArray();
        QTest::newRow("empty line") << QByteArray("end\n") << QByteArray("\nend\n");
        QTest::newRow("other format") << QByteArray("icu-answers 1") << QByteArray("answers 2");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    // A damaged file costs a question to ICU and is written again whole.
    void damaged() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("icu-answers");
        Asker icu{0, "3082"};
        QCOMPARE(icu({"lcid", "es_ES"}, dir.path()), QString("3082"));
        const QByteArray whole = readAll(file);
        QByteArray data;
        if (!from.isEmpty()) {
            data = whole;
            QVERIFY(data.contains(from));
            data.replace(data.lastIndexOf(from), from.size(), to);
        }
        QVERIFY(writeAll(file, data));
        QCOMPARE(icu({"lcid", "es_ES"}, dir.path()), QString("3082"));
        QCOMPARE(icu.asked, 2);
        QCOMPARE(readAll(file), whole);
    }

    // A folder that cannot be made, or none, costs only the question.
    void unwritable() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeAll(dir.filePath("plain-file"), "x"));
        const QString cacheDir = dir.filePath("plain-file/cache");
        Asker icu{0, "3082"};
        QCOMPARE(icu({"lcid", "es_ES"}, cacheDir), QString("3082"));
        QCOMPARE(icu({"lcid", "es_ES"}, cacheDir), QString("3082"));
        QCOMPARE(icu({"lcid", "es_ES"}, QString()), QString("3082"));
        QCOMPARE(icu.asked, 3);
        QVERIFY(!QFile::exists(cacheDir));
    }
};

QTEST_GUILESS_MAIN(TestIcuAnswers)
#include "tst_icuanswers.moc"
