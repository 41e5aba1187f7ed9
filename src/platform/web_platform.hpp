// The platform of the web page: the console, keys, clock, sound and files of a browser tab,
// reached through the page's script. Built only for WebAssembly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cell_console.hpp"
#include "platform/clock.hpp"
#include "platform/posix_files.hpp"
#include "platform/queued_keyboard.hpp"
#include "platform/reading_stream.hpp"

namespace quorl {

// The cell grid, handed to the page whenever the game is about to wait (only then can the
// browser draw anyway), with the new text for the page's screen-reader region, the rows
// that left the text window since, for the page's scrollback, and the stream of what was
// written since, for the page's reading view (see ReadingStream).
class WebConsole : public CellConsole {
 public:
  explicit WebConsole(bool monochrome) : CellConsole(monochrome) {}
  void Present();

  void ClearWindow() override;
  void SetColours(int foreground, int background) override;
  void Write(std::string_view text, bool echo) override;
  void ShowStatusLine(std::string_view cells) override;
  void Mark(OutputMark mark) override;
  // A pause has begun that the page has not been shown yet: it must see it before the pause
  // takes a key typed ahead, which it may answer itself.
  bool PauseUnseen() const { return pause_unseen_; }

 protected:
  void Show() override { changed_ = true; }
  void LeavesSight(int row) override { Keep(row); }

 private:
  void Keep(int row);
  bool changed_ = true;
  bool pause_unseen_ = false;
  std::string gone_;  // the cells of the rows that left, three bytes a cell
  ReadingStream stream_;
};

// Keys from the page; a wait gives the browser its turn until a key comes.
class WebKeySource : public KeySource {
 public:
  explicit WebKeySource(WebConsole& console) : console_(console) {}
  std::optional<KeyPress> NextKey(int timeout_ms) override;

 private:
  WebConsole& console_;
};

class WebClock : public Clock {
 public:
  WebClock(WebConsole& console, bool no_delay) : console_(console), no_delay_(no_delay) {}
  void Wait(int milliseconds) override;
  uint32_t TimeOfDay() override;

 private:
  WebConsole& console_;
  bool no_delay_;
};

// Tones through the page's Web Audio, which also owns the mute switch.
class WebSound : public Sound {
 public:
  void Tone(int hertz) override;
  void Silence() override;
};

// The browser's storage behind the file system: the page keeps it in step after each write.
class WebFiles : public PosixFiles {
 public:
  bool WriteText(const std::string& name, const std::vector<std::string>& lines) override;
  bool ReplaceWhole(const std::string& path, std::string_view bytes) override;
  void Remove(const std::string& path) override;
  // The game in progress is kept beside the game's folder of the storage: FOLDER.kept.
  std::string StateDirectory() override { return state_directory_; }
  void SetStateDirectory(std::string folder) { state_directory_ = std::move(folder); }

 private:
  std::string state_directory_;
};

// Tells the page that the game has ended, with the message of a file that stopped it (empty
// when it ended in play).
void ReportGameOver(const std::string& message);

}  // namespace quorl
