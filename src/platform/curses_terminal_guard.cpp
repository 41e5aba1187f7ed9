// Giving the terminal back when the full screen stops on a signal or an uncaught exception.
#include "platform/curses_terminal_guard.hpp"

// Puts the terminal back by hand when the program stops without curses closing it. The four public
// functions run in order: guard, arm, disarm, release. Between arming and disarming, the signal
// handler and the terminate handler both go through one restore routine, which reads the saved
// modes and the prepared bytes from file-wide variables.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>

namespace quorl {

namespace {

// What the signal handler needs to give the terminal back, prepared beforehand because a
// handler may only call the few async-signal-safe functions.
struct termios g_saved_termios;
char g_reset_sequence[512];
std::size_t g_reset_length = 0;
volatile std::sig_atomic_t g_active = 0;

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous_fatal[std::size(kFatalSignals)];
struct sigaction g_previous_interrupt;
std::terminate_handler g_previous_terminate = nullptr;

// Clearing the flag first makes a second call do nothing. A partial write resumes where it
// stopped, and one broken off by a signal is tried again.
void RestoreTerminalNow() {
  if (!g_active) return;
  g_active = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
  std::size_t done = 0;
  while (done < g_reset_length) {
    ssize_t n = write(STDOUT_FILENO, g_reset_sequence + done, g_reset_length - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
}

// Ends with the shell's status for a signal, so SIGTERM (15) gives 143. _exit skips destructors
// and atexit handlers, which are not async-signal-safe.
void OnFatalSignal(int signal) {
  RestoreTerminalNow();
  _exit(128 + signal);
}

void OnTerminate() {
  RestoreTerminalNow();
  if (g_previous_terminate) g_previous_terminate();
  std::abort();
}

// Appends a terminfo string without its padding delays ("$<5>"), which only tputs reads.
void AppendCapability(const char* text) {
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        // The loop's ++p then steps past the '>', so "ab$<5>c" is kept as "abc". A "$<" that is
        // never closed is copied as it stands.
        p = end;
        continue;
      }
    }
    if (g_reset_length + 1 < sizeof g_reset_sequence) g_reset_sequence[g_reset_length++] = *p;
  }
}

// Needs curses running, for tigetstr and LINES. The order matters: colours and attributes are
// reset before the cursor goes to the bottom line, and rmcup comes last because it leaves the
// alternate screen.
void CaptureResetSequence() {
  g_reset_length = 0;
  AppendCapability(tigetstr("op"));
  AppendCapability(tigetstr("sgr0"));
  const char* cup = tigetstr("cup");
  if (cup != nullptr && cup != reinterpret_cast<const char*>(-1))
    AppendCapability(tiparm(cup, LINES - 1, 0));
  AppendCapability(tigetstr("cnorm"));
  // The mouse reports the scrollback may have asked for end with the program.
  const char* mouse = tigetstr("XM");
  if (mouse != nullptr && mouse != reinterpret_cast<const char*>(-1))
    AppendCapability(tiparm(mouse, 0));
  else if (const char* keys = tigetstr("kmous");
           keys != nullptr && keys != reinterpret_cast<const char*>(-1) && *keys)
    AppendCapability("\033[?1000l");
  AppendCapability(tigetstr("rmkx"));
  AppendCapability(tigetstr("rmcup"));
}

void InstallSignalHandlers(bool interrupt_ends) {
  struct sigaction fatal {};
  fatal.sa_handler = OnFatalSignal;
  sigemptyset(&fatal.sa_mask);
  // Each stop signal is held back while the handler runs, so a second one cannot cut the restoring
  // short.
  for (int s : kFatalSignals) sigaddset(&fatal.sa_mask, s);
  sigaddset(&fatal.sa_mask, SIGINT);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, interrupt_ends ? &fatal : &ignore, &g_previous_interrupt);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &fatal, &g_previous_fatal[i]);
}

void RemoveSignalHandlers() {
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &g_previous_fatal[i], nullptr);
  sigaction(SIGINT, &g_previous_interrupt, nullptr);
}

}  // namespace

void GuardTerminal(bool interrupt_ends) {
  tcgetattr(STDIN_FILENO, &g_saved_termios);
  InstallSignalHandlers(interrupt_ends);
}

void ArmTerminalGuard() {
  CaptureResetSequence();
  // Set only once the sequence is complete, so a handler cannot send half of it.
  g_active = 1;
  g_previous_terminate = std::set_terminate(OnTerminate);
}

void DisarmTerminalGuard() {
  g_active = 0;
}

void ReleaseTerminalGuard() {
  RemoveSignalHandlers();
  // Null when the guard was never armed; then only the signals are put back.
  if (g_previous_terminate != nullptr) {
    std::set_terminate(g_previous_terminate);
    g_previous_terminate = nullptr;
  }
}

}  // namespace quorl
