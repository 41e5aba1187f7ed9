// The line mode console.
#include "platform/line_console.hpp"

#include "platform/keyboard.hpp"
#include "text/cp437.hpp"

namespace quorl {

LineConsole::~LineConsole() {
  // A carriage return that no line feed followed is a control byte of the text.
  if (pending_cr_) line_ += '\r';
  Flush();
}

void LineConsole::Send(std::string_view text, bool line_end) {
  utf8_.clear();
  AppendCp437AsUtf8(utf8_, text);
  if (line_end) utf8_ += '\n';
  out_.Write(utf8_);
}

void LineConsole::EndLine() {
  Send(line_, true);
  line_.clear();
}

void LineConsole::Write(std::string_view text, bool echo) {
  if (echo && !show_echo_) return;
  if (echo && echo_at_once_) {
    // The terminal shows each key as it comes; it takes a backspace back itself.
    Flush();
    for (char c : text) {
      if (c == '\r') continue;
      if (c == '\n' || static_cast<uint8_t>(c) == kKeyBackspace)
        out_.Write(std::string_view(&c, 1));
      else
        Send(std::string_view(&c, 1), false);
    }
    out_.Flush();
    return;
  }
  auto special = [echo](char c) {
    return c == '\r' || (echo && static_cast<uint8_t>(c) == kKeyBackspace);
  };
  // One ordinary character, most often the echo of a key, goes straight onto the line.
  if (text.size() == 1 && !pending_cr_ && !special(text[0])) {
    line_ += text[0];
    return;
  }
  // Where the run of ordinary characters from p on ends.
  auto run_end = [&](std::size_t p) {
    std::size_t end = std::min(text.find('\r', p), text.size());
    if (echo) end = std::min(end, text.substr(0, end).find(static_cast<char>(kKeyBackspace), p));
    return end;
  };
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (pending_cr_) {
      pending_cr_ = false;
      if (c == '\n') {
        EndLine();
        ++i;
        continue;
      }
      line_ += '\r';
    }
    if (c == '\r') {
      pending_cr_ = true;
      ++i;
    } else if (special(c)) {
      if (!line_.empty()) line_.pop_back();
      ++i;
    } else {
      // A run of ordinary characters at once.
      std::size_t run = run_end(i + 1);
      line_.append(text, i, run - i);
      i = run;
    }
  }
}

void LineConsole::ShowStatusLine(std::string_view cells) {
  if (!line_.empty()) EndLine();
  std::string_view row = cells.substr(0, kScreenColumns);
  std::size_t last = row.find_last_not_of(' ');
  Send(row.substr(0, last == std::string_view::npos ? 0 : last + 1), true);
}

void LineConsole::Flush() {
  Send(line_, false);
  line_.clear();
  out_.Flush();
}

}  // namespace quorl
