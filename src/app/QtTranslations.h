#pragma once

namespace glifora {

// Qt's own words (standard buttons, a text field's context menu) follow the
// interface language: Qt's Spanish translations are loaded when it is
// Spanish and removed otherwise. Missing translation files leave Qt's English.
void speakQtIn(bool spanish);

}  // namespace glifora
