// Finding any character: the search line's forms, the names in both
// languages, the order of results, and the texts of a character's details.
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "platform/test/TestPlatform.h"
#include "rules/CharacterDetails.h"
#include "rules/CharacterIndex.h"
#include "rules/NamesList.h"
#include "rules/SearchQuery.h"

using namespace glifora;

namespace {

using Codes = QList<uint>;

// The keys of a made-up layout: code point -> rank (0 a key, 1 a dead key,
// 2 Compose); every other character has none.
using Ranks = QHash<uint, int>;

// The map is captured by value, so the returned function outlives its argument. Any character that
// is not in the map gets rank 3, which after 0 a key, 1 a dead key and 2 Compose means it cannot
// be typed.
CharacterIndex::KeyRank rankOf(const Ranks& ranks) {
    return [ranks](char32_t c) { return ranks.value(c, 3); };
}

// Takes at most count results from the front and widens each char32_t to uint, so results compare
// directly with Codes rows. A count above found.size() simply takes them all.
Codes codesOf(const std::vector<char32_t>& found, qsizetype count) {
    Codes codes;
    for (std::size_t i = 0; i < found.size() && codes.size() < count; ++i) codes << found[i];
    return codes;
}

// Builds failure messages in lower-case hexadecimal separated by spaces, so {0x20AC, 0x41} shows
// as "20ac 41".
QString show(const Codes& codes) {
    QStringList items;
    for (const uint c : codes) items << QString::number(c, 16);
    return items.join(u' ');
}

}  // namespace

class TestCharacterSearch : public QObject {
    Q_OBJECT
    TestPlatform platform_;
    std::unique_ptr<CharacterIndex> index_;

private Q_SLOTS:
    // The index is built once from the character data and shared by every test that follows.
    void initTestCase() { index_ = std::make_unique<CharacterIndex>(platform_.characterData()); }

