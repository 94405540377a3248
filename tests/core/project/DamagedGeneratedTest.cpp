// The damage of the valid seeds (DamagedRecordsTest.cpp) run on the files the
// steps themselves write: for each step script of each module (every option,
// kind and configuration the round-trip generator walks), a few seeded cases
// walked as the generator walks them (tests/support/GeneratorWalk.h: each
// value the lower limit, the upper limit, the suggestion or a value between,
// drawn from what its dialog shows given the values before it) and saved at
// their end; each such file
// has every numeric record damaged in turn (DamagedRecords.h) and is checked
// with the script that wrote it: refused naming the damaged record (a later
// one, or one it depends on) with its limits in order, or opened with every
// value within the limits its dialogs would show, the work in hand unchanged.
//
// ZARV_DANO_GERADOS=n walks n cases of each script and damages every record
// of each (by default one case, half its records: some thirty seconds on one
// core); ZARV_DANO_MODULOS="DeslPerfil Espes" only the scripts
// of those modules. A failing case prints what replays it alone:
// ZARV_DANO_GERADO="<module>/<option>/<variant>#<seed> <record> <text>".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "DamagedRecords.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/trains/SetupJDR.h"
#include "core/trains/VariatorSearch.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"

namespace {

// Case `semente` of a script, walked as the generator walks it
// (support/GeneratorWalk.h), its draws seeded apart from the round trips'.
// Its values are typed past a dialog's warning that it cannot work out the
// geometry, as a user may: the files of such cases are the program's too.
zarv::test::roteiros::Corrida andaCasoGerado(const zarv::test::roteiros::Roteiro& t, unsigned semente)
{
    std::mt19937_64 rng(semente * 6151 + static_cast<std::uint64_t>(t.opcao));
    return zarv::test::roteiros::andaComoOGerador(t, rng, nullptr, {.passaAvisos = true});
}

std::string nomeDoRoteiro(const zarv::test::roteiros::Roteiro& t)
{
    return t.modulo + "/" + std::to_string(t.opcao) + "/" + t.variante;
}

// What the generated files find that stays for now, by the scripts whose name
// starts with `roteiro` ("cgc/2/": function 2 of every system) and the field
// the replay names first (or, for a refusal, the records): each with what is
// known of it.
struct PendenteGerado {
    const char* roteiro;
    const char* campo;
    const char* motivo;
    bool grande = false;  // found in a large run only (the default run does not check it is still found)
};

// Scripts and fields whose opened damaged files the replay, which walks the
// steps once in order, cannot take as the program took them (a value an
// earlier pass of the steps left, a ratio the file does not keep): their
// damaged files are checked for refusals and the work in hand, their opened
// ones counted unreplayed. Each with why.
const std::vector<PendenteGerado> kSemReplayGerado = {
    {"jdr/4/", "frmDiamPes.df", "the root box the replay shows for the tip radius the pair's steps leave, which the "
                                "thickness step's r. max moved (the root box of the steps of then)", true},
    {"jdr/5/", "frmDiamPes.df", "the root box the replay shows for the tip radius the pair's steps leave, which the "
                                "thickness step's r. max moved (the root box of the steps of then)", true},
    {"jdr/2/", "frmccc2.u", "the file keeps no typed ratio: the teeth step rewrites it as z2/z1, below the box's 1.000001"},
    {"cgc/1/", "frmDiamPes.df2", "the roots of the steps of then (kAdmitidos of the seeds)", true},
    {"ccc/0/", "frmDistCent.a", "the ratio typed is not kept (the teeth step rewrites record 87 as z2 / z1): the "
                                "opening holds the distance to the widest box of the ratios whose teeth step offers "
                                "the file's teeth, the replay takes the record's ratio"},
};

// Opened damaged files with a value outside the box the replay works out in
// one pass of the steps, but one the dialogs offer in another order of them
// (a step gone back to, "Prévio", the radius a tick leaves, a ratio typed
// before the teeth, an older file's records): the opening holds it to that
// wider box. Each with why.
// A damaged radius above the box (or a damaged root or thickness under a
// ticked one) that the thicknesses' largest radius still bounds: the opening
// takes it as ticked and holds it to that largest, as the box also offers
// the radius stored before (Prévio), typed up to a largest an earlier
// thickness gave; the tick itself leaves exactly the largest.
constexpr const char* kRaioAcimaDaCaixa =
    "a tip radius above the box, below the largest radius the file's roots and thicknesses give: the tick leaves "
    "that largest exactly, the radius stored before (which the box also offers) any up to the largest of then";
const std::vector<PendenteGerado> kPendentesGerados = {
    {"ccc/", "frmRaiosCristas.rk", "the radius box also offers the radius stored before: the root step's radius test "
                                   "alone bounds it, and the opening holds it there (kAdmitidos of the seeds)", true},
    {"ccc/0/", "frmDistCent.a", "the ratio typed is not kept: the opening holds the distance to the widest box of the "
                                "ratios whose teeth step offers the file's teeth, the replay takes the record's ratio"},
    {"ccc/0/", "frmmodnorm.mn", "the ratio typed is not kept: the opening holds the module to the widest box of the "
                                "ratios that give the file's teeth, the replay takes the record's ratio", true},
    {"ccc/", "frmDiamEixo.dsh", "the tips of then (a damaged factor): the opening keeps the file's tips, which bound "
                                "the shaft box, the replay works them out again from the factors"},
    {"ccc/", "frmDiamPes.df", "the root box reached again from the data box reads the thickness typed before, and "
                              "the tips of then (kAdmitidos of the seeds)"},
    {"cgc/", "frmDiamUtilCab.dNa", "the tips of then (kAdmitidos of the seeds): the opening keeps the file's tips and "
                                   "holds the later boxes to them, the replay works them out from the factors"},
    {"cgc/", "frmDiamPes.df", "the root box worked out again from the mating tip kept to three decimals, widened by "
                              "0.001, and the tips of then (kAdmitidos of the seeds)"},
    // The replay takes a radius above the box as "r. máx" ticked (no record
    // keeps the tick) and asks the radius the thickness step then leaves.
    {"cgc/", "frmRaiosCristas.rk", kRaioAcimaDaCaixa, true},
    {"jdr/6/", "frmRaiosCristas.rk", kRaioAcimaDaCaixa, true},
    {"jdr/2/", "frmDiamPes.df", "the root box the opening widens for a tip radius taken at its largest (the root box "
                                "of the steps of then), which the replay shows for the radius in force", true},
    {"jdr/4/", "frmDiamPes.df", "the root box the opening widens for a tip radius taken at its largest (the root box "
                                "of the steps of then), which the replay shows for the radius in force", true},
    {"jdr/6/", "frmDiamPes.df", "the root box the opening widens for a tip radius taken at its largest (the root box "
                                "of the steps of then), which the replay shows for the radius in force", true},
    {"jdr/5/", "frmDiamPes.df", "the root box the opening widens for a tip radius taken at its largest (the root box "
                                "of the steps of then), which the replay shows for the radius in force", true},
    {"jdr/5/", "frmQualidade", "a thickness within its box whose pair's geometry then fails: the opening shows the "
                               "failure, the replay's quality step refuses", true},
    {"jdr/5/", "frm", "the pair's steps are not held to the boxes of the pair chosen on opening: choosing "
                      "another pair in the pair menu, or another row of the solutions, keeps the records of the "
                      "steps walked for the pair before (Save stays on), so a file the program writes may keep them"},
    {"Espes/0/", "frmAfastamento.faixa", "a thickness file written before the series was kept (record 19) kept "
                                         "its range alone: with no series the opening takes any range the "
                                         "assistant offers, the replay none (11)", true},
};

// Refusals naming an earlier record than the damaged one, left to judge:
// whether the named record's box follows the damaged one's in the steps
// (then it belongs in kDependencias) or the opening checks out of step order.
const std::vector<PendenteGerado> kRecusasGeradas = {};

const PendenteGerado* achaGerado(const std::vector<PendenteGerado>& lista, const std::string& roteiro,
                                 const std::string& campo)
{
    for (const PendenteGerado& p : lista)
        if (roteiro.rfind(p.roteiro, 0) == 0 && campo.rfind(p.campo, 0) == 0)
            return &p;
    return nullptr;
}

} // namespace

