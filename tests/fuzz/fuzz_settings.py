#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutated settings.json files against a pebblejar build (best the sanitizer one).

Each case starts the toy twice on the same data folder. Every run must exit with
0 and leave no sanitizer report. When the first start used the file (no
"unusable" line), the second must use the file the first left, and that file
must hold every value as it was read, to the digit (only the language may have
changed). A file the first start set aside is kept as it was. Not a CTest test:

    tests/fuzz/fuzz_settings.py build/test/pebblejar --runs 1000 --jobs 4 --seed 1
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys
import tempfile

CAP = 64 * 1024
BASE = ('{\n  "isPlayMusic": 0,\n  "isPlaySfx": 0,\n  "isPlayVoice": 1,\n'
        '  "currentLanguage": "ru",\n  "fromAnotherVersion": {"list": [1, 2.50, -0, 1E-7]}\n}\n')
VALUES = ["0", "1", "-1", "2147483648", "-2147483649", "18446744073709551616",
          "123456789012345678901234567890", "0.1000000000000000055511151231257827", "1e308",
          "1E-400", "-0.0", "true", "false", "null", '"0"', '"\\u00e9\\ud83d\\ude00"', '"\\u0000"',
          "[]", "{}", "[" * 63 + "]" * 63, "[" * 64 + "]" * 64, '"' + "x" * 1000 + '"']


def numbers(rng, count):
    return "[" + ",".join(str(rng.randint(-10**30, 10**30)) for _ in range(count)) + "]"


def mutate(rng):
    text = BASE
    for _ in range(rng.randint(1, 4)):
        # Damage that makes the file unusable is rarer than changes the start must keep.
        op = rng.choice([0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8])
        if op == 0:  # a foreign member of any kind
            key = rng.choice(["extra", "isPlayMusic", "k\\\"ey", "\\u0041", "é"])
            text = text.replace("{", '{"%s": %s, ' % (key, rng.choice(VALUES)), 1)
        elif op == 1:  # a large compact or pretty array, near the cap
            body = numbers(rng, rng.randint(100, 4000))
            if rng.random() < 0.5:
                body = body.replace(",", ",\n    ")
            text = text.replace("{", '{"big": %s, ' % body, 1)
        elif op == 2:  # padding to just under, at or over the cap, often compact
            if rng.random() < 0.5:
                try:
                    obj = json.loads(text)
                    if rng.random() < 0.5:
                        obj.pop("currentLanguage", None)  # the start adds it past the cap
                    text = json.dumps(obj, separators=(",", ":"), ensure_ascii=False)
                except ValueError:
                    pass
            room = CAP - len(text.encode()) + rng.choice([-2, -1, 0, 1, 2])
            if room > 0:
                text = text.rstrip()[:-1] + "," + '"pad": "' + "p" * max(0, room - 10) + '"}'
        elif op == 3:  # a switch of another type
            text = text.replace('"isPlayMusic": 0', '"isPlayMusic": ' + rng.choice(VALUES), 1)
        elif op == 4:  # a byte changed
            b = bytearray(text.encode())
            b[rng.randrange(len(b))] = rng.randrange(256)
            return bytes(b)
        elif op == 5:  # cut short
            return text.encode()[: rng.randrange(len(text.encode()))]
        elif op == 6:  # whitespace of every kind
            text = text.replace(" ", rng.choice(["", "\t", "\r\n", "   "]))
        elif op == 7:
            text = text.replace('"ru"', rng.choice(['"en"', '"ru"', "1", '"' + "r" * 5000 + '"']))
        else:  # no language: the start adds it, a file at the cap must not grow past it
            text = text.replace('"currentLanguage": "ru",', "")
    return text.encode("utf-8", "surrogatepass")


def as_text_values(raw):
    """The members with numbers as their text, the language left out."""
    keep = lambda t: t
    obj = json.loads(raw, parse_int=keep, parse_float=keep, parse_constant=keep)
    obj.pop("currentLanguage", None)
    return obj


def start(pebblejar, data):
    proc = subprocess.run([pebblejar, "--headless", "--frames", "2", "--seed", "1",
                           "--data-dir", data], capture_output=True, timeout=120)
    return proc.returncode, proc.stderr.decode("utf-8", "replace")


def run_one(args, index):
    rng = random.Random(args.seed * 1_000_003 + index)
    content = mutate(rng)
    problems = []
    with tempfile.TemporaryDirectory(prefix="pj_fuzz_settings_") as data:
        file = os.path.join(data, "settings.json")
        with open(file, "wb") as f:
            f.write(content)
        code1, err1 = start(args.pebblejar, data)
        after = open(file, "rb").read() if os.path.exists(file) else None
        code2, err2 = start(args.pebblejar, data)
        for code, err, which in ((code1, err1, "first"), (code2, err2, "second")):
            if code != 0:
                problems.append("%s start exited with %d" % (which, code))
            for mark in ("AddressSanitizer", "LeakSanitizer", "runtime error:"):
                if mark in err:
                    problems.append("%s start: sanitizer %s" % (which, mark))
        used = "unusable" not in err1
        if used:
            if "unusable" in err2:
                problems.append("the second start refused what the first wrote")
            if after is None:
                problems.append("the first start left no settings file")
            elif len(after) > CAP:
                problems.append("the first start wrote %d bytes" % len(after))
            else:
                try:
                    if as_text_values(content) != as_text_values(after):
                        problems.append("a value changed on the way")
                except ValueError:
                    pass  # text that Python's reader takes otherwise than the toy's
        else:
            aside = [n for n in os.listdir(data) if n.startswith("settings.json.broken-")]
            if len(aside) != 1 or open(os.path.join(data, aside[0]), "rb").read() != content:
                problems.append("the refused file was not kept as it was")
        outcome = "refused" if not used else ("kept" if "not written" in err1 else "written")
    return index, outcome, problems, content, err1 + err2


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pebblejar")
    parser.add_argument("--runs", type=int, default=500)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    outcomes = {}
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for index, outcome, problems, content, err in pool.map(
                lambda i: run_one(args, i), range(args.runs)):
            outcomes[outcome] = outcomes.get(outcome, 0) + 1
            if problems:
                failures += 1
                print("case %d: %s\n--- file (first 600 bytes)\n%r\n--- stderr\n%s" %
                      (index, "; ".join(problems), content[:600], err[-2000:]), flush=True)
    peak = __import__("resource").getrusage(__import__("resource").RUSAGE_CHILDREN).ru_maxrss
    print("%d cases (%d starts): %s; largest peak memory %.0f MiB; %d failed" %
          (args.runs, 2 * args.runs, outcomes, peak / 1024, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
