#include "editor/form1.h"

// The commands are not bound yet.
namespace editor {

void Form1::BindCommands() {}

}  // namespace editor