TEST(DamagedRecords, FilesTheGeneratorWroteAreRefusedOrOpenWithinTheirDialogsLimits)
{
    namespace dano = zarv::test::dano;
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const char* unico = std::getenv("ZARV_DANO_GERADO");
    const char* modulos = std::getenv("ZARV_DANO_MODULOS");  // "DeslPerfil Espes": only their scripts
    // One case of each script, half its numeric records damaged (the same
    // half in every run); ZARV_DANO_GERADOS=n: n cases, every record.
    const char* grande = std::getenv("ZARV_DANO_GERADOS");
    const unsigned quantos = grande ? static_cast<unsigned>(std::strtoul(grande, nullptr, 10)) : 1;
    const std::vector<dano::Mapeado>& mapeados = dano::roteirosMapeados();
    zarv::test::poeTrabalhoEmMaos();
    const zarv::test::FotoPlana antes = zarv::test::FotoPlana::tira();

    std::map<std::string, dano::Figuras> figuras;
    std::map<std::string, std::string> semArquivo;  // per module: the scripts none of whose walks reached the end
    std::map<std::string, unsigned> arquivosPorRoteiro;  // the files damaged of each script
    int falhas = 0;
    dano::Conferencia c;
    c.antes = &antes;
    std::set<const PendenteGerado*> vistos;
    std::string roteiroAtual;  // the script of the file being damaged
    c.depende = [&](const zarv::project::FileType& tipo, std::size_t nomeado, std::size_t danificado) {
        if (dano::nomeiaDependencia(tipo, nomeado, danificado))
            return true;
        const PendenteGerado* p = achaGerado(kRecusasGeradas, roteiroAtual,
                                             std::to_string(danificado) + "->" + std::to_string(nomeado));
        if (p)
            vistos.insert(p);
        if (p && std::getenv("ZARV_DANO_ROTEIROS"))
            std::printf("%s: a refusal of record %zu damaged names record %zu (listed)\n", roteiroAtual.c_str(),
                        danificado, nomeado);
        return p != nullptr;
    };
    c.listado = [&](std::size_t, const std::string&, const std::string& motivo) {
        const PendenteGerado* p = achaGerado(kPendentesGerados, roteiroAtual, motivo);
        if (p)
            vistos.insert(p);
        return p != nullptr;
    };
    c.unico = unico;
    // Under the sanitizers (ZARV_AMOSTRA=k) a k-th of that half: the paths
    // of the opening and the replay are the same for every record's damage.
    const std::uint64_t amostra = zarv::test::roteiros::passoDaAmostra();
    c.parte = grande || unico ? 1 : 0.5 / static_cast<double>(amostra);
    c.falha = [&](const std::string& texto) {
        if (++falhas <= (std::getenv("ZARV_DANO_TODOS") ? 100000 : 60))
            ADD_FAILURE() << texto;
    };
    // The files in memory where the system offers it (each Save waits for the disk).
    std::error_code erro;
    const std::filesystem::path pasta = std::filesystem::is_directory("/dev/shm", erro)
                                            ? std::filesystem::path("/dev/shm") / ("zarv-dano-" + std::to_string(::getpid()))
                                            : std::filesystem::path(env.root);
    std::filesystem::create_directories(pasta, erro);
    for (const dano::Mapeado& m : mapeados) {
        const zarv::test::roteiros::Roteiro& t = *m.roteiro;
        const std::string nome = nomeDoRoteiro(t);
        if (unico && std::string(unico).rfind(nome + "#", 0) != 0)
            continue;
        if (modulos && (" " + std::string(modulos) + " ").find(" " + t.modulo + " ") == std::string::npos)
            continue;
        unsigned feitos = 0;
        // The epicyclic train's walks seldom reach its end: its options table
        // and the mesh of planet and ring follow the values drawn before
        // (most draws leave the table empty or the mesh below a contact
        // ratio of 1.1), so its script is given ten times the seeds.
        const unsigned sementes = (t.modulo == "jdr" && t.opcao == 4 ? 10 : 1) * (4 * quantos + 4);
        for (unsigned semente = 1; semente <= sementes && feitos < quantos; ++semente) {
            const std::string arquivo = nome + "#" + std::to_string(semente);
            if (unico && std::string(unico).rfind(arquivo + " ", 0) != 0)
                continue;
            const std::string parou = andaCasoGerado(t, semente).parou;
            if (!parou.empty()) {
                if (std::getenv("ZARV_DANO_ROTEIROS"))
                    std::printf("%s: the walk stopped at %s\n", arquivo.c_str(), parou.c_str());
                continue;
            }
            const std::string caminho = (pasta / ("gerado." + t.extensao)).string();
            const zarv::project::SaveResult s = zarv::project::saveProjectFile(caminho, t.modulo);
            if (s.status != zarv::project::SaveStatus::Ok) {
                c.falha(arquivo + ": Save failed (slot " + std::to_string(s.slot) + ": \"" + s.text + "\")");
                continue;
            }
            ++feitos;
            dano::ArquivoADanificar a;
            a.nome = arquivo;
            a.replay = "ZARV_DANO_GERADO=\"" + arquivo;
            a.base = dano::lido(s.fileName);
            a.tipo = zarv::project::fileTypeOf(s.fileName);
            a.roteiro = &m;
            if (!a.tipo) {
                zarv::test::poeTrabalhoEmMaos();
                c.falha(arquivo + ": no file type for " + s.fileName);
                continue;
            }
            // A script whose own files the replay does not read right yet.
            const zarv::project::OpenResult proprio = zarv::project::prepareOpen(s.fileName);
            if (proprio.status == zarv::project::OpenStatus::Ok) {
                const std::string r = dano::repete(m, proprio.project->slotTexts,
                                                   dano::slotsGuardados(*a.tipo, a.base.size()), nullptr);
                if (const PendenteGerado* p = r.empty() ? nullptr : achaGerado(kSemReplayGerado, nome, r)) {
                    vistos.insert(p);
                    a.roteiro = nullptr;
                }
            }
            zarv::test::poeTrabalhoEmMaos();
            roteiroAtual = nome;
            c.path = (pasta / ("danificado." + t.extensao)).string();
            dano::danificaEConfere(a, c, figuras[t.modulo]);
        }
        if (feitos == 0 && !unico)
            semArquivo[t.modulo] += " \"" + nome + "\"";
        if (!unico)
            arquivosPorRoteiro[nome] = feitos;
    }
    zarv::test::poeTrabalhoEmMaos();
    if (pasta != std::filesystem::path(env.root))
        std::filesystem::remove_all(pasta, erro);

    int casos = 0;
    for (const auto& [modulo, f] : figuras) {
        casos += f.casos;
        std::printf("%-10s %3d files, %5d cases: %5d refused, %5d opened (%d replayed), %d outside their dialogs' "
                    "limits (%d of them listed); %zu records open at ten times their value\n",
                    modulo.c_str(), f.arquivos, f.casos, f.recusados, f.abertos, f.conferidos, f.fora, f.listados,
                    f.dezVezes.size());
    }
    for (const auto& [modulo, nomes] : semArquivo)
        std::printf("%-10s no walk reached the end:%s\n", modulo.c_str(), nomes.c_str());
    if (grande)
        for (const auto& [nome, n] : arquivosPorRoteiro)
            std::printf("  %s: %u files\n", nome.c_str(), n);
    EXPECT_EQ(falhas, 0) << "of " << casos << " damaged files";
    if (!unico && !modulos && !grande) {
        EXPECT_GT(casos, 5000 / static_cast<int>(amostra));
        // A stale entry shows only where every case of the half is damaged
        // (the build without the sanitizers).
        if (amostra == 1) {
            for (const auto* lista : {&kSemReplayGerado, &kPendentesGerados, &kRecusasGeradas})
                for (const PendenteGerado& p : *lista)
                    EXPECT_TRUE(p.grande || vistos.count(&p))
                        << "stale entry of the list: " << p.roteiro << " " << p.campo;
        }
    }
}

