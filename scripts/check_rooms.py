#!/usr/bin/env python3
"""Checks that every include between rooms runs the way the direction table
of ARCHITECTURE.md allows.

A file of src/core/<room>/ or src/windows/<room>/ may include its own room
(both layers), and the rooms its row names, and what those rooms may include
in turn. The core includes nothing of the windows. Every room that holds a
file must have a row. Prints one line per include against the table (file,
line, include, rule) and exits with 1; exits with 0 when all is well.

Usage: scripts/check_rooms.py [checkout folder]
"""
import os
import re
import sys

TABLE_TITLE = "## Rooms and the directions of their includes"
INCLUDE = re.compile(r'^\s*#\s*include\s*"((core|windows)/([^/"]+)/[^"]*)"')
ROW = re.compile(r"^\|\s*`?([a-z]+)`?\s*\|([^|]*)\|")


def read_table(architecture):
    """Room -> the rooms its row names, from the table after TABLE_TITLE."""
    rows = {}
    with open(architecture, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        start = lines.index(TABLE_TITLE)
    except ValueError:
        sys.exit(f"{architecture}: no section '{TABLE_TITLE}'")
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if in_table:
                break
            continue
        in_table = True
        m = ROW.match(line)
        if not m or m.group(1) == "room":
            continue
        below = [r.strip(" `") for r in m.group(2).split(",")]
        rows[m.group(1)] = {r for r in below if r and r not in ("-", "—", "nothing")}
    if not rows:
        sys.exit(f"{architecture}: the direction table has no rows")
    return rows


def reachable(rows):
    """Room -> every room it may include (its row's rooms, and theirs)."""
    allowed = {}
    for room in rows:
        seen, todo = set(), list(rows[room])
        while todo:
            r = todo.pop()
            if r in seen:
                continue
            seen.add(r)
            todo.extend(rows.get(r, ()))
        allowed[room] = seen
    return allowed


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    rows = read_table(os.path.join(root, "ARCHITECTURE.md"))
    allowed = reachable(rows)
    faults = []
    for room in sorted(rows):
        for r in sorted(rows[room]):
            if r not in rows:
                faults.append(f"ARCHITECTURE.md: room '{room}' names '{r}', which has no row")
        if room in allowed[room]:
            faults.append(f"ARCHITECTURE.md: room '{room}' reaches itself through the table")

    for layer in ("core", "windows"):
        base = os.path.join(root, "src", layer)
        for dirpath, _, files in sorted(os.walk(base)):
            rel = os.path.relpath(dirpath, base)
            if rel == ".":
                continue
            room = rel.split(os.sep)[0]
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                if room not in rows:
                    faults.append(f"{shown}: room '{room}' has no row in the direction table")
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target_layer, target = m.group(2), m.group(3)
                        if layer == "core" and target_layer == "windows":
                            faults.append(f'{shown}:{number}: includes "{m.group(1)}": the core includes nothing of the windows')
                        elif target != room and target not in allowed[room]:
                            faults.append(f'{shown}:{number}: includes "{m.group(1)}": {room} may not include {target}')
    for fault in faults:
        print(fault)
    if faults:
        print(f"rooms: {len(faults)} include(s) against the direction table of ARCHITECTURE.md")
        return 1
    print(f"rooms: every include follows the direction table ({len(rows)} rooms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
