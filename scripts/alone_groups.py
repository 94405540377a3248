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

A file outside the window rooms whose leading includes, followed down, name
all the standard headers of one of STD_SETS gets that set precompiled in
front ("std<k>", or "s_std<k>" with the program-wide records after it): a
core file costs about half a second alone, most of it <string>. A source
whose first include is our own header takes only a set that header reads
itself, and still compiles it alone.

Prints one line per file, "group|path", the group being one of the keys of
HEAVY, a "w_", "s_", "std" or "s_std" group, "plain", or "covered" (a header
its first includer compiles alone); then one line per group of its own,
"pch|group|header,header".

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
# The sets of standard headers precompiled for the files that read all of a
# set before their own code (the first set a file holds), the largest first.
# <string> is most of it: a core header that reads it costs about half a
# second alone, a fifth of that with it precompiled.
STD_SETS = (
    ("array", "cmath", "cstdint", "optional", "string", "string_view", "vector"),
    ("array", "cstdint", "optional", "string", "vector"),
    ("cstdint", "optional", "string", "vector"),
    ("string", "vector"),
    ("string",),
)
STANDARD = {n for std in STD_SETS for n in std}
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

    # The standard headers a file outside the window rooms reads before its
    # own code: the first of STD_SETS they hold is precompiled in front (with
    # the program-wide records after it for the files of "state"). A source
    # whose first include is our own header takes only what that header reads
    # itself, so that the source still compiles that header with nothing of
    # its own before it (the header is then not compiled alone again).
    def first_own(f):
        includes = leading_includes(f)
        if f.endswith(".cpp") and includes and includes[0][0] == '"':
            return resolve(f, includes[0][1], roots, headers)
        return None

    def std_groups(candidates):
        members = {}
        for f in candidates:
            first = first_own(f)
            if groups[f] == "plain" and first:
                named = chain_names(first, roots, headers, memo)
            else:
                named = chain_names(os.path.normpath(f), roots, headers, memo)
            available = {n for n in named if n in STANDARD}
            for k, std in enumerate(STD_SETS):
                if set(std) <= available:
                    members.setdefault((groups[f], k), []).append(f)
                    break
        for (base, k), fs in sorted(members.items()):
            if len(fs) < MIN_GROUP:
                continue
            g = ("s_std" if base == "state" else "std") + str(k)
            pch[g] = ["<" + n + ">" for n in STD_SETS[k]] + (["core/state/ProgramState.h"] if base == "state" else [])
            for f in fs:
                groups[f] = g

    outside = [f for f in files if groups[f] in ("plain", "state") and "/windows/" not in f]
    std_groups([f for f in outside if f.endswith(".cpp")])
    covered = set()
    for f in files:
        # A source compiled as it is, or with only standard headers its first
        # include reads itself put in front.
        if not f.endswith(".cpp") or not (groups[f] == "plain" or groups[f].startswith("std")):
            continue
        first = first_own(f)
        if first:
            covered.add(first)
    std_groups([f for f in outside if f.endswith(".h") and os.path.normpath(f) not in covered])
    for f in files:
        if f.endswith(".h") and os.path.normpath(f) in covered and groups[f] == "plain":
            print("covered|" + f)
        else:
            print(groups[f] + "|" + f)
    for g, hs in sorted(pch.items()):
        print("pch|" + g + "|" + ",".join(hs))


if __name__ == "__main__":
    main(sys.argv[1:])
