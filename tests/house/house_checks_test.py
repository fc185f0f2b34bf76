#!/usr/bin/env python3
"""The include and format checks catch what they are for.

Each case copies src/ and tools/ of the checkout into a scratch folder, plants
one fault and runs the check there; the tree itself must pass.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDES = os.path.join(ROOT, "tools", "house", "check_includes.py")
FORMAT = os.path.join(ROOT, "tools", "house", "check_format.sh")


def run(cmd):
    p = subprocess.run(cmd, capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


class Scratch:
    def __enter__(self):
        self.dir = tempfile.mkdtemp(prefix="kzq_house_")
        for d in ("src", "tools"):
            shutil.copytree(os.path.join(ROOT, d), os.path.join(self.dir, d))
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.dir)
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.dir)

    def append(self, rel, text):
        with open(os.path.join(self.dir, rel), "a") as f:
            f.write(text)
        with open(os.path.join(self.dir, rel)) as f:
            return sum(1 for _ in f)  # the planted line's number

    def remove(self, rel):
        os.remove(os.path.join(self.dir, rel))


class IncludeCheck(unittest.TestCase):
    def test_the_tree_passes_with_its_listed_exceptions(self):
        rc, out = run([sys.executable, INCLUDES, ROOT])
        self.assertEqual(rc, 0, out)

    def test_planted_faults_fail_naming_file_and_line(self):
        cases = [
            ("src/core/Util.cpp", '#include "lobby/Scene_Main.h"\n', "includes up from src/core to src/lobby"),
            ("src/core/Util.cpp", "#include <SDL.h>\n", "third-party header outside src/platform"),
            ("src/board/Stage.cpp", "#include <curl/curl.h>\n", "third-party header outside src/platform"),
            ("src/platform/base/Clock.cpp", '#include "core/_G.h"\n', "game header inside src/platform"),
            ("src/core/Util.cpp", '#include "core/No_Such_File.h"\n', "cannot place this include"),
            ("src/core/Util.cpp", "#include <mystery_lib.h>\n", "cannot place this include"),
            ("src/board/Stage.cpp", '#include "autoplay/Autoplay.h"\n', "only src/app may include"),
            # judged by the file it reaches, not by the folder it starts from
            ("src/board/Stage.cpp", '#include "core/../lobby/Scene_Main.h"\n', "includes up from src/board to src/lobby"),
            ("src/board/Stage.cpp", '#include "board/../../tools/Stage_Text.h"\n', "cannot place this include"),
            # the rooms of core and stage, each against its order
            ("src/core/data/Map_File.cpp", '#include "core/ui/Popup_Motion.h"\n',
             "includes up from src/core/data to src/core/ui"),
            ("src/core/host/PN_Packet.cpp", '#include "core/Util.h"\n',
             "includes up from src/core/host to src/core (its root files)"),
            ("src/core/Util.cpp", '#include "core/ui/QN_Font.h"\n',
             "includes up from src/core (its root files) to src/core/ui"),
            ("src/core/ui/QN_Font.cpp", '#include "core/boot/HelloWorld.h"\n',
             "includes up from src/core/ui to src/core/boot"),
            ("src/stage/effects/Effect_Arrow.cpp", '#include "stage/Stage_Goal.h"\n',
             "includes up from src/stage/effects to src/stage (its root files)"),
            ("src/stage/effects/Effect_Arrow.cpp", '#include "stage_popups/Popup_Pause.h"\n',
             "includes up from src/stage/effects to src/stage_popups"),
        ]
        for rel, line, message in cases:
            with self.subTest(planted=line.strip(), into=rel), Scratch() as s:
                number = s.append(rel, line)
                rc, out = run([sys.executable, INCLUDES, s.dir])
                self.assertEqual(rc, 1, out)
                self.assertIn(f"{rel}:{number}:", out)
                self.assertIn(message, out)

    def test_a_listed_exception_that_no_longer_exists_fails(self):
        with Scratch() as s:
            s.remove("src/core/ui/Util_Alarm_Connect.cpp")
            rc, out = run([sys.executable, INCLUDES, s.dir])
            self.assertEqual(rc, 1, out)
            self.assertIn("src/core/ui/Util_Alarm_Connect.cpp: listed exception lobby/Scene_Main.h no longer exists",
                          out)


    def test_a_room_out_of_the_order_fails(self):
        with Scratch() as s:
            os.makedirs(os.path.join(s.dir, "src/core/gadgets"))
            s.append("src/core/gadgets/Gadget.h", "#pragma once\n")
            rc, out = run([sys.executable, INCLUDES, s.dir])
            self.assertEqual(rc, 1, out)
            self.assertIn("src/core/gadgets/Gadget.h: folder src/core/gadgets has no room", out)

    def test_a_listed_exception_the_order_allows_fails(self):
        with Scratch() as s:
            check = os.path.join(s.dir, "tools/house/check_includes.py")
            with open(check) as f:
                text = f.read()
            listed = '    ("src/core/ui/QN_Font.cpp", "core/_G.h", "the font reads G"),\n]\n'
            with open(check, "w") as f:
                f.write(text.replace("\n]\n", "\n" + listed, 1))
            rc, out = run([sys.executable, check, s.dir])
            self.assertEqual(rc, 1, out)
            self.assertIn("src/core/ui/QN_Font.cpp: listed exception core/_G.h is in its place without the list", out)


class FormatCheck(unittest.TestCase):
    def test_a_misformatted_line_fails_naming_it(self):
        with Scratch() as s:
            number = s.append("src/core/Util.h", "int  Planted_Misformat ;\n")
            rc, out = run([FORMAT, s.dir])
            self.assertEqual(rc, 1, out)
            self.assertIn(f"src/core/Util.h:{number}:", out)


if __name__ == "__main__":
    unittest.main(verbosity=2)
