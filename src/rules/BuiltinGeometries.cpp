#include "rules/BuiltinGeometries.h"

#include <QStringList>

namespace glifora {

// First draft: the four main rows as plain squares; the real drawings
// replace it.
KeyboardGeometry builtinGeometry(BuiltinKeyboard) {
    KeyboardGeometry g;
    g.name = QStringLiteral("pc105");
    const QStringList rows[] = {
        {"TLDE", "AE01", "AE02", "AE03", "AE04", "AE05", "AE06", "AE07", "AE08", "AE09", "AE10",
         "AE11", "AE12", "BKSP"},
        {"TAB", "AD01", "AD02", "AD03", "AD04", "AD05", "AD06", "AD07", "AD08", "AD09", "AD10",
         "AD11", "AD12", "RTRN"},
        {"CAPS", "AC01", "AC02", "AC03", "AC04", "AC05", "AC06", "AC07", "AC08", "AC09", "AC10",
         "AC11", "BKSL"},
        {"LFSH", "LSGT", "AB01", "AB02", "AB03", "AB04", "AB05", "AB06", "AB07", "AB08", "AB09",
         "AB10", "RTSH"},
        {"LCTL", "LALT", "SPCE", "RALT", "RCTL"},
    };
    double y = 0;
    for (const QStringList& row : rows) {
        double x = 0;
        for (const QString& name : row) {
            g.keys.push_back({name, {{x, y}, {x + 18, y}, {x + 18, y + 18}, {x, y + 18}}});
            x += 19;
        }
        y += 19;
    }
    g.size = QSizeF(19 * 14, y);
    return g;
}

BuiltinKeyboard builtinKeyboardFor(const KeyboardLayout& layout) {
    if (layout.layoutName() == QLatin1String("jp"))
        return BuiltinKeyboard::Jp109;
    return layout.keyOfName(QStringLiteral("LSGT")) ? BuiltinKeyboard::Pc105
                                                    : BuiltinKeyboard::Pc104;
}

KeyboardGeometry pictureGeometry(const KeyboardGeometry& reported, const KeyboardLayout& layout) {
    return reported.empty() ? builtinGeometry(builtinKeyboardFor(layout)) : reported;
}

}  // namespace glifora
