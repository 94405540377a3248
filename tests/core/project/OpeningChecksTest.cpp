// The opening checks of the change gears, the machining time, the
// involutometry and the tips and roots of the complete geometry: a file whose values no dialog of its module takes, a file of
// another type renamed, and a good file with bytes after it are refused
// before anything changes; the files the dialogs leave open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "core/loadcap/Durezas.h"
#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/RelacaoTransmissao.h"
#include "core/loadcap/SetupCCC.h"
#include "core/loadcap/TensoesLimite.h"
#include "core/math/Measurements.h"
#include "core/measurements/MeasurementBoxes.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/pair/AngleFormats.h"
#include "core/pair/AngleOkTables.h"
#include "core/pair/ChamferBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/PairDialogs.h"
#include "core/workflow/DialogFrame.h"
#include "core/project/FileValuesScope.h"
#include "core/project/ProjectFile.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "support/ProjectSlots.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;

namespace {

using SlotsOpeningChecks = std::map<int, std::string>;

// A change-gear train as its steps leave it: machine HM-250 (wheels 20 to
// 100 in both trains), one right-hand start, a wheel of 101 teeth, mn 3.
const SlotsOpeningChecks kTrocaRodas{{329, "3"}, {34, "HM-250"}, {254, "24"},  {255, "20"}, {256, "100"}, {257, ""},
                        {258, ""},  {259, "0.5"},   {260, "20"},  {261, "100"}, {262, "90"},  {263, ""},
                        {130, "1"}, {399, "0"},     {61, "1"},    {131, "101"}, {118, "3"},   {12, "0.2"}};
// Axial hobbing of a wheel of 40 teeth, mn 3, with a two-start hob of 80 mm.
const SlotsOpeningChecks kFresamento{{138, "0"}, {179, "0"},  {180, "0"}, {60, "0"},   {94, "0"},   {131, "40"}, {118, "3"},
                        {130, "2"}, {43, "80"},  {103, "30"}, {29, "3"},  {30, "1"},   {195, "70"}, {196, "90"},
                        {162, "2"}, {177, "2"}};
// Shaving across the table: face width 20, helices 15 and 25 degrees, a
// table speed of 10 mm/min (its box offers 3 to 20 for a disc).
const SlotsOpeningChecks kRasqueteamento{{138, "2"},         {179, "0"}, {180, "0"},   {60, "2"}, {94, "0"}, {103, "20"},
                            {13, "0.2617994"},  {14, "0.4363323"},        {133, "2"}, {31, "10"}, {177, "2"}};
// Diagonal shaving of two wheels of 2000 teeth, the cutter at 45 degrees, the
// table at 15 (its box offers 1 to 30): the
// tip-diameter box offers up to 2000 x 70 / cos 45 mm, and with so large a
// tip the table-speed box down to 0.
const SlotsOpeningChecks kRasqueteamentoGrande{{138, "2"},   {179, "0"},  {180, "0"},          {60, "0"},  {94, "0"},
                                  {131, "2000"}, {132, "2000"}, {104, "796.953"},  {105, "1000"}, {13, "0"},
                                  {14, "0.7853982"}, {44, "110954.67"}, {133, "6"}, {11, "0.2617994"}, {31, "0"},
                                  {177, "0"}};
// A wheel of 24 teeth, mn 3, 20 degrees, and its hob (kind 3).
const SlotsOpeningChecks kInvolutometria{{316, "3"},        {131, "24"},   {118, "3"},   {17, "0.3490659"}, {12, "0"},
                            {169, "4.712"},    {310, "4.712"}, {311, "3.75"}, {313, "6.75"},   {312, "6"},
                            {11, "0.5235988"}, {314, "0.03"}, {315, "0.2"}, {318, "0.1745329"}, {154, "0.6"},
                            {317, "0.03"},     {322, "1"},    {323, "1"},   {300, "1"}};

// A helical pair z 20/41, mn 3, x 0.3/0.1 with its tips, roots and thicknesses.
const SlotsOpeningChecks kParCompleto{{131, "20"},      {132, "41"},     {118, "3"},      {17, "0.3490659"}, {12, "0.2617994"},
                         {145, "7"},       {95, "0"},       {39, "0.3"},     {40, "0.1"},       {44, "69.917"},
                         {45, "133.939"},  {271, "133.939"}, {53, "69.917"}, {54, "133.939"},   {50, "56.417"},
                         {51, "120.441"},  {169, "5.367"},  {170, "4.931"},  {339, "0"},
                         {89, "1"},        {90, "1"},       {154, "1.14"},   {155, "1.14"},     {103, "30"},
                         {230, "0"},       {231, "1"},      {232, "0"},      {233, "2"},        {234, "1"},
                         {235, "0"},       {236, "4"}};

// A load-capacity pair: z 19/53, mn 4, 20 degrees, its setup lines 10 and 23
// and the material codes.
const SlotsOpeningChecks kCapacidade{{131, "19"}, {132, "53"}, {118, "4"},  {17, "0.34906584"}, {12, "0.20943952"},
                        {220, "0"},  {371, "0"},  {182, "8"}, {183, "8"}, {352, "6"}};

class OpeningChecks : public ::testing::Test {
protected:
    test::TestEnvironment env;

    std::string salva(const char* nome, const char* modulo, const SlotsOpeningChecks& base, const SlotsOpeningChecks& mudancas = {})
    {
        gDadosProjeto = {};
        for (const SlotsOpeningChecks* s : {&base, &mudancas})
            for (const auto& [slot, texto] : *s)
                gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        if (std::string(modulo) == "ccc") {  // saving copies the setup lines into their slots
            gPastas.gSetup[9] = gDadosProjeto[220];
            gPastas.gSetup[22] = gDadosProjeto[371];
            gPastas.gSetup[19] = gDadosProjeto[341];
        }
        if (std::string(modulo) == "cgc") {  // saving copies the setup lines into slots 230 to 236 and 339
            for (std::size_t i = 0; i < 7; ++i)
                gPastas.gSetupCGC[i] = gDadosProjeto[230 + i];
            gPastas.gSetupCGC[7] = gDadosProjeto[339];
        }
        const std::string path = (std::filesystem::path(env.root) / nome).string();
        EXPECT_EQ(saveProjectFile(path, modulo).status, SaveStatus::Ok);
        return path;
    }
};

struct CasoOpeningChecks {
    const char* nome;
    const char* arquivo;
    const char* modulo;
    const SlotsOpeningChecks* base;
    SlotsOpeningChecks mudancas;
    OpenStatus esperado;
};

} // namespace

