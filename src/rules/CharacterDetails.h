#pragma once

#include <QList>
#include <QString>

#include "platform/CharacterData.h"

namespace glifora {

class CharacterIndex;

// "U+20AC": the code in hexadecimal, at least four digits.
QString codeText(char32_t c);
// The UTF-8 bytes in hexadecimal, a space between them: "E2 82 AC".
QString utf8Hex(char32_t c);
// The UTF-16 code units in hexadecimal: "20AC", "D83D DE00".
QString utf16Hex(char32_t c);
// The HTML entity: HTML's own name where it has one ("&euro;"), else the
// decimal reference ("&#8364;").
QString htmlEntity(char32_t c);
// The general category's name: "Símbolo de moneda" / "Currency symbol".
QString categoryName(CharacterCategory category, bool spanish);
// A Unicode block's name in the interface language. Unicode names blocks
// in English only, so the Spanish interface says that it is English.
QString blockText(const QString& englishName, bool spanish);

// One line of a character's details: what it is and its value.
struct DetailLine {
    QString label;
    QString value;
};

// The details of a character in the interface language: its names, code
// (hexadecimal and decimal), UTF-8, UTF-16, HTML entity, category, block.
QList<DetailLine> characterDetails(char32_t c, const CharacterIndex& index, bool spanish);

}  // namespace glifora
