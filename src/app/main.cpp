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
    const bool leftWayland = leaveNativeWayland(argc, argv);
    // The X display is asked, then fontconfig starts and finds the families
    // drawn for the designs' names, while Qt starts. Qt's default family is
    // asked after the first paint, which does not show it.
    StartAhead ahead(needsXDisplay(), designFamilyNames());
    QString why;
    if (!ahead.displayReachable(&why)) {
        if (leftWayland)
            std::fprintf(stderr,
                         "glifora: Wayland was asked for, where Glifora can neither read the "
                         "keymap nor place its windows, and no XWayland answers: %s\n",
                         qPrintable(why));
        else
            std::fprintf(stderr, "glifora: %s\n", qPrintable(why));
        return 1;
    }
    if (leftWayland)
        std::fprintf(stderr,
                     "glifora: Wayland was asked for; starting on XWayland (DISPLAY %s), where "
                     "Glifora can read the keymap and place its windows\n",
                     qgetenv("DISPLAY").constData());
    Application app(argc, argv);
    return runGlifora([&] { return std::make_unique<LinuxPlatform>(ahead.takeFamilies()); });
}
