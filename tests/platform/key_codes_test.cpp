#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace platform::detail {
namespace {

struct KeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  int code;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyAsciiTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyAsciiTest, GivesTheCodeAHandlerSees) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(KeyAsciiOf(c.key, c.modifiers, c.text), c.code) << c.what;
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyAsciiTest,
    ::testing::Values(
        KeyCase{"digit", Qt::Key_7, kNone, "7", '7'},
        KeyCase{"small letter", Qt::Key_A, kNone, "a", 'a'},
        KeyCase{"capital letter", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        KeyCase{"blank", Qt::Key_Space, kNone, " ", ' '},
        KeyCase{"letter beyond ASCII", Qt::Key_unknown, kNone, QString(QChar(0xE9)), 0xE9},
        KeyCase{"backspace", Qt::Key_Backspace, kNone, "\b", 8},
        KeyCase{"enter", Qt::Key_Return, kNone, "\r", 13},
        KeyCase{"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        KeyCase{"escape", Qt::Key_Escape, kNone, QString(QChar(27)), 27},
        KeyCase{"ctrl+c from X", Qt::Key_C, kCtrl, QString(QChar(3)), 3},
        KeyCase{"ctrl+v from a test driver", Qt::Key_V, kCtrl, "v", 22},
        KeyCase{"ctrl+x", Qt::Key_X, kCtrl, "x", 24},
        KeyCase{"ctrl+z", Qt::Key_Z, kCtrl, "z", 26},
        KeyCase{"tab", Qt::Key_Tab, kNone, "\t", 0},
        KeyCase{"shift+tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0},
        KeyCase{"delete with X's text", Qt::Key_Delete, kNone, QString(QChar(127)), 0},
        KeyCase{"shift+insert", Qt::Key_Insert, Qt::ShiftModifier, "", 0},
        KeyCase{"arrow", Qt::Key_Left, kNone, "", 0},
        KeyCase{"function key", Qt::Key_F1, kNone, "", 0},
        KeyCase{"alt+letter", Qt::Key_F, Qt::AltModifier, "f", 0},
        KeyCase{"super+letter", Qt::Key_K, Qt::MetaModifier, "k", 0},
        KeyCase{"AltGr as Windows gives it", Qt::Key_Q, kCtrl | Qt::AltModifier, "@", '@'},
        KeyCase{"ctrl+digit", Qt::Key_1, kCtrl, "1", 0},
        KeyCase{"lone shift", Qt::Key_Shift, Qt::ShiftModifier, "", 0}));

struct ReplacementCase {
  int code;
  int key;
  QString text;
};

void PrintTo(const ReplacementCase& c, std::ostream* os) { *os << "code " << c.code; }

class KeyEventForTest : public ::testing::TestWithParam<ReplacementCase> {};

TEST_P(KeyEventForTest, TypesTheReplacedCode) {
  const ReplacementCase& c = GetParam();
  const auto event = KeyEventFor(c.code);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->key(), c.key);
  EXPECT_EQ(event->text(), c.text);
  EXPECT_EQ(KeyAsciiOf(*event), c.code) << "the replacement reads back as its code";
}

INSTANTIATE_TEST_SUITE_P(Codes, KeyEventForTest,
                         ::testing::Values(ReplacementCase{'X', Qt::Key_unknown, "X"},
                                           ReplacementCase{8, Qt::Key_Backspace, "\b"},
                                           ReplacementCase{13, Qt::Key_Return, "\r"},
                                           ReplacementCase{22, Qt::Key_V, QString(QChar(22))}));

TEST(KeyEventFor, NoKeyForCodesThatNoKeyTypes) {
  EXPECT_EQ(KeyEventFor(0), nullptr);
  EXPECT_EQ(KeyEventFor(127), nullptr);
  EXPECT_EQ(KeyEventFor(-5), nullptr);
  EXPECT_EQ(KeyEventFor(0x10000), nullptr);
}

}  // namespace
}  // namespace platform::detail
