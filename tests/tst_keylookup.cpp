// The keyboard engine: the key that types each character, key names,
// virtual-key codes of keys and dead-key composition, over real keymaps.
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "platform/KeyComposer.h"
#include "platform/KeyboardLayout.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/KeyTexts.h"

using namespace glifora;

namespace {

// Compiles a layout and variant with no options. group picks which of several comma-separated
// layouts is active, 0 being the first.
std::shared_ptr<const KeyboardLayout> layoutOf(const QString& layout, const QString& variant = {},
                                               int group = 0) {
    KeyboardLayout::Names names;
    names.layout = layout;
    names.variant = variant;
    return KeyboardLayout::compile(names, group);
}

xkb_keycode_t keyNamed(const KeyboardLayout& layout, const char* name) {
    // Asks xkbcommon directly, so the answer is XKB_KEYCODE_INVALID when the keymap has no key of
    // that name.
    return xkb_keymap_key_by_name(KeyboardLayout::Impl::keymapOf(layout), name);
}

// "0,28-30,94" from a sorted list of codes.
QString ranges(const QList<int>& codes) {
    QStringList parts;
    // Each pass covers one run of consecutive codes. For {0, 28, 29, 30, 94}, j stays on 0, then
    // walks from 28 to 30, giving 0,28-30,94.
    for (qsizetype i = 0; i < codes.size();) {
        qsizetype j = i;
        while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
        parts << (j == i ? QString::number(codes[i])
                         : QStringLiteral("%1-%2").arg(codes[i]).arg(codes[j]));
        i = j + 1;
    }
    return parts.join(QLatin1Char(','));
}

// Lets unique_ptr release an xkb state by dropping its reference.
struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};

// What the keyboard types when the modifiers of a shift state are held and
// the key is pressed, pressing the real keys of a PC keyboard: left Shift,
// left Ctrl, and the right Alt key as AltGr. -1 when it types nothing.
int typedWith(const KeyboardLayout& layout, int shiftState, xkb_keycode_t key) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    std::unique_ptr<xkb_state, StateDeleter> st(xkb_state_new(keymap));
    // Locks the state to the layout's group, so a second layout in a comma list types through its
    // own symbols and not through the first one's.
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(layout.group()));
    std::vector<xkb_keycode_t> held;
    if (shiftState & 1)
        held.push_back(keyNamed(layout, "LFSH"));
    // States 6 and 7 press right Alt only when its first level is ISO_Level3_Shift. State 6 has
    // bit 2 set, yet it never adds Ctrl; state 3 gets Shift plus left Ctrl.
    if (shiftState == 6 || shiftState == 7) {
        const xkb_keycode_t ralt = keyNamed(layout, "RALT");
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(
                keymap, ralt, static_cast<xkb_layout_index_t>(layout.group()), 0, &syms) != 1 ||
            syms[0] != XKB_KEY_ISO_Level3_Shift)
            return -1;  // no AltGr on this keyboard
        held.push_back(ralt);
    } else if (shiftState & 2) {
        held.push_back(keyNamed(layout, "LCTL"));
    }
    // Modifiers go down before the key, so the key reads the level they select.
    for (xkb_keycode_t kc : held) xkb_state_update_key(st.get(), kc, XKB_KEY_DOWN);
    xkb_state_update_key(st.get(), key, XKB_KEY_DOWN);
    // With Ctrl held, xkb_state_key_get_utf32 turns the symbol into a control code, as the rows
    // expecting 10 from Ctrl+J rely on.
    const std::uint32_t typed = xkb_state_key_get_utf32(st.get(), key);
    if (typed != 0)
        return static_cast<int>(typed);
    // 0 is both "nothing" and NUL: NUL is Ctrl with a key of '@' (or '`').
    const std::uint32_t plain = xkb_keysym_to_utf32(xkb_state_key_get_one_sym(st.get(), key));
    // On us, state 3 with the 2 key gives '@', 0x40. Since 0x40 & 0x1F is 0, the pair types NUL
    // and the function returns 0 instead of -1.
    return (shiftState & 2) && plain != 0 && (plain & 0x1F) == 0 ? 0 : -1;
}

// Matches the names of the main typing block: the number row, the three letter rows, the ISO extra
// key, space, Tab, Return, Backspace, Escape and Delete. Keypad and function keys never match.
const QRegularExpression typingArea(
    QStringLiteral("^(TLDE|A[EDCB]\\d\\d|BKSL|LSGT|SPCE|TAB|RTRN|BKSP|ESC|DELE)$"));

// The modifier keys a person holds for a shift state: left Shift, and the
// right Alt key as AltGr; empty with a 0 in it when the keyboard has no
// AltGr.
std::vector<xkb_keycode_t> modifierKeys(const KeyboardLayout& layout, int shiftState) {
    // Builds the same modifier keys as typedWith, but never adds Ctrl.
    std::vector<xkb_keycode_t> held;
    if (shiftState & 1)
        held.push_back(keyNamed(layout, "LFSH"));
    if (shiftState == 6 || shiftState == 7) {
        const xkb_keycode_t ralt = keyNamed(layout, "RALT");
        const xkb_keysym_t* syms = nullptr;
        // Right Alt counts as AltGr only when its first level in the active group holds exactly
        // the ISO_Level3_Shift symbol.
        const bool altGr = xkb_keymap_key_get_syms_by_level(
                               KeyboardLayout::Impl::keymapOf(layout), ralt,
                               static_cast<xkb_layout_index_t>(layout.group()), 0, &syms) == 1 &&
                           syms[0] == XKB_KEY_ISO_Level3_Shift;
        // A 0 keycode marks that AltGr is missing, so callers can refuse the stroke instead of
        // pressing a different key.
        held.push_back(altGr ? ralt : 0);
    }
    return held;
}

