#include "rules/CapLabels.h"

#include <QStringList>

namespace glifora {

// First draft: level symbols as they come; the cap rules replace it.
CapLabel capLabel(const KeyboardLayout& layout, std::uint8_t key, bool /*spanish*/) {
    const KeyLevelSymbols levels = layout.keyLevels(key);
    CapLabel cap;
    if (levels.text[0].isEmpty()) {
        cap.name = levels.symbol[0];
        return cap;
    }
    cap.plain = levels.text[0];
    cap.shifted = levels.text[1];
    cap.altGr = levels.text[2];
    return cap;
}

QString capAccessibleName(const CapLabel& cap) {
    if (!cap.name.isEmpty())
        return cap.name;
    QStringList parts;
    for (const QString& s : {cap.shifted, cap.plain, cap.altGr})
        if (!s.isEmpty())
            parts << s;
    return parts.join(QLatin1Char(' '));
}

}  // namespace glifora
