#include "rules/BuiltinGeometries.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace glifora {
namespace {

// Key pitch of a PC keyboard, and the space between two caps.
constexpr double kPitch = 19.05;
constexpr double kGap = 1.05;
// Room around the keys, as a keyboard's case leaves it.
constexpr double kMargin = kPitch / 2;

// One row of keys from its left edge, in key units: each key is its XKB name,
// one unit wide unless ":w" gives its width, ":wxh" its width and height, or
// ":iso" the Return key of an ISO keyboard (1.5 units on top, 1.25 below,
// two rows high); "+w" leaves a space.
struct Row {
    double left;
    double top;
    const char* keys;
};

constexpr Row kFunctionRow{0, 0,
                           "ESC +1 FK01 FK02 FK03 FK04 +.5 FK05 FK06 FK07 FK08 +.5 FK09 FK10 FK11 "
                           "FK12 +.25 PRSC SCLK PAUS"};

constexpr Row kNavigation[] = {
    {15.25, 1.5, "INS HOME PGUP"},
    {15.25, 2.5, "DELE END PGDN"},
    {16.25, 4.5, "UP"},
    {15.25, 5.5, "LEFT DOWN RGHT"},
};

constexpr Row kKeypad[] = {
    {18.5, 1.5, "NMLK KPDV KPMU KPSU"}, {18.5, 2.5, "KP7 KP8 KP9 KPAD:1x2"},
    {18.5, 3.5, "KP4 KP5 KP6"},         {18.5, 4.5, "KP1 KP2 KP3 KPEN:1x2"},
    {18.5, 5.5, "KP0:2 KPDL"},
};

constexpr const char* kNumberRow =
    "TLDE AE01 AE02 AE03 AE04 AE05 AE06 AE07 AE08 AE09 AE10 AE11 AE12 BKSP:2";
constexpr const char* kModifierRow =
    "LCTL:1.25 LWIN:1.25 LALT:1.25 SPCE:6.25 RALT:1.25 RWIN:1.25 MENU:1.25 RCTL:1.25";

constexpr Row kIsoMain[] = {
    {0, 1.5, kNumberRow},
    {0, 2.5, "TAB:1.5 AD01 AD02 AD03 AD04 AD05 AD06 AD07 AD08 AD09 AD10 AD11 AD12 RTRN:iso"},
    {0, 3.5, "CAPS:1.75 AC01 AC02 AC03 AC04 AC05 AC06 AC07 AC08 AC09 AC10 AC11 BKSL"},
    {0, 4.5, "LFSH:1.25 LSGT AB01 AB02 AB03 AB04 AB05 AB06 AB07 AB08 AB09 AB10 RTSH:2.75"},
    {0, 5.5, kModifierRow},
};

constexpr Row kAnsiMain[] = {
    {0, 1.5, kNumberRow},
    {0, 2.5, "TAB:1.5 AD01 AD02 AD03 AD04 AD05 AD06 AD07 AD08 AD09 AD10 AD11 AD12 BKSL:1.5"},
    {0, 3.5, "CAPS:1.75 AC01 AC02 AC03 AC04 AC05 AC06 AC07 AC08 AC09 AC10 AC11 RTRN:2.25"},
    {0, 4.5, "LFSH:2.25 AB01 AB02 AB03 AB04 AB05 AB06 AB07 AB08 AB09 AB10 RTSH:2.75"},
    {0, 5.5, kModifierRow},
};

// The Japanese keyboard: Yen left of Backspace, Ro left of the right Shift,
// Muhenkan, Henkan and Kana around a short Space bar.
constexpr Row kJisMain[] = {
    {0, 1.5, "TLDE AE01 AE02 AE03 AE04 AE05 AE06 AE07 AE08 AE09 AE10 AE11 AE12 AE13 BKSP"},
    {0, 2.5, "TAB:1.5 AD01 AD02 AD03 AD04 AD05 AD06 AD07 AD08 AD09 AD10 AD11 AD12 RTRN:iso"},
    {0, 3.5, "CAPS:1.75 AC01 AC02 AC03 AC04 AC05 AC06 AC07 AC08 AC09 AC10 AC11 BKSL"},
    {0, 4.5, "LFSH:2.25 AB01 AB02 AB03 AB04 AB05 AB06 AB07 AB08 AB09 AB10 AB11 RTSH:1.75"},
    {0, 5.5,
     "LCTL:1.25 LWIN:1.25 LALT:1.25 MUHE:1.25 SPCE:2.5 HENK:1.25 HKTG:1.25 RALT:1.25 RWIN:1.25 "
     "MENU:1.25 RCTL:1.25"},
};

// A cap's outline from its place on the key grid, in units, with half the
// gap between caps taken off each side.
std::vector<QPointF> capOutline(double left, double top, double width, double height) {
    const double x0 = kMargin + left * kPitch + kGap / 2;
    const double y0 = kMargin + top * kPitch + kGap / 2;
    const double x1 = kMargin + (left + width) * kPitch - kGap / 2;
    const double y1 = kMargin + (top + height) * kPitch - kGap / 2;
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The ISO Return key: an upper piece 1.5 units wide over a lower piece 1.25
// units wide, both flush right.
std::vector<QPointF> isoReturnOutline(double left, double top) {
    const double half = kGap / 2;
    const double x0 = kMargin + left * kPitch + half;
    const double xBelow = kMargin + (left + 0.25) * kPitch + half;
    const double x1 = kMargin + (left + 1.5) * kPitch - half;
    const double y0 = kMargin + top * kPitch + half;
    const double yStep = kMargin + (top + 1) * kPitch - half;
    const double y1 = kMargin + (top + 2) * kPitch - half;
    return {{x0, y0}, {x1, y0}, {x1, y1}, {xBelow, y1}, {xBelow, yStep}, {x0, yStep}};
}

void addRow(KeyboardGeometry& g, const Row& row) {
    double x = row.left;
    const QString keys = QString::fromLatin1(row.keys);
    for (const QString& item : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item.startsWith(QLatin1Char('+'))) {
            x += item.mid(1).toDouble();
            continue;
        }
        const QString name = item.section(QLatin1Char(':'), 0, 0);
        const QString size = item.section(QLatin1Char(':'), 1);
        if (size == QLatin1String("iso")) {
            g.keys.push_back({name, isoReturnOutline(x, row.top)});
            x += 1.5;
            continue;
        }
        const double width = size.isEmpty() ? 1 : size.section(QLatin1Char('x'), 0, 0).toDouble();
        const QString h = size.section(QLatin1Char('x'), 1);
        const double height = h.isEmpty() ? 1 : h.toDouble();
        g.keys.push_back({name, capOutline(x, row.top, width, height)});
        x += width;
    }
}

template <std::size_t N>
void addRows(KeyboardGeometry& g, const Row (&rows)[N]) {
    for (const Row& row : rows) addRow(g, row);
}

}  // namespace

