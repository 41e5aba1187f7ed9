// Giving the terminal back when the full screen stops on SIGTERM, SIGHUP or SIGQUIT or on an
// uncaught exception: its modes and the terminfo sequence that resets it are kept beforehand,
// because a signal handler may only call the few async-signal-safe functions. Ctrl-C is
// ignored while the full screen runs, or stops it as the others do.
#pragma once

namespace quorl {

// Before curses starts: keeps the terminal's modes and catches the signals that stop the
// program; interrupt_ends: Ctrl-C is one of them.
void GuardTerminal(bool interrupt_ends);
// Once curses runs: reads the sequence that resets the terminal; from now on a stop gives the
// terminal back.
void ArmTerminalGuard();
// Curses has given the terminal back itself.
void DisarmTerminalGuard();
// The signals and the terminate handler as they were before GuardTerminal.
void ReleaseTerminalGuard();

}  // namespace quorl
