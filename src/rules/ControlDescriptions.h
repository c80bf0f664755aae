#pragma once

#include <QString>

namespace glifora {

// Description of a control character 0 to 31: abbreviation and English name,
// a tab, then the Spanish description (the status bar centres what follows
// the tab). One text serves both interface languages. Empty outside 0..31.
QString DescripcionesControl(int code);

}  // namespace glifora
