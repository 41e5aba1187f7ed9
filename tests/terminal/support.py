# What the screen tests share: quorl in a tmux pane, read back as cells with their colours.

import fcntl
import os
import re
import shlex
import shutil
import signal
import struct
import subprocess
import tempfile
import termios
import time
import tomllib
import unittest
from dataclasses import dataclass
from pathlib import Path

QUORL = os.environ.get("QUORL_BINARY", "quorl")
BUILDER = os.environ.get("QUORL_BUILD_BINARY", "quorl-build")
FIXTURES = Path(os.environ.get("QUORL_FIXTURES", Path(__file__).parent.parent / "fixtures"))
GAMES = Path(os.environ.get("QUORL_GAMES", "games"))
DEMO = GAMES / "demo" / "DEMO"
DEMO_SOURCE = Path(__file__).resolve().parent.parent.parent / "games" / "demo" / "demo.toml"

# Generous: the sanitized build starts slowly on a busy machine.
DEADLINE = 30.0

# Where the eight colours of the PC palette are in the terminal's (curses') numbering.
TERMINAL_COLOUR = [0, 4, 2, 6, 1, 5, 3, 7]

PAUSE_LINE = " " * 20 + "-- Hit <RETURN> to continue --"
INSTRUCTIONS_QUESTION = "Would you like to read the instructions ? "
LAST_PROMPT = "The game is over: /undo or /restore [FILE] to go back, Return to end."


@dataclass
class Cell:
    char: str = " "
    fg: int | None = None  # terminal colour number, None for the terminal's default
    bg: int | None = None
    bold: bool = False
    reverse: bool = False


def parse_capture(text):
    """The rows of `tmux capture-pane -e` output as lists of cells."""
    rows = []
    state = Cell()
    for line in text.split("\n"):
        row = []
        pos = 0
        for match in re.finditer(r"\x1b\[([0-9;:]*)m", line):
            row += [Cell(ch, state.fg, state.bg, state.bold, state.reverse)
                    for ch in line[pos:match.start()]]
            pos = match.end()
            apply_sgr(state, match.group(1))
        row += [Cell(ch, state.fg, state.bg, state.bold, state.reverse) for ch in line[pos:]]
        rows.append(row)
    if rows and not rows[-1]:
        rows.pop()
    return rows


def apply_sgr(state, parameters):
    codes = [int(p) if p else 0 for p in re.split("[;:]", parameters)] if parameters else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.fg = state.bg = None
            state.bold = state.reverse = False
        elif c == 1:
            state.bold = True
        elif c == 22:
            state.bold = False
        elif c == 7:
            state.reverse = True
        elif c == 27:
            state.reverse = False
        elif 30 <= c <= 37:
            state.fg = c - 30
        elif 90 <= c <= 97:
            state.fg = c - 90 + 8
        elif c == 39:
            state.fg = None
        elif 40 <= c <= 47:
            state.bg = c - 40
        elif 100 <= c <= 107:
            state.bg = c - 100 + 8
        elif c == 49:
            state.bg = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            if c == 38:
                state.fg = codes[i + 2]
            else:
                state.bg = codes[i + 2]
            i += 2
        i += 1


def row_text(row):
    return "".join(cell.char for cell in row).rstrip()


