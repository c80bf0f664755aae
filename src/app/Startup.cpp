#include "app/Startup.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "platform/Platform.h"
#include "windows/UnidadLetra.h"

namespace glifora {

int runGlifora(const std::function<std::unique_ptr<Platform>()>& makePlatform) {
    QString failure;
    try {
        const std::unique_ptr<Platform> platform = makePlatform();
        // The window is put on the screen first; its contents are made
        // before its first paint.
        auto* ASCII = new TASCII(*platform, nullptr, TASCII::Contents::WhenShown);
        ASCII->setAttribute(Qt::WA_DeleteOnClose);
        TFormLetra FormLetra;
        ASCII->setFormLetra(&FormLetra);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            ASCII->move(screen->availableGeometry().center() - ASCII->rect().center());
        try {
            ASCII->show();
        } catch (...) {
            // Made only in part: it leaves the screen before the failure is shown.
            delete ASCII;
            throw;
        }
        return QApplication::exec();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
    }
    std::fprintf(stderr, "glifora: %s\n",
                 failure.isEmpty() ? "the main window could not be created" : qPrintable(failure));
    Application::ShowException(failure);
    return 1;
}

}  // namespace glifora