    // Each row gives a search line, the code points it names in the order they are tried, the
    // folded words it yields, and whether the line counts as blank.
    void parse_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("blank");
        const auto row = [](const char* name, const QString& line, const Codes& codes,
                            const QStringList& words, bool blank = false) {
            QTest::newRow(name) << line << codes << words << blank;
        };
        row("U+ code", "U+20AC", {0x20AC}, {});
        row("u+ code", "u+2014", {0x2014}, {});
        row("0x code", "0x20AC", {0x20AC}, {});
        row("0x code beyond the BMP", " 0x1F600 ", {0x1F600}, {});
        row("bare hexadecimal, also a word", "20ac", {0x20AC}, {"20ac"});
        // Four digits are read first as hexadecimal (0x8364) and then as decimal (8364, which is
        // 0x20AC).
        row("four digits: hexadecimal, then decimal", "8364", {0x8364, 8364}, {"8364"});
        row("hexadecimal code without U+", "2026", {0x2026, 2026}, {"2026"});
        // A leading zero with a value up to 0255 puts the decimal Alt code first: "0241" gives 241
        // (0xF1), then 0x241.
        row("four digits up to 0255: the table's Alt code first", "0241", {241, 0x241}, {"0241"});
        row("three digits: decimal, then hexadecimal", "241", {241, 0x241}, {"241"});
        // Six hexadecimal digits name a code and are also kept as a lower-cased word.
        row("six hexadecimal digits", "01F600", {0x1F600}, {"01f600"});
        // Read as hexadecimal, 0x128512 would lie beyond 0x10FFFF, so only the decimal value
        // 128512 (0x1F600) is left.
        row("decimal beyond hexadecimal's reach", "128512", {128512}, {"128512"});
        row("HTML decimal reference", "&#233;", {0xE9}, {});
        row("HTML hexadecimal reference", "&#xE9;", {0xE9}, {});
        row("HTML entity name", "&eacute;", {0xE9}, {});
        row("HTML entity name, case kept", "&Eacute;", {0xC9}, {});
        row("HTML entity without its semicolon", "&euro", {0x20AC}, {});
        row("an unknown entity is words", "&zzz;", {}, {"zzz"});
        row("\\u escape", "\\u00e9", {0xE9}, {});
        row("\\U escape", "\\U0001F600", {0x1F600}, {});
        row("\\x{} escape", "\\x{e9}", {0xE9}, {});
        row("\\u{} escape", "\\u{1F600}", {0x1F600}, {});
        row("\\x escape", "\\xe9", {0xE9}, {});
        row("decomposed é is é", QStringLiteral("e\u0301"), {0xE9}, {});
        // Variation selectors are dropped from a pasted character, so a selector on its own leaves
        // nothing.
        row("a variation selector is left out", QStringLiteral("\u2764\uFE0F"), {0x2764}, {});
        row("a text variation selector too", QStringLiteral("\u2764\uFE0E"), {0x2764}, {});
        row("a variation selector alone is nothing", QStringLiteral("\uFE0F"), {}, {});
        // Inside a word, ñ folds to "ni", so "eñe" is searched as "enie".
        row("ñ inside a word is read as ni", "eñe", {}, {"enie"});
        // A single digit gives its own character (0x38) first and then the code it spells (8).
        row("a digit: itself, then its code", "8", {0x38, 8}, {"8"});
        row("the character", "€", {0x20AC}, {});
        row("the character beyond the BMP", "😀", {0x1F600}, {});
        row("a letter: itself and a word", "a", {0x61}, {"a"});
        // On its own, ñ is only a character and gives no word, so it never matches as the start of
        // a name.
        row("ñ: itself, never the start of a name", "ñ", {0xF1}, {});
        // A space is blank as a line, yet it still names U+0020.
        row("a space is a character", " ", {0x20}, {}, true);
        // Words are lower-cased, a run of spaces splits only once, and the typed order of the
        // words is kept.
        row("words in any order, folded", "ACUTE  a", {}, {"acute", "a"});
        row("accents ignored", "Diéresis", {}, {"dieresis"});
        // The dotted capital İ folds to a plain "i".
        row("a capital that folds only without its dot", "İstanbul", {}, {"istanbul"});
        // Hexadecimal letters without any digit count only as a word, never as a code.
        row("hexadecimal letters alone are a word", "face", {}, {"face"});
        row("punctuation splits words", "hyphen-minus", {}, {"hyphen", "minus"});
        // A surrogate and anything beyond U+10FFFF give neither codes nor words.
        row("a surrogate is no character", "U+D800", {}, {});
        row("beyond Unicode", "U+110000", {}, {});
        // Eight digits are too many for a code, so they remain only as a word.
        row("too many digits for a code", "12345678", {}, {"12345678"});
        row("empty", "", {}, {}, true);
        row("white space", " \t ", {}, {}, true);
    }
    void parse() {
        QFETCH(QString, line);
        QFETCH(Codes, codes);
        QFETCH(QStringList, words);
        QFETCH(bool, blank);
        const SearchQuery query = parseSearchQuery(line);
        // query.codes is copied into a QList<uint>, so it compares with the row's column.
        QCOMPARE(Codes(query.codes.begin(), query.codes.end()), codes);
        QCOMPARE(query.words, words);
        QCOMPARE(query.blank, blank);
    }

    // The rows repeat in both languages, and first lists the results that must lead the list. An
    // empty first means the search has to find nothing at all.
    void found_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<Ranks>("ranks");
        QTest::addColumn<Codes>("first");
        const Ranks none;
        for (const bool spanish : {true, false}) {
            const auto row = [spanish](const char* line, const Ranks& ranks, const Codes& first) {
                QTest::addRow("%s, %s", line, spanish ? "es" : "en")
                    << QString::fromUtf8(line) << spanish << ranks << first;
            };
            row("euro", none, {0x20AC});
            row("€", none, {0x20AC});
            row("a acute", none, {0xE1});
            row("a acento agudo", none, {0xE1});
            row("u+2014", none, {0x2014});
            row("raya", none, {0x2014});
            row("—", none, {0x2014});
            // The word is no real word and too short to guess a correction for, so the result is
            // empty.
            row("zzzz", none, {});  // "zzz" is too short a word to guess
            row("dieresis u", none, {0xFC});
            row("s coma inferior", none, {0x219});
            row("interrogación apertura", none, {0xBF});
            row("cjk unified 4e00", none, {0x4E00});
            row("hangul syllable gag", none, {0xAC01});
        }
    }
    void found() {
        QFETCH(QString, line);
        QFETCH(bool, spanish);
        QFETCH(Ranks, ranks);
        QFETCH(Codes, first);
        const std::vector<char32_t> found = index_->search(line, rankOf(ranks), false, spanish);
        // Three results beyond the expected ones are taken so that a failure message shows what
        // came next.
        const Codes got = codesOf(found, first.size() + 3);
        QVERIFY2(got.mid(0, first.size()) == first,
                 qPrintable(QStringLiteral("got %1").arg(show(got))));
        // For rows with an empty first, the whole result must be empty, not merely have an empty
        // head.
        if (first.isEmpty())
            QVERIFY(found.empty());
    }

    // What people mean: the result expected first (and where it matters the
    // first few in order), and characters that must come after those.
    void meant_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<Ranks>("ranks");
        QTest::addColumn<Codes>("first");
        QTest::addColumn<Codes>("later");
        // Some rows hold only for a search in one interface language, and rows marked for the
        // other are skipped.
        enum Languages { Both, Spanish, English };
        const auto row = [](const char* name, const QString& line, Languages languages,
                            const Ranks& ranks, const Codes& first, const Codes& later = {}) {
            for (const bool spanish : {true, false}) {
                if ((languages == Spanish && !spanish) || (languages == English && spanish))
                    continue;
                QTest::addRow("%s, %s", name, spanish ? "es" : "en")
                    << line << spanish << ranks << first << later;
            }
        };
        const Ranks none;
        // Unicode's informal aliases and CLDR's keywords.
        row("eszett", "eszett", Both, none, {0xDF});
        row("pound sterling", "pound sterling", Both, none, {0xA3});
        row("o slash", "o slash", Both, none, {0xF8});
        row("an alias of three words", "three dot leader", Both, none, {0x2026});
        row("ellipsis, a keyword and a name's word", "ellipsis", Both, none, {0x2026},
            {0x22EE, 0x22EF});
        // Plain before decorated, in any word order.
        row("arrow up", "arrow up", Both, none, {0x2191}, {0x2195});
        row("up arrow", "up arrow", Both, none, {0x2191}, {0x2195});
        row("right arrow", "right arrow", Both, none, {0x2192}, {0x2194});
        row("arrow right", "arrow right", Both, none, {0x2192}, {0x2194});
        // The exact leading pair is 0x2661 and 0x2665; the coloured hearts may come anywhere after
        // them.
        row("heart: the suits before coloured hearts", "heart", Both, none, {0x2661, 0x2665},
            {0x2764, 0x1F499, 0x1F49A});
        // START OF TEXT (0x02) is given rank 0, which is a key. It must still come after the star
        // 0x2605, so a character's rank alone does not outrank a better name match.
        row("star: the star before START OF TEXT, typed with Ctrl", "star", Both, {{0x02, 0}},
            {0x2605}, {0x02, 0x2B50});
        row("a base letter before its marked forms", "cyrillic zhe", Both, none, {0x436},
            {0x4C2, 0x4DD, 0x416});
        row("e acute: small before capital", "e acute", Both, none, {0xE9}, {0xC9});
        // Scripts: a script's word narrows; a bare letter name is the living
        // script's letter.
        row("greek lambda", "greek lambda", Both, none, {0x3BB}, {0x39B});
        row("lambda griega", "lambda griega", Both, none, {0x3BB}, {0x39B});
        row("griega narrows", "griega alfa", Both, none, {0x3B1}, {0x391});
        // Without a script word, the basic Greek small letter leads, ahead of its capital and of
        // Latin 0x19B.
        row("lambda", "lambda", Both, none, {0x3BB}, {0x39B, 0x19B});
        row("alfa", "alfa", Both, none, {0x3B1}, {0x391});
        row("alpha", "alpha", Both, none, {0x3B1}, {0x391});
        row("pi before Coptic and mathematical pi", "pi", Both, none, {0x3C0},
            {0x3A0, 0x2CA1, 0x1D70B});
        // Spanish: letters named by rule, the words people use, "tilde".
        row("n minúscula", "n minúscula", Both, none, {0x6E}, {0xF1});
        row("N mayúscula", "N mayuscula", Both, none, {0x4E});
        row("alfa griega minúscula", "alfa griega minúscula", Both, none, {0x3B1});
        row("zhe cirílica minúscula", "zhe cirílica minúscula", Both, none, {0x436}, {0x4C2});
        row("eñe", "eñe", Both, none, {0xF1, 0xD1});
        row("enie", "enie", Both, none, {0xF1, 0xD1});
        row("ene is n", "ene", Both, none, {0x6E}, {0xF1});
        row("registrado", "registrado", Both, none, {0xAE});
        row("interrogación abierta", "interrogación abierta", Both, none, {0xBF});
        row("interrogacion abierta", "interrogacion abierta", Both, none, {0xBF});
        row("interrogación de apertura", "interrogación de apertura", Both, none, {0xBF});
        row("e con tilde: é first", "e con tilde", Both, none, {0xE9}, {0x1EBD});
        row("a con tilde", "a con tilde", Both, none, {0xE1}, {0xE3});
        row("e con virgulilla", "e con virgulilla", Both, none, {0x1EBD});
        row("corazón: the suits before coloured hearts", "corazón", Both, none, {0x2661, 0x2665},
            {0x2764, 0x1F499});
        row("estrella", "estrella", Both, none, {0x2605, 0x2606}, {0x2B50});
        row("a little word need not be there", "signo de grado", Both, none, {0xB0});
        row("nor in English", "sign of degree", Both, none, {0xB0});
        // One character: itself and its relatives, never a name's start.
        row("ñ: ñ and Ñ", "ñ", Both, none, {0xF1, 0xD1});
        row("decomposed ñ", QStringLiteral("n\u0303"), Both, none, {0xF1, 0xD1});
        row("decomposed é", QStringLiteral("e\u0301"), Both, none, {0xE9, 0xC9});
        row("é and what contains it", "é", Both, none, {0xE9, 0xC9}, {0x1E17, 0x1EBF, 0x1E16});
        // For the single letter e, the leading four are e, E, è (0xE8) and é (0xE9), in that
        // order.
        row("e: E, then what has e with marks", "e", Both, none, {0x65, 0x45, 0xE8, 0xE9});
        row("pasted with its emoji variation selector", QStringLiteral("\u2764\uFE0F"), Both, none,
            {0x2764});
        // Codes.
        row("2026 is hexadecimal first", "2026", Both, none, {0x2026, 0x7EA});
        row("2192", "2192", Both, none, {0x2192});
        // "0241" has a leading zero and a value up to 0255, so the decimal 241 (0xF1, ñ) comes
        // before 0x241.
        row("0241 is the Alt code", "0241", Both, none, {0xF1, 0x241});
        row("&#233;", "&#233;", Both, none, {0xE9});
        row("&#xE9;", "&#xE9;", Both, none, {0xE9});
        row("&eacute;", "&eacute;", Both, none, {0xE9});
        row("\\u00e9", "\\u00e9", Both, none, {0xE9});
        row("\\x{e9}", "\\x{e9}", Both, none, {0xE9});
    }
    void meant() {
        QFETCH(QString, line);
        QFETCH(bool, spanish);
        QFETCH(Ranks, ranks);
        QFETCH(Codes, first);
        QFETCH(Codes, later);
        const std::vector<char32_t> found = index_->search(line, rankOf(ranks), false, spanish);
        // Every result is kept, so that the position of each later character can be checked.
        const Codes all = codesOf(found, qsizetype(found.size()));
        const Codes got = all.mid(0, first.size() + 3);
        QVERIFY2(all.mid(0, first.size()) == first,
                 qPrintable(QStringLiteral("got %1").arg(show(got))));
        for (const uint c : later) {
            // A later character that is missing gives -1, which is below first.size(), so it fails
            // just as one placed too early would.
            const qsizetype at = all.indexOf(c);
            QVERIFY2(at >= first.size(), qPrintable(QStringLiteral("%1 at %2; first %3")
                                                        .arg(QString::number(c, 16))
                                                        .arg(at)
                                                        .arg(show(got))));
        }
    }

    // A misspelt word is tried one edit away, and the result says with
    // which words; a line found as typed says none.
    void corrected_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<uint>("first");
        QTest::addColumn<QStringList>("corrected");
        // Each misspelling is one edit away from a real word. corrected lists all the words the
        // search used, including any that were already right, as in "arrow", "up".
        QTest::newRow("a letter wrong") << "elipsys" << 0x2026u << QStringList{"elipsis"};
        QTest::newRow("a letter missing") << "arow up" << 0x2191u << QStringList{"arrow", "up"};
        QTest::newRow("a letter extra") << "eszzett" << 0xDFu << QStringList{"eszett"};
        QTest::newRow("two letters swapped")
            << "pound stelring" << 0xA3u << QStringList{"pound", "sterling"};
        QTest::newRow("found as typed") << "ellipsis" << 0x2026u << QStringList{};
        // A word that is a prefix of a name counts as found, so no correction is reported.
        QTest::newRow("a start of a word is no misspelling") << "ellip" << 0x2026u << QStringList{};
    }
    void corrected() {
        QFETCH(QString, line);
        QFETCH(uint, first);
        QFETCH(QStringList, corrected);
        for (const bool spanish : {true, false}) {
            // The rows also check the result's first code and the corrected words in both
            // languages.
            const SearchResult result = index_->find(line, {}, false, spanish);
            QVERIFY2(!result.codes.empty() && result.codes.front() == first,
                     qPrintable(show(codesOf(result.codes, 4))));
            QCOMPARE(result.corrected, corrected);
        }
        // A nonsense word has no word one edit away, so the search reports no correction and no
        // result.
        QVERIFY(index_->find(QStringLiteral("qqqqxz"), {}, false, true).corrected.isEmpty());
        QVERIFY(index_->find(QStringLiteral("qqqqxz"), {}, false, true).codes.empty());
    }

    // NamesList's cross references and approximate equivalents.
    void namesList() {
        // seeAlso lists the cross-references in code-point order, and a character without any
        // gives an empty list, as 0x41 shows.
        QCOMPARE(seeAlso(0xDF), (std::vector<char32_t>{0x17F, 0x292, 0x3B2, 0x1E9E}));
        QCOMPARE(approximateEquivalents(0x2026), (std::vector<std::u32string>{U"..."}));
        QCOMPARE(approximateEquivalents(0xAA), (std::vector<std::u32string>{U"a"}));
        // The informal aliases of 0xA3 come back in the order shown.
        QCOMPARE(informalAliases(0xA3),
                 (std::vector<std::string>{"pound sterling", "Irish punt", "lira"}));
        QVERIFY(seeAlso(0x41).empty());
        QVERIFY(approximateEquivalents(0x41).empty());
    }

    // The committed table is what scripts/names-list makes of the system's
    // NamesList.txt, where it is installed.
    void namesListTableIsGenerated() {
        // The test skips rather than fails on a system without the installed NamesList.txt.
        const QString namesList = QStringLiteral("/usr/share/unicode/NamesList.txt");
        if (!QFile::exists(namesList))
            QSKIP("no NamesList.txt (package unicode-data)");
        // GLIFORA_TEST_DATA is a string-literal macro joined to "/../.." at compile time, so it
        // reaches the source tree two folders up.
        const QString source = QStringLiteral(GLIFORA_TEST_DATA "/../..");
        QProcess script;
        script.start(QStringLiteral("python3"),
                     {source + QStringLiteral("/scripts/names-list"), namesList});
        // If python3 cannot start within five seconds, the test skips.
        if (!script.waitForStarted(5000))
            QSKIP("no python3");
        QVERIFY(script.waitForFinished(60000));
        QCOMPARE(script.exitCode(), 0);
        QFile committed(source + QStringLiteral("/src/rules/data/NamesList.inc"));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        // The script's standard output must match the committed file byte for byte.
        QVERIFY2(script.readAllStandardOutput() == committed.readAll(),
                 "src/rules/data/NamesList.inc differs from what scripts/names-list makes");
    }

    // "comillas" (quotes) gives the double quotes among the first, with
    // CLDR's straight single quote, whatever the interface language.
    void comillas_data() {
        QTest::addColumn<bool>("spanish");
        QTest::newRow("es") << true;
        QTest::newRow("en") << false;
    }
    void comillas() {
        QFETCH(bool, spanish);
        // Only the first six results are checked, so each of the three quotes must rank near the
        // top.
        const Codes got =
            codesOf(index_->search(QStringLiteral("comillas"), {}, false, spanish), 6);
        for (const uint quote : {0x22, 0x201C, 0x201D})
            QVERIFY2(got.contains(quote), qPrintable(show(got)));
    }

    // Which characters come first, as the rules say: exact codes, then by
    // keys, whole words before starts, shorter names, then code points.
    void order_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<Ranks>("ranks");
        QTest::addColumn<bool>("onlyTyped");
        QTest::addColumn<Codes>("first");
        const auto row = [](const char* name, const char* line, bool spanish, const Ranks& ranks,
                            bool onlyTyped, const Codes& first) {
            QTest::newRow(name) << QString::fromUtf8(line) << spanish << ranks << onlyTyped
                                << first;
        };
        row("four digits: hexadecimal code, then decimal", "8364", false, {}, false,
            {0x8364, 0x20AC});
        row("the letter typed, its capital, then what has it with marks, typed first", "a", false,
            {{0xE1, 0}}, false, {0x61, 0x41, 0xE1});
        // With no better name match to separate them, the rank decides the order: 0x1FB has a key
        // (0), 0xC1 a dead key (1), 0x1EA5 Compose (2), and 0xE1 has none, so it comes last.
        row("a key before a dead key before Compose before none", "a acute", false,
            {{0x1EA5, 2}, {0xC1, 1}, {0x1FB, 0}}, false, {0x1FB, 0xC1, 0x1EA5, 0xE1});
        row("shorter shown name first: SMALL before CAPITAL", "a acute", false, {}, false,
            {0xE1, 0xC1});
        row("in Spanish too: the capital, then more marks", "a acute", true, {}, false,
            {0xE1, 0xC1, 0x1EA5, 0x1EAF});
        // The whole word "euro" in 0x20AC and 0x20A0 beats 0x1F4B6, whose name only starts with
        // it, even though some of those names are shorter.
        row("a whole word before a start, even in a shorter name", "euro", false, {}, false,
            {0x20AC, 0x20A0, 0x1F4B6});
        row("a name's word before a keyword's: raya is the em dash's Spanish name", "raya", false,
            {}, false, {0x2014});
        // "a" and "acento" match à and á equally, so the lower code point, à at 0xE0, comes before
        // á at 0xE1.
        row("equal names by code point: à before á", "acento a", true, {}, false, {0xE0, 0xE1});
        row("only typed: what has a key", "a acute", false, {{0xC1, 1}}, true, {0xC1});
        // With a blank line and onlyTyped, every typeable character is listed, by rank and then by
        // code: 0x41 and 0x42 (rank 0), then 0x20AC (rank 1), then 0xE9 (rank 2).
        row("only typed, blank line: everything typed, by rank", "", false,
            {{0x20AC, 1}, {0x41, 0}, {0xE9, 2}, {0x42, 0}}, true, {0x41, 0x42, 0x20AC, 0xE9});
        // € is an exact code but has no key, so onlyTyped leaves it out, and the result is empty.
        row("only typed leaves out an exact code without a key", "€", false, {{0x41, 0}}, true, {});
        row("the start of a code in an algorithmic name", "cjk 4e0", false, {}, false,
            {0x4E00, 0x4E01, 0x4E02});
    }
    void order() {
        QFETCH(QString, line);
        QFETCH(bool, spanish);
        QFETCH(Ranks, ranks);
        QFETCH(bool, onlyTyped);
        QFETCH(Codes, first);
        const std::vector<char32_t> found = index_->search(line, rankOf(ranks), onlyTyped, spanish);
        const Codes got = codesOf(found, first.size() + 3);
        QVERIFY2(got.mid(0, first.size()) == first,
                 qPrintable(QStringLiteral("got %1").arg(show(got))));
        // For onlyTyped rows, first lists the whole result, so its size must match exactly.
        if (onlyTyped)
            QCOMPARE(qsizetype(found.size()), first.size());
    }

    // A blank line without onlyTyped finds nothing, even when a key rank is given.
    void blankLineWithoutOnlyTypedFindsNothing() {
        QVERIFY(index_->search(QString(), rankOf({{0x41, 0}}), false, true).empty());
        QVERIFY(index_->search(QStringLiteral("  "), rankOf({{0x41, 0}}), false, true).empty());
    }

    void names_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        QTest::newRow("CLDR's Spanish name") << 0x20ACu << "euro"
                                             << "EURO SIGN";
        QTest::newRow("raya") << 0x2014u << "raya"
                              << "EM DASH";
        QTest::newRow("letter and acute") << 0xE1u << "a con acento agudo"
                                          << "LATIN SMALL LETTER A WITH ACUTE";
        QTest::newRow("capital and circumflex") << 0xCAu << "E mayúscula con acento circunflejo"
                                                << "LATIN CAPITAL LETTER E WITH CIRCUMFLEX";
        QTest::newRow("comma below") << 0x219u << "s con coma inferior"
                                     << "LATIN SMALL LETTER S WITH COMMA BELOW";
        QTest::newRow("two marks") << 0x1D6u << "u con diéresis y macrón"
                                   << "LATIN SMALL LETTER U WITH DIAERESIS AND MACRON";
        QTest::newRow("Greek") << 0x3ACu << "α con acento agudo"
                               << "GREEK SMALL LETTER ALPHA WITH TONOS";
        // With no Spanish name known, the Spanish name falls back to Unicode's own name.
        QTest::newRow("no Spanish name: Unicode's") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00"
                                                    << "CJK UNIFIED IDEOGRAPH-4E00";
        QTest::newRow("cedilla and acute") << 0x1E09u << "c con cedilla y acento agudo"
                                           << "LATIN SMALL LETTER C WITH CEDILLA AND ACUTE";
        QTest::newRow("plain Latin letter") << 0x6Eu << "n minúscula"
                                            << "LATIN SMALL LETTER N";
        QTest::newRow("plain Latin capital") << 0x4Eu << "N mayúscula"
                                             << "LATIN CAPITAL LETTER N";
        QTest::newRow("eñe") << 0xF1u << "eñe minúscula"
                             << "LATIN SMALL LETTER N WITH TILDE";
        QTest::newRow("virgulilla") << 0x1EBDu << "e con virgulilla"
                                    << "LATIN SMALL LETTER E WITH TILDE";
        QTest::newRow("Greek letter") << 0x3B1u << "alfa griega minúscula"
                                      << "GREEK SMALL LETTER ALPHA";
        QTest::newRow("Greek capital, Spanish spelling") << 0x39Bu << "lambda griega mayúscula"
                                                         << "GREEK CAPITAL LETTER LAMDA";
        QTest::newRow("Cyrillic letter") << 0x436u << "zhe cirílica minúscula"
                                         << "CYRILLIC SMALL LETTER ZHE";
        QTest::newRow("a letter of two words keeps Unicode's")
            << 0xDFu << "LATIN SMALL LETTER SHARP S"
            << "LATIN SMALL LETTER SHARP S";
        QTest::newRow("control") << 0x0Au << "LINE FEED"
                                 << "LINE FEED";
    }
    void names() {
        QFETCH(uint, code);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(index_->name(code, true), spanish);
        QCOMPARE(index_->name(code, false), english);
        // The names list starts with the name in the chosen language and also contains the English
        // name.
        QCOMPARE(index_->names(code, true).first(), spanish);
        QVERIFY(index_->names(code, true).contains(english));
    }

    void details_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("code16");
        QTest::addColumn<QString>("utf8");
        QTest::addColumn<QString>("utf16");
        QTest::addColumn<QString>("html");
        QTest::newRow("euro") << 0x20ACu << "U+20AC"
                              << "E2 82 AC"
                              << "20AC"
                              << "&euro;";
        QTest::newRow("em dash") << 0x2014u << "U+2014"
                                 << "E2 80 94"
                                 << "2014"
                                 << "&mdash;";
        // 'A' has no named entity, so the HTML form falls back to a decimal reference.
        QTest::newRow("A") << 0x41u << "U+0041"
                           << "41"
                           << "0041"
                           << "&#65;";
        QTest::newRow("á") << 0xE1u << "U+00E1"
                           << "C3 A1"
                           << "00E1"
                           << "&aacute;";
        QTest::newRow("ampersand") << 0x26u << "U+0026"
                                   << "26"
                                   << "0026"
                                   << "&amp;";
        // Beyond the BMP, UTF-8 takes four bytes and UTF-16 shows the surrogate pair.
        QTest::newRow("beyond the BMP") << 0x1F600u << "U+1F600"
                                        << "F0 9F 98 80"
                                        << "D83D DE00"
                                        << "&#128512;";
    }
    void details() {
        QFETCH(uint, code);
        QFETCH(QString, code16);
        QFETCH(QString, utf8);
        QFETCH(QString, utf16);
        QFETCH(QString, html);
        QCOMPARE(codeText(code), code16);
        QCOMPARE(utf8Hex(code), utf8);
        QCOMPARE(utf16Hex(code), utf16);
        QCOMPARE(htmlEntity(code), html);
    }

    void detailLines() {
        // In Spanish, the lines come in a fixed order: the name (Spanish then Unicode), the code
        // with its decimal value, the encodings, the entity, the category, and the block, which is
        // marked as an English name.
        const QList<DetailLine> es = characterDetails(0x20AC, *index_, true);
        QStringList shown;
        for (const DetailLine& line : es) shown << line.label + QStringLiteral(": ") + line.value;
        QCOMPARE(shown, QStringList({"Nombre: euro · EURO SIGN", "Código: U+20AC (8364)",
                                     "UTF-8: E2 82 AC", "UTF-16: 20AC", "Entidad HTML: &euro;",
                                     "Categoría: Símbolo de moneda",
                                     "Bloque: Currency Symbols (nombre en inglés)"}));
        const QList<DetailLine> en = characterDetails(0x20AC, *index_, false);
        // In English, Unicode's name comes first and the other name follows.
        QCOMPARE(en.first().value, QStringLiteral("EURO SIGN · euro"));
        QCOMPARE(en.last().label + u' ' + en.last().value,
                 QStringLiteral("Block Currency Symbols"));
        // Index 5 is the category line, which follows the name, code, UTF-8, UTF-16 and entity
        // lines.
        QCOMPARE(en.at(5).value, QStringLiteral("Currency symbol"));
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCharacterSearch)
#include "tst_charactersearch.moc"
