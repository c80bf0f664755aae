#pragma once

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "app/UnidadTabla.h"
#include "find/FindWindow.h"

namespace glifora::test {

// Shows the main window and opens the Find window from the table's menu;
// the Find window once it is shown and active, null when it never is.
inline FindWindow* openFindWindow(TASCII& w) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return nullptr;
    w.popupMenu2()->findChild<QAction*>(QStringLiteral("findCharacter"))->trigger();
    const bool active = QTest::qWaitFor([&] {
        return w.findWindow() && w.findWindow()->isVisible() && w.findWindow()->isActiveWindow();
    });
    return active ? w.findWindow() : nullptr;
}

}  // namespace glifora::test
