#pragma once

#include <QString>

namespace glifora {

// Whether an X server answers on $DISPLAY; the reason in *why when not.
bool xDisplayReachable(QString* why);

}  // namespace glifora