TEST_F(OpeningChecks, ValuesNoDialogTakesAreRefused)
{
    const CasoOpeningChecks casos[] = {
        {"change gears as the steps leave them", "t.jdr", "jdr", &kTrocaRodas, {}, OpenStatus::Ok},
        {"division wheels from 1", "t.jdr", "jdr", &kTrocaRodas, {{255, "1"}}, OpenStatus::ValuesRefused},
        {"division wheels up to 401", "t.jdr", "jdr", &kTrocaRodas, {{256, "401"}}, OpenStatus::ValuesRefused},
        {"differential wheels from 5", "t.jdr", "jdr", &kTrocaRodas, {{260, "5"}}, OpenStatus::ValuesRefused},
        {"differential wheels up to 1E+30", "t.jdr", "jdr", &kTrocaRodas, {{261, "1E+30"}},
         OpenStatus::NotProjectFile},
        {"a sum of four digits", "t.jdr", "jdr", &kTrocaRodas, {{257, "1000"}}, OpenStatus::ValuesRefused},
        {"no division constant", "t.jdr", "jdr", &kTrocaRodas, {{254, ""}}, OpenStatus::ValuesRefused},
        {"a hob of six starts", "t.jdr", "jdr", &kTrocaRodas, {{130, "6"}}, OpenStatus::ValuesRefused},
        {"a hob of no start", "t.jdr", "jdr", &kTrocaRodas, {{130, "0"}}, OpenStatus::ValuesRefused},
        {"a hob hand of 2", "t.jdr", "jdr", &kTrocaRodas, {{399, "2"}}, OpenStatus::ValuesRefused},
        {"a wheel of one tooth", "t.jdr", "jdr", &kTrocaRodas, {{131, "1"}}, OpenStatus::ValuesRefused},
        {"a helix of 57 degrees", "t.jdr", "jdr", &kTrocaRodas, {{12, "1"}}, OpenStatus::ValuesRefused},
        {"a module of 1E+30", "t.jdr", "jdr", &kTrocaRodas, {{118, "1E+30"}}, OpenStatus::ValuesRefused},
        {"axial hobbing", "h.tpo", "Tempo", &kFresamento, {}, OpenStatus::Ok},
        {"hob tip diameter 1E+30", "h.tpo", "Tempo", &kFresamento, {{43, "1E+30"}}, OpenStatus::ValuesRefused},
        {"hobbing a wheel of one tooth", "h.tpo", "Tempo", &kFresamento, {{131, "1"}}, OpenStatus::ValuesRefused},
        {"hobbing with a feed below 0", "h.tpo", "Tempo", &kFresamento, {{29, "-3"}}, OpenStatus::ValuesRefused},
        {"an operation 3", "h.tpo", "Tempo", &kFresamento, {{138, "3"}}, OpenStatus::ValuesRefused},
        {"transverse shaving", "s.tpo", "Tempo", &kRasqueteamento, {}, OpenStatus::Ok},
        {"shaving a width of 1E+30", "s.tpo", "Tempo", &kRasqueteamento, {{103, "1E+30"}},
         OpenStatus::ValuesRefused},
        {"shaving no piece", "s.tpo", "Tempo", &kRasqueteamento, {{133, "0"}}, OpenStatus::ValuesRefused},
        {"a table direction 3", "s.tpo", "Tempo", &kRasqueteamento, {{60, "3"}}, OpenStatus::ValuesRefused},
        // What the boxes offer opens: a file the program wrote is never lost.
        {"shaving at the tip its box offers", "g.tpo", "Tempo", &kRasqueteamentoGrande, {}, OpenStatus::Ok},
        {"shaving below its box's tip", "g.tpo", "Tempo", &kRasqueteamentoGrande, {{44, "1000"}},
         OpenStatus::ValuesRefused},
        {"a complete pair", "p.cgc", "cgc", &kParCompleto, {}, OpenStatus::Ok},
        {"a pair without wheel 2's tip", "p.cgc", "cgc", &kParCompleto, {{271, ""}}, OpenStatus::ValuesRefused},
        {"a pair whose root is above the tip", "p.cgc", "cgc", &kParCompleto, {{50, "70"}},
         OpenStatus::ValuesRefused},
        {"a usable tip inside the base circle", "p.cgc", "cgc", &kParCompleto, {{53, ".69917"}},
         OpenStatus::ValuesRefused},
        {"no usable tip of wheel 2", "p.cgc", "cgc", &kParCompleto, {{54, ""}}, OpenStatus::ValuesRefused},
        {"a usable tip above the tip", "p.cgc", "cgc", &kParCompleto, {{53, "70"}}, OpenStatus::ValuesRefused},
        // The usable-tip box's upper limit is the tip the tooth-height step
        // kept (133.939, of 133.93897) shown "133.939": the single it stored
        // for "133.939", written with more digits, opens; a thousandth above,
        // or the unrounded tip's digits above the shown limit, the box refuses.
        {"a usable tip at the box's upper limit, every digit of its single", "p.cgc", "cgc", &kParCompleto,
         {{54, "133.939001"}}, OpenStatus::Ok},
        {"a usable tip a thousandth above the box's upper limit", "p.cgc", "cgc", &kParCompleto,
         {{54, "133.94"}}, OpenStatus::ValuesRefused},
        {"a usable tip of digits above the box's upper limit", "p.cgc", "cgc", &kParCompleto,
         {{54, "133.93913"}}, OpenStatus::ValuesRefused},
        // A rack is wheel 2 of 2000 teeth, its tip and root diameters of that
        // wheel; its thickness within the band the pinion's leaves it.
        {"a pinion and rack", "p.cgc", "cgc", &kParCompleto,
         {{339, "1"}, {132, "2000"}, {40, "0"}, {45, "6217.657"}, {271, "6217.657"}, {54, "6217.657"}, {51, "6204.155"},
          {170, "4.713"}},
         OpenStatus::Ok},
        {"a rack of 41 teeth", "p.cgc", "cgc", &kParCompleto, {{339, "1"}}, OpenStatus::ValuesRefused},
        {"a rack without its root", "p.cgc", "cgc", &kParCompleto,
         {{339, "1"}, {132, "2000"}, {45, "6218.257"}, {271, "6218.257"}, {54, "6218.257"}, {51, ""}},
         OpenStatus::ValuesRefused},
        // Every value the tooth-height, tip-radius, thickness, width and
        // configuration steps limit.
        {"a tooth-height factor of 1E+30", "p.cgc", "cgc", &kParCompleto, {{89, "1E+30"}}, OpenStatus::ValuesRefused},
        {"a tooth-height factor of 5", "p.cgc", "cgc", &kParCompleto, {{90, "5"}}, OpenStatus::ValuesRefused},
        {"a tip radius of 1E+30", "p.cgc", "cgc", &kParCompleto, {{154, "1E+30"}}, OpenStatus::ValuesRefused},
        {"a tip radius below 0", "p.cgc", "cgc", &kParCompleto, {{155, "-1"}}, OpenStatus::ValuesRefused},
        {"a thickness of 2147483648", "p.cgc", "cgc", &kParCompleto, {{169, "2147483648"}},
         OpenStatus::ValuesRefused},
        {"no thickness", "p.cgc", "cgc", &kParCompleto, {{170, "0"}}, OpenStatus::ValuesRefused},
        {"a contact width of 1E+30", "p.cgc", "cgc", &kParCompleto, {{103, "1E+30"}}, OpenStatus::ValuesRefused},
        {"a contact width within 50 mn", "p.cgc", "cgc", &kParCompleto, {{103, "150"}}, OpenStatus::Ok},
        {"a contact width above 50 mn", "p.cgc", "cgc", &kParCompleto, {{103, "150.1"}}, OpenStatus::ValuesRefused},
        {"a master quality NaN", "p.cgc", "cgc", &kParCompleto, {{236, "NaN"}}, OpenStatus::ValuesRefused},
        {"a master quality 5", "p.cgc", "cgc", &kParCompleto, {{236, "5"}}, OpenStatus::ValuesRefused},
        {"a function group 4", "p.cgc", "cgc", &kParCompleto, {{233, "4"}}, OpenStatus::ValuesRefused},
        {"no configuration lines", "p.cgc", "cgc", &kParCompleto, {{230, ""}}, OpenStatus::ValuesRefused},
        // The load capacity: the pair's teeth, module and angles.
        {"a load-capacity pair", "c.prj", "ccc", &kCapacidade, {}, OpenStatus::Ok},
        {"2147483648 teeth", "c.prj", "ccc", &kCapacidade, {{131, "2147483648"}}, OpenStatus::ValuesRefused},
        {"a pressure angle of 1E+30", "c.prj", "ccc", &kCapacidade, {{17, "1E+30"}}, OpenStatus::ValuesRefused},
        {"a module of 0", "c.prj", "ccc", &kCapacidade, {{118, "0"}}, OpenStatus::ValuesRefused},
        {"a helix of 60 degrees", "c.prj", "ccc", &kCapacidade, {{12, "1.0471976"}}, OpenStatus::ValuesRefused},
        {"involutometry", "w.inv", "Inv", &kInvolutometria, {}, OpenStatus::Ok},
        {"a hob tooth of 1E+30", "w.inv", "Inv", &kInvolutometria, {{310, "1E+30"}}, OpenStatus::ValuesRefused},
        {"a wheel of 500 teeth", "w.inv", "Inv", &kInvolutometria, {{131, "500"}}, OpenStatus::ValuesRefused},
        {"a pressure angle of 0", "w.inv", "Inv", &kInvolutometria, {{17, "0"}}, OpenStatus::ValuesRefused},
        {"a hob addendum of 5 mn", "w.inv", "Inv", &kInvolutometria, {{311, "15"}}, OpenStatus::ValuesRefused},
        {"a profile kind 13", "w.inv", "Inv", &kInvolutometria, {{316, "13"}}, OpenStatus::ValuesRefused},
    };
    for (const CasoOpeningChecks& c : casos) {
        const std::string path = salva(c.arquivo, c.modulo, *c.base, c.mudancas);
        gGeo.gNumDentes1 = 17;  // work in hand
        const OpenResult aberto = prepareOpen(path);
        EXPECT_EQ(aberto.status, c.esperado) << c.nome << ": " << aberto.motivo;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.nome << ": nothing changes before the check";
    }
}

