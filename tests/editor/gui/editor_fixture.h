#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "editor/form1.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/service_recorders.h"
#include "platform/testing/user_input.h"
#include "record/item_hex.h"

namespace editor::testing {

// A record text with some bytes changed from the default item.
inline std::string DefaultWith(std::initializer_list<std::pair<int, const char*>> bytes) {
  record::ItemHex hex;
  for (const auto& [offset, pair] : bytes) hex.PutHexByte(offset, pair);
  return hex.Text();
}

// An editor window with every desktop service scripted; the current folder
// is put back after each test.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { startFolder_ = QDir::currentPath(); }
  void TearDown() override {
    form_.reset();
    platform::testing::FlushDeferredDeletes();
    QDir::setCurrent(startFolder_);
  }

  // Creates the window and runs its Load handler, as the first touch would.
  Form1& Start(const QString& commandLine = QString()) {
    form_ = std::make_unique<Form1>(commandLine);
    form_->Load();
    return *form_;
  }

  // Shows a record as a load would.
  void ShowRecord(const std::string& text) {
    ASSERT_TRUE(form_->ItemHex.SetText(text));
    form_->ShowItem();
  }

  Form1& form() { return *form_; }

  platform::testing::MessageBoxScript boxes_;
  platform::testing::BeepCounter beeps_;
  platform::testing::EndRecorder ends_;
  QTemporaryDir temp_;

 private:
  std::unique_ptr<Form1> form_;
  QString startFolder_;
};

// A window is centred when it stands in the middle of the screen, to the
// pixel and to the frame that the window system adds once it shows.
inline void ExpectCentredOnScreen(const platform::Form& window) {
  const QWidget* w = window.Window();  // platform/controls.h brings QWidget
  const int across = w->frameGeometry().width() - w->width();
  const int down = w->frameGeometry().height() - w->height();
  const int frame = 15 * (across > down ? across : down);
  EXPECT_NEAR(window.Left(), (platform::ScreenWidth() - window.Width()) / 2, 15 + frame);
  EXPECT_NEAR(window.Top(), (platform::ScreenHeight() - window.Height()) / 2, 15 + frame);
}

}  // namespace editor::testing

#include <QApplication>
#include <QClipboard>

namespace editor::testing {

// --- Editing fields as a user does: real keys, Tab to leave, Shift+Insert
// to paste past the key filters.

// Empties a text box or the field of an editable list: select all, Delete.
inline void ClearField(platform::Control& control) {
  using platform::testing::PressKey;
  PressKey(control, Qt::Key_End);
  PressKey(control, Qt::Key_Home, Qt::ShiftModifier);
  PressKey(control, Qt::Key_Delete);
}

// Gives the control the focus, empties it and types the text.
inline void TypeInto(platform::Control& control, const QString& text) {
  ASSERT_TRUE(platform::testing::FocusControl(control)) << control.Name().toStdString();
  ClearField(control);
  platform::testing::TypeText(control, text);
}

// Gives the control the focus, empties it and pastes the text.
inline void PasteInto(platform::Control& control, const QString& text) {
  ASSERT_TRUE(platform::testing::FocusControl(control)) << control.Name().toStdString();
  ClearField(control);
  QApplication::clipboard()->setText(text);
  platform::testing::PressKey(control, Qt::Key_Insert, Qt::ShiftModifier);
}

// Tab: the focus moves on, and the control's LostFocus runs.
inline void Leave(platform::Control& control) {
  platform::testing::PressKey(control, Qt::Key_Tab);
}

// A record whose every byte holds the same pair, so that a stray write shows.
inline std::string RecordOfPairs(const char* pair) {
  std::string text;
  for (int i = 0; i < record::kRecordBytes; ++i) text += pair;
  return text;
}

// The record text with the pairs from `offset` on replaced ("E80300").
inline std::string WithPairs(std::string text, int offset, const std::string& pairs) {
  text.replace(2 * static_cast<size_t>(offset), pairs.size(), pairs);
  return text;
}

// The pairs of `count` bytes from `offset` on, as stored.
inline std::string PairsAt(const record::ItemHex& hex, int offset, int count) {
  return hex.Text().substr(2 * static_cast<size_t>(offset), 2 * static_cast<size_t>(count));
}

}  // namespace editor::testing
