// The seeds of the fuzz targets reach the restores: every file type has a
// seed that opens, and the seeds named "-valid" (files the program's own
// Save wrote after a walk to a result: one per type, gear-train kind and
// module variant, as test::kSementesValidas lists them) are all there, each
// of its type and variant, and pass their module's check, so the fuzzing
// starts inside each restore instead of at its refusal. Each valid seed with
// one record beyond its limits is refused, naming file and record.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectFilesHook.h"
#include "core/project/SlotTable.h"
#include "core/state/ProgramState.h"
#include "support/Recording.h"
#include "support/ValidSeeds.h"

using namespace zarv;
using namespace zarv::project;

TEST(FuzzSeeds, EveryTypeAndEveryTrainKindHasASeedThatOpens)
{
    test::TestEnvironment env;
    const auto tipos = fileTypes();
    std::set<std::string> abertos, kinds;
    std::vector<std::filesystem::path> seeds;
    for (const char* alvo : {"fuzz_module_restore", "fuzz_project_file"})
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZARV_FUZZ_CORPUS) / alvo))
            seeds.push_back(e.path());
    for (const std::filesystem::path& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.empty())
            continue;
        const FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        const std::string path = (std::filesystem::path(env.root) / (std::string("seed.") + tipo.extension)).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(1);
        const OpenResult r = prepareOpen(path);
        if (r.status != OpenStatus::Ok)
            continue;
        abertos.insert(tipo.extension);
        if (std::string(tipo.extension) == "jdr")
            kinds.insert(r.project->slotTexts[329]);
    }
    for (const FileType& t : tipos)
        EXPECT_TRUE(abertos.count(t.extension)) << t.extension << ": no seed opens";
    EXPECT_EQ(kinds, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
}

// The valid seeds of both project targets are those listed, no fewer and no
// more; each is a file of its listed type that opens, holding its variant's
// records; the list has a seed of every file type.
TEST(FuzzSeeds, EveryTypeKindAndVariantHasItsValidSeed)
{
    test::TestEnvironment env;
    std::set<std::string> listadas, tiposListados;
    for (const test::SementeValida& s : test::kSementesValidas) {
        EXPECT_TRUE(listadas.insert(s.nome).second) << s.nome << " listed twice";
        tiposListados.insert(s.tipo);
    }
    for (const FileType& t : fileTypes())
        EXPECT_TRUE(tiposListados.count(t.extension)) << t.extension << ": no valid seed listed";
    for (const char* alvo : {"fuzz_module_restore", "fuzz_project_file"}) {
        std::set<std::string> presentes;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZARV_FUZZ_CORPUS) / alvo))
            if (const std::string nome = e.path().filename().string(); nome.ends_with("-valid"))
                presentes.insert(nome);
        for (const std::string& n : listadas)
            EXPECT_TRUE(presentes.count(n)) << alvo << ": the valid seed " << n << " is missing";
        for (const std::string& n : presentes)
            EXPECT_TRUE(listadas.count(n)) << alvo << ": " << n << " is not in the list of valid seeds";
        for (const test::SementeValida& s : test::kSementesValidas) {
            std::ifstream in(std::filesystem::path(ZARV_FUZZ_CORPUS) / alvo / s.nome, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (bytes.empty())
                continue;  // missing: said above
            const auto tipos = fileTypes();
            const FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
            EXPECT_EQ(std::string(tipo.extension), s.tipo) << alvo << "/" << s.nome;
            const std::string path = (std::filesystem::path(env.root) / (std::string("semente.") + tipo.extension)).string();
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(1);
            const OpenResult r = prepareOpen(path);
            EXPECT_EQ(r.status, OpenStatus::Ok) << alvo << "/" << s.nome << ": " << r.motivo;
            if (r.status != OpenStatus::Ok)
                continue;
            for (const test::MarcaVariante& m : s.marcas)
                EXPECT_EQ(r.project->slotTexts[static_cast<std::size_t>(m.slot)], std::string(m.texto))
                    << alvo << "/" << s.nome << ": slot " << m.slot;
        }
    }
}

