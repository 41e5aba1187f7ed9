// The web page's platform: the calls into the page's script.
#include "platform/web_platform.hpp"

#include <emscripten.h>

#include <string>

#include "text/cp437.hpp"

// clang-format off
EM_JS(void, quorl_js_draw, (const void* cells, int size, int row, int column, int shape,
                           const char* text, const char* stream), {
  Module.quorlHost.draw(HEAPU8.slice(cells, cells + size), row, column, shape,
                        UTF8ToString(text), UTF8ToString(stream));
});
// slice copies the bytes out of the program's memory, so the page's rows stay intact when the
// caller clears its buffer right after the call.
EM_JS(void, quorl_js_scrolled_off, (const void* cells, int size), {
  Module.quorlHost.scrolledOff(HEAPU8.slice(cells, cells + size));
});
EM_JS(int, quorl_js_take_key, (), {
  return Module.quorlHost.takeKey();
});
// The C++ caller is suspended here until the page's promise settles, and meanwhile the browser can
// run its own events.
EM_ASYNC_JS(int, quorl_js_wait_key, (int timeout_ms), {
  return await Module.quorlHost.waitKey(timeout_ms);
});
EM_ASYNC_JS(void, quorl_js_sleep, (int milliseconds), {
  await Module.quorlHost.sleep(milliseconds);
});
// Hundredths of a second since local midnight: 13:05:09.870 gives ((13 * 60 + 5) * 60 + 9) * 100 +
// 87 = 4710987.
EM_JS(double, quorl_js_time_of_day, (), {
  const now = new Date();
  return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 100 +
         Math.floor(now.getMilliseconds() / 10);
});
EM_JS(void, quorl_js_tone, (int hertz), { Module.quorlHost.tone(hertz); });
EM_JS(void, quorl_js_silence, (), { Module.quorlHost.silence(); });
EM_JS(void, quorl_js_files_changed, (), { Module.quorlHost.filesChanged(); });
EM_JS(void, quorl_js_game_over, (const char* message), {
  Module.quorlHost.gameOver(UTF8ToString(message));
});
// clang-format on

namespace quorl {

namespace {

// A negative code means no key. Otherwise the low eight bits are the byte and bit 8 is the flag
// beside it: 0x148 gives 0x48 with the flag set.
std::optional<KeyPress> FromCode(int code) {
  if (code < 0) return std::nullopt;
  return KeyPress{static_cast<uint8_t>(code & 0xFF), (code & 0x100) != 0};
}

}  // namespace

void WebConsole::Keep(int row) {
  const Cell* first = &At(row, 0);
  gone_.append(reinterpret_cast<const char*>(first), sizeof(Row));
  // The page keeps the last thousand rows; more between two waits would only be dropped.
  constexpr std::size_t kMostPending = 1000 * sizeof(Row);
  // Whole rows go in, so the excess is whole rows too, and cutting it from the front drops the
  // oldest.
  if (gone_.size() > kMostPending) gone_.erase(0, gone_.size() - kMostPending);
}

void WebConsole::Present() {
  // Rows that left are handed over before the early return below, so they reach the page even when
  // there is nothing to draw.
  if (!gone_.empty()) {
    quorl_js_scrolled_off(gone_.data(), static_cast<int>(gone_.size()));
    gone_.clear();
  }
  if (!changed_ && stream_.Empty()) return;
  changed_ = false;
  pause_unseen_ = false;
  // Both texts are held in locals because the call below gets bare pointers into them.
  std::string text = TakeNewText();
  std::string stream = stream_.Take();
  quorl_js_draw(Cells().data(), static_cast<int>(sizeof(Cells())), ScreenRow(), ScreenColumn(),
                static_cast<int>(Shape()), text.c_str(), stream.c_str());
}

void WebConsole::ClearWindow() {
  stream_.Clear();
  CellConsole::ClearWindow();
}

void WebConsole::SetColours(int foreground, int background) {
  stream_.Colours(foreground, background);
  CellConsole::SetColours(foreground, background);
}

void WebConsole::Write(std::string_view text, bool echo) {
  stream_.Write(text, echo);
  CellConsole::Write(text, echo);
}

void WebConsole::ShowStatusLine(std::string_view cells) {
  stream_.StatusLine(cells);
  CellConsole::ShowStatusLine(cells);
}

void WebConsole::Mark(OutputMark mark) {
  stream_.Mark(mark);
  // A mark alters no cell, so the change is noted by hand. This also keeps Present from returning
  // early while a pause is still unseen.
  changed_ = true;
  if (mark == OutputMark::PauseBegins || mark == OutputMark::PageFullPauseBegins)
    pause_unseen_ = true;
}

std::optional<KeyPress> WebKeySource::NextKey(int timeout_ms) {
  if (console_.PauseUnseen()) console_.Present();
  // A key already waiting is returned without a redraw, and a timeout of 0 only polls. Only a real
  // wait presents the screen first, so that the player sees what the key is to answer.
  if (auto press = FromCode(quorl_js_take_key())) return press;
  if (timeout_ms == 0) return std::nullopt;
  console_.Present();
  return FromCode(quorl_js_wait_key(timeout_ms));
}

void WebClock::Wait(int milliseconds) {
  // With delays off, this returns before Present, so the skipped wait draws nothing either.
  if (no_delay_ || milliseconds <= 0) return;
  console_.Present();
  quorl_js_sleep(milliseconds);
}

uint32_t WebClock::TimeOfDay() {
  return static_cast<uint32_t>(quorl_js_time_of_day());
}

void WebSound::Tone(int hertz) {
  quorl_js_tone(hertz);
}

void WebSound::Silence() {
  quorl_js_silence();
}

bool WebFiles::WriteText(const std::string& name, const std::vector<std::string>& lines) {
  bool written = PosixFiles::WriteText(name, lines);
  // The page is told even when the write failed; the result goes back to the caller unchanged.
  quorl_js_files_changed();
  return written;
}

bool WebFiles::ReplaceWhole(const std::string& path, std::string_view bytes) {
  bool written = PosixFiles::ReplaceWhole(path, bytes);
  quorl_js_files_changed();
  return written;
}

void WebFiles::Remove(const std::string& path) {
  PosixFiles::Remove(path);
  quorl_js_files_changed();
}

void ReportGameOver(const std::string& message) {
  quorl_js_game_over(message.c_str());
}

}  // namespace quorl

// The page draws each byte of the PC character set as the glyph the terminal shows.
extern "C" EMSCRIPTEN_KEEPALIVE uint32_t quorl_glyph(int byte) {
  return static_cast<uint32_t>(quorl::Cp437Glyph(static_cast<uint8_t>(byte & 0xFF)));
}
