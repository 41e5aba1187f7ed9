#!/usr/bin/env python3
"""Writes the benchmark games: game sources for quorl-build and the same world in Inform 6.

The largest game the file format holds: 198 rooms in a ring, 100 nouns, 100 creatures,
32,767 custom commands and a description file of 30,000 lines; smaller ones with 10 and
1,000 commands, and one whose 30,000 commands all stand under one key. The same world
(rooms, things, beasts and their texts) is written as Inform 6 source for the peer
interpreter, and the script of sentences both of them play.
"""

import argparse
import os

ROOMS = range(2, 200)  # 198 rooms
NOUNS = range(200, 300)  # 100 nouns
CREATURES = range(300, 400)  # 100 creatures
DESCRIPTION_LINES = 30000
MAX_COMMANDS = 32767

# The verbs of the script and their keys in the command index.
SCRIPT_VERB_KEYS = {"NORTH": 1, "SOUTH": 2, "LOOK": 19, "EXAMINE": 20, "INVENTORY": 32}

WORDS = ("amber basalt cinder dapple ember fallow garnet hazel indigo jasper kestrel linden "
         "marble nettle ochre pewter quartz russet sable tawny umber vellum willow yarrow "
         "zephyr").split()

CONSONANTS = "BDFGKLMPRSTVZ"
VOWELS = "AEIOU"


def pseudo_words(count):
    """Distinct made-up words of six letters that are no word of the parser."""
    words = []
    for a in CONSONANTS:
        for b in VOWELS:
            for c in CONSONANTS:
                for d in VOWELS:
                    words.append(a + b + c + d + "X" + b)
                    if len(words) == count:
                        return words
    raise ValueError("not enough words")


VOCABULARY = pseudo_words(4 * (len(NOUNS) + len(CREATURES)))


def noun_words(n):
    k = 4 * (n - 200)
    return VOCABULARY[k:k + 4]


def creature_words(c):
    k = 4 * (len(NOUNS) + c - 300)
    return VOCABULARY[k:k + 4]


def noun_room(n):
    """Nouns are spread over the ring; the first stands in the start room, the last is carried."""
    if n == 299:
        return 1
    return 2 + (2 * (n - 200)) % len(ROOMS)


def creature_room(c):
    return 3 + (2 * (c - 300)) % (len(ROOMS) - 1)


def prose_line(seed, width=72):
    """A line of ordinary words, different for every seed."""
    words = []
    k = seed
    while True:
        w = WORDS[k % len(WORDS)]
        if len(" ".join(words + [w])) > width:
            break
        words.append(w)
        k = (k * 7 + 3) % 1009
    line = " ".join(words)
    return line[0].upper() + line[1:] + "."


def room_name(r):
    return f"Room {r}"


def room_lines(r):
    return [f"You are in room {r} of the ring. Passages lead north and south.",
            prose_line(r), prose_line(r + 1000)]


def noun_lines(n):
    return [f"It is {noun_words(n)[0].lower()}, thing number {n}, plain and ordinary.",
            prose_line(n + 2000)]


def creature_lines(c):
    return [f"It is {creature_words(c)[0].lower()}, beast number {c}, calm and still."]


def block_sizes():
    """The text blocks of every kind and their line counts, making 30,000 lines in all."""
    blocks = []
    for r in ROOMS:
        blocks += [("rooms", r, "room_descr", 3), ("rooms", r, "help", 46),
                   ("rooms", r, "special", 46)]
    for n in NOUNS:
        blocks += [("nouns", n, "noun_descr", 2)]
        blocks += [("nouns", n, kind, 15) for kind in
                   ("push_descr", "pull_descr", "text", "turn_descr", "play_descr")]
    for c in CREATURES:
        blocks += [("creatures", c, "creature_descr", 21)]
    used = sum(b[3] for b in blocks)
    left = DESCRIPTION_LINES - used
    messages = 250
    for m in range(1, messages + 1):
        size = left // messages + (1 if m <= left % messages else 0)
        blocks.append(("messages", m, None, size))
    assert sum(b[3] for b in blocks) == DESCRIPTION_LINES
    return blocks


def block_text(table, n, kind, size):
    fixed = []
    if kind == "room_descr":
        fixed = room_lines(n)
    elif kind == "noun_descr":
        fixed = noun_lines(n)
    elif kind == "creature_descr":
        fixed = creature_lines(n)
    lines = fixed[:size]
    seed = n * 31 + len(kind or "") * 7
    while len(lines) < size:
        lines.append(prose_line(seed + len(lines)))
    return lines


def toml_text(lines):
    return '"""\n' + "\n".join(lines) + '\n"""'


def toml_words(words):
    return "[" + ", ".join(f'"{w}"' for w in words) + "]"