// Every valid seed renamed to each other type is refused before anything
// changes: by its number of records, or, where two types share a number, by
// the values the other type's check finds in its slots.
TEST(FuzzSeeds, AValidFileRenamedToAnotherTypeIsRefused)
{
    test::TestEnvironment env;
    const auto tipos = fileTypes();
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore")) {
        const std::string nome = e.path().filename().string();
        if (!nome.ends_with("-valid"))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const FileType& proprio = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        for (const FileType& outro : tipos) {
            if (&outro == &proprio)
                continue;
            const std::string path = (std::filesystem::path(env.root) / (std::string("renomeado.") + outro.extension)).string();
            std::ofstream(path, std::ios::binary) << bytes.substr(1);
            gGeo.gNumDentes1 = 17;  // work in hand
            EXPECT_NE(prepareOpen(path).status, OpenStatus::Ok) << nome << " as ." << outro.extension;
            EXPECT_EQ(gGeo.gNumDentes1, 17) << nome;
        }
    }
}

namespace {

// The valid seed of a type (the corpus keeps the type in its first byte).
std::string sementeFuzzSeeds(const char* nome)
{
    std::ifstream in(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_project_file" / nome, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return bytes.empty() ? bytes : bytes.substr(1);
}

// The file with record r (counted from 1) holding another text.
std::string comRegistroFuzzSeeds(std::string bytes, int r, const std::string& texto)
{
    const std::size_t at = static_cast<std::size_t>(r - 1) * kTamanhoRegistro;
    if (at + kTamanhoRegistro > bytes.size() || texto.size() > kMaxBytesTexto)
        return {};
    const auto rec = encodeRecord(texto);
    bytes.replace(at, kTamanhoRegistro, rec.data(), rec.size());
    return bytes;
}

} // namespace

// Every seed of the restore target opened as the toolbar's Open opens it:
// after the restore of a module whose opening refuses the values no dialog
// accepts (the complete geometry, the load capacity, the tooth drawing),
// every number of the state is finite, also where the calculation failed and
// took its error path (a value not finite would reach the next Save).
TEST(FuzzSeeds, EveryRestoreLeavesFiniteValues)
{
    const auto tipos = fileTypes();
    int restaurados = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore")) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (bytes.empty())
            continue;
        const FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
        const std::string modulo = tipo.moduleKey;
        if (modulo != "cgc" && modulo != "ccc" && modulo != "Des")
            continue;
        test::TestEnvironment env;
        const std::string path = (std::filesystem::path(env.root) / (std::string("semente.") + tipo.extension)).string();
        std::ofstream(path, std::ios::binary) << bytes.substr(1);
        ProjectFiles files;
        if (files.prepareOpen(path) != app::FileStatus::Ok)
            continue;
        files.commitOpen();
        ++restaurados;
        for (const SlotRow& row : slotTable()) {
            const SlotTarget t = row.target();
            if (const auto* f = std::get_if<float*>(&t)) {
                EXPECT_TRUE(std::isfinite(**f)) << e.path().filename() << ": slot " << row.slot;
            } else if (const auto* d = std::get_if<double*>(&t)) {
                EXPECT_TRUE(std::isfinite(**d)) << e.path().filename() << ": slot " << row.slot;
            }
        }
    }
    EXPECT_GT(restaurados, 5);
}

