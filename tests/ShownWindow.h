#pragma once

// A main window with its preview, shown, over the test platform: what the
// widget-flow tests drive as a user would.

#include <QMenu>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "widgets/StatusBar.h"
#include "windows/UnidadLetra.h"

namespace glifora::test {

inline std::vector<FontFamily> someFonts() {
    return {{"DejaVu Sans", false, true}, {"DejaVu Serif", false, true}, {"Fixed", true, false}};
}

struct ShownWindow {
    explicit ShownWindow(const QString& layout, std::vector<FontFamily> fonts = someFonts())
        : platform(layout) {
        platform.fonts = std::move(fonts);
        w = std::make_unique<TASCII>(platform);
        w->setFormLetra(&letra);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    const Ui::TASCII& c() const { return w->controls(); }
    TStringGrid* grid() const { return w->controls().StringGrid1; }
    QString status() const { return w->controls().StatusBar1->SimpleText(); }
    QAction* action(const char* name) const {
        return w->popupMenu2()->findChild<QAction*>(QLatin1String(name),
                                                    Qt::FindChildrenRecursively);
    }

    // Scrolls the row into view and clicks the cell, as the mouse does.
    void click(int col, int row, Qt::KeyboardModifiers mods = {}) {
        TStringGrid* g = grid();
        const QRect r = g->CellRect(col, row);
        if (!g->viewport()->rect().contains(r))
            g->verticalScrollBar()->setValue(row - 1);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, g->CellRect(col, row).center());
    }

    TestPlatform platform;
    TFormLetra letra;
    std::unique_ptr<TASCII> w;
};

}  // namespace glifora::test