// The texts a file keeps are those its dialogs offer: the deviation series
// letters (".prj" records 61 and 62, written two characters wide), the helix
// hands; the machine code of the change gears becomes a file name. A refusal
// names the record.
TEST_F(OpeningChecks, TextsAreThoseTheirDialogsOffer)
{
    struct Texto {
        const char* arquivo;
        const char* modulo;
        const SlotsOpeningChecks* base;
        int slot;
        const char* texto;
        const char* registro;  // the record named; null: the file opens
    };
    const Texto casos[] = {
        {"c.prj", "ccc", &kCapacidade, 5, "cd", nullptr},
        {"c.prj", "ccc", &kCapacidade, 5, "e ", nullptr},
        {"c.prj", "ccc", &kCapacidade, 6, "  ", nullptr},
        {"c.prj", "ccc", &kCapacidade, 5, "NaN", "o registro 61 (\"NaN\")"},
        {"c.prj", "ccc", &kCapacidade, 6, "7", "o registro 62 (\"7\")"},
        {"c.prj", "ccc", &kCapacidade, 5, "E", "o registro 61 (\"E\")"},
        {"c.prj", "ccc", &kCapacidade, 5, "i", "o registro 61 (\"i\")"},
        {"h.tpo", "Tempo", &kFresamento, 63, "Esquerda", nullptr},
        {"h.tpo", "Tempo", &kFresamento, 63, "direita", "o registro 32 (\"direita\")"},
        {"h.tpo", "Tempo", &kFresamento, 62, "NaN", "o registro 29 (\"NaN\")"},
        {"t.jdr", "jdr", &kTrocaRodas, 34, "HM/250", "o registro 2 (o código da máquina \"HM/250\")"},
    };
    for (const Texto& c : casos) {
        const std::string path = salva(c.arquivo, c.modulo, *c.base, {{c.slot, c.texto}});
        gGeo.gNumDentes1 = 17;  // work in hand
        const OpenResult r = prepareOpen(path);
        if (!c.registro) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << c.texto << ": " << r.motivo;
            continue;
        }
        EXPECT_NE(r.status, OpenStatus::Ok) << c.texto;
        EXPECT_NE(r.motivo.find(c.registro), std::string::npos) << c.texto << ": " << r.motivo;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.texto << ": nothing changes before the check";
    }
}