// A record of every type beyond what the module's dialogs take (not a
// number, not finite, of a size no box offers, or beyond its box's limits; a
// setup line with a value the configuration window does not offer; a record
// that repeats another's slot) is refused before anything changes, and the
// message names the file and the record with its text.
TEST(OpeningRefusals, EveryRecordBeyondItsLimitIsNamedWithItsFile)
{
    test::TestEnvironment env;
    const std::vector<std::string> absurdos{"NaN", "1E+30", "-1E+30", "1E+400", "2147483648", "abc"};
    const struct {
        const char* semente;
        std::vector<int> registros;
        std::vector<std::string> textos;  // empty: the absurd values
    } casos[] = {
        // The fit: shifts, centre distance, bearing distance, influences.
        {"aje-valid", {8, 9, 10, 12, 14, 15, 16}, {}},
        {"aje-valid", {8, 9}, {"3.5"}},
        {"aje-valid", {10}, {"70", "150"}},
        {"aje-valid", {14, 15}, {"11", "-0.01"}},
        {"aje-valid", {16}, {"0.2"}},
        // The analysis: crests, the chosen row's shifts, thicknesses and tip
        // radii, the tip and usable tip.
        {"agm-valid", {16, 17, 32, 33, 34, 35, 36, 37, 64, 65}, {}},
        {"agm-valid", {32, 34}, {"2.5", "-1.6"}},
        {"agm-valid", {33, 35}, {"-9.5", "9.5"}},  // within one pitch either side of 0 opens
        {"agm-valid", {36, 37}, {"2.4"}},
        {"agm-valid", {65}, {"70"}},
        // Span over teeth: shift and thickness.
        {"diw-valid", {8, 10}, {}},
        {"diw-valid", {8}, {"-3.5"}},
        // Record 10 (the thickness) is the result of option 0: up to the
        // thickness of a shift of 3 at 45 degrees (7.57 mn), below 0 with an
        // allowance above the tooth; beyond the widest of any module it is refused.
        {"diw-valid", {10}, {"700"}},
        // Tolerances: the inspection's end and the configuration lines.
        {"tol-valid", {9}, {}},
        {"tol-valid", {9}, {"0"}},
        {"tol-valid", {12, 13, 14}, {"NaN", "abc", "1E+400", "9", "-1"}},
        {"tol-valid", {12}, {"4"}},
        {"tol-valid", {13}, {"3"}},
        {"tol-valid", {14}, {"0", "5"}},
        // Load capacity: the values of the Geo tab's steps.
        {"prj-valid", {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}, {}},
        {"prj-valid", {18, 19}, {"3.5"}},
        {"prj-valid", {26, 27}, {"2.4"}},
        // Its thickness box offers up to (π/2 + 6 tan αn) mn: 11.264 here.
        {"prj-valid", {30, 31}, {"0", "11.3"}},
        {"prj-valid", {32}, {"91"}},
        // A gear train of a pair: angles, module, the geometry's steps, width.
        {"jdr-kind2-valid", {5, 7, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 33}, {}},
        {"jdr-kind2-valid", {5}, {"0.1", "0.8"}},
        {"jdr-kind2-valid", {7}, {"0", "71"}},
        {"jdr-kind2-valid", {13}, {"0.8"}},
        {"jdr-kind2-valid", {21, 22}, {"2.4"}},
        {"jdr-kind2-valid", {25, 26}, {"0", "9.5"}},
        // The contact width of kind 2 up to 50 modules (the seed's module 2).
        {"jdr-kind2-valid", {33}, {"100.1"}},
        // Thickness and conjugate diameters: the values of the other options.
        {"esp-valid", {6, 7, 12, 13, 14, 17}, {}},
        {"esp-valid", {6}, {"71", "-71"}},
        {"esp-valid", {7}, {"-0.05"}},
        {"esp-valid", {12, 13, 14, 17}, {"-1"}},
        {"dcg-valid", {14, 15, 16, 17, 18, 19}, {}},
        {"dcg-valid", {14, 15, 16, 17, 18, 19}, {"-1"}},
        // A record that repeats another's slot is checked as the other.
        {"jdr-kind2-valid", {9, 10}, {"NaN", "abc", "2147483648", "1", "400"}},
        {"jdr-kind2-valid", {11}, {"NaN", "abc", "1E+30", "0"}},
        {"dpf-valid", {6}, {"NaN", "abc", "1E+30", "0"}},
        {"prj-valid", {41, 42}, {"NaN", "abc", "1E+30", "x7"}},
        {"tpo-hobbing-valid", {18}, {"NaN", "abc", "1E+30", "-1"}},
        // The other types: their teeth, module and angles.
        {"cgc-valid", {3, 7, 5}, {}},
        {"ang-valid", {4, 6}, {}},
        {"dec-valid", {4, 19}, {}},
        {"dia-valid", {2, 4}, {}},
        {"dim-valid", {2, 3}, {}},
        {"grb-valid", {1, 3}, {}},
        {"jef-valid", {1, 3}, {}},
        {"des-valid", {1, 4}, {}},
        {"inv-valid", {2, 3}, {}},
        {"tpo-hobbing-valid", {6, 8}, {}},
    };
    ProjectFiles arquivos;
    std::set<std::string> tipos;
    for (const auto& c : casos) {
        const std::string base = sementeFuzzSeeds(c.semente);
        ASSERT_FALSE(base.empty()) << c.semente;
        const FileType& tipo =
            *fileTypeOf(std::string("x.") + std::string(c.semente).substr(0, std::string(c.semente).find('-')));
        tipos.insert(tipo.extension);
        for (int r : c.registros)
            for (const std::string& texto : c.textos.empty() ? absurdos : c.textos) {
                const std::string caso = std::string(c.semente) + " record " + std::to_string(r) + " = " + texto;
                const std::string nome = "recusado " + std::to_string(r) + "." + tipo.extension;
                const std::string path = (std::filesystem::path(env.root) / nome).string();
                const std::string bytes = comRegistroFuzzSeeds(base, r, texto);
                ASSERT_FALSE(bytes.empty()) << caso;
                std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
                resetProgramState();
                gModulo = "Diametros";  // work in hand
                gGeo.gNumDentes1 = 17;
                gDadosProjeto[131] = "17";
                env.messages->shown.clear();
                const app::FileStatus s = arquivos.prepareOpen(path);
                ASSERT_NE(s, app::FileStatus::Ok) << caso;
                // A refusal by value is a message; a text that is no number is the open command's failure text.
                const std::string mensagem = s == app::FileStatus::NotZarvell ? arquivos.failureText()
                                             : env.messages->shown.empty()    ? std::string()
                                                                              : env.messages->shown.back().text;
                EXPECT_NE(mensagem.find(path), std::string::npos) << caso << ": " << mensagem;
                EXPECT_NE(mensagem.find("registro " + std::to_string(r) + " (\"" + texto + "\")"), std::string::npos)
                    << caso << ": " << mensagem;
                EXPECT_EQ(gModulo, "Diametros") << caso;
                EXPECT_EQ(gGeo.gNumDentes1, 17) << caso;
                EXPECT_EQ(gDadosProjeto[131], "17") << caso;
            }
    }
    EXPECT_EQ(tipos.size(), fileTypes().size());
}

