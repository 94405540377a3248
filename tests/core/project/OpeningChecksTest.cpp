// The opening checks of the change gears, the machining time, the
// involutometry and the tips and roots of the complete geometry: a file whose values no dialog of its module takes, a file of
// another type renamed, and a good file with bytes after it are refused
// before anything changes; the files the dialogs leave open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/project/ProjectFile.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"

using namespace zarv;
using namespace zarv::project;

namespace {

using Slots = std::map<int, std::string>;

// A change-gear train as its steps leave it: machine HM-250 (wheels 20 to
// 100 in both trains), one right-hand start, a wheel of 101 teeth, mn 3.
const Slots kTrocaRodas{{329, "3"}, {34, "HM-250"}, {254, "24"},  {255, "20"}, {256, "100"}, {257, ""},
                        {258, ""},  {259, "0.5"},   {260, "20"},  {261, "100"}, {262, "90"},  {263, ""},
                        {130, "1"}, {399, "0"},     {61, "1"},    {131, "101"}, {118, "3"},   {12, "0.2"}};
// Axial hobbing of a wheel of 40 teeth, mn 3, with a two-start hob of 80 mm.
const Slots kFresamento{{138, "0"}, {179, "0"},  {180, "0"}, {60, "0"},   {94, "0"},   {131, "40"}, {118, "3"},
                        {130, "2"}, {43, "80"},  {103, "30"}, {29, "3"},  {30, "1"},   {195, "70"}, {196, "90"},
                        {162, "2"}, {177, "2"}};
// Shaving across the table: face width 20, helices 15 and 25 degrees.
const Slots kRasqueteamento{{138, "2"},         {179, "0"}, {180, "0"},   {60, "2"}, {94, "0"}, {103, "20"},
                            {13, "0.2617994"},  {14, "0.4363323"},        {133, "2"}, {31, "0.5"}, {177, "2"}};
// A wheel of 24 teeth, mn 3, 20 degrees, and its hob (kind 3).
const Slots kInvolutometria{{316, "3"},        {131, "24"},   {118, "3"},   {17, "0.3490659"}, {12, "0"},
                            {169, "4.712"},    {310, "4.712"}, {311, "3.75"}, {313, "6.75"},   {312, "6"},
                            {11, "0.5235988"}, {314, "0.03"}, {315, "0.2"}, {318, "0.1745329"}, {154, "0.6"},
                            {317, "0.03"},     {322, "1"},    {323, "1"},   {300, "1"}};

// A helical pair z 20/41, mn 3, x 0.3/0.1 with its tips, roots and thicknesses.
const Slots kParCompleto{{131, "20"},      {132, "41"},     {118, "3"},      {17, "0.3490659"}, {12, "0.2617994"},
                         {145, "7"},       {95, "0"},       {39, "0.3"},     {40, "0.1"},       {44, "69.917"},
                         {45, "133.941"},  {271, "133.941"}, {53, "69.917"}, {54, "133.941"},   {50, "56.417"},
                         {51, "120.441"},  {169, "5.367"},  {170, "4.931"},  {339, "0"},
                         {89, "1"},        {90, "1"},       {154, "1.14"},   {155, "1.14"},     {103, "30"},
                         {230, "0"},       {231, "1"},      {232, "0"},      {233, "2"},        {234, "1"},
                         {235, "0"},       {236, "4"}};

// A load-capacity pair: z 19/53, mn 4, 20 degrees, its setup lines 10 and 23
// and the material codes.
const Slots kCapacidade{{131, "19"}, {132, "53"}, {118, "4"},  {17, "0.34906584"}, {12, "0.20943952"},
                        {220, "0"},  {371, "0"},  {182, "8"}, {183, "8"}};

class OpeningChecks : public ::testing::Test {
protected:
    test::TestEnvironment env;

    std::string salva(const char* nome, const char* modulo, const Slots& base, const Slots& mudancas = {})
    {
        gDadosProjeto = {};
        for (const Slots* s : {&base, &mudancas})
            for (const auto& [slot, texto] : *s)
                gDadosProjeto[static_cast<std::size_t>(slot)] = texto;
        if (std::string(modulo) == "ccc") {  // saving copies the setup lines into their slots
            gPastas.gSetup[9] = gDadosProjeto[220];
            gPastas.gSetup[22] = gDadosProjeto[371];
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

struct Caso {
    const char* nome;
    const char* arquivo;
    const char* modulo;
    const Slots* base;
    Slots mudancas;
    OpenStatus esperado;
};

} // namespace

TEST_F(OpeningChecks, ValuesNoDialogTakesAreRefused)
{
    const Caso casos[] = {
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
        {"a complete pair", "p.cgc", "cgc", &kParCompleto, {}, OpenStatus::Ok},
        {"a pair without wheel 2's tip", "p.cgc", "cgc", &kParCompleto, {{271, ""}}, OpenStatus::ValuesRefused},
        {"a pair whose root is above the tip", "p.cgc", "cgc", &kParCompleto, {{50, "70"}},
         OpenStatus::ValuesRefused},
        {"a usable tip inside the base circle", "p.cgc", "cgc", &kParCompleto, {{53, ".69917"}},
         OpenStatus::ValuesRefused},
        {"no usable tip of wheel 2", "p.cgc", "cgc", &kParCompleto, {{54, ""}}, OpenStatus::ValuesRefused},
        {"a usable tip above the tip", "p.cgc", "cgc", &kParCompleto, {{53, "70"}}, OpenStatus::ValuesRefused},
        // A rack is wheel 2 of 2000 teeth, its tip and root diameters of that wheel.
        {"a pinion and rack", "p.cgc", "cgc", &kParCompleto,
         {{339, "1"}, {132, "2000"}, {45, "6218.257"}, {271, "6218.257"}, {54, "6218.257"}, {51, "6204.757"}},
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
        {"a contact width above 30 mn", "p.cgc", "cgc", &kParCompleto, {{103, "91"}}, OpenStatus::ValuesRefused},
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
    for (const Caso& c : casos) {
        const std::string path = salva(c.arquivo, c.modulo, *c.base, c.mudancas);
        gGeo.gNumDentes1 = 17;  // work in hand
        EXPECT_EQ(prepareOpen(path).status, c.esperado) << c.nome;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << c.nome << ": nothing changes before the check";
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
