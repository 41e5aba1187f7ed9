// The line mode keyboard.
#include "platform/line_keyboard.hpp"

#include <string>

#include "text/cp437.hpp"

namespace quorl {

std::string LineKeyboard::NextInputLine() {
  // The screen is brought up to date before the program waits; while input is already
  // waiting, nobody is looking at it yet, and the text goes out with the next flush.
  if (!in_.Waiting()) console_.Flush();
  std::string line;
  if (!in_.ReadLine(line)) throw InputEnded();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return TypedUtf8ToCp437(line);
}

uint8_t LineKeyboard::ReadKey() {
  if (next_ >= keys_.size()) {
    keys_ = NextInputLine();
    keys_ += static_cast<char>(kKeyReturn);
    next_ = 0;
  }
  return static_cast<uint8_t>(keys_[next_++]);
}

std::string LineKeyboard::ReadLine() {
  std::string line;
  if (next_ < keys_.size()) {
    // The rest of a line whose first keys went to the line editor.
    std::size_t end = keys_.find(static_cast<char>(kKeyReturn), next_);
    line = keys_.substr(next_, end - next_);
    DiscardRestOfLine();
  } else {
    line = NextInputLine();
  }
  if (echo_lines_) console_.Write(line + "\r\n", false);
  return line;
}

}  // namespace quorl
