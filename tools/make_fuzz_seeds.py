#!/usr/bin/env python3
"""Writes the seeds of the fuzz targets that the opening checks take.

The project-file and module-restore targets read a first byte that chooses
the file type (its place in the type table of src/core/project/ProjectFileTypes.cpp)
and then the file. A seed full of ones or of empty records is refused by the
checks of the modules that have one, so their restores were never reached:
these seeds hold values as the dialogs leave them, one per file type that has
a check and one per gear-train kind 0 to 6. The setup-file target gets the
gear-train option files, the machine database and the wheel lists shipped in
data/defaults. tests/core/project/FuzzSeedsTest.cpp opens every "-valid" seed.

Run from the repository root: python3 tools/make_fuzz_seeds.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
TYPES_CPP = ROOT / "src/core/project/ProjectFileTypes.cpp"
CORPUS = ROOT / "tests/fuzz/corpus"

GRAU = 3.141592654 / 180


def angle(deg):
    return f"{deg * GRAU:.7f}"


# z 20/41, mn 3, 20 and 15 degrees, x 0.3/0.1 on the basic rack 1/1.25/0.38:
# tips, usable tips, roots, thicknesses and tip radii as the dialogs propose.
PAIR = {131: "20", 132: "41", 118: "3", 17: angle(20), 12: angle(15), 145: "7", 39: "0.3", 40: "0.1",
        44: "69.917", 45: "133.941", 53: "69.917", 54: "133.941", 50: "56.417", 51: "120.441",
        271: "133.941", 169: "5.367", 170: "4.931", 154: "1.14", 155: "1.14", 89: "1", 90: "1"}

SEEDS = {
    "prj-valid": ("prj", {**PAIR, 220: "1", 371: "0", 182: "7", 183: "7", 95: "0", 39: "0.3", 40: "0.1",
                          103: "30"}),
    "cgc-valid": ("cgc", {**PAIR, 95: "0", 339: "0", 103: "30", 230: "0", 231: "0", 232: "0", 233: "0",
                          234: "0", 235: "1", 236: "4"}),
    "cgc-rack-valid": ("cgc", {**PAIR, 95: "0", 339: "1", 103: "30", 230: "0", 231: "0", 232: "0", 233: "0",
                               234: "0", 235: "1", 236: "4", 132: "2000", 45: "6218.257", 271: "6218.257",
                               54: "6218.257", 51: "6204.757"}),
    "agm-valid": ("agm", {**PAIR, 114: "1", 36: "68.5", 156: "52", 37: "134", 157: "118"}),
    "dec-valid": ("dec", {**PAIR, 95: "0", 39: "0.3", 40: "0.1"}),
    "des-valid": ("des", {131: "20", 118: "3", 17: angle(20), 12: "0", 169: "4.712", 44: "66", 53: "60",
                          50: "52.5", 154: "0.6"}),
    "jdr-kind0-valid": ("jdr", {329: "0", 158: "2", 131: "20", 132: "40", 327: "5", 328: "200"}),
    "jdr-kind1-valid": ("jdr", {329: "1", 158: "1", 131: "20", 132: "22", 327: "9", 328: "200", 330: "41"}),
    "jdr-kind2-valid": ("jdr", {**PAIR, 329: "2", 64: "94", 39: "0.3", 40: "0.1", 103: "30"}),
    "jdr-kind3-valid": ("jdr", {329: "3", 34: "HM-250", 254: "24", 255: "20", 256: "100", 259: "0.5",
                                260: "20", 261: "100", 130: "1", 399: "0", 61: "1", 131: "101", 118: "3",
                                12: "0.2"}),
    "jdr-kind4-valid": ("jdr", {329: "4", 266: "78", 158: "3.9", 131: "20", 132: "19", 269: "-58",
                                118: "2", 145: "7", 17: angle(20), 103: "20"}),
    "jdr-kind5-valid": ("jdr", {329: "5", 267: "0", 265: "A", 163: "1000", 166: "500", 276: "1",
                                131: "20", 132: "40", 119: "2", 65: "60", 145: "7", 18: angle(20)}),
    "jdr-kind6-valid": ("jdr", {329: "6", 131: "20", 132: "2000", 118: "2", 346: "40", 145: "7",
                                17: angle(20)}),
    "tpo-hobbing-valid": ("tpo", {138: "0", 179: "0", 180: "0", 60: "0", 94: "0", 131: "40", 118: "3",
                                  130: "2", 43: "80", 103: "30", 29: "3", 30: "1", 195: "70", 196: "90",
                                  162: "2", 177: "2"}),
    "tpo-shaping-valid": ("tpo", {138: "1", 179: "0", 180: "0", 60: "0", 94: "0", 131: "40", 132: "25",
                                  118: "3", 13: angle(15), 103: "30", 135: "1", 134: "3", 74: "200",
                                  29: "0.016", 30: "0.01", 28: "0.3", 27: "0.2", 195: "20", 196: "25",
                                  162: "1", 177: "2"}),
    "tpo-shaving-valid": ("tpo", {138: "2", 179: "0", 180: "0", 60: "1", 94: "0", 131: "40", 132: "61",
                                  104: "20", 105: "25", 13: angle(15), 14: angle(25), 44: "130", 133: "4",
                                  31: "100", 177: "2"}),
    "tol-valid": ("tol", {**PAIR, 248: "2", 249: "1", 250: "4"}),
    "aje-valid": ("aje", {**PAIR, 64: "94.5", 70: "36", 79: "1", 80: "0.01", 81: "0.01"}),
    "dpf-valid": ("dpf", {**PAIR, 178: "0"}),
    "diw-valid": ("diw", {**PAIR}),
    "dia-valid": ("dia", {**PAIR, 136: "1"}),
    "inv-valid": ("inv", {316: "3", 131: "24", 118: "3", 17: angle(20), 12: "0", 169: "4.712", 310: "4.712",
                          311: "3.75", 313: "6.75", 312: "6", 11: angle(30), 314: "0.03", 315: "0.2",
                          318: angle(10), 154: "0.6", 317: "0.03", 322: "1", 323: "1", 300: "1"}),
}


def record_lists():
    text = TYPES_CPP.read_text(encoding="utf-8")
    lists = {m.group(1): [int(x) for x in re.findall(r"-?\d+", m.group(2))]
             for m in re.finditer(r"kLista_(\w+)\{\{(.*?)\}\};", text, re.S)}
    table = re.search(r"kTipos\{\{(.*?)\}\};", text, re.S).group(1)
    order = re.findall(r'\{"(\w+)", "', table)
    return lists, order


def project_file(records, slots):
    out = bytearray()
    for slot in records:
        data = slots.get(slot, "").encode("cp1252")
        assert len(data) <= 12, (slot, data)
        out += bytes([len(data), 0]) + data + bytes(12 - len(data))
    return bytes(out)


def main():
    lists, order = record_lists()
    for name, (ext, slots) in SEEDS.items():
        seed = bytes([order.index(ext)]) + project_file(lists[ext], slots)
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
