#pragma once

namespace platform {

// Key filter of the numeric boxes: backspace (8) and the digits 0-9 pass;
// every other typed character code, Enter and the control codes of
// Ctrl+C/V/X/Z included, becomes 0 and is dropped without a sound.
constexpr int DigitKeyFilter(int keyAscii) {
  if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9')) return keyAscii;
  return 0;
}

}  // namespace platform
