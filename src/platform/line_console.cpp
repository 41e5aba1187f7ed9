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

void LineConsole::EndLine() {
  out_ << Cp437ToUtf8(line_) << '\n';
  line_.clear();
}

void LineConsole::Write(std::string_view text, bool echo) {
  if (echo && !show_echo_) return;
  if (echo && echo_at_once_) {
    Flush();
    for (char c : text) {
      if (c == '\r') continue;
      if (c == '\n' || static_cast<uint8_t>(c) == kKeyBackspace)
        out_ << c;
      else
        out_ << Cp437ToUtf8(std::string(1, c));
    }
    out_.flush();
    return;
  }
  for (char c : text) {
    if (pending_cr_) {
      pending_cr_ = false;
      if (c == '\n') {
        EndLine();
        continue;
      }
      line_ += '\r';
    }
    if (c == '\r') {
      pending_cr_ = true;
    } else if (echo && static_cast<uint8_t>(c) == kKeyBackspace) {
      if (!line_.empty()) line_.pop_back();
    } else {
      line_ += c;
    }
  }
}

void LineConsole::ShowStatusLine(std::string_view cells) {
  if (!line_.empty()) EndLine();
  std::string row(cells.substr(0, kScreenColumns));
  std::size_t last = row.find_last_not_of(' ');
  row.erase(last == std::string::npos ? 0 : last + 1);
  out_ << Cp437ToUtf8(row) << '\n';
}

void LineConsole::Flush() {
  out_ << Cp437ToUtf8(line_);
  line_.clear();
  out_.flush();
}

}  // namespace quorl