namespace {

// A script's case (its name, the seed of its walk), a record and its text.
struct CasoDanificado {
    const char* roteiro;
    unsigned semente;
    std::size_t registro;
    const char* texto;
};

// A script's case walked as the generator walks it (seed `semente`), saved,
// and its record `registro` written as `texto` (0: the file as saved),
// opened with the work in hand set before; none after a failure said.
struct ArquivoDanificado {
    const zarv::test::dano::Mapeado* mapeado;
    std::string base;
    zarv::project::OpenResult aberto;
};
std::optional<ArquivoDanificado> abreDanificado(const std::string& pasta, const std::string& roteiro,
                                                unsigned semente, std::size_t registro, const std::string& texto)
{
    namespace dano = zarv::test::dano;
    const std::vector<dano::Mapeado>& mapeados = dano::roteirosMapeados();
    const auto m = std::find_if(mapeados.begin(), mapeados.end(),
                                [&](const dano::Mapeado& x) { return nomeDoRoteiro(*x.roteiro) == roteiro; });
    if (m == mapeados.end()) {
        ADD_FAILURE() << "no script " << roteiro;
        return std::nullopt;
    }
    const zarv::test::roteiros::Roteiro& t = *m->roteiro;
    if (const std::string parou = andaCasoGerado(t, semente).parou; !parou.empty()) {
        ADD_FAILURE() << roteiro << "#" << semente << ": the walk did not reach its end: " << parou;
        return std::nullopt;
    }
    const zarv::project::SaveResult s =
        zarv::project::saveProjectFile((std::filesystem::path(pasta) / ("gerado." + t.extensao)).string(), t.modulo);
    if (s.status != zarv::project::SaveStatus::Ok) {
        ADD_FAILURE() << roteiro << ": Save failed";
        return std::nullopt;
    }
    zarv::test::poeTrabalhoEmMaos();
    ArquivoDanificado a{&*m, dano::lido(s.fileName), {}};
    const std::string danificado = (std::filesystem::path(pasta) / ("danificado." + t.extensao)).string();
    std::ofstream(danificado, std::ios::binary | std::ios::trunc)
        << (registro == 0 ? a.base : dano::comRegistro(a.base, registro, texto));
    a.aberto = zarv::project::prepareOpen(danificado);
    return a;
}

} // namespace

