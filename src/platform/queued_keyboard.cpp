// The keyboard from a source of single keys.
#include "platform/queued_keyboard.hpp"

namespace quorl {

namespace {

constexpr int kPollWaitMs = 100;

}  // namespace

KeyPress QueuedKeyboard::NextPress() {
  idle_polls_ = 0;
  console_.Flush();
  while (presses_.empty())
    if (auto press = source_.NextKey(-1)) presses_.push_back(*press);
  KeyPress press = presses_.front();
  presses_.pop_front();
  return press;
}

bool QueuedKeyboard::KeyWaiting() {
  if (!presses_.empty()) return true;
  console_.Flush();
  if (auto press = source_.NextKey(idle_polls_ > 0 ? kPollWaitMs : 0)) {
    presses_.push_back(*press);
    return true;
  }
  ++idle_polls_;
  return false;
}

uint8_t QueuedKeyboard::ReadKey() {
  KeyPress press = NextPress();
  if (!press.extended) return press.byte;
  // The scan code comes on the next read.
  presses_.push_front({press.byte, false});
  return kKeyEscape;
}

std::string QueuedKeyboard::ReadLine() {
  std::string line;
  for (;;) {
    KeyPress press = NextPress();
    if (press.extended) continue;
    if (press.byte == kKeyReturn) {
      console_.Write("\r\n", false);
      return line;
    }
    if (press.byte == kKeyBackspace) {
      if (!line.empty()) {
        line.pop_back();
        console_.Write("\b \b", true);
      }
      continue;
    }
    // The line stays on its row, where Backspace can take back every key of it.
    if (press.byte < ' ' || console_.CursorColumn() >= kScreenColumns) continue;
    line += static_cast<char>(press.byte);
    console_.Write(std::string(1, static_cast<char>(press.byte)), true);
  }
}

}  // namespace quorl
