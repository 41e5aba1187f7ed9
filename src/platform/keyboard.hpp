// The keyboard: single keys without echo, and the platform's own line input.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorl {

// Thrown by every read once the input has ended; the driver ends the game.
class InputEnded : public std::runtime_error {
 public:
  InputEnded() : std::runtime_error("end of input") {}
};

inline constexpr uint8_t kKeyReturn = 13;
inline constexpr uint8_t kKeyEscape = 27;
inline constexpr uint8_t kKeyBackspace = 8;

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool KeyWaiting() = 0;
  // One key byte; an extended key arrives as 27 followed, on the next read, by its scan code.
  virtual uint8_t ReadKey() = 0;
  // The platform's line input: the line typed (without the Return), echoed by the platform.
  virtual std::string ReadLine() = 0;
  // Called when a line has been completed by a key that needs nothing after it: whatever
  // else was typed ahead on that input line is dropped.
  virtual void DiscardRestOfLine() = 0;
  // More input is there to be read without waiting for the player (a script's next line).
  virtual bool InputWaiting() { return false; }
};

}  // namespace quorl
