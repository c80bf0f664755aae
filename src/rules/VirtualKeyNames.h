#pragma once

#include <QString>
#include <cstdint>

namespace glifora {

// Display text of a virtual-key code for the status line: usually the code
// in two upper-case hex digits, a tab and the key's name ("0D\tEntrar"), from
// the Spanish or the English table; "\tIndefinida" for a code the chosen
// table does not name.
QString TextoTeclaVirtual(std::uint16_t code, bool spanish);

}  // namespace glifora
