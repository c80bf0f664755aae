/*
 * Writes a table row's code in each column's base and names the columns in either language.
 */
#include "rules/RowTexts.h"

#include "rules/BilingualText.h"

namespace glifora {

QString altText(int code) {
    // Decimal, padded to four digits after a space: 65 gives " 0065".
    return QLatin1Char(' ') + QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
}

QString hexText(int code) {
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

QString binaryText(int code) {
    // Only the low eight bits are shown, split into two groups of four: 65 gives "0100 0001".
    const QString bits = QStringLiteral("%1").arg(code & 0xFF, 8, 2, QLatin1Char('0'));
    return bits.left(4) + QLatin1Char(' ') + bits.mid(4);
}

QString octalText(int code) {
    // Octal has no padding: 8 gives "10".
    return QString::number(code, 8);
}

QString headerText(int column, bool spanish) {
    switch (column) {
        case 0:
            return QStringLiteral("Alt + ...");
        case 1:
            return BilingualText{u"Carácter", u"Character"}.in(spanish);
        case 2:
            return BilingualText{u"Teclas", u"Key"}.in(spanish);
        case 3:
            return QStringLiteral("Hex.");
        case 4:
            return QStringLiteral("Bin.");
        case 5:
            return QStringLiteral("Oct.");
        // Columns outside 0 to 5 have no header.
        default:
            return {};
    }
}

}  // namespace glifora