// Damaged files the steps wrote that once opened outside their dialogs'
// limits (each found by the test above), refused now naming the damaged
// record, the work in hand unchanged: the module below or above its box
// (0.2 up to 24500 / z, 70 at most, after the teeth), the transmission type
// 2 of the two its box offers, the dimensions over tips and roots past
// 1 .. 25000, the centre distance, the diameter dy and the teeth past their
// boxes, the machining time's passive times past 1000 minutes, its second
// wheel and crossing angle past their boxes, a gear train's tooth range past
// frmZ's; the load capacity's rack module past the box of its pre-design, a
// hardness unit its material does not offer; the complete geometry's teeth
// and module past frmZ's and frmmodnorm's boxes.
TEST(DamagedRecords, GeneratedFilesOnceOpenedOutsideTheirLimitsAreRefused)
{
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const CasoDanificado casos[] = {
        {"DeslPerfil/3/", 2, 3, "0.199"},
        {"DeslPerfil/3/", 2, 3, "12.001"},
        {"DeslPerfil/3/", 1, 2, "2"},
        {"DistCen/1/", 1, 26, "2"},
        {"Espes/0/", 2, 2, "0.199"},
        {"DimM/0/dentado externo", 2, 3, "0.199"},
        {"dce/1/roda Sn, shaving Sn", 2, 7, "12.001"},
        {"Diametros/12/", 2, 25, "0.999"},
        {"Diametros/13/", 2, 9, "25000.1"},
        {"Ajuste/0/", 3, 3, "12.001"},
        {"Jogo/0/", 4, 3, "0.199"},
        {"Inv/4/", 3, 3, "0.199"},
        // The centre distance within its box (after the teeth and, for the
        // angles, the module and angles); the diameter dy of the angles up to
        // the pointed tip of the shift; the teeth of the centre distance's
        // pair within the boxes frmZ shows (z2's after z1).
        {"Angulos/1/distância entre centros", 1, 14, "113582.5"},
        {"Diametros/7/", 1, 5, "10.249"},
        {"Angulos/5/", 1, 15, "226.447"},
        {"Angulos/2/", 1, 15, "2044.618"},
        {"DistCen/0/", 1, 5, "7"},
        {"DistCen/1/", 1, 5, "751"},
        // The passive and manual times of the machining time within 0 .. 1000 minutes.
        {"Tempo/0/axial", 2, 17, "10000"},
        // Shaping's second wheel within frmZ's box, diagonal shaving's
        // crossing angle within frmAngChanfro's (1 to 30 degrees).
        {"Tempo/1/", 1, 7, "7"},
        {"Tempo/2/diagonal, disco", 1, 34, "0.001745329"},
        {"Tempo/2/diagonal, eixo", 2, 34, "1.29838"},
        // The helix measured on dy (kept as typed in record 19, beside the
        // reference helix of record 7): dy of ten times, or 2.241 (where
        // that helix gives the box 2.449 .. 6.464), does not give record 7
        // with it. Taken back from the reference helix with that dy, the
        // helix gave 80 degrees, or a box of 2.183 .. 6.087 that took the
        // 2.241.
        {"Angulos/7/", 1, 15, "53.44"},
        {"Angulos/7/", 1, 15, "2.241"},
        // The tooth drawing's module within its box after the teeth (0.2 up
        // to 24500 / z: 12 for the 2000 teeth of the file).
        {"Des/1/Perfil I", 11, 4, "12.001"},
        // The bearing distance within its box, from the integer part of 1.07
        // times the face width: 0 no longer taken as none given.
        {"Ajuste/0/", 1, 12, "0"},
        // A gear train's tooth range (kinds 0 and 1): its upper end up to 250
        // times the lower.
        {"jdr/0/", 2, 78, "751"},
        {"jdr/1/", 1, 78, "751"},
        // The load capacity's rack: its module within the box the rack's
        // ratio step and the spectrum leave (0.5 to 62.4 for this pinion).
        {"ccc/1/cremalheira", 6, 11, "62.401"},
        // The hardness unit of a bath-nitrided wheel: HV alone.
        {"ccc/0/1 linha", 7, 55, "0"},
        // The complete geometry's teeth and module within frmZ's and
        // frmmodnorm's boxes (z2 2000 alone for the pinion of this pair; the
        // module up to 12).
        {"cgc/1/par", 2, 4, "1999"},
        {"cgc/0/par", 2, 7, "12.001"},
    };
    zarv::test::poeTrabalhoEmMaos();
    const zarv::test::FotoPlana antes = zarv::test::FotoPlana::tira();
    for (const auto& c : casos) {
        const std::optional<ArquivoDanificado> a = abreDanificado(env.root, c.roteiro, c.semente, c.registro, c.texto);
        if (!a)
            continue;
        const zarv::project::OpenResult& r = a->aberto;
        EXPECT_EQ(r.status, zarv::project::OpenStatus::ValuesRefused)
            << c.roteiro << "#" << c.semente << " record " << c.registro << " = " << c.texto << " opened";
        EXPECT_TRUE(zarv::test::nomeiaRegistro(r.motivo, c.registro))
            << c.roteiro << "#" << c.semente << " record " << c.registro << ": " << r.motivo;
        EXPECT_TRUE(antes.emVigor()) << c.roteiro << " record " << c.registro << ": the work in hand changed";
    }
}

