#include <QStringList>
#include <functional>

#include "browser/form2.h"
#include "editor/browser_link.h"
#include "editor_fixture.h"
#include "platform/testing/modal_script.h"

namespace editor::testing {
namespace {

using platform::testing::HelpRecorder;
using platform::testing::ModalScript;
using platform::testing::SaveAsScript;

const QString kHelpFile = QStringLiteral("/opt/editor/Zolv.hlp");

// What a command leaves behind, through the seams: every seam is looked at
// for every command, so a button wired to the wrong steps shows.
struct Effects {
  int saveDialogs = 0;
  QStringList modalWindows{};
  QStringList questions{};  // message boxes asked
  int helpShown = 0;
  int ends = 0;
  // The browser is loaded unseen once the editor shows.
  enum class Browser { Unseen, Shown, Unloaded } browser = Browser::Unseen;

  bool operator==(const Effects&) const = default;
};

void PrintTo(const Effects& e, std::ostream* os) {
  *os << "{saves " << e.saveDialogs << ", modal [" << e.modalWindows.join(",").toStdString()
      << "], boxes [" << e.questions.join(",").toStdString() << "], help " << e.helpShown
      << ", ends " << e.ends << ", browser " << static_cast<int>(e.browser) << "}";
}

struct CommandCase {
  const char* name;
  std::function<void(Form1&)> give;  // how the user gives the command
  Effects expected;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

std::function<void(Form1&)> Toolbar(int index) {
  return [index](Form1& f) { f.Toolbar1.ClickButton(index); };
}

// Ctrl and the key, with the focus in a box far from the menu bar.
std::function<void(Form1&)> CtrlKey(Qt::Key key) {
  return [key](Form1& f) {
    ASSERT_TRUE(platform::testing::FocusControl(f.Text_Price));
    platform::testing::PressKey(f.Text_Price, key, Qt::ControlModifier);
  };
}

const QString kWebQuestion = QStringLiteral("Launch your web browser and connect to Quorvelin's site?");

Effects OpenBrowser() { return {.browser = Effects::Browser::Shown}; }
Effects SaveDialog() { return {.saveDialogs = 1}; }
Effects Modal(const char* form) { return {.modalWindows = {form}}; }
Effects WebQuestion() { return {.questions = {kWebQuestion}}; }
Effects Help() { return {.helpShown = 1}; }
Effects End() { return {.ends = 1}; }
Effects EndAfterUnloadingTheBrowser() {
  return {.ends = 1, .browser = Effects::Browser::Unloaded};
}

class CommandTest : public EditorTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  Effects Observed() {
    Effects e;
    platform::testing::FlushDeferredDeletes();
    browser::Form2* browser = LoadedBrowser(form());
    e.browser = !browser            ? Effects::Browser::Unloaded
                : browser->Visible() ? Effects::Browser::Shown
                                     : Effects::Browser::Unseen;
    e.saveDialogs = static_cast<int>(saves_.Calls().size());
    e.modalWindows = modals_.Shown();
    for (const auto& call : boxes_.Calls()) e.questions << call.text;
    e.helpShown = static_cast<int>(help_.Paths().size());
    e.ends = ends_.Count();
    return e;
  }

