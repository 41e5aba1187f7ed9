// The line mode keyboard.
#include "platform/line_keyboard.hpp"

#include <string>

#include "text/cp437.hpp"

namespace quorl {

std::string LineKeyboard::NextInputLine() {
  // The screen is brought up to date before the program waits; while input is already
  // waiting, nobody is looking at it yet, and the text goes out with the next flush.
  if (in_.rdbuf()->in_avail() <= 0) console_.Flush();
  std::string line;
  if (!std::getline(in_, line) && line.empty()) throw InputEnded();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return TypedUtf8ToCp437(line);
}

uint8_t LineKeyboard::ReadKey() {
  if (keys_.empty()) {
    std::string line = NextInputLine();
    keys_.assign(line.begin(), line.end());
    keys_.push_back(kKeyReturn);
  }
  uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string LineKeyboard::ReadLine() {
  std::string line;
  if (!keys_.empty()) {
    // The rest of a line whose first keys went to the line editor.
    while (!keys_.empty() && keys_.front() != kKeyReturn) {
      line += static_cast<char>(keys_.front());
      keys_.pop_front();
    }
    keys_.clear();
  } else {
    line = NextInputLine();
  }
  if (echo_lines_) console_.Write(line + "\r\n", false);
  return line;
}

}  // namespace quorl
