// Set-up of the data boxes and status bars by module option: captions,
// visible steps, label places and panel texts, read back from a model of the
// controls and from the main frame's status bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::workflow;

namespace {

// Fixture for the tests below. They write the option globals directly, call one set-up routine and
// read the result from two places: the controls through nav and the status panels through
// mainFrame(). Several tests call a routine again without clearing the controls in between, so the
// order of the blocks inside a test is part of what it checks.
class Setup : public ::testing::Test {
protected:
    // The main frame is reached through a free function, so its panels outlive a single test.
    // Resetting before and after keeps a text, or a panel hidden on purpose, from reaching the
    // next test.
    void SetUp() override { mainFrame().reset(); }
    void TearDown() override { mainFrame().reset(); }

    // Hands back a reference into the control model, so a test can prepare a control (switch a
    // button off, place a label) as well as read it. Take a copy where a value must be compared
    // after a later call.
    test::ControlModel& btn(const char* w, const char* arr, int i) { return nav.ctl(w, arr, i); }
    test::ControlModel& lbl(const char* w, int i) { return nav.ctl(w, "lblCxDados", i); }
    static const PainelStatus& panel(int p) { return mainFrame().panel(p); }
    // Places of value labels first..last as "left,top,width" or "-" when hidden.
    std::vector<std::string> places(const char* w, int first, int last)
    {
        std::vector<std::string> out;
        // Both ends are included, so places(w, 8, 8) gives one entry. A hidden label gives "-"
        // whatever its position, so tests that care where a hidden label was put read it through
        // lbl instead.
        for (int i = first; i <= last; ++i) {
            const auto& c = lbl(w, i);
            out.push_back(c.visible ? std::to_string(c.left) + "," + std::to_string(c.top) + "," +
                                          std::to_string(c.width)
                                    : "-");
        }
        return out;
    }
    // A hidden button is reported as "-" and its caption is masked. The routines can leave an old
    // caption on a button they hide, and such leftovers are read directly through btn.
    std::vector<std::string> captions(const char* w, const char* arr, int first, int last)
    {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) {
            const auto& c = btn(w, arr, i);
            out.push_back(c.visible ? c.caption : "-");
        }
        return out;
    }

    // Members are built in the order they are declared: env exists before nav and is destroyed
    // after it. SetUp runs once both are there, and TearDown while both still are. Keep this order
    // when adding members.
    test::TestEnvironment env;
    test::NavigationScope nav;
};

using V = std::vector<std::string>;

} // namespace

// --- angle and profile-shift data box ------------------------------------------

TEST_F(Setup, AngleBoxPairsTheTeethAndTheShiftsAndClosesTheRows)
{
    // gModulo chooses the box that sMontaCaixaDadosAngDesl builds: "Angulos" works on frmAng,
    // "DeslPerfil" on frmDesloc. With another name the call changes nothing, so it must be set
    // before the call.
    gModulo = "Angulos";
    gOpcoes.gOpcaoAngulos = 1;
    gOpcoes.gOpcaoCalculoAng = 0;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(captions("frmAng", "cmdAngAltera", 1, 6),
              (V{"Função de...", "Número de dentes", "Módulo normal", "Ângulo de hélice", "Ângulo de perfil",
                 "Fator de deslocamento do perfil"}));
    // Eight labels serve six buttons, because two rows hold a pair of values. Rows are 255 apart.
    // A full label is 1455 wide; a pair splits it into 735 at left 2475 and 720 at left 3210 (2475
    // + 735 = 3210, 735 + 720 = 1455). Here labels 2 and 3 share the row at 510, labels 7 and 8
    // the one at 1530.
    EXPECT_EQ(places("frmAng", 1, 8), (V{"2475,255,1455", "2475,510,735", "3210,510,720", "2475,765,1455",
                                         "2475,1020,1455", "2475,1275,1455", "2475,1530,735", "3210,1530,720"}));

    // Option 4 afterwards: labels 2 and 3 back on their own rows, label 8 and buttons 5, 6 hidden.
    gOpcoes.gOpcaoAngulos = 4;
    // Called over the layout of option 1 with nothing cleared, so the routine must itself undo the
    // pairs. Label 3, for one, goes from 3210,510,720 back to 2475,765,1455.
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(captions("frmAng", "cmdAngAltera", 1, 6),
              (V{"Número de dentes", "Módulo normal", "Ângulo de hélice", "Fator de deslocamento do perfil", "-",
                 "-"}));
    EXPECT_EQ(places("frmAng", 1, 8),
              (V{"2475,255,1455", "2475,510,1455", "2475,765,1455", "2475,1020,1455", "-", "-", "-", "-"}));

    // Sub-options 1 and 2 of option 0 give the same box; option 9 keeps the
    // captions and shows every row plainly.
    gOpcoes.gOpcaoAngulos = 0;
    gOpcoes.gOpcaoCalculoAng = 1;
    sMontaCaixaDadosAngDesl();
    // Kept as a copy, since the next call writes to the same buttons.
    const V sub1 = captions("frmAng", "cmdAngAltera", 1, 6);
    gOpcoes.gOpcaoCalculoAng = 2;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(captions("frmAng", "cmdAngAltera", 1, 6), sub1);
    EXPECT_EQ(sub1, (V{"Função de...", "Evoluta do âng de perfil", "-", "-", "-", "-"}));
    // The six captions expected here are leftovers of the calls above: buttons 1 and 2 from option
    // 0, buttons 3 and 4 from option 4, and buttons 5 and 6 from option 1, which option 4 hid
    // without renaming. Moving or adding a block above changes this list.
    gOpcoes.gOpcaoAngulos = 9;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(captions("frmAng", "cmdAngAltera", 1, 6),
              (V{"Função de...", "Evoluta do âng de perfil", "Ângulo de hélice", "Fator de deslocamento do perfil",
                 "Ângulo de perfil", "Fator de deslocamento do perfil"}));
    // Label 8 stands on its own row, 8 * 255 = 2040, at full width, although option 1 had made it
    // the right half of a pair.
    EXPECT_EQ(places("frmAng", 8, 8), V{"2475,2040,1455"});

    // Option 3 writes panel 1 by the sub-option.
    gOpcoes.gOpcaoAngulos = 3;
    gOpcoes.gOpcaoCalculoAng = 0;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(panel(1).text, " Ângulo de hélice sobre o diâmetro de base correto");
    gOpcoes.gOpcaoCalculoAng = 1;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(panel(1).text, " Ângulo de hélice sobre o diâmetro de base aproximado");
    EXPECT_EQ(captions("frmAng", "cmdAngAltera", 1, 6),
              (V{"Medido sobre...", "Número de dentes", "Módulo normal", "Ângulo de hélice",
                 "Diâmetro de base aproximado", "-"}));
    // Option 2 writes no text to panel 1, so the text of option 3 with sub-option 1 is still
    // there. A caller that needs a fresh text has to set it separately.
    gOpcoes.gOpcaoAngulos = 2;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(panel(1).text, " Ângulo de hélice sobre o diâmetro de base aproximado");  // not cleared
}

