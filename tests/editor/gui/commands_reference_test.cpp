#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <functional>

#include "editor/item_prefix.h"
#include "editor/item_suffix.h"
#include "platform/record_text.h"
#include "editor/reference_texts.h"
#include "editor_fixture.h"
#include "platform/testing/modal_script.h"

namespace editor::testing {
namespace {

using platform::testing::ModalScript;
using ScrollBars = platform::TextBox::ScrollBars;

enum class Which { Prefix, Suffix };

struct WindowCase {
  const char* name;
  Which which;
  QString caption;
  int clientWidth, clientHeight;
  QString textBoxName;
  int textHeight, closeTop;
  const std::string& text;
  int lines;
  bool wraps;  // else both scroll bars
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const WindowCase kPrefix{"Prefix", Which::Prefix, "Quorvelin's Item Editor - Prefix",
                         7095, 5325, "ItemText", 4965, 4950, PrefixReferenceText(), 25, true};
const WindowCase kSuffix{"Suffix", Which::Suffix, "Quorvelin's Item Editor - Suffix",
                         7215, 5595, "Text_Suffix", 5235, 5220, SuffixReferenceText(), 33, false};

void ClickQuestionMark(Form1& f, Which which) {
  (which == Which::Prefix ? f.Command_Prefix : f.Command_Suffix).DoClick();
}

bool IsLoaded(Form1& f, Which which) {
  return which == Which::Prefix ? f.ItemPrefix.IsLoaded() : f.ItemSuffix.IsLoaded();
}

// Runs the action inside the window once it is up; a window the action
// leaves open is a failure, and is hidden so the test goes on.
std::function<void(platform::Form&)> InWindow(std::function<void(ReferenceWindow&)> action) {
  return [action = std::move(action)](platform::Form& form) {
    auto& window = dynamic_cast<ReferenceWindow&>(form);
    // Closing the window may destroy it while the action runs.
    const QPointer<QWidget> widget = window.Window();
    action(window);
    if (widget && window.Visible()) {
      ADD_FAILURE() << form.Name().toStdString() << " is still open";
      window.Hide();
    }
  };
}

class ReferenceWindowTest : public EditorTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  ModalScript modals_;
};

TEST_P(ReferenceWindowTest, ShowsItsTextAsDesigned) {
  const WindowCase& c = GetParam();
  modals_.Then(InWindow([&c](ReferenceWindow& w) {
    EXPECT_EQ(w.Caption(), c.caption);
    EXPECT_EQ(w.ClientWidth(), c.clientWidth);
    EXPECT_EQ(w.ClientHeight(), c.clientHeight);
    EXPECT_EQ(w.Window()->minimumSize(), w.Window()->maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = w.Window()->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w.Window()->windowIcon().isNull());
    ExpectCentredOnScreen(w);

    platform::TextBox& text = w.ReferenceText();
    EXPECT_EQ(text.Name(), c.textBoxName);
    EXPECT_EQ(text.Text().toStdString(), c.text) << "byte for byte, CR LF line ends kept";
    EXPECT_EQ(text.Text().count("\r\n"), c.lines);
    EXPECT_TRUE(text.Text().endsWith("\r\n"));
    EXPECT_TRUE(text.Locked());
    EXPECT_TRUE(text.HasFocus()) << "the text is first in the tab order";
    EXPECT_EQ((std::array{text.Left(), text.Top(), text.Width(), text.Height()}),
              (std::array{0, 0, c.clientWidth, c.textHeight}));
    QPlainTextEdit* edit = text.TextEdit();
    EXPECT_EQ(edit->lineWrapMode() == QPlainTextEdit::WidgetWidth, c.wraps);
    const Qt::ScrollBarPolicy bars = c.wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), bars);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), bars);

    EXPECT_EQ(w.cmdClose.Caption(), "Close");
    EXPECT_EQ(w.DefaultButton(), &w.cmdClose);
    EXPECT_EQ((std::array{w.cmdClose.Left(), w.cmdClose.Top(), w.cmdClose.Width(),
                          w.cmdClose.Height()}),
              (std::array{0, c.closeTop, c.clientWidth, 375}));
    w.cmdClose.DoClick();
  }));
  Form1& f = Start();
  ClickQuestionMark(f, c.which);
  EXPECT_EQ(modals_.Shown().size(), 1);
}

