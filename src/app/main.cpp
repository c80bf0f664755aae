// Glifora: a character map that shows how to type each character on the
// keyboard in use.
#include <QScreen>
#include <cstdio>
#include <exception>

#include "app/Application.h"
#include "app/UnidadTabla.h"
#include "platform/linux/LinuxPlatform.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

int main(int argc, char** argv) {
    preferX11Platform();
    QString why;
    if (!displayAvailable(&why)) {
        std::fprintf(stderr, "glifora: %s\n", qPrintable(why));
        return 1;
    }

    Application app(argc, argv);
    // A failure while the windows are created is shown, and the program
    // ends with a failure status: there is nothing to run.
    QString failure;
    try {
        LinuxPlatform platform;
        auto* ASCII = new TASCII(platform);
        ASCII->setAttribute(Qt::WA_DeleteOnClose);
        TFormLetra FormLetra;
        ASCII->setFormLetra(&FormLetra);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            ASCII->move(screen->availableGeometry().center() - ASCII->rect().center());
        ASCII->show();
        return app.exec();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
    }
    std::fprintf(stderr, "glifora: %s\n",
                 failure.isEmpty() ? "the main window could not be created" : qPrintable(failure));
    Application::ShowException(failure);
    return 1;
}
