/*
 * Gathers a character's related characters from the decomposition data and the NamesList tables,
 * and says how each one is shown at the head of its link.
 */
#include "rules/RelatedCharacters.h"

#include "rules/KeyColumnStrokes.h"
#include "rules/NamesList.h"

namespace glifora {

RelatedCharacters relatedCharacters(const CharacterData& data, char32_t c) {
    RelatedCharacters related;
    if (!isCharacterCode(static_cast<int>(c)))
        return related;
    related.canonical = data.decomposition(c);
    related.compatibility = data.compatibilityDecomposition(c);
    // A compatibility decomposition equal to the canonical one is dropped, so the same parts are
    // not listed twice.
    if (related.compatibility == related.canonical)
        related.compatibility.clear();
    related.seeAlso = seeAlso(c);
    for (const std::u32string& equivalent : approximateEquivalents(c))
        related.equivalents += equivalent;
    return related;
}

QString relatedGlyph(char32_t c, CharacterCategory category) {
    switch (category) {
        case CharacterCategory::NonspacingMark:
        case CharacterCategory::EnclosingMark:
        case CharacterCategory::SpacingMark:
            // Putting U+25CC first gives the mark a base to sit on.
            return QStringLiteral("\u25CC") + QString::fromUcs4(&c, 1);
        case CharacterCategory::Control:
        case CharacterCategory::Format:
        case CharacterCategory::SpaceSeparator:
        case CharacterCategory::LineSeparator:
        case CharacterCategory::ParagraphSeparator:
        case CharacterCategory::Unassigned:
        case CharacterCategory::Surrogate:
            return {};
        default:
            return QString::fromUcs4(&c, 1);
    }
}

}  // namespace glifora
