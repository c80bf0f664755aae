#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace glifora {

// The messages of a gettext catalogue (.mo), original to translation, both
// in UTF-8 as the file holds them; empty when the file is missing or not a
// catalogue. Contexts and plural forms are kept as the file writes them.
QHash<QByteArray, QByteArray> readCatalogue(const QByteArray& data);

// The Spanish name that xkeyboard-config's catalogue gives a registry
// description, normalised to NFC (the catalogue writes some accents
// decomposed); empty when it has none. The catalogue of the installed
// keyboard data, read once at the first call.
QString spanishLayoutName(const QString& description);

}  // namespace glifora
