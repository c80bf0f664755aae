/*
 * Returns a non-empty XKB_CONFIG_ROOT, else the build-time folder GLIFORA_XKB_ROOT.
 */
#include "platform/xkb/XkbDataRoot.h"

#include <QtGlobal>

namespace glifora {

QString xkbDataRoot() {
    const QString chosen = qEnvironmentVariable("XKB_CONFIG_ROOT");
    return chosen.isEmpty() ? QStringLiteral(GLIFORA_XKB_ROOT) : chosen;
}

}  // namespace glifora
