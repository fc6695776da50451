#!/usr/bin/env python3
"""Writes the GBK encoding table of the browser edition from the system's iconv.

The desktop writes its results file through iconv's GBK converter; the browser's C library
has none, so the table is taken from that very converter at build time: every Unicode code
point goes through one `iconv -c -f UTF-32BE -t GBK` run, each followed by a line feed.
GBK's bytes are never 0x0A (its trail bytes start at 0x40), so the output splits into one
line per code point, empty where GBK has no character.

Usage: make_gbk_table.py OUTPUT.inc
"""

import subprocess
import sys

LINE_FEED = 0x0A


def code_points():
    return [c for c in range(0x110000) if not 0xD800 <= c <= 0xDFFF and c != LINE_FEED]


def encode_each(points):
    data = b"".join(chr(c).encode("utf-32-be") + b"\0\0\0\n" for c in points)
    run = subprocess.run(["iconv", "-c", "-f", "UTF-32BE", "-t", "GBK"], input=data,
                         capture_output=True, check=False)
    lines = run.stdout.split(b"\n")
    if run.returncode not in (0, 1) or len(lines) != len(points) + 1 or lines[-1]:
        sys.exit("make_gbk_table: iconv did not convert the code points one line each: "
                 + run.stderr.decode(errors="replace"))
    line_feed = subprocess.run(["iconv", "-f", "UTF-32BE", "-t", "GBK"],
                               input=b"\0\0\0\n", capture_output=True, check=True).stdout
    if line_feed != b"\n":
        sys.exit("make_gbk_table: iconv's GBK does not keep the line feed")
    table = {LINE_FEED: LINE_FEED}
    for point, code in zip(points, lines):
        if len(code) > 2:
            sys.exit(f"make_gbk_table: U+{point:04X} takes {len(code)} bytes in GBK")
        if code:
            table[point] = int.from_bytes(code, "big")
    return table


def runs_of(table):
    """Consecutive code points as (first, count, offset into the codes)."""
    runs = []
    offset = 0
    for point in sorted(table):
        if runs and runs[-1][0] + runs[-1][1] == point:
            runs[-1][1] += 1
        else:
            runs.append([point, 1, offset])
        offset += 1
    return runs


def write(path, table):
    runs = runs_of(table)
    codes = [table[p] for p in sorted(table)]
    with open(path, "w", encoding="ascii") as out:
        out.write("// Generated at build time by web/make_gbk_table.py from the system's iconv.\n")
        out.write(f"// {len(codes)} characters in {len(runs)} runs of consecutive code points.\n")
        out.write("inline constexpr GbkRun kGbkRuns[] = {\n")
        for first, count, offset in runs:
            out.write(f"    {{ 0x{first:04X}, {count}, {offset} }},\n")
        out.write("};\n")
        out.write("// A code below 0x100 is one byte, any other two (lead byte first).\n")
        out.write("inline constexpr std::uint16_t kGbkCodes[] = {\n")
        for start in range(0, len(codes), 12):
            out.write("    " + ", ".join(f"0x{c:04X}" for c in codes[start:start + 12]) + ",\n")
        out.write("};\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write(sys.argv[1], encode_each(code_points()))


if __name__ == "__main__":
    main()