// The complete geometry's type of transmission (record 2) damaged to 1:
// of a rack, whose configuration window selects type 0 and disables the
// types, it is refused; of a gear pair whose wheels differ (z1 1582, z2
// 2000), the teeth step of type 1 shows one field and takes z2 = z1, so z2
// is refused (record 4). Another type is the program's own with function 0
// (the gear pair selected after the function enables the types): a walk of
// type 2 (z1 1697 below z2 1794, which function 0 does not bound) opens.
TEST(DamagedRecords, GeneratedCompleteGeometryTypeOfTransmission)
{
    namespace dano = zarv::test::dano;
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const struct {
        CasoDanificado caso;
        std::size_t nomeado;  // 0: opens and replays within its dialogs' limits
    } casos[] = {
        {{"cgc/0/cremalheira", 3, 2, "1"}, 2},
        {{"cgc/0/par", 1, 2, "1"}, 4},
        {{"cgc/0/par", 3, 0, ""}, 0},
    };
    zarv::test::poeTrabalhoEmMaos();
    const zarv::test::FotoPlana antes = zarv::test::FotoPlana::tira();
    for (const auto& [c, nomeado] : casos) {
        const std::optional<ArquivoDanificado> a = abreDanificado(env.root, c.roteiro, c.semente, c.registro, c.texto);
        if (!a)
            continue;
        const zarv::project::OpenResult& r = a->aberto;
        if (nomeado == 0) {
            ASSERT_EQ(r.status, zarv::project::OpenStatus::Ok) << c.roteiro << "#" << c.semente << ": " << r.motivo;
            EXPECT_EQ(r.project->slotTexts[178], "2") << c.roteiro << "#" << c.semente << ": the walk drew another type";
            const std::set<int> guardados =
                dano::slotsGuardados(*zarv::project::fileTypeOf("a." + a->mapeado->roteiro->extensao), a->base.size());
            EXPECT_EQ(dano::repete(*a->mapeado, r.project->slotTexts, guardados, nullptr), "") << c.roteiro;
            continue;
        }
        EXPECT_EQ(r.status, zarv::project::OpenStatus::ValuesRefused)
            << c.roteiro << "#" << c.semente << " record " << c.registro << " = " << c.texto << " opened";
        EXPECT_TRUE(zarv::test::nomeiaRegistro(r.motivo, nomeado))
            << c.roteiro << "#" << c.semente << " record " << c.registro << ": " << r.motivo;
        EXPECT_TRUE(antes.emVigor()) << c.roteiro << " record " << c.registro << ": the work in hand changed";
    }
}

