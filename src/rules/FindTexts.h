#pragma once

#include "rules/BilingualText.h"

namespace glifora {

// Texts of the window that finds a character.
namespace FindTexts {
inline constexpr BilingualText Title{u"Buscar un carácter", u"Find a character"};
// The table menu's item that opens the window.
inline constexpr BilingualText MenuItem{u"Buscar un carácter…", u"Find a character…"};
inline constexpr BilingualText SearchLabel{u"&Buscar:", u"&Search:"};
// What a screen reader calls the search line and its clear button.
inline constexpr BilingualText SearchName{u"Buscar", u"Search"};
inline constexpr BilingualText ClearSearch{u"Borrar la búsqueda", u"Clear the search"};
inline constexpr BilingualText SearchHint{u"Nombre, U+20AC, 8364 o el carácter",
                                          u"Name, U+20AC, 8364 or the character"};
inline constexpr BilingualText OnlyTyped{u"Solo los que escribe este teclado",
                                         u"Only what this keyboard types"};
inline constexpr BilingualText Results{u"Resultados", u"Results"};
inline constexpr BilingualText NothingFound{u"Nada encontrado", u"Nothing found"};
// "%1" stands for the number of results.
inline constexpr BilingualText Found{u"%1 caracteres", u"%1 characters"};
inline constexpr BilingualText FoundOne{u"1 carácter", u"1 character"};
// Before the words a misspelt search was read as: "Quizá quiso decir… elipsis".
inline constexpr BilingualText DidYouMean{u"Quizá quiso decir…", u"Did you mean…"};
inline constexpr BilingualText Copy{u"&Copiar", u"&Copy"};
// "%1" stands for the character copied.
inline constexpr BilingualText Copied{u"Copiado: %1", u"Copied: %1"};
inline constexpr BilingualText CopyFailed{u"No se pudo copiar al Porta Papeles",
                                          u"Could not copy to the clipboard"};

// Column headings of the results.
inline constexpr BilingualText CharacterColumn{u"Carácter", u"Character"};
inline constexpr BilingualText CodeColumn{u"Código", u"Code"};
inline constexpr BilingualText NameColumn{u"Nombre", u"Name"};
inline constexpr BilingualText KeysColumn{u"Teclas", u"Keys"};

// A character the chosen family has no glyph for, drawn by another one.
inline constexpr BilingualText NotInFont{u"No está en la fuente elegida: lo dibuja otra",
                                         u"Not in the chosen font: another font draws it"};
// A character no installed font has a glyph for, shown as its code in a box.
inline constexpr BilingualText NoInstalledFont{u"Ninguna fuente instalada lo dibuja",
                                               u"No installed font draws it"};
inline constexpr BilingualText NoKey{u"Ninguna tecla lo escribe", u"No key types it"};

// Headings of the details.
inline constexpr BilingualText Details{u"Detalles", u"Details"};
inline constexpr BilingualText Names{u"Nombres", u"Names"};
inline constexpr BilingualText Code{u"Código", u"Code"};
inline constexpr BilingualText Utf8{u"UTF-8", u"UTF-8"};
inline constexpr BilingualText Utf16{u"UTF-16", u"UTF-16"};
inline constexpr BilingualText Html{u"HTML", u"HTML"};
inline constexpr BilingualText Category{u"Categoría", u"Category"};
inline constexpr BilingualText Block{u"Bloque", u"Block"};
inline constexpr BilingualText Keys{u"Teclas", u"Keys"};
}  // namespace FindTexts

}  // namespace glifora