  SaveAsScript saves_;  // cancels every dialog
  ModalScript modals_;  // hides every modal window at once
  HelpRecorder help_;
};

TEST_P(CommandTest, RunsItsStepsAndNoOthers) {
  platform::InstallHelpKey(kHelpFile);
  Form1& f = Start();
  ASSERT_TRUE(platform::testing::ShowAndActivate(f));
  GetParam().give(f);
  platform::testing::ProcessEvents();  // sent keys arrive
  EXPECT_EQ(Observed(), GetParam().expected);
  if (!help_.Paths().isEmpty()) {
    EXPECT_EQ(help_.Paths().front(), kHelpFile);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuShortcutAndToolbar, CommandTest,
    ::testing::Values(
        CommandCase{"OpenMenu", [](Form1& f) { f.mnuOpen.Trigger(); }, OpenBrowser()},
        CommandCase{"OpenCtrlO", CtrlKey(Qt::Key_O), OpenBrowser()},
        CommandCase{"OpenButton1", Toolbar(1), OpenBrowser()},
        CommandCase{"SaveAsMenu", [](Form1& f) { f.mnuSaveAs.Trigger(); }, SaveDialog()},
        CommandCase{"SaveAsCtrlA", CtrlKey(Qt::Key_A), SaveDialog()},
        CommandCase{"SaveAsButton2", Toolbar(2), SaveDialog()},
        CommandCase{"EarMenu", [](Form1& f) { f.mnuEar.Trigger(); }, Modal("Form_Ear")},
        CommandCase{"EarCtrlE", CtrlKey(Qt::Key_E), Modal("Form_Ear")},
        CommandCase{"EarButton4", Toolbar(4), Modal("Form_Ear")},
        CommandCase{"UpdateMenu", [](Form1& f) { f.mnuUpdate.Trigger(); }, WebQuestion()},
        CommandCase{"UpdateButton6", Toolbar(6), WebQuestion()},
        CommandCase{"AboutMenu", [](Form1& f) { f.mnuAbout.Trigger(); }, Modal("Form_About")},
        CommandCase{"AboutButton7", Toolbar(7), Modal("Form_About")},
        CommandCase{"HelpMenu", [](Form1& f) { f.mnuHelp.Trigger(); }, Help()},
        CommandCase{"HelpButton8", Toolbar(8), Help()},
        CommandCase{"HelpF1Key",
                    [](Form1& f) { platform::testing::PressKey(f.Text_iName, Qt::Key_F1); },
                    Help()},
        CommandCase{"ExitMenu", [](Form1& f) { f.mnuExit.Trigger(); },
                    EndAfterUnloadingTheBrowser()},
        CommandCase{"ExitButton10", Toolbar(10), End()},
        CommandCase{"PrefixQuestionMark",
                    [](Form1& f) { platform::testing::ClickMouse(f.Command_Prefix); },
                    Modal("ItemPrefix")},
        CommandCase{"SuffixQuestionMark",
                    [](Form1& f) { platform::testing::ClickMouse(f.Command_Suffix); },
                    Modal("ItemSuffix")},
        // Separators, and indexes no button has.
        CommandCase{"Separator3", Toolbar(3), {}},
        CommandCase{"Separator5", Toolbar(5), {}},
        CommandCase{"Separator9", Toolbar(9), {}},
        CommandCase{"NoButton0", Toolbar(0), {}},
        CommandCase{"NoButton11", Toolbar(11), {}}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The F1 key is sent, not handled in the command: help opens only once the
// command has returned, and the editor goes on as it was.
TEST_F(EditorTest, HelpCommandOpensHelpAfterItReturns) {
  HelpRecorder help;
  platform::InstallHelpKey(kHelpFile);
  Form1& f = Start();
  ASSERT_TRUE(platform::testing::ShowAndActivate(f));
  ASSERT_TRUE(platform::testing::FocusControl(f.Text_uName));
  f.mnuHelp.Trigger();
  EXPECT_TRUE(help.Paths().isEmpty());
  platform::testing::ProcessEvents();
  EXPECT_EQ(help.Paths(), QStringList{kHelpFile});
  EXPECT_TRUE(f.Text_uName.HasFocus());
  EXPECT_EQ(f.Text_uName.Text(), "Name Unidentified");
}

// F1 reaches help from a modal window as well.
TEST_F(EditorTest, F1InAReferenceWindowOpensHelp) {
  HelpRecorder help;
  ModalScript modals;
  platform::InstallHelpKey(kHelpFile);
  modals.Then([](platform::Form& window) {
    auto& prefix = dynamic_cast<ItemPrefix&>(window);
    platform::testing::PressKey(prefix.ItemText, Qt::Key_F1);
    window.Hide();
  });
  Form1& f = Start();
  f.Command_Prefix.DoClick();
  EXPECT_EQ(help.Paths(), QStringList{kHelpFile});
}

}  // namespace
}  // namespace editor::testing