// The same routine as in the angle test, now on frmDesloc. It checks which values share a row
// under each option, and that one layout can follow another on the same controls.
TEST_F(Setup, ProfileShiftBoxRowsByOption)
{
    gModulo = "DeslPerfil";
    struct Row {
        uint8_t opcao;
        V places;
    };
    // The order of the rows matters, as each layout is laid over the one before. Option 2 pairs
    // labels 1 and 2 and also 6 and 7; option 1 must split the second pair and hide label 8;
    // option 4 pairs 2 and 3 instead; option 6 ends with four plain rows and the rest hidden.
    const Row rows[] = {
        {2, {"2475,255,735", "3210,255,720", "2475,510,1455", "2475,765,1455", "2475,1020,1455", "2475,1275,735",
             "3210,1275,720", "2475,1530,1455"}},
        {1, {"2475,255,735", "3210,255,720", "2475,510,1455", "2475,765,1455", "2475,1020,1455", "2475,1275,1455",
             "2475,1530,1455", "-"}},
        {4, {"2475,255,1455", "2475,510,735", "3210,510,720", "2475,765,1455", "2475,1020,1455", "2475,1275,1455",
             "2475,1530,1455", "-"}},
        {6, {"2475,255,1455", "2475,510,1455", "2475,765,1455", "2475,1020,1455", "-", "-", "-", "-"}},
    };
    for (const Row& r : rows) {
        gOpcoes.gOpcaoDesloc = r.opcao;
        sMontaCaixaDadosAngDesl();
        // The cast makes the failure message print a number: a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(places("frmDesloc", 1, 8), r.places) << int(r.opcao);
    }
    gOpcoes.gOpcaoDesloc = 5;
    sMontaCaixaDadosAngDesl();
    EXPECT_EQ(btn("frmDesloc", "cmdDeslocAltera", 6).caption, "Propriedade de engrenamento");
    EXPECT_EQ(btn("frmDesloc", "cmdDeslocAltera", 1).caption, "Tipo de transmissão");

    // Another module: nothing changes.
    nav.host().controls.clear();
    // The control list is emptied first, so anything found in it after the call would have come
    // from the call itself. The check reads the list directly and does not go through ctl.
    gModulo = "cgc";
    sMontaCaixaDadosAngDesl();
    EXPECT_TRUE(nav.host().controls.empty());
}

// --- complete geometry and analysis -------------------------------------------

TEST_F(Setup, CompleteGeometryStatusAndStepFive)
{
    // The set-up lines are text, compared as text. The third gives the LF panel and the eighth the
    // Cremal panel, as the changes at the end of this test show; the "4" appears unchanged in the
    // Q Master text.
    gPastas.gSetupCGC = {"1", "2", "1", "3", "2", "1", "4", "1"};
    struct Row {
        uint8_t funcao, tipo;
        const char *caption, *p1, *p2;
    };
    // The last row must stay after the row with function 3: function 7 empties panel 1 but leaves
    // the button caption, so the expected caption is the one just written. Function 0 overrides
    // the transmission type: type 2 reads "Sem relevância" there and "nMot < nMov" in the later
    // rows.
    const Row rows[] = {
        {0, 2, "Fator de deslocamento do perfil", " Função de x1 e x2 ", " Tipo de transm: Sem relevância p/ o cálculo "},
        {1, 0, "Somatória de x1 e x2  (x1+x2)", " Função de x1 + x2 ", " Tipo de transm: nMot > nMov "},
        {2, 1, "Distância entre centros", " Função da Distância entre centros ", " Tipo de transm: nMot = nMov "},
        {3, 2, "Propriedade de engrenamento", " Função da Propriedade de engrenamento ",
         " Tipo de transm: nMot < nMov "},
        {7, 2, "Propriedade de engrenamento", "", " Tipo de transm: nMot < nMov "},  // caption unchanged
    };
    for (const Row& r : rows) {
        gOpcoes.gFuncaoPar = r.funcao;
        gOpcoes.gTipoTransmissao = r.tipo;
        sMontaCaixaDadosCGC();
        EXPECT_EQ(btn("frmCGC", "cmdCGCAltera", 5).caption, r.caption) << int(r.funcao);
        EXPECT_EQ(panel(1).text, r.p1);
        EXPECT_EQ(panel(2).text, r.p2);
    }
    // Panels 3 to 7 come from the set-up lines and not from the table, so they are checked once
    // after the loop.
    EXPECT_EQ(panel(3).text, " LF: Crown ");
    EXPECT_EQ(panel(4).text, " Gr Funç: G ");
    EXPECT_EQ(panel(5).text, " Gr Ens: C ");
    EXPECT_EQ(panel(6).text, " Q Master: 4 ");
    EXPECT_EQ(panel(7).text, " Cremal: Sim ");
    for (int p = 1; p <= 7; ++p)
        EXPECT_TRUE(panel(p).visible) << p;
    for (int p = 8; p <= 12; ++p)
        EXPECT_FALSE(panel(p).visible) << p;

    // A line with a blank before the digit is not recognised; line 8 other than "1" is no rack.
    gPastas.gSetupCGC[2] = " 1";
    // The two kinds of line fail differently. An LF line that is not recognised empties its panel,
    // while an empty rack line still gives a full text, "Não".
    gPastas.gSetupCGC[7] = "";
    sMontaCaixaDadosCGC();
    EXPECT_EQ(panel(3).text, "");
    EXPECT_EQ(panel(7).text, " Cremal: Não ");
}

