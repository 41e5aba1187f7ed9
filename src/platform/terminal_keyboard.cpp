// The line mode's keyboard on a terminal.
#include "platform/terminal_keyboard.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace quorl {

namespace {

// What a signal handler needs to give the terminal back.
struct termios g_saved;
// Set while g_saved holds settings to give back; its type is one that a signal handler may use.
volatile std::sig_atomic_t g_raw = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(kStopSignals)];

void GiveBack() {
  if (!g_raw) return;
  g_raw = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
}

void OnStopSignal(int signal) {
  GiveBack();
  // _exit runs no destructors or exit handlers, which would not be allowed inside a signal
  // handler. The status follows the shell's custom: SIGINT, 2, gives 130.
  _exit(128 + signal);
}

}  // namespace

TerminalKeyboard::TerminalKeyboard(Console& console) : console_(console) {
  if (g_raw) throw std::logic_error("a second terminal keyboard");
  // Standard input is no terminal: its mode is left alone and no handlers are set.
  if (tcgetattr(STDIN_FILENO, &g_saved) != 0) return;
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    sigaction(kStopSignals[i], &stop, &g_previous[i]);
  struct termios keys = g_saved;
  // ISIG stays on, so Ctrl-C still raises its signal. The two values below make read wait for one
  // byte, with no time limit.
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  // Set before the mode changes: a signal between the two lines merely restores what is still in
  // force.
  g_raw = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &keys);
}

TerminalKeyboard::~TerminalKeyboard() {
  GiveBack();
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    sigaction(kStopSignals[i], &g_previous[i], nullptr);
}

std::optional<uint8_t> TerminalKeyboard::ReadByte(int within_ms) {
  if (pending_) return std::exchange(pending_, std::nullopt);
  unsigned char byte = 0;
  for (;;) {
    if (within_ms >= 0) {
      struct pollfd input {
        STDIN_FILENO, POLLIN, 0
      };
      int ready = poll(&input, 1, within_ms);
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) return std::nullopt;
    }
    ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    throw InputEnded();
  }
}

namespace {

// The bytes of one key's sequence follow each other at once; a lone Escape has none after it.
constexpr int kSequenceGapMs = 50;
// The line editor's previous-line and next-line keys (Ctrl-P, Ctrl-N).
constexpr uint8_t kPreviousLine = 16;
constexpr uint8_t kNextLine = 14;

bool IsFinalByte(uint8_t b) {
  return b >= 0x40 && b <= 0x7E;
}

}  // namespace

std::optional<uint8_t> TerminalKeyboard::ReadEscapeSequence() {
  std::optional<uint8_t> kind = ReadByte(kSequenceGapMs);
  if (kind != '[' && kind != 'O') {
    pending_ = kind;  // Escape alone, and perhaps a key typed after it
    return std::nullopt;
  }
  std::optional<uint8_t> b = ReadByte(kSequenceGapMs);
  if (kind == '[' && b == '[') {
    ReadByte(kSequenceGapMs);  // the Linux console's function keys: "[[A" to "[[E"
    return std::nullopt;
  }
  // A control sequence's parameters and intermediates come before its final byte.
  for (int i = 0; kind == '[' && b && !IsFinalByte(*b) && i < 16; ++i) b = ReadByte(kSequenceGapMs);
  if (b == 'A') return kPreviousLine;
  if (b == 'B') return kNextLine;
  return std::nullopt;
}

uint8_t TerminalKeyboard::ReadKey() {
  console_.Flush();
  for (;;) {
    uint8_t byte = *ReadByte();
    if (byte == kKeyEscape) {
      if (std::optional<uint8_t> key = ReadEscapeSequence()) return *key;
      continue;
    }
    if (byte == '\r' || byte == '\n') return kKeyReturn;
    if (byte == 127) return kKeyBackspace;
    return byte;
  }
}

std::string TerminalKeyboard::ReadLine() {
  std::string line;
  for (;;) {
    uint8_t key = ReadKey();
    if (key == kKeyReturn) {
      console_.Write("\r\n", true);
      return line;
    }
    if (key == kKeyBackspace) {
      // On an empty line Backspace does nothing, which keeps the prompt from being rubbed out.
      if (!line.empty()) {
        line.pop_back();
        console_.Write("\b \b", true);
      }
    } else if (key >= ' ') {
      line += static_cast<char>(key);
      console_.Write(std::string(1, static_cast<char>(key)), true);
    }
  }
}

}  // namespace quorl
