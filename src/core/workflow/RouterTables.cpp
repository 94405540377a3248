// The tables of the step routers, one per module (one per gear-train kind).
// Each row: step, window, selector set before showing, option the row
// depends on. Steps not listed show nothing.
#include <array>
#include <map>

#include "core/state/ProgramState.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/Routers.h"

namespace zarv::workflow {

namespace {

using S = Selector;
using C = Condition;

// The step is the first field of a row, not its place in the array. Short rows leave the remaining
// fields at their defaults. Step 1 writes out a neutral selector and condition because fields are
// filled by position, and ServiceStep comes last. The rack variants have numbers of their own, 28
// and 29, so steps 10 and 11 need no condition.
constexpr Route kCCC[] = {
    {0, "frmccc0"},
    {1, "frmccc2", S::None, 0, C::Always, 0, AfterShow::ServiceStep},
    {2, "frmccc4"},
    {3, "frmccc3"},
    {4, "frmccc6"},
    {5, "frmccc7"},
    {6, "frmccc8"},
    {7, "frmAngPressao"},
    {8, "frmmodnorm"},
    {9, "frmAngHelice"},
    {10, "frmDistCent"},
    {11, "frmNumDentes"},
    {12, "frmDeslocPerf"},
    {13, "frmFatorKa"},
    {14, "frmRaiosCristas"},
    {15, "frmDiamPes"},
    {16, "frmEspessuras", S::EspessurasLayout, -1},
    {17, "frmLargCont"},
    {18, "frmLargura"},
    {19, "frmFatorAplic"},
    {20, "frmArranjoFisico"},
    {21, "frmDiamEixo"},
    {22, "frmDiamAro"},
    {23, "frmTemperatura"},
    {24, "frmViscosidade"},
    {25, "frmAcabFlancos"},
    {26, "frmAcabRaiz"},
    {27, "frmVida"},
    {28, "frmQualidade"},  // rack variant of step 10
    {29, "frmZ"},          // rack variant of step 11
};

// Step 5 has four rows, and the pair option picks one: 0 gives frmX, 1 frmSomaX, 2 frmDistC and 3
// frmPropriedade. Their condition values must stay distinct, or two rows would fit the same
// option. The other steps do not depend on it.
constexpr Route kCGC[] = {
    {0, "frmCGCFuncao"},
    {1, "frmZ"},
    {2, "frmAngPressao"},
    {3, "frmmodnorm"},
    {4, "frmAngHelice"},
    {5, "frmX", S::None, 0, C::FuncaoPar, 0},
    {5, "frmSomaX", S::None, 0, C::FuncaoPar, 1},
    {5, "frmDistC", S::None, 0, C::FuncaoPar, 2},
    {5, "frmPropriedade", S::None, 0, C::FuncaoPar, 3},
    {6, "frmFatorKa"},
    {7, "frmDiamUtilCab"},
    {8, "frmRaiosCristas"},
    {9, "frmDiamPes"},
    {10, "frmEspessuras", S::EspessurasLayout, -1},
    {11, "frmLargCont"},
    {12, "frmQualidade"},
};

// No row here has a selector or a condition, so the step alone decides the window. Several rows
// may share a source line, but each is still one step.
constexpr Route kAGM[] = {
    {0, "frmAGMFuncao"}, {1, "frmAngHelice"}, {2, "frmZ"},          {3, "frmDistC"},
    {4, "frmDiamHel"},   {5, "frmLargura"},   {6, "frmKdentes"},    {7, "frmWk"},
    {8, "frmWkMenos1"},  {9, "frmJogoMedido"}, {10, "frmQualidAGM"}, {11, "frmPrecInstr"},
    {12, "frmDimCristas"}, {13, "frmEspCab"}, {14, "frmDimRaizes"},
};

constexpr Route kTOL[] = {
    {0, "frmTOLFuncao"}, {1, "frmZ"},        {2, "frmAngPressao"}, {3, "frmmodnorm"},
    {4, "frmAngHelice"}, {5, "frmDiamContr"}, {6, "frmLargura"},   {7, "frmQualidade"},
};

// Conjugate diameters: the wheel is the first member, the shaving cutter the
// second; steps 6 and 7 set the member before the option is tested.
constexpr Route kDC[] = {
    {0, "frmDCfuncao"},
    {1, "frmZ"},
    {2, "frmAngPressao"},
    {3, "frmmodnorm"},
    {4, "frmAngHelice", S::EditaMembro2, 0},
    {5, "frmAngHelice", S::EditaMembro2, -1},
    {6, nullptr, S::EtapaShaving, 1},
    {6, "frmEspessura", S::None, 0, C::FuncaoRoda, 0},
    {6, "frmWk", S::None, 0, C::FuncaoRoda, 1},
    {6, "frmDimM", S::None, 0, C::FuncaoRoda, 2},
    {7, nullptr, S::EtapaShaving, 2},
    {7, "frmEspessura", S::None, 0, C::FuncaoShaving, 0},
    {7, "frmWk", S::None, 0, C::FuncaoShaving, 1},
    {7, "frmDimM", S::None, 0, C::FuncaoShaving, 2},
    {8, "frmDiametro"},
};

// --- gear trains -------------------------------------------------------------

constexpr Route kJDR0[] = {
    {0, "frmJDRFuncao"},
    {1, "frmRelTransJDR"},
    {2, "frmZ"},
};

// Steps 6 to 12 show the same windows as in kCGC, so the two tables differ only in how the basic
// data are entered. Step 1 uses the same window and the same ServiceStep follow-up as step 1 of
// kCCC.
constexpr Route kJDR2[] = {
    {0, "frmJDRFuncao"},
    {1, "frmccc2", S::None, 0, C::Always, 0, AfterShow::ServiceStep},
    {2, "frmmodnorm"},
    {3, "frmDistC"},
    {4, "frmAngPressao"},
    {5, "frmAngHelice"},
    {6, "frmFatorKa"},
    {7, "frmDiamUtilCab"},
    {8, "frmRaiosCristas"},
    {9, "frmDiamPes"},
    {10, "frmEspessuras", S::EspessurasLayout, -1},
    {11, "frmLargCont"},
    {12, "frmQualidade"},
};

// Step numbers have meaning only within one table: frmZ is step 3 here but step 1 in kCGC. A step
// must therefore be passed to the router it was written for.
constexpr Route kJDR3[] = {
    {0, "frmJDRFuncao"}, {1, "frmMaquina"},   {2, "frmZ0"},      {3, "frmZ"},
    {4, "frmAngHelice"}, {5, "frmmodnorm"}, {6, "frmAvancoS"},
};

// From step 4 on this matches kJDR2 row for row; only the first steps differ. A change to the
// shared tail probably concerns both tables.
constexpr Route kJDR4[] = {
    {0, "frmJDRFuncao"},
    {1, "frmEpicicloidal"},
    {2, "frmRelTransJDR"},
    {3, "frmmodnorm"},
    {4, "frmAngPressao"},
    {5, "frmAngHelice"},
    {6, "frmFatorKa"},
    {7, "frmDiamUtilCab"},
    {8, "frmRaiosCristas"},
    {9, "frmDiamPes"},
    {10, "frmEspessuras", S::EspessurasLayout, -1},
    {11, "frmLargCont"},
    {12, "frmQualidade"},
};

// Stepped variator with G groups (1, 2 or 3 by the type): steps 0 to 3 the
// common windows; then the normal module of each group, the pressure angle
// of each group, the helix angle of each group, the centre distance of each
// group, each with the group in its selector; then the seven pair windows.
constexpr int kVariatorRoutes = (4 + 4 * 1 + 7) + (4 + 4 * 2 + 7) + (4 + 4 * 3 + 7);

// Fills one flat array with three blocks of rows, for one, two and three groups, each row marked
// with the group count it is valid for. The blocks hold 15, 19 and 23 rows, 57 in all, which is
// what kVariatorRoutes adds up to. The array size and these loops must change together: too small
// a size fails to compile, since the table is evaluated at compile time, and too large a size
// leaves blank rows at the end.
constexpr std::array<Route, kVariatorRoutes> variatorTable()
{
    std::array<Route, kVariatorRoutes> t{};
    // Runs on through all three blocks, whereas step starts again at 0 in each.
    int n = 0;
    constexpr const char* common[] = {"frmJDRFuncao", "frmMenuVarEsc", "frmVariadConfig", "frmRotacoes"};
    constexpr const char* perGroup[] = {"frmmodnorm", "frmAngPressao", "frmAngHelice", "frmDistC"};
    constexpr Selector groupSelector[] = {S::VariadorModulo, S::VariadorAngPressao, S::VariadorAngHelice,
                                          S::VariadorDistC};
    constexpr const char* pair[] = {"frmFatorKa",  "frmDiamUtilCab", "frmRaiosCristas", "frmDiamPes",
                                    "frmEspessuras", "frmLargCont",  "frmQualidade"};
    for (int16_t groups = 1; groups <= 3; ++groups) {
        int16_t step = 0;
        for (const char* w : common)
            t[n++] = Route{step++, w, S::None, 0, C::VariatorGroups, groups};
        // The quantity is the outer loop and the group the inner one, so all the modules come
        // before the first pressure angle. The step is 4 + k * groups + (g - 1): with two groups
        // the modules are steps 4 and 5, the pressure angles 6 and 7, the helix angles 8 and 9 and
        // the centre distances 10 and 11. Swapping the loops would give the steps to other
        // windows.
        for (int k = 0; k < 4; ++k)
            for (int16_t g = 1; g <= groups; ++g)
                t[n++] = Route{step++, perGroup[k], groupSelector[k], g, C::VariatorGroups, groups};
        // The pair windows start at step 4 + 4 * groups: 8 for one group, 12 for two and 16 for
        // three. The last step is thus 14, 18 or 22.
        for (std::size_t k = 0; k < std::size(pair); ++k) {
            // Tied to the position of the name in pair; if that list is reordered, this index has
            // to follow.
            const bool thick = k == 4;  // frmEspessuras
            // The cast is there because the conditional gives an int, which braces do not narrow
            // silently.
            t[n++] = Route{step++, pair[k], thick ? S::EspessurasLayout : S::None, int16_t(thick ? -1 : 0),
                           C::VariatorGroups, groups};
        }
    }
    return t;
}

// One step number can occur in all three blocks, and only the group count separates the rows. Step
// 8 is frmFatorKa with one group, frmAngHelice for group 1 with two, and frmAngPressao for group 2
// with three.
constexpr auto kJDR5 = variatorTable();

// frmLargCont comes early here, at step 2 and with its own selector, and frmX is added at step 6.
// The windows from frmFatorKa to frmEspessuras are therefore one step later than in kJDR4, while
// frmQualidade is step 12 in both.
constexpr Route kJDR6[] = {
    {0, "frmJDRFuncao"},
    {1, "frmDistC"},
    {2, "frmLargCont", S::EtapaLargCont, 0},
    {3, "frmAngPressao"},
    {4, "frmAngHelice"},
    {5, "frmAngChanfro"},
    {6, "frmX"},
    {7, "frmFatorKa"},
    {8, "frmDiamUtilCab"},
    {9, "frmRaiosCristas"},
    {10, "frmDiamPes"},
    {11, "frmEspessuras", S::EspessurasLayout, -1},
    {12, "frmQualidade"},
    {13, "frmAltCabCar"},
};

// --- single-quantity, thickness and fit modules ------------------------------

constexpr Route kA[] = {
    {0, "frmAFuncao"},
    {1, "frmZ"},
    {2, "frmAngPressao"},
    {3, "frmmodnorm"},
    {4, "frmAngHelice"},
    {5, "frmX", S::None, 0, C::FuncaoPar, 0},
    {5, "frmSomaX", S::None, 0, C::FuncaoPar, 1},
    {5, "frmEspessuras", S::EspessurasLayout, 0, C::FuncaoPar, 2},
    {5, "frmPropriedade", S::None, 0, C::FuncaoPar, 3},
};

// frmEspCab appears at steps 8 and 15, so a window name is not enough to find the step it was
// opened for.
constexpr Route kD[] = {
    {0, "frmDFuncao"},    {1, "frmZ"},          {2, "frmmodnorm"},    {3, "frmDistC"},
    {4, "frmAngHelice"},  {5, "frmAngPressao"}, {6, "frmX"},          {7, "frmEspessura"},
    {8, "frmEspCab"},     {9, "frmDiamCab"},    {10, "frmAngChanfro"}, {11, "frmDiamPe"},
    {12, "frmFolgaRaiz"}, {13, "frmCompChanf"}, {14, "frmDimCristas"}, {15, "frmEspCab"},
    {16, "frmDimRaizes"},
};

// Steps 1 to 5 are the same as in kDesloc; after them the two tables go separate ways, for example
// frmX is step 6 here and step 10 there.
constexpr Route kAng[] = {
    {0, "frmAngFuncao"}, {1, "frmFuncaoAng"}, {2, "frmZ"},       {3, "frmAngPressao"},
    {4, "frmmodnorm"},   {5, "frmAngHelice"}, {6, "frmX"},       {7, "frmSomaX"},
    {8, "frmDistC"},     {9, "frmDiametro"},  {10, "frmEvoluta"}, {11, "frmAngFlancoCar"},
};

// The alternatives that kCGC puts under one conditional step have separate numbers here, such as
// frmDistC at 7, frmX at 10 and frmSomaX at 12. The caller chooses among them by the step. Step 11
// passes 0 to EspessurasLayout where the geometry tables pass -1, so that row cannot be copied
// between them unchanged.
constexpr Route kDesloc[] = {
    {0, "frmDeslocFuncao"},
    {1, "frmFuncaoAng"},
    {2, "frmZ"},
    {3, "frmAngPressao"},
    {4, "frmmodnorm"},
    {5, "frmAngHelice"},
    {6, "frmAfastamento"},
    {7, "frmDistC"},
    {8, "frmPropriedade"},
    {9, "frmEspessura"},
    {10, "frmX"},
    {11, "frmEspessuras", S::EspessurasLayout, 0},
    {12, "frmSomaX"},
};

// There is no function window in this module: step 0 already asks for data. The same holds for
// kAjuste, kJogo and kDes.
constexpr Route kRecobrim[] = {
    {0, "frmZ"}, {1, "frmmodnorm"}, {2, "frmAngHelice"}, {3, "frmAngPressao"},
    {4, "frmX"}, {5, "frmDiamUtilCab"}, {6, "frmLargCont"},
};

constexpr Route kEspes[] = {
    {0, "frmEspFuncao"}, {1, "frmZ"},           {2, "frmAngPressao"}, {3, "frmmodnorm"},
    {4, "frmAngHelice"}, {5, "frmAfastamento"}, {6, "frmKdentes"},    {7, "frmEsferas"},
    {8, "frmEspessura"}, {9, "frmX"},           {10, "frmDiamCab"},   {11, "frmWk"},
    {12, "frmTolerEsps"}, {13, "frmMd"},        {14, "frmDiametro"},
};

// Shares steps 0 to 4 and 6 to 13 with kJogo. Step 5 differs, a single centre distance window here
// and frmDistCentMaxMin there, and so does what follows step 13.
constexpr Route kAjuste[] = {
    {0, "frmZ"},           {1, "frmmodnorm"},   {2, "frmAngHelice"},  {3, "frmAngPressao"},
    {4, "frmX"},           {5, "frmDistC"},     {6, "frmLargCont"},   {7, "frmDistManc"},
    {8, "frmQualidade"},   {9, "frmErroCruz"},  {10, "frmExcentr"},   {11, "frmElastic"},
    {12, "frmTemperatura"}, {13, "frmDifTemperat"}, {14, "frmTelaAjuste"},
};

// --- span, over-ball, backlash, drawing, machining time, involutometry -------

constexpr Route kW[] = {
    {0, "frmWFuncao"},
    {1, "frmZ"},
    {2, "frmAngPressao"},
    {3, "frmmodnorm"},
    {4, "frmAngHelice"},
    {5, "frmAfastamento"},
    {6, "frmKdentes", S::RodaKdentes, 1},
    {7, "frmEsferas"},
    {8, "frmEspesMaxMin"},
    {9, "frmX"},
    {10, "frmWMaxMin"},
    {11, "frmKdentes", S::RodaKdentes, 2},
    {12, "frmTolerEsps"},
    {13, "frmMMaxMin"},
};

// Options 0 to 3 (condition 0) and the rack, option 4 (condition 1).
constexpr Route kM[] = {
    {0, "frmMFuncao", S::None, 0, C::RackDimM, 0},
    {1, "frmZ", S::None, 0, C::RackDimM, 0},
    {2, "frmAngPressao", S::None, 0, C::RackDimM, 0},
    {3, "frmmodnorm", S::None, 0, C::RackDimM, 0},
    {4, "frmAngHelice", S::None, 0, C::RackDimM, 0},
    {5, "frmAfastamento", S::None, 0, C::RackDimM, 0},
    {6, "frmEsferas", S::RodaEsferas, 1, C::RackDimM, 0},
    {7, "frmEsferas", S::RodaEsferas, 2, C::RackDimM, 0},
    {8, "frmEspesMaxMin", S::None, 0, C::RackDimM, 0},
    {9, "frmX", S::None, 0, C::RackDimM, 0},
    {10, "frmWMaxMin", S::None, 0, C::RackDimM, 0},
    {11, "frmKdentes", S::RodaKdentes, 2, C::RackDimM, 0},
    {12, "frmTolerEsps", S::None, 0, C::RackDimM, 0},
    {13, "frmMMaxMin", S::None, 0, C::RackDimM, 0},
    {0, "frmMFuncao", S::None, 0, C::RackDimM, 1},
    {1, "frmmodnorm", S::None, 0, C::RackDimM, 1},
    {2, "frmAngPressao", S::None, 0, C::RackDimM, 1},
    {3, "frmEspessura", S::None, 0, C::RackDimM, 1},
    {4, "frmEsferas", S::None, 0, C::RackDimM, 1},
    {5, "frmDiamEixo", S::None, 0, C::RackDimM, 1},
};

// Steps 14 and 15 open the same window; RodaMaxMin, 1 or 2, is all that distinguishes them.
constexpr Route kJogo[] = {
    {0, "frmZ"},
    {1, "frmmodnorm"},
    {2, "frmAngHelice"},
    {3, "frmAngPressao"},
    {4, "frmX"},
    {5, "frmDistCentMaxMin"},
    {6, "frmLargCont"},
    {7, "frmDistManc"},
    {8, "frmQualidade"},
    {9, "frmErroCruz"},
    {10, "frmExcentr"},
    {11, "frmElastic"},
    {12, "frmTemperatura"},
    {13, "frmDifTemperat"},
    {14, "frmEspesMaxMin", S::RodaMaxMin, 1},
    {15, "frmEspesMaxMin", S::RodaMaxMin, 2},
};

// frmDiamCab serves steps 6 and 7, so each row sets ModoDiamCab before the window is shown.
constexpr Route kDes[] = {
    {0, "frmZ"},
    {1, "frmmodnorm"},
    {2, "frmAngPressao"},
    {3, "frmAngFlancoCar"},
    {4, "frmAngHelice"},
    {5, "frmEspessura"},
    {6, "frmDiamCab", S::ModoDiamCab, 0},
    {7, "frmDiamCab", S::ModoDiamCab, 1},
    {8, "frmDiamPe"},
    {9, "frmRCrista"},
};

// Several windows serve more than one step and depend on their selector to know which. frmAvancoD
// is opened by steps 8, 10, 15 and 19 with EtapaAvanco 0, 1, 2 and 3. frmAvancoS (9 and 11),
// frmKdentes (12 and 18) and frmAngHelice (3 and 14) each have one row with 0 and one with -1. A
// new row for one of these windows needs its selector too.
constexpr Route kTempo[] = {
    {0, "frmTempoFuncao"},
    {1, "frmZ"},
    {2, "frmmodnorm"},
    {3, "frmAngHelice", S::EditaMembro2, 0},
    {4, "frmZ0"},
    {5, "frmDiamCab"},
    {6, "frmLargCont"},
    {7, "frmLargura"},
    {8, "frmAvancoD", S::EtapaAvanco, 0},
    {9, "frmAvancoS", S::ModoAvancoS, 0},
    {10, "frmAvancoD", S::EtapaAvanco, 1},
    {11, "frmAvancoS", S::ModoAvancoS, -1},
    {12, "frmKdentes", S::ModoKdentes, 0},
    {13, "frmVida"},
    {14, "frmAngHelice", S::EditaMembro2, -1},
    {15, "frmAvancoD", S::EtapaAvanco, 2},
    {16, "frmAngChanfro"},
    {17, "frmErroCruz"},
    {18, "frmKdentes", S::ModoKdentes, -1},
    {19, "frmAvancoD", S::EtapaAvanco, 3},
};

// Each step has a window of its own, so no selector or condition is needed.
constexpr Route kPermuta[] = {
    {0, "frmProtubFuncao"}, {1, "frmZ"},            {2, "frmmodnorm"},    {3, "frmAngPressao"},
    {4, "frmAngHelice"},    {5, "frmEspessura"},    {6, "frmEspDenteCar"}, {7, "frmAltCabCar"},
    {8, "frmAltTotal"},     {9, "frmAngFlancoCar"}, {10, "frmAltChanfro"}, {11, "frmAngChanfro"},
    {12, "frmProtub"},      {13, "frmAltProtub"},   {14, "frmAngProtub"},  {15, "frmRCrista"},
    {16, "frmSobremetal"},
};

// The name is the key under which a router is registered and searched, so it must be unique. The
// specs have static lifetime, which lets the code below hand out and capture plain pointers to
// them. Only this one sets the third field; the rest keep its default.
const RouterSpec rCCC{"sNavegaCCC", kCCC, true};
const RouterSpec rCGC{"sNavegaCGC", kCGC};
const RouterSpec rAGM{"sNavegaAGM", kAGM};
const RouterSpec rTOL{"sNavegaTOL", kTOL};
const RouterSpec rDC{"sNavegaDC", kDC};
const RouterSpec rJDR0{"sNavegaJDR0", kJDR0};
const RouterSpec rJDR2{"sNavegaJDR2", kJDR2};
const RouterSpec rJDR3{"sNavegaJDR3", kJDR3};
const RouterSpec rJDR4{"sNavegaJDR4", kJDR4};
// One spec covers all three variator sizes, since the condition in each row picks the block.
const RouterSpec rJDR5{"sNavegaJDR5", kJDR5};
const RouterSpec rJDR6{"sNavegaJDR6", kJDR6};
const RouterSpec rA{"sNavegaA", kA};
const RouterSpec rD{"sNavegaD", kD};
const RouterSpec rAng{"sNavegaAng", kAng};
const RouterSpec rDesloc{"sNavegaDesloc", kDesloc};
const RouterSpec rRecobrim{"sNavegaRecobrim", kRecobrim};
const RouterSpec rEspes{"sNavegaEspes", kEspes};
const RouterSpec rAjuste{"sNavegaAjuste", kAjuste};
const RouterSpec rW{"sNavegaW", kW};
const RouterSpec rM{"sNavegaM", kM};
const RouterSpec rJogo{"sNavegaJogo", kJogo};
const RouterSpec rDes{"sNavegaDes", kDes};
const RouterSpec rTempo{"sNavegaTempo", kTempo};
const RouterSpec rPermuta{"sNavegaPermuta", kPermuta};

// routerByName, routerNames and registerStepRouters all walk this list. A spec left out would
// still work through its own function, but could not be found or called by name.
const RouterSpec* const kAll[] = {&rCCC,  &rCGC,  &rAGM,   &rTOL,    &rDC,        &rJDR0,  &rJDR2, &rJDR3,
                                  &rJDR4, &rJDR5, &rJDR6,  &rA,      &rD,         &rAng,   &rDesloc,
                                  &rRecobrim, &rEspes, &rAjuste, &rW, &rM, &rJogo, &rDes, &rTempo, &rPermuta};

} // namespace

// Takes an integer step where the functions below take a double, so a fractional argument is cut
// here: 7.5 becomes 7. These functions go straight to runRouter and do not consult the registered
// table, so replacing a router by name does not affect them.
void sNavegaCCC(int16_t step) { runRouter(rCCC, step); }
void sNavegaCGC(double step) { runRouter(rCGC, step); }
void sNavegaAGM(double step) { runRouter(rAGM, step); }
void sNavegaTOL(double step) { runRouter(rTOL, step); }
void sNavegaDC(double step) { runRouter(rDC, step); }
void sNavegaJDR0(double step) { runRouter(rJDR0, step); }
void sNavegaJDR2(double step) { runRouter(rJDR2, step); }
void sNavegaJDR3(double step) { runRouter(rJDR3, step); }
void sNavegaJDR4(double step) { runRouter(rJDR4, step); }
void sNavegaJDR5(double step) { runRouter(rJDR5, step); }
void sNavegaJDR6(double step) { runRouter(rJDR6, step); }
void sNavegaA(double step) { runRouter(rA, step); }
void sNavegaD(double step) { runRouter(rD, step); }
void sNavegaAng(double step) { runRouter(rAng, step); }
void sNavegaDesloc(double step) { runRouter(rDesloc, step); }
void sNavegaRecobrim(double step) { runRouter(rRecobrim, step); }
void sNavegaEspes(double step) { runRouter(rEspes, step); }
void sNavegaAjuste(double step) { runRouter(rAjuste, step); }
void sNavegaW(double step) { runRouter(rW, step); }
void sNavegaM(double step) { runRouter(rM, step); }
void sNavegaJogo(double step) { runRouter(rJogo, step); }
void sNavegaDes(double step) { runRouter(rDes, step); }
void sNavegaTempo(double step) { runRouter(rTempo, step); }
void sNavegaPermuta(double step) { runRouter(rPermuta, step); }

// Compares the text of the names, with case, and returns a pointer to a static spec that the
// caller must not delete. An unknown name gives null.
const RouterSpec* routerByName(const std::string& name)
{
    for (const RouterSpec* r : kAll)
        if (name == r->name)
            return r;
    return nullptr;
}

// The names come in the order of kAll, not sorted.
std::vector<std::string> routerNames()
{
    std::vector<std::string> names;
    for (const RouterSpec* r : kAll)
        names.emplace_back(r->name);
    return names;
}

void registerStepRouters()
{
    // The lambda captures the pointer by value, since r changes with each pass; the spec it points
    // to outlives the table entry. Running this again replaces the entries with equal ones.
    for (const RouterSpec* r : kAll)
        registerRouter(r->name, [r](int16_t passo) { runRouter(*r, passo); });
}

// Finds the spec from the program-wide module key on each call, so a change of module or
// gear-train kind takes effect at the next call. Null means that the module has no router.
const RouterSpec* routerOfCurrentModule()
{
    // Filled once, on the first call. The keys are not the router names and cannot be derived from
    // them: "dce" leads to rDC, "DistCen" to rA and "Inv" to rPermuta. "jdr" is missing because
    // its router also depends on the kind.
    static const std::map<std::string, const RouterSpec*> byKey = {
        {"ccc", &rCCC},      {"cgc", &rCGC},           {"agm", &rAGM},
        {"tol", &rTOL},      {"dce", &rDC},            {"DistCen", &rA},
        {"Diametros", &rD},  {"Angulos", &rAng},       {"DeslPerfil", &rDesloc},
        {"Recobrim", &rRecobrim}, {"Espes", &rEspes},  {"Ajuste", &rAjuste},
        {"DimW", &rW},       {"DimM", &rM},            {"Jogo", &rJogo},
        {"Des", &rDes},      {"Tempo", &rTempo},       {"Inv", &rPermuta},
    };
    if (gModulo == "jdr") {
        // Kinds 0 and 1 share one router; a kind outside 0 to 6 has none.
        switch (gDadosJogo.gTipoTrem) {
        case 0:
        case 1: return &rJDR0;
        case 2: return &rJDR2;
        case 3: return &rJDR3;
        case 4: return &rJDR4;
        case 5: return &rJDR5;
        case 6: return &rJDR6;
        default: return nullptr;
        }
    }
    // Searched with find, so a key without a router adds nothing to the map.
    auto it = byKey.find(gModulo);
    return it == byKey.end() ? nullptr : it->second;
}

void navigateCurrentModule(double step)
{
    // Does nothing when the module has no router. The step is passed on as a double, whereas
    // callRouter takes a whole number.
    if (const RouterSpec* r = routerOfCurrentModule())
        runRouter(*r, step);
}

} // namespace zarv::workflow
