#pragma once

#include <functional>
#include <memory>

namespace glifora {

class Platform;

// Creates the platform, the main window and the preview window, shows the
// main window centred on the primary screen and runs the event loop until
// it closes; returns the exit status. A failure while they are created is
// shown in the application's error display and gives status 1: there is
// nothing to run.
int runGlifora(const std::function<std::unique_ptr<Platform>()>& makePlatform);

}  // namespace glifora
