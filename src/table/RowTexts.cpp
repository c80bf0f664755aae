/*
 * Formats a code's cells and the column headers. Alt gets a space and four decimal digits, hex two
 * upper-case digits, binary eight bits in two groups of four, octal no padding.
 */
#include "table/RowTexts.h"

namespace glifora {

QString TextoAlt(int code) {
    return QLatin1Char(' ') + QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
}

QString TextoHexadecimal(int code) {
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

QString TextoBinario(int code) {
    // Masking with 0xFF keeps eight digits; 65 gives 01000001, split as 0100 0001.
    const QString bits = QStringLiteral("%1").arg(code & 0xFF, 8, 2, QLatin1Char('0'));
    return bits.left(4) + QLatin1Char(' ') + bits.mid(4);
}

QString TextoOctal(int code) {
    // No padding: 8 gives "10", 255 gives "377".
    return QString::number(code, 8);
}

QString TextoEncabezado(int column, bool spanish) {
    switch (column) {
        case 0:
            return QStringLiteral("Alt + ...");
        case 1:
            return spanish ? QStringLiteral("Carácter") : QStringLiteral("Character");
        case 2:
            return spanish ? QStringLiteral("Teclas") : QStringLiteral("Key");
        case 3:
            return QStringLiteral("Hex.");
        case 4:
            return QStringLiteral("Bin.");
        case 5:
            return QStringLiteral("Oct.");
        // Columns outside 0 to 5 get an empty header.
        default:
            return {};
    }
}

}  // namespace glifora
