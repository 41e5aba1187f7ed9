// The output channel, its flush rule and the printer copy.
#include "screen/game_output.hpp"

#include <algorithm>
#include <cstring>

namespace quorl {

void GameOutput::Put(std::string_view text) {
  // As many characters at a time as the buffer takes before it is full and flushed.
  while (!text.empty()) {
    std::size_t n = std::min(text.size(), kBufferSize - used_);
    if (n == 1)
      buffer_[used_] = text[0];  // most often a typed key's echo
    else
      std::memcpy(buffer_.data() + used_, text.data(), n);
    used_ += n;
    text.remove_prefix(n);
    if (used_ == kBufferSize) Flush();
  }
}

void GameOutput::Echo(std::string_view text) {
  echo_ = true;
  Write(text);
  echo_ = false;
}

void GameOutput::Flush() {
  if (used_ == 0) return;
  std::string_view held(buffer_.data(), used_);
  // A buffer that begins with a blank line shows only its line end: the blank of the
  // program's blank line never reaches the screen.
  std::string_view shown = held.starts_with(" \r\n") ? std::string_view("\r\n") : held;
  console_.Write(shown, echo_);
  if (transcript) transcript->Write(shown, echo_);
  if (kept_transcript) kept_transcript->Write(shown, echo_);
  if (ScriptOn) {
    for (char c : held) {
      uint8_t status = printer_.PrintChar(kPort, static_cast<uint8_t>(c));
      if ((status & kPrinterSelected) == 0) {
        // The rest of this buffer is not printed. The transcript stops, and the player is
        // told on the screen only, so that nothing else of the game changes.
        PrinterFailure = status;
        ScriptOn = false;
        console_.Write(" *** Printer stopped: the transcript is off ***\r\n", false);
        break;
      }
    }
  }
  used_ = 0;
}

bool PrinterReady(Printer& printer) {
  return printer.Status(GameOutput::kPort) == kPrinterReadyStatus;
}

void StartScript(GameOutput& out, Printer& printer) {
  if (PrinterReady(printer)) {
    out.ScriptOn = true;
    out.WriteLine("OK.");
  } else {
    out.WriteLine(" *** Printer is not ready to Print ***");
  }
}

void StopScript(GameOutput& out) {
  out.ScriptOn = false;
  out.WriteLine("OK.");
}

}  // namespace quorl
