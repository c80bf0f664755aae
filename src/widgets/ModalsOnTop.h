#pragma once

namespace glifora {

// Stacks every modal window of the program (About, the copy question, a
// help balloon) above the windows that stay on top (the preview, the
// keyboard window) while it is open: the window manager is asked to keep a
// modal window above the others from before it maps it, so that it goes in
// their layer, over them (it is mapped after them); a bare X server maps it
// over them anyway. Installed once on the application, for as long as it
// runs.
void keepModalsOnTop();

}  // namespace glifora
