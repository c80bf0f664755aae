// Texts of the dead-key and Compose sequences in the key column, and the
// words that say them.
#include <QtTest>

#include "platform/KeyboardLayout.h"
#include "rules/SequenceTexts.h"

using namespace glifora;

// Each row names a layout and options, a character code and the interface language. From these the
// test expects the keystroke text shown in the key column and the sentence that speaks it.
class TestSequenceTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The text and tip columns are empty when the character needs no sequence: it has its own key,
    // or no Compose key is configured to reach it.
    void cellTexts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // The layout and options arrive as Latin-1 C strings and are converted explicitly. The
        // text and tip go through QString's conversion from const char*, which reads UTF-8, so
        // marks such as ´ and words such as "después" survive.
        const auto row = [](const char* name, const char* layout, const char* options, int code,
                            bool spanish, const QString& text, const QString& tip) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(options)
                                << code << spanish << text << tip;
        };
        // Two strokes are joined by ", " in the text. The Spanish tip reads "Pulse first y después
        // second": here "´" then "A".
        row("es á", "es", "", 0xE1, true, "´, A", "Pulse ´ y después A");
        row("es Á", "es", "", 0xC1, true, "´, Mayús+ A", "Pulse ´ y después Mayús+ A");
        // A stroke that needs a modifier puts the modifier word, "Mayús+ " in Spanish, before the
        // key name. The strokes are still joined by ", ".
        row("es ü", "es", "", 0xFC, true, "Mayús+ ´, U", "Pulse Mayús+ ´ y después U");
        row("es â", "es", "", 0xE2, true, "Mayús+ `, A", "Pulse Mayús+ ` y después A");
        row("es ã", "es", "", 0xE3, true, "AltGr+ Ñ, A", "Pulse AltGr+ Ñ y después A");
        // The plain mark ^ is itself reached as a sequence that ends with the space bar. In this
        // layout the space bar's name is "Espacio".
        row("es ^", "es", "", '^', true, "Mayús+ `, Espacio", "Pulse Mayús+ ` y después Espacio");
        // The same dead key pressed twice gives its own mark.
        row("es ´", "es", "", 0xB4, true, "´, ´", "Pulse ´ y después ´");
        // Modifiers follow the interface, key names the keyboard.
        row("es Á in English", "es", "", 0xC1, false, "´, Shift+ A", "Press ´, then Shift+ A");
        // With the interface in English the modifier reads "Shift+" but the key name stays
        // "Espacio". The English tip puts ", then " before the last stroke.
        row("es ^ in English", "es", "", '^', false, "Shift+ `, Espacio",
            "Press Shift+ `, then Espacio");
        row("fr ê", "fr", "", 0xEA, false, "^, E", "Press ^, then E");
        row("fr ë", "fr", "", 0xEB, false, "Shift+ ^, E", "Press Shift+ ^, then E");
        row("de é", "de", "", 0xE9, false, "´, E", "Press ´, then E");
        row("de ê", "de", "", 0xEA, false, "^, E", "Press ^, then E");
        row("is ring above", "is", "", 0xE5, false, "°, A", "Press °, then A");
        // Compose sequences are found only when the options give a Compose key. The same character
        // on "us" without options expects empty text.
        row("us é by Compose", "us", "compose:ralt", 0xE9, false, "Compose, ', E",
            "Press Compose, ', then E");
        // Three strokes: the English tip joins the first two with ", " and puts ", then " before
        // the last.
        row("us ñ by Compose", "us", "compose:ralt", 0xF1, false, "Compose, N, Shift+ `",
            "Press Compose, N, then Shift+ `");
        // A character typed by its own key yields no strokes, so both the text and the tip are
        // empty.
        row("es a has its key", "es", "", 'a', true, "", "");
        row("us é without Compose", "us", "", 0xE9, false, "", "");
    }
    // The same list of strokes feeds both sequenceText and sequenceTip, so the text and the spoken
    // tip always describe one sequence.
    void cellTexts() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, code);
        QFETCH(bool, spanish);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.options = options;
        const auto l = KeyboardLayout::compile(names);
        // A layout that fails to compile fails the row here, before the null result is
        // dereferenced on the next line.
        QVERIFY(l);
        const QStringList strokes = sequenceStrokes(*l, code, spanish);
        QCOMPARE(sequenceText(strokes), text);
        QCOMPARE(sequenceTip(strokes, spanish), tip);
    }

    void composeKeyInSpanish() {
        // A named cap whose keysym is Multi_key is called "Componer" in Spanish.
        QCOMPARE(sequenceKeyName({KeyCap::Kind::Named, {}, QStringLiteral("Multi_key")}, true),
                 QStringLiteral("Componer"));
        // With three strokes the Spanish tip separates the first two with ", " and puts " y
        // después " before the last.
        QCOMPARE(sequenceTip({QStringLiteral("Componer"), QStringLiteral("'"), QStringLiteral("E")},
                             true),
                 QStringLiteral("Pulse Componer, ' y después E"));
    }

    // Each row pairs an X keysym name for a dead key with its printed mark, or an empty mark, and
    // with the readable names in both languages.
    void deadKeyNames_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* symbol, const QString& mark, const QString& spanish,
                            const QString& english) {
            QTest::newRow(symbol) << QString::fromLatin1(symbol) << mark << spanish << english;
        };
        row("dead_acute", "´", "Acento agudo", "Acute accent");
        row("dead_grave", "`", "Acento grave", "Grave accent");
        row("dead_circumflex", "^", "Circunflejo", "Circumflex");
        row("dead_diaeresis", "¨", "Diéresis", "Diaeresis");
        row("dead_tilde", "~", "Tilde", "Tilde");
        row("dead_cedilla", "¸", "Cedilla", "Cedilla");
        row("dead_ogonek", "˛", "Ogonek", "Ogonek");
        row("dead_caron", "ˇ", "Carón", "Caron");
        row("dead_breve", "˘", "Breve", "Breve");
        row("dead_abovering", "°", "Anillo", "Ring above");
        row("dead_doubleacute", "˝", "Doble acento agudo", "Double acute accent");
        row("dead_abovedot", "˙", "Punto superior", "Dot above");
        row("dead_macron", "¯", "Macrón", "Macron");
        // Without a mark of their own: their readable name.
        row("dead_stroke", "", "Barra", "Stroke");
        row("dead_belowdot", "", "Punto inferior", "Dot below");
        row("dead_hook", "", "Gancho", "Hook");
        row("dead_horn", "", "Cuerno", "Horn");
        row("dead_greek", "", "Griego", "Greek");
    }
    // A Named cap whose middle field is empty is built from the keysym. Where a mark exists it is
    // the key's name in both languages, so dead_abovering gives "°" in both. Otherwise the
    // language's word is used, so dead_hook gives "Gancho" or "Hook".
    void deadKeyNames() {
        QFETCH(QString, symbol);
        QFETCH(QString, mark);
        QFETCH(QString, spanish);
        QFETCH(QString, english);
        QCOMPARE(deadKeyMark(symbol), mark);
        const KeyCap cap{KeyCap::Kind::Named, {}, symbol};
        QCOMPARE(sequenceKeyName(cap, true), mark.isEmpty() ? spanish : mark);
        QCOMPARE(sequenceKeyName(cap, false), mark.isEmpty() ? english : mark);
    }
};

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSequenceTexts)
#include "tst_sequencetexts.moc"
