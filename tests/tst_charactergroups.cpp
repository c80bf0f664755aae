// The Find window's groups as Unicode's data makes them (each holds what it
// must and nothing it must not; a block is exactly its range; scripts
// named in each language), and the recently used characters: order, limit,
// a damaged value, and the list kept across a restart.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <numeric>

#include "app/Settings.h"
#include "find/RecentlyUsed.h"
#include "platform/test/TestPlatform.h"
#include "rules/CharacterGroups.h"
#include "rules/EmojiSequences.h"
#include "rules/RecentCharacters.h"

using namespace glifora;

namespace {

// What a group must never hold.
enum class Never { Nothing, Letters, LatinLetters };

// Returns a pointer into the given vector, so it stays valid only while that vector lives
// unchanged. Gives nullptr when no group has the key, which is why callers check it with QVERIFY
// before using it.
const CharacterGroup* groupOf(const std::vector<CharacterGroup>& groups, const QString& key) {
    const auto it = std::find_if(groups.begin(), groups.end(),
                                 [&](const CharacterGroup& g) { return g.key == key; });
    return it == groups.end() ? nullptr : &*it;
}

}  // namespace

// Registers the enum with Qt's meta-type system, so QTest::addColumn<Never> and QFETCH can carry
// it through the data rows.
Q_DECLARE_METATYPE(Never)

class TestCharacterGroups : public QObject {
    Q_OBJECT
    TestPlatform platform_;

