#include "platform/linux/SystemKeyboard.h"

#include <QFile>
#include <QRegularExpression>

namespace glifora {

KeyboardLayout::Names systemKeyboardNames(const QString& file) {
    KeyboardLayout::Names names;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    // A value holds no control character: a NUL would cut the name short
    // where xkbcommon reads it, so a line with one is garbage.
    static const QRegularExpression line(QStringLiteral(
        R"re(^\s*(XKBMODEL|XKBLAYOUT|XKBVARIANT|XKBOPTIONS)\s*=\s*"?([^"\x00-\x1f]*)"?\s*$)re"));
    while (!f.atEnd()) {
        const auto m = line.match(QString::fromUtf8(f.readLine()).trimmed());
        if (!m.hasMatch())
            continue;
        const QString key = m.captured(1), value = m.captured(2).trimmed();
        if (key == QLatin1String("XKBMODEL") && !value.isEmpty())
            names.model = value;
        else if (key == QLatin1String("XKBLAYOUT") && !value.isEmpty())
            names.layout = value;
        else if (key == QLatin1String("XKBVARIANT"))
            names.variant = value;
        else if (key == QLatin1String("XKBOPTIONS"))
            names.options = value;
    }
    return names;
}

}  // namespace glifora
