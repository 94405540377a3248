// What "&OK" of the older pair input boxes stores: each box's typed values go
// to the program-wide record and the project slots through one core function;
// the cases walk the modules and layouts whose writes differ.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/pair/DiameterBoxes.h"
#include "core/pair/PairDialogs.h"
#include "core/math/PairDiameters.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/DialogFrame.h"
#include "support/Recording.h"
#include "support/SpurPair.h"

using namespace zarv;
using namespace zarv::dialogs;

namespace {

// Returns a reference into the project slots, so markSlots can assign through it and the checks
// read the same string back.
std::string& slotPairOkEffects(int i) { return gDadosProjeto[static_cast<std::size_t>(i)]; }

// Marks the slots a box may write, so a slot left alone shows as "-".
void markSlots(std::initializer_list<int> slots)
{
    // The marker also tells an untouched slot from one cleared on purpose: a slot emptied or
    // blanked by the OK no longer reads "-".
    for (int i : slots)
        slotPairOkEffects(i) = "-";
}

} // namespace

// ---------------------------------------------------------------------------
// Both maximum thicknesses (frmEspessuras)

TEST(EspessurasOk, ThicknessesSeriesAndToolRadiiByLayout)
{
    // One row per module. The series numbers are looked up as two-character texts padded with a
    // blank: 0 gives "a ", 3 "bc", 7 "e ", 10 "h ", and -1 gives two blanks.
    const struct {
        const char* modulo;
        bool par;
        float afast1, afast2;  // -1: no series clicked (the pair layout keeps the allowance, the lists' none)
        int16_t serie1, serie2;
        const char* s1;
        const char* s2;
        bool raios;  // slots 154, 155 written
    } cases[] = {
        {"ccc", true, 40, -1, 7, -1, "e ", "  ", true},
        {"cgc", true, -1, -1, 3, 10, "bc", "h ", true},
        {"DistCen", false, 40, 250, 7, 0, "e ", "a ", false},
        {"DeslPerfil", false, -1, -1, -1, -1, "  ", "  ", false},
        {"Angulos", true, -1, -1, -1, -1, "  ", "  ", false},  // no row: the values still go
    };
    for (const auto& c : cases) {
        // The environment comes first, then the pair, then the values set by hand. spurPair writes
        // the same program-wide record, so the starting values below must follow it or they could
        // be overwritten.
        test::TestEnvironment env;
        test::spurPair(30, 3);
        gModulo = c.modulo;
        // 7 is neither an allowance of the table nor 0, so the checks can tell three outcomes
        // apart: replaced, kept and set to zero.
        gGeo.gAfastamento1 = gGeo.gAfastamento2 = 7;
        gGeo.gEspessuraTeorica1 = gGeo.gEspessuraTeorica2 = 1;
        markSlots({5, 6, 154, 155, 169, 170});
        // Fractions a double would keep and a single rounds: the slots hold the single.
        const float sn1 = static_cast<float>(4.6712345678);
        const float sn2 = static_cast<float>(4.5298765432);
        // The returned pointer is the table row of the module, and null when the module has none.
        // A null result is an expected outcome here, so the checks after it must not dereference
        // r.
        const OkEspessurasRow* r = sOkEspessuras({sn1, sn2, c.par, c.afast1, c.afast2, c.serie1, c.serie2});
        const std::string nome = c.modulo;
        EXPECT_EQ(r != nullptr, nome != "Angulos") << nome;
        // Exact equality is intended: the values are already singles when handed over, so any
        // detour through another formula or rounding would show.
        EXPECT_EQ(gGeo.gEspessura1, sn1) << nome;
        EXPECT_EQ(gGeo.gEspessura2, sn2) << nome;
        EXPECT_EQ(slotPairOkEffects(169), slotText(sn1)) << nome;
        EXPECT_EQ(slotPairOkEffects(170), slotText(sn2)) << nome;
        // With no series clicked the slot is still written, with two blanks. An expected "  "
        // therefore differs from the marker "-", which would mean that nothing was stored.
        EXPECT_EQ(slotPairOkEffects(5), c.s1) << nome;
        EXPECT_EQ(slotPairOkEffects(6), c.s2) << nome;
        EXPECT_EQ(gDadosTol.gSerieAfast1, c.s1) << nome;
        EXPECT_EQ(gDadosTol.gSerieAfast2, c.s2) << nome;
        // An allowance of 0 or more is stored as it is. With -1 a pair layout keeps the 7 set
        // above and the other layouts get 0: "ccc" ends with 40 and 7, "DistCen" with 40 and 250,
        // "DeslPerfil" with 0 and 0.
        EXPECT_EQ(gGeo.gAfastamento1, c.afast1 >= 0 ? c.afast1 : c.par ? 7 : 0) << nome;
        EXPECT_EQ(gGeo.gAfastamento2, c.afast2 >= 0 ? c.afast2 : c.par ? 7 : 0) << nome;
        if (c.par) {
            // espessuraTeorica counts the members from 0, while the record numbers them 1 and 2.
            // It is called after the OK, so it works on the state that the OK left behind.
            EXPECT_EQ(gGeo.gEspessuraTeorica1, espessuraTeorica(0)) << nome;
            EXPECT_EQ(gGeo.gEspessuraTeorica2, espessuraTeorica(1)) << nome;
        } else {
            // Outside the pair layouts the theoretical thickness is not derived, so the 1 set
            // before the OK must survive.
            EXPECT_EQ(gGeo.gEspessuraTeorica1, 1) << nome;
        }
        // The radii do not follow the pair layout alone: "Angulos" has par true but no row, and
        // its two radius slots stay marked.
        if (c.raios) {
            EXPECT_EQ(slotPairOkEffects(154), slotText(gPerfilRef.gRaioCrista1)) << nome;
            EXPECT_EQ(slotPairOkEffects(155), slotText(gPerfilRef.gRaioCrista2)) << nome;
        } else {
            EXPECT_EQ(slotPairOkEffects(154), "-") << nome;
            EXPECT_EQ(slotPairOkEffects(155), "-") << nome;
        }
    }
}

