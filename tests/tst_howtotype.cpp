// How to type a text here: each character of a text with the keys that
// type it on the layout, in the key column's words. Every key text shown is
// the layout's own cell, and its strokes, pressed on a fresh state of that
// layout, type the character; each character the layout cannot type is
// marked, with its other way to type it where one is known.
#include <QtTest>

#include "PressedKeys.h"
#include "platform/KeyboardLayout.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/EmojiSequences.h"
#include "rules/FindTexts.h"
#include "rules/HowToType.h"
#include "rules/InterfaceLanguage.h"
#include "rules/KeyColumnStrokes.h"

using namespace glifora;

namespace {

std::shared_ptr<const KeyboardLayout> layoutOf(const QString& layout, const QString& variant) {
    KeyboardLayout::Names names;
    names.layout = layout;
    names.variant = variant;
    return KeyboardLayout::compile(names);
}

// What the strokes of the key column's cell of c type on a fresh state of
// the layout: a single key read at its shift state, a sequence through a
// fresh compose state.
QString typedByItsKeys(const KeyboardLayout& layout, char32_t c, bool sequences) {
    const KeyColumnStrokes column = keyColumnStrokes(layout, static_cast<int>(c), sequences);
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    const test::Modifiers m = test::modifiersOf(keymap, layout.group());
    if (column.sequence)
        return test::typeStrokes(keymap, layout.group(), m, column.strokes);
    if (column.strokes.size() != 1)
        return {};
    const test::State st = test::holding(keymap, layout.group(), m, column.strokes.front() >> 8);
    const int typed = st ? test::typedCharacter(st.get(), column.strokes.front() & 0xFF) : -1;
    const auto code = static_cast<char32_t>(typed);
    return typed >= 0 ? QString::fromUcs4(&code, 1) : QString();
}

}  // namespace

class TestHowToType : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // One compose table whatever the machine's locale.
        qputenv("LC_ALL", "C.UTF-8");
    }

    // Each row: the layout, the text, what each cell shows under its
    // character in the interface language of the layout, and the
    // characters no key of the layout types.
    void stepsOfTexts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("marked");
        QTest::newRow("Straße on us")
            << "us"
            << "" << u"Straße"_qs << QStringList{"Shift+ S", "T", "R", "A", "no key", "E"}
            << u"ß"_qs;
        QTest::newRow("Straße on es")
            << "es"
            << "" << u"Straße"_qs << QStringList{"Mayús+ S", "T", "R", "A", "AltGr+ S", "E"} << "";
        QTest::newRow("Straße on de")
            << "de"
            << "" << u"Straße"_qs << QStringList{"Shift+ S", "T", "R", "A", "ß", "E"} << "";
        QTest::newRow("naïve on fr")
            << "fr"
            << "" << u"naïve"_qs << QStringList{"N", "A", "Shift+ ^, I", "V", "E"} << "";
        QTest::newRow("naïve on us(intl)")
            << "us"
            << "intl" << u"naïve"_qs << QStringList{"N", "A", "Shift+ ´, I", "V", "E"} << "";
        QTest::newRow("naïve on us")
            << "us"
            << "" << u"naïve"_qs << QStringList{"N", "A", "no key", "V", "E"} << u"ï"_qs;
        QTest::newRow("São on pt") << "pt"
                                   << "" << u"São"_qs << QStringList{"Shift+ S", "~, A", "O"} << "";
        // The same keys as the character before are not written again.
        QTest::newRow("Strasse on us")
            << "us"
            << "" << u"Strasse"_qs << QStringList{"Shift+ S", "T", "R", "A", "S", "again", "E"}
            << "";
        QTest::newRow("ßß on us") << "us"
                                  << "" << u"ßß"_qs << QStringList{"no key", "no key"} << u"ßß"_qs;
    }
    void stepsOfTexts() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(QString, marked);
        const auto keyboard = layoutOf(layout, variant);
        QVERIFY(keyboard);
        const bool spanish = isSpanishLanguage(keyboard->languageId());
        const std::u32string codes = text.toStdU32String();
        const std::vector<TypingStep> steps = typingSteps(*keyboard, codes, spanish, true, {});
        QCOMPARE(steps.size(), codes.size());
        QStringList texts;
        QString unmarked;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const TypingStep& step = steps[i];
            QCOMPARE(step.c, codes[i]);
            texts << typingStepText(step, spanish);
            const QString character = QString::fromUcs4(&step.c, 1);
            if (step.marked()) {
                // Marked exactly when nothing of the layout types it.
                QVERIFY(
                    keyColumnStrokes(*keyboard, static_cast<int>(step.c), true).strokes.empty());
                QVERIFY2(
                    typingStepWords(step, spanish, false).startsWith(FindTexts::NoKey.in(spanish)),
                    qPrintable(character));
                unmarked += character;
                continue;
            }
            // The layout's own cell, and its keys type the character.
            QCOMPARE(step.keys.text,
                     keyCell(*keyboard, static_cast<int>(step.c), spanish, true).text);
            QCOMPARE(typedByItsKeys(*keyboard, step.c, true), character);
        }
        QCOMPARE(texts, shown);
        QCOMPARE(unmarked, marked);
    }

    // A marked character keeps its other way to type it and says it in
    // words; without one, the Unicode input.
    void markedWithItsRoute() {
        const auto us = layoutOf(QStringLiteral("us"), {});
        QVERIFY(us);
        Route compose;
        compose.kind = RouteKind::Compose;
        compose.keys = {QStringLiteral("Compose, S, S"), QStringLiteral("Compose, S, S")};
        compose.sentence = {QStringLiteral("Active… Compose, S, S"),
                            QStringLiteral("Turn on… Compose, S, S")};
        const auto routeOf = [&](char32_t c) { return c == U'ß' ? &compose : nullptr; };
        const std::vector<TypingStep> steps = typingSteps(*us, U"ßï", false, true, routeOf);
        QCOMPARE(steps.size(), std::size_t(2));
        QVERIFY(steps[0].marked() && steps[0].route && *steps[0].route == compose);
        QCOMPARE(steps[0].shownKeys(false), QStringLiteral("Compose, S, S"));
        QCOMPARE(typingStepWords(steps[0], false, false),
                 QStringLiteral("No key types it. Turn on… Compose, S, S"));
        QVERIFY(steps[1].marked() && !steps[1].route);
        QVERIFY(typingStepWords(steps[1], true, false)
                    .startsWith(QStringLiteral("Ninguna tecla lo escribe. Pulse Ctrl+ Mayús+ U, "
                                               "E, F, Espacio")));
    }

    // An emoji sequence is one step, marked, never split into its code
    // points: a flag between two letters is three steps.
    void sequenceIsOneStep() {
        const auto us = layoutOf(QStringLiteral("us"), {});
        QVERIFY(us);
        const std::u32string flag = U"\U0001F1EA\U0001F1F8";
        const std::u32string family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467";
        const std::vector<TypingStep> steps =
            typingSteps(*us, U"a" + flag + family + U"b", false, true, {});
        QCOMPARE(steps.size(), std::size_t(4));
        QCOMPARE(steps[1].c, sequenceResult(flag));
        QCOMPARE(steps[2].c, sequenceResult(family));
        QVERIFY(isSequenceResult(steps[1].c) && steps[1].marked() && !steps[1].route);
        QCOMPARE(typingStepWords(steps[1], false, false), FindTexts::NoKey.in(false));
        QCOMPARE(steps[3].keys.text, QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TestHowToType)
#include "tst_howtotype.moc"
