#include "editor/form1.h"

// The field handlers are not bound yet: ShowItem works without them.
namespace editor {

void Form1::BindFieldHandlers() {}

}  // namespace editor
