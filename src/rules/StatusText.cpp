/*
 * Splits the status text at its first tab ("A\tB\tC" gives left "A", centre "B C") and makes a
 * spoken form in which each tab becomes ", ".
 */
#include "rules/StatusText.h"

namespace glifora {

StatusParts statusParts(const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {text, {}, false};
    QString centre = text.mid(tab + 1);
    centre.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return {text.left(tab), centre, true};
}

QString spokenStatus(const QString& text) {
    QString spoken = text;
    spoken.replace(QLatin1Char('\t'), QLatin1String(", "));
    return spoken.trimmed();
}

}  // namespace glifora
