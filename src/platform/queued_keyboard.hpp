// The keyboard of a front end that hands over keys one at a time (the web page), as the PC's
// keyboard gave them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace quorl {

struct KeyPress {
  uint8_t byte = 0;
  bool extended = false;  // byte is the scan code of a key that arrives as 27 and then that code
};

// Where the keys come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key within timeout_ms (negative: waits for one); nothing when none came. Throws
  // InputEnded when no key will ever come.
  virtual std::optional<KeyPress> NextKey(int timeout_ms) = 0;
};

class QueuedKeyboard : public Keyboard {
 public:
  QueuedKeyboard(Console& console, KeySource& source) : console_(console), source_(source) {}

  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  // Echoes through the console at the cursor, in the current colours.
  std::string ReadLine() override;
  // Keys come one by one: there is no typed-ahead line to drop.
  void DiscardRestOfLine() override {}

 private:
  KeyPress NextPress();

  Console& console_;
  KeySource& source_;
  std::deque<KeyPress> presses_;
  // KeyWaiting calls in a row that found nothing: the line editor polls in a loop, and each
  // poll after the first waits a while for a key instead of spinning.
  int idle_polls_ = 0;
};

}  // namespace quorl
