#!/usr/bin/env python3
"""Writes the seeds of the fuzz targets.

The project-file and module-restore targets read a first byte that chooses
the file type (its place in the type table of src/core/project/ProjectFileTypes.cpp)
and then the file. Their "-valid" seeds are files the program's own Save
wrote after a walk to a result, one per file type, gear-train kind and module
variant: given a folder of such files, each named "<seed name>.<ending>" (for
example "jdr-kind5-valid.jdr"), this writes each as the seed "<seed name>" of
both targets, with its type's first byte. tests/support/ValidSeeds.h lists
them with the records of their variant (a new seed is added there too);
tests/core/project/FuzzSeedsTest.cpp opens every "-valid" seed and
windows.SeedsReopen opens each to its result.
The setup-file target gets the gear-train option files, the machine database
and the wheel lists shipped in data/defaults.

Run from the repository root: python3 tools/make_fuzz_seeds.py [FOLDER]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TYPES_CPP = ROOT / "src/core/project/ProjectFileTypes.cpp"
CORPUS = ROOT / "tests/fuzz/corpus"


def type_order():
    text = TYPES_CPP.read_text(encoding="utf-8")
    table = re.search(r"kTipos\{\{(.*?)\}\};", text, re.S).group(1)
    return re.findall(r'\{"(\w+)", "', table)


def main():
    order = type_order()
    if len(sys.argv) > 1:
        for saved in sorted(pathlib.Path(sys.argv[1]).iterdir()):
            ending = saved.suffix.lstrip(".").lower()
            seed = bytes([order.index(ending)]) + saved.read_bytes()
            for target in ("fuzz_project_file", "fuzz_module_restore"):
                (CORPUS / target / saved.stem).write_bytes(seed)
    setup = CORPUS / "fuzz_setup_files"
    defaults = ROOT / "data/defaults"
    (setup / "8-arqsetupjdr").write_bytes(b"\x08" + b"1\r\n3\r\n2\r\n1\r\n")
    (setup / "9-arqsetupjdr5").write_bytes(b"\x09" + b"0\r\n2\r\n1\r\n0\r\n")
    (setup / "10-maquinas").write_bytes(b"\x0a" + (defaults / "zvmaquinas/Maquinas.txt").read_bytes())
    (setup / "11-wheels-division").write_bytes(b"\x0b" + (defaults / "zvcodmaq/HM-250v.txt").read_bytes())
    (setup / "12-wheels-differential").write_bytes(b"\x0c" + (defaults / "zvcodmaq/HM-250f.txt").read_bytes())


if __name__ == "__main__":
    main()
