#!/usr/bin/env python3
"""The benchmark: quorl against the peer Z-machine interpreter on a world of the same size.

Builds the benchmark games (bench/make_games.py, quorl-build, the Inform 6 compiler), plays
the script of sentences on both sides, checks that each answered every sentence, and prints,
each the median of several rounds taken in this one run (times are CPU times, user and
system, of the program alone):

- the load to the first prompt, as a ratio to cat reading the same files;
- the session of the whole script, as a ratio of the peer's time to quorl's;
- the peak memory (max RSS) of that session on both sides;
- the cost of one sentence for 10, 1,000 and 32,767 commands and for one key of 30,000.

The machine is shared and noisy: compare figures of one run, never with figures written
down earlier. --quick plays one short round, for the test suite.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_games  # noqa: E402

GAMES = ["BENCH10", "BENCH1K", "BENCHMAX", "BENCHKEY"]
DFROTZ = shutil.which("dfrotz") or "/usr/games/dfrotz"
INFORM = shutil.which("inform6") or "inform6"
INFORM_LIBRARY = "/usr/share/inform6/library"

# Replies that would mean a sentence was not understood.
QUORL_REFUSALS = ["I don't understand", "Eh?", "You can't see"]
PEER_REFUSALS = ["That's not a verb I recognise", "You can't see any such thing",
                 "I didn't understand"]


def build_measure(work):
    """The helper that times a program and reads its own peak memory (bench/measure.cpp)."""
    source = os.path.join(HERE, "measure.cpp")
    helper = os.path.join(work, "measure")
    if not os.path.exists(helper) or os.path.getmtime(helper) < os.path.getmtime(source):
        compiler = os.environ.get("CXX") or shutil.which("c++") or "g++"
        subprocess.run([compiler, "-O2", "-static", "-o", helper, source], check=True)
    return helper


def timed(measure, cmd, stdin_path, work, keep_output=True):
    """Runs a program; returns its CPU time (user and system) in seconds, its own max RSS (KiB)
    and its output. CPU time, because the machine is shared: waiting for a core is not the
    program's cost."""
    out_path = os.path.join(work, "last_output.txt") if keep_output else os.devnull
    r = subprocess.run([measure, stdin_path or os.devnull, out_path] + cmd,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if r.returncode != 0:
        sys.exit(f"bench: {' '.join(cmd)} ended with status {r.returncode}: "
                 f"{r.stderr.decode(errors='replace')}")
    _, seconds, rss = r.stdout.split()
    text = ""
    if keep_output:
        with open(out_path, "rb") as f:
            text = f.read().decode("utf-8", errors="replace")
    return float(seconds), int(rss), text


def prepare(bin_dir, work, sentences):
    """Writes and builds both sides; returns the paths the rounds need."""
    src = os.path.join(work, "src")
    os.makedirs(src, exist_ok=True)
    subprocess.run([sys.executable, os.path.join(HERE, "make_games.py"), src, "--sentences",
                    str(sentences)], check=True)
    builder = os.path.join(bin_dir, "quorl-build")
    for name in GAMES:
        out = os.path.join(work, "games", name)
        os.makedirs(out, exist_ok=True)
        # The games' commands match no sentence on purpose: the builder's warnings say so.
        r = subprocess.run([builder, os.path.join(src, name.lower() + ".toml"), out],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if r.returncode != 0:
            sys.exit(f"bench: quorl-build {name}: {r.stderr.decode(errors='replace')}")
    story = os.path.join(work, "bench.z5")
    subprocess.run([INFORM, "-q", f"+include_path={INFORM_LIBRARY}", os.path.join(src, "bench.inf"),
                    story], check=True, stdout=subprocess.DEVNULL)
    script = os.path.join(src, "script.txt")
    peer_script = os.path.join(src, "peer_script.txt")
    with open(script) as f, open(peer_script, "w") as g:
        g.write(f.read().lower())
    return script, peer_script, story


def check_answers(text, prompt, refusals, sentences, who):
    prompts = text.count(prompt)
    if prompts < sentences + 1:
        sys.exit(f"bench: {who} answered {prompts - 1} of {sentences} sentences")
    for r in refusals:
        if r in text:
            sys.exit(f"bench: {who} did not understand a sentence: {r!r}")


def game_files(games_dir, name):
    d = os.path.join(games_dir, name)
    return [os.path.join(d, f) for f in sorted(os.listdir(d)) if f.startswith(name + ".")]


def median(xs):
    return statistics.median(xs)


def main():
    p = argparse.ArgumentParser(description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin-dir", default="build", help="where quorl and quorl-build are")
    p.add_argument("--work", help="working directory (default BIN_DIR/bench)")
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--sentences", type=int, default=10000)
    p.add_argument("--quick", action="store_true", help="one short round, for the tests")
    p.add_argument("--classic", action="store_true",
                   help="play quorl with --classic (no undo levels, no \"/\" commands)")
    args = p.parse_args()
    if args.quick:
        args.rounds, args.sentences = 1, 100
    bin_dir = os.path.abspath(args.bin_dir)
    work = os.path.abspath(args.work or os.path.join(bin_dir, "bench"))
    # The games in progress that quorl keeps by itself stay in the work folder, not the home.
    os.environ["XDG_STATE_HOME"] = os.path.join(work, "state")
    quorl = os.path.join(bin_dir, "quorl")
    script, peer_script, story = prepare(bin_dir, work, args.sentences)
    measure = build_measure(work)
    games_dir = os.path.join(work, "games")
    cat = shutil.which("cat")
    peer = [DFROTZ, "-m", "-p", "-q", "-w", "80", "-h", "25", story]

    def quorl_cmd(name):
        extra = ["--classic"] if args.classic else []
        return [quorl, "--plain", "--no-delay"] + extra + [os.path.join(games_dir, name, name)]

    load, cat_time, session, session_rss, peer_time, peer_rss = [], [], [], [], [], []
    per_sentence = {name: [] for name in GAMES}
    for _ in range(args.rounds):
        for name in GAMES:
            t_load, _, text = timed(measure, quorl_cmd(name), None, work)
            if "What Now? " not in text:
                sys.exit(f"bench: {name} did not reach its first prompt")
            t, rss, text = timed(measure, quorl_cmd(name), script, work)
            check_answers(text, "What Now? ", QUORL_REFUSALS, args.sentences, f"quorl {name}")
            per_sentence[name].append(max(t - t_load, 0.0) / args.sentences)
            if name == "BENCHMAX":
                load.append(t_load)
                session.append(t)
                session_rss.append(rss)
        cat_time.append(timed(measure, [cat] + game_files(games_dir, "BENCHMAX"), None, work,
                              keep_output=False)[0])
        t, rss, text = timed(measure, peer, peer_script, work)
        check_answers(text, "\n>", PEER_REFUSALS, args.sentences, "dfrotz")
        peer_time.append(t)
        peer_rss.append(rss)

    size = sum(os.path.getsize(f) for f in game_files(games_dir, "BENCHMAX"))
    print(f"{args.sentences} sentences, median of {args.rounds} round(s)"
          f"{', quorl --classic' if args.classic else ''}; "
          f"the largest game's files: {size / 1e6:.1f} MB")
    rows = []
    load_ratio = median(load) / median(cat_time)
    rows.append(("load to the first prompt / cat of the files",
                 f"{median(load) * 1e3:.1f} ms / {median(cat_time) * 1e3:.1f} ms",
                 f"{load_ratio:.1f}x", "<= 2x", load_ratio <= 2))
    speed = median(peer_time) / median(session)
    rows.append(("session: dfrotz / quorl",
                 f"{median(peer_time) * 1e3:.0f} ms / {median(session) * 1e3:.1f} ms",
                 f"{speed:.0f}x faster", ">= 100x", speed >= 100))
    q_rss, f_rss = median(session_rss) / 1024, median(peer_rss) / 1024
    rows.append(("peak RSS of the session: quorl / dfrotz", f"{q_rss:.1f} MiB / {f_rss:.1f} MiB",
                 f"{q_rss / f_rss:.2f}x", "<= 1x", q_rss <= f_rss))
    base = median(per_sentence["BENCH10"])
    for name, label in [("BENCH1K", "1,000"), ("BENCHMAX", "32,767"),
                        ("BENCHKEY", "30,000 under one key")]:
        ratio = median(per_sentence[name]) / base if base > 0 else 0
        rows.append((f"a sentence with {label} commands / with 10",
                     f"{median(per_sentence[name]) * 1e6:.2f} us / {base * 1e6:.2f} us",
                     f"{ratio:.2f}x", "flat", ratio <= 1.5))
    width = max(len(r[0]) for r in rows)
    for what, figures, ratio, target, ok in rows:
        print(f"  {what:<{width}}  {figures:<24} {ratio:>12}  target {target:<8} "
              f"{'met' if ok else 'NOT MET'}")


if __name__ == "__main__":
    main()
