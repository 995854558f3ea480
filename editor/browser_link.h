#pragma once

namespace browser {
class Form2;
}

namespace editor {

class Form1;

// The editor's browser window when it is loaded, else null; asking loads
// nothing.
browser::Form2* LoadedBrowser(Form1& editor);

}  // namespace editor
