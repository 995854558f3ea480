#pragma once

#include <QString>

namespace editor {

// The author's web address, fixed when the program is built (the CMake
// setting AuthorWebAddress). The About box shows it on its button.
QString AuthorWebAddress();

// Asks whether to visit the author's site and, on Yes, opens the address
// in the user's web browser without waiting for it. A browser that cannot
// be started is reported.
void LaunchWebSite();

}  // namespace editor