// Two switches shape this box: gOpcaoAGM (1 for both wheels, 0 for one) and whether gAnguloHelice
// is zero. Buttons 3 and 9 go with one wheel, button 4 goes with a zero angle, and button 5 goes
// when both hold. That leaves 15 rows in case A, 14 in B, 13 in C and 11 in D.
TEST_F(Setup, AnalysisBoxByWheelsAndHelixAngle)
{
    struct Row {
        int16_t ambas;
        float helice;
        V visibleButtons;  // rows of buttons 0..14 ("-" hidden)
    };
    // Gives the row of each button. Buttons 0 to 3 answer with their own number, the later ones
    // with top / 255: button 6 at top 765 gives "3". The lambda reads the controls anew at each
    // call, so it must be called after the box is built.
    auto rowsOf = [&] {
        V out;
        for (int b = 0; b < 15; ++b) {
            const auto& c = btn("frmAGM", "cmdAGMAltera", b);
            out.push_back(c.visible ? std::to_string(b < 4 ? b : c.top / 255) : "-");
        }
        return out;
    };
    // Case D: one wheel, zero helix angle.
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gAnguloHelice = 0;
    sMontaCaixaDadosAGM();
    EXPECT_EQ(rowsOf(), (V{"0", "1", "2", "-", "-", "-", "3", "4", "5", "-", "6", "7", "8", "9", "10"}));
    // The model was given no design places in this test, which is why lefts and some widths read
    // 0. What counts here is the top of each label and the full width 1455 of labels 13, 15 and
    // 17, which have no wheel-2 label beside them in this case.
    EXPECT_EQ(places("frmAGM", 5, 18),
              (V{"-", "-", "0,765,0", "0,1020,0", "0,1275,0", "-", "0,1530,0", "0,1785,0", "0,2040,1455", "-",
                 "0,2295,1455", "-", "0,2550,1455", "-"}));
    // Case A after D: every step back on its design row, wheel-2 labels beside the wheel-1 labels.
    gOpcoes.gOpcaoAGM = 1;
    // An angle in radians, about 15 degrees; it stands for a helix angle that was entered, against
    // the zero of cases B and D.
    gGeo.gAnguloHelice = 0.26f;
    sMontaCaixaDadosAGM();
    EXPECT_EQ(rowsOf(), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    // Labels 13 and 14 share row 12 (12 * 255 = 3060), wheel 1 on the left with width 735 and
    // wheel 2 beside it. Going from case D to case A, label 13 must be both moved and narrowed.
    EXPECT_EQ(lbl("frmAGM", 13).top, 3060);
    EXPECT_EQ(lbl("frmAGM", 14).top, 3060);
    EXPECT_EQ(lbl("frmAGM", 13).width, 735);
    EXPECT_EQ(lbl("frmAGM", 2).width, 720);
    EXPECT_TRUE(lbl("frmAGM", 18).visible);
    // Case B: both wheels, zero helix angle.
    gGeo.gAnguloHelice = 0;
    sMontaCaixaDadosAGM();
    EXPECT_EQ(rowsOf(), (V{"0", "1", "2", "3", "-", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    EXPECT_FALSE(lbl("frmAGM", 5).visible);
    // Label 17 follows the last button: row 13 here (13 * 255 = 3315), row 12 in case C (3060) and
    // row 10 in case D (2550).
    EXPECT_EQ(lbl("frmAGM", 17).top, 3315);
    // Case C: one wheel, helix angle entered.
    gOpcoes.gOpcaoAGM = 0;
    gGeo.gAnguloHelice = 0.26f;
    sMontaCaixaDadosAGM();
    EXPECT_EQ(rowsOf(), (V{"0", "1", "2", "-", "3", "4", "5", "6", "7", "-", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(lbl("frmAGM", 17).top, 3060);
    // With one wheel left, label 2 takes the whole width again after having been the 720-wide
    // right half in case A.
    EXPECT_EQ(lbl("frmAGM", 2).width, 1455);
}

TEST_F(Setup, AnalysisStatus)
{
    gPastas.gSetupAGM = {"0", "1", "2", "0", "1", "1", "0"};
    // Hidden beforehand because the routine hides panels 8 to 12 and must stop there: were it to
    // show panel 13, the check further down would fail.
    mainFrame().setPanelVisible(13, false);
    // The caller supplies the first two texts and they reach panels 1 and 2 as given, blanks
    // included. The other panels are worked out from gSetupAGM.
    sPreencheStatusAGM("  Análise geométrica de uma única roda  ", "  Sistema Módulo  ");
    EXPECT_EQ(panel(1).text, "  Análise geométrica de uma única roda  ");
    EXPECT_EQ(panel(2).text, "  Sistema Módulo  ");
    EXPECT_EQ(panel(3).text, " Protub: Sim ");
    EXPECT_EQ(panel(4).text, " LF: E Relief ");
    EXPECT_EQ(panel(5).text, " Gr Funç: L ");
    EXPECT_EQ(panel(6).text, " Gr Ens: B ");
    EXPECT_EQ(panel(7).text, " r full: Não ");
    for (int p = 8; p <= 12; ++p)
        EXPECT_FALSE(panel(p).visible);
    EXPECT_FALSE(panel(13).visible);  // untouched
    // The order of the lines is not the order of the panels: entry 2 feeds LF in panel 4, entry 5
    // feeds Protub in panel 3. An LF digit outside the table empties the panel.
    gPastas.gSetupAGM[2] = "9";
    gPastas.gSetupAGM[5] = "0";
    sPreencheStatusAGM("a", "b");
    EXPECT_EQ(panel(4).text, "");
    EXPECT_EQ(panel(3).text, " Protub: Não ");
}

// --- gear trains ----------------------------------------------------------------

TEST_F(Setup, GearTrainStatusBoxesAndVariatorPairs)
{
    gDadosJogo.gTipoTrem = 3;
    // Panels 2 to 7 start alternately shown and hidden. With one common state, a routine that
    // showed them all or hid them all could pass for one that leaves them alone.
    for (int p = 2; p <= 7; ++p)
        mainFrame().setPanelVisible(p, p % 2 == 0);
    sPreencheStatusJDR();
    EXPECT_EQ(panel(1).text, " Dois estágios  ( Variad. com engr. substituíveis ) ");
    for (int p = 2; p <= 7; ++p)
        EXPECT_EQ(panel(p).visible, p % 2 == 0) << p;  // kind 3 leaves panels 2 to 7
    // The minimum width is set even on panel 5, whose visibility this kind leaves as it was.
    EXPECT_EQ(panel(5).minWidth, 100);
    EXPECT_FALSE(panel(8).visible);
    gDadosJogo.gTipoTrem = 6;
    sPreencheStatusJDR();
    EXPECT_EQ(panel(1).text, " Pinhão e cremalheira ( Função do deslocamento da cremalheira ) ");
    for (int p = 2; p <= 12; ++p)
        EXPECT_FALSE(panel(p).visible);

    // The data box of each kind and variator type.
    const std::pair<int, const char*> kinds[] = {{0, "frmJDR0"}, {1, "frmJDR0"}, {2, "frmJDR2"},
                                                 {3, "frmJDR3"}, {4, "frmJDR4"}, {6, "frmJDR6"}};
    // Kind 5 is absent from this list because its box also depends on the variator type; it has
    // its own table below. nav.clear() before each call makes shown() hold that call's box alone.
    for (auto [k, box] : kinds) {
        nav.clear();
        sMostraTelaJDR(k);
        EXPECT_EQ(nav.shown(), V{box});
    }
    const std::pair<uint8_t, const char*> types[] = {{0, "frmJDRVB1"}, {1, "frmJDRVB1"}, {4, "frmJDRVB2"},
                                                     {6, "frmJDRVB2"}, {5, "frmJDR"}, {9, "frmJDR"}};
    // Types 0 and 1 open frmJDRVB1, types 4 and 6 open frmJDRVB2, and 5 and 9 fall to the plain
    // frmJDR. Type 3 also belongs to frmJDRVB2, as the title check further down shows.
    for (auto [t, box] : types) {
        gDadosJogo.gTipoVariador = t;
        nav.clear();
        sMostraTelaJDR(5);
        EXPECT_EQ(nav.shown(), V{box});
    }
    nav.clear();
    // A kind with no box opens nothing at all, rather than falling back to a default one.
    sMostraTelaJDR(7);
    EXPECT_TRUE(nav.shown().empty());

    gDadosJogo.gTipoVariador = 3;
    gDadosJogo.gTituloVariador = "2x3";
    // Switched off first, so that finding it on afterwards proves that sHabilitaCaixaJDR did it.
    // The same call puts the variator title into label 1 of the box.
    btn("frmJDRVB2", "cmdJDRAltera", 1).enabled = false;
    sHabilitaCaixaJDR();
    EXPECT_EQ(lbl("frmJDRVB2", 1).caption, "2x3");
    EXPECT_TRUE(btn("frmJDRVB2", "cmdJDRAltera", 1).enabled);

    // The group of the chosen pair becomes the current pair.
    gDadosJogo.gModuloGrupo1 = 1;
    gDadosJogo.gModuloGrupo2 = 2;
    gDadosJogo.gModuloGrupo3 = 3;
    struct Pair {
        uint8_t tipo, par;
        float modulo;  // 0: nothing copied
    };
    // Since the modules of the groups are 1, 2 and 3, the expected module is also the group
    // number. In type 9, pair 3 belongs to group 1, pair 4 to group 2 and pair 6 to group 3. Type
    // 3 with pair 6, and type 10, match no group.
    const Pair pairs[] = {{3, 5, 2}, {3, 6, 0}, {9, 3, 1}, {9, 4, 2}, {9, 6, 3}, {1, 7, 1}, {10, 1, 0}, {4, 4, 2}};
    for (const Pair& p : pairs) {
        // Zeroed before each pair so that "nothing copied" can be told from a value left by the
        // previous pair.
        gGeo.gModuloNormal = 0;
        gDadosJogo.gRotuloGrupoVB.clear();
        gDadosJogo.gTipoVariador = p.tipo;
        gDadosJogo.gNumeroPar = p.par;
        sSelecionaParVariador();
        EXPECT_EQ(gGeo.gModuloNormal, p.modulo) << int(p.tipo) << " " << int(p.par);
    }
    gDadosJogo.gTipoVariador = 3;
    gDadosJogo.gNumeroPar = 5;
    // Pair 5 of type 3 belongs to group 2, so the helix angle, its unit and the label of that
    // group must arrive together. The angle is copied as it stands, which is why exact equality of
    // floats holds here.
    gGeo.gAnguloHelice2 = 0.3f;
    gUnidAng.gUnidadeAngHeliceVB2 = 2;
    sSelecionaParVariador();
    EXPECT_EQ(gDadosJogo.gRotuloGrupoVB, "2º VB");
    EXPECT_EQ(gGeo.gAnguloHelice, 0.3f);
    EXPECT_EQ(gUnidAng.gUnidAngHelice, 2);

    gPastas.gSetupJDR = {"3", "2", "0", "1"};
    // The tolerance status fills panels 3 to 6 from the four set-up lines and must not touch the
    // train kind in panel 1; this marker shows whether it did.
    mainFrame().setPanelText(1, "kind");
    sPreencheStatusJDRTol();
    EXPECT_EQ(panel(1).text, "kind");
    EXPECT_EQ(panel(3).text, " LF: Acasal ");
    EXPECT_EQ(panel(4).text, " Gr Funç: N ");
    EXPECT_EQ(panel(5).text, " Gr Ens: A ");
    EXPECT_EQ(panel(6).text, " Protub: Sim ");
    EXPECT_TRUE(panel(6).visible);
    EXPECT_FALSE(panel(7).visible);
}

// The pair chosen of a variator takes its group's transverse pressure angle
// with its module and angles: the search leaves the last group's, which the
// pair's tooth-height box reads (its pointed tip). Groups of 20 deg / 0, 12
// deg / 15 deg and 30 deg / 25 deg (tan 20 = 0.36397, cos 0 = 1; tan 12 =
// 0.21256, cos 15 = 0.96593; tan 30 = 0.57735, cos 25 = 0.90631).
TEST_F(Setup, VariatorPairTakesItsGroupsTransversePressureAngle)
{
    constexpr float kGrau = 3.141592654f / 180;
    gDadosJogo.gAnguloPressaoGrupo1 = 20 * kGrau;
    gGeo.gAnguloHelice1 = 0;
    gDadosJogo.gAnguloPressaoGrupo2 = 12 * kGrau;
    gGeo.gAnguloHelice2 = 15 * kGrau;
    gDadosJogo.gAnguloPressaoGrupo3 = 30 * kGrau;
    gGeo.gAnguloHelice3 = 25 * kGrau;
    // The column holds tan alpha_t, so a row can be checked by hand. Pair 4 of type 9 is in group
    // 2: 0.21256 / 0.96593 = 0.22006. Pair 6 is in group 3: 0.57735 / 0.90631 = 0.63703. Group 1
    // has cos 0 = 1, so its tangent stays 0.36397.
    const struct {
        uint8_t tipo, par;
        double tanAlfaT;  // tan alpha_n / cos beta of the pair's group
    } casos[] = {{9, 1, 0.36397}, {9, 4, 0.21256 / 0.96593}, {9, 6, 0.57735 / 0.90631}, {1, 3, 0.36397}};
    for (const auto& c : casos) {
        // The tangent of 45 degrees is 1, far from every expected value, so a pair that fails to
        // write the angle cannot pass by chance. It is set again for each case, because the call
        // overwrites it.
        gGeo.gAnguloPressaoT = 45 * kGrau;  // the last group the search ran
        gDadosJogo.gTipoVariador = c.tipo;
        gDadosJogo.gNumeroPar = c.par;
        sSelecionaParVariador();
        // The tolerance allows for expected values typed with five decimals and for angles held as
        // float.
        EXPECT_NEAR(std::tan(gGeo.gAnguloPressaoT), c.tanAlfaT, 2e-5) << int(c.tipo) << " pair " << int(c.par);
    }
}

// Follows one rack and pinion through sPreencheCaixaJDR6: first the figures, then the hand of each
// helix, then the values that do not exist when the teeth are straight.
TEST_F(Setup, RackAndPinionTable)
{
    constexpr float kGrau = 3.141592654f / 180;
    gGeo.gNumDentes1 = 20;
    gGeo.gModuloNormal = 2;
    // Agrees with the other inputs: z * m / (2 cos beta) = 20 * 2 / (2 * 0.93969) = 21.28356. The
    // routine is given the radius, so a change to the teeth, module or angle above needs this
    // number changed too, or the expected lead no longer fits.
    gGeo.gRaioRef1 = 21.28356f;
    gGeo.gAnguloHelice = 20 * kGrau;
    gGeo.gAngChanfroCompl = 0;  // axes crossing at 90°
    gGeo.gAnguloHelice2 = 20 * kGrau;
    gGeo.gDirecaoHelice = 0;
    sPreencheCaixaJDR6();
    // Looks the control up at each use, so the same lambda serves after every call of the routine.
    auto cell = [&](int i) { return nav.ctl("frmJDR6", "lblOpcSelecionada", i).caption; };
    EXPECT_EQ(cell(21), "20");
    EXPECT_EQ(cell(26), "2.000");
    EXPECT_EQ(cell(22), "---");
    EXPECT_EQ(cell(0), "6.686");   // 2 pi / cos 20°
    EXPECT_EQ(cell(23), "6.283");  // the normal pitch
    // Worked through: 2 * 21.28356 * 3.14159 = 133.729, divided by tan 20 = 0.36397, gives
    // 367.416.
    EXPECT_EQ(cell(19), "367.416");  // 2 r1 pi / tan 20°
    EXPECT_EQ(cell(28), "20°00'00\"");
    EXPECT_EQ(cell(25), "Direita");
    EXPECT_EQ(cell(27), "Direita");

    // Left-hand pinion whose helix angle is below the complement of the crossing angle.
    gGeo.gDirecaoHelice = 1;
    gGeo.gAngChanfroCompl = 30 * kGrau;
    // Both 10 degrees here and the 20 degrees still in gAnguloHelice lie below the 30 of the
    // complement. The two hands then differ: cell 27 follows gDirecaoHelice, cell 25 shows the
    // opposite one, and the routine also leaves that one in gSentidoHelice1 for later use.
    gGeo.gAnguloHelice2 = 10 * kGrau;
    sPreencheCaixaJDR6();
    EXPECT_EQ(cell(25), "Direita");
    EXPECT_EQ(cell(27), "Esquerda");
    EXPECT_EQ(gGeo.gSentidoHelice1, "Direita");
    // A straight rack and a spur pinion have no hand and no lead.
    gGeo.gAnguloHelice2 = 0;
    // The lead divides by the tangent of the helix angle, which is 0 here, so it has no finite
    // value and the cell shows dashes instead of a number.
    gGeo.gAnguloHelice = 0;
    sPreencheCaixaJDR6();
    EXPECT_EQ(cell(25), "---");
    EXPECT_EQ(cell(27), "---");
    EXPECT_EQ(cell(19), "---");
}

// --- conjugate diameters, tolerances, fit, centre distance --------------------

TEST_F(Setup, ConjugateDiameterRowsOfWheelAndShavingCutter)
{
    // Kind 1 needs two values on the row of button 6 (W and k), so label 7 is halved and label 8
    // shown. Kind 0 has one value and must undo both. The wheel uses button 6 and the shaving
    // cutter button 7, so either can be rebuilt without the other.
    sMontaCaixaDCERoda(1);
    EXPECT_EQ(btn("frmDCE", "cmdDCEAltera", 6).caption, "Dimensão W e k » Roda");
    EXPECT_EQ(lbl("frmDCE", 7).width, 735);
    EXPECT_TRUE(lbl("frmDCE", 8).visible);
    lbl("frmDCE", 8).caption = "3";
    sMontaCaixaDCERoda(0);
    EXPECT_EQ(btn("frmDCE", "cmdDCEAltera", 6).caption, "Espes circ normal » Roda");
    EXPECT_EQ(lbl("frmDCE", 7).width, 1455);
    EXPECT_FALSE(lbl("frmDCE", 8).visible);
    sMontaCaixaDCEShaving(2);
    EXPECT_EQ(btn("frmDCE", "cmdDCEAltera", 7).caption, "Dimensão M e DM » Shaving");
    EXPECT_TRUE(lbl("frmDCE", 10).visible);
    nav.host().controls.clear();
    // Kinds outside the table, above it or negative, must leave the box alone; the emptied control
    // list shows that no control was touched.
    sMontaCaixaDCERoda(3);
    sMontaCaixaDCEShaving(-1);
    EXPECT_TRUE(nav.host().controls.empty());
}

TEST_F(Setup, ToleranceFitAndCentreDistanceStatus)
{
    // Three ways to read a line: "2" is looked up and gives N, " 1" with its blank is not
    // recognised and empties the panel, and the quality of the Master wheel is inserted as it is,
    // so an empty line still leaves the heading with two blanks at the end.
    gPastas.gSetupTOL = {"2", " 1", ""};
    sPreencheStatusTOL();
    EXPECT_EQ(panel(1).text, " Grupo de Função: N ");
    EXPECT_EQ(panel(2).text, "");
    EXPECT_EQ(panel(3).text, " Qualidade da roda Master:  ");
    EXPECT_TRUE(panel(3).visible);
    EXPECT_FALSE(panel(4).visible);

    // The temperatures are written without needless decimals: 20 gives "20" and 22.5 gives "22.5".
    gDadosAjuste.gTempRodaMedia = 20;
    gDadosAjuste.gTempCaixaMedia = 22.5f;
    gDadosAjuste.gTempCaixaMax = 60;
    // The slots do not run in panel order: 108 is the driving wheel (panel 4), 109 the driven
    // wheel (panel 5) and 106 the housing (panel 6).
    gDadosProjeto[108] = "Aço";
    gDadosProjeto[109] = "F°F°";
    gDadosProjeto[106] = "Metal leve";
    sPreencheStatusAjuste();
    EXPECT_EQ(panel(1).text, " Tr no IMD: 20°C ");
    EXPECT_EQ(panel(2).text, " Tc no IMD: 22.5°C ");
    EXPECT_EQ(panel(3).text, " Tc máx: 60°C ");
    EXPECT_EQ(panel(4).text, " Mat motora: Aço ");
    EXPECT_EQ(panel(5).text, " Mat movida: F°F° ");
    EXPECT_EQ(panel(6).text, " Mat caixa: Metal leve ");
    EXPECT_TRUE(panel(6).visible);
    EXPECT_FALSE(panel(7).visible);

    struct Row {
        uint8_t funcao, tipo;
        bool dois;
        const char *caption, *p1, *p4;
    };
    // Functions 0 and 2 need two values, so label 6 is halved to 735 and label 7 shown; the others
    // need one. Function 8 has to follow function 3, because it keeps that caption while emptying
    // panel 1. Function 0 gives "Irrelevante" although its type is 1.
    const Row rows[] = {
        {0, 1, true, "Fator de deslocamento do perfil", " Função de x1 e x2 ",
         " Tipo de transmissão: Irrelevante para o cálculo "},
        {1, 1, false, "Somatória de x1 e x2  (x1+x2)", " Função de x1 + x2 ", " Tipo de transmissão: Para mais veloz "},
        {2, 0, true, "Espessuras circulares normais", " Função das Espessuras circulares normais dos dentes ",
         " Tipo de transmissão: Para mais lento ou 1:1 "},
        {3, 0, false, "Propriedade de engrenamento", " Função da Propriedade de engrenamento ",
         " Tipo de transmissão: Para mais lento ou 1:1 "},
        {8, 0, false, "Propriedade de engrenamento", "", " Tipo de transmissão: Para mais lento ou 1:1 "},
    };
    gDadosTol.gGrupoQualidadeA = 2;
    gDadosTol.gClasseIso = 9;
    // Hidden before the loop: the routine must still write the text of panel 4 for each row
    // without bringing the panel back.
    mainFrame().setPanelVisible(4, false);
    for (const Row& r : rows) {
        gOpcoes.gFuncaoPar = r.funcao;
        gOpcoes.gTipoTransmissao = r.tipo;
        sMontaCaixaDadosDistCen();
        EXPECT_EQ(btn("frmA", "cmdAAltera", 5).caption, r.caption) << int(r.funcao);
        EXPECT_EQ(lbl("frmA", 6).width, r.dois ? 735 : 1455);
        EXPECT_EQ(lbl("frmA", 7).visible, r.dois);
        EXPECT_EQ(panel(1).text, r.p1);
        EXPECT_EQ(panel(4).text, r.p4);
    }
    EXPECT_EQ(panel(2).text, " Qualidade = 7 ou 8 ou 9 ");
    EXPECT_EQ(panel(3).text, " Série de Aa = 9 js ");
    EXPECT_FALSE(panel(4).visible);  // the switch's visibility is kept
    EXPECT_FALSE(panel(5).visible);
}

// --- diameters and angles -------------------------------------------------------

TEST_F(Setup, DiameterBoxByOption)
{
    // The routine moves just some of the labels and relies on the others standing where the form
    // put them, so the model needs these places first. Label 7, for example, starts at 7 * 255 =
    // 1785.
    for (int i = 0; i <= 8; ++i) {  // the design: label i on row i
        auto& l = lbl("frmD", i);
        l.left = 2475;
        l.top = 255 * i;
        l.width = 1455;
    }
    gOpcoes.gOpcaoDiametros = 7;
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(captions("frmD", "cmdDAltera", 1, 8), (V{"Número de dentes", "Distância entre centros", "-", "-", "-",
                                                       "-", "-", "-"}));
    EXPECT_EQ(lbl("frmD", 1).width, 735);
    EXPECT_EQ(places("frmD", 2, 4), (V{"3210,255,720", "2475,510,1455", "-"}));
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(btn("frmD", "cmdDAltera", i).enabled);

    // Two pairs at once, labels 1 and 2 and labels 6 and 7. The right half of the second pair is
    // 735 wide, not the 720 of the first; the expected text keeps this difference.
    gOpcoes.gOpcaoDiametros = 9;
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(places("frmD", 1, 8), (V{"2475,255,735", "3210,255,720", "2475,510,1455", "2475,765,1455",
                                       "2475,1020,1455", "2475,1275,735", "3210,1275,735", "2475,1530,1455"}));
    EXPECT_EQ(btn("frmD", "cmdDAltera", 6).caption, "Diâm útil de cab da roda conj");

    gOpcoes.gOpcaoDiametros = 0;  // back to one column
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(places("frmD", 1, 4), (V{"2475,255,1455", "2475,510,1455", "2475,765,1455", "-"}));
    // Label 7 is hidden under option 0, so places would give just "-". Its left and top are read
    // directly to show that it left the right-hand column and went back to its design row, ready
    // for the next option.
    EXPECT_EQ(lbl("frmD", 7).left, 2475);
    EXPECT_EQ(lbl("frmD", 7).top, 1785);

    gOpcoes.gOpcaoDiametros = 12;
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(captions("frmD", "cmdDAltera", 1, 3),
              (V{"Número de dentes", "Dimensão sobre cristas", "Espessura cordal de cabeça"}));
    gOpcoes.gOpcaoDiametros = 3;
    sMontaCaixaDadosDiametros();
    gOpcoes.gOpcaoDiametros = 8;
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(captions("frmD", "cmdDAltera", 5, 8), (V{"Fator de deslocamento do perfil", "Diâmetro de cabeça",
                                                       "Ângulo do chanfro de cabeça", "Comprim do chanfro de cabeça"}));
    gOpcoes.gOpcaoDiametros = 0;
    sMontaCaixaDadosDiametros();
    EXPECT_FALSE(btn("frmD", "cmdDAltera", 7).visible);
    EXPECT_EQ(btn("frmD", "cmdDAltera", 7).caption, "Ângulo do chanfro de cabeça");  // last caption kept

    // An option outside the table hides every step from 1 to 8. The angle box does the opposite
    // and shows them all, so the two routines cannot share one fallback.
    gOpcoes.gOpcaoDiametros = 20;
    sMontaCaixaDadosDiametros();
    EXPECT_EQ(captions("frmD", "cmdDAltera", 1, 8), (V{"-", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(Setup, OptionStatusTexts)
{
    // Pairs each status routine with a small setter for the option it reads. The setters capture
    // nothing, so they convert to plain function pointers, and the casts follow the width of each
    // option field.
    struct Row {
        void (*routine)();
        void (*option)(int);
        int value;
        const char* text;
    };
    const Row rows[] = {
        {sPreencheStatusDiametros, [](int v) { gOpcoes.gOpcaoDiametros = int16_t(v); }, 8,
         " Diâmetro Útil de cabeça "},
        {sPreencheStatusDiametros, [](int v) { gOpcoes.gOpcaoDiametros = int16_t(v); }, 13,
         " Diâmetro de pé em função da dimensão sobre raízes "},
        {sPreencheStatusAngulos, [](int v) { gOpcoes.gOpcaoAngulos = uint8_t(v); }, 1,
         " Ângulo de perfil transversal sobre o diâmetro de ref. "},
        {sPreencheStatusAngulos, [](int v) { gOpcoes.gOpcaoAngulos = uint8_t(v); }, 7,
         " Ângulo de hélice sobre o diâmetro de ref., função do ângulo de hélice sobre um círculo qualquer"},
        {sPreencheStatusEspes, [](int v) { gOpcoes.gOpcaoEspes = uint8_t(v); }, 5,
         " Dimensão circular normal do vão em função da dimensão M (entre esferas) "},
        {sPreencheStatusDeslPerfil, [](int v) { gOpcoes.gOpcaoDesloc = uint8_t(v); }, 4,
         " Somatória dos fatores de deslocamentos dos perfís em função da distância entre centros (x1 + x2)"},
        {sPreencheStatusDimW, [](int v) { gOpcoes.gOpcaoDimW = uint8_t(v); }, 2,
         " Dimensão W (sobre k dentes) em função da dimensão W (sobre q dentes) "},
    };
    for (const Row& r : rows) {
        mainFrame().reset();
        // Panel 1 is hidden after the reset so that writing its text can be told apart from
        // showing it.
        mainFrame().setPanelVisible(1, false);
        r.option(r.value);
        r.routine();
        EXPECT_EQ(panel(1).text, r.text);
        EXPECT_EQ(panel(1).minWidth, 100);
        EXPECT_FALSE(panel(1).visible);  // its visibility is not changed
        for (int p = 2; p <= 12; ++p)
            EXPECT_FALSE(panel(p).visible);
        // An option outside the table leaves the text.
        r.option(99);
        // Second run with 99, which fits even the 8-bit options and has no text in these tables.
        // The text from the first run must survive, since there is no reset in between.
        r.routine();
        EXPECT_EQ(panel(1).text, r.text);
    }
    // Option 3 takes its text from the sub-option as well, and gives the same words that
    // sMontaCaixaDadosAngDesl writes to this panel.
    gOpcoes.gOpcaoAngulos = 3;
    gOpcoes.gOpcaoCalculoAng = 1;
    sPreencheStatusAngulos();
    EXPECT_EQ(panel(1).text, " Ângulo de hélice sobre o diâmetro de base aproximado");
}

// --- thickness, span and over-ball ---------------------------------------------

TEST_F(Setup, ThicknessBoxAndToothing)
{
    // Option 1 comes first because it shows seven steps; option 0 then has to hide buttons 6 and 7
    // and label 7 again instead of finding them hidden.
    sMontaCaixaDadosEspes(1);
    sMontaCaixaDadosEspes(0);
    EXPECT_EQ(captions("frmEspes", "cmdEspesAltera", 1, 7),
              (V{"Módulo normal", "Angulo de perfil normal", "Fator de deslocamento do perfil", "Afastamento Anse",
                 "Tolerância Tsn", "-", "-"}));
    EXPECT_FALSE(lbl("frmEspes", 7).visible);
    sMontaCaixaDadosEspes(1);
    EXPECT_EQ(captions("frmEspes", "cmdEspesAltera", 1, 7),
              (V{"Número de dentes", "Módulo normal", "Angulo de hélice", "Angulo de perfil normal",
                 "Fator de deslocamento do perfil", "Número k de dentes a medir", "Dimensão W (sobre k dentes)"}));
    EXPECT_TRUE(lbl("frmEspes", 7).visible);
    for (int i = 0; i <= 7; ++i)
        EXPECT_FALSE(btn("frmEspes", "cmdEspesAltera", i).enabled);
    // The toothing is state kept in gOpcoes.gExt: after options 5 and 1 it reads "Int", and option
    // 2 turns it to "Ext". sPreencheStatusDimM words its text by this value, so the order of the
    // calls shows outside this box.
    sMontaCaixaDadosEspes(5);
    sMontaCaixaDadosEspes(1);
    EXPECT_EQ(gOpcoes.gExt, "Int");
    sMontaCaixaDadosEspes(2);
    EXPECT_EQ(gOpcoes.gExt, "Ext");
    sMontaCaixaDadosEspes(3);
    // A copy of the text, not a reference to the control: option 4 runs next on the same button,
    // and a reference would compare the caption with itself.
    const std::string seis = btn("frmEspes", "cmdEspesAltera", 6).caption;
    sMontaCaixaDadosEspes(4);
    EXPECT_EQ(btn("frmEspes", "cmdEspesAltera", 6).caption, seis);
    EXPECT_EQ(btn("frmEspes", "cmdEspesAltera", 7).caption, "Diâmetro de cabeça efetivo");
}

TEST_F(Setup, SpanBoxRowsByOption)
{
    // Each call here starts from the layout of the one before. Option 1 pairs labels 6 and 7,
    // option 3 moves the pair to 7 and 8 and brings in label 9, and option 0 leaves three plain
    // rows. Button 8, hidden by option 1, must be visible again at the end.
    sMontaCaixaDadosDimW(2);
    sMontaCaixaDadosDimW(1);
    EXPECT_FALSE(btn("frmW", "cmdWAltera", 8).visible);
    EXPECT_EQ(places("frmW", 6, 9), (V{"2475,1530,735", "3210,1530,720", "2475,1785,1455", "-"}));
    sMontaCaixaDadosDimW(3);
    EXPECT_EQ(places("frmW", 6, 9), (V{"2475,1530,1455", "2475,1785,735", "3210,1785,720", "2475,2040,1455"}));
    EXPECT_EQ(btn("frmW", "cmdWAltera", 7).caption, "Dimensão M (sobre esferas)");
    sMontaCaixaDadosDimW(0);
    EXPECT_EQ(places("frmW", 6, 9), (V{"2475,1530,1455", "2475,1785,1455", "2475,2040,1455", "-"}));
    EXPECT_TRUE(btn("frmW", "cmdWAltera", 8).visible);
}

TEST_F(Setup, OverBallBoxByOptionAndToothing)
{
    // The box takes the kind of toothing from this option button (selected means external), while
    // the status text below takes it from gOpcoes.gExt. A test of both has to set both.
    nav.ctl("frmMFuncao", "optMTipo", 0).selected = true;
    sMontaCaixaDadosDimM(3);
    EXPECT_EQ(captions("frmM", "cmdMAltera", 6, 8),
              (V{"Diâmetro DM2 das esferas", "Dimensão M (sobre esferas)", "Diâmetro DM1 das esferas"}));
    sMontaCaixaDadosDimM(4);  // the rack after option 3
    EXPECT_EQ(captions("frmM", "cmdMAltera", 1, 8),
              (V{"-", "Módulo normal", "-", "Ângulo de perfil normal", "Espes do dentes sobre a LR",
                 "Diâmetro do pino para medição", "-", "Dist entre apoio do instrum à LR"}));
    // Indexed by button number. The zeros stand for buttons the loop does not check. The five rack
    // steps close up from row 1: buttons 2, 4, 5, 6 and 8 land on 255, 510, 765, 1020 and 1275.
    const int tops[] = {0, 0, 255, 0, 510, 765, 1020, 0, 1275};
    for (int b : {2, 4, 5, 6, 8})
        EXPECT_EQ(btn("frmM", "cmdMAltera", b).top, tops[b]) << b;
    EXPECT_EQ(lbl("frmM", 9).top, 1275);
    EXPECT_FALSE(lbl("frmM", 8).visible);
    EXPECT_FALSE(nav.ctl("frmMFuncao", "fraExtInt").enabled);
    // Leaving the rack must put every button back on its own row, 255 * b, and give back the
    // choice between external and internal, which the rack had switched off.
    sMontaCaixaDadosDimM(0);
    for (int b = 0; b <= 8; ++b)
        EXPECT_EQ(btn("frmM", "cmdMAltera", b).top, 255 * b) << b;
    EXPECT_TRUE(nav.ctl("frmMFuncao", "fraExtInt").enabled);

    // Internal toothing.
    nav.ctl("frmMFuncao", "optMTipo", 0).selected = false;
    sMontaCaixaDadosDimM(2);
    EXPECT_EQ(captions("frmM", "cmdMAltera", 6, 7), (V{"Número q consecut de vãos", "Dimensão W sobre q vão"}));
    gOpcoes.gExt = "Int";
    gOpcoes.gOpcaoDimM = 2;
    sPreencheStatusDimM();
    EXPECT_EQ(panel(1).text, " Dimensão M (entre esferas) em função da dimensão W (entre q vãos) ");
    // A rack has no internal form, so its text must be the same under "Int" and "Ext". The first
    // text is copied before the toothing changes.
    gOpcoes.gOpcaoDimM = 4;
    sPreencheStatusDimM();
    const std::string rack = panel(1).text;
    gOpcoes.gExt = "Ext";
    sPreencheStatusDimM();
    EXPECT_EQ(panel(1).text, rack);
}

// --- machining time --------------------------------------------------------------

TEST_F(Setup, MachiningTimeLayouts)
{
    // Gives one character per control, '1' for shown, in index order. The first letter of arr
    // alone decides: 'c' reads the buttons, anything else the labels.
    auto shown = [&](const char* arr, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (arr[0] == 'c' ? btn("frmTempo", "cmdTempoAltera", i) : lbl("frmTempo", i)).visible ? '1' : '0';
        return s;
    };
    sMontaCaixaDadosTempo(1);
    EXPECT_EQ(shown("cmd", 12), "111111111111");
    EXPECT_EQ(shown("lbl", 17), "11111111111111111");
    EXPECT_EQ(places("frmTempo", 13, 14), (V{"2475,2295,735", "3210,2295,720"}));
    EXPECT_FALSE(nav.ctl("frmTempoFuncao", "fraTipoAvanco").enabled);
    // Set before the call, which reads it to prepare the direction options of the shaving layout.
    gDadosTempo.gDirecaoMesa = 2;
    sMontaCaixaDadosTempo(2);
    EXPECT_EQ(shown("cmd", 12), "111111100000");
    EXPECT_EQ(shown("lbl", 17), "11111110000000000");
    EXPECT_TRUE(nav.ctl("frmTempoFuncao", "optDirecao", 2).enabled);

    gDadosTempo.gTipoAvanco = 1;
    sMontaCaixaDadosTempo(0);
    EXPECT_TRUE(nav.ctl("frmTempoFuncao", "optTipoAv", 1).selected);
    // Compare the mark in this caption with the one after sMontaCaixaTempoFerram(0) below, "»"
    // here and "-" there: two routines write the same button, and the last one called wins.
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 6).caption, "Avanço » 1º e 2º passes");
    sMontaCaixaTempoFerram(1);
    EXPECT_EQ(shown("cmd", 12), "111111110000");
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 7).caption, "Tempos: passivo + manual");
    // A second pass count is asked for with tool 2: it takes button 7 and pushes the times down to
    // button 8, so the meaning of button 7 depends on the tool. Tool 0 also switches the frame of
    // tool types off.
    sMontaCaixaTempoFerram(2);
    EXPECT_EQ(shown("cmd", 12), "111111111000");
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 7).caption, "Nº total de passes");
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 8).caption, "Tempos: passivo + manual");
    EXPECT_TRUE(nav.ctl("frmTempoFuncao", "fraTipoFerram").enabled);
    sMontaCaixaTempoFerram(0);
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 6).caption, "Avanço - 1º e 2º passes");
    EXPECT_FALSE(nav.ctl("frmTempoFuncao", "fraTipoFerram").enabled);

    gDadosTempo.gDirecaoMesa = 0;
    // With table direction 0, button 7 asks for the table angle. Labels 3 and 4 share the row at
    // 510, so label 5 stands on 765.
    sMontaCaixaTempoShaving();
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 7).caption, "Angulo da mesa");
    EXPECT_EQ(places("frmTempo", 3, 5), (V{"2475,510,735", "3210,510,720", "2475,765,1455"}));
    EXPECT_EQ(btn("frmTempo", "cmdTempoAltera", 9).caption, "Tempos » passivos + manual");
}

