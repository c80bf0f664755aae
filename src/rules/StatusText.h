#pragma once

#include <QString>

namespace glifora {

// The status bar's one text split by its tab rule: the part before the
// first tab stands at the left, everything after it is one centred part
// whose further tabs show as spaces.
struct StatusParts {
    QString left;
    QString centre;
    bool centred = false;  // the text has a tab, so a centred part
};

StatusParts statusParts(const QString& text);

// What a screen reader hears of the text: the tab read as a pause.
QString spokenStatus(const QString& text);

}  // namespace glifora
