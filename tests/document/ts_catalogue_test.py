#!/usr/bin/env python3
"""scripts/ts_catalogue.py keeps the messages lrelease keeps, in the order the program's
binary search needs, and refuses what a key of context and source cannot tell apart."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "ts_catalogue.py")

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Zeta</name>
    <message>
        <source>满足</source>
        <translation>Holds</translation>
    </message>
</context>
<context>
    <name>Alpha</name>
    <message>
        <source>“%1”&amp;&lt;b&gt;\\</source>
        <translation>“%1” &amp; &lt;b&gt; "\\"
next</translation>
    </message>
    <message>
        <source>未译</source>
        <translation type="unfinished">Not reviewed</translation>
    </message>
    <message>
        <source>空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已删</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>过时</source>
        <translation type="obsolete">Old</translation>
    </message>
</context>
</TS>
"""


def run(kind, text, options=(), script=None):
    with tempfile.TemporaryDirectory() as folder:
        ts = os.path.join(folder, "in.ts")
        out = os.path.join(folder, "out")
        with open(ts, "w", encoding="utf-8") as file:
            file.write(text)
        if script is not None:
            with open(os.path.join(folder, "words.js"), "w", encoding="utf-8") as file:
                file.write(script)
            options = [*options, "--contexts-of", os.path.join(folder, "words.js")]
        result = subprocess.run([sys.executable, SCRIPT, kind, out, *options, ts],
                                capture_output=True, text=True, check=False)
        written = None
        if os.path.exists(out):
            with open(out, encoding="utf-8") as file:
                written = file.read()
        return result, written


def table_of(script):
    return json.loads(script[script.index("=") + 1:].strip().rstrip(";"))


class TsCatalogueTest(unittest.TestCase):
    def test_cpp_keeps_what_lrelease_keeps_sorted_and_escaped(self):
        result, text = run("--cpp", TS)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [line.strip() for line in text.splitlines() if line.startswith("    {")]
        self.assertEqual(rows, [
            '{ "Alpha", "“%1”&<b>\\\\", "“%1” & <b> \\"\\\\\\"\\012next" },',
            '{ "Alpha", "未译", "Not reviewed" },',
            '{ "Zeta", "满足", "Holds" },',
        ])

    def test_js_is_one_object_keyed_by_context_and_source(self):
        result, text = run("--js", TS)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(table_of(text), {
            "Alpha\u0004“%1”&<b>\\": "“%1” & <b> \"\\\"\nnext",
            "Alpha\u0004未译": "Not reviewed",
            "Zeta\u0004满足": "Holds",
        })

    def test_js_keeps_the_contexts_a_script_marks_and_those_named(self):
        words = 'const QT_TRANSLATE_NOOP = (c, s) => c;\nconst a = QT_TRANSLATE_NOOP("Zeta", "满足");\n'
        _, only_script = run("--js", TS, script=words)
        self.assertEqual(list(table_of(only_script)), ["Zeta\u0004满足"])
        _, both = run("--js", TS, ["--context", "Alpha"], script=words)
        self.assertEqual(len(table_of(both)), 3)

    def test_a_disambiguated_message_is_refused_and_nothing_written(self):
        commented = TS.replace("<source>满足</source>",
                               "<source>满足</source>\n        <comment>verdict</comment>")
        result, text = run("--cpp", commented)
        self.assertEqual(result.returncode, 1)
        self.assertIn("满足", result.stderr)
        self.assertIn("comment", result.stderr)
        self.assertIsNone(text)


if __name__ == "__main__":
    unittest.main()
