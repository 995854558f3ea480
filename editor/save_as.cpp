#include "editor/form1.h"

// Saving is not built yet.
namespace editor {

void Form1::SaveItemAs() {}

}  // namespace editor