// Files the steps wrote that their opening once refused (found by the test
// above): a pinion and rack whose rack height typed at the upper limit of its
// box (2.772) comes back from the usable tip the file keeps as a single of
// some 24000 mm (24018.719) as 2.773.
TEST(DamagedRecords, GeneratedFilesOnceRefusedOpen)
{
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const struct {
        const char* roteiro;
        unsigned semente;
    } casos[] = {
        {"cgc/0/cremalheira", 6},
    };
    const std::vector<zarv::test::roteiros::Roteiro> roteiros = zarv::test::roteiros::roteirosCGCPorSistema();
    for (const auto& c : casos) {
        const auto t = std::find_if(roteiros.begin(), roteiros.end(),
                                    [&](const zarv::test::roteiros::Roteiro& x) { return nomeDoRoteiro(x) == c.roteiro; });
        ASSERT_NE(t, roteiros.end()) << c.roteiro;
        ASSERT_EQ(andaCasoGerado(*t, c.semente).parou, "") << c.roteiro << "#" << c.semente;
        const std::string caminho = (std::filesystem::path(env.root) / ("gerado." + t->extensao)).string();
        const zarv::project::SaveResult s = zarv::project::saveProjectFile(caminho, t->modulo);
        ASSERT_EQ(s.status, zarv::project::SaveStatus::Ok) << c.roteiro;
        const zarv::project::OpenResult r = zarv::project::prepareOpen(s.fileName);
        EXPECT_EQ(r.status, zarv::project::OpenStatus::Ok) << c.roteiro << "#" << c.semente << ": " << r.motivo;
    }
}