// Another type's file renamed, or a good file with bytes or a record after its records.
TEST_F(OpeningChecks, FilesLongerThanTheirTypeAreRefused)
{
    const std::string jdr = salva("t.jdr", "jdr", kTrocaRodas);
    std::ifstream in(jdr, std::ios::binary);
    const std::string bytesJdr{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string inv = salva("w.inv", "Inv", kInvolutometria);
    std::ifstream inInv(inv, std::ios::binary);
    const std::string bytesInv{std::istreambuf_iterator<char>(inInv), std::istreambuf_iterator<char>()};
    const std::string tpo = salva("s.tpo", "Tempo", kRasqueteamento);
    std::ifstream inTpo(tpo, std::ios::binary);
    const std::string bytesTpo{std::istreambuf_iterator<char>(inTpo), std::istreambuf_iterator<char>()};
    const struct {
        const char* nome;
        std::string bytes;
        bool abre;
    } casos[] = {
        {"jdr.inv", bytesJdr, false},
        {"jdr.tpo", bytesJdr, false},
        {"inv.tpo", bytesInv, false},
        {"tpo+1.tpo", bytesTpo + "x", false},
        {"tpo+garbage.tpo", bytesTpo + std::string(1 << 20, '\x0c'), false},
        {"tpo+a bad record.tpo", bytesTpo + std::string(14, '\x0d'), false},
        // One whole record more than the type's list.
        {"inv+record.inv", bytesInv + std::string(14, '\0'), false},
    };
    for (const auto& c : casos) {
        const std::string path = (std::filesystem::path(env.root) / c.nome).string();
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(prepareOpen(path).status == OpenStatus::Ok, c.abre) << c.nome;
    }
    EXPECT_EQ(prepareOpen(tpo).status, OpenStatus::Ok);
    EXPECT_EQ(prepareOpen(inv).status, OpenStatus::Ok);
}

// ---- single-quantity modules, conjugate diameters and backlash ----------------

namespace {

constexpr float kGrauOpeningChecks = static_cast<float>(3.141592654 / 180);

// The helical pair z 20 / 40, mn 2, 20 degrees, 15 degrees of helix, x 0.2 /
// -0.1, with every value the steps of these modules leave for it.
void parDosModulos()
{
    resetProgramState();
    gDadosProjeto = {};
    GeometriaPar& g = gGeo;
    g.gNumDentes1 = 20;
    g.gNumDentes2 = 40;
    g.gModuloNormal = 2;
    g.gAnguloPressao = 20 * kGrauOpeningChecks;
    g.gAnguloHelice = g.gAnguloHelice1 = 15 * kGrauOpeningChecks;
    g.gAnguloHelice2 = 25 * kGrauOpeningChecks;
    g.gDesloc1 = 0.2f;
    g.gDesloc2 = -0.1f;
    g.gSomaDesloc = 0.1f;
    g.gDistCentros = 62.5f;
    g.gEspessura1 = 3.4f;
    g.gEspessura2 = 2.95f;  // within the box of wheel 2: below its 2.996 at x -0.1
    g.gEspessuraMin1 = 3.3f;
    g.gEspessuraMin2 = 2.9f;
    g.gDiamUtilCab1 = 45.9f;
    g.gDiamUtilCab2 = 86.0f;
    g.gLarguraDentado = 20;
    g.gDiametroY = 42;
    g.gEvoluta = 0.0149f;
    g.gEspCab = g.gEspCab1 = 0.8f;
    g.gDimCristas = 46.1f;
    g.gDimRaizes1 = 36;
    g.gDiamInicioChanfro = 85;
    g.gDiamPeUtil = 38;
    g.gCompChanfro = 0.3f;
    g.gDiamCabInformado = 86.4f;
    g.gFolgaRaiz = 0.5f;
    g.gKMedido = 3;
    g.gWk = 15.3f;
    g.gDiamEsfera = g.gDiamEsfera2 = 3.5f;
    g.gMMedido = 47.5f;
    g.gKDimW = 3;
    g.gWMax = 15.4f;
    g.gWMin = 15.3f;
    g.gMMax = 47.6f;
    g.gMMin = 47.5f;
    g.gWk1 = g.gWk2 = 15.3f;
    g.gZ1AGM = g.gZ2AGM = 3;
    g.gDiamEsferaPar1 = g.gDiamEsferaPar2 = 47.5f;  // M of each member
    g.gDimM1 = g.gDimM2 = 3.5f;                      // its ball
    g.gSentidoHelice1 = "Direita";
    g.gSentidoHelice2 = "Esquerda";
    gDadosDes.gDiamCabDesenho = 46;
    gPerfilRef.gAngChanfro = 45 * kGrauOpeningChecks;
    gPerfilRef.gDiamExtHob = 80;
    gPerfilRef.gAnguloPressaoFerr = 20 * kGrauOpeningChecks;
    gDadosTol.gAfastamentoAsne = -0.08f;
    gDadosTol.gSerieAfastamento = 11;  // Asne typed without the assistant: no series, no range
    gDadosTol.gTolerEspes = 0.05f;
    gDadosTol.gQualidade = 7;
    gEntCap.gDiamEixo = 12;
    gEntCap.gTemperaturaRodas = 50;
    auto& aj = gDadosAjuste;
    aj.gDistCentrosMin = 62.45f;
    aj.gDistCentrosMax = 62.55f;
    aj.gDistMancais = 60;
    aj.gErroCruzamento = 0.02f;
    aj.gExcentricidade = 0.015f;
    aj.gTempCaixaMax = 45;
    aj.gTempRodaMedia = 40;
    aj.gTempCaixaMedia = 30;
}

// One calculation of a module: its option (and how it is set) on the pair.
struct Calculo {
    const char* nome;
    const char* modulo;
    const char* arquivo;
    void (*opcao)();
};

// A member of "dce" (1 the wheel, 2 the cutter) by the M that the middle
// of its box's thickness range gives over balls of 3.5.
void membroPorM(uint8_t etapa)
{
    gModulo = "dce";
    gEstado.gEtapaShaving = etapa;
    const dialogs::CaixaDimM m = dialogs::caixaDimM();
    const double sn = (m.snMin + m.snMax) / 2;
    const double z = etapa == 1 ? gGeo.gNumDentes1 : gGeo.gNumDentes2;
    const double beta = etapa == 1 ? gGeo.gAnguloHelice1 : gGeo.gAnguloHelice2;
    const auto M = static_cast<float>(fDimM(beta, sn, z, m.d, 3.5, "Ext"));
    dialogs::sGuardaMembroDimM(m, M, 3.5f);
    gEstado.gEtapaShaving = 0;
}

// A member of "dce" by a span from the middle of its box up that a whole
// number of teeth spans, as its OK keeps it.
void membroPorW(uint8_t etapa)
{
    gModulo = "dce";
    gEstado.gEtapaShaving = etapa;
    const dialogs::FaixaWk f = dialogs::fFaixaWk();
    for (double W = std::round((f.inferior + f.superior) / 2 * 100) / 100; W <= f.superior; W += 0.01)
        if (dialogs::fProcuraKDce(f, W)) {
            dialogs::sArmazenaWk(static_cast<float>(W));
            break;
        }
    gEstado.gEtapaShaving = 0;
}

const Calculo kCalculos[] = {
    {"dce on the wheel, thicknesses", "dce", "c.dcg", [] {}},
    {"dce on the cutter, W and M", "dce", "c.dcg", [] {
         gOpcoes.gOpcaoConjugado = 1;
         gOpcoes.gFuncaoRoda = 1;
         gOpcoes.gFuncaoShaving = 2;
         // The wheel by a span its box takes; the cutter by an M its box
         // takes; the diameter on its flank the box's suggestion.
         membroPorW(1);
         membroPorM(2);
         gGeo.gDiametroY = *dialogs::caixaDiametro().sugestao;
     }},
    {"dce, M and W", "dce", "c.dcg", [] {
         gOpcoes.gFuncaoRoda = 2, gOpcoes.gFuncaoShaving = 1;
         membroPorM(1);
         membroPorW(2);
     }},
    {"recobrim", "Recobrim", "r.grb", [] {}},
    {"backlash", "Jogo", "j.jef", [] {}},
};

// The options of the diameter, angle, thickness and over-ball modules.
struct OpcoesOpeningChecks {
    const char* modulo;
    const char* arquivo;
    int ultima;
    void (*define)(int);
};
const OpcoesOpeningChecks kOpcoesOpeningChecks[] = {
    {"Diametros", "d.dia", 13, [](int o) {
         gOpcoes.gOpcaoDiametros = static_cast<int16_t>(o);
         if (o == 10) {  // the usable root and the chamfer start, each its box's suggestion
             gModulo = "Diametros";
             gGeo.gDiamPeUtil = dialogs::provisional([] { return dialogs::caixaDiamPe().sugestao; });
             gPerfilRef.gDiamExtHob = dialogs::provisional([] { return dialogs::caixaDiamCab().sugestao; });
         }
     }},
    {"Angulos", "a.ang", 8, [](int o) { gOpcoes.gOpcaoAngulos = static_cast<uint8_t>(o); }},
    {"Espes", "e.esp", 5, [](int o) {
         gOpcoes.gOpcaoEspes = static_cast<uint8_t>(o);
         if (o == 5)  // the space of an internal gear
             gGeo.gNumDentes1 = -40;
     }},
    {"DimM", "m.dim", 4, [](int o) { gOpcoes.gOpcaoDimM = static_cast<uint8_t>(o); }},
    {"DeslPerfil", "p.dpf", 6, [](int o) {
         gOpcoes.gOpcaoDesloc = static_cast<uint8_t>(o);
         if (o == 0 || o == 6)  // one tooth's thickness: no teeth asked
             gGeo.gNumDentes1 = gGeo.gNumDentes2 = 0;
         if (o == 5)  // the row of the meshing property chosen
             gGeo.gPropriedade = 3;
         if (o == 6)  // Asne as its box takes it: 0 up to the series "a" allowance
             gDadosTol.gAfastamentoAsne = 0.08f;
     }},
};

// The values of the thickness and over-ball options each in the middle of
// the limits its box shows after the steps before it (the shift's OK as its
// box leaves it first), as a user takes them: the opening holds each to its
// box. Options 3 and 4 of the thickness and the rack keep the pair's values.
void medidasNasCaixas(const std::string& modulo, int op)
{
    gModulo = modulo;
    GeometriaPar& g = gGeo;
    const bool espes = modulo == "Espes";
    if (espes)
        gOpcoes.gExt = op == 5 ? "Int" : "Ext";
    if (!espes && op == 4)
        return;
    // A file of the module as first started keeps no toothing: it opens as
    // external teeth, so its boxes are worked out so.
    struct Dentado {
        std::string antes = gOpcoes.gExt;
        ~Dentado() { gOpcoes.gExt = antes; }
    } dentado;
    if (gOpcoes.gExt.empty())
        gOpcoes.gExt = "Ext";
    const dialogs::LimitesX x = dialogs::fLimitesX(0);
    dialogs::sOkX(nullptr, &x, g.gDesloc1, g.gDesloc2);
    auto meio = [](double a, double b) { return static_cast<float>(std::round((a + b) / 2 * 1000) / 1000); };
    auto meioTexto = [&](const std::string& a, const std::string& b) {
        return meio(num::parseNumber(a), num::parseNumber(b));
    };
    auto bola = [&](int qual) {
        gEstado.gRodaEsferas = static_cast<uint8_t>(qual);
        const dialogs::Limites2 b = dialogs::provisional([] { return dialogs::fLimitesEsferas(); });
        (qual == 2 ? g.gDiamEsfera2 : g.gDiamEsfera) = meio(b.inferior, std::min(b.superior, 10.0));
    };
    auto dentes = [&](int qual) {
        gEstado.gRodaKdentes = static_cast<uint8_t>(qual);
        const dialogs::LimitesKdentes k = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        const auto n = static_cast<int16_t>(std::floor((k.inferior + k.superior) / 2));
        (qual == 2 ? g.gKDimW : g.gKMedido) = n;
    };
    auto afastamentos = [&] {
        const dialogs::CaixaAfastamento a = dialogs::provisional([] { return dialogs::caixaAfastamento(); });
        gDadosTol.gAfastamentoAsne = meioTexto(a.limites.texto0, a.limites.texto1);
        const dialogs::LimitesTolerEsps t = dialogs::fLimitesTolerEsps();
        gDadosTol.gTolerEspes = meio(t.inferior, t.superior);
    };
    auto dimensoes = [&](dialogs::DimMaxMin qual, float& inferior, float& superior) {
        const dialogs::ShownLimits i = dialogs::fLimitesCampoDimMaxMin(qual, 0, 0);
        inferior = meioTexto(i.lower, i.upper);
        const dialogs::ShownLimits s = dialogs::fLimitesCampoDimMaxMin(qual, 1, inferior);
        superior = meioTexto(s.lower, s.upper);
    };
    if (espes) {
        switch (op) {
        case 0: afastamentos(); break;
        case 1: {
            dentes(1);
            const dialogs::FaixaWk f = dialogs::provisional([] { return dialogs::fFaixaWk(); });
            g.gWk = meio(f.inferior, f.superior);
            break;
        }
        case 2:
        case 5: {
            bola(1);
            const dialogs::Limites2 md = dialogs::provisional([] { return dialogs::fLimitesMd(); });
            g.gMMedido = meio(md.inferior, md.superior);
            break;
        }
        default: break;
        }
        return;
    }
    switch (op) {
    case 0: afastamentos(); break;
    case 1: {
        gEstado.gRodaMaxMin = 1;
        const dialogs::Limites2 i = dialogs::provisional([] { return dialogs::fLimitesEspMaxMinInferior(); });
        g.gEspessuraMin1 = meio(i.inferior, i.superior);
        const float inferior = g.gEspessuraMin1;
        const dialogs::Limites2 u =
            dialogs::provisional([inferior] { return dialogs::fLimitesEspMaxMinSuperior(inferior); });
        g.gEspessura1 = meio(u.inferior, u.superior);
        break;
    }
    case 2:
        dentes(2);
        dimensoes(dialogs::DimMaxMin::W, g.gWMax, g.gWMin);
        break;
    default:
        bola(2);
        dimensoes(dialogs::DimMaxMin::M, g.gMMax, g.gMMin);
        break;
    }
    bola(1);
}

class SingleOpeningChecks : public ::testing::Test {
protected:
    test::TestEnvironment env;

    // Saves the calculation in hand as the module's save does.
    std::string salva(const char* modulo, const char* arquivo, const SlotsOpeningChecks& mudancas = {})
    {
        test::writeSlotsAsDialogs(modulo);
        for (const auto& [slot, texto] : mudancas)
            gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        const std::string path = (std::filesystem::path(env.root) / arquivo).string();
        EXPECT_EQ(saveProjectFile(path, modulo).status, SaveStatus::Ok);
        return path;
    }
};

} // namespace

// Every option of each module, saved as its steps leave it, opens; with the
// sub-options of the angle module, the over-ball of an internal gear and the
// angle units.
TEST_F(SingleOpeningChecks, FilesOfEveryOptionOpen)
{
    for (const Calculo& c : kCalculos) {
        parDosModulos();
        c.opcao();
        const OpenResult r = prepareOpen(salva(c.modulo, c.arquivo));
        EXPECT_EQ(r.status, OpenStatus::Ok) << c.nome << ": " << r.motivo;
    }
    for (const OpcoesOpeningChecks& o : kOpcoesOpeningChecks)
        for (int op = 0; op <= o.ultima; ++op)
            for (int sub = 0; sub <= 2; ++sub) {
                parDosModulos();
                o.define(op);
                gOpcoes.gOpcaoCalculoAng = static_cast<uint8_t>(sub);
                gUnidAng.gUnidAngPressao = static_cast<uint8_t>(sub);
                gUnidAng.gUnidAngHelice = static_cast<uint8_t>(2 - sub);
                // The over-ball of an internal gear, of an external one, or as first started.
                if (std::string(o.modulo) == "DimM" && sub == 1)
                    gOpcoes.gExt = "Int", gGeo.gNumDentes1 = -40;
                else if (sub == 2)
                    gOpcoes.gExt = "Ext";
                if (std::string(o.modulo) == "Espes" || std::string(o.modulo) == "DimM")
                    medidasNasCaixas(o.modulo, op);
                const OpenResult r = prepareOpen(salva(o.modulo, o.arquivo));
                EXPECT_EQ(r.status, OpenStatus::Ok) << o.modulo << " option " << op << " sub " << sub << ": " << r.motivo;
            }
}

// Values the profile-shift and centre-distance steps take at their limits,
// and the shifts their results work out from them, open: the pair 20/40, mn
// 2, 20 degrees, 15 of helix. The thickness box of the profile shift goes
// up to mn (pi/2 + 4 tan an), at 45 degrees 2 (1.5708 + 4) = 11.142, above
// the pitch 6.283; the centre distance at the upper limit of its box (the
// sum 6) with x1 = -1 leaves x2 = 7; the thicknesses of a ".dec" go up to
// the thickness of a shift of 3, 2 (pi/4 + 3 tan 20) 2 = 7.509, and with
// the allowance of series "a" added back give x2 above 3; the angles' sum
// of x1 + x2 at either end of its box (-1.356 .. 6 for this pair).
TEST_F(SingleOpeningChecks, ValuesTheShiftStepsTakeAtTheirLimitsOpen)
{
    const struct {
        const char* nome;
        const char* modulo;
        const char* arquivo;
        bool deslocAcimaDe3;  // the results work out a shift above 3
        void (*define)();
    } casos[] = {
        {"a thickness of 11.142 at 45 degrees", "DeslPerfil", "p.dpf", false, [] {
             gOpcoes.gOpcaoDesloc = 0;
             gGeo.gAnguloPressao = 45 * 3.141592654f / 180;
             gGeo.gEspessura1 = 11.142f;
         }},
        {"x1 = -1 and the largest centre distance", "DeslPerfil", "p.dpf", true, [] {
             gOpcoes.gOpcaoDesloc = 1;
             gGeo.gDesloc1 = -1;
             const dialogs::LimitesCampo a = dialogs::fLimitesDistC();
             gGeo.gDistCentros = static_cast<float>(
                 num::parseNumber(dialogs::showLimits(a.inferior, a.superior, a.mascara).upper));
         }},
        {"the lowest sum of x1 + x2 its box shows, -1.356", "Angulos", "a.ang", false, [] {
             gOpcoes.gOpcaoAngulos = 1;
             gOpcoes.gOpcaoCalculoAng = 1;
             gGeo.gSomaDesloc = -1.356f;
         }},
        {"the largest sum of x1 + x2, 6", "Angulos", "a.ang", false, [] {
             gOpcoes.gOpcaoAngulos = 1;
             gOpcoes.gOpcaoCalculoAng = 1;
             gGeo.gSomaDesloc = 6;
         }},
        {"thicknesses of shifts 3 and 3 with series a", "DistCen", "d.dec", true, [] {
             gOpcoes.gFuncaoPar = 2;
             gGeo.gEspessura1 = gGeo.gEspessura2 = 7.509f;
             gDadosTol.gSerieAfast2 = "a ";
         }},
    };
    for (const auto& c : casos) {
        parDosModulos();
        gModulo = c.modulo;
        c.define();
        test::writeSlotsAsDialogs(c.modulo);
        if (std::string(c.modulo) == "DistCen")
            gGeo.gAfastamento2 = dialogs::provisional(
                [] { return dialogs::espessuraSerie(1, 0, dialogs::diametroRefRoda(1)).afastamento; });
        EXPECT_FALSE(results::sPreencheTela().falhou) << c.nome;  // the results write the shifts they work out
        if (c.deslocAcimaDe3) {
            EXPECT_GT(std::max(gGeo.gDesloc1, gGeo.gDesloc2), 3.0f) << c.nome;
        }
        const std::string path = (std::filesystem::path(env.root) / c.arquivo).string();
        ASSERT_EQ(saveProjectFile(path, c.modulo).status, SaveStatus::Ok) << c.nome;
        const OpenResult r = prepareOpen(path);
        EXPECT_EQ(r.status, OpenStatus::Ok) << c.nome << ": " << r.motivo;
    }
}

// A value the module's dialogs do not take for the file's option is refused
// before anything changes.
TEST_F(SingleOpeningChecks, ValuesNoDialogTakesAreRefused)
{
    const struct {
        const char* nome;
        const char* modulo;
        const char* arquivo;
        int opcao;
        SlotsOpeningChecks mudancas;
    } casos[] = {
        // Conjugate diameters (option -1: thicknesses; 1: W of the wheel, M of the cutter).
        {"a cutter of 1E+30 teeth", "dce", "c.dcg", -1, {{132, "1E+30"}}},
        {"a cutter of 20000 teeth", "dce", "c.dcg", -1, {{132, "20000"}}},
        {"a cutter helix of 60 degrees", "dce", "c.dcg", -1, {{14, "1.0471976"}}},
        {"a wheel thickness above its box", "dce", "c.dcg", -1, {{169, "60"}}},
        {"a wheel span no whole number of teeth spans", "dce", "c.dcg", 1, {{201, "15.3"}}},
        {"a span over 0 teeth", "dce", "c.dcg", 1, {{297, "0"}}},
        {"a ball of 0", "dce", "c.dcg", 1, {{73, "0"}}},
        {"an M of 1E+30", "dce", "c.dcg", 1, {{59, "1E+30"}}},
        {"a wheel given a fourth way", "dce", "c.dcg", -1, {{96, "3"}}},
        {"a helix unit 3", "dce", "c.dcg", -1, {{207, "3"}}},
        {"no diameter", "dce", "c.dcg", -1, {{47, "0"}}},
        // Contact ratio.
        {"a usable tip inside the base circle", "Recobrim", "r.grb", -1, {{53, "30"}}},
        {"a usable tip of 1E+30", "Recobrim", "r.grb", -1, {{54, "1E+30"}}},
        {"a width above 50 modules, its box's limit", "Recobrim", "r.grb", -1, {{103, "150.1"}}},
        {"a shift of 4", "Recobrim", "r.grb", -1, {{40, "4"}}},
        {"a pressure angle of 0", "Recobrim", "r.grb", -1, {{17, "0"}}},
        // Backlash.
        {"a centre distance of 1E+30", "Jogo", "j.jef", -1, {{68, "1E+30"}}},
        {"the upper centre distance below the lower", "Jogo", "j.jef", -1, {{68, "62.4"}}},
        {"a quality 13", "Jogo", "j.jef", -1, {{145, "13"}}},
        {"a bearing distance of 5", "Jogo", "j.jef", -1, {{70, "5"}}},
        {"a housing temperature of 500", "Jogo", "j.jef", -1, {{174, "500"}}},
        {"an elasticity of 1", "Jogo", "j.jef", -1, {{79, "1"}}},
        {"a lower thickness above the upper", "Jogo", "j.jef", -1, {{172, "3.1"}}},
        {"no width", "Jogo", "j.jef", -1, {{103, ""}}},
        // Diameters, by option.
        {"a diameter option 14", "Diametros", "d.dia", 0, {{136, "14"}}},
        {"option 0 with a helix of 1E+30", "Diametros", "d.dia", 0, {{12, "1E+30"}}},
        {"option 1 with a pressure angle of 50", "Diametros", "d.dia", 1, {{17, "0.8726646"}}},
        {"option 3 with a tip thickness above the tooth's", "Diametros", "d.dia", 3, {{85, "4"}}},
        {"option 7 with no centre distance", "Diametros", "d.dia", 7, {{64, "0"}}},
        {"option 7 with 2147483648 teeth", "Diametros", "d.dia", 7, {{132, "2147483648"}}},
        {"option 8 with a chamfer longer than a module", "Diametros", "d.dia", 8, {{35, "3"}}},
        {"option 9 with a shift of -4", "Diametros", "d.dia", 9, {{40, "-4"}}},
        {"option 10 with a usable root of 1E+30", "Diametros", "d.dia", 10, {{56, "1E+30"}}},
        {"option 11 with a mating tip above 2 (a - 2)", "Diametros", "d.dia", 11, {{46, "130"}}},
        {"option 11 with a clearance of 3", "Diametros", "d.dia", 11, {{93, "3"}}},
        {"option 12 with no crests", "Diametros", "d.dia", 12, {{36, "0"}}},
        {"option 13 with 1 tooth", "Diametros", "d.dia", 13, {{131, "1"}}},
        {"a pressure unit 7", "Diametros", "d.dia", 2, {{22, "7"}}},
        // Angles, by option.
        {"an angle option 9", "Angulos", "a.ang", 0, {{16, "9"}}},
        {"a calculation option 3", "Angulos", "a.ang", 1, {{21, "3"}}},
        {"option 0 with a profile angle of -65 degrees", "Angulos", "a.ang", 0, {{17, "-1.134464"}}},
        {"option 1 with 0 teeth", "Angulos", "a.ang", 1, {{131, "0"}}},
        {"option 1 with a shift of 1E+30", "Angulos", "a.ang", 1, {{39, "1E+30"}}},
        // The sum of "x1 + x2" within frmSomaX's box for the pair 20/40, 20
        // degrees, 15 of helix: alpha_t = atan(tan 20 / cos 15) = 20.6469
        // degrees, inv alpha_t = 0.016453, the lowest sum -0.016453 x 60 /
        // (2 tan 20) = -1.35616, shown -1.356 (to the thousandth below, plus
        // 0.001) .. 6.000.
        {"option 1 with a sum of -1.357, below its box", "Angulos", "a.ang", 1, {{21, "1"}, {173, "-1.357"}}},
        {"option 1 with a sum of -3", "Angulos", "a.ang", 1, {{21, "1"}, {173, "-3"}}},
        {"option 1 with a sum of 6.001", "Angulos", "a.ang", 1, {{21, "1"}, {173, "6.001"}}},
        {"option 2 with no diameter", "Angulos", "a.ang", 2, {{47, ""}}},
        {"option 4 with a module of 71", "Angulos", "a.ang", 4, {{118, "71"}}},
        {"option 7 with a helix of 0", "Angulos", "a.ang", 7, {{12, "0"}}},
        {"option 8 with a flank angle of 10", "Angulos", "a.ang", 8, {{320, "0.1745329"}}},
        {"a flank unit 3", "Angulos", "a.ang", 8, {{321, "3"}}},
        // Tooth thickness, by option.
        {"a thickness option 6", "Espes", "e.esp", 0, {{87, "6"}}},
        {"option 0 with an allowance of 1E+30", "Espes", "e.esp", 0, {{4, "1E+30"}}},
        {"option 0 with a tolerance below 0", "Espes", "e.esp", 0, {{187, "-0.05"}}},
        {"option 1 with a span over 21 teeth", "Espes", "e.esp", 1, {{102, "21"}}},
        {"option 2 with a ball of 1E+30", "Espes", "e.esp", 2, {{83, "1E+30"}}},
        {"option 3 with a thickness of 2147483648", "Espes", "e.esp", 3, {{169, "2147483648"}}},
        {"option 4 with no tip", "Espes", "e.esp", 4, {{43, "0"}}},
        {"option 5 with an external gear", "Espes", "e.esp", 5, {{131, "40"}}},
        // Dimension over balls, by option.
        {"an over-ball option 5", "DimM", "m.dim", 0, {{122, "5"}}},
        {"an inner-outer mark 'Out'", "DimM", "m.dim", 0, {{123, "Out"}}},
        {"option 0 with 5000 teeth", "DimM", "m.dim", 0, {{131, "5000"}}},
        {"option 1 with the lower thickness above the upper", "DimM", "m.dim", 1, {{171, "3.5"}}},
        {"option 2 with a span over 0 teeth", "DimM", "m.dim", 2, {{144, "0"}}},
        {"option 3 with an upper M below 0", "DimM", "m.dim", 3, {{113, "-47.6"}}},
        {"option 4 with no shaft", "DimM", "m.dim", 4, {{48, "0"}}},
        {"an internal gear of 40 teeth", "DimM", "m.dim", 0, {{123, "Int"}}},
        // Profile shift, by option.
        {"a shift option 7", "DeslPerfil", "p.dpf", 0, {{38, "7"}}},
        {"option 0 with a thickness of a pitch", "DeslPerfil", "p.dpf", 0, {{169, "6.3"}}},
        {"option 6 with an allowance of 1E+30", "DeslPerfil", "p.dpf", 6, {{4, "1E+30"}}},
        {"option 1 with 0 teeth", "DeslPerfil", "p.dpf", 1, {{131, "0"}}},
        {"option 2 with no centre distance", "DeslPerfil", "p.dpf", 2, {{64, "0"}}},
        {"option 3 with a shift sum of 7", "DeslPerfil", "p.dpf", 3, {{173, "7"}}},
        {"option 5 with property 12", "DeslPerfil", "p.dpf", 5, {{143, "12"}}},
        // The module within the box its dialog shows after the teeth (0.2 up
        // to 24500 / z, 70 at most), and the transmission type of
        // frmFuncaoAng one of its two (found damaging files the steps wrote:
        // each opened).
        {"option 3 with a module of 0.199, below its box", "DeslPerfil", "p.dpf", 3, {{118, "0.199"}}},
        {"option 5 with a module of 0.199, below its box", "DeslPerfil", "p.dpf", 5, {{118, "0.199"}}},
        {"option 3 with a module of 13 for 2000 teeth", "DeslPerfil", "p.dpf", 3, {{131, "2000"}, {118, "13"}}},
        {"option 5 with a module of 13 for 2000 teeth", "DeslPerfil", "p.dpf", 5, {{131, "2000"}, {118, "13"}}},
        {"option 3 with a transmission type 2", "DeslPerfil", "p.dpf", 3, {{178, "2"}}},
        // The dimensions over the tips and roots within their boxes (1 to 25000).
        {"option 12 with a dimension over the tips of 25001", "Diametros", "d.dia", 12, {{36, "25001"}}},
        {"option 13 with a dimension over the roots of 25001", "Diametros", "d.dia", 13, {{156, "25001"}}},
    };
    for (const auto& c : casos) {
        parDosModulos();
        const std::string modulo = c.modulo;
        if (modulo == "dce" && c.opcao == 1)
            kCalculos[1].opcao();
        for (const OpcoesOpeningChecks& o : kOpcoesOpeningChecks)
            if (modulo == o.modulo)
                o.define(c.opcao);
        gOpcoes.gExt = "Ext";
        const std::string path = salva(c.modulo, c.arquivo, c.mudancas);
        gDadosProjeto = {};
        gGeo.gNumDentes1 = 17;  // work in hand
        EXPECT_EQ(prepareOpen(path).status, OpenStatus::ValuesRefused) << c.nome;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.nome << ": nothing changes before the check";
    }
}

// The usable tip diameters of a ".prj" as the tooth-height step works them
// out (no box of the module asks for them): up to each wheel's tip and not
// inside its base circle; a semi-topping chamfer leaves them below the
// shifted reference (base circle of wheel 2: 41 x 3 / cos 15° x cos 20.65° =
// 119.17 mm). The centre distance gives the shifts' sum 0.4 (94.327 mm),
// whose box takes x1 0.3.
TEST_F(OpeningChecks, LoadCapacityUsableTipsWithinTheirBox)
{
    const SlotsOpeningChecks tips{{39, "0.3"},     {40, "0.1"},      {44, "69.917"}, {45, "133.941"},
                                  {53, "69.917"}, {54, "133.941"}, {64, "94.327"}};
    SlotsOpeningChecks base = kCapacidade;
    base.insert(tips.begin(), tips.end());
    base[132] = "41";
    // The steps before the centre distance through their OKs, in the data
    // box's order, and the slots they write taken into the file: the
    // configuration's "&Padrão" (its setup lines go with the file:
    // semi-topping on both wheels, power in kW), wheel 1 driving at the
    // ratio the teeth step writes (41 / 19), one spectrum row (400 rpm,
    // which the rack's box takes too, 10 kW, all the time), case-hardened
    // steel of grade 1 on both wheels, 60 HRc, limit stresses 430 and
    // 1270 N/mm2, then the pressure angle 20°, mn 3 (within the box the
    // spectrum leaves) and the helix 15° right-handed, in decimal degrees.
    gDadosProjeto = {};
    gModulo = "ccc";
    loadcap::sGravaSetupCCC(loadcap::kPadraoCCC);
    loadcap::sDefineArranjo(loadcap::Arranjo::MotoraMenor);
    loadcap::sGravaRelacao(41.0f / 19.0f);
    loadcap::Espectro espectro{};
    espectro[0] = {400, 10, 100};
    loadcap::sGravaEspectro(espectro, false, std::nullopt);
    loadcap::sGravaMateriais({8, 8, 1, 1});
    const loadcap::LimitesDureza hrc = loadcap::fLimitesCaixaDureza(8, loadcap::kHRC, std::nullopt);
    ASSERT_TRUE(loadcap::sGravaDurezas({60, loadcap::kHRC, 0, hrc}, {60, loadcap::kHRC, 0, hrc}));
    loadcap::sGravaTensoes(loadcap::TipoTensao::Flexao, 430, 430);
    loadcap::sGravaTensoes(loadcap::TipoTensao::Contato, 1270, 1270);
    dialogs::sOkAngPressao(dialogs::storedAngle(0, "20", "20"), 0);
    const dialogs::LimitesModulo modulo = dialogs::fLimitesModulo();
    ASSERT_TRUE(modulo.preProjetoValido);
    dialogs::sOkModuloNormal(modulo, 3);
    dialogs::sOkAnguloHelice({*dialogs::storedAngle(0, "15", "15"), 0, false, true});
    for (std::size_t slot = 0; slot < gDadosProjeto.size(); ++slot)
        if (gDadosProjeto[slot].escrito())
            base[static_cast<int>(slot)] = gDadosProjeto[slot];
    base[341] = gPastas.gSetup[19];  // the system, two wheels (saved from its setup line)
    const struct {
        const char* nome;
        SlotsOpeningChecks mudancas;
        OpenStatus esperado;
    } casos[] = {
        {"the usable tips at the tips", {}, OpenStatus::Ok},
        {"the driving wheel's at the box's lower limit", {{53, "63.82"}}, OpenStatus::Ok},
        {"the driving wheel's above its tip", {{53, "70"}}, OpenStatus::ValuesRefused},
        {"the driving wheel's in the base circle", {{53, "50"}}, OpenStatus::ValuesRefused},
        {"the driven wheel's below the shifted reference", {{54, "127"}}, OpenStatus::Ok},
        {"the driven wheel's in the base circle", {{54, "119"}}, OpenStatus::ValuesRefused},
        {"the driven wheel's of 1E+30", {{54, "1E+30"}}, OpenStatus::ValuesRefused},
        // The rack: the ratio step writes 300 for its ratios.
        {"the driven wheel's of a rack, a height", {{54, "3"}, {341, "1"}, {161, "300"}, {210, "300"}}, OpenStatus::Ok},
    };
    for (const auto& c : casos) {
        const std::string path = salva("c.prj", "ccc", base, c.mudancas);
        gGeo.gNumDentes1 = 17;  // work in hand
        const OpenResult aberto = prepareOpen(path);
        EXPECT_EQ(aberto.status, c.esperado) << c.nome << ": " << aberto.motivo;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.nome;
    }
}

// The hardness step of a ".prj" offers each wheel the units its material
// enables (case-hardened steel HB, HRc and HV; bath-nitrided steel HV
// alone) and the core classes to case-hardened steel alone (class 0 stands
// chosen for the others): a unit or class the box never offered is refused
// naming its record (records 55 and 56 the units, 57 and 58 the classes).
TEST_F(OpeningChecks, LoadCapacityHardnessUnitsAndClassesAsTheMaterialOffersThem)
{
    SlotsOpeningChecks base = kCapacidade;
    // The configuration's "&Padrão", case-hardened steel on wheel 1 and
    // bath-nitrided steel on wheel 2 (grade 1), then the hardness step:
    // 60 HRc with class 2 (its box 56 to 72 HRc) and 600 HV (462 to 701).
    gDadosProjeto = {};
    gModulo = "ccc";
    loadcap::sGravaSetupCCC(loadcap::kPadraoCCC);
    loadcap::sGravaMateriais({8, 11, 1, 1});
    ASSERT_TRUE(loadcap::sGravaDurezas({60, loadcap::kHRC, 2, {56, 72}}, {600, loadcap::kHV, 0, {462, 701}}));
    for (std::size_t slot = 0; slot < gDadosProjeto.size(); ++slot)
        if (gDadosProjeto[slot].escrito())
            base[static_cast<int>(slot)] = gDadosProjeto[slot];
    base[341] = gPastas.gSetup[19];
    ASSERT_EQ(base[115], "1");
    ASSERT_EQ(base[116], "2");
    const struct {
        const char* nome;
        SlotsOpeningChecks mudancas;
        const char* registro;  // the record named; null: the file opens
    } casos[] = {
        {"as the step leaves it", {}, nullptr},
        {"wheel 1 in HB, 60 within its box of 56 to 72 HRc in HB", {{115, "0"}, {77, "650"}}, nullptr},
        {"wheel 1's class 0", {{75, "0"}}, nullptr},
        {"wheel 2 in HB, which bath-nitrided steel does not offer", {{116, "0"}}, "o registro 56 (\"0\")"},
        {"wheel 2 in HRc, which bath-nitrided steel does not offer", {{116, "1"}}, "o registro 56 (\"1\")"},
        {"wheel 2 with class 1, offered to case-hardened steel alone", {{76, "1"}}, "o registro 58 (\"1\")"},
        {"wheel 2 with class 2", {{76, "2"}}, "o registro 58 (\"2\")"},
        {"wheel 1 in a fourth unit", {{115, "3"}}, "o registro 55 (\"3\")"},
    };
    for (const auto& c : casos) {
        const std::string path = salva("d.prj", "ccc", base, c.mudancas);
        gGeo.gNumDentes1 = 17;  // work in hand
        const OpenResult aberto = prepareOpen(path);
        if (c.registro) {
            EXPECT_EQ(aberto.status, OpenStatus::ValuesRefused) << c.nome;
            EXPECT_NE(aberto.motivo.find(c.registro), std::string::npos) << c.nome << ": " << aberto.motivo;
        } else {
            EXPECT_EQ(aberto.status, OpenStatus::Ok) << c.nome << ": " << aberto.motivo;
        }
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.nome;
    }
}

// An angle box compares the text typed with its limits as it shows them in
// the format chosen, and OK keeps the angle in radians with that format: the
// opening admits the kept angle exactly when the box admitted the text. At a
// lower limit of 45.461884 degrees the decimal box shows 45.46188 (below the
// limit itself) and takes it, the radians box shows 0.793460 and refuses
// 0.793459, whose degrees 45.46188 read alike; at an upper limit of
// 56.282637 degrees the degrees-minutes-seconds box shows 56°16'57" and
// refuses 56°16'58", the text 56.28264 degrees makes in that format.
// The angle fields hold no sign: a record a few seconds or minutes below a
// lower limit of 0 (the shaving cutter's helix kept as -4") is an angle no
// box took, in degrees-minutes-seconds as in the other formats (its text
// "-00°00'04\"" once read as four seconds above 0).
TEST_F(OpeningChecks, AnAngleJustBelowZeroOpensInNoFormat)
{
    const dialogs::AngleLimits l{0, 45};
    for (const char* radianos : {"-1.939254E-05", "-8.726646E-03"})
        for (int formato = 0; formato <= 2; ++formato) {
            gDadosProjeto = {};
            gDadosProjeto[14] = radianos;
            gDadosProjeto[208] = std::to_string(formato);
            EXPECT_FALSE(anguloNaCaixa(gDadosProjeto, 14, formato, l, "dce", {})) << radianos << " no formato " << formato;
        }
}

TEST_F(OpeningChecks, AnAngleOpensExactlyWhenItsBoxTookItInTheFormatItWasTyped)
{
    struct Caso {
        double de, ate;   // the box's limits, degrees
        int formato;
        const char* digitado;
        bool aceito;      // by the box and by the opening
    };
    const Caso casos[] = {
        {45.461884, 89.98, 0, "45.46188", true},
        {45.461884, 89.98, 0, "45.46187", false},
        {45.461884, 89.98, 2, "0.793460", true},
        {45.461884, 89.98, 2, "0.793459", false},
        {45.461884, 89.98, 1, "45\xC2\xB0" "27'43\"", true},
        {45.461884, 89.98, 1, "45\xC2\xB0" "27'42\"", false},
        {34.7175, 56.282637, 0, "56.28264", true},
        {34.7175, 56.282637, 0, "56.28265", false},
        {34.7175, 56.282637, 1, "56\xC2\xB0" "16'57\"", true},
        {34.7175, 56.282637, 1, "56\xC2\xB0" "16'58\"", false},
        {34.7175, 56.282637, 1, "34\xC2\xB0" "43'03\"", true},
        {34.7175, 56.282637, 1, "34\xC2\xB0" "43'02\"", false},
        {34.7175, 56.282637, 2, "0.982317", true},
        {34.7175, 56.282637, 2, "0.982318", false},
    };
    for (const Caso& c : casos) {
        const std::string quando = std::string(c.digitado) + " no formato " + std::to_string(c.formato);
        const dialogs::AngleLimits l{c.de, c.ate};
        const dialogs::AngleLimitTexts t = dialogs::limitTexts(l, c.formato);
        EXPECT_EQ(dialogs::angleWithinLimits(c.digitado, t.lower, t.upper, c.formato), c.aceito) << quando;
        const std::optional<float> guardado = dialogs::storedAngle(c.formato, c.digitado, c.digitado);
        ASSERT_TRUE(guardado) << quando;
        gDadosProjeto = {};
        dialogs::sOkSlotsAngulo(11, 3, *guardado, c.formato);
        EXPECT_EQ(anguloNaCaixa(gDadosProjeto, 11, dialogs::formatFromSlot(gDadosProjeto[3]), l, "Diametros", {}),
                  c.aceito)
            << quando << " guardado como " << gDadosProjeto[11];
    }
}
