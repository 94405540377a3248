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

The damaged seeds (DAMAGED below) are valid seeds with one record's text
replaced: each input a fuzzing run or a campaign of damaged files found (named
for what it found) and, for every type, one with a numeric record at 1E+30.
They are written from the committed "-valid" seeds on every run, so a valid
seed written again carries its damaged ones along.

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


# (seed name, valid seed it comes from, record counted from 1, new text)
DAMAGED = [
    # The extension of the graphs' abscissae (EAG) beyond the scroll bar's 1
    # to 7: its sweep factor was the power of a negative number cast to a short.
    ("prj-record145-eag-9", "prj-valid", 145, "9"),
    # A centre distance near the top of the single's range: the root form
    # diameters were finite doubles no single holds, left infinite.
    ("prj-record13-centre-distance-3e38", "prj-valid", 13, "3E+38"),
    ("prj-record13-1e30", "prj-valid", 13, "1E+30"),
    ("cgc-record13-1e30", "cgc-valid", 13, "1E+30"),
    ("aje-record18-1e30", "aje-valid", 18, "1E+30"),
    ("agm-record7-1e30", "agm-valid", 7, "1E+30"),
    ("jdr-kind2-record85-1e30", "jdr-kind2-valid", 85, "1E+30"),
    ("tol-record8-1e30", "tol-valid", 8, "1E+30"),
    ("dcg-record3-1e30", "dcg-valid", 3, "1E+30"),
    ("dec-record21-1e30", "dec-valid", 21, "1E+30"),
    ("dia-record3-1e30", "dia-valid", 3, "1E+30"),
    ("ang-record14-1e30", "ang-valid", 14, "1E+30"),
    ("dpf-record8-1e30", "dpf-valid", 8, "1E+30"),
    ("grb-record1-1e30", "grb-valid", 1, "1E+30"),
    ("esp-record15-1e30", "esp-valid", 15, "1E+30"),
    ("diw-record11-1e30", "diw-valid", 11, "1E+30"),
    ("dim-record2-1e30", "dim-valid", 2, "1E+30"),
    ("jef-record1-1e30", "jef-valid", 1, "1E+30"),
    ("des-record12-1e30", "des-valid", 12, "1E+30"),
    ("tpo-hobbing-record6-1e30", "tpo-hobbing-valid", 6, "1E+30"),
    ("inv-record2-1e30", "inv-valid", 2, "1E+30"),
]

RECORD_SIZE = 14  # 16-bit length, at most 12 Windows-1252 bytes, zeros


def with_record(seed, record, text):
    """The seed (type byte, then the file) with one record holding another text."""
    data = text.encode("cp1252")
    assert len(data) <= RECORD_SIZE - 2, text
    at = 1 + (record - 1) * RECORD_SIZE
    assert at + RECORD_SIZE <= len(seed), record
    new = len(data).to_bytes(2, "little") + data + bytes(RECORD_SIZE - 2 - len(data))
    return seed[:at] + new + seed[at + RECORD_SIZE:]


def main():
    order = type_order()
    if len(sys.argv) > 1:
        for saved in sorted(pathlib.Path(sys.argv[1]).iterdir()):
            ending = saved.suffix.lstrip(".").lower()
            seed = bytes([order.index(ending)]) + saved.read_bytes()
            for target in ("fuzz_project_file", "fuzz_module_restore"):
                (CORPUS / target / saved.stem).write_bytes(seed)
    for name, valid, record, text in DAMAGED:
        seed = with_record((CORPUS / "fuzz_module_restore" / valid).read_bytes(), record, text)
        for target in ("fuzz_project_file", "fuzz_module_restore"):
            (CORPUS / target / name).write_bytes(seed)
    setup = CORPUS / "fuzz_setup_files"
    defaults = ROOT / "data/defaults"
    (setup / "8-arqsetupjdr").write_bytes(b"\x08" + b"1\r\n3\r\n2\r\n1\r\n")
    (setup / "9-arqsetupjdr5").write_bytes(b"\x09" + b"0\r\n2\r\n1\r\n0\r\n")
    (setup / "10-maquinas").write_bytes(b"\x0a" + (defaults / "zvmaquinas/Maquinas.txt").read_bytes())
    (setup / "11-wheels-division").write_bytes(b"\x0b" + (defaults / "zvcodmaq/HM-250v.txt").read_bytes())
    (setup / "12-wheels-differential").write_bytes(b"\x0c" + (defaults / "zvcodmaq/HM-250f.txt").read_bytes())


if __name__ == "__main__":
    main()
