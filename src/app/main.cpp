// Glifora: a character map that shows how to type each character on the
// keyboard in use.
#include <cstdio>

#include "app/Application.h"
#include "app/Startup.h"
#include "platform/linux/LinuxPlatform.h"

using namespace glifora;

int main(int argc, char** argv) {
    preferX11Platform();
    QString why;
    if (!displayAvailable(&why)) {
        std::fprintf(stderr, "glifora: %s\n", qPrintable(why));
        return 1;
    }
    Application app(argc, argv);
    return runGlifora([] { return std::make_unique<LinuxPlatform>(); });
}
