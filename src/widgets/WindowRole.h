#pragma once

#include <QAccessible>

class QWidget;

namespace glifora {

// Gives a window of its own (the Find window, the preview, the keyboard
// window) the role a screen reader announces it by, a window or a dialog,
// where a plain widget would be announced as a filler. Set before the window
// is shown.
void setAccessibleWindowRole(QWidget* window, QAccessible::Role role);

}  // namespace glifora
