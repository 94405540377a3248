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

A window file (source or header) whose leading includes, or the leading
includes of our own headers among them (followed down), name a Qt widgets
header gets that header precompiled in front as well: it is read before any
code of the file's own all the same, and it brings most of Qt (core, gui and
QWidget), 3 of the 4 s a window file costs on its own. Each such header makes
a group of its own ("w_<header>", with core/state/ProgramState.h in front too
when the file is one of "state"), chosen among the widgets headers the file
names as the one most files name, so that the groups are few; a group of
fewer than MIN_GROUP files is not worth its precompiled header and its files
stay where they were.

Prints one line per file, "group|path", the group being one of the keys of
HEAVY, a "w_" group, "plain", or "covered" (a header its first includer
compiles alone); then one line per "w_" group, "pch|group|header,header".

Usage: scripts/alone_groups.py [--widgets QTWIDGETS_INCLUDE_DIR] file...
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


MIN_GROUP = 3


def resolve(f, name, roots, known):
    """Our own file that #include "name" in f names, or None."""
    for base in [os.path.dirname(f)] + sorted(roots):
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate in known:
            return candidate
    return None


def chain_names(f, roots, known, memo):
    """The names of the leading includes of f and, followed down, of our own
    headers among them: all read before any code of f's own."""
    if f in memo:
        return memo[f]
    memo[f] = []
    out = []
    for kind, name in leading_includes(f):
        out.append(name)
        if kind == '"':
            own = resolve(f, name, roots, known)
            if own:
                out.extend(chain_names(own, roots, known, memo))
    memo[f] = out
    return out


def main(args):
    widgets_dir = None
    if args[:1] == ["--widgets"]:
        widgets_dir, args = args[1], args[2:]
    files = args
    roots = set()
    for f in files:
        for part in ("/src/", "/tests/"):
            k = f.find(part)
            if k >= 0:
                roots.add(f[: k + len(part)])
    headers = {os.path.normpath(f) for f in files if f.endswith(".h")}
    groups = {}
    for f in files:
        group = "plain"
        if f.endswith(".cpp"):
            names = {name for kind, name in leading_includes(f)}
            for g, spellings in HEAVY.items():
                if any(s in names for s in spellings):
                    group = g
                    break
        groups[f] = group

    # The widgets headers each window file reads before its own code.
    memo = {}
    widgets = {}
    if widgets_dir:
        for f in files:
            if groups[f] not in ("plain", "state") or "/windows/" not in f:
                continue
            named = [n for n in chain_names(os.path.normpath(f), roots, headers, memo)
                     if n.startswith("Q") and "/" not in n and os.path.isfile(os.path.join(widgets_dir, n))]
            if named:
                widgets[f] = named
    count = {}
    for named in widgets.values():
        for n in set(named):
            count[n] = count.get(n, 0) + 1
    chosen = {f: max(named, key=lambda n: (count[n], n)) for f, named in widgets.items()}
    members = {}
    for f, n in chosen.items():
        members.setdefault((groups[f] == "state", n), []).append(f)
    pch = {}
    for (state, n), fs in sorted(members.items()):
        if len(fs) < MIN_GROUP:
            continue
        g = ("s_" if state else "w_") + re.sub(r"[^a-z0-9]", "", n.lower())
        pch[g] = (["core/state/ProgramState.h"] if state else []) + ["<" + n + ">"]
        for f in fs:
            groups[f] = g

    covered = set()
    for f in files:
        if not f.endswith(".cpp") or groups[f] != "plain":
            continue
        includes = leading_includes(f)
        if not includes or includes[0][0] != '"':
            continue
        first = resolve(f, includes[0][1], roots, headers)
        if first:
            covered.add(first)
    for f in files:
        if f.endswith(".h") and groups[f] == "plain" and os.path.normpath(f) in covered:
            print("covered|" + f)
        else:
            print(groups[f] + "|" + f)
    for g, hs in sorted(pch.items()):
        print("pch|" + g + "|" + ",".join(hs))


if __name__ == "__main__":
    main(sys.argv[1:])