TEST_F(Setup, MachiningTimeStatusAndSlots)
{
    // Besides the panels, the routine stores its choices as text in the project slots: the table
    // direction goes to slot 60 and the workpiece shape to slot 94, here "1" and "0".
    gDadosTempo.gOperacaoTempo = 2;
    gDadosTempo.gDirecaoMesa = 1;
    gDadosTempo.gFormatoPeca = 0;
    sPreencheStatusTempo();
    EXPECT_EQ(panel(1).text, " Operação: Rasqueteamento (Shaving) ");
    EXPECT_EQ(panel(2).text, " Direção da mesa: Longitudinal ");
    EXPECT_EQ(panel(3).text, " Formato da peça: Disco ");
    EXPECT_EQ(gDadosProjeto[60], "1");
    EXPECT_EQ(gDadosProjeto[94], "0");
    EXPECT_EQ(lbl("frmTempo", 0).caption, "Barra de Status");

    gDadosTempo.gOperacaoTempo = 0;
    gDadosTempo.gTipoAvanco = 0;
    // A marker: with feed type 0 there is no tool type to store, so slot 180 must keep what it
    // held while slot 179 takes the feed type.
    gDadosProjeto[180] = "x";
    sPreencheStatusTempo();
    EXPECT_EQ(panel(1).text, " Operação: Fresamento (Hobbing) ");
    EXPECT_EQ(panel(2).text, " Tipo de avanço: Axial ");
    EXPECT_FALSE(panel(3).visible);
    EXPECT_EQ(gDadosProjeto[179], "0");
    EXPECT_EQ(gDadosProjeto[180], "x");
    // Feed type 2 does bring in a tool type: panel 3 is shown again and slot 180 is now
    // overwritten with "1".
    gDadosTempo.gTipoAvanco = 2;
    gDadosTempo.gTipoFerramenta = 1;
    sPreencheStatusTempo();
    EXPECT_EQ(panel(3).text, " Tipo de ferramenta: Bits ");
    EXPECT_TRUE(panel(3).visible);
    EXPECT_EQ(gDadosProjeto[180], "1");
    gDadosTempo.gOperacaoTempo = 1;
    sPreencheStatusTempo();
    EXPECT_EQ(panel(1).text, " Operação: Aplainamento (Shaper) ");
    EXPECT_FALSE(panel(2).visible);
}

