"""The game in progress kept by itself on the full screen: each way of leaving keeps it, the
next start offers it with one question before the title (--resume takes it, --no-resume and
--classic leave it), a damaged one is refused with one line; and a SIGKILL while it is written
leaves the old autosave or the new one whole."""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from support import (DEMO, INSTRUCTIONS_QUESTION, PAUSE_LINE, QUORL, ScreenTest, Terminal,
                     row_text)

QUESTION = "A game of DEMO in progress is kept (move 1, Cliff Path). Resume it? (y/n)"
RESUMED = "Resumed the game kept at move 1, Cliff Path."


def type_line(t, text):
    t.keys("-l", text)
    t.keys("Enter")


def status_shows(t, room, move):
    t.wait_for(lambda c: row_text(c[0]).startswith(" " + room)
               and row_text(c[0]).endswith(f"MOVE: {move}"), f"{room} at move {move}")


def start_demo(t, *options):
    t.start("--no-delay", *options, DEMO)
    t.wait_for_row(PAUSE_LINE)
    t.keys("Enter")
    t.wait_for_row(INSTRUCTIONS_QUESTION)
    t.keys("n", "Enter")
    t.wait_for_row("What Now?", start_only=True)


def kept_files(state):
    folder = Path(state) / "quorl"
    return sorted(p.name for p in folder.glob("*.autosave")) if folder.exists() else []


class KeptGame(ScreenTest):
    def setUp(self):
        self.state = tempfile.mkdtemp(prefix="quorl-state-")

    def tearDown(self):
        shutil.rmtree(self.state, ignore_errors=True)

    def play_north_and_leave(self, leave, *options):
        with Terminal("xterm-256color", state=self.state) as t:
            start_demo(t, *options)
            type_line(t, "north")
            status_shows(t, "Cliff Path", 1)
            leave(t)
            status = t.wait_for_end()
            self.assert_terminal_given_back(t)
            return status

    def test_each_way_of_leaving_keeps_the_game_and_the_next_start_offers_it(self):
        ways = {
            "SIGHUP": (lambda t: os.kill(t.program_pid(), signal.SIGHUP), 128 + signal.SIGHUP),
            "SIGTERM": (lambda t: t.terminate(), 128 + signal.SIGTERM),
            "Ctrl-C": (lambda t: t.keys("C-c"), 128 + signal.SIGINT),
        }
        for name, (leave, status) in ways.items():
            with self.subTest(name):
                shutil.rmtree(self.state, ignore_errors=True)
                self.assertEqual(self.play_north_and_leave(leave), status)
                self.assertEqual(len(kept_files(self.state)), 1)
                with Terminal("xterm-256color", state=self.state) as t:
                    t.start("--no-delay", DEMO)
                    t.wait_for_row(QUESTION)
                    t.keys("y", "Enter")
                    # The game goes on at once: no introduction and its pause again.
                    t.wait_for_row(RESUMED)
                    self.assertNotIn(PAUSE_LINE, t.texts())
                    status_shows(t, "Cliff Path", 1)
                    # The undo levels came along.
                    type_line(t, "/undo")
                    t.wait_for_row("Undone: back to move 0.")
                    status_shows(t, "Jetty", 0)
                    t.terminate()
                    t.wait_for_end()

    def test_the_options_and_the_answer_choose(self):
        self.play_north_and_leave(lambda t: t.terminate())
        # No: the game starts afresh; the kept one stays until a line replaces it.
        with Terminal("xterm-256color", state=self.state) as t:
            t.start("--no-delay", DEMO)
            t.wait_for_row(QUESTION)
            t.keys("n", "Enter")
            t.wait_for_row(PAUSE_LINE)
            t.keys("Enter")
            t.wait_for_row(INSTRUCTIONS_QUESTION)
            t.terminate()
            t.wait_for_end()
        with Terminal("xterm-256color", state=self.state) as t:
            t.start("--no-delay", "--resume", DEMO)
            t.wait_for_row(RESUMED)
            self.assertNotIn(QUESTION, t.texts())
            t.terminate()
            t.wait_for_end()
        with Terminal("xterm-256color", state=self.state) as t:
            t.start("--no-delay", "--no-resume", DEMO)
            t.wait_for_row(PAUSE_LINE)
            self.assertNotIn(QUESTION, t.texts())
            t.keys("Enter")
            t.wait_for_row(INSTRUCTIONS_QUESTION)
            t.terminate()
            t.wait_for_end()
        self.assertEqual(kept_files(self.state), [])

    def test_classic_keeps_nothing_and_asks_nothing(self):
        self.play_north_and_leave(lambda t: t.terminate(), "--classic")
        self.assertEqual(kept_files(self.state), [])
        self.play_north_and_leave(lambda t: t.terminate())
        with Terminal("xterm-256color", state=self.state) as t:
            t.start("--no-delay", "--classic", DEMO)
            t.wait_for_row(PAUSE_LINE)
            self.assertNotIn(QUESTION, t.texts())
            t.terminate()
            t.wait_for_end()

    def test_a_damaged_autosave_is_refused_with_one_line(self):
        self.play_north_and_leave(lambda t: t.terminate())
        path = Path(self.state) / "quorl" / kept_files(self.state)[0]
        path.write_bytes(path.read_bytes()[:-7])
        with Terminal("xterm-256color", state=self.state) as t:
            start_demo(t)
            t.wait_for_row("The kept game is not resumed: it is damaged (its check sum is "
                           "wrong).")
            status_shows(t, "Jetty", 0)
            t.terminate()
            t.wait_for_end()


class KilledWhileKeeping(unittest.TestCase):
    def test_sigkill_at_any_moment_leaves_an_autosave_that_resumes(self):
        state = tempfile.mkdtemp(prefix="quorl-state-")
        env = dict(os.environ, XDG_STATE_HOME=state)
        lines = ["", "n"] + ["north", "get lamp", "south", "drop lamp"] * 100
        rng = random.Random(19)

        # The lines come one by one, as a player types them: the game is kept at each prompt.
        def feed(p):
            try:
                for line in lines:
                    p.stdin.write(line.encode() + b"\n")
                    p.stdin.flush()
                    time.sleep(0.006)
            except (BrokenPipeError, OSError, ValueError):
                pass

        try:
            for _ in range(20):
                p = subprocess.Popen([QUORL, "--plain", "--no-delay", str(DEMO)],
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, env=env)
                feeder = threading.Thread(target=feed, args=(p,))
                feeder.start()
                time.sleep(rng.uniform(0.05, 0.6))
                p.kill()
                p.wait()
                feeder.join()
                try:
                    p.stdin.close()
                except BrokenPipeError:
                    pass
                r = subprocess.run([QUORL, "--plain", "--no-delay", "--resume", str(DEMO)],
                                   input=b"\n\n", capture_output=True, env=env, timeout=60)
                out = r.stdout.decode("utf-8", "replace")
                self.assertNotIn("is not resumed", out)
                self.assertTrue("Resumed the game kept at move" in out
                                or "There is no kept game of DEMO" in out, out)
                if "Resumed" in out:
                    # That session kept the game in its turn: no temporary file is left.
                    self.assertEqual(list((Path(state) / "quorl").glob("*.autosave.*")), [])
        finally:
            shutil.rmtree(state, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
