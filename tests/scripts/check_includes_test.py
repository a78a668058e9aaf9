#!/usr/bin/env python3
"""scripts/check-includes on small trees: which includes it refuses, and how it names them."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes"

README = """# t

## Layout

| folder | floor | what it holds |
|---|---|---|
| `engine/low/` | 0 | the ground |
| `engine/left/`, `engine/right/` | 1 | two peers |
| `engine/high/` | 2 | the top floor |
| `game/` | | no floors |

## Elsewhere

| `engine/stray/` | 5 | not the layout table, so not a floor |
"""


def check(files):
    """Runs the script on a tree of {path: text}; returns (exit status, output)."""
    with tempfile.TemporaryDirectory() as root:
        (Path(root) / "README.md").write_text(README)
        for path, text in files.items():
            (Path(root) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(root) / path).write_text(text)
        run = subprocess.run([sys.executable, str(SCRIPT), "--root", root],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


class Refused(unittest.TestCase):
    CASES = [
        # (including file, included file, what the fault says)
        ("engine/low/A.h", "engine/high/B.h", "engine/low (floor 0) includes engine/high (floor 2)"),
        ("engine/left/A.h", "engine/right/B.h", "engine/left and engine/right share floor 1"),
        ("engine/low/A.cpp", "game/x/B.h", "engine/ never includes game/"),
        ("game/x/A.cpp", "app/B.h", "game/ never includes app/"),
        ("engine/high/A.h", "engine/EngineSetup.h", "the top of engine/ sits above every floor"),
        ("engine/high/A.h", "engine/stray/B.h", "engine/stray/ has no floor"),
        ("engine/high/A.h", "tests/support/B.h", "tests/support/B.h is outside engine/, game/ and app/"),
    ]

    def test_each_names_file_line_and_reason(self):
        for source, target, reason in self.CASES:
            with self.subTest(source=source, target=target):
                status, out = check({source: f'// a\n\n#include "{target}"\n', target: ""})
                self.assertEqual(status, 1)
                self.assertIn(f"{source}:3: {reason}", out)

    def test_an_include_beside_the_file_is_placed_by_its_folder(self):
        status, out = check({"engine/low/A.h": '#include "../high/B.h"\n', "engine/high/B.h": ""})
        self.assertEqual(status, 1)
        self.assertIn("engine/low/A.h:1:", out)


class Allowed(unittest.TestCase):
    CASES = [
        ("engine/high/A.h", "engine/low/B.h"),  # down a floor
        ("engine/left/A.h", "engine/left/B.h"),  # the same folder
        ("engine/left/sub/A.h", "engine/left/B.h"),  # a subfolder belongs to its folder
        ("engine/EngineSetup.cpp", "engine/high/B.h"),  # the top of a layer
        ("game/x/A.h", "game/y/B.h"),  # a layer without floors
        ("game/x/A.h", "engine/high/B.h"),  # down a layer
        ("app/A.cpp", "game/x/B.h"),
        ("engine/high/A.h", "glm/glm.hpp"),  # not part of the tree
    ]

    def test_pass(self):
        for source, target in self.CASES:
            with self.subTest(source=source, target=target):
                files = {source: f'#include "{target}"\n#include <vector>\n'}
                if not target.startswith("glm/"):
                    files[target] = ""
                status, out = check(files)
                self.assertEqual(status, 0, out)

    def test_a_layer_without_floors_is_named(self):
        status, out = check({})
        self.assertIn("game/ declares no floors", out)


if __name__ == "__main__":
    unittest.main()
