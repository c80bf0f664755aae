// What ICU says of characters, as the platform hands it over: the assigned
// code points, names and aliases, categories, blocks and decompositions.
#include <QtTest>

#include "platform/test/TestPlatform.h"

using namespace glifora;

// Each test makes its own TestPlatform and reads its CharacterData.
class TestCharacterData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameObjectEachCall() {
        TestPlatform platform;
        // Compared by address: two calls must return the same object.
        QCOMPARE(&platform.characterData(), &platform.characterData());
    }

    void assignedCodePoints() {
        TestPlatform platform;
        const std::vector<char32_t>& codes = platform.characterData().codePoints();
        // Sorted with no repeats, which the binary_search in has relies on.
        QVERIFY(std::is_sorted(codes.begin(), codes.end()));
        QVERIFY(std::adjacent_find(codes.begin(), codes.end()) == codes.end());
        const auto has = [&](char32_t c) {
            return std::binary_search(codes.begin(), codes.end(), c);
        };
        // Samples from the Basic Latin, BMP, emoji and tag ranges that must be present.
        for (const char32_t c : {0x0000, 0x0041, 0x00E1, 0x20AC, 0x4E00, 0xAC00, 0x1F600, 0xE0001})
            QVERIFY2(has(c), qPrintable(QString::number(c, 16)));
        // Unassigned, surrogates, private use and noncharacters are not characters to find.
        for (const char32_t c : {0x0378, 0xD800, 0xDFFF, 0xE000, 0xF8FF, 0xFFFF, 0xF0000, 0x10FFFD})
            QVERIFY2(!has(c), qPrintable(QString::number(c, 16)));
    }

    void names_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("aliases");
        QTest::newRow("euro") << 0x20ACu << "EURO SIGN" << QStringList();
        // For a control character the name comes from its alias, and aliases() then lists nothing.
        QTest::newRow("control: its alias") << 0x0000u << "NULL" << QStringList();
        // The name stays the formal one; the correction appears among the aliases.
        QTest::newRow("corrected name")
            << 0x01A2u << "LATIN CAPITAL LETTER OI" << QStringList{"LATIN CAPITAL LETTER GHA"};
        // Ideographs and Hangul syllables get names built from their code points.
        QTest::newRow("ideograph") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00" << QStringList();
        QTest::newRow("syllable") << 0xAC01u << "HANGUL SYLLABLE GAG" << QStringList();
        // An unassigned code point gives an empty name.
        QTest::newRow("unassigned") << 0x0378u << "" << QStringList();
    }
    void names() {
        QFETCH(uint, code);
        QFETCH(QString, name);
        QFETCH(QStringList, aliases);
        TestPlatform platform;
        const CharacterData& data = platform.characterData();
        QCOMPARE(data.name(code), name);
        QCOMPARE(data.aliases(code), aliases);
    }

    void properties_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QList<uint>>("decomposition");
        QTest::newRow("a") << 0x61u << int(CharacterCategory::LowercaseLetter) << "Basic Latin"
                           << QList<uint>{};
        QTest::newRow("á") << 0xE1u << int(CharacterCategory::LowercaseLetter)
                           << "Latin-1 Supplement" << QList<uint>{0x61, 0x301};
        // The decomposition is full: ấ gives a plus both marks, not a one-step split.
        QTest::newRow("ấ, two marks")
            << 0x1EA5u << int(CharacterCategory::LowercaseLetter) << "Latin Extended Additional"
            << QList<uint>{0x61, 0x302, 0x301};
        QTest::newRow("Ă") << 0x102u << int(CharacterCategory::UppercaseLetter)
                           << "Latin Extended-A" << QList<uint>{0x41, 0x306};
        QTest::newRow("€") << 0x20ACu << int(CharacterCategory::CurrencySymbol)
                           << "Currency Symbols" << QList<uint>{};
        QTest::newRow("⬀") << 0x2B00u << int(CharacterCategory::OtherSymbol)
                           << "Miscellaneous Symbols and Arrows" << QList<uint>{};
        QTest::newRow("“") << 0x201Cu << int(CharacterCategory::InitialPunctuation)
                           << "General Punctuation" << QList<uint>{};
        QTest::newRow("control") << 0x0007u << int(CharacterCategory::Control) << "Basic Latin"
                                 << QList<uint>{};
        // An unassigned code point has no block, so the name is empty.
        QTest::newRow("unassigned, no block")
            << 0x2FE0u << int(CharacterCategory::Unassigned) << "" << QList<uint>{};
    }
    void properties() {
        QFETCH(uint, code);
        QFETCH(int, category);
        QFETCH(QString, block);
        QFETCH(QList<uint>, decomposition);
        TestPlatform platform;
        const CharacterData& data = platform.characterData();
        QCOMPARE(int(data.category(code)), category);
        QCOMPARE(data.blockName(code), block);
        const std::u32string d = data.decomposition(code);
        // The u32string is turned into a QList<uint> so it can be compared with the column.
        QCOMPARE(QList<uint>(d.begin(), d.end()), decomposition);
    }
};

// No window is involved, so a guiless main is enough.
QTEST_GUILESS_MAIN(TestCharacterData)
#include "tst_characterdata.moc"