// Damaged files the steps wrote that open, each value one its dialogs show
// (found by the first test above, whose replay once read them otherwise):
// the lower thickness of the over-ball option 1 below 0 where a thin tooth's
// box shows T - A - Tsn below 0 (-0.431 .. 0.059); an internal gear's lower
// Mq of 0 where the box shows -41.442 .. 23.423 (the lower field left empty
// is taken as 0). Record 0: the file as the steps wrote it (a tool tip
// radius typed 0 where its box shows 0 .. 0, which OK keeps as 1E-05; a
// helix measured on dy typed at the lower limit 1 degree in radians,
// 0.017453). The profile shift's maximum thicknesses (mn 9.853, 45 degrees) within the box
// a shift box of a calculation before may leave, down to x = -3: from
// 0.001 (mn (pi / 2 - 6) below 0) to mn (pi / 2 + 6) = 74.595. The
// complete geometry's function 3 with proposal 1 (x1 -0.387, x2 -0.013; its
// record keeps the proposal, not the row), whose factor box then reaches
// 2.192 (proposal 5's row, +0.387 and +0.013, gives 2.185).
TEST(DamagedRecords, GeneratedFilesOpenedWithinTheirLimitsReplayWithinThem)
{
    namespace dano = zarv::test::dano;
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const CasoDanificado casos[] = {
        {"DimM/1/dentado externo", 1, 9, "-0.045"},
        {"DimM/3/dentado interno", 2, 18, "0"},
        {"Des/0/Perfil I", 2, 0, ""},
        {"Angulos/7/", 4, 0, ""},
        {"DeslPerfil/2/", 1, 13, "3.8391"},
        {"DeslPerfil/2/", 1, 14, "15.476"},
        // A helix of 0.7853985 radians (the box's 45 degrees, 0.785398,
        // as shown): dy at 399.996, the lower limit of its box for it.
        {"Angulos/5/", 57, 7, "0.7853985"},
        {"cgc/3/par", 3, 0, ""},
    };
    for (const auto& c : casos) {
        const std::optional<ArquivoDanificado> a = abreDanificado(env.root, c.roteiro, c.semente, c.registro, c.texto);
        if (!a)
            continue;
        const zarv::project::OpenResult& r = a->aberto;
        ASSERT_EQ(r.status, zarv::project::OpenStatus::Ok) << c.roteiro << " record " << c.registro << ": " << r.motivo;
        const std::set<int> guardados =
            dano::slotsGuardados(*zarv::project::fileTypeOf("a." + a->mapeado->roteiro->extensao), a->base.size());
        EXPECT_EQ(dano::repete(*a->mapeado, r.project->slotTexts, guardados, nullptr), "")
            << c.roteiro << "#" << c.semente << " record " << c.registro << " = " << c.texto;
    }
}

