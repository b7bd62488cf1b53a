#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mutated --script files against a pebblejar build (best the sanitizer one).

Every run must end by itself with exit code 0, 1 or 2, say why on stderr when
it is not 0, and leave no sanitizer report; its time and peak memory are kept.
Not a CTest test: run by hand, e.g.

    tests/fuzz/fuzz_scripts.py build/test/pebblejar --runs 3000 --jobs 4 --seed 1
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile
import time

SEEDS = [
    "30 tap 640 360\n",
    "# a drag\n10 down 600 300\n12 move 620 320\n14 move 700 340\n16 up 700 340\n",
    "5 key left down\n20 key left up\n21 tilt 0.5 -1 0\n40 tilt 0 0 -1\n",
    "1 down 560 360 1\n2 down 720 360 2\n30 move 500 360 1\n31 up 500 360 1\n40 up 720 360 2\n",
    "20 tap @Menu/Main/Parents\n60 tap @Menu/Parents/Panel/Music\n90 tap @Menu/Parents/Back\n",
    "20 tap @Menu/Main/Parents\n50 tap @Menu/Parents/Panel/Rate\n80 tap @Menu/Lock/Panel/Answers/Answer5\n",
    "10 key leftctrl down\n10 key q down\n50 key q up\n50 key leftctrl up\n",
]
TOKENS = ["0", "-1", "1", "2", "-0", "9223372036854775807", "-9223372036854775808",
          "1000000000000", "1000000000001", "99999999999999999999", "nan", "-nan", "inf", "-inf",
          "infinity", "1e38", "-1e38", "3.4e39", "1e-45", "0x10", "+5", "5.", ".5", "@", "@/",
          "@Menu", "@Menu//Play", "@" + "A/" * 200, "tap", "down", "up", "move", "key", "tilt",
          "left", "q", "leftctrl", "down", "#", "\t", "\x00", "\xff", "é", " " * 50, "7" * 400]
VERBS = ["tap", "down", "move", "up", "key", "tilt"]


def random_line(rng):
    frame = rng.choice([str(rng.randint(1, 120)), rng.choice(TOKENS)])
    verb = rng.choice(VERBS + TOKENS[:3])
    args = [rng.choice(TOKENS + [str(rng.randint(-50, 1400)) for _ in range(6)])
            for _ in range(rng.randint(0, 5))]
    return " ".join([frame, verb] + args)


FINITE = ["0", "-0", "1e30", "-1e30", "3.4e38", "1e-40", "-5000", "100000", "640.5", "-0.0001",
          "16383", "1280", "720"]


def nudge(rng, text):
    """Numbers changed for other valid ones (huge, tiny, off the screen), the lines
    kept in frame order: runs that play rather than stop at the first line."""
    out = []
    for line in text.split("\n"):
        words = line.split(" ")
        for k in range(2, len(words)):
            if words[1] != "key" and rng.random() < 0.5:
                words[k] = rng.choice(FINITE + [str(rng.uniform(-2000, 2000))])
        out.append(" ".join(words))
    if rng.random() < 0.5:
        out.insert(rng.randrange(len(out)), "%d tilt %s %s %s" % (
            rng.randint(1, 120), rng.choice(FINITE), rng.choice(FINITE), rng.choice(FINITE)))
    return "\n".join(sorted(out, key=lambda l: int(l.split(" ")[0]) if l[:1].isdigit() else 0))


def mutate(rng, text):
    if rng.random() < 0.4:
        return nudge(rng, text)
    lines = text.split("\n")
    for _ in range(rng.randint(1, 3)):
        if not lines:
            lines = [random_line(rng)]
        op = rng.randrange(9)
        i = rng.randrange(len(lines))
        if op == 0:
            lines.insert(i, random_line(rng))
        elif op == 1:
            del lines[i]
        elif op == 2:
            words = lines[i].split(" ")
            words[rng.randrange(len(words))] = rng.choice(TOKENS)
            lines[i] = " ".join(words)
        elif op == 3:
            lines.insert(i, lines[i])
        elif op == 4:
            rng.shuffle(lines)
        elif op == 5 and lines[i]:
            b = bytearray(lines[i], "utf-8", "replace")
            b[rng.randrange(len(b))] = rng.randrange(256)
            lines[i] = b.decode("latin-1")
        elif op == 6:
            lines[i] = lines[i][: rng.randrange(len(lines[i]) + 1)]
        elif op == 7:
            lines += [random_line(rng) for _ in range(rng.randint(1, 40))]
        else:
            lines[i] = lines[i].replace(" ", rng.choice(["  ", "\t", "\r", " "]))
    return "\n".join(lines)


def run_one(args, index):
    rng = random.Random(args.seed * 1_000_003 + index)
    text = mutate(rng, rng.choice(SEEDS))
    with tempfile.TemporaryDirectory(prefix="pj_fuzz_") as work:
        script = os.path.join(work, "script.txt")
        with open(script, "w", encoding="latin-1", errors="replace") as f:
            f.write(text)
        command = [args.pebblejar, "--headless", "--frames", str(rng.choice([30, 60, 130])),
                   "--seed", "1", "--data-dir", os.path.join(work, "data"), "--script", script]
        if rng.random() < 0.3:
            command += ["--device", "handheld"]
        if rng.random() < 0.4:
            command += ["--start", "menu"]
        started = time.monotonic()
        proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            out, err = proc.communicate(timeout=args.timeout)
            timed_out = False
        except subprocess.TimeoutExpired:
            proc.kill()
            out, err = proc.communicate()
            timed_out = True
        seconds = time.monotonic() - started
        err = err.decode("utf-8", "replace")
        problems = []
        if timed_out:
            problems.append("did not end within %d s" % args.timeout)
        elif proc.returncode not in (0, 1, 2):
            problems.append("exit code %d" % proc.returncode)
        elif proc.returncode != 0 and "pebblejar: " not in err:
            problems.append("exit code %d without a message" % proc.returncode)
        for mark in ("AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehavior"):
            if mark in err:
                problems.append("sanitizer: " + mark)
        return index, proc.returncode, seconds, problems, text, err


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pebblejar")
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=int, default=120)
    args = parser.parse_args()
    codes = {}
    slowest = 0.0
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for index, code, seconds, problems, text, err in pool.map(
                lambda i: run_one(args, i), range(args.runs)):
            codes[code] = codes.get(code, 0) + 1
            slowest = max(slowest, seconds)
            if problems:
                failures += 1
                print("run %d: %s\n--- script\n%s\n--- stderr\n%s" %
                      (index, "; ".join(problems), text[:2000], err[-3000:]), flush=True)
    peak = __import__("resource").getrusage(__import__("resource").RUSAGE_CHILDREN).ru_maxrss
    print("%d runs: exit codes %s; slowest %.1f s; largest peak memory %.0f MiB; %d failed" %
          (args.runs, dict(sorted(codes.items(), key=lambda kv: str(kv[0]))), slowest,
           peak / 1024, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
