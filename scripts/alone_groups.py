#!/usr/bin/env python3
"""Sorts the files of the compile_alone check (CMakeLists.txt) by how each is
compiled on its own, so that the check costs less and proves the same.

A source whose leading includes (the #include lines before its first line of
code) name one of the heavy headers below is compiled with that header
precompiled and put in front: the file includes it itself before any code of
its own, so what the file's code sees is the same, and the headers it
includes before it are each checked alone too. Besides the test frameworks,
the program-wide records (core/state/ProgramState.h, with the standard
headers it includes) are the heaviest read of half the sources; the
precompiled header saves about a second of each such source, more than the
light headers those sources no longer cover cost (below). Every other source is
compiled as it is. A header is compiled alone through a file of its own,
unless a source compiled as it is (no header put in front) includes it
first: that source already compiles it with nothing before it.

Prints one line per file, "group|path", the group being one of the keys of
HEAVY, "plain", or "covered" (a header its first includer compiles alone).

Usage: scripts/alone_groups.py file...
"""
import os
import re
import sys

# Group -> the spellings of the header that group puts in front.
HEAVY = {
    "qttest": ("QtTest/QtTest", "QtTest"),
    "gtest": ("gtest/gtest.h",),
    "benchmark": ("benchmark/benchmark.h",),
    "state": ("core/state/ProgramState.h",),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def leading_includes(path):
    """The (kind, name) of the #include lines before the first line of code."""
    out = []
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            s = line.strip()
            if in_comment:
                if "*/" in s:
                    in_comment = False
                continue
            if not s or s.startswith("//"):
                continue
            if s.startswith("/*"):
                in_comment = "*/" not in s[2:]
                continue
            m = INCLUDE.match(s)
            if m:
                out.append((m.group(1), m.group(2)))
                continue
            if s.startswith("#pragma once"):
                continue
            break
    return out


def main(files):
    roots = set()
    for f in files:
        for part in ("/src/", "/tests/"):
            k = f.find(part)
            if k >= 0:
                roots.add(f[: k + len(part)])
    headers = {os.path.normpath(f) for f in files if f.endswith(".h")}
    groups = {}
    covered = set()
    for f in files:
        if not f.endswith(".cpp"):
            continue
        includes = leading_includes(f)
        names = {name for kind, name in includes}
        group = "plain"
        for g, spellings in HEAVY.items():
            if any(s in names for s in spellings):
                group = g
                break
        groups[f] = group
        if group != "plain" or not includes or includes[0][0] != '"':
            continue
        first = includes[0][1]
        for base in [os.path.dirname(f)] + sorted(roots):
            candidate = os.path.normpath(os.path.join(base, first))
            if candidate in headers:
                covered.add(candidate)
                break
    for f in files:
        if f.endswith(".h"):
            print(("covered" if os.path.normpath(f) in covered else "plain") + "|" + f)
        else:
            print(groups[f] + "|" + f)


if __name__ == "__main__":
    main(sys.argv[1:])