// Presses one stroke (shift state in the high byte, key in the low byte)
// with the real modifier keys, then lets go of them all; the keysym the key
// sent, NoSymbol when the keyboard lacks a modifier key of the stroke.
xkb_keysym_t pressStroke(const KeyboardLayout& layout, xkb_state* st, std::uint16_t stroke) {
    // Stroke 0x0626, for example, is shift state 6 on keycode 38, so right Alt is held while
    // keycode 38 goes down.
    std::vector<xkb_keycode_t> held = modifierKeys(layout, stroke >> 8);
    // 0u matches the placeholder that modifierKeys pushes when right Alt is no AltGr.
    if (std::find(held.begin(), held.end(), 0u) != held.end())
        return XKB_KEY_NoSymbol;
    const xkb_keycode_t key = stroke & 0xFF;
    for (xkb_keycode_t kc : held) xkb_state_update_key(st, kc, XKB_KEY_DOWN);
    xkb_state_update_key(st, key, XKB_KEY_DOWN);
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(st, key);
    xkb_state_update_key(st, key, XKB_KEY_UP);
    // Letting go of the key, then of the modifiers in reverse order, leaves the state at rest,
    // which lets callers reuse one xkb_state for many strokes.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        xkb_state_update_key(st, *it, XKB_KEY_UP);
    return sym;
}

struct ComposeStateDeleter {
    void operator()(xkb_compose_state* s) const { xkb_compose_state_unref(s); }
};

// The compose table of the user's locale, loaded here as the key-press
// composer loads it: LC_ALL, LC_CTYPE, LANG, and the C table when that
// locale has none.
xkb_compose_table* userComposeTable() {
    // Built once per process from the first of the three variables that is set and not empty;
    // later changes to the environment have no effect.
    static xkb_compose_table* table = [] {
        QByteArray locale = "C";
        for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            if (!qEnvironmentVariableIsEmpty(var)) {
                locale = qgetenv(var);
                break;
            }
        }
        xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        // Only critical messages are logged, so a locale without a compose table does not flood
        // the test output.
        xkb_context_set_log_level(ctx, XKB_LOG_LEVEL_CRITICAL);
        xkb_compose_table* t = xkb_compose_table_new_from_locale(ctx, locale.constData(),
                                                                 XKB_COMPOSE_COMPILE_NO_FLAGS);
        // A locale with no compose table falls back to the C table.
        if (!t)
            t = xkb_compose_table_new_from_locale(ctx, "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
        xkb_context_unref(ctx);
        return t;
    }();
    return table;
}

// What pressing the strokes one after the other types on a fresh keyboard
// through a fresh compose state: the composed text, or empty.
QString typeStrokes(const KeyboardLayout& layout, const std::vector<std::uint16_t>& strokes) {
    // A fresh state for every call, so a stroke left over from an earlier call cannot change the
    // levels here.
    std::unique_ptr<xkb_state, StateDeleter> st(
        xkb_state_new(KeyboardLayout::Impl::keymapOf(layout)));
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(layout.group()));
    std::unique_ptr<xkb_compose_state, ComposeStateDeleter> compose(
        xkb_compose_state_new(userComposeTable(), XKB_COMPOSE_STATE_NO_FLAGS));
    // Every stroke but the last must leave the state COMPOSING, and the last must reach COMPOSED.
    // For {dead_acute, e} that is COMPOSING, then COMPOSED, and the result is é. A plain first
    // key, a missing modifier or an early finish all return empty.
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const xkb_keysym_t sym = pressStroke(layout, st.get(), strokes[i]);
        if (sym == XKB_KEY_NoSymbol)
            return {};
        xkb_compose_state_feed(compose.get(), sym);
        const xkb_compose_status status = xkb_compose_state_get_status(compose.get());
        if (status != (i + 1 == strokes.size() ? XKB_COMPOSE_COMPOSED : XKB_COMPOSE_COMPOSING))
            return {};
    }
    char utf8[64];
    // The composed text is read back as UTF-8, and its length n builds the QString.
    const int n = xkb_compose_state_get_utf8(compose.get(), utf8, sizeof utf8);
    return QString::fromUtf8(utf8, n);
}

