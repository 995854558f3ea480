#include "editor/form_about.h"

#include <memory>

#include "assets/pictures.h"
#include "editor/web_site.h"

namespace editor {
namespace {

struct LabelDesign {
  platform::Label Form_About::*label;
  const char* caption;
  int left, top, width, height;
};

constexpr LabelDesign kLabels[] = {
    {&Form_About::lbl_WUNA, "Quorvelin's Item Editor Version 2", 720, 180, 3255, 255},
    {&Form_About::Label3, "With this editor you can make items for Diablo", 0, 900, 4695, 255},
    {&Form_About::Label2, "Use at your own risk", 0, 1170, 4695, 255},
    {&Form_About::Label4, "Latest update is available as Quorvelin's homepage", 0, 1560, 4695,
     255},
};

constexpr int kIconLefts[] = {120, 4080};

}  // namespace

Form_About::Form_About()
    : platform::Form("Form_About"),
      Image1{{*this, "Image1(0)"}, {*this, "Image1(1)"}},
      lbl_WUNA(*this, "lbl_WUNA", ""),
      Label3(*this, "Label3", ""),
      Label2(*this, "Label2", ""),
      Label4(*this, "Label4", ""),
      Command2(*this, "Command2", AuthorWebAddress()),
      Command1(*this, "Command1", "OK") {
  SetCaption("About Quorvelin's Item Editor");
  SetBorderStyle(platform::BorderStyle::FixedToolWindow);
  SetClientSize(4695, 2805);
  SetIcon(assets::EditorIcon());

  for (int i = 0; i < 2; ++i) {
    Image1[i].Move(kIconLefts[i], 120, 480, 480);
    Image1[i].SetPicture(assets::EditorIcon32());
  }
  for (const LabelDesign& design : kLabels) {
    platform::Label& label = this->*design.label;
    label.SetCaption(design.caption);
    label.SetAlignment(platform::Label::Alignment::Center);
    label.Move(design.left, design.top, design.width, design.height);
  }
  Command2.Move(600, 1800, 3495, 375);
  Command1.Move(1800, 2340, 1095, 375);
  // "OK" comes first, so it has the focus when the box opens.
  Command1.SetTabIndex(0);
  Command2.SetTabIndex(1);
  SetDefaultButton(&Command1);

  Command1.Click = [this] { UnloadForm(); };
  Command2.Click = [] { LaunchWebSite(); };
}

void Form_About::Load() { platform::CenterOnScreen(*this); }

void ShowAboutBox() {
  platform::FormHandle<Form_About> about([] { return std::make_unique<Form_About>(); });
  about->ShowModal();
}

}  // namespace editor
