#pragma once
// The "-valid" seeds of the two project fuzz targets (fuzz_project_file and
// fuzz_module_restore hold the same ones), each a file the program's own Save
// wrote after a walk to a result: one per file type, gear-train kind and
// module variant. Each row names the seed, its file type and the records that
// make it that variant (slot and the text the file holds there), so a test
// finds a seed missing, of another type or of another variant.
#include <vector>

namespace zarv::test {

struct MarcaVariante {
    int slot;
    const char* texto;
};

struct SementeValida {
    const char* nome;
    const char* tipo;  // the file's ending
    std::vector<MarcaVariante> marcas;
};

inline const std::vector<SementeValida> kSementesValidas = {
    // Load capacity: a pair, a pinion and rack (setup line 20).
    {"prj-valid", "prj", {{341, "0"}}},
    {"prj-rack-valid", "prj", {{341, "1"}}},
    // Complete geometry: the pair's functions 0 to 3 (gFuncaoPar).
    {"cgc-valid", "cgc", {{95, "0"}}},
    {"cgc-function1-valid", "cgc", {{95, "1"}}},
    {"cgc-function2-valid", "cgc", {{95, "2"}}},
    {"cgc-function3-valid", "cgc", {{95, "3"}}},
    // Fit: the thickness classes from other places of their lists.
    {"aje-valid", "aje", {{32, "4"}, {33, "4"}}},
    {"aje-lists-valid", "aje", {{32, "3"}, {33, "6"}}},
    // Geometric analysis: a spur pair, one helical wheel (gOpcaoAGM, helix).
    {"agm-valid", "agm", {{114, "1"}, {12, "0"}}},
    {"agm-helical-valid", "agm", {{114, "0"}, {12, "0.2617994"}}},
    // Gear trains: every kind (gTipoTrem).
    {"jdr-kind0-valid", "jdr", {{329, "0"}}},
    {"jdr-kind1-valid", "jdr", {{329, "1"}}},
    {"jdr-kind2-valid", "jdr", {{329, "2"}}},
    {"jdr-kind3-valid", "jdr", {{329, "3"}}},
    {"jdr-kind4-valid", "jdr", {{329, "4"}}},
    {"jdr-kind5-valid", "jdr", {{329, "5"}}},
    {"jdr-kind6-valid", "jdr", {{329, "6"}}},
    {"tol-valid", "tol", {}},
    {"dcg-valid", "dcg", {}},
    {"dec-valid", "dec", {}},
    {"dia-valid", "dia", {}},
    {"ang-valid", "ang", {}},
    // Profile shift: options 6 and 0 (from a tooth thickness) of its menu
    // (gOpcaoDesloc).
    {"dpf-valid", "dpf", {{38, "6"}}},
    {"dpf-thickness-valid", "dpf", {{38, "0"}}},
    {"grb-valid", "grb", {}},
    // Tooth thickness: options 1, 2 and 4 (gOpcaoEspes).
    {"esp-valid", "esp", {{87, "1"}}},
    {"esp-option2-valid", "esp", {{87, "2"}}},
    {"esp-option4-valid", "esp", {{87, "4"}}},
    // Span: options 0, 2 and 3 (gOpcaoDimW).
    {"diw-valid", "diw", {{204, "0"}}},
    {"diw-option2-valid", "diw", {{204, "2"}}},
    {"diw-option3-valid", "diw", {{204, "3"}}},
    // Over balls: options 1, 3 and 4 (gOpcaoDimM), external and internal.
    {"dim-valid", "dim", {{122, "1"}, {123, "Ext"}}},
    {"dim-internal1-valid", "dim", {{122, "1"}, {123, "Int"}}},
    {"dim-option3-valid", "dim", {{122, "3"}, {123, "Ext"}}},
    {"dim-internal3-valid", "dim", {{122, "3"}, {123, "Int"}}},
    {"dim-option4-valid", "dim", {{122, "4"}, {123, "Ext"}}},
    {"jef-valid", "jef", {}},
    {"des-valid", "des", {}},
    // Machining time: hobbing with its axial, radial and tangential feed,
    // shaping, shaving (diagonal and transversal table).
    {"tpo-hobbing-valid", "tpo", {{138, "0"}, {179, "0"}}},
    {"tpo-hobbing-radial-valid", "tpo", {{138, "0"}, {179, "1"}}},
    {"tpo-hobbing-tangential-valid", "tpo", {{138, "0"}, {179, "2"}}},
    {"tpo-shaping-valid", "tpo", {{138, "1"}}},
    {"tpo-shaving-valid", "tpo", {{138, "2"}, {60, "0"}}},
    {"tpo-shaving-transversal-valid", "tpo", {{138, "2"}, {60, "2"}}},
    // Involutometry: tool profile kinds 3, 8 and 12 (gTipoPerfilFerr).
    {"inv-valid", "inv", {{316, "3"}}},
    {"inv-kind8-valid", "inv", {{316, "8"}}},
    {"inv-kind12-valid", "inv", {{316, "12"}}},
};

} // namespace zarv::test
