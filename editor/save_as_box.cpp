#include "editor/save_as_box.h"

namespace editor {

void DesignSaveAsBox(platform::SaveAsDialog& box) {
  box.SetTitle(kSaveAsTitle);
  box.SetFilter(kItemFileFilter);
  box.SetDefaultExt(kSaveAsDefaultExt);
}

}  // namespace editor
