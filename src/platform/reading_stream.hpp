// What was written to the console, as one stream of text and events for a front end that
// lays the game's text out itself (the web page's reading view) instead of showing cells.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace quorl {

// The stream is UTF-8 text (the glyphs of the PC characters, "\n" for a line end, "\b" for a
// backspace in the echo of typed keys) with events, each an escape (27) and a letter:
//   C             the window was cleared
//   K fg bg       the colours, each a letter from "A" (0)
//   E, N          what follows is the echo of typed keys, or the game's own text again
//   S cells 31    the status line: its 80 cells, ended by byte 31
//   P, p          a picture begins, ends
//   W, F, w       a pause begins (on purpose, or only paging a full window), ends
// The PC characters 27 and 31 are written as their glyphs, so they never clash.
class ReadingStream {
 public:
  void Write(std::string_view text, bool echo);
  void Clear() { Event('C'); }
  void Colours(int foreground, int background);
  void StatusLine(std::string_view cells);
  void Mark(OutputMark mark);

  bool Empty() const { return stream_.empty(); }
  // The stream written since the last call.
  std::string Take();

 private:
  void Event(char letter);
  void Glyph(uint8_t byte);

  std::string stream_;
  bool echo_ = false;
  bool pending_cr_ = false;
  int foreground_ = -1;
  int background_ = -1;
};

}  // namespace quorl