TEST_P(ReferenceWindowTest, TextCanBeSelectedAndCopiedButNotChanged) {
  const WindowCase& c = GetParam();
  modals_.Then(InWindow([](ReferenceWindow& w) {
    using namespace platform::testing;
    platform::TextBox& text = w.ReferenceText();
    const QString before = text.Text();
    ASSERT_TRUE(FocusControl(text));
    QApplication::clipboard()->setText("pasted");
    TypeText(text, "typed");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) PressKey(text, key);
    PressKey(text, Qt::Key_V, Qt::ControlModifier);
    PressKey(text, Qt::Key_Insert, Qt::ShiftModifier);
    PressKey(text, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text.Text(), before);

    PressKey(text, Qt::Key_A, Qt::ControlModifier);
    PressKey(text, Qt::Key_C, Qt::ControlModifier);
    QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied.replace("\n", "\r\n"), before);
    w.cmdClose.DoClick();
  }));
  Form1& f = Start();
  ClickQuestionMark(f, c.which);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ReferenceWindowTest, ::testing::Values(kPrefix, kSuffix),
                         [](const auto& info) { return info.param.name; });

// How the user puts a reference window away, and whether it stays loaded.
struct CloseWay {
  const char* name;
  std::function<void(ReferenceWindow&)> close;
  bool staysLoaded;
};

void PrintTo(const CloseWay& c, std::ostream* os) { *os << c.name; }

const CloseWay kCloseWays[] = {
    {"CloseButton", [](ReferenceWindow& w) { platform::testing::ClickMouse(w.cmdClose); }, true},
    {"EnterInTheText",
     [](ReferenceWindow& w) {
       ASSERT_TRUE(platform::testing::FocusControl(w.ReferenceText()));
       platform::testing::PressKey(w.ReferenceText(), Qt::Key_Return);
     },
     true},
    {"EnterOnTheButton",
     [](ReferenceWindow& w) {
       ASSERT_TRUE(platform::testing::FocusControl(w.cmdClose));
       platform::testing::PressKey(w.cmdClose, Qt::Key_Return);
     },
     true},
    {"CloseBox", [](ReferenceWindow& w) { w.Window()->close(); }, false},
};

struct Shown {
  int left = 0, top = 0;
  int selectionStart = -1, selectionEnd = -1;
};

Shown StateOf(ReferenceWindow& w) {
  const QTextCursor cursor = w.ReferenceText().TextEdit()->textCursor();
  return {w.Left(), w.Top(), cursor.selectionStart(), cursor.selectionEnd()};
}

class ReferenceCloseTest : public EditorTest,
                           public ::testing::WithParamInterface<std::tuple<WindowCase, CloseWay>> {
};

// A moved window with a selection in its text, put away and shown again.
TEST_P(ReferenceCloseTest, ShownAgainAsLeftOrLoadedAfresh) {
  const auto& [window, way] = GetParam();
  ModalScript modals;
  modals.Then(InWindow([&way](ReferenceWindow& w) {
    ExpectCentredOnScreen(w);
    w.Move(300, 450);
    QPlainTextEdit* edit = w.ReferenceText().TextEdit();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    way.close(w);
  }));
  Shown second;
  modals.Then([&second, &way](platform::Form& form) {
    second = StateOf(dynamic_cast<ReferenceWindow&>(form));
    if (!way.staysLoaded) ExpectCentredOnScreen(form);
    form.Hide();
  });

  Form1& f = Start();
  ClickQuestionMark(f, window.which);
  platform::testing::FlushDeferredDeletes();
  EXPECT_EQ(IsLoaded(f, window.which), way.staysLoaded);
  ClickQuestionMark(f, window.which);
  ASSERT_EQ(modals.Shown().size(), 2);

  if (way.staysLoaded) {
    EXPECT_EQ(second.left, 300);
    EXPECT_EQ(second.top, 450);
    EXPECT_EQ(second.selectionStart, 3);
    EXPECT_EQ(second.selectionEnd, 10);
  } else {
    EXPECT_EQ(second.selectionStart, second.selectionEnd) << "a fresh text has no selection";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ReferenceCloseTest,
    ::testing::Combine(::testing::Values(kPrefix, kSuffix), ::testing::ValuesIn(kCloseWays)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The two windows are separate: putting one away does not touch the other.
TEST_F(EditorTest, PrefixAndSuffixWindowsAreSeparateWindows) {
  ModalScript modals;
  Form1& f = Start();
  f.Command_Prefix.DoClick();
  EXPECT_TRUE(f.ItemPrefix.IsLoaded());
  EXPECT_FALSE(f.ItemSuffix.IsLoaded());
  f.Command_Suffix.DoClick();
  EXPECT_EQ(modals.Shown(), (QStringList{"ItemPrefix", "ItemSuffix"}));
  EXPECT_NE(f.Text_Suffix.Widget(), f.ItemSuffix->Text_Suffix.Widget());
}

}  // namespace
}  // namespace editor::testing