// --- involutometry -----------------------------------------------------------------

TEST_F(Setup, ReferenceProfileCode)
{
    struct Row {
        uint8_t chanfro, sem, tangente, paralela, sobremetal;
        int codigo;
    };
    // Codes 1 to 6 are with chamfering and 7 to 12 without; inside each half come no protuberance,
    // tangent and parallel, two codes each. Stock gives the lower code of the first two pairs but
    // the higher one for parallel: 5 and 11 are without stock, 6 and 12 with it. The two rows
    // without a match must follow code 12, since they expect it to remain.
    const Row rows[] = {
        {1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 2},  {1, 0, 1, 0, 1, 3},  {1, 0, 1, 0, 0, 4},
        {1, 0, 0, 1, 0, 5}, {1, 0, 0, 1, 1, 6},  {0, 1, 0, 0, 1, 7},  {0, 1, 0, 0, 0, 8},
        {0, 0, 1, 0, 1, 9}, {0, 0, 1, 0, 0, 10}, {0, 0, 0, 1, 0, 11}, {0, 0, 0, 1, 1, 12},
        {0, 0, 0, 0, 0, 12},  // no row matches: the former code stays
        {1, 0, 1, 1, 0, 12},
    };
    for (const Row& r : rows) {
        gPerfilRef.gCaracolChanfrar = r.chanfro;
        gPerfilRef.gSemProtuberancia = r.sem;
        gPerfilRef.gProtubTangente = r.tangente;
        gPerfilRef.gProtubParalela = r.paralela;
        gPerfilRef.gSobremetal = r.sobremetal;
        sCodificaPerfilRef();
        EXPECT_EQ(gDadosInv.gTipoPerfilFerr, r.codigo);
    }
}

