/*
 * Turns a layout's key sequence for a code into the key column's texts: deadKeyMark and
 * sequenceKeyName name each stroke's key, sequenceStrokes writes every stroke through
 * keyColumnText, and sequenceText and sequenceTip join those strokes for the cell and for its tip.
 * cellOf is the one rule behind keyCell and keyCellRank: it chooses between the fixed "Ctrl+ C"
 * text, a single key and a sequence, so the rank comes from the same choices as the texts.
 */
#include "rules/SequenceTexts.h"

#include "rules/BilingualText.h"
#include "rules/KeyColumnStrokes.h"
#include "rules/KeyTexts.h"

namespace glifora {
namespace {

struct DeadKeyMark {
    const char16_t* symbol;
    const char16_t* mark;
};

// The marks printed on the key caps of dead keys.
constexpr DeadKeyMark kMarks[] = {
    {u"dead_acute", u"´"},     {u"dead_grave", u"`"},       {u"dead_circumflex", u"^"},
    {u"dead_diaeresis", u"¨"}, {u"dead_tilde", u"~"},       {u"dead_cedilla", u"¸"},
    {u"dead_ogonek", u"˛"},    {u"dead_caron", u"ˇ"},       {u"dead_breve", u"˘"},
    {u"dead_abovering", u"°"}, {u"dead_doubleacute", u"˝"}, {u"dead_abovedot", u"˙"},
    {u"dead_macron", u"¯"},
};

constexpr BilingualText kPress{u"Pulse ", u"Press "};
constexpr BilingualText kThen{u" y después ", u", then "};

}  // namespace

// Scans all thirteen entries of kMarks in order; a keysym that is not listed gives an empty
// string, which sequenceKeyName takes as "no mark".
QString deadKeyMark(const QString& symbol) {
    for (const DeadKeyMark& m : kMarks) {
        if (symbol == QStringView(m.symbol))
            return QString::fromUtf16(m.mark);
    }
    return {};
}

QString sequenceKeyName(const KeyCap& cap, bool spanish) {
    // Only Named caps are looked up as dead keys; every other kind of cap, and a Named cap whose
    // keysym has no mark, falls through to keyCapName.
    if (cap.kind == KeyCap::Kind::Named) {
        const QString mark = deadKeyMark(cap.symbol);
        if (!mark.isEmpty())
            return mark;
    }
    return keyCapName(cap, spanish);
}

QStringList sequenceStrokes(const KeyboardLayout& layout, int code, bool spanish) {
    if (!isCharacterCode(code))
        return {};
    const KeySequence sequence = layout.keySequenceOfCharacter(static_cast<char32_t>(code));
    QStringList strokes;
    // The key names follow the layout's own language from keyNamesSpanish, while `spanish` (the
    // interface language) goes to keyColumnText for the rest of each stroke.
    const bool keyNames = keyNamesSpanish(layout);
    for (const std::uint16_t key : sequence.strokes) {
        // The low byte of a stroke picks the key cap to name, while the whole stroke value is
        // still handed to keyColumnText.
        const QString name =
            sequenceKeyName(layout.keyCap(static_cast<std::uint8_t>(key & 0xFF)), keyNames);
        strokes << keyColumnText(key, name, spanish);
    }
    return strokes;
}

QString sequenceText(const QStringList& strokes) {
    return strokes.join(QStringLiteral(", "));
}

QString sequenceTip(const QStringList& strokes, bool spanish) {
    if (strokes.isEmpty())
        return {};
    // Only the last join uses kThen. Strokes "Compose", "-", "-", "-" give "Press Compose, -, -,
    // then -": i runs from 1 to 3, and only at i = 3 does i + 1 equal the size 4. A single stroke
    // gives just "Press X".
    QString tip = kPress.in(spanish) + strokes.first();
    for (qsizetype i = 1; i < strokes.size(); ++i)
        tip += (i + 1 == strokes.size() ? kThen.in(spanish) : QStringLiteral(", ")) + strokes[i];
    return tip;
}

namespace {

// The one rule behind a key cell: code 3 by its fixed text, else the single
// key or, when sequences are shown, the sequence that keyColumnStrokes
// gives. Without `texts` only the rank is made: a sequence's words are not.
KeyCell cellOf(const KeyboardLayout& layout, int code, bool spanish, bool sequences, bool texts) {
    if (code == 3)
        return {QStringLiteral("Ctrl+ C"), {}, KeyRank::SingleKey};
    const KeyColumnStrokes column = keyColumnStrokes(layout, code, sequences);
    // When no sequence is chosen, the single key's text decides the rank, so an empty text gives
    // Nothing and the KeyCell rule "Nothing exactly when the text is empty" holds.
    if (!column.sequence) {
        QString text = TextoTeclas(layout, code, spanish);
        const KeyRank rank = text.isEmpty() ? KeyRank::Nothing : KeyRank::SingleKey;
        return {std::move(text), {}, rank};
    }
    // A sequence with no strokes gives the default cell: empty text, empty tip and rank Nothing.
    if (column.strokes.empty())
        return {};
    // A sequence has two strokes at least, so its text ("´, A") is never
    // empty.
    const KeyRank rank = column.compose ? KeyRank::Compose : KeyRank::DeadKey;
    // keyCellRank stops here, so sequenceStrokes and its key name lookups run only for keyCell.
    if (!texts)
        return {{}, {}, rank};
    const QStringList strokes = sequenceStrokes(layout, code, spanish);
    return {sequenceText(strokes), sequenceTip(strokes, spanish), rank};
}

}  // namespace

KeyCell keyCell(const KeyboardLayout& layout, int code, bool spanish, bool sequences) {
    return cellOf(layout, code, spanish, sequences, true);
}

KeyRank keyCellRank(const KeyboardLayout& layout, int code, bool sequences) {
    // `spanish` is false because only the rank is kept; the single-key path still builds its text
    // so that it can test whether that text is empty.
    return cellOf(layout, code, false, sequences, false).rank;
}

}  // namespace glifora
