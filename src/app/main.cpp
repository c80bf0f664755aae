// Glifora: a character map that shows how to type each character on the
// keyboard in use.
#include <QScreen>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/Aplicacion.h"
#include "app/UnidadTabla.h"
#include "platform/LinuxPlatform.h"
#include "windows/UnidadLetra.h"

using namespace glifora;

int main(int argc, char** argv) {
    elegirPlataformaX11();
    QString why;
    if (!pantallaDisponible(&why)) {
        std::fprintf(stderr, "glifora: %s\n", qPrintable(why));
        return 1;
    }

    Aplicacion app(argc, argv);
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
        Aplicacion::ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        Aplicacion::ShowException(QString());
    }
    return 0;
}