def command_plan(total, one_key=None):
    """The commands as (key, verb word, noun word): every one is tested by the scan of its key,
    none of them matches a sentence of the script."""
    if one_key is not None:
        return [(one_key, "EXAMINE", f"NOSUCH{i}") for i in range(total)]
    plan = []
    # Tested on every turn: every-turn commands whose condition fails, and one command under
    # each verb of the script whose noun word is never typed.
    for i in range(2):
        plan.append((0, "ANY", "ANY"))
    for verb, key in SCRIPT_VERB_KEYS.items():
        plan.append((key, verb, "NOSUCH"))
    plan = plan[:total]
    # The rest stand under keys that the script never scans: the other verbs, the spare verbs,
    # ANYBODY, EVERYBODY and the creatures.
    other_keys = [k for k in range(3, 108) if k not in SCRIPT_VERB_KEYS.values()]
    other_keys += list(range(300, 400))
    rest = total - len(plan)
    for i in range(rest):
        key = other_keys[i * len(other_keys) // rest] if rest else 0
        plan.append((key, "ANY", f"NOSUCH{i % 97}"))
    plan.sort(key=lambda p: p[0])
    return plan


def write_source(path, name, commands):
    out = []
    out.append("# A benchmark game written by bench/make_games.py.")
    out.append("[game]")
    out.append(f'name = "{name}"')
    out.append("start_room = 2")
    out.append("resurrection_room = 2")
    out.append("max_lives = 1")
    out.append("")
    texts = {}
    for table, n, kind, size in block_sizes():
        texts[(table, n, kind)] = block_text(table, n, kind, size)
    out.append("[messages]")
    for m in range(1, 251):
        out.append(f"{m} = {toml_text(texts[('messages', m, None)])}")
    out.append("")
    for r in ROOMS:
        north = r + 1 if r < 199 else 2
        south = r - 1 if r > 2 else 199
        out.append(f"[rooms.{r}]")
        out.append(f'name = "{room_name(r)}"')
        out.append(f"exits = {{ north = {north}, south = {south} }}")
        for kind in ("room_descr", "help", "special"):
            out.append(f"{kind} = {toml_text(texts[('rooms', r, kind)])}")
        out.append("")
    for n in NOUNS:
        words = noun_words(n)
        out.append(f"[nouns.{n}]")
        out.append(f'name = "{words[0]}"')
        out.append('adjective = "PLAIN"')
        out.append(f'short_descr = "A {words[0].lower()} lies here."')
        out.append(f"synonyms = {toml_words(words)}")
        out.append(f"location = {noun_room(n)}")
        out.append("weight = 1")
        out.append("size = 1")
        out.append("movable = true")
        for kind in ("noun_descr", "push_descr", "pull_descr", "text", "turn_descr",
                     "play_descr"):
            out.append(f"{kind} = {toml_text(texts[('nouns', n, kind)])}")
        out.append("")
    for c in CREATURES:
        words = creature_words(c)
        out.append(f"[creatures.{c}]")
        out.append(f'name = "{words[0]}"')
        out.append('adjective = "CALM"')
        out.append(f'short_descr = "A {words[0].lower()} stands here."')
        out.append(f"synonyms = {toml_words(words)}")
        out.append(f"location = {creature_room(c)}")
        out.append(f"creature_descr = {toml_text(texts[('creatures', c, 'creature_descr')])}")
        out.append("")
    for key, verb, noun in commands:
        out.append("[[commands]]")
        out.append(f"key = {key}")
        out.append(f'verb = "{verb}"')
        if noun != "ANY":
            out.append(f'noun = "{noun}"')
        out.append('tokens = "IN_ROOM 199 MESSAGE 1 DONE"')
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


def inform_string(text):
    return text.replace('"', "'")


def write_inform(path):
    """The same world for the peer: rooms in a ring, the things and the beasts, their texts."""
    out = ['! A benchmark world written by bench/make_games.py.',
           'Constant Story "BENCH";',
           'Constant Headline "^A benchmark world^";',
           'Include "Parser";',
           'Include "VerbLib";']
    for r in ROOMS:
        north = r + 1 if r < 199 else 2
        south = r - 1 if r > 2 else 199
        descr = "^".join(inform_string(line) for line in room_lines(r))
        out.append(f'Object room_{r} "{room_name(r)}" with description "{descr}", '
                   f'n_to room_{north}, s_to room_{south}, has light;')
    for n in NOUNS:
        words = noun_words(n)
        names = " ".join(f"'{w.lower()}'" for w in words)
        where = "" if n == 299 else f" room_{noun_room(n)}"
        descr = "^".join(inform_string(line) for line in noun_lines(n))
        out.append(f'Object thing_{n} "{words[0].lower()}"{where} with name {names} \'plain\', '
                   f'description "{descr}";')
    for c in CREATURES:
        words = creature_words(c)
        names = " ".join(f"'{w.lower()}'" for w in words)
        descr = "^".join(inform_string(line) for line in creature_lines(c))
        out.append(f'Object beast_{c} "{words[0].lower()}" room_{creature_room(c)} with name '
                   f'{names} \'calm\', description "{descr}", has animate;')
    out.append('[ Initialise; location = room_2; move thing_299 to player; ];')
    out.append('Include "Grammar";')
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


def script_sentences(count):
    """North, look, south, examine the thing of the start room, inventory, over and over."""
    cycle = ["NORTH", "LOOK", "SOUTH", f"EXAMINE {noun_words(200)[0]}", "INVENTORY"]
    return [cycle[i % len(cycle)] for i in range(count)]


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("out", help="directory for the sources and the script")
    p.add_argument("--sentences", type=int, default=10000)
    args = p.parse_args()
    os.makedirs(args.out, exist_ok=True)
    games = {"BENCHMAX": command_plan(MAX_COMMANDS), "BENCH10": command_plan(10),
             "BENCH1K": command_plan(1000), "BENCHKEY": command_plan(30000, one_key=20)}
    for name, plan in games.items():
        write_source(os.path.join(args.out, name.lower() + ".toml"), name, plan)
    write_inform(os.path.join(args.out, "bench.inf"))
    with open(os.path.join(args.out, "script.txt"), "w", encoding="ascii") as f:
        f.write("\n".join(script_sentences(args.sentences)) + "\n")


if __name__ == "__main__":
    main()
