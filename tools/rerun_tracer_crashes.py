#!/usr/bin/env python3
"""Runs again, once, the sanitizer build's tests that failed only because the leak checker's own
thread tracer crashed after the tests had passed.

The leak check stops every thread of the process to read its stack and registers. In a binary
whose GL driver keeps a pool of worker threads, that tracer now and then dies with a signal of its
own ("Tracer caught signal 11 ... LeakSanitizer has encountered a fatal error"), after every test of
the binary has passed and before any leak is looked at. Which binary it strikes changes from run to
run. A failure of that kind and no other is run again; any other failure (a failed test, a leak, an
address or undefined-behaviour report, a crash of the test itself) fails at once.

usage: tools/rerun_tracer_crashes.py PRESET [CTEST_ARGS...]
"""
import pathlib
import re
import subprocess
import sys

TRACER = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
PASSED = "[  PASSED  ]"
OTHER_FAULTS = (
    "[  FAILED  ]",
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer: detected memory leaks",
    "runtime error:",
    "Timeout",
)


def outputs(log: str) -> dict[str, str]:
    """Each test's output in ctest's LastTest.log, by test name."""
    found = {}
    for match in re.finditer(
        r"^\d+/\d+ Test: (.+?)\n.*?^Output:\n-+\n(.*?)^<end of output>\n(.*?)^\"",
        log,
        re.M | re.S,
    ):
        found[match.group(1)] = match.group(2) + match.group(3)
    return found


def only_the_tracer(text: str) -> bool:
    return all(t in text for t in TRACER) and PASSED in text and not any(
        f in text for f in OTHER_FAULTS
    )


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    preset = sys.argv[1]
    root = pathlib.Path(__file__).resolve().parent.parent
    temporary = root / "build" / preset / "Testing" / "Temporary"
    failed_log = temporary / "LastTestsFailed.log"
    if not failed_log.exists():
        print("no failed tests are listed: nothing to run again", file=sys.stderr)
        return 1
    failed = [line.split(":", 1)[1].strip() for line in failed_log.read_text().splitlines() if ":" in line]
    texts = outputs((temporary / "LastTest.log").read_text(errors="replace"))
    other = [name for name in failed if not only_the_tracer(texts.get(name, ""))]
    if not failed or other:
        for name in other:
            print(f"failed for a reason of its own: {name}", file=sys.stderr)
        return 1
    print("the leak checker's tracer crashed after these tests had passed; running them again once:")
    for name in failed:
        print(f"  {name}")
    return subprocess.call(["ctest", "--preset", preset, "--rerun-failed", *sys.argv[2:]], cwd=root)


if __name__ == "__main__":
    sys.exit(main())
