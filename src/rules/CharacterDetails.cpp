/*
 * Formats a character's details: its U+ code, its UTF-8 bytes and UTF-16 units in hexadecimal, its
 * HTML entity, and its category and block names in the interface language. characterDetails joins
 * these with the names from the CharacterIndex into label and value pairs in a fixed order. Each
 * helper can also be called on its own.
 */
#include "rules/CharacterDetails.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "rules/BilingualText.h"
#include "rules/CharacterIndex.h"

namespace glifora {
namespace {

// A code point and where its entity's name starts in HtmlText.
struct HtmlRow {
    char32_t code;
    // An offset into HtmlText where the entity's name starts; fromLatin1 reads it up to its
    // terminating NUL.
    std::uint32_t nameAt;
};

// HtmlText and HtmlRows, made by scripts/html-entities.
#include "rules/data/HtmlEntities.inc"

// In the order of CharacterCategory.
constexpr BilingualText CategoryNames[] = {
    {u"Sin asignar", u"Unassigned"},
    {u"Letra mayúscula", u"Uppercase letter"},
    {u"Letra minúscula", u"Lowercase letter"},
    {u"Letra de título", u"Titlecase letter"},
    {u"Letra modificadora", u"Modifier letter"},
    {u"Otra letra", u"Other letter"},
    {u"Marca sin espacio", u"Nonspacing mark"},
    {u"Marca envolvente", u"Enclosing mark"},
    {u"Marca con espacio", u"Spacing mark"},
    {u"Dígito decimal", u"Decimal number"},
    {u"Número con letras", u"Letter number"},
    {u"Otro número", u"Other number"},
    {u"Separador de espacio", u"Space separator"},
    {u"Separador de línea", u"Line separator"},
    {u"Separador de párrafo", u"Paragraph separator"},
    {u"Control", u"Control"},
    {u"Formato", u"Format"},
    {u"Uso privado", u"Private use"},
    {u"Sustituto", u"Surrogate"},
    {u"Guion", u"Dash punctuation"},
    {u"Signo de apertura", u"Open punctuation"},
    {u"Signo de cierre", u"Close punctuation"},
    {u"Signo conector", u"Connector punctuation"},
    {u"Otra puntuación", u"Other punctuation"},
    {u"Símbolo matemático", u"Math symbol"},
    {u"Símbolo de moneda", u"Currency symbol"},
    {u"Símbolo modificador", u"Modifier symbol"},
    {u"Otro símbolo", u"Other symbol"},
    {u"Comillas de apertura", u"Initial punctuation"},
    {u"Comillas de cierre", u"Final punctuation"},
};
// Adding a category without a name here makes the build fail.
static_assert(std::size(CategoryNames) ==
              static_cast<std::size_t>(CharacterCategory::FinalPunctuation) + 1);

// Writes upper-case hexadecimal, padded on the left with zeros to width; longer values keep every
// digit, so 0x1F600 at width 4 gives 1F600.
QString hex(uint value, int width) {
    return QString::number(value, 16).toUpper().rightJustified(width, u'0');
}

}  // namespace

QString codeText(char32_t c) {
    // For example, 0x41 gives U+0041.
    return QStringLiteral("U+") + hex(c, 4);
}

QString utf8Hex(char32_t c) {
    // Each byte is cast to unsigned char before formatting, since char may be signed and a byte
    // such as 0xE2 would otherwise come out negative.
    const QByteArray bytes = QString::fromUcs4(&c, 1).toUtf8();
    QStringList parts;
    for (const char b : bytes) parts << hex(static_cast<unsigned char>(b), 2);
    return parts.join(u' ');
}

QString utf16Hex(char32_t c) {
    // A code above U+FFFF gives two surrogate units, each written as four digits.
    const QString units = QString::fromUcs4(&c, 1);
    QStringList parts;
    for (const QChar unit : units) parts << hex(unit.unicode(), 4);
    return parts.join(u' ');
}

QString htmlEntity(char32_t c) {
    // lower_bound needs HtmlRows sorted by code. When a code has several rows, the first of them
    // gives the name.
    const auto* found = std::lower_bound(std::begin(HtmlRows), std::end(HtmlRows), c,
                                         [](const HtmlRow& e, char32_t v) { return e.code < v; });
    if (found != std::end(HtmlRows) && found->code == c)
        return u'&' + QString::fromLatin1(HtmlText + found->nameAt) + u';';
    // A code with no row gets the decimal reference, so code 65 without a row gives &#65;.
    return QStringLiteral("&#") + QString::number(static_cast<uint>(c)) + u';';
}

QString categoryName(CharacterCategory category, bool spanish) {
    const auto i = static_cast<std::size_t>(category);
    // A category value outside the table gives an empty string rather than reading past the end.
    return i < std::size(CategoryNames) ? CategoryNames[i].in(spanish) : QString();
}

QString blockText(const QString& englishName, bool spanish) {
    // An empty block name shows as Ninguno or None.
    if (englishName.isEmpty())
        return spanish ? QStringLiteral("Ninguno") : QStringLiteral("None");
    return spanish ? englishName + QStringLiteral(" (nombre en inglés)") : englishName;
}

QList<DetailLine> characterDetails(char32_t c, const CharacterIndex& index, bool spanish) {
    const CharacterData& data = index.data();
    const auto text = [spanish](const char16_t* es, const char16_t* en) {
        return BilingualText{es, en}.in(spanish);
    };
    // Names are joined with " · ", and the code line adds the decimal value, as in U+20AC (8364).
    return {
        {text(u"Nombre", u"Name"), index.names(c, spanish).join(QStringLiteral(" · "))},
        {text(u"Código", u"Code"),
         codeText(c) + QStringLiteral(" (") + QString::number(static_cast<uint>(c)) + u')'},
        {QStringLiteral("UTF-8"), utf8Hex(c)},
        {QStringLiteral("UTF-16"), utf16Hex(c)},
        {text(u"Entidad HTML", u"HTML entity"), htmlEntity(c)},
        {text(u"Categoría", u"Category"), categoryName(data.category(c), spanish)},
        {text(u"Bloque", u"Block"), blockText(data.blockName(c), spanish)},
    };
}

}  // namespace glifora