KeyboardGeometry builtinGeometry(BuiltinKeyboard keyboard) {
    KeyboardGeometry g;
    addRow(g, kFunctionRow);
    switch (keyboard) {
        case BuiltinKeyboard::Pc105:
            g.name = QStringLiteral("pc105");
            addRows(g, kIsoMain);
            break;
        case BuiltinKeyboard::Pc104:
            g.name = QStringLiteral("pc104");
            addRows(g, kAnsiMain);
            break;
        case BuiltinKeyboard::Jp109:
            g.name = QStringLiteral("jp109");
            addRows(g, kJisMain);
            break;
    }
    addRows(g, kNavigation);
    addRows(g, kKeypad);
    // The keypad's right edge and the bottom row's lower edge, with the margin.
    g.size = QSizeF(22.5 * kPitch + 2 * kMargin, 6.5 * kPitch + 2 * kMargin);
    return g;
}

BuiltinKeyboard builtinKeyboardFor(const KeyboardLayout& layout) {
    const QString model = layout.names().model;
    if (layout.layoutName() == QLatin1String("jp") || model.startsWith(QLatin1String("jp")))
        return BuiltinKeyboard::Jp109;
    // Every evdev keymap names <LSGT> and the pc symbols fill it, so the
    // model says whether the keyboard has it: pc101 and pc104 do not.
    const std::uint8_t lsgt = layout.keyOfName(QStringLiteral("LSGT"));
    const bool ansiModel = model == QLatin1String("pc101") || model == QLatin1String("pc104") ||
                           model == QLatin1String("pc104alt");
    if (!lsgt || layout.keyLevels(lsgt).symbol[0].isEmpty() || ansiModel)
        return BuiltinKeyboard::Pc104;
    return BuiltinKeyboard::Pc105;
}

KeyboardGeometry pictureGeometry(const KeyboardGeometry& reported, const KeyboardLayout& layout) {
    return reported.empty() ? builtinGeometry(builtinKeyboardFor(layout)) : reported;
}

}  // namespace glifora
