// The preview window's title bar shows no text: its name properties are
// empty on the X server, where Qt would write the application's name.
#include <xcb/xcb.h>

#include <QtTest>
#include <cstdlib>

#include "ShownWindow.h"

using namespace glifora;

namespace {

// The window's property as bytes; "<none>" when it is not set.
QByteArray xProperty(QWindow* window, const char* name) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return "<no X server>";
    xcb_connection_t* c = x11->connection();
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
    if (!atom)
        return "<no atom>";
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()),
                                                atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr);
    std::free(atom);
    QByteArray value = "<none>";
    if (reply && reply->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

}  // namespace

class TestPreviewTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Glifora")); }

    void noTitleText() {
        test::ShownWindow s(QStringLiteral("us"));
        s.click(1, 66);
        QTRY_VERIFY(s.letra.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&s.letra));
        QWindow* window = s.letra.windowHandle();
        QCOMPARE(xProperty(window, "_NET_WM_NAME"), QByteArray());
        QCOMPARE(xProperty(window, "WM_NAME"), QByteArray());
        // Shown again after the user closed it: still no title.
        s.letra.close();
        s.click(1, 67);
        QTRY_VERIFY(s.letra.isVisible());
        QCOMPARE(xProperty(window, "_NET_WM_NAME"), QByteArray());
        // The main window keeps its title.
        QCOMPARE(xProperty(s.w->windowHandle(), "_NET_WM_NAME"), QByteArray("Glifora"));
    }
};

QTEST_MAIN(TestPreviewTitle)
#include "tst_previewtitle.moc"
