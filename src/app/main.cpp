// Glifora: a character map that shows how to type each character on the
// keyboard in use.
#include <cstdio>

#include "app/Application.h"
#include "app/Startup.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartAhead.h"
#include "widgets/Design.h"

using namespace glifora;

int main(int argc, char** argv) {
    preferX11Platform();
    // The X display is asked, then fontconfig starts and finds the families
    // drawn for the designs' names and for Qt's default one, while Qt starts.
    StartAhead ahead(needsXDisplay(), designFamilyNames() << QStringLiteral("Sans Serif"));
    QString why;
    if (!ahead.displayReachable(&why)) {
        std::fprintf(stderr, "glifora: %s\n", qPrintable(why));
        return 1;
    }
    Application app(argc, argv);
    return runGlifora([&] { return std::make_unique<LinuxPlatform>(ahead.takeFamilies()); });
}