// ---------------------------------------------------------------------------
// Profile-shift coefficients (frmX)

TEST(XOk, ShiftsLimitsAndCentreDistanceByModule)
{
    const struct {
        const char* modulo;
        uint8_t trem;
        bool doisValores;    // x2 taken from the second field
        bool distFuncionamento;  // sDistCentrosFuncionamento
        bool distCremalheira;    // kind 6: fDistCentrosX
    } cases[] = {
        {"cgc", 0, true, true, false},        {"DistCen", 0, true, true, false},
        {"Recobrim", 0, true, false, false},  {"jdr", 6, true, false, true},
        {"DeslPerfil", 0, false, false, false},
    };
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        // 0.125 is exact in binary, so a shift that is left alone compares equal without a
        // tolerance.
        gGeo.gDesloc2 = 0.125f;
        gGeo.gDistCentros = 1;
        // The expectations below rest on this answer, so a mismatch ends the whole test at this
        // row instead of going on with misleading failures.
        ASSERT_EQ(fXDoisValores(), c.doisValores) << c.modulo;
        // A double the single rounds: x1 keeps the single.
        const double x1 = 0.3123456789, x2 = -0.2;
        sOkX(nullptr, nullptr, x1, x2);
        const std::string nome = c.modulo;
        EXPECT_EQ(gGeo.gDesloc1, static_cast<float>(x1)) << nome;
        // The -0.2 is handed over in each case, but "DeslPerfil" must ignore it and keep 0.125.
        EXPECT_EQ(gGeo.gDesloc2, c.doisValores ? static_cast<float>(x2) : 0.125f) << nome;
        EXPECT_EQ(slotPairOkEffects(39), slotText(static_cast<float>(x1))) << nome;
        // Slot 40 follows the record and not the argument: for "DeslPerfil" it receives the text
        // of the kept 0.125, so the slot is written even when x2 is not taken.
        EXPECT_EQ(slotPairOkEffects(40), slotText(gGeo.gDesloc2)) << nome;
        const double zv = gGeo.gNumDentes1;  // spur: the virtual teeth are the teeth
        EXPECT_NEAR(gGeo.gNumDentesVirtual1, zv, 1e-4) << nome;
        // Three outcomes for the centre distance: the rack takes it from fDistCentrosX, modules
        // without a derived distance keep the 1 set above, and the others work it out. In the last
        // case the shifts add up to about 0.112, so the result must exceed the unshifted 2 * (20 +
        // 40) / 2 = 60.
        if (c.distCremalheira)
            EXPECT_EQ(gGeo.gDistCentros, fDistCentrosX(gGeo.gDesloc1, gGeo.gDesloc2, gGeo.gAnguloPressaoT)) << nome;
        else if (!c.distFuncionamento)
            EXPECT_EQ(gGeo.gDistCentros, 1) << nome;
        else  // 20 + 40 teeth of module 2 with x1 + x2 > 0 move apart
            EXPECT_GT(gGeo.gDistCentros, 60) << nome;
    }
}

