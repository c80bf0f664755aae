// Emoji sequences (flags, keycaps, skin tones, ZWJ families) as results:
// found by their words in both languages and by themselves pasted, shown
// with their codes, names and keys, copied whole; Unicode's emoji groups.
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "find/CharacterDetails.h"
#include "find/FindResultsModel.h"
#include "find/FindWindow.h"
#include "platform/test/TestPlatform.h"
#include "rules/CharacterIndex.h"
#include "rules/EmojiSequences.h"
#include "rules/SearchWords.h"

using namespace glifora;

namespace {

// A flag made of two regional indicators, and a family joined by two zero-width joiners, which is
// five code points in all.
const std::u32string Spain = U"\U0001F1EA\U0001F1F8";
const std::u32string Family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";

// Builds a QString from UTF-32 code points, so characters above U+FFFF become surrogate pairs.
QString text(const std::u32string& codes) {
    return QString::fromUcs4(codes.data(), static_cast<qsizetype>(codes.size()));
}

// Used only in failure messages: it lists at most the first four results, each as its code text
// followed by its text.
QString show(const std::vector<char32_t>& found) {
    QStringList items;
    for (std::size_t i = 0; i < found.size() && i < 4; ++i)
        items << resultCodeText(found[i]) + u' ' + resultText(found[i]);
    return items.join(QStringLiteral(", "));
}

}  // namespace

// The index is built once and shared by every slot, from the character data of a platform with the
// "us" layout.
class TestEmojiSequences : public QObject {
    Q_OBJECT
    TestPlatform platform_{QStringLiteral("us")};
    std::unique_ptr<CharacterIndex> index_;

private Q_SLOTS:
    // QtTest runs initTestCase before the other slots, so `index_` is set before any of them uses
    // it.
    void initTestCase() { index_ = std::make_unique<CharacterIndex>(platform_.characterData()); }

