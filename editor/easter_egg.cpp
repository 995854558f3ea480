#include "editor/form1.h"

// The easter egg is not built yet.
namespace editor {

void Form1::EasterEggCheck() {}

}  // namespace editor