TEST(XOk, SuggestionAndFocusLimitsAreKept)
{
    test::TestEnvironment env;
    test::spurPair(20, 2);
    gModulo = "cgc";
    SugestaoX s;
    s.padrao = 0.25f;
    s.alfaN = 0.3490659f;
    LimitesX l;
    // On a spur pair the transverse angle equals the normal one. 0.36 differs from the 0.3490659
    // above, so a swapped or recalculated angle would be noticed.
    l.alfaT = 0.36f;
    l.d1 = 41.5f;
    l.calculo.inferior = -0.4123;
    // Cleared so that the angle checked after the OK can only have come from the suggestion.
    gGeo.gAnguloPressao = 0;
    sOkX(&s, &l, 0.1, 0.2);
    EXPECT_EQ(gGeo.gDeslocPadrao, 0.25f);
    EXPECT_EQ(gGeo.gAnguloPressao, 0.3490659f);
    EXPECT_EQ(gGeo.gAnguloPressaoT, 0.36f);
    EXPECT_EQ(gGeo.gDiamRef1, 41.5f);
    // The limit is worked out as a double and kept as a single, so the expected value needs the
    // same narrowing to compare equal.
    EXPECT_EQ(gGeo.gDeslocLimite, static_cast<float>(-0.4123));
    // Nothing asked for: the pressure angles and d1 stay.
    gGeo.gDiamRef1 = 7;
    // Null pointers mean that neither suggestion nor limits exist. The values stored by the first
    // OK must remain, and the 7 just put into d1 shows that it is not written again.
    sOkX(nullptr, nullptr, 0.1, 0.2);
    EXPECT_EQ(gGeo.gDiamRef1, 7);
    EXPECT_EQ(gGeo.gDeslocPadrao, 0.25f);
}

// ---------------------------------------------------------------------------
// Centre distance (frmDistC)

