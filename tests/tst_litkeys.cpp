// The keys the keyboard picture lights for a character: the keys of its key
// column text, each stroke's modifiers with it, on real layouts.
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/KeyboardLayout.h"
#include "rules/KeyColumnStrokes.h"
#include "rules/LitKeys.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

namespace {

// Lit keys written as "1:LFSH* 1:AC11 2:AD07": the stroke (none for a single
// key), the key's XKB name, a star for a modifier.
std::vector<LitKey> litFrom(const KeyboardLayout& layout, const QString& text) {
    std::vector<LitKey> keys;
    for (QString item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        LitKey key;
        // Items without a colon keep LitKey's default stroke. agreeWithKeyColumn expects 0 there
        // for single-key columns.
        if (item.contains(QLatin1Char(':'))) {
            // The text before the first colon is the stroke number, so "1:LFSH*" gives stroke 1
            // and leaves "LFSH*".
            key.stroke = item.section(QLatin1Char(':'), 0, 0).toInt();
            item = item.section(QLatin1Char(':'), 1);
        }
        // A trailing star marks a modifier and is chopped off before the lookup, so "RALT*" looks
        // up RALT.
        key.modifier = item.endsWith(QLatin1Char('*'));
        // Keys are looked up by XKB name in this layout, so the rows do not depend on keycode
        // numbers.
        key.key = layout.keyOfName(key.modifier ? item.chopped(1) : item);
        keys.push_back(key);
    }
    return keys;
}

QString show(const std::vector<LitKey>& keys) {
    QStringList items;
    for (const LitKey& k : keys)
        items << QStringLiteral("%1:%2%3").arg(k.stroke).arg(k.key).arg(k.modifier ? "*" : "");
    return items.join(QLatin1Char(' '));
}

// The level-1 keysym of a key, as its modifier kind: 1 Shift, 2 Ctrl, 6 AltGr.
int modifierKind(const KeyboardLayout& layout, std::uint8_t key) {
    // Only level 1 is inspected. A lit modifier key whose level-1 symbol is none of these kinds
    // gives 0, which agreeWithKeyColumn rejects.
    const QString sym = layout.keyLevels(key).symbol[0];
    if (sym.startsWith(QLatin1String("Shift_")))
        return 1;
    if (sym.startsWith(QLatin1String("Control_")))
        return 2;
    return sym == QLatin1String("ISO_Level3_Shift") ? 6 : 0;
}

}  // namespace

class TestLitKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lit_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("sequences");
        QTest::addColumn<QString>("keys");
        // `options` are XKB options for compiledLayout. lv3:caps_switch adds CAPS as a second
        // AltGr key; compose:ralt turns RALT into a Compose key, pressed unstarred as a stroke of
        // its own.
        const auto row = [](const char* name, const char* layout, int code, bool sequences,
                            const char* keys, const char* options = "") {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(options)
                                << code << sequences << QString::fromLatin1(keys);
        };
        row("es a", "es", 'a', true, "AC01");
        row("es A", "es", 'A', true, "LFSH* RTSH* AC01");
        row("es @", "es", '@', true, "RALT* AE02");
        row("es ñ", "es", 0xF1, true, "AC10");
        // Code 1 is Ctrl+A: both Control keys light as modifiers, together with AC01.
        row("es Ctrl+A", "es", 1, true, "LCTL* RCTL* AC01");
        row("es space", "es", ' ', true, "SPCE");
        // á takes two strokes: the AC11 dead key, then AC01.
        row("es á", "es", 0xE1, true, "1:AC11 2:AC01");
        // With sequences off, a character reachable only by a dead key lights nothing.
        row("es á without sequences", "es", 0xE1, false, "");
        row("es Á", "es", 0xC1, true, "1:AC11 2:LFSH* 2:RTSH* 2:AC01");
        row("es ü", "es", 0xFC, true, "1:LFSH* 1:RTSH* 1:AC11 2:AD07");
        row("es ã", "es", 0xE3, true, "1:RALT* 1:AC10 2:AC01");
        row("es @ with AltGr on Caps Lock too", "es", '@', true, "CAPS* RALT* AE02",
            "lv3:caps_switch");
        row("fr a", "fr", 'a', true, "AD01");
        row("fr 1", "fr", '1', true, "LFSH* RTSH* AE01");
        row("fr é", "fr", 0xE9, true, "AE02");
        row("fr ê", "fr", 0xEA, true, "1:AD11 2:AD03");
        row("fr ë", "fr", 0xEB, true, "1:LFSH* 1:RTSH* 1:AD11 2:AD03");
        row("de z", "de", 'z', true, "AD06");
        row("de ß", "de", 0xDF, true, "AE11");
        row("de @", "de", '@', true, "RALT* AD01");
        row("de é", "de", 0xE9, true, "1:AE12 2:AD03");
        row("us a", "us", 'a', true, "AC01");
        row("us ~", "us", '~', true, "LFSH* RTSH* TLDE");
        // Without a Compose option, us has neither a key nor a sequence for é.
        row("us é has no key", "us", 0xE9, true, "");
        row("us é by Compose", "us", 0xE9, true, "1:RALT 2:AC11 3:AD03", "compose:ralt");
        row("us ÿ has no key", "us", 0xFF, true, "");
        // Code points above 255 are still lit when a key types them.
        row("es € beyond the table", "es", 0x20AC, true, "RALT* AD03");
        row("us — by Compose", "us", 0x2014, true, "1:RALT 2:AE11 3:AE11 4:AE11", "compose:ralt");
        // 0x110000 lies past the last Unicode code point, so nothing is lit.
        row("beyond Unicode", "es", 0x110000, true, "");
    }
    void lit() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, code);
        QFETCH(bool, sequences);
        QFETCH(QString, keys);
        const auto l = test::compiledLayout(layout, options);
        QVERIFY(l);
        QCOMPARE(show(litKeys(*l, code, sequences)), show(litFrom(*l, keys)));
    }

    // For every code of the table, and every code point above that the
    // layout types, the lit keys are the key column's: its strokes' keys in
    // order, each with the modifier keys its text names and no other.
    void agreeWithKeyColumn_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("sequences");
        // Four layouts, each checked with sequences and without.
        for (const char* layout : {"es", "fr", "de", "us"}) {
            for (const bool sequences : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(
                    QLatin1String(layout), sequences ? " with sequences" : "")))
                    << QString::fromLatin1(layout) << sequences;
        }
    }
    void agreeWithKeyColumn() {
        QFETCH(QString, layout);
        QFETCH(bool, sequences);
        const auto l = test::compiledLayout(layout);
        QVERIFY(l);
        std::vector<int> codes;
        // Every code from 0 to 255, plus each code point above that the layout types.
        for (int code = 0; code < 256; ++code) codes.push_back(code);
        for (const char32_t c : l->typedCharacters()) {
            if (c > 255)
                codes.push_back(static_cast<int>(c));
        }
        for (const int code : codes) {
            const QString what = QStringLiteral("code %1").arg(code);
            const std::vector<LitKey> lit = litKeys(*l, code, sequences);
            const KeyCell cell = keyCell(*l, code, true, sequences);
            // Lit keys and the key column's text must agree on whether the code can be typed at
            // all.
            QVERIFY2(lit.empty() == cell.text.isEmpty(), qPrintable(what));
            if (lit.empty())
                continue;
            const KeyColumnStrokes column = keyColumnStrokes(*l, code, sequences);
            // A sequence's strokes as the text lists them, or the one key.
            const QStringList texts =
                column.sequence ? sequenceStrokes(*l, code, true) : QStringList{cell.text};
            QCOMPARE(texts.size(), qsizetype(column.strokes.size()));
            for (std::size_t s = 0; s < column.strokes.size(); ++s) {
                // Single-key columns use stroke 0, while sequence strokes are numbered from 1,
                // matching the stroke numbers litKeys gives.
                const int stroke = column.sequence ? int(s) + 1 : 0;
                std::vector<std::uint8_t> keys;
                // Indexed by modifierKind's results 0, 1, 2 and 6, so eight slots are enough.
                bool kinds[8] = {};
                for (const LitKey& k : lit) {
                    if (k.stroke != stroke)
                        continue;
                    if (k.modifier)
                        kinds[modifierKind(*l, k.key)] = true;
                    else
                        keys.push_back(k.key);
                }
                // Each stroke must light exactly one non-modifier key: the low byte of that
                // stroke's value from keyColumnStrokes.
                QCOMPARE(keys, std::vector<std::uint8_t>{std::uint8_t(column.strokes[s] & 0xFF)});
                const QString& text = texts[qsizetype(s)];
                QVERIFY2(!kinds[0], qPrintable(what));
                const QString says = what + QStringLiteral(": ") + text;
                // Each modifier kind must light exactly when the stroke's text names its label,
                // and never otherwise.
                QVERIFY2(kinds[1] == text.contains(QStringLiteral("Mayús+")), qPrintable(says));
                QVERIFY2(kinds[2] == text.contains(QLatin1String("Ctrl+")), qPrintable(says));
                QVERIFY2(kinds[6] == text.contains(QLatin1String("AltGr+")), qPrintable(says));
            }
            // For a single-key column, the last lit key must belong to stroke 0.
            QVERIFY2(column.sequence || lit.back().stroke == 0, qPrintable(what));
        }
    }
};

QTEST_GUILESS_MAIN(TestLitKeys)
#include "tst_litkeys.moc"
