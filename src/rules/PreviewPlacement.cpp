#include "rules/PreviewPlacement.h"

#include <QString>

namespace glifora {

QString previewCaption(int code) {
    if (code == '&')
        return QStringLiteral("&&");
    return QString(QChar(static_cast<char16_t>(code)));
}

}  // namespace glifora