TEST(DistCOk, CentreDistanceAndWhatEachModuleDerives)
{
    const struct {
        const char* modulo;
        uint8_t trem;
        int16_t variador;
        int opcao;           // gOpcaoDiametros / gOpcaoAngulos
        bool primitivos;     // dw1, dw2 written
        bool somaDesloc;     // slots 173, 39, 40
        bool rack;           // ac, zero backlash, slot 350
        int grupo;           // base variator's group written (1..3), 0 none
    } cases[] = {
        {"cgc", 0, 0, 0, false, true, false, 0},     {"Diametros", 0, 0, 7, true, false, false, 0},
        {"Diametros", 0, 0, 9, true, false, false, 0}, {"Diametros", 0, 0, 8, false, false, false, 0},
        {"DeslPerfil", 0, 0, 0, true, false, false, 0}, {"Angulos", 0, 0, 1, true, false, false, 0},
        {"Angulos", 0, 0, 2, false, false, false, 0},  {"jdr", 5, 2, 0, false, false, false, 2},
        {"jdr", 5, 0, 0, false, false, false, 0},      {"jdr", 6, 0, 0, false, false, true, 0},
    };
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        gDadosJogo.gVariadorDistC = static_cast<uint8_t>(c.variador);
        // The same number goes into both options, so one column serves "Diametros" and "Angulos".
        // In the table the pitch diameters are written for options 7 and 9 of the first and option
        // 1 of the second.
        gOpcoes.gOpcaoDiametros = static_cast<int16_t>(c.opcao);
        gOpcoes.gOpcaoAngulos = static_cast<uint8_t>(c.opcao);
        // 1 is far from any diameter or distance of this pair, so a field still holding 1 after
        // the OK was not written.
        gGeo.gDiamPrimitivo1 = gGeo.gDiamPrimitivo2 = 1;
        gGeo.gDistCentrosRack = 1;
        auto& j = gDadosJogo;
        j.gDistCentrosGrupo1 = j.gDistCentrosGrupo2 = j.gDistCentrosGrupo3 = 1;
        markSlots({39, 40, 173, 350});
        const float a = static_cast<float>(61.2345678);
        // Zero backlash is asked for in each row, yet only the rack row may store it. The others
        // must leave slot 350 marked.
        sOkDistC(nullptr, a, true);
        const std::string nome = std::string(c.modulo) + " " + std::to_string(c.opcao) + "/" + std::to_string(c.variador);
        EXPECT_EQ(gGeo.gDistCentros, a) << nome;
        const auto dw = fDiamPrimitivos(a);
        EXPECT_EQ(gGeo.gDiamPrimitivo1, c.primitivos ? dw[0] : 1.0f) << nome;
        EXPECT_EQ(gGeo.gDiamPrimitivo2, c.primitivos ? dw[1] : 1.0f) << nome;
        if (c.somaDesloc) {
            // The distance grows from 60 to about 61.235, which is 0.617 modules. The sum of
            // shifts needed for that is somewhat larger still, so 0.5 is a safe lower bound that
            // does not repeat the formula.
            EXPECT_GT(gGeo.gSomaDesloc, 0.5f) << nome;  // 1.23 mm apart with module 2
            EXPECT_EQ(slotPairOkEffects(173), slotText(gGeo.gSomaDesloc)) << nome;
            EXPECT_EQ(slotPairOkEffects(39), slotText(gGeo.gDesloc1)) << nome;
            EXPECT_EQ(slotPairOkEffects(40), slotText(gGeo.gDesloc2)) << nome;
            // The two parts are rounded to singles separately, so their sum may miss the stored
            // total in the last digits.
            EXPECT_NEAR(gGeo.gDesloc1 + gGeo.gDesloc2, gGeo.gSomaDesloc, 1e-5) << nome;
        } else {
            EXPECT_EQ(slotPairOkEffects(173), "-") << nome;
            EXPECT_EQ(slotPairOkEffects(39), "-") << nome;
        }
        EXPECT_EQ(gGeo.gDistCentrosRack, c.rack ? a : 1.0f) << nome;
        // Flags follow the convention of -1 for true and 0 for false, and the slot holds the text
        // that booleanText gives for them.
        EXPECT_EQ(slotPairOkEffects(350), c.rack ? booleanText(-1) : "-") << nome;
        if (c.rack) {
            EXPECT_EQ(gGeo.gJogoZeroRack, -1) << nome;
        }
        EXPECT_EQ(j.gDistCentrosGrupo1, 1.0f) << nome;
        // The variator number picks the group that takes the distance: with train 5 and variator 2
        // only group 2 changes, and with variator 0 none does.
        EXPECT_EQ(j.gDistCentrosGrupo2, c.grupo == 2 ? a : 1.0f) << nome;
        EXPECT_EQ(j.gDistCentrosGrupo3, 1.0f) << nome;
    }
}

TEST(DistCOk, SuggestionsModuleAndTeethThenRackBacklashOff)
{
    test::TestEnvironment env;
    test::spurPair(20, 2);
    gModulo = "jdr";
    gDadosJogo.gTipoTrem = 6;
    SugestaoDistC s;
    s.modulo = 2.5f;
    s.z2 = 20.0f;
    // The module and teeth of the suggestion are stored along with the distance. The false at the
    // end is stored as well: the flag becomes 0 and the slot gets its text.
    sOkDistC(&s, 50, false);
    EXPECT_EQ(gGeo.gModuloNormal, 2.5f);
    EXPECT_EQ(gGeo.gNumDentes2, 20.0f);
    EXPECT_EQ(gGeo.gJogoZeroRack, 0);
    EXPECT_EQ(slotPairOkEffects(350), booleanText(0));
}

// ---------------------------------------------------------------------------
// Numbers of teeth (frmZ)

