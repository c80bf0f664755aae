// The keys of characters beyond the key column's 0 to 255, in the key
// column's own words, on real layouts.
#include <QtTest>

#include "CompiledLayouts.h"
#include "platform/KeyboardLayout.h"
#include "rules/KeyColumnStrokes.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

// Checks, for each code point, the cell text and tip from keyCell and the stroke kind from
// keyColumnStrokes, on layouts compiled from a layout name and an options string.
class TestKeysOfAnyCharacter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The cell's text and words, and how it is typed: one key, a dead key or
    // the Compose key.
    void cells_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // Layout, options and kind are plain ASCII, so fromLatin1 suffices. Text and tip arrive as
        // QString because they carry accented words and symbols.
        const auto row = [](const char* name, const char* layout, const char* options, int code,
                            bool spanish, const char* kind, const QString& text,
                            const QString& tip) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(options)
                                << code << spanish << QString::fromLatin1(kind) << text << tip;
        };
        // A single key has strokes but no sequence, so its kind is key and its tip stays empty.
        // The language flag does not change AltGr+ E.
        row("es €", "es", "", 0x20AC, true, "key", "AltGr+ E", "");
        row("es € in English", "es", "", 0x20AC, false, "key", "AltGr+ E", "");
        // A dead key yields two strokes joined by a comma in the text, and the tip spells them out
        // with the Spanish connective before the last stroke.
        row("es ǎ", "es", "", 0x1CE, true, "dead", "Mayús+ AltGr+ ´, A",
            "Pulse Mayús+ AltGr+ ´ y después A");
        row("hu ő", "hu", "", 0x151, false, "key", "Ő", "");
        row("hu Ő", "hu", "", 0x150, false, "key", "Shift+ Ő", "");
        row("ro ș", "ro", "", 0x219, false, "key", "AltGr+ S", "");
        row("pl ł", "pl", "", 0x142, false, "key", "AltGr+ L", "");
        row("pl ś", "pl", "", 0x15B, false, "key", "AltGr+ S", "");
        row("tr ş", "tr", "", 0x15F, false, "key", "Ş", "");
        row("tr ı", "tr", "", 0x131, false, "key", "I", "");
        row("ru я", "ru", "", 0x44F, false, "key", "Я", "");
        row("ru Ж", "ru", "", 0x416, false, "key", "Shift+ Ж", "");
        // The compose:ralt option is what gives the layout a Compose key; the same characters
        // without it fall to none below.
        row("us — by Compose", "us", "compose:ralt", 0x2014, false, "compose", "Compose, -, -, -",
            "Press Compose, -, -, then -");
        row("us — by Compose in Spanish", "us", "compose:ralt", 0x2014, true, "compose",
            "Compose, -, -, -", "Pulse Compose, -, - y después -");
        row("us € by Compose", "us", "compose:ralt", 0x20AC, false, "compose",
            "Compose, E, =", "Press Compose, E, then =");
        // "<" is the extra key of a 105-key keyboard, unshifted.
        row("us “ by Compose", "us", "compose:ralt", 0x201C, false, "compose",
            "Compose, <, Shift+ '", "Press Compose, <, then Shift+ '");
        // Key names belong to the keyboard: Spanish on a Spanish one.
        row("es — by Compose", "es", "compose:ralt", 0x2014, true, "compose", "Componer, -, -, -",
            "Pulse Componer, -, - y después -");
        row("us — without Compose", "us", "", 0x2014, false, "none", "", "");
        row("ru — without Compose", "ru", "", 0x2014, false, "none", "", "");
        // Out-of-range and invalid code points (past 0x10FFFF, a lone surrogate, a negative
        // number) give no strokes and an empty text and tip.
        row("es beyond Unicode", "es", "", 0x110000, true, "none", "", "");
        row("es a surrogate", "es", "", 0xD800, true, "none", "", "");
        row("es below zero", "es", "", -1, true, "none", "", "");
    }
    void cells() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, code);
        QFETCH(bool, spanish);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        const auto l = test::compiledLayout(layout, options);
        QVERIFY(l);
        // keyCell and keyColumnStrokes get the same trailing true, so the text and the kind are
        // checked under one setting of that flag.
        const KeyCell cell = keyCell(*l, code, spanish, true);
        QCOMPARE(cell.text, text);
        QCOMPARE(cell.tip, tip);
        const KeyColumnStrokes strokes = keyColumnStrokes(*l, code, true);
        // Empty strokes are tested first, so a code with nothing to type is none whatever the
        // other flags say. Otherwise, no sequence means one key, and a sequence is compose or dead
        // according to its compose flag.
        const QString found = strokes.strokes.empty() ? QStringLiteral("none")
                              : !strokes.sequence     ? QStringLiteral("key")
                              : strokes.compose       ? QStringLiteral("compose")
                                                      : QStringLiteral("dead");
        QCOMPARE(found, kind);
    }
};

QTEST_GUILESS_MAIN(TestKeysOfAnyCharacter)
#include "tst_keysofanycharacter.moc"