TEST_F(Setup, ReferenceProfileBoxAndStatus)
{
    // Also checks that button and label of the same index agree in visibility and top, so one list
    // can stand for both. A top of 2040 gives "8".
    auto rows = [&] {
        V out;
        for (int i = 0; i <= 16; ++i) {
            const auto& b = btn("frmPermuta", "cmdPermutaAltera", i);
            const auto& l = lbl("frmPermuta", i);
            EXPECT_EQ(b.visible, l.visible) << i;
            EXPECT_EQ(b.top, l.top) << i;
            out.push_back(b.visible ? std::to_string(b.top / 255) : "-");
        }
        return out;
    };
    // One letter per picture, in index order: 'Y' where the background is 65535, 'O' for any other
    // colour. It shows which pictures the routine marked.
    auto colours = [&] {
        std::string s;
        for (int i = 0; i < 5; ++i)
            s += nav.ctl("frmProtubFuncao", "pctProtub", i).backColor == 65535 ? 'Y' : 'O';
        return s;
    };
    // Code 8: no chamfering, no protuberance, no stock.
    gPerfilRef = {};
    // The flags alone are set; the box routine works out the code itself before laying out the
    // rows, as the check of gTipoPerfilFerr shows. Steps 10 to 14 are hidden, so step 15 moves up
    // to row 10.
    gPerfilRef.gSemProtuberancia = 1;
    sMontaCaixaPerfilRef();
    EXPECT_EQ(gDadosInv.gTipoPerfilFerr, 8);
    EXPECT_EQ(rows(), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "-", "-", "-", "-", "10", "-"}));
    EXPECT_EQ(colours(), "OYOOO");
    // Code 9: the protuberance right below step 9.
    gPerfilRef.gSemProtuberancia = 0;
    gPerfilRef.gProtubTangente = 1;
    gPerfilRef.gSobremetal = 1;
    sMontaCaixaPerfilRef();
    EXPECT_EQ(rows(), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "-", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(colours(), "OOYOY");
    // Code 2.
    gPerfilRef = {};
    // Chamfering adds steps 10 and 11; without a protuberance steps 12 to 14 stay hidden, and step
    // 15 follows on row 12.
    gPerfilRef.gCaracolChanfrar = 1;
    gPerfilRef.gSemProtuberancia = 1;
    sMontaCaixaPerfilRef();
    EXPECT_EQ(rows(),
              (V{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "-", "-", "-", "12", "-"}));
    // No match with code 0: all seventeen steps on their rows, the colours unchanged.
    gPerfilRef = {};
    // The code is cleared by hand because flags that match no row keep the former one, here 2. The
    // picture colours expected below are likewise those left by code 2.
    gDadosInv.gTipoPerfilFerr = 0;
    sMontaCaixaPerfilRef();
    EXPECT_EQ(rows(), (V{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(colours(), "YYOOO");

    // Status: a parallel protuberance without chamfering.
    gPerfilRef.gProtubParalela = 1;
    // Starts at 0 so that the 2 found afterwards must come from the status routine, which stores
    // the kind of protuberance besides writing its text.
    gDadosInv.gProtuberancia = 0;
    sPreencheStatusInv();
    EXPECT_EQ(panel(1).text, " Caracol para chanfrar: Não ");
    EXPECT_EQ(panel(2).text, " Protuberância: Tipo paralela ");
    EXPECT_EQ(panel(3).text, " Sobremetal: Não ");
    EXPECT_EQ(gDadosInv.gProtuberancia, 2);
    EXPECT_EQ(panel(2).minWidth, 100);
    EXPECT_FALSE(panel(4).visible);
    // No protuberance option chosen: panel 2 and the value keep what they had.
    gPerfilRef.gProtubParalela = 0;
    sPreencheStatusInv();
    EXPECT_EQ(panel(2).text, " Protuberância: Tipo paralela ");
    EXPECT_EQ(gDadosInv.gProtuberancia, 2);
}
