"""The full screen when the terminal's input ends without a hang-up: the program ends as the
line mode does at the end of its input, instead of waiting for keys that never come."""

import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import DEADLINE, DEMO, QUORL


class Pty:
    """quorl on a pseudo-terminal of 80 by 25 that is not its controlling terminal, so that
    closing our side ends its input and sends no hang-up."""

    def __init__(self, *args):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        # A state folder of its own: a game kept by an earlier run would be offered first.
        self.state = tempfile.TemporaryDirectory(prefix="quorl-state-")
        env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8",
                   XDG_STATE_HOME=self.state.name)
        self.process = subprocess.Popen([QUORL, *args], stdin=slave, stdout=slave,
                                        stderr=subprocess.DEVNULL, env=env,
                                        start_new_session=True)
        os.close(slave)
        self.seen = b""

    def wait_for(self, wanted):
        deadline = time.monotonic() + DEADLINE
        while wanted not in self.seen:
            if time.monotonic() > deadline:
                raise AssertionError(f"never appeared: {wanted!r}")
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                self.seen += os.read(self.master, 65536)

    def type(self, keys):
        os.write(self.master, keys)

    def close_input(self):
        os.close(self.master)

    def wait_for_end(self):
        try:
            return self.process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError("the program went on after its input ended")


class EndOfInput(unittest.TestCase):
    def test_the_full_screen_ends_when_its_input_ends_at_the_prompt(self):
        for options in ([], ["--classic"]):
            with self.subTest(options=options):
                p = Pty("--no-delay", *options, str(DEMO))
                p.wait_for(b"RETURN")
                p.type(b"\r")
                p.wait_for(b"instructions")
                p.type(b"n\r")
                p.wait_for(b"Now?")
                p.close_input()
                self.assertEqual(p.wait_for_end(), 0)


if __name__ == "__main__":
    unittest.main()
