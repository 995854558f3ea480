#include "editor/form1.h"

// The ear maker is not built yet.
namespace editor {

void Form1::ShowEarMaker() {}

}  // namespace editor