// A record within the widest limits of its kind but beyond what its dialog
// shows after the steps before it: the opening asks the dialog's own limit
// function with the file's earlier records as the program's values, and names
// the record (or the record whose limits the damaged one moved) with its
// limits in order. The limits are worked by hand: the tooth drawing's tip of
// z 24, mn 3, 20 degrees, 15 degrees of helix and Sn 4.712 lies from 2.1 rb
// (73.240) to the pointed tip (84.236) (a lower tip is refused before its
// usable tip 80.16 could be; a tip of 84.2 within its box leaves the usable
// tip 80.16 below the chamfer-start box that follows it, whose lower limit
// is the usable tip the tip's chamfer leaves, near the tip); the analysis pair of z 20/40 takes a
// centre distance of 15 to 2100 mm, but ten times its 90.8693 leaves no
// shift of wheel 2 that its dimension over tips 126.6 fits; the rack of the
// rack and pinion (mn 1.989, addendum difference 44.561234) takes a rack
// diameter from the thousandth above 0 (a diameter) to 2 (10 mn +
// 44.561234) = 128.902.
TEST(OpeningRefusals, ARecordBeyondItsDialogGivenTheRecordsBeforeItIsRefused)
{
    test::TestEnvironment env;
    const struct {
        const char* semente;
        int registro;
        const char* texto;
        int nomeado;            // 0: the file opens
        double inferior = 0, superior = 0;  // the limits named, when both are given
    } casos[] = {
        {"des-valid", 7, "80.75", 0},
        {"des-valid", 7, "84.2", 8},
        {"des-valid", 7, "807.5", 7, 73.240, 84.236},
        {"des-valid", 7, "84.3", 7, 73.240, 84.236},
        {"des-valid", 7, "73.2", 7, 73.240, 84.236},
        {"agm-valid", 7, "90.8693", 0},
        {"agm-valid", 7, "2101", 7, 15, 2100},
        // The span over k teeth (record 11) is the first dialog after the
        // distance whose limits (from the smallest module the distance
        // gives) the file's value lies outside.
        {"agm-valid", 7, "908.693", 11},
        {"diw-option3-valid", 18, "68.066", 0},
        {"diw-option3-valid", 18, "680.66", 18},
        {"diw-option3-valid", 19, "6.8", 19},
        {"jdr-kind6-valid", 135, "90.97", 0},
        {"jdr-kind6-valid", 135, "909.7", 135, 0.001, 128.902},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.semente) + " record " + std::to_string(c.registro) + " = " + c.texto;
        const std::string ext = std::string(c.semente).substr(0, std::string(c.semente).find('-'));
        const std::string path = (std::filesystem::path(env.root) / ("limite." + ext)).string();
        const std::string bytes = comRegistroFuzzSeeds(sementeFuzzSeeds(c.semente), c.registro, c.texto);
        ASSERT_FALSE(bytes.empty()) << caso;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        resetProgramState();
        gModulo = "Diametros";  // work in hand
        gGeo.gNumDentes1 = 17;
        gGeo.gDistCentros = 55;
        const OpenResult r = prepareOpen(path);
        EXPECT_EQ(gModulo, "Diametros") << caso;
        EXPECT_EQ(gGeo.gNumDentes1, 17) << caso;
        EXPECT_EQ(gGeo.gDistCentros, 55) << caso;
        if (c.nomeado == 0) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << caso << ": " << r.motivo;
            continue;
        }
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << caso;
        EXPECT_TRUE(r.motivo.starts_with("o registro " + std::to_string(c.nomeado) + " (")) << caso << ": " << r.motivo;
        // "deve estar entre A e B", A below B.
        const auto entre = r.motivo.find("deve estar entre ");
        ASSERT_NE(entre, std::string::npos) << caso << ": " << r.motivo;
        const std::string limites = r.motivo.substr(entre + 17);
        const double a = std::stod(limites), b = std::stod(limites.substr(limites.find(" e ") + 3));
        EXPECT_LE(a, b) << caso << ": " << r.motivo;
        if (c.inferior != c.superior) {
            EXPECT_NEAR(a, c.inferior, 0.002) << caso << ": " << r.motivo;
            EXPECT_NEAR(b, c.superior, 0.002) << caso << ": " << r.motivo;
        }
    }
}