TEST(ZOk, TeethRatioPrimeStatusAndTheRackRatio)
{
    const struct {
        const char* modulo;
        int16_t trem;  // gTipoTrem
        bool primo;    // the prime status is judged
        bool igual;    // equal transmission asked for
    } cases[] = {{"cgc", 0, false, true}, {"ccc", 0, false, false}, {"jdr", 0, false, false}, {"jdr", 3, true, false}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        gModulo = c.modulo;
        gDadosJogo.gTipoTrem = c.trem;
        gDadosJogo.gZMinDiv = 20;
        gDadosJogo.gZMaxDiv = 100;
        gOpcoes.gTipoTransmissao = 0;
        // Starting from 0 lets the -1 expected for the prime 23 show that the OK judged the number
        // itself.
        gDadosJogo.gPrimo = 0;
        markSlots({161, 400, 409});
        EntradaPrimo p;  // the dialog showed a composite number before
        p.anterior.primo = 0;
        p.anterior.disponivel = 1;
        p.anterior.texto = "Nº composto ";
        // Each wheel is a number of teeth and whether it is at hand. The only wheel listed is 23,
        // and it is missing, so the number is prime but not available.
        p.rodas = std::vector<RodaDivisora>{{23, false}};
        const ValoresZ v = sOkZ(c.igual, 23, 47, p);
        // 40 is the number of teeth of wheel 2 that spurPair(20, 2) loads, before the OK replaces
        // it.
        const ValoresZ esperado = provisional([] { return fValoresZ(23, 47, 40); });
        const std::string nome = std::string(c.modulo) + " " + std::to_string(c.trem);
        EXPECT_EQ(v.z1, esperado.z1) << nome;
        EXPECT_EQ(gGeo.gNumDentes1, esperado.z1) << nome;
        EXPECT_EQ(gGeo.gNumDentes2, esperado.z2) << nome;
        // The ratio is optional: when fValoresZ gives none, there is nothing to compare with.
        if (esperado.relacao) {
            EXPECT_EQ(gGeo.gRelacaoPar, *esperado.relacao) << nome;
        }
        EXPECT_EQ(gOpcoes.gTipoTransmissao, c.igual ? 1 : 0) << nome;
        EXPECT_EQ(v.primo.has_value(), c.primo) << nome;
        // 23 is prime, and the machine's wheel of 23 teeth is not there.
        EXPECT_EQ(gDadosJogo.gPrimo, c.primo ? -1 : 0) << nome;
        EXPECT_EQ(slotPairOkEffects(400), c.primo ? booleanText(-1) : "-") << nome;
        EXPECT_EQ(slotPairOkEffects(409), c.primo ? "0" : "-") << nome;
        // The status shown before was "Nº composto ", so this text proves that the old one was
        // replaced. The trailing blank is part of the text.
        EXPECT_EQ(gDadosJogo.gTextoPrimo, c.primo ? "Nº primo indisp. " : "") << nome;
        // The conversion to std::string matters: comparing two const char* with == would compare
        // addresses and not the letters.
        EXPECT_EQ(slotPairOkEffects(161), std::string(c.modulo) == "ccc" ? slotText(gGeo.gRelacaoPar) : "-") << nome;
    }
}

// The change gears judge the number confirmed, whatever status the dialog
// showed for the number typed before it.
TEST(ZOk, TheChangeGearsJudgeTheNumberConfirmed)
{
    std::vector<RodaDivisora> rodas;
    // Every wheel from 20 to 100 is at hand, so a prime is unavailable here only when it lies
    // beyond the last wheel.
    for (int z = 20; z <= 100; ++z)
        rodas.push_back({z, true});
    // 100 is composite, 101 is prime but has no wheel in the set, and 97 is prime with its wheel
    // present. Each row serves both as the status shown before and as the number confirmed.
    const struct {
        double z1;
        int16_t primo;
        uint8_t disponivel;
        const char* texto;
    } cases[] = {{100, 0, 1, "Nº composto "}, {101, -1, 0, "Nº primo indisp. "}, {97, -1, 1, "Nº primo disp. "}};
    // All nine combinations run, including a number confirmed again after its own status, so no
    // outcome can depend on what was shown earlier.
    for (const auto& anterior : cases)
        for (const auto& c : cases) {
            test::TestEnvironment env;
            gModulo = "jdr";
            gDadosJogo.gTipoTrem = 3;
            gDadosJogo.gZMinDiv = 20;
            gDadosJogo.gZMaxDiv = 100;
            EntradaPrimo p;
            p.anterior.primo = anterior.primo;
            p.anterior.disponivel = anterior.disponivel;
            p.anterior.texto = anterior.texto;
            p.rodas = rodas;
            sOkZ(false, c.z1, 0, p);
            const std::string nome = std::to_string(anterior.z1) + " then " + std::to_string(c.z1);
            EXPECT_EQ(gDadosJogo.gPrimo, c.primo) << nome;
            EXPECT_EQ(gDadosJogo.gPrimoDisponivel, c.disponivel) << nome;
            EXPECT_EQ(gDadosJogo.gTextoPrimo, c.texto) << nome;
        }
}

