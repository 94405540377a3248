// The opening check of ".jdr" files of stepped variators.
#include <gtest/gtest.h>

#include "core/project/RestoreJDR.h"

using namespace zarv;
using namespace zarv::trains;

// A variator project is opened only with values its dialogs accept: a
// network of its type, speeds of the speed dialog (the highest output above
// 0), a pair of the type with whole teeth (none when it was saved after its
// search, before a pair was chosen) and the data of every group.
TEST(VariatorSearch, RestoreAcceptsOnlyWhatTheDialogsAccept)
{
    project::ProjectSlots ok{};
    ok[329] = "5";
    ok[267] = "7";
    ok[265] = "B";
    ok[163] = "1000";
    ok[166] = "1000";
    ok[276] = "6";
    ok[131] = "20";
    ok[132] = "45";
    // Each group's module, pressure and helix angles (radians) and centre
    // distance, as its steps write them.
    for (int k = 0; k < 3; ++k) {
        ok[119 + k] = "2.5";
        ok[65 + k] = "110";
        ok[18 + k] = "0.3490659";
        ok[13 + k] = "0.2617994";
    }
    ok[118] = "2.5";
    EXPECT_TRUE(fRestauracaoJDRDisponivel(ok));
    EXPECT_TRUE(fValoresJDRAceitos(ok));
    struct Caso { int slot; const char* texto; };
    for (const Caso& c : {Caso{267, "10"}, Caso{267, "x"}, Caso{265, "G"}, Caso{166, "0"}, Caso{163, "9"},
                          Caso{276, "8"}, Caso{276, "-1"}, Caso{131, "5"}, Caso{132, "361"}, Caso{121, "0"},
                          Caso{67, ""}}) {
        project::ProjectSlots s = ok;
        s[static_cast<size_t>(c.slot)] = c.texto;
        EXPECT_FALSE(fValoresJDRAceitos(s)) << c.slot << " " << c.texto;
    }
    // "2x3x2" has no network "E"; a one-group type needs the first group only.
    project::ProjectSlots s = ok;
    s[267] = "8";
    s[265] = "E";
    EXPECT_FALSE(fValoresJDRAceitos(s));
    s = ok;
    s[267] = "0";
    s[276] = "2";
    s[120] = s[121] = s[66] = s[67] = "";
    EXPECT_TRUE(fValoresJDRAceitos(s));
    // Saved after the search: no pair, no teeth; the rest is checked the same.
    s = ok;
    s[276] = "";
    s[131] = s[132] = "";
    EXPECT_TRUE(fValoresJDRAceitos(s));
    s[276] = "0";
    EXPECT_TRUE(fValoresJDRAceitos(s));
    s[166] = "0";
    EXPECT_FALSE(fValoresJDRAceitos(s));
}
