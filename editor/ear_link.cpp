#include <memory>

#include "assets/pictures.h"
#include "ear/form_ear.h"
#include "editor/form1.h"
#include "editor/frm_graphic.h"

namespace editor {

// The dialog is loaded afresh for each showing and is gone when the modal
// showing returns. It hands its ear over through the hidden box, whose Change
// takes the text as the record and shows it before the dialog goes.
void Form1::ShowEarMaker() {
  platform::FormHandle<ear::Form_Ear> earMaker([this] {
    return std::make_unique<ear::Form_Ear>(
        [this](const QString& earHex) { Text_TempEar.SetText(earHex); },
        frmGraphic::Instance().Strip("img00"), assets::EditorIcon());
  });
  earMaker->ShowModal();
}

}  // namespace editor