// A refusal names the record whose value its dialog would refuse given the
// records before it, not a later one whose limits the damage moved: the
// root of a rack pair above its tip is the root's (the tip's step comes
// first; its box reaches down to the deepest root the tool cuts at the
// thinnest thickness of the band, which the data box going back to the
// roots shows); a missing configuration line is its own record; ten times
// the teeth of wheel 2 at the seed's distance leave the shift box (the step
// after the teeth) only its lowest x1, -1.2, which refuses the seed's; a
// hundred teeth at a distance that takes them (188) leave the usable tip
// no admissible value, and the refusal says so, naming the records its
// limits come from (the teeth among them) with the crossed limits in the
// order they stand.
TEST(OpeningRefusals, TheRecordNamedIsTheOneItsDialogWouldRefuse)
{
    test::TestEnvironment env;
    const struct {
        const char* semente;
        int registro;
        const char* texto;
        const char* inicio;  // the refusal starts so
        const char* contem;  // and says this
        int outro = 0;       // another record replaced (0: none)
        const char* outroTexto = "";
    } casos[] = {
        {"prj-rack-valid", 28, "560.55", "o registro 28 (\"560.55\")", "deve estar entre 51.931 e 57.555"},
        {"prj-valid", 28, "597.92", "o registro 28 (\"597.92\")", "deve estar entre 57.704 e 61.292"},
        {"prj-valid", 16, "440", "o registro 18 (\"0.264\")", "deve estar entre -1.200 e -1.200"},
        {"prj-valid", 16, "100", "o registro 25 (\"143.878\")", "registros 10, 11, 12, 16 e 23 não deixam", 13, "188"},
        {"cgc-valid", 37, "", "o registro 37 (\"\")", "janela de configuração"},
        {"cgc-valid", 42, "9", "o registro 42 (\"9\")", "entre 1 e 4"},
        {"cgc-valid", 80, "", "o registro 80 (\"\")", "janela de configuração"},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.semente) + " record " + std::to_string(c.registro) + " = " + c.texto;
        const std::string ext = std::string(c.semente).substr(0, std::string(c.semente).find('-'));
        const std::string path = (std::filesystem::path(env.root) / ("registro." + ext)).string();
        std::string bytes = comRegistroFuzzSeeds(sementeFuzzSeeds(c.semente), c.registro, c.texto);
        if (c.outro != 0)
            bytes = comRegistroFuzzSeeds(bytes, c.outro, c.outroTexto);
        ASSERT_FALSE(bytes.empty()) << caso;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const OpenResult r = prepareOpen(path);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << caso;
        EXPECT_TRUE(r.motivo.starts_with(c.inicio)) << caso << ": " << r.motivo;
        EXPECT_NE(r.motivo.find(c.contem), std::string::npos) << caso << ": " << r.motivo;
    }
}

