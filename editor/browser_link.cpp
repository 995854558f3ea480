#include "editor/form1.h"

// The browser window is not built yet: the editor runs without it.
namespace editor {

void Form1::Resize() {}
void Form1::ShowBrowser() {}
void Form1::UnloadBrowser() {}

}  // namespace editor
