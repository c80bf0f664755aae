#include "rules/SpanishLetterNames.h"

#include <QChar>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace glifora {
namespace {

struct MarkName {
    char32_t mark;
    const char16_t* name;
};

// The combining marks of letters in Latin, Greek and Cyrillic, ascending.
constexpr MarkName MarkNames[] = {
    {0x0300, u"acento grave"},
    {0x0301, u"acento agudo"},
    {0x0302, u"acento circunflejo"},
    {0x0303, u"tilde"},
    {0x0304, u"macrón"},
    {0x0306, u"breve"},
    {0x0307, u"punto superior"},
    {0x0308, u"diéresis"},
    {0x0309, u"gancho superior"},
    {0x030A, u"anillo"},
    {0x030B, u"doble acento agudo"},
    {0x030C, u"carón"},
    {0x030F, u"doble acento grave"},
    {0x0311, u"breve invertida"},
    {0x0313, u"espíritu suave"},
    {0x0314, u"espíritu áspero"},
    {0x031B, u"cuerno"},
    {0x0323, u"punto inferior"},
    {0x0324, u"diéresis inferior"},
    {0x0325, u"anillo inferior"},
    {0x0326, u"coma inferior"},
    {0x0327, u"cedilla"},
    {0x0328, u"ogonek"},
    {0x032D, u"acento circunflejo inferior"},
    {0x032E, u"breve inferior"},
    {0x0330, u"tilde inferior"},
    {0x0331, u"macrón inferior"},
    {0x0342, u"perispómeni"},
    {0x0345, u"iota suscrita"},
};

const char16_t* markName(char32_t mark) {
    const auto* found = std::lower_bound(std::begin(MarkNames), std::end(MarkNames), mark,
                                         [](const MarkName& m, char32_t v) { return m.mark < v; });
    return found != std::end(MarkNames) && found->mark == mark ? found->name : nullptr;
}

bool isCasedLetter(CharacterCategory category) {
    return category == CharacterCategory::UppercaseLetter ||
           category == CharacterCategory::LowercaseLetter ||
           category == CharacterCategory::TitlecaseLetter;
}

}  // namespace

QString spanishLetterName(CharacterCategory category, const std::u32string& decomposition) {
    if (!isCasedLetter(category) || decomposition.size() < 2 || !QChar::isLetter(decomposition[0]))
        return {};
    QStringList marks;
    for (std::size_t i = 1; i < decomposition.size(); ++i) {
        const char16_t* name = markName(decomposition[i]);
        if (!name)
            return {};
        marks << QString::fromUtf16(name);
    }
    QString name = QString::fromUcs4(&decomposition[0], 1);
    if (category == CharacterCategory::UppercaseLetter)
        name += QStringLiteral(" mayúscula");
    return name + QStringLiteral(" con ") + marks.join(QStringLiteral(" y "));
}

}  // namespace glifora
