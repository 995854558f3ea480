#include <functional>
#include <map>

#include "editor/form1.h"
#include "editor/form_about.h"
#include "editor/save_as_box.h"
#include "editor/web_site.h"
#include "platform/services.h"

namespace editor {
namespace {

// One command of the editor: the menu item and the toolbar button (by its
// index, separators counted) that run the same steps.
struct Command {
  platform::MenuItem* menuItem;  // null: toolbar only
  int toolbarButton;             // 0: menu only
  std::function<void()> steps;
};

}  // namespace

void Form1::BindCommands() {
  DesignSaveAsBox(Box);
  const Command commands[] = {
      {&mnuOpen, 1, [this] { ShowBrowser(); }},
      {&mnuSaveAs, 2, [this] { SaveItemAs(); }},
      {&mnuEar, 4, [this] { ShowEarMaker(); }},
      {&mnuUpdate, 6, [] { LaunchWebSite(); }},
      {&mnuAbout, 7, [] { ShowAboutBox(); }},
      // The F1 key opens the help file; the key reaches the focused control
      // once this handler has returned.
      {&mnuHelp, 8, [] { platform::SendKeys("{F1}"); }},
      // The menu's Exit lets the browser store its place; the toolbar's ends at once.
      {&mnuExit, 0, [this] { UnloadBrowser(); platform::EndProgram(); }},
      {nullptr, 10, [] { platform::EndProgram(); }},
  };
  std::map<int, std::function<void()>> byButton;  // separators 3, 5, 9 have none
  for (const Command& command : commands) {
    if (command.menuItem) command.menuItem->Click = command.steps;
    if (command.toolbarButton) byButton[command.toolbarButton] = command.steps;
  }
  Toolbar1.ButtonClick = [byButton = std::move(byButton)](int index) {
    const auto it = byButton.find(index);
    if (it != byButton.end()) it->second();
  };

  Command_Prefix.Click = [this] { ItemPrefix->ShowModal(); };
  Command_Suffix.Click = [this] { ItemSuffix->ShowModal(); };
}

}  // namespace editor