// Every code that a dead key and one more key of the typing area type,
// pressed as a person does in the shift states none, Shift, AltGr and
// Shift+AltGr, with the sequence the key column should show for it: the
// fewest modifiers (the dead key's, then the next key's), then the lower
// keycodes, the last key's first.
QMap<int, std::vector<std::uint16_t>> deadKeySequences(const KeyboardLayout& layout) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    // One state serves the whole scan, which works because pressStroke releases every key it
    // presses.
    std::unique_ptr<xkb_state, StateDeleter> st(xkb_state_new(keymap));
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(layout.group()));
    std::vector<std::uint16_t> deadStrokes, nextStrokes;
    // Only none, Shift, AltGr and Shift+AltGr are tried, in that order; Ctrl states never are.
    for (const int shift : {0, 1, 6, 7}) {
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap);
             kc <= std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255); ++kc) {
            const auto stroke = static_cast<std::uint16_t>(shift << 8 | static_cast<int>(kc));
            const xkb_keysym_t sym = pressStroke(layout, st.get(), stroke);
            // A dead key may be any key with a dead_ symbol, inside the typing area or not. The
            // next key must be in the typing area and send some symbol.
            if (sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_longsolidusoverlay)
                deadStrokes.push_back(stroke);
            const char* name = xkb_keymap_key_get_name(keymap, kc);
            if (sym != XKB_KEY_NoSymbol && name && typingArea.match(QLatin1String(name)).hasMatch())
                nextStrokes.push_back(stroke);
        }
    }
    // Maps the states 0, 1, 6 and 7 to ranks 0 to 3, so fewer modifiers sort first.
    const auto rank = [](std::uint16_t stroke) {
        return QList<int>({0, 1, 6, 7}).indexOf(stroke >> 8);
    };
    const auto order = [&](const std::vector<std::uint16_t>& s) {
        // Compares the dead key's shift rank, then the next key's, then the next key's keycode,
        // then the dead key's. A plain dead key followed by a shifted key, (0, 1, …), beats a
        // shifted dead key followed by a plain one, (1, 0, …).
        return std::tuple(rank(s[0]), rank(s[1]), s[1] & 0xFF, s[0] & 0xFF);
    };
    QMap<int, std::vector<std::uint16_t>> best;
    for (const std::uint16_t dead : deadStrokes) {
        for (const std::uint16_t next : nextStrokes) {
            const QString typed = typeStrokes(layout, {dead, next});
            // Only results of a single UTF-16 unit no higher than 255 count, matching the 256
            // codes the tests walk.
            if (typed.size() != 1 || typed.at(0).unicode() > 255)
                continue;
            const int code = typed.at(0).unicode();
            const std::vector<std::uint16_t> sequence{dead, next};
            // The first pair found for a code stays until a pair with a smaller order replaces it.
            if (!best.contains(code) || order(sequence) < order(best[code]))
                best[code] = sequence;
        }
    }
    return best;
}

}  // namespace