// ---------------------------------------------------------------------------
// Meshing property chosen (frmPropriedade)

TEST(PropriedadeOk, TheRowsValuesGoToTheirSlots)
{
    test::TestEnvironment env;
    // The members are, in order, the property, the sum of shifts, x1, x2 and the centre distance.
    sOkPropriedade({3, 0.4567891, 0.3123456789, 0.1444444444, 61.23456789});
    EXPECT_EQ(gGeo.gPropriedade, 3);
    // x1 and x2 add up to 0.4567901, not to the 0.4567891 given. The difference survives in a
    // single, so this shows that the sum is stored as handed over and not added up again.
    EXPECT_EQ(gGeo.gSomaDesloc, static_cast<float>(0.4567891));
    EXPECT_EQ(gGeo.gDesloc1, static_cast<float>(0.3123456789));
    EXPECT_EQ(gGeo.gDesloc2, static_cast<float>(0.1444444444));
    EXPECT_EQ(gGeo.gDistCentros, static_cast<float>(61.23456789));
    EXPECT_EQ(slotPairOkEffects(143), "3");
    EXPECT_EQ(slotPairOkEffects(39), slotText(gGeo.gDesloc1));
    EXPECT_EQ(slotPairOkEffects(40), slotText(gGeo.gDesloc2));
    EXPECT_EQ(slotPairOkEffects(64), slotText(gGeo.gDistCentros));
    EXPECT_EQ(slotPairOkEffects(173), slotText(gGeo.gSomaDesloc));
}

// ---------------------------------------------------------------------------
// One thickness (frmEspessura) and the diameter on the flank (frmDiametro)

TEST(EspessuraOk, MemberAndTheShiftOfTheDrawing)
{
    const struct {
        const char* modulo;
        int16_t etapa;   // gEtapaShaving
        bool segundo;    // the shaving cutter's thickness
        bool desloc;     // "Des": x1 from the thickness
    } cases[] = {{"dce", 1, false, false}, {"dce", 2, true, false}, {"Des", 0, false, true}, {"Espes", 0, false, false}};
    for (const auto& c : cases) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        gModulo = c.modulo;
        // The shaving stage decides the member for "dce": stage 1 stores the thickness in member
        // 1, stage 2 in member 2.
        gEstado.gEtapaShaving = static_cast<uint8_t>(c.etapa);
        gGeo.gEspessura1 = gGeo.gEspessura2 = 1;
        gGeo.gDesloc1 = 0.75f;
        const float sn = 3.3f;
        sOkEspessura(sn);
        const std::string nome = std::string(c.modulo) + std::to_string(c.etapa);
        EXPECT_EQ(gGeo.gEspessura1, c.segundo ? 1.0f : sn) << nome;
        EXPECT_EQ(gGeo.gEspessura2, c.segundo ? sn : 1.0f) << nome;
        // Only "Des" derives x1 from the thickness. The other modules must leave the 0.75 alone.
        if (c.desloc)
            EXPECT_EQ(gGeo.gDesloc1, provisional([&] { return deslocDeEspessura(sn); })) << nome;
        else
            EXPECT_EQ(gGeo.gDesloc1, 0.75f) << nome;
    }
}

TEST(DiametroOk, DiameterAndWhatActivationDerived)
{
    test::TestEnvironment env;
    gGeo.gFatorAlturaMax = 1;
    gGeo.gAnguloPressaoT = 2;
    CaixaDiametro c;
    // The box is passed as constructed, with neither value filled in. The diameter is stored,
    // while the 1 and 2 set above must not be overwritten with defaults.
    sOkDiametro(44.5f, c);
    EXPECT_EQ(gGeo.gDiametroY, 44.5f);
    EXPECT_EQ(gGeo.gFatorAlturaMax, 1);
    EXPECT_EQ(gGeo.gAnguloPressaoT, 2);
    c.fatorAlturaMax = 1.25f;
    c.alfaT = 0.36f;
    sOkDiametro(45.5f, c);
    EXPECT_EQ(gGeo.gDiametroY, 45.5f);
    EXPECT_EQ(gGeo.gFatorAlturaMax, 1.25f);
    EXPECT_EQ(gGeo.gAnguloPressaoT, 0.36f);
}

// ---------------------------------------------------------------------------
// Sum of profile shifts (frmSomaX), over-ball dimension (frmDimM), root clearance (frmFolgaRaiz)