class Terminal:
    """A tmux pane of the given type and size, running one command through a small wrapper
    that records, once the command has ended, its exit status and the terminal modes.
    Standard error goes to a file, or with stderr_on_screen to the pane."""

    def __init__(self, term, columns=80, rows=25, stderr_on_screen=False, state=None):
        self.columns = columns
        self.rows = rows
        self.dir = Path(tempfile.mkdtemp(prefix="quorl-terminal-"))
        # Where the program keeps the game in progress: the pane's own folder, unless a test
        # shares one between panes.
        self.state = Path(state) if state else self.dir / "state"
        self.socket = self.dir / "tmux.sock"
        # The pane's TERM is the default-terminal.
        self.config = self.dir / "tmux.conf"
        self.config.write_text(f"set -g default-terminal {term}\nset -g status off\n")
        self.wrapper = self.dir / "run.sh"
        self.wrapper.write_text(
            "#!/bin/sh\n"
            # A caught signal (unlike an ignored one) is not passed on to the command.
            "trap : INT\n"
            f'cd {shlex.quote(str(self.dir))}\n'
            + ('"$@"\n' if stderr_on_screen else '"$@" 2>stderr.txt\n') +
            "echo $? > status.tmp\n"
            "stty -a > stty.txt 2>&1\n"
            "mv status.tmp status.txt\n"
            "exec sleep 600\n")
        self.wrapper.chmod(0o755)
        self.env = dict(os.environ, LC_ALL="C.UTF-8", TERM=term, XDG_STATE_HOME=str(self.state))
        self.env.pop("TMUX", None)

    def tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-S", str(self.socket), "-f", str(self.config), *args],
                              env=self.env, check=check, capture_output=True, text=True)

    def start(self, *args):
        command = " ".join(shlex.quote(str(a)) for a in [self.wrapper, QUORL, *args])
        self.tmux("new-session", "-d", "-x", str(self.columns), "-y", str(self.rows),
                  "-e", "LC_ALL=C.UTF-8", "-e", f"XDG_STATE_HOME={self.state}", command)
        return self

    def close(self):
        self.tmux("kill-server", check=False)
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def cells(self):
        """The rows of the pane. A row ends with its last cell written: cells that an erase
        left blank after it are not reported."""
        out = self.tmux("capture-pane", "-p", "-e", "-N").stdout
        return parse_capture(out)

    def texts(self):
        return [row_text(row) for row in self.cells()]

    def flag(self, name):
        return self.tmux("display-message", "-p", "#{" + name + "}").stdout.strip()

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def type_text(self, text):
        """Types the text as it stands (UTF-8 included), without a Return."""
        self.tmux("send-keys", "-l", text)

    def resize(self, columns, rows):
        """Gives the pane another size, as a player dragging the window's corner."""
        self.tmux("resize-window", "-x", str(columns), "-y", str(rows))
        self.columns, self.rows = columns, rows
        # tmux sizes the pane's terminal a moment later: keys sent before that would reach
        # the program ahead of the change.
        tty = self.flag("pane_tty")
        deadline = time.monotonic() + DEADLINE
        while True:
            fd = os.open(tty, os.O_RDONLY | os.O_NOCTTY)
            try:
                size = struct.unpack("HHHH", fcntl.ioctl(fd, termios.TIOCGWINSZ, bytes(8)))
            finally:
                os.close(fd)
            if size[:2] == (rows, columns):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"the pane never took the size {columns} by {rows}")
            time.sleep(0.02)

    def wait_for(self, found, what):
        """Polls the screen until found(cells) gives something true, and returns that."""
        deadline = time.monotonic() + DEADLINE
        while True:
            cells = self.cells()
            result = found(cells)
            if result:
                return result
            if time.monotonic() > deadline:
                screen = "\n".join(row_text(r) for r in cells)
                raise AssertionError(f"never appeared: {what}\n--- screen ---\n{screen}")
            time.sleep(0.05)

    def wait_for_row(self, wanted, start_only=False):
        """The cells of the first row that reads `wanted` (or starts with it)."""
        def find(cells):
            for row in cells:
                text = row_text(row)
                if text == wanted.rstrip() or (start_only and text.startswith(wanted)):
                    return row
            return None
        return self.wait_for(find, repr(wanted))

    def wait_for_end(self):
        """Waits for the command to end and returns its exit status."""
        status = self.dir / "status.txt"
        deadline = time.monotonic() + DEADLINE
        while not status.exists():
            if time.monotonic() > deadline:
                raise AssertionError("the program did not end\n" + "\n".join(self.texts()))
            time.sleep(0.05)
        return int(status.read_text())

    def stderr(self):
        return (self.dir / "stderr.txt").read_text()

    def terminal_modes(self):
        """The words of `stty -a` in the pane after the command ended."""
        return (self.dir / "stty.txt").read_text().split()

    def program_pid(self):
        """The command's process: the one child of the wrapper shell."""
        shell = int(self.flag("pane_pid"))
        deadline = time.monotonic() + DEADLINE
        while True:
            children = Path(f"/proc/{shell}/task/{shell}/children").read_text().split()
            if children:
                return int(children[0])
            if time.monotonic() > deadline:
                raise AssertionError("the program never started")
            time.sleep(0.05)

    def terminate(self):
        os.kill(self.program_pid(), signal.SIGTERM)