// A ratio search (kind 0) whose first 37 records are those of a hobbing
// time: the kind, ratio and teeth it reads pass, but its record 6 (the
// pressure angle's unit, 0 to 2) holds the hobbed wheel's 40 teeth, so the
// file is refused naming record 6.
TEST(OpeningRefusals, AGearTrainWithTheRecordsOfAMachiningTimeIsRefused)
{
    test::TestEnvironment env;
    const std::string trem = sementeFuzzSeeds("jdr-kind0-valid"), tempo = sementeFuzzSeeds("tpo-hobbing-valid");
    ASSERT_EQ(tempo.size(), 37 * kTamanhoRegistro);
    const std::string path = (std::filesystem::path(env.root) / "tempo.jdr").string();
    std::ofstream(path, std::ios::binary) << tempo + trem.substr(tempo.size());
    const OpenResult r = prepareOpen(path);
    EXPECT_EQ(r.status, OpenStatus::ValuesRefused);
    EXPECT_TRUE(r.motivo.starts_with("o registro 6 (\"40\")")) << r.motivo;
}

// The program's own rack-and-pinion file (pinion z 16, mn 1.989, 15 degrees,
// x 0.48; the rack's usable tip 0.904 mm over its reference line; crossed
// axes) opens to the pinion's start of the active profile against the rack:
// in the normal section the rack's tip line meets the line of action of the
// virtual pinion (rn 17.655, rbn 16.590) 3.395 mm from its base tangent
// point, so dNf = 2 sqrt(16.590^2 + 3.395^2) - 35.311 + 32.947 = 31.505 mm,
// between the base circle (30.831) and the tip (38.261). The pair formula
// with the rack as a wheel of 2000 teeth gave 408.918.
TEST(FuzzSeeds, RackSeedOpensToThePinionsActiveProfileAgainstTheRack)
{
    test::TestEnvironment env;
    const std::string path = (std::filesystem::path(env.root) / "cremalheira.jdr").string();
    std::ofstream(path, std::ios::binary) << sementeFuzzSeeds("jdr-kind6-valid");
    ProjectFiles arquivos;
    ASSERT_EQ(arquivos.prepareOpen(path), app::FileStatus::Ok);
    arquivos.commitOpen();
    ASSERT_EQ(gDadosJogo.gTipoTrem, 6);
    EXPECT_NEAR(gGeo.gDiamUtilPe1, 31.505, 0.001);
    EXPECT_LT(gGeo.gDiamUtilPe1, gGeo.gDiamUtilCab1);
    EXPECT_GT(gGeo.gDiamUtilPe1, 2 * gGeo.gRaioBase1);
}

// A slot that two records of a file hold keeps the text of the later one: in
// a ratio search (kind 0) the teeth of the two wheels are records 9 and 10,
// repeated as records 77 and 78. A value no dialog takes in the later record
// (teeth below the limits, not a number) is refused naming that record and
// its text, never the earlier record, which holds a good value.
TEST(OpeningRefusals, ABadValueInTheLastRecordOfARepeatedSlotNamesThatRecord)
{
    test::TestEnvironment env;
    const std::string base = sementeFuzzSeeds("jdr-kind0-valid");
    ASSERT_FALSE(base.empty());
    const struct {
        int registro;
        std::string texto, nomeado;  // what the refusal names
    } casos[] = {
        {77, "1", "o registro 77 (\"1\")"},
        {77, "abc", "o registro 77 (\"abc\")"},
        {78, "abc", "o registro 78 (\"abc\")"},
        // The range of teeth, typed lower end first, is refused at its upper end.
        {78, "1", "o registro 78 (\"1\") deve formar com o registro 77 uma faixa de dentes"},
    };
    ProjectFiles arquivos;
    for (const auto& c : casos) {
        const std::string caso = "record " + std::to_string(c.registro) + " = " + c.texto;
        const std::string path = (std::filesystem::path(env.root) / "busca.jdr").string();
        const std::string bytes = comRegistroFuzzSeeds(base, c.registro, c.texto);
        ASSERT_FALSE(bytes.empty()) << caso;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        resetProgramState();
        env.messages->shown.clear();
        const app::FileStatus s = arquivos.prepareOpen(path);
        ASSERT_NE(s, app::FileStatus::Ok) << caso;
        const std::string mensagem = s == app::FileStatus::NotZarvell ? arquivos.failureText()
                                     : env.messages->shown.empty()    ? std::string()
                                                                      : env.messages->shown.back().text;
        EXPECT_NE(mensagem.find(path), std::string::npos) << caso << ": " << mensagem;
        EXPECT_NE(mensagem.find(c.nomeado), std::string::npos) << caso << ": " << mensagem;
    }
}