    // The result a line gives first, in both interface languages.
    void foundFirst_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("first");
        // Each row turns the expected sequence into its QString so it can be compared with
        // resultText.
        const auto row = [](const char* name, const QString& line, const std::u32string& first) {
            QTest::newRow(name) << line << text(first);
        };
        row("bandera españa", u"bandera españa"_qs, Spain);
        // The search must find "españa" from "espana", so ñ and n have to fold to the same word.
        row("bandera espana, without the ñ", u"bandera espana"_qs, Spain);
        row("flag spain", u"flag spain"_qs, Spain);
        row("spain flag, any order", u"spain flag"_qs, Spain);
        row("the family pasted", text(Family), Family);
        row("the flag pasted", text(Spain), Spain);
        row("a keycap pasted with its variation selector", u"#\uFE0F\u20E3"_qs, U"#\uFE0F\u20E3");
        // A keycap typed without U+FE0F still finds the full sequence, which includes the
        // selector.
        row("a keycap pasted without it", u"#\u20E3"_qs, U"#\uFE0F\u20E3");
        row("family words", u"family man woman girl"_qs, Family);
        row("familia, Spanish words", u"familia hombre mujer niña"_qs, Family);
        row("skin tone", u"thumbs up medium skin tone"_qs, U"\U0001F44D\U0001F3FD");
        // A lone emoji returns the character itself and not some sequence that contains it.
        row("one character still itself", u"😀"_qs, U"\U0001F600");
    }
    void foundFirst() {
        QFETCH(QString, line);
        QFETCH(QString, first);
        // The same line must give the same first result whether the interface is Spanish or
        // English.
        for (const bool spanish : {true, false}) {
            const std::vector<char32_t> found = index_->search(line, {}, false, spanish);
            QVERIFY2(!found.empty() && resultText(found.front()) == first,
                     qPrintable(QStringLiteral("got %1").arg(show(found))));
        }
    }

    // A character brings the sequences that hold it after itself; a
    // sequence never stands twice.
    void sequencesThatHoldACharacter() {
        // Thumbs up comes first as a character, followed by the sequences built on it, such as the
        // one with the light skin tone U+1F3FB.
        const std::vector<char32_t> found = index_->search(u"👍"_qs, {}, false, false);
        QVERIFY(found.size() > 5);
        QCOMPARE(found.front(), U'\U0001F44D');
        QVERIFY(std::find(found.begin(), found.end(), sequenceResult(U"\U0001F44D\U0001F3FB")) !=
                found.end());
        // Pasting the flag must not list its sequence twice, even when it matches both as itself
        // and by its parts.
        const std::vector<char32_t> pasted = index_->search(text(Spain), {}, false, false);
        QCOMPARE(std::count(pasted.begin(), pasted.end(), sequenceResult(Spain)), 1);
        // What only the keyboard types holds no sequence: no key types one.
        for (const char32_t c : index_->search(u"flag spain"_qs, {}, true, false))
            QVERIFY(!isSequenceResult(c));
    }

    void namesAndTexts() {
        // sequenceResult gives each sequence a code at or above FirstSequence, numbered n for the
        // nth sequence, and isSequenceResult recognises that range.
        const char32_t spain = sequenceResult(Spain);
        QVERIFY(isSequenceResult(spain));
        QCOMPARE(index_->name(spain, true), u"bandera: España"_qs);
        QCOMPARE(index_->name(spain, false), u"flag: Spain"_qs);
        QCOMPARE(resultText(spain), text(Spain));
        QCOMPARE(resultCodeText(spain), u"U+1F1EA U+1F1F8"_qs);
        QCOMPARE(resultCodeText(sequenceResult(Family)),
                 u"U+1F468 U+200D U+1F469 U+200D U+1F467"_qs);
        QCOMPARE(resultText(0x20AC), u"€"_qs);
        QCOMPARE(resultCodeText(0x20AC), u"U+20AC"_qs);
        // Beyond the table: no text, no name, no crash.
        const auto beyond = static_cast<char32_t>(FirstSequence + emojiSequenceCount());
        QVERIFY(!emojiSequence(beyond));
        QVERIFY(resultText(beyond).isEmpty());
        QVERIFY(index_->name(beyond, true).isEmpty());
        QVERIFY(!index_->contains(beyond));
        // A single code point that is not a sequence maps to 0.
        QCOMPARE(sequenceResult(U"\U0001F600"), char32_t(0));
    }

    // Unicode's groups and subgroups, each emoji in emoji order.
    void groups_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("has");
        QTest::addColumn<QString>("hasNot");
        QTest::newRow("flags") << "Flags" << u"Banderas"_qs << text(Spain) << u"😀"_qs;
        QTest::newRow("smileys") << "Smileys & Emotion" << u"Emoticonos y emociones"_qs << u"😀"_qs
                                 << text(Spain);
        QTest::newRow("people") << "People & Body" << u"Personas y cuerpo"_qs << text(Family)
                                << u"😀"_qs;
        QTest::newRow("a character with its emoji selector")
            << "Smileys & Emotion" << u"Emoticonos y emociones"_qs << u"☺"_qs << u"☺\uFE0F"_qs;
    }
    void groups() {
        QFETCH(QString, group);
        QFETCH(QString, has);
        QFETCH(QString, hasNot);
        // A plain linear search by English name; if two groups shared a name, the last one would
        // be kept.
        const EmojiGroup* found = nullptr;
        for (const EmojiGroup& g : emojiGroups())
            if (QString::fromUtf8(g.englishName) == group)
                found = &g;
        QVERIFY(found);
        // QTEST compares the group's Spanish name with the row's "spanish" column.
        QTEST(QString::fromUtf8(found->name(true)), "spanish");
        QStringList items;
        for (const EmojiSubgroup& sub : found->subgroups)
            for (const char32_t item : sub.items) items << resultText(item);
        QVERIFY(items.contains(has));
        QVERIFY(!items.contains(hasNot));
    }
    void groupsInEmojiOrder() {
        const std::span<const EmojiGroup> groups = emojiGroups();
        QCOMPARE(QString::fromUtf8(groups.front().englishName), u"Smileys & Emotion"_qs);
        const EmojiSubgroup& first = groups.front().subgroups.front();
        QCOMPARE(QString::fromUtf8(first.name), u"face-smiling"_qs);
        QCOMPARE(first.items.front(), U'\U0001F600');
        // Walks every item in group order, and each sequence item must equal FirstSequence plus
        // the number of sequences seen so far. That makes the sequence numbers follow emoji order,
        // with each one appearing exactly once.
        std::size_t sequences = 0;
        for (const EmojiGroup& g : groups)
            for (const EmojiSubgroup& sub : g.subgroups)
                for (const char32_t item : sub.items)
                    if (isSequenceResult(item)) {
                        QCOMPARE(item, FirstSequence + sequences);  // each once, in order
                        ++sequences;
                    }
        QCOMPARE(sequences, emojiSequenceCount());
        // An EmojiSequence keeps its group and subgroup as indices into emojiGroups().
        const EmojiSequence* spain = emojiSequence(sequenceResult(Spain));
        QCOMPARE(QString::fromUtf8(groups[spain->group].englishName), u"Flags"_qs);
        QCOMPARE(QString::fromUtf8(groups[spain->group].subgroups[spain->subgroup].name),
                 u"country-flag"_qs);
    }

    // The window shows a sequence's row and details and copies it whole.
    void shownAndCopiedWhole_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::newRow("es") << true << u"bandera españa"_qs << text(Spain) << u"U+1F1EA U+1F1F8"_qs
                            << u"bandera: España"_qs << u"Ninguna tecla lo escribe"_qs;
        QTest::newRow("en") << false << u"flag spain"_qs << text(Spain) << u"U+1F1EA U+1F1F8"_qs
                            << u"flag: Spain"_qs << u"No key types it"_qs;
        QTest::newRow("family pasted")
            << false << text(Family) << text(Family) << u"U+1F468 U+200D U+1F469 U+200D U+1F467"_qs
            << u"family: man, woman, girl"_qs << u"No key types it"_qs;
    }
    void shownAndCopiedWhole() {
        QFETCH(bool, spanish);
        QFETCH(QString, line);
        QFETCH(QString, sequence);
        // Setting the line's text is enough to fill the results, since rows are checked right
        // after it with no other step.
        TestPlatform platform(QStringLiteral("us"));
        FindWindow find(platform, platform.activeLayout(), spanish, true, QString());
        find.searchLine()->setText(line);
        const QAbstractItemModel* model = find.resultsView()->model();
        QVERIFY(model->rowCount() > 0);
        // Reads column `column` of the first result row as text.
        const auto cell = [&](int column) { return model->index(0, column).data().toString(); };
        QCOMPARE(cell(FindResultsModel::CharacterColumn), sequence);
        QTEST(cell(FindResultsModel::CodeColumn), "code");
        QTEST(cell(FindResultsModel::NameColumn), "name");
        QTEST(cell(FindResultsModel::KeysColumn), "keys");
        QTEST(find.details()->line(QStringLiteral("code")), "code");
        QTEST(find.details()->line(QStringLiteral("keys")), "keys");
        // The details' names line begins with the text of the row's column 2.
        QVERIFY(find.details()->line(QStringLiteral("names")).startsWith(cell(2)));
        // Drawn without a fault, in the cell and large.
        find.resize(900, 500);
        find.show();
        QVERIFY(QTest::qWaitForWindowExposed(&find));
        QVERIFY(!find.grab().isNull());

        // The clipboard is set to other text first, so the comparison afterwards proves that
        // copyCurrent wrote the whole sequence.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(find.copyCurrent());
        QCOMPARE(QGuiApplication::clipboard()->text(), sequence);
        QVERIFY(find.statusLine().endsWith(sequence));
    }

    // The table's words are folded as the search line's are: every word of
    // every sequence's names and keywords, as searchWords() makes it, is
    // there with that sequence.
    void wordsFoldedAsTheSearchFoldsThem() {
        // Looks up `word` with a lower-bound binary search over the sorted sequence words, then
        // checks whether any posting's low 16 bits equal sequence number `n`.
        const auto holds = [](const QString& word, std::uint32_t n) {
            const std::string w = word.toStdString();
            std::size_t lo = 0;
            std::size_t hi = sequenceWordCount();
            // Keeps sequenceWord(lo - 1) < w <= sequenceWord(hi), so the loop ends at the first
            // word not less than `w`.
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (sequenceWord(mid) < w)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            // The word is absent if the search runs off the end or lands on a different word.
            if (lo == sequenceWordCount() || sequenceWord(lo) != w)
                return false;
            const auto postings = sequenceWordPostings(lo);
            return std::any_of(postings.begin(), postings.end(),
                               [n](std::uint32_t p) { return (p & 0xFFFF) == n; });
        };
        // Every word that searchWords makes from any of a sequence's four texts must be indexed
        // for that sequence.
        for (std::uint32_t n = 0; n < emojiSequenceCount(); ++n) {
            const EmojiSequence* s = emojiSequence(FirstSequence + n);
            for (const char* texts :
                 {s->spanishName, s->englishName, s->spanishWords, s->englishWords})
                for (const QString& word : searchWords(QString::fromUtf8(texts)))
                    QVERIFY2(holds(word, n), qPrintable(QString::fromUtf8(s->englishName) +
                                                        QStringLiteral(": ") + word));
        }
    }

    // The committed table is what scripts/emoji-sequences makes of the
    // system's emoji-test.txt and CLDR, where both are installed.
    void tableIsGenerated() {
        const QString test = QStringLiteral("/usr/share/unicode/emoji/emoji-test.txt");
        const QString cldr = QStringLiteral("/usr/share/unicode/cldr/common");
        if (!QFile::exists(test) || !QFile::exists(cldr + QStringLiteral("/annotations/es.xml")))
            QSKIP("no emoji-test.txt (unicode-data) or CLDR (unicode-cldr-core)");
        // GLIFORA_SOURCE_DIR is a macro given at build time; the script and the committed table
        // are both read from it.
        const QString source = QStringLiteral(GLIFORA_SOURCE_DIR);
        QProcess script;
        script.start(QStringLiteral("python3"),
                     {source + QStringLiteral("/scripts/emoji-sequences"), test, cldr});
        // If python3 does not start within five seconds the test is skipped rather than failed;
        // the script itself gets two minutes to finish.
        if (!script.waitForStarted(5000))
            QSKIP("no python3");
        QVERIFY(script.waitForFinished(120000));
        QCOMPARE(script.exitCode(), 0);
        QFile committed(source + QStringLiteral("/src/rules/data/EmojiSequences.inc"));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // The script's standard output must match the committed file byte for byte.
        QVERIFY2(script.readAllStandardOutput() == committed.readAll(),
                 "src/rules/data/EmojiSequences.inc differs from what scripts/emoji-sequences "
                 "makes");
    }
};

// QTEST_MAIN gives a GUI application, which the windows and the clipboard need.
QTEST_MAIN(TestEmojiSequences)
#include "tst_emojisequences.moc"
