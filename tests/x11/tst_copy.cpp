// Copy on a real X server, driven by real pointer clicks (XTest through
// xdotool): the table's menu, Select > All or Printables, Copy, the answer
// to the warning; the clipboard is then read back by another X client.
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "ClipboardReader.h"
#include "ModalWindows.h"
#include "XSession.h"
#include "app/UnidadTabla.h"
#include "platform/test/TestPlatform.h"
#include "rules/RowTexts.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

namespace {

// Clicks an X pointer button at a point of a widget.
bool xClick(QWidget* w, QPoint at, int button) {
    // mapToGlobal turns the widget point into screen coordinates, which xdotool needs because it
    // moves the real pointer; --sync makes it wait until the pointer has arrived before clicking,
    // and the result is true only when xdotool exits with 0.
    const QPoint p = w->mapToGlobal(at);
    return QProcess::execute(
               QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                QString::number(p.y()), QStringLiteral("click"), QString::number(button)}) == 0;
}

// Polls until a QMenu is the active popup and visible; if the wait times out, it returns null even
// when a hidden menu was found, so callers can treat null as "no menu came up".
QMenu* openPopup() {
    QMenu* menu = nullptr;
    const bool up = QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return up ? menu : nullptr;
}

// An entry matches either by its own object name or, for an entry that opens a submenu, by that
// submenu's object name; the first match wins and null means none.
QAction* actionNamed(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name) ||
            (a->menu() && a->menu()->objectName() == QLatin1String(name)))
            return a;
    return nullptr;
}

// The line of a row, every field followed by a tab, a second tab after a
// key text shorter than 9 characters.
QString expectedLine(const TStringGrid* grid, int code) {
    // Code n sits on grid row n + 1 (row 0 is the header), so code 65 reads row 66; a key text of
    // 4 characters gets the extra tab, one of 9 does not.
    const QString key = grid->Cells(2, code + 1);
    return altText(code) + '\t' + QChar(static_cast<char16_t>(code)) + '\t' + key + '\t' +
           (key.size() < 9 ? QStringLiteral("\t") : QString()) + hexText(code) + '\t' +
           binaryText(code) + '\t' + octalText(code) + '\t';
}

}  // namespace

class TestCopy : public QObject {
    Q_OBJECT

    TestPlatform platform_{QStringLiteral("es")};
    // Built in initTestCase after the platform's fonts are set, because the window takes the
    // platform when constructed.
    std::unique_ptr<TASCII> w_;
    TFormLetra letra_;

    TStringGrid* grid() const { return w_->controls().StringGrid1; }

    // Right-click on the table, then the named item, then maybe a submenu item.
    bool menuCommand(const char* item, const char* subitem = nullptr) {
        // Button 3 on a cell inside the table opens the table's context menu.
        if (!xClick(grid()->viewport(), grid()->CellRect(3, 5).center(), 3))
            return false;
        QMenu* menu = openPopup();
        if (!menu)
            return false;
        QAction* a = actionNamed(menu, item);
        if (!a || !xClick(menu, menu->actionGeometry(a).center(), 1))
            return false;
        if (!subitem)
            return true;
        QMenu* sub = a->menu();
        // The submenu opens some time after the click, so its geometry is read only once it is
        // visible.
        if (!sub || !QTest::qWaitFor([&] { return sub->isVisible(); }))
            return false;
        QAction* s = actionNamed(sub, subitem);
        return s && xClick(sub, sub->actionGeometry(s).center(), 1);
    }

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(test::setLayout(QStringLiteral("es")));
        platform_.fonts = {{"DejaVu Sans", false, true}};
        w_ = std::make_unique<TASCII>(platform_);
        w_->setFormLetra(&letra_);
        w_->show();
        w_->activateWindow();
        // The window must be active before real clicks can reach it.
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }

    // Select > All, Copy: the warning first. No keeps the clipboard; Yes copies.
    void allAfterTheWarning() {
        // A known text, so the No answer can be shown to leave the clipboard alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(menuCommand("Seleccionartodo1", "Todas1"));
        // Columns 0 to 5 over rows 1 to 256 cover codes 0 to 255.
        QTRY_COMPARE(grid()->Selection(), (TGridRect{0, 1, 5, 256}));

        // No must come first: after Yes the clipboard no longer holds "before", so a later No
        // could not be checked.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString title;
            // The handler is registered before the click, because the modal box blocks until it is
            // answered.
            test::WhenModal<QMessageBox> box([&](QMessageBox* b) {
                title = b->windowTitle();
                QVERIFY(xClick(b->button(answer), b->button(answer)->rect().center(), 1));
            });
            QVERIFY(menuCommand("Copiar1"));
            QTRY_VERIFY(box.ran());
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QCOMPARE(title, QStringLiteral("Araca..."));
            // Reading through another X client checks what the X selection really holds.
            const QString text = test::clipboardOfAnotherClient();
            if (answer == QMessageBox::No) {
                QCOMPARE(text, QStringLiteral("before"));
                continue;
            }
            QVERIFY(text.endsWith(QStringLiteral("\r\n")));
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            // The text ends with CRLF, so splitting leaves an empty last item: 256 lines plus one.
            QCOMPARE(lines.size(), 256 + 1);
            // Code 0 shows a name instead of the character, so expectedLine does not apply to it.
            QCOMPARE(lines[0], QStringLiteral(" 0000\t[Carácter nulo]"));
            for (int code = 1; code <= 255; ++code)
                QCOMPARE(lines[code], expectedLine(grid(), code));
        }
    }

    // Select > Printables, Copy: no warning, the codes 32 to 255.
    void printablesWithoutWarning() {
        QVERIFY(menuCommand("Seleccionartodo1", "Sloimprimibles1"));
        // Rows 33 to 256 are codes 32 to 255, 224 rows.
        QTRY_COMPARE(grid()->Selection(), (TGridRect{0, 33, 5, 256}));
        // Rejects any box that does appear so the test cannot hang; ran() then tells whether one
        // came up.
        test::WhenModal<QMessageBox> never([](QMessageBox* b) { b->reject(); }, 1000);
        QVERIFY(xClick(w_->controls().BitBtn2, w_->controls().BitBtn2->rect().center(), 1));
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral(" 0032")));
        QVERIFY(!never.ran());
        const QStringList lines = test::clipboardOfAnotherClient().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 224 + 1);
        for (int code = 32; code <= 255; ++code)
            QCOMPARE(lines[code - 32], expectedLine(grid(), code));
    }

    // The window goes first, before letra_, which it was given a pointer to.
    void cleanupTestCase() { w_.reset(); }
};

int main(int argc, char** argv) {
    // When printClipboardIfAsked returns true, the process ends before any test application is
    // created.
    if (test::printClipboardIfAsked(argc, argv))
        return 0;
    QApplication app(argc, argv);
    TestCopy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_copy.moc"