    // Every test reads characters, categories and blocks through the one TestPlatform held for the
    // life of the test object.
    const CharacterData& data() { return platform_.characterData(); }

private Q_SLOTS:
    // Each row names a group by key, gives characters it must hold and characters it must not
    // hold, and names a class of characters that none of its items may belong to. For example, the
    // "currency" group must hold €, must not hold a or E, and may hold no letter at all.
    void holdsWhatItMust_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("holdsNot");
        QTest::addColumn<Never>("never");
        QTest::newRow("currency") << "currency" << u"€£¥₹$"_qs << u"aE"_qs << Never::Letters;
        QTest::newRow("cyrillic letters")
            << "script:Cyrl" << u"жӂЖя"_qs << u"a"_qs << Never::LatinLetters;
        QTest::newRow("latin letters")
            << "script:Latn" << u"aZñß"_qs << u"ж1."_qs << Never::Nothing;
        QTest::newRow("greek letters") << "script:Grek" << u"λαπΩ"_qs << u"a"_qs << Never::Nothing;
        QTest::newRow("arrows") << "arrows" << u"→⇒←↑⬅"_qs << u"a+"_qs << Never::Letters;
        QTest::newRow("punctuation")
            << "punctuation" << u"¿¡.,«»—"_qs << u"a€"_qs << Never::Letters;
        QTest::newRow("mathematics") << "mathematics" << u"+∑√∞≠"_qs << u"a€"_qs << Never::Letters;
        QTest::newRow("symbols") << "symbols" << u"©®★♥"_qs << u"a.€"_qs << Never::Letters;
        QTest::newRow("letters") << "letters" << u"añжλ中"_qs << u"1.€"_qs << Never::Nothing;
        QTest::newRow("block Arrows") << "block:Arrows" << u"→⇒"_qs << u"a"_qs << Never::Letters;
    }
    void holdsWhatItMust() {
        QFETCH(QString, key);
        QFETCH(QString, holds);
        QFETCH(QString, holdsNot);
        QFETCH(Never, never);
        // A fresh list is built for each row, and group points into it, so group is used only
        // while groups is in scope.
        const std::vector<CharacterGroup> groups = characterGroups(data(), true);
        const CharacterGroup* group = groupOf(groups, key);
        QVERIFY2(group, qPrintable(key));
        const std::vector<char32_t> items = group->items();
        // The group must list its items in code-point order. Without that, the binary searches
        // below could miss a character that is present.
        QVERIFY(std::is_sorted(items.begin(), items.end()));  // code order
        const auto has = [&](char32_t c) {
            return std::binary_search(items.begin(), items.end(), c);
        };
        for (const char32_t c : holds.toUcs4())
            QVERIFY2(has(c), qPrintable(QString::fromUcs4(&c, 1)));
        for (const char32_t c : holdsNot.toUcs4())
            QVERIFY2(!has(c), qPrintable(QString::fromUcs4(&c, 1)));
        // For Never::LatinLetters, the items are checked against the Latin script group's own
        // items rather than against a category.
        const CharacterGroup* latin = groupOf(groups, QStringLiteral("script:Latn"));
        const std::vector<char32_t> latinLetters = latin->items();
        for (const char32_t c : items) {
            const CharacterCategory category = data().category(c);
            // The check relies on the letter categories lying contiguously in CharacterCategory,
            // from UppercaseLetter to OtherLetter. A category outside that range counts as no
            // letter.
            const bool letter = category >= CharacterCategory::UppercaseLetter &&
                                category <= CharacterCategory::OtherLetter;
            // Each check only bites for its own Never value and passes vacuously otherwise. A
            // failure prints the offending code in hexadecimal, so 0x20AC shows as "20ac".
            QVERIFY2(never != Never::Letters || !letter, qPrintable(QString::number(c, 16)));
            QVERIFY2(never != Never::LatinLetters ||
                         !std::binary_search(latinLetters.begin(), latinLetters.end(), c),
                     qPrintable(QString::number(c, 16)));
        }
    }

    // Unicode's emoji groups, in emoji order, sequences as their results.
    void emojiGroups() {
        // The flags group sits under the emoji parent, and a sequence of two regional indicators
        // is stored as the one char32_t that sequenceResult gives it.
        const std::vector<CharacterGroup> groups = characterGroups(data(), false);
        const CharacterGroup* flags = groupOf(groups, QStringLiteral("emoji:Flags"));
        const CharacterGroup* smileys = groupOf(groups, QStringLiteral("emoji:Smileys & Emotion"));
        QVERIFY(flags && smileys);
        QCOMPARE(flags->parent, GroupKeys::Emoji);
        const std::vector<char32_t> flagItems = flags->items();
        // The test uses std::find rather than binary_search, because emoji groups keep emoji
        // order, not code order.
        QVERIFY(std::find(flagItems.begin(), flagItems.end(),
                          sequenceResult(U"\U0001F1EA\U0001F1F8")) != flagItems.end());
        const std::vector<char32_t> smileyItems = smileys->items();
        // In emoji order, this is the first member of Smileys & Emotion.
        QCOMPARE(smileyItems.front(), U'\U0001F600');
    }

    // A block is exactly its range: every character of it and no other.
    void blockIsItsRange() {
        const std::vector<CharacterGroup> groups = characterGroups(data(), false);
        const CharacterGroup* block = groupOf(groups, QStringLiteral("block:Latin-1 Supplement"));
        QVERIFY(block);
        QCOMPARE(block->parent, GroupKeys::Blocks);
        QCOMPARE(block->name(true), u"Latin-1 Supplement"_qs);
        // The expected list holds 0x80 codes counting up from 0x80, that is 0x80 to 0xFF. The
        // block must equal exactly this list, in this order.
        std::vector<char32_t> expected(0x80);
        std::iota(expected.begin(), expected.end(), char32_t(0x80));
        QCOMPARE(block->items(), expected);
        // Every block once, ascending, with no overlap.
        const std::vector<CharacterData::Block> blocks = data().blocks();
        // The character data must carry all of its blocks, well over three hundred of them.
        QVERIFY(blocks.size() > 300);
        // The strict < enforces both ascending order and no overlap. If one block's last equalled
        // the next block's first, that one shared character would fail the check.
        for (std::size_t i = 1; i < blocks.size(); ++i)
            QVERIFY(blocks[i - 1].last < blocks[i].first);
    }

    void scriptsNamedInEachLanguage_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        // name(true) is expected to give the Spanish name, written in lower case, and name(false)
        // the English one.
        QTest::newRow("Latin") << "script:Latn" << u"latino"_qs << "Latin";
        QTest::newRow("Greek") << "script:Grek" << u"griego"_qs << "Greek";
        QTest::newRow("Cyrillic") << "script:Cyrl" << u"cirílico"_qs << "Cyrillic";
        QTest::newRow("Hebrew") << "script:Hebr" << u"hebreo"_qs << "Hebrew";
        QTest::newRow("Arabic") << "script:Arab" << u"árabe"_qs << "Arabic";
    }
    void scriptsNamedInEachLanguage() {
        QFETCH(QString, key);
        const std::vector<CharacterGroup> groups = characterGroups(data(), true);
        const CharacterGroup* script = groupOf(groups, key);
        QVERIFY(script);
        QCOMPARE(script->parent, GroupKeys::Letters);
        // QTEST compares the value with the current row's column of that name.
        QTEST(script->name(true), "spanish");
        QTEST(script->name(false), "english");
        // No script without letters, nor Common.
        QVERIFY(!groupOf(groups, QStringLiteral("script:Brai")));
        QVERIFY(!groupOf(groups, QStringLiteral("script:Zyyy")));
    }

    // Most recent first, once each, at most forty.
    void recentOrderAndLimit() {
        QStringList list;
        // The loop adds 45 one-character entries, from 0x41 'A' to 0x41+44. With the limit of
        // forty, the newest entry (0x41+44) ends up first, and the five oldest, 'A' to 'E', fall
        // off, leaving 0x41+5 last.
        for (char32_t c = 0x41; c < 0x41 + 45; ++c)
            list = RecentCharacters::with(list, QString::fromUcs4(&c, 1));
        QCOMPARE(list.size(), RecentCharacters::Limit);
        QCOMPARE(list.front(), QString(QChar(0x41 + 44)));
        QCOMPARE(list.back(), QString(QChar(0x41 + 5)));
        // 'Z' (0x5A) lies between 0x46 and 0x6D, so it is still in the list. Recording it again
        // moves it to the front instead of adding a second copy, and the size stays at the limit.
        list = RecentCharacters::with(list, QStringLiteral("Z"));  // already there: moved first
        QCOMPARE(list.front(), u"Z"_qs);
        QCOMPARE(list.count(u"Z"_qs), 1);
        QCOMPARE(list.size(), RecentCharacters::Limit);
        // A sequence is one entry; what is no character is none.
        list = RecentCharacters::with(list, u"🇪🇸"_qs);
        QCOMPARE(list.front(), u"🇪🇸"_qs);
        // An empty string, a line feed and a lone surrogate each leave the list exactly as it was.
        for (const QString& bad : {QString(), u"\n"_qs, QString(QChar(0xD800))})
            QCOMPARE(RecentCharacters::with(list, bad), list);
    }

    // Each row gives a stored value of some type and the entries that fromValue must recover from
    // it, in order.
    void recentFromADamagedValue_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("kept") << QVariant(u"€\n£\n🇪🇸"_qs)
                              << QStringList{u"€"_qs, u"£"_qs, u"🇪🇸"_qs};
        // The test expects the control character, the lone low surrogate, the empty line, the
        // replacement character and the second € to be dropped, leaving only the first € and £.
        QTest::newRow("bad lines left out")
            << QVariant(u"€\n\u0007\n"_qs + QChar(0xDC00) + u"\n\n£\n€\n\uFFFD"_qs)
            << QStringList{u"€"_qs, u"£"_qs};
        // A line of forty characters counts as no entry at all; only the € after it survives.
        QTest::newRow("too long a line")
            << QVariant(QString(40, u'x') + u"\n€"_qs) << QStringList{u"€"_qs};
        // A byte array is read as UTF-8, and the line that does not decode is the only one lost.
        QTest::newRow("bytes as UTF-8") << QVariant(QByteArray("\xE2\x82\xAC\n\xFF\xFE\n\xC2\xA3"))
                                        << QStringList{u"€"_qs, u"£"_qs};
        QTest::newRow("a list edited by hand")
            << QVariant(QStringList{u"€"_qs, u"£"_qs}) << QStringList{u"€"_qs, u"£"_qs};
        // A number stored by hand reads back as its decimal text.
        QTest::newRow("a number") << QVariant(7) << QStringList{u"7"_qs};
        QTest::newRow("nothing") << QVariant() << QStringList();
    }
    void recentFromADamagedValue() {
        QFETCH(QVariant, value);
        QTEST(RecentCharacters::fromValue(value), "entries");
    }

    // Kept in the settings file: a new run reads what the last one added;
    // a file damaged by hand loses its bad parts alone.
    void recentSurvivesARestart() {
        // The test starts from empty settings. The file lives under the XDG_CONFIG_HOME that main
        // points at a temporary folder.
        QSettings().clear();
        {
            // The RecentlyUsed object is given the accessor pair it uses to read and write the
            // stored list.
            RecentlyUsed run(&Settings::recentCharacters, &Settings::setRecentCharacters);
            QSignalSpy saved(&run, &RecentlyUsed::saved);
            // Recording ñ, €, 🇪🇸 and ñ saves four times, and the second ñ moves to the front, so
            // the stored order becomes ñ, 🇪🇸, €.
            for (const QString& s : {u"ñ"_qs, u"€"_qs, u"🇪🇸"_qs, u"ñ"_qs}) run.record(s);
            QCOMPARE(saved.size(), 4);
            // The first argument of the last saved emission has to be true.
            QVERIFY(saved.last().first().toBool());
        }
        const QString path = QSettings().fileName();
        // The test guards against ever touching the user's own settings file.
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        RecentlyUsed next(&Settings::recentCharacters, &Settings::setRecentCharacters);
        // A new object built after the first is gone reads back the list that the first one saved.
        QCOMPARE(next.entries(), (QStringList{u"ñ"_qs, u"🇪🇸"_qs, u"€"_qs}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is rewritten as INI text with a comma-separated value, which QSettings reads as
        // a string list. Its middle item is not valid UTF-8.
        file.write("[FindWindow]\nRecent=\xE2\x82\xAC, \xFF\xFE, \xC3\xB1\n");
        file.close();
        RecentlyUsed damaged(&Settings::recentCharacters, &Settings::setRecentCharacters);
        // Only the bad item is lost; the other two keep their order.
        QCOMPARE(damaged.entries(), (QStringList{u"€"_qs, u"ñ"_qs}));
        // record writes at once, so the next object sees £ even though the damaged object is still
        // alive.
        damaged.record(u"£"_qs);
        RecentlyUsed after(&Settings::recentCharacters, &Settings::setRecentCharacters);
        QCOMPARE(after.entries(), (QStringList{u"£"_qs, u"€"_qs, u"ñ"_qs}));
    }
};

// The settings in a folder of the test's own, never the user's.
int main(int argc, char** argv) {
    // The temporary folder, and the settings in it, are removed when main returns, after every
    // test has run.
    QTemporaryDir config;
    // This must be set before any QSettings is created, so that the settings file lands inside the
    // temporary folder.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCoreApplication app(argc, argv);
    // The organisation and application names fix the settings file's name within that folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Glifora"));
    QCoreApplication::setApplicationName(QStringLiteral("Glifora"));
    TestCharacterGroups test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_charactergroups.moc"