// Every lookup runs on layouts compiled from the system's XKB data and is checked against real key
// presses made with xkbcommon state and compose objects.
class TestKeyLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Telling answers: shift state and the name of the key (-1: no key).
    void keyOfCharacter_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("key");
        const auto row = [](const char* name, const char* layout, const char* variant, int code,
                            int shift, const QString& key) {
            QTest::newRow(name) << QString::fromLatin1(layout) << QString::fromLatin1(variant)
                                << code << shift << key;
        };
        row("es @", "es", "", '@', 6, "2");
        row("es #", "es", "", '#', 6, "3");
        row("es backslash", "es", "", '\\', 6, "'");
        row("es [ on the number row", "es", "", '[', 6, "8");
        row("es |", "es", "", '|', 6, "1");
        row("es ~", "es", "", '~', 6, "4");
        // -1 rows expect 0xFFFF. On es, ^ comes only from a dead key, and the é row shows that a
        // dead-key character gets no direct key either.
        row("es ^ only dead", "es", "", '^', -1, "");
        row("es inverted ?", "es", "", 0xBF, 1, "¡");
        row("es ñ", "es", "", 0xF1, 0, "Ñ");
        row("es Ñ", "es", "", 0xD1, 1, "Ñ");
        row("es ç", "es", "", 0xE7, 0, "Ç");
        row("es é through a dead key", "es", "", 0xE9, -1, "");
        // NUL has no key on es, while us finds it with Shift+Ctrl on 2; control codes come from
        // Ctrl, as state 2 on J for code 10 shows.
        row("es NUL", "es", "", 0, -1, "");
        row("es 28", "es", "", 28, -1, "");
        row("es 31", "es", "", 31, 3, "-");
        row("es ª", "es", "", 0xAA, 1, "º");
        row("es Enter", "es", "", 13, 0, "Intro");
        row("es Space", "es", "", ' ', 0, "Espacio");
        row("es 10", "es", "", 10, 2, "J");
        row("es 127", "es", "", 127, 0, "Supr");
        row("es(nodeadkeys) ^", "es", "nodeadkeys", '^', 1, "`");
        row("es(cat) Enter", "es", "cat", 13, 0, "Intro");
        row("latam #", "latam", "", '#', 1, "3");
        row("latam [", "latam", "", '[', 1, "{");
        row("latam {", "latam", "", '{', 0, "{");
        row("latam |", "latam", "", '|', 0, "|");
        row("latam ¿", "latam", "", 0xBF, 0, "¿");
        row("latam ç", "latam", "", 0xE7, -1, "");
        row("us @", "us", "", '@', 1, "2");
        row("us ~", "us", "", '~', 1, "`");
        row("us no AltGr", "us", "", 0xE9, -1, "");
        row("us NUL", "us", "", 0, 3, "2");
        row("us 1", "us", "", 1, 2, "A");
        row("us 8", "us", "", 8, 0, "Backspace");
        row("us 9", "us", "", 9, 0, "Tab");
        row("us 10", "us", "", 10, 2, "J");
        row("us 13", "us", "", 13, 0, "Enter");
        row("us 27", "us", "", 27, 0, "Esc");
        row("us 28", "us", "", 28, 2, "\\");
        row("us 29", "us", "", 29, 2, "]");
        row("us 30", "us", "", 30, 3, "6");
        row("us 31", "us", "", 31, 3, "-");
        row("us 127", "us", "", 127, 0, "Delete");
        // 128 is the first code us cannot reach; the roundTrip rows show the same for every code
        // from 128 to 255.
        row("us 128", "us", "", 128, -1, "");
        row("fr @", "fr", "", '@', 6, "À");
        row("fr #", "fr", "", '#', 6, "\"");
        row("fr backslash", "fr", "", '\\', 6, "_");
        row("fr ^", "fr", "", '^', 6, "Ç");
        row("fr ¿", "fr", "", 0xBF, 7, ")");
        row("fr 1", "fr", "", '1', 1, "&");
        row("fr 2", "fr", "", '2', 1, "É");
        // On fr, code 1 is found on the key named A, wherever that key sits on the keyboard.
        row("fr Ctrl+A is the A key", "fr", "", 1, 2, "A");
        row("fr é", "fr", "", 0xE9, 0, "É");
        row("de @", "de", "", '@', 6, "Q");
        row("de #", "de", "", '#', 0, "#");
        row("de backslash", "de", "", '\\', 6, "ß");
        row("de |", "de", "", '|', 6, "<");
        row("de ¿", "de", "", 0xBF, 7, "ß");
        row("de ß", "de", "", 0xDF, 0, "ß");
        row("de z", "de", "", 'z', 0, "Z");
        row("pt @", "pt", "", '@', 6, "2");
        row("pt backslash", "pt", "", '\\', 0, "\\");
        row("pt |", "pt", "", '|', 1, "\\");
        row("pt ~ only dead", "pt", "", '~', -1, "");
        row("pt 28", "pt", "", 28, 2, "\\");
        row("gb NUL", "gb", "", 0, 3, "'");
        row("gb ~", "gb", "", '~', 1, "#");
        row("it ñ", "it", "", 0xF1, 6, "N");
        // The second group of us,es gives the AltGr @ of es, not the Shift @ of us.
        row("second group", "us,es", "", '@', 6, "2");
    }
    void keyOfCharacter() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, code);
        QFETCH(int, shift);
        QFETCH(QString, key);
        // A comma in the layout selects group 1, so us,es looks characters up through es.
        const int group = layout.contains(QLatin1Char(',')) ? 1 : 0;
        const auto l = layoutOf(layout, variant, group);
        QVERIFY(l);
        // found holds the shift state in the high byte and the keycode in the low byte; 0xFFFF
        // means no key.
        const std::uint16_t found = l->keyOfCharacter(static_cast<char16_t>(code));
        if (shift < 0) {
            QCOMPARE(found, 0xFFFF);
            return;
        }
        QCOMPARE(found >> 8, shift);
        QCOMPARE(NombreTecla(*l, static_cast<std::uint8_t>(found & 0xFF)), key);
    }

    // Codes above 255 have keys too, found in an index of their own that
    // the key column's 256 codes, sequences included, never build.
    void aboveTheTable() {
        const auto l = layoutOf(QStringLiteral("es"));
        QVERIFY(l);
        // Walking all 256 codes with both lookups must leave both indexes empty; they fill only
        // once a code above 255 is asked for.
        for (int code = 0; code < 256; ++code) {
            l->keyOfCharacter(static_cast<char32_t>(code));
            l->keySequenceOfCharacter(static_cast<char32_t>(code));
        }
        const KeyboardLayout::Impl& inside = KeyboardLayout::Impl::of(*l);
        QVERIFY(inside.index.keys.empty() && inside.index.sequences.empty());
        // The euro sign is looked up after the loop, so the indexes that are no longer empty were
        // filled by this call alone.
        const std::uint16_t euro = l->keyOfCharacter(0x20AC);
        QCOMPARE(euro >> 8, 6);
        QCOMPARE(NombreTecla(*l, euro), QStringLiteral("E"));
        QVERIFY(!inside.index.keys.empty() && !inside.index.sequences.empty());
        // 0x10FFFF is the last code point and 0x110000 lies past Unicode; neither has a key, and
        // 0x110000 has no sequence either.
        QCOMPARE(l->keyOfCharacter(0x10FFFF), 0xFFFF);
        QCOMPARE(l->keyOfCharacter(0x110000), 0xFFFF);
        QVERIFY(l->keySequenceOfCharacter(0x110000).empty());
        // none() types no characters at all.
        QVERIFY(KeyboardLayout::none()->typedCharacters().empty());
    }

    // Every key found types its character when really pressed, and is a key
    // of the typing area; the codes left without a key are the ones
    // measured on this machine where they were measured.
    void roundTrip_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("noKey");  // empty: not measured
        // Codes from 0 to 255 that have no key on es, in the format ranges() produces; es(cat)
        // expects the same list.
        const QString es = QStringLiteral(
            "0,28-30,94,96,128-160,164,168,173,175,178-180,184-185,188,190,192-197,200-207,"
            "210-214,217-221,224-229,232-239,242-246,249-253,255");
        QTest::newRow("es") << "es"
                            << "" << es;
        QTest::newRow("es(cat)") << "es"
                                 << "cat" << es;
        QTest::newRow("es(winkeys)") << "es"
                                     << "winkeys"
                                     << QStringLiteral(
                                            "0,28-30,94,96,128-160,164,168,173,175,178-180,"
                                            "184-185,188-190,192-197,200-207,210-214,217-221,"
                                            "224-229,232-239,242-246,249-253,255");
        QTest::newRow("es(nodeadkeys)")
            << "es"
            << "nodeadkeys"
            << QStringLiteral(
                   "0,28-29,128-160,164,173,178-179,185,188,190,192-197,200-207,"
                   "210-214,217-221,224-229,232-239,242-246,249-253,255");
        QTest::newRow("es(dvorak)")
            << "es"
            << "dvorak"
            << QStringLiteral(
                   "0,28-30,128-160,168,180,184,192-196,200-207,210-214,217-221,"
                   "224-228,232-239,242-246,249-253,255");
        QTest::newRow("latam") << "latam"
                               << ""
                               << QStringLiteral(
                                      "0,28,30,94,96,128-160,164,166,168,173,175,178-180,"
                                      "184-185,188,190,192-197,199-207,210-214,217-221,224-229,"
                                      "231-239,242-246,249-253,255");
        // us reaches every code below 128 and no code above it.
        QTest::newRow("us") << "us"
                            << "" << QStringLiteral("128-255");
        QTest::newRow("gb") << "gb"
                            << ""
                            << QStringLiteral(
                                   "128-160,164,168,173,175,180,184,192-197,199-207,209-214,"
                                   "217-221,224-229,231-239,241-246,249-253,255");
        QTest::newRow("fr") << "fr"
                            << ""
                            << QStringLiteral(
                                   "0,28-30,128-160,168,173,175,179-180,184,188-190,192-197,"
                                   "199-207,209-214,217-221,225-229,234-239,241-246,250-253,"
                                   "255");
        QTest::newRow("de") << "de"
                            << ""
                            << QStringLiteral(
                                   "0,28-30,94,96,128-160,166,168,173,180,184,190,192-195,197,"
                                   "199-207,209-213,217-219,221,224-227,229,231-239,241-245,"
                                   "249-251,253,255");
        QTest::newRow("pt") << "pt"
                            << ""
                            << QStringLiteral(
                                   "0,29-30,94,96,126,128-160,164,166,168,173,175,178-180,184,"
                                   "188,190,192-197,200-207,209-214,217-221,224-229,232-239,"
                                   "241-246,249-253,255");
        QTest::newRow("it") << "it"
                            << ""
                            << QStringLiteral(
                                   "0,29,128-160,164,168,173,175,180,184,190,192-197,199-207,"
                                   "210-214,217-221,225-229,234-235,237-239,243-246,250-253,"
                                   "255");
        // Layouts not measured: only the round trip holds.
        for (const auto& [layout, variant] : {std::pair{"br", ""},
                                              {"ch", ""},
                                              {"be", ""},
                                              {"se", ""},
                                              {"pl", ""},
                                              {"us", "intl"},
                                              {"ru", ""},
                                              {"jp", ""},
                                              {"ca", ""}}) {
            // Tags read like br() and us(intl). An empty noKey skips only the final comparison;
            // every check on single codes still runs.
            QTest::addRow("%s(%s)", layout, variant)
                << QString::fromLatin1(layout) << QString::fromLatin1(variant) << QString();
        }
    }
    void roundTrip() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, noKey);
        const auto l = layoutOf(layout, variant);
        QVERIFY(l);
        QList<int> without;
        for (int code = 0; code < 256; ++code) {
            // Each key found must type its code when it is really pressed through typedWith, so
            // the lookup and xkbcommon have to agree code by code.
            const std::uint16_t found = l->keyOfCharacter(static_cast<char16_t>(code));
            if (found == 0xFFFF) {
                without << code;
                continue;
            }
            const int shift = found >> 8;
            const xkb_keycode_t key = found & 0xFF;
            // A result may only use none, Shift, Ctrl, Shift+Ctrl, AltGr or Shift+AltGr; on
            // failure the code is the message.
            QVERIFY2(QList<int>({0, 1, 2, 3, 6, 7}).contains(shift),
                     qPrintable(QString::number(code)));
            const QString keyName = QString::fromLatin1(
                xkb_keymap_key_get_name(KeyboardLayout::Impl::keymapOf(*l), key));
            QVERIFY2(typingArea.match(keyName).hasMatch(), qPrintable(keyName));
            QVERIFY2(typedWith(*l, shift, key) == code,
                     qPrintable(QStringLiteral("code %1: shift %2 key %3 types %4")
                                    .arg(code)
                                    .arg(shift)
                                    .arg(keyName)
                                    .arg(typedWith(*l, shift, key))));
            QVERIFY(!NombreTecla(*l, static_cast<std::uint8_t>(key)).isEmpty());
        }
        // Logs the count and the ranges of codes without a key on every row, measured or not, so a
        // new measurement can be read from the output.
        qInfo("%s: %lld with key; no key: %s", qPrintable(QTest::currentDataTag()),
              static_cast<long long>(256 - without.size()), qPrintable(ranges(without)));
        // The code list is compared only on measured rows.
        if (!noKey.isEmpty())
            QCOMPARE(ranges(without), noKey);
    }

    // On the same layouts, every code without a key whose cell shows a
    // sequence types exactly that code when its strokes are pressed on a
    // fresh keyboard through a fresh compose state, and is the sequence of
    // fewest modifiers; no code left empty has a dead-key sequence, and no
    // code with a key has a sequence at all.
    void sequenceRoundTrip_data() {
        // Uses the same rows plus tr. The noKey column comes along, but this test never fetches
        // it.
        roundTrip_data();
        QTest::newRow("tr") << "tr"
                            << "" << QString();
    }
    void sequenceRoundTrip() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        // Codes that gain a sequence, measured with the en_US.UTF-8 compose
        // table (the one C.UTF-8 uses).
        const QMap<QString, int> measured{{"es", 58}, {"latam", 56}, {"fr", 45},
                                          {"de", 46}, {"pt", 60},    {"it", 48},
                                          {"gb", 57}, {"tr", 32},    {"us", 0}};
        const auto l = layoutOf(layout, variant);
        QVERIFY(l);
        const QMap<int, std::vector<std::uint16_t>> expected = deadKeySequences(*l);
        int gained = 0;
        for (int code = 0; code < 256; ++code) {
            // The sequence is asked for every code, so the three cases below, direct key, no
            // sequence and dead-key sequence, cover all 256.
            const KeySequence sequence = l->keySequenceOfCharacter(static_cast<char16_t>(code));
            const QByteArray what = QByteArray::number(code);
            // A code with a direct key must have no sequence at all.
            if (l->keyOfCharacter(static_cast<char16_t>(code)) != 0xFFFF) {
                QVERIFY2(sequence.empty(), what.constData());
                continue;
            }
            if (sequence.empty()) {
                // An empty sequence is allowed only where deadKeySequences also finds no pair.
                QVERIFY2(!expected.contains(code), what.constData());
                continue;
            }
            ++gained;
            // Without a Compose key, every sequence must start with a dead_ symbol, type exactly
            // its code and equal the pair of fewest modifiers that deadKeySequences picks.
            QVERIFY2(!sequence.compose, what.constData());
            QVERIFY2(sequence.firstSymbol.startsWith(QLatin1String("dead_")), what.constData());
            QCOMPARE(typeStrokes(*l, sequence.strokes), QString(QChar(code)));
            QVERIFY2(sequence.strokes == expected.value(code), what.constData());
        }
        qInfo("%s: %d codes gain a sequence", qPrintable(QTest::currentDataTag()), gained);
        // The map is keyed by data tag, so es(cat), tr's neighbours and the unmeasured rows only
        // log their count; us is expected to gain none.
        if (measured.contains(QTest::currentDataTag()))
            QCOMPARE(gained, measured.value(QTest::currentDataTag()));
    }

    // With a Compose key, codes without a key or a dead-key sequence get a
    // Compose sequence of at most three strokes that types them.
    void composeKeySequences_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("atLeast");  // codes by Compose
        QTest::newRow("us compose:ralt") << "us"
                                         << "compose:ralt" << 90;
        QTest::newRow("us compose:menu") << "us"
                                         << "compose:menu" << 90;
        // Dead keys type most accents already.
        QTest::newRow("es compose:menu") << "es"
                                         << "compose:menu" << 1;
    }
    void composeKeySequences() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(int, atLeast);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.options = options;
        // Compiled with options and no variant, on group 0.
        const auto l = KeyboardLayout::compile(names);
        QVERIFY(l);
        // Dead-key pairs are found the same way as in sequenceRoundTrip, so that Compose sequences
        // can be checked never to take their codes.
        const QMap<int, std::vector<std::uint16_t>> deadKeys = deadKeySequences(*l);
        int composed = 0;
        for (int code = 0; code < 256; ++code) {
            const KeySequence sequence = l->keySequenceOfCharacter(static_cast<char16_t>(code));
            // Codes with no sequence or with a dead-key sequence are skipped; only Compose
            // sequences are checked.
            if (sequence.empty() || !sequence.compose)
                continue;
            ++composed;
            const QByteArray what = QByteArray::number(code);
            // A code that a dead key can type must not get a Compose sequence instead.
            QVERIFY2(!deadKeys.contains(code), what.constData());
            QCOMPARE(sequence.firstSymbol, QStringLiteral("Multi_key"));
            // A Compose sequence below 256 is the Compose key plus one or two more strokes.
            QVERIFY2(sequence.strokes.size() >= 2 && sequence.strokes.size() <= 3,
                     what.constData());
            QCOMPARE(typeStrokes(*l, sequence.strokes), QString(QChar(code)));
        }
        qInfo("%s: %d codes by Compose", qPrintable(QTest::currentDataTag()), composed);
        // atLeast is a lower bound, not an exact count: 90 on us, and 1 on es, where dead keys
        // already give most accents.
        QVERIFY(composed >= atLeast);
    }

    // Above 255 the Compose key goes on as long as the compose table does:
    // every code point that it and one or two keys of the typing area type
    // (pressed here one by one) has keys on the layout, and each Compose
    // sequence the layout gives types its code point.
    void composeAboveTheTable_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("composeKey");
        QTest::newRow("us compose:ralt") << "us"
                                         << "compose:ralt"
                                         << "RALT";
        QTest::newRow("es compose:menu") << "es"
                                         << "compose:menu"
                                         << "COMP";
    }
    void composeAboveTheTable() {
        QFETCH(QString, layout);
        QFETCH(QString, options);
        QFETCH(QString, composeKey);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.options = options;
        const auto l = KeyboardLayout::compile(names);
        QVERIFY(l);
        // The Compose key stroke is its keycode with shift state 0 in the high byte.
        const auto multi = static_cast<std::uint16_t>(keyNamed(*l, composeKey.toLatin1()));
        xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(*l);
        std::unique_ptr<xkb_state, StateDeleter> st(xkb_state_new(keymap));
        // The option must really put Multi_key on that key; otherwise the rest of the test would
        // prove nothing.
        QCOMPARE(pressStroke(*l, st.get(), multi), xkb_keysym_t(XKB_KEY_Multi_key));
        std::vector<xkb_keysym_t> next;
        // next collects the symbols that typing-area keys send in the four shift states,
        // duplicates included.
        for (const int shift : {0, 1, 6, 7}) {
            for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap);
                 kc <= std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255); ++kc) {
                const char* name = xkb_keymap_key_get_name(keymap, kc);
                if (!name || !typingArea.match(QLatin1String(name)).hasMatch())
                    continue;
                const xkb_keysym_t sym = pressStroke(
                    *l, st.get(), static_cast<std::uint16_t>(shift << 8 | static_cast<int>(kc)));
                if (sym != XKB_KEY_NoSymbol)
                    next.push_back(sym);
            }
        }
        std::unique_ptr<xkb_compose_state, ComposeStateDeleter> compose(
            xkb_compose_state_new(userComposeTable(), XKB_COMPOSE_STATE_NO_FLAGS));
        // Resets the shared compose state before each try. It returns the one code point typed, or
        // 0 when the sequence is unfinished, unknown or types more than one.
        const auto composed = [&](std::initializer_list<xkb_keysym_t> syms) -> char32_t {
            xkb_compose_state_reset(compose.get());
            for (const xkb_keysym_t sym : syms) xkb_compose_state_feed(compose.get(), sym);
            if (xkb_compose_state_get_status(compose.get()) != XKB_COMPOSE_COMPOSED)
                return 0;
            char utf8[64];
            const int n = xkb_compose_state_get_utf8(compose.get(), utf8, sizeof utf8);
            // n is the length the text needs, so it is clamped to what the 64-byte buffer holds.
            const QList<uint> text = QString::fromUtf8(utf8, std::clamp(n, 0, 63)).toUcs4();
            return text.size() == 1 ? text.front() : 0;
        };
        std::set<char32_t> found;
        // Tries Multi_key with every symbol and with every ordered pair of symbols: for n symbols
        // that is n + n² sequences.
        for (const xkb_keysym_t a : next) {
            found.insert(composed({XKB_KEY_Multi_key, a}));
            for (const xkb_keysym_t b : next) found.insert(composed({XKB_KEY_Multi_key, a, b}));
        }
        const std::vector<char32_t> typed = l->typedCharacters();
        for (const char32_t c : found) {
            // Only code points above 255 are checked; the 0 from failed tries lands in found too
            // and is skipped here.
            if (c > 255)
                QVERIFY2(std::binary_search(typed.begin(), typed.end(), c),
                         qPrintable(QString::number(c, 16)));
        }
        int longer = 0;
        for (const char32_t c : typed) {
            // Every typed code point above 255 that has a Compose sequence must type itself when
            // its strokes are pressed.
            const KeySequence sequence = l->keySequenceOfCharacter(c);
            if (c <= 255 || !sequence.compose)
                continue;
            QCOMPARE(typeStrokes(*l, sequence.strokes), QString::fromUcs4(&c, 1));
            // Counts Compose sequences of more than three strokes; at least one must exist.
            longer += sequence.strokes.size() > 3;
        }
        qInfo("%s: %zu code points typed, %d by Compose and three more keys or more",
              qPrintable(QTest::currentDataTag()), typed.size(), longer);
        QVERIFY(longer > 0);
    }

    void keyNames_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* layout, const char* variant, const char* key,
                            const QString& name) {
            // Tags read like es() SPCE or us(intl) AC11.
            QTest::addRow("%s(%s) %s", layout, variant, key)
                << QString::fromLatin1(layout) << QString::fromLatin1(variant)
                << QString::fromLatin1(key) << name;
        };
        row("es", "", "SPCE", "Espacio");
        row("es", "", "RTRN", "Intro");
        row("es", "", "TAB", "Tab");
        row("es", "", "BKSP", "Retroceso");
        row("es", "", "ESC", "Esc");
        row("es", "", "DELE", "Supr");
        row("es", "", "AD11", "Acento grave");
        row("es", "", "AC11", "Acento agudo");
        row("es", "", "KP7", "7 (teclado numérico)");
        row("es", "", "KPEN", "Intro (teclado numérico)");
        row("es", "", "TLDE", "º");
        row("es", "cat", "SPCE", "Espacio");  // a Spanish keyboard for Catalan
        row("latam", "", "DELE", "Supr");
        row("us", "", "SPCE", "Space");
        row("us", "", "RTRN", "Enter");
        row("us", "", "TAB", "Tab");
        row("us", "", "BKSP", "Backspace");
        row("us", "", "ESC", "Esc");
        row("us", "", "DELE", "Delete");
        row("us", "", "KP7", "Num 7");
        row("us", "", "KPEN", "Num Enter");
        row("us", "intl", "AC11", "Acute accent");
        row("us", "intl", "TLDE", "Grave accent");
        row("de", "", "TLDE", "Circumflex");
        row("de", "", "AE11", "ß");
        row("fr", "", "AE02", "É");
        row("fr", "", "AD01", "A");
        row("pt", "", "AD12", "Acute accent");
        row("pt", "", "BKSL", "Tilde");
        row("ca", "", "AD11", "Circumflex");
        row("vn", "us", "AB09", "Dot below");
        row("is", "", "TLDE", "Ring above");
        row("ee", "", "TLDE", "Caron");
        row("gb", "", "SPCE", "Space");
    }
    void keyNames() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, key);
        QFETCH(QString, name);
        const auto l = layoutOf(layout, variant);
        QVERIFY(l);
        const xkb_keycode_t kc = keyNamed(*l, key.toLatin1().constData());
        // NombreTecla takes a std::uint8_t, so the key must exist and have a keycode below 256.
        QVERIFY(kc != XKB_KEYCODE_INVALID && kc < 256);
        QCOMPARE(NombreTecla(*l, static_cast<std::uint8_t>(kc)), name);
    }

    void keyWithoutSymbolsHasNoName() {
        const auto l = layoutOf(QStringLiteral("us"));
        // Keycode 0, keycode 8 and an AB11 without symbols all give an empty name.
        QCOMPARE(NombreTecla(*l, 0), QString());
        QCOMPARE(NombreTecla(*l, 8), QString());  // no key has keycode 8
        QCOMPARE(NombreTecla(*l, static_cast<std::uint8_t>(keyNamed(*l, "AB11"))),
                 QString());  // the JIS key, empty here
    }

    void virtualKeys_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<int>("vk");
        // numLock defaults to false; rows that set it add numlock to the tag.
        const auto row = [](const char* layout, const char* key, int vk, bool numLock = false) {
            QTest::addRow("%s %s%s", layout, key, numLock ? " numlock" : "")
                << QString::fromLatin1(layout) << QString::fromLatin1(key) << numLock << vk;
        };
        row("us", "AC01", 0x41);
        row("us", "AB07", 0x4D);
        row("us", "AE01", 0x31);
        row("us", "AE10", 0x30);
        row("us", "TLDE", 0xC0);
        row("us", "AE11", 0xBD);
        row("us", "AE12", 0xBB);
        row("us", "AD11", 0xDB);
        row("us", "AD12", 0xDD);
        row("us", "BKSL", 0xDC);
        row("us", "AC10", 0xBA);
        row("us", "AC11", 0xDE);
        row("us", "AB08", 0xBC);
        row("us", "AB09", 0xBE);
        row("us", "AB10", 0xBF);
        row("us", "RTRN", 0x0D);
        row("us", "KPEN", 0x0D);
        row("us", "TAB", 0x09);
        row("us", "BKSP", 0x08);
        row("us", "ESC", 0x1B);
        row("us", "DELE", 0x2E);
        row("us", "SPCE", 0x20);
        row("us", "LFSH", 0x10);
        row("us", "RTSH", 0x10);
        row("us", "LCTL", 0x11);
        row("us", "LALT", 0x12);
        row("us", "CAPS", 0x14);
        row("us", "PAUS", 0x13);
        row("us", "PRSC", 0x2C);
        row("us", "INS", 0x2D);
        row("us", "HOME", 0x24);
        row("us", "END", 0x23);
        row("us", "PGUP", 0x21);
        row("us", "PGDN", 0x22);
        row("us", "LEFT", 0x25);
        row("us", "UP", 0x26);
        row("us", "RGHT", 0x27);
        row("us", "DOWN", 0x28);
        row("us", "FK01", 0x70);
        row("us", "FK12", 0x7B);
        row("us", "KP7", 0x24);
        // The same keypad key gives another code when numLock is true, as KP7, KP0 and KPDL show.
        row("us", "KP7", 0x67, true);
        row("us", "KP0", 0x2D);
        row("us", "KP0", 0x60, true);
        row("us", "KPDL", 0x2E);
        row("us", "KPDL", 0x6E, true);
        row("us", "KP5", 0x0C);
        row("us", "KPMU", 0x6A);
        row("us", "KPAD", 0x6B);
        row("us", "KPSU", 0x6D);
        row("us", "KPDV", 0x6F);
        row("us", "NMLK", 0x90);
        row("us", "SCLK", 0x91);
        row("us", "LWIN", 0x5B);
        row("us", "RWIN", 0x5C);
        row("us", "COMP", 0x5D);
        // A key with no code here expects 0.
        row("us", "MUTE", 0);
        row("es", "RALT", 0x12);
        row("es", "AC10", 0xBA);
        row("es", "AD12", 0xBB);
        row("es", "AB08", 0xBC);
        row("es", "AB09", 0xBE);
        row("es", "AB10", 0xBD);
        row("es", "AD11", 0xDB);
        row("es", "TLDE", 0xC0);
        row("es", "AE01", 0x31);
        row("fr", "AD01", 0x41);
        row("fr", "AC01", 0x51);
        row("fr", "AC10", 0x4D);
        row("fr", "AE01", 0x31);
        row("fr", "AE02", 0x32);
        row("fr", "AE10", 0x30);
        row("fr", "AB07", 0xBC);
        row("ru", "AC01", 0x41);
    }
    void virtualKeys() {
        QFETCH(QString, layout);
        QFETCH(QString, key);
        QFETCH(bool, numLock);
        QFETCH(int, vk);
        const auto l = layoutOf(layout);
        QVERIFY(l);
        const xkb_keycode_t kc = keyNamed(*l, key.toLatin1().constData());
        QVERIFY(kc != XKB_KEYCODE_INVALID);
        QCOMPARE(int(l->virtualKey(kc, numLock)), vk);
    }

    void keyboardType_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("type");
        QTest::newRow("us") << "us" << 4;
        QTest::newRow("es") << "es" << 4;
        QTest::newRow("jp") << "jp" << 7;
        // With us,jp the group stays at 0, yet the type follows jp, so the expected type depends
        // on every layout in the list, not only the active one.
        QTest::newRow("jp as second layout") << "us,jp" << 7;
    }
    void keyboardType() {
        QFETCH(QString, layout);
        QFETCH(int, type);
        const auto l = layoutOf(layout);
        QVERIFY(l);
        QCOMPARE(l->keyboardType(), type);
        // Every row expects 12 function keys.
        QCOMPARE(l->functionKeys(), 12);
    }

    void composer_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("es_ES.UTF-8") << "es_ES.UTF-8";
        // A locale with no table of its own must still compose é, just as C and es_ES.UTF-8 do.
        QTest::newRow("no such locale") << "xx_XX.UTF-8";
    }
    void composer() {
        QFETCH(QString, locale);
        KeyComposer composer(locale);
        QString text;
        // dead_acute starts a sequence and e completes it; the text it writes is é.
        QCOMPARE(composer.feed(XKB_KEY_dead_acute, &text), KeyComposer::Result::Composing);
        QCOMPARE(composer.feed(XKB_KEY_e, &text), KeyComposer::Result::Composed);
        QCOMPARE(text, QStringLiteral("é"));
        // A plain key passes; Shift in the middle of a sequence breaks nothing.
        QCOMPARE(composer.feed(XKB_KEY_a, &text), KeyComposer::Result::Pass);
        QCOMPARE(composer.feed(XKB_KEY_dead_acute, &text), KeyComposer::Result::Composing);
        // Shift in the middle of a sequence passes through without ending it, so the next E still
        // composes É.
        QCOMPARE(composer.feed(XKB_KEY_Shift_L, &text), KeyComposer::Result::Pass);
        QCOMPARE(composer.feed(XKB_KEY_E, &text), KeyComposer::Result::Composed);
        QCOMPARE(text, QStringLiteral("É"));
        // reset() forgets a started sequence.
        QCOMPARE(composer.feed(XKB_KEY_dead_grave, &text), KeyComposer::Result::Composing);
        composer.reset();
        QCOMPARE(composer.feed(XKB_KEY_a, &text), KeyComposer::Result::Pass);
    }
};

QTEST_GUILESS_MAIN(TestKeyLookup)
#include "tst_keylookup.moc"