// A stepped variator whose pair's steps were walked, then another pair chosen
// in the pair menu (Save stays on): the file keeps the steps of the pair
// before beside the teeth of the pair chosen, and it is the program's own,
// so it opens.
TEST(DamagedRecords, AVariatorSavedAfterAnotherPairWasChosenOpens)
{
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    const std::vector<zarv::test::roteiros::Roteiro> sistemas = zarv::test::roteiros::roteirosJDRSistemas();
    const auto m = std::find_if(sistemas.begin(), sistemas.end(), [](const zarv::test::roteiros::Roteiro& x) {
        return nomeDoRoteiro(x) == "jdr/5/variador 2x2";
    });
    ASSERT_NE(m, sistemas.end());
    const zarv::test::roteiros::Roteiro& t = *m;
    ASSERT_EQ(andaCasoGerado(t, 1).parou, "");
    const int antes = zarv::gDadosJogo.gNumeroPar;
    ASSERT_FALSE(zarv::gDadosProjeto[89].empty()) << "the walk did not reach the pair's steps";
    int outro = 0;
    for (int par = 1; par <= 4 && !outro; ++par)
        if (par != antes && zarv::trains::sOkParVariador(par, zarv::trains::OpcoesJDR{}))
            outro = par;
    ASSERT_NE(outro, 0) << "no other pair with teeth in the solution";
    const std::string caminho = (std::filesystem::path(env.root) / "variador.jdr").string();
    const zarv::project::SaveResult s = zarv::project::saveProjectFile(caminho, t.modulo);
    ASSERT_EQ(s.status, zarv::project::SaveStatus::Ok);
    const zarv::project::OpenResult r = zarv::project::prepareOpen(s.fileName);
    EXPECT_EQ(r.status, zarv::project::OpenStatus::Ok) << "pair " << antes << " then " << outro << ": " << r.motivo;
}

// Damaged generated files the replay once misread, each replayed alone (the
// case line a failing run prints): a radians helix just past its box, which
// the opening admits within its text's rounding (the replay typed it rounded
// to the six decimals the field shows, and the member's M box moved with
// it); an analysis whose option's geometry does not complete (opened showing
// the failure with Save off, as the table's OK left it); a profile shift
// with no allowance series (the series read from its record, not drawn).
TEST(DamagedRecords, CasesTheReplayOnceMisreadOpenWithinTheirDialogsLimits)
{
    namespace dano = zarv::test::dano;
    zarv::test::TestEnvironment env;
    zarv::test::NavigationScope nav;
    struct Caso {
        const char* roteiro;
        unsigned semente;
        const char* registro;  // "<record> <text>"
    };
    const Caso casos[] = {
        {"dce/0/roda M, shaving M", 2, "10 0.7853985"},
        {"agm/1/módulo, flanco 2, grupos 3/2, protuberância 0, raio total 1", 5, "20 0.0613"},
        {"DeslPerfil/6/", 3, "12 -34.97"},
    };
    zarv::test::poeTrabalhoEmMaos();
    const zarv::test::FotoPlana antes = zarv::test::FotoPlana::tira();
    for (const Caso& caso : casos) {
        const dano::Mapeado* m = nullptr;
        for (const dano::Mapeado& k : dano::roteirosMapeados())
            if (nomeDoRoteiro(*k.roteiro) == caso.roteiro)
                m = &k;
        ASSERT_NE(m, nullptr) << caso.roteiro;
        const std::string arquivo = std::string(caso.roteiro) + "#" + std::to_string(caso.semente);
        ASSERT_EQ(andaCasoGerado(*m->roteiro, caso.semente).parou, "") << arquivo;
        const std::string caminho =
            (std::filesystem::path(env.root) / ("gerado." + m->roteiro->extensao)).string();
        const zarv::project::SaveResult s = zarv::project::saveProjectFile(caminho, m->roteiro->modulo);
        ASSERT_EQ(s.status, zarv::project::SaveStatus::Ok) << arquivo;
        dano::ArquivoADanificar a;
        a.nome = arquivo;
        a.replay = "ZARV_DANO_GERADO=\"" + arquivo;
        a.base = dano::lido(s.fileName);
        a.tipo = zarv::project::fileTypeOf(s.fileName);
        a.roteiro = m;
        ASSERT_NE(a.tipo, nullptr) << arquivo;
        zarv::test::poeTrabalhoEmMaos();
        const std::string unico = arquivo + " " + caso.registro;
        dano::Conferencia c;
        c.antes = &antes;
        c.path = (std::filesystem::path(env.root) / ("danificado." + m->roteiro->extensao)).string();
        c.unico = unico.c_str();
        c.falha = [](const std::string& texto) { ADD_FAILURE() << texto; };
        dano::Figuras f;
        dano::danificaEConfere(a, c, f);
        EXPECT_EQ(f.casos, 1) << unico << ": the case was not damaged";
        zarv::test::poeTrabalhoEmMaos();
    }
}
