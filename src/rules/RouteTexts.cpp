/*
 * Builds the words of the other ways to type a character, in Spanish or English. Each function
 * picks one language's half of its fixed pieces and joins them with the names and key texts passed
 * in. The spaces and punctuation between the parts are held inside those fixed pieces.
 */
#include "rules/RouteTexts.h"

#include "rules/BilingualText.h"

namespace glifora {
namespace {

constexpr BilingualText kSwitcher{u"el selector de distribuciones del escritorio",
                                  u"the desktop's layout switcher"};
constexpr BilingualText kSwitchTo{u"Cambie a ", u"Switch to "};
constexpr BilingualText kAndPress{u" y pulse ", u" and press "};
constexpr BilingualText kTurnOnCompose{
    u"Active una tecla Componer en la configuración del teclado (por ejemplo Alt derecha) y "
    u"pulse ",
    u"Turn on a Compose key in the keyboard settings (for example Right Alt) and press "};
constexpr BilingualText kWithLayout{u"Con la distribución ", u"With the layout "};
constexpr BilingualText kPress{u"Pulse ", u"Press "};
constexpr BilingualText kUnicodeWhere{u" en programas GTK, y en todos mientras funciona IBus",
                                      u" in GTK programs, and in all of them while IBus runs"};
constexpr BilingualText kIbusRuns{u" (IBus funciona ahora)", u" (IBus is running now)"};
constexpr BilingualText kIbusStopped{u" (IBus no funciona ahora)", u" (IBus is not running now)"};
constexpr BilingualText kShift{u"Mayús+ ", u"Shift+ "};
constexpr BilingualText kSpace{u"Espacio", u"Space"};

constexpr BilingualText kWithCompose{u"Con tecla Componer (", u"With the Compose key ("};
constexpr BilingualText kRightAlt{u"Alt derecha", u"Right Alt"};
constexpr BilingualText kMenuKey{u"Menú", u"Menu"};
constexpr BilingualText kIn{u"En ", u"In "};

}  // namespace

// Gives Right Alt, or Menu when onMenuKey is set, then closes the parenthesis that kWithCompose
// opens.
QString composeKeyLine(bool onMenuKey, bool spanish) {
    return kWithCompose.in(spanish) + (onMenuKey ? kMenuKey : kRightAlt).in(spanish) +
           QLatin1Char(')');
}

QString routeLayoutLine(const QString& layoutName, bool spanish) {
    return kIn.in(spanish) + layoutName;
}

QString routeMark() {
    return QStringLiteral("→ ");
}

QString desktopSwitcherText(bool spanish) {
    return kSwitcher.in(spanish);
}

QString groupRouteSentence(const QString& layoutName, const QString& switchText,
                           const QString& keys, bool spanish) {
    // The switch text goes in parentheses after the layout's name, followed by the keys: "Switch
    // to Spanish (Alt+ Shift) and press A".
    return kSwitchTo.in(spanish) + layoutName + QStringLiteral(" (") + switchText + u')' +
           kAndPress.in(spanish) + keys;
}

QString composeRouteSentence(const QString& keys, bool spanish) {
    return kTurnOnCompose.in(spanish) + keys;
}

QString layoutRouteSentence(const QString& layoutName, const QString& keys, bool spanish) {
    return kWithLayout.in(spanish) + layoutName + QStringLiteral(": ") + keys;
}

QString unicodeRouteKeys(char32_t code, bool spanish) {
    QString keys = QStringLiteral("Ctrl+ ") + kShift.in(spanish) + u'U';
    // Each hexadecimal digit is its own comma-separated key: 0xE9 gives "e9", upper-cased to "E9",
    // and the result is "Ctrl+ Shift+ U, E, 9, Space".
    for (const QChar digit : QString::number(code, 16).toUpper())
        keys += QStringLiteral(", ") + digit;
    return keys + QStringLiteral(", ") + kSpace.in(spanish);
}

QString unicodeRouteSentence(const QString& keys, bool ibusRuns, bool spanish) {
    // After the note on where these keys work, the sentence ends with the IBus state passed in.
    return kPress.in(spanish) + keys + kUnicodeWhere.in(spanish) +
           (ibusRuns ? kIbusRuns : kIbusStopped).in(spanish);
}

}  // namespace glifora
