// Finding any character: the search line's forms, the names in both
// languages, the order of results, and the texts of a character's details.
#include <QtTest>
#include <memory>

#include "platform/test/TestPlatform.h"
#include "rules/CharacterDetails.h"
#include "rules/CharacterIndex.h"
#include "rules/SearchQuery.h"

using namespace glifora;

namespace {

using Codes = QList<uint>;

// The keys of a made-up layout: code point -> rank (0 a key, 1 a dead key,
// 2 Compose); every other character has none.
using Ranks = QHash<uint, int>;

CharacterIndex::KeyRank rankOf(const Ranks& ranks) {
    return [ranks](char32_t c) { return ranks.value(c, 3); };
}

Codes codesOf(const std::vector<char32_t>& found, qsizetype count) {
    Codes codes;
    for (std::size_t i = 0; i < found.size() && codes.size() < count; ++i) codes << found[i];
    return codes;
}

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
    void initTestCase() { index_ = std::make_unique<CharacterIndex>(platform_.characterData()); }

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
        row("decimal, then the same digits in hexadecimal", "8364", {8364, 0x8364}, {"8364"});
        row("a digit: itself, then its code", "8", {0x38, 8}, {"8"});
        row("the character", "€", {0x20AC}, {});
        row("the character beyond the BMP", "😀", {0x1F600}, {});
        row("a letter: itself and a word", "a", {0x61}, {"a"});
        row("ñ: itself, and the word without its tilde", "ñ", {0xF1}, {"n"});
        row("a space is a character", " ", {0x20}, {}, true);
        row("words in any order, folded", "ACUTE  a", {}, {"acute", "a"});
        row("accents ignored", "Diéresis", {}, {"dieresis"});
        row("a capital that folds only without its dot", "İstanbul", {}, {"istanbul"});
        row("hexadecimal letters alone are a word", "face", {}, {"face"});
        row("punctuation splits words", "hyphen-minus", {}, {"hyphen", "minus"});
        row("a surrogate is no character", "U+D800", {}, {});
        row("beyond Unicode", "U+110000", {}, {});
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
        QCOMPARE(Codes(query.codes.begin(), query.codes.end()), codes);
        QCOMPARE(query.words, words);
        QCOMPARE(query.blank, blank);
    }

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
            row("zzzz", none, {});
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
        const Codes got = codesOf(found, first.size() + 3);
        QVERIFY2(got.mid(0, first.size()) == first,
                 qPrintable(QStringLiteral("got %1").arg(show(got))));
        if (first.isEmpty())
            QVERIFY(found.empty());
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
        row("decimal code, then as hexadecimal", "8364", false, {}, false, {0x20AC, 0x8364});
        row("the letter typed before the words it begins", "a", false, {{0xE1, 0}}, false,
            {0x61, 0xE1});
        row("a key before a dead key before Compose before none", "a acute", false,
            {{0x1EA5, 2}, {0xC1, 1}, {0x1FB, 0}}, false, {0x1FB, 0xC1, 0x1EA5, 0xE1});
        row("shorter shown name first: SMALL before CAPITAL", "a acute", false, {}, false,
            {0xE1, 0xC1});
        row("shorter Spanish name first", "a acute", true, {}, false, {0xE1, 0x1EAF, 0x1FB, 0xC1});
        row("a whole word before a start, even in a shorter name", "euro", false, {}, false,
            {0x20AC, 0x20A0, 0x1F4B6, 0x1F3F0});
        row("a name's word before a keyword's: raya is the em dash's Spanish name", "raya", false,
            {}, false, {0x2014, 0xAF});
        row("equal names by code point: à before á", "acento a", true, {}, false, {0xE0, 0xE1});
        row("only typed: what has a key", "a acute", false, {{0xC1, 1}}, true, {0xC1});
        row("only typed, blank line: everything typed, by rank", "", false,
            {{0x20AC, 1}, {0x41, 0}, {0xE9, 2}, {0x42, 0}}, true, {0x41, 0x42, 0x20AC, 0xE9});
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
        if (onlyTyped)
            QCOMPARE(qsizetype(found.size()), first.size());
    }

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
        QTest::newRow("no Spanish name: Unicode's") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00"
                                                    << "CJK UNIFIED IDEOGRAPH-4E00";
        QTest::newRow("cedilla and acute") << 0x1E09u << "c con cedilla y acento agudo"
                                           << "LATIN SMALL LETTER C WITH CEDILLA AND ACUTE";
        QTest::newRow("control") << 0x0Au << "LINE FEED"
                                 << "LINE FEED";
    }
    void names() {
        QFETCH(uint, code);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(index_->name(code, true), spanish);
        QCOMPARE(index_->name(code, false), english);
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
        const QList<DetailLine> es = characterDetails(0x20AC, *index_, true);
        QStringList shown;
        for (const DetailLine& line : es) shown << line.label + QStringLiteral(": ") + line.value;
        QCOMPARE(shown, QStringList({"Nombre: euro · EURO SIGN", "Código: U+20AC (8364)",
                                     "UTF-8: E2 82 AC", "UTF-16: 20AC", "Entidad HTML: &euro;",
                                     "Categoría: Símbolo de moneda",
                                     "Bloque: Currency Symbols (nombre en inglés)"}));
        const QList<DetailLine> en = characterDetails(0x20AC, *index_, false);
        QCOMPARE(en.first().value, QStringLiteral("EURO SIGN · euro"));
        QCOMPARE(en.last().label + u' ' + en.last().value,
                 QStringLiteral("Block Currency Symbols"));
        QCOMPARE(en.at(5).value, QStringLiteral("Currency symbol"));
    }
};

QTEST_GUILESS_MAIN(TestCharacterSearch)
#include "tst_charactersearch.moc"
