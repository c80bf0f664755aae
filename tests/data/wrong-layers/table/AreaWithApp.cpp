// An area that includes the main window and another area.
#include "app/UnidadTabla.h"
#include "keyboard/KeyInspector.h"
#include "platform/KeyboardLayout.h"
#include "rules/KeyTexts.h"
#include "widgets/StatusBar.h"