def end_at_last_prompt(terminal):
    """Answers the last prompt of a game that has ended on the full screen with Return (the
    line mode has none: it ends at once)."""
    status = terminal.dir / "status.txt"
    def prompt_or_end(cells):
        return status.exists() or any(row_text(r).strip() == LAST_PROMPT for r in cells)
    terminal.wait_for(prompt_or_end, "the last prompt or the end")
    if not status.exists():
        terminal.keys("Enter")


def quit_game(terminal):
    """Ends the game at its prompt with QUIT, answered yes, then the last prompt with Return,
    and waits for the program to end well."""
    terminal.keys("q", "u", "i", "t", "Enter", "y", "Enter")
    end_at_last_prompt(terminal)
    status = terminal.wait_for_end()
    assert status == 0, f"exit status {status}: {terminal.stderr()}"


def expected_colours(term_colours, fg, bg):
    """How a PC colour pair shows: (terminal foreground, terminal background, bold)."""
    if term_colours >= 16:
        return TERMINAL_COLOUR[fg & 7] + (8 if fg >= 8 else 0), TERMINAL_COLOUR[bg], False
    return TERMINAL_COLOUR[fg & 7], TERMINAL_COLOUR[bg], fg >= 8


class ScreenTest(unittest.TestCase):
    """Assertions on cells, for a terminal of `colours` colours (0: monochrome)."""

    def assert_pair(self, cells, fg, bg, colours, what):
        for i, cell in enumerate(cells):
            where = f"{what}, cell {i + 1} {cell.char!r}"
            if colours == 0:
                self.assertIsNone(cell.fg, where)
                self.assertIsNone(cell.bg, where)
                self.assertEqual(cell.reverse, bg != 0, where)
                if cell.char != " ":
                    self.assertEqual(cell.bold, fg >= 8, where)
                continue
            want_fg, want_bg, want_bold = expected_colours(colours, fg, bg)
            self.assertEqual(cell.bg, want_bg, where)
            self.assertFalse(cell.reverse, where)
            if cell.char != " ":
                self.assertEqual(cell.fg, want_fg, where)
                self.assertEqual(cell.bold, want_bold, where)

    def assert_terminal_given_back(self, terminal):
        modes = terminal.terminal_modes()
        for mode in ("icanon", "echo", "isig", "icrnl"):
            self.assertIn(mode, modes)
        self.assertEqual(terminal.flag("alternate_on"), "0")
        self.assertEqual(terminal.flag("cursor_flag"), "1")
        self.assertEqual(terminal.flag("keypad_cursor_flag"), "0")


def demo_title_rows():
    """The demo's title as the title screen centres it: the lines after the colour line up
    to END OF FILE, '#' drawn as a solid block."""
    title = tomllib.loads(DEMO_SOURCE.read_text())["game"]["title"].split("\n")
    assert title[0].lower().startswith("color")
    rows = []
    for line in title[1:]:
        if line == "END OF FILE":
            break
        if not line:
            rows.append("")
            continue
        text = line.lstrip(" ")[:80].replace("#", "\u2588")
        rows.append(" " * ((80 - len(text)) // 2) + text)
    return rows


def build_fixture(name, out_dir):
    """Builds tests/fixtures/NAME.toml into out_dir."""
    subprocess.run([BUILDER, str(FIXTURES / f"{name}.toml"), str(out_dir)], check=True,
                   capture_output=True)
