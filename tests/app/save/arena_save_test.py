#!/usr/bin/env python3
"""arena-save's command line end to end: damaged records, special files in the record's place,
names that are not UTF-8 and out-of-range values, each with its exit status and message.

Usage: arena_save_test.py ARENA_SAVE"""

import os
import subprocess
import sys
import tempfile

TOOL = os.fsencode(sys.argv[1])
failures = []


def run(*args, timeout=20):
    """Runs the tool; a hang (a blocking open, say) is a failure, not a stuck test."""
    try:
        p = subprocess.run([TOOL, *[os.fsencode(a) if isinstance(a, str) else a for a in args]],
                           capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None, "timed out"
    return p.returncode, (p.stdout + p.stderr).decode("utf-8", "replace")


def expect(what, result, status, text):
    code, out = result
    if code != status or text not in out:
        failures.append(f"{what}: exit {code}, wanted {status} with {text!r}\n{out}")


with tempfile.TemporaryDirectory() as folder:
    record = os.path.join(folder, "playerData.bin")
    expect("new", run("new", record), 0, "")
    expect("set", run("set", record, "--purchase", "手槍=1", "--coins", "1500"), 0, "")
    original = open(record, "rb").read()

    # R1: one flipped byte in the member name KeyValuePairs used to read as an empty dictionary.
    name = b"KeyValuePairs"
    at = original.index(name) + 4
    flipped = os.path.join(folder, "flipped.bin")
    open(flipped, "wb").write(original[:at] + b"X" + original[at + 1:])
    expect("flipped KeyValuePairs", run("check", flipped), 1, "no dictionary has")

    # R2: names that are not UTF-8 are refused, and the record is left as it was.
    for option, value in [("--equipment", b"\xff"), ("--purchase", b"\xfe=1"),
                          ("--projectile", b"\xc3(=5")]:
        expect(f"{option} not UTF-8", run("set", record, option, value), 2, "not valid UTF-8")
    if open(record, "rb").read() != original:
        failures.append("a refused set changed the record")

    # Values out of range: exit 2 with the option named.
    for args, text in [(["--coins", "99999999999"], "--coins"), (["--coins", "many"], "--coins"),
                       (["--best", "nan"], "--best"), (["--best-kill", "-1"], "--best-kill"),
                       (["--total-kill", "inf"], "--total-kill"),
                       (["--purchase", "手槍=1e3"], "COUNT is not a 32-bit integer"),
                       (["--purchase", "=3"], "is not NAME=COUNT"), (["--speed", "3"], "--speed")]:
        expect(f"set {' '.join(args)}", run("set", record, *args), 2, text)
    expect("no command", run(), 2, "")
    expect("help", run("--help"), 0, "dump")

    # A named pipe or a folder in the record's place is refused at once, never waited on.
    pipe = os.path.join(folder, "pipe.bin")
    os.mkfifo(pipe)
    for command in ["check", "dump", "set"]:
        expect(f"{command} on a pipe", run(command, pipe), 1, "not a regular file (a named pipe)")
    expect("check on a folder", run("check", folder), 1, "not a regular file (a folder)")
    expect("check on nothing", run("check", os.path.join(folder, "none.bin")), 1, "no such file")
    expect("new over a pipe", run("new", pipe), 1, "exists")

if failures:
    print("\n\n".join(failures))
    sys.exit(1)
print("arena-save: every case held")