TEST(SomaXOk, SumDividedAndTheCentreDistanceOfTheSum)
{
    test::TestEnvironment env;
    test::spurPair(20, 2);
    gModulo = "cgc";
    const double soma = 0.4123456789;
    sOkSomaX(0.25f, soma);
    EXPECT_EQ(gGeo.gDeslocPadrao, 0.25f);
    EXPECT_EQ(gGeo.gSomaDesloc, static_cast<float>(soma));
    EXPECT_NEAR(gGeo.gDesloc1 + gGeo.gDesloc2, gGeo.gSomaDesloc, 1e-5);
    // The expected distance starts from the sum as stored, a single. Starting from the double soma
    // could differ in the last digit and break the exact comparison.
    EXPECT_EQ(gGeo.gDistCentros, fDistCentrosDaSoma(gGeo.gSomaDesloc, 20, 40, 2, gGeo.gAnguloPressao,
                                                    gGeo.gAnguloPressaoT, 0));
    EXPECT_GT(gGeo.gDistCentros, 60);
    // A sum of 0 brings the distance back to 2 * (20 + 40) / 2 = 60, which also shows that it is
    // worked out anew at each OK.
    sOkSomaX(std::nullopt, 0);  // no suggestion asked for: the standard shift stays
    EXPECT_EQ(gGeo.gDeslocPadrao, 0.25f);
    EXPECT_NEAR(gGeo.gDistCentros, 60, 1e-4);
}

TEST(DimMOk, EachMemberKeepsItsOwnValues)
{
    for (const bool roda : {true, false}) {
        test::TestEnvironment env;
        test::spurPair(20, 2);
        // Both members start at 1, so a value written to the wrong member shows up in the checks
        // of the opposite one.
        gGeo.gDiamEsferaPar1 = gGeo.gDiamEsferaPar2 = gGeo.gDiamRef1 = gGeo.gDiamRef2 = 1;
        gGeo.gEspessura1 = gGeo.gEspessura2 = 1;
        CaixaDimM c;
        c.roda = roda;
        c.alfaT = 0.3490658503988659;
        c.betaB = 0;
        // The values agree with each other for a spur gear: 20 teeth of module 2 give d = 40, and
        // without a helix the virtual teeth equal the real ones.
        c.d = 40;
        c.zv = 20;
        sGuardaMembroDimM(c, 45.123f, 3.5f);
        const std::string nome = roda ? "wheel" : "shaving cutter";
        EXPECT_EQ(roda ? gGeo.gDiamEsferaPar1 : gGeo.gDiamEsferaPar2, 45.123f) << nome;
        EXPECT_EQ(roda ? gGeo.gDiamEsferaPar2 : gGeo.gDiamEsferaPar1, 1.0f) << nome;
        EXPECT_EQ(roda ? gGeo.gDimM1 : gGeo.gDimM2, 3.5f) << nome;
        // The transverse angle has one field for both members, so it is written whichever member
        // the box is for.
        EXPECT_EQ(gGeo.gAnguloPressaoT, static_cast<float>(c.alfaT)) << nome;
        EXPECT_EQ(roda ? gGeo.gDiamRef1 : gGeo.gDiamRef2, 40.0f) << nome;
        EXPECT_EQ(roda ? gGeo.gDiamRef2 : gGeo.gDiamRef1, 1.0f) << nome;
        EXPECT_EQ(roda ? gGeo.gNumDentesVirtualM1 : gGeo.gNumDentesVirtualM2, 20.0f) << nome;
        // The thickness is not typed in but worked out from the two typed values and the box.
        // Member 1 takes it for the wheel, member 2 for the shaving cutter.
        EXPECT_EQ(roda ? gGeo.gEspessura1 : gGeo.gEspessura2, espessuraDeDimM(c, 45.123f, 3.5f)) << nome;
        EXPECT_EQ(roda ? gGeo.gEspessura2 : gGeo.gEspessura1, 1.0f) << nome;
    }
}

TEST(FolgaRaizOk, ClearanceAndItsSlot)
{
    test::TestEnvironment env;
    const float v = static_cast<float>(0.2512345678);
    sOkFolgaRaiz(v);
    EXPECT_EQ(gGeo.gFolgaRaiz, v);
    EXPECT_EQ(slotPairOkEffects(93), slotText(v));
}
