// Module after module: for every ordered pair of the nineteen modules, a
// generated case of the first walked to its result, then the second started
// from its toolbar button and walked with the values of its own case. The
// second must offer what it offers after a fresh start (each value's limits,
// suggestion and format, every previous value of its dialogs, the project
// record as its dialogs read it at the start), and give the same sheet,
// result window and file. What a module may keep of the one before is a row
// of kMantidos, with its reason. A module started afresh has no previous
// values of its own, so a value of the module before taken as one of them
// shows only when the module comes back: each module is also walked, another
// after it and then itself again, and compared with itself walked twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/ProjectFileHook.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFilesHook.h"
#include "core/state/ProgramState.h"
#include "support/GeneratorWalk.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/StepScripts.h"

using namespace zarv;
using namespace zarv::test::roteiros;

namespace {

// What the second module may show otherwise than after a fresh start. `de`
// and `para`: the module left and the module started ("*" any, "=" the same
// as the one left); `coisa`: the start of the name compared.
struct Mantido {
    const char* de;
    const char* para;
    const char* coisa;
    const char* motivo;
};
const Mantido kMantidos[] = {
    // A module started again offers its own previous values: the record its
    // last calculation left, the texts counting as written by none.
    {"*", "=", "registro ", "a module offers the previous values of its own last calculation"},
    {"*", "=", "prévio ", "a module offers the previous values of its own last calculation"},
    // Leaving the geometric analysis for a module of one pair, the helix
    // angle it measured is the pair's previous helix angle, with the format
    // the analysis' helix box wrote (slot 7), in which the box shows it.
    {"agm", "*", "registro 12:", "the analysis' helix angle becomes the pair's previous helix angle"},
    {"agm", "*", "registro 7:", "the analysis' helix angle goes with its format"},
    {"agm", "*", "prévio frmAngHelice", "the analysis' helix angle becomes the pair's previous helix angle"},
    // The required-life window's scroll bar of the diagrams' torque axis
    // stands at the extension its last calculation left in slot 352 (4 with
    // none): the load capacity started again shows its own previous one.
    {"ccc", "=", "oferta frmVida.extensão:", "the diagrams' extension offered is the previous one of its own record"},
    // The tip radius box's upper limit of each wheel is the larger of the
    // largest radius the wheel allows and the previous radius of its slot
    // (154, 155; with "r. máx" ticked, the radius the maximum thickness box
    // worked out): the gear train following itself offers its own.
    {"jdr", "=", "oferta frmRaiosCristas.rk", "the tip radius limits take in the previous radii of its own record"},
    // The thermal dialog's activation selects each material from the code
    // its slot holds (182, 183 and 107), its initial choice with none: the
    // fit or the backlash started again shows the materials its last
    // calculation chose.
    {"Ajuste", "=", "oferta frmDifTemperat.material ", "the thermal dialog selects the materials of its own record"},
    {"Jogo", "=", "oferta frmDifTemperat.material ", "the thermal dialog selects the materials of its own record"},
    // The pair's deviation table marks the rows of the default family by the
    // test group that its quality step reads in the tolerance module's
    // configuration, as last loaded (a setup line of the session, loaded at
    // each start of the tolerance module; a fresh program has none: group
    // "A"): after the tolerances the marks of the column "DI" (120 mm) are
    // those of the group configured there.
    {"tol", "cgc", "folha:text 120.00 ", "the test group is the tolerance configuration as last loaded"},
    {"tol", "jdr", "folha:text 120.00 ", "the test group is the tolerance configuration as last loaded"},
};

// Pairs the generator found showing otherwise, not yet mended: each stands
// here with what it found, until its mend removes it.
// None stands open now.
const std::vector<Mantido> kAindaAbertos = {};

bool aindaAberto(const std::string& de, const std::string& para)
{
    for (const Mantido& m : kAindaAbertos) {
        const std::string d = m.de, p = m.para;
        if ((d == "*" || d == de) && (p == "*" || p == para || (p == "=" && de == para)))
            return true;
    }
    return false;
}

bool mantido(const std::string& de, const std::string& para, const std::string& nome)
{
    for (const Mantido& m : kMantidos) {
        const std::string d = m.de, p = m.para;
        const bool casaDe = d == "*" || d == de;
        const bool casaPara = p == "*" || p == para || (p == "=" && de == para);
        if (casaDe && casaPara && nome.rfind(m.coisa, 0) == 0)
            return true;
    }
    return false;
}

std::string numero(double x)
{
    std::ostringstream s;
    s.precision(15);
    s << x;
    return s.str();
}

// One module's case: its script and the seed whose walk reaches its end.
struct Caso {
    Roteiro roteiro;
    uint64_t semente = 0;
};

// What a started module shows and leaves, each thing a named line.
std::vector<std::string> oQueMostra(const Corrida& c, const std::vector<std::string>& registro,
                                   const std::string& arquivo)
{
    std::vector<std::string> l = registro;
    for (std::size_t i = 0; i < c.ofertas.size(); ++i) {
        const Oferta& o = c.ofertas[i];
        l.push_back("oferta " + c.nomes[i] + ": " + numero(o.inferior) + " .. " + numero(o.superior) + " sugestão " +
                    (o.sugestao ? numero(*o.sugestao) : "(nenhuma)") + " casas " + std::to_string(o.casas) +
                    (o.aviso.empty() ? "" : " aviso " + o.aviso));
        l.push_back("valor " + c.nomes[i] + ": " + numero(c.valores[i]));
    }
    for (const std::string& p : c.previos)
        l.push_back("prévio " + p);
    l.push_back("parou: " + c.parou);
    l.push_back("tela:\n" + c.tela);
    l.push_back("folha:\n" + c.folha);
    l.push_back("arquivo:\n" + arquivo);
    return l;
}

OpcoesDaAndada semFoto()
{
    OpcoesDaAndada o;
    o.semFoto = true;
    return o;
}

class ModuleAfterModule : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;
    // The save prompt's "Sim" writes the module left through the real project
    // files, as the program does (without them every save fails and the
    // switch stays in the module left).
    std::shared_ptr<app::ProjectFileHook> arquivosAntes =
        app::installProjectFiles(std::make_shared<project::ProjectFiles>());
    ~ModuleAfterModule() override { app::installProjectFiles(arquivosAntes); }

    std::string caminho(const Roteiro& t) { return (std::filesystem::path(env.root) / ("par." + t.extensao)).string(); }

    // The project record's texts as the module's dialogs read them at its start.
    static std::vector<std::string> registroNoInicio()
    {
        std::vector<std::string> r;
        for (std::size_t i = 0; i < gDadosProjeto.size(); ++i)
            if (!gDadosProjeto[i].empty())
                r.push_back("registro " + std::to_string(i) + ": " + static_cast<const std::string&>(gDadosProjeto[i]));
        return r;
    }

    std::string salva(const Roteiro& t)
    {
        const project::SaveResult s = project::saveProjectFile(caminho(t), t.modulo);
        if (s.status != project::SaveStatus::Ok)
            return "(não salvou: " + std::to_string(static_cast<int>(s.status)) + ")";
        std::ifstream f(s.fileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // The values each module's case types after a fresh start, by module.
    std::map<std::string, std::vector<double>> valoresFrescos;

    // The module of `t` started (after whatever the program holds, or in a
    // fresh program) and walked with its case's values: those it typed after
    // a fresh start, once walked so. A previous value a dialog offers (its
    // own, of a calculation of the module before) would otherwise change
    // what a walk drawing from the offers types from there on, and with it
    // every later offer, the sheet and the file.
    std::vector<std::string> segundo(const Caso& b, const Roteiro* deixado)
    {
        const bool fresco = deixado == nullptr;
        if (fresco)
            resetProgramState();
        // Leaving the work in hand: "Sim" to the leave question; to the save
        // prompt "Sim" too, the file named in the Save-as dialog.
        env.messages->answers.clear();
        if (deixado)
            env.files->answers = {(std::filesystem::path(env.root) / ("deixado." + deixado->extensao)).string()};
        // The module's button, as the user presses it; the walk's start
        // (the first window's OK) follows.
        botaoDoModulo(b.roteiro.modulo.c_str());
        std::vector<std::string> registro = registroNoInicio();
        registro.push_back("módulo: " + gModulo);
        env.files->answers.clear();
        std::mt19937_64 rng(b.semente * 7919 + static_cast<uint64_t>(b.roteiro.opcao));
        OpcoesDaAndada o;
        o.semReiniciar = true;
        o.semFoto = true;
        const auto dados = valoresFrescos.find(b.roteiro.modulo);
        const Corrida c =
            andaComoOGerador(b.roteiro, rng, dados == valoresFrescos.end() ? nullptr : &dados->second, o);
        if (fresco)
            valoresFrescos[b.roteiro.modulo] = c.valores;
        return oQueMostra(c, registro, salva(b.roteiro));
    }

    Corrida primeiro(const Caso& a)
    {
        std::mt19937_64 rng(a.semente * 7919 + static_cast<uint64_t>(a.roteiro.opcao));
        return andaComoOGerador(a.roteiro, rng, nullptr, semFoto());
    }

    // One case of each module: its first script (one with the thickness
    // allowance where the module has it) whose walk reaches its end.
    std::vector<Caso> casos()
    {
        const std::vector<std::vector<Roteiro> (*)()> familias = {
            roteirosDiametros, roteirosAngulos, roteirosDeslPerfil, roteirosRecobrim, roteirosDistCen,
            roteirosDCE,       roteirosAjuste,  roteirosJogo,       roteirosCGC,      roteirosCCC,
            roteirosAGM,       roteirosJDRPar,  roteirosTempo,      roteirosTol,      roteirosEspes,
            roteirosDimW,      roteirosDimM,    roteirosInv,        roteirosDes};
        std::vector<Caso> r;
        for (auto f : familias) {
            std::vector<Roteiro> rs = f();
            std::stable_partition(rs.begin(), rs.end(), [](const Roteiro& t) {
                for (const Passo& p : t.passos)
                    if (p.janela == "frmAfastamento")
                        return true;
                return false;
            });
            bool achou = false;
            for (const Roteiro& t : rs) {
                for (uint64_t s = 1; s <= 6 && !achou; ++s) {
                    std::mt19937_64 rng(s * 7919 + static_cast<uint64_t>(t.opcao));
                    if (andaComoOGerador(t, rng, nullptr, semFoto()).parou.empty()) {
                        r.push_back({t, s});
                        achou = true;
                    }
                }
                if (achou)
                    break;
            }
            EXPECT_TRUE(achou) << rs.front().modulo << ": nenhum caso chega ao fim";
        }
        return r;
    }
};

// The lines of `x` and `y` that differ and no row of kMantidos admits for
// `para` started after `de`. The record lines may be missing on one side:
// compared as sets by name.
std::vector<std::string> linhasDoBloco(const std::string& bloco)
{
    std::vector<std::string> r;
    std::istringstream s(bloco);
    for (std::string l; std::getline(s, l);)
        r.push_back(l);
    return r;
}

// A block (the result window, the sheet, the file: its name, then its
// lines) that differs only, line for line, in lines that start with what a
// row of kMantidos names after the block's name ("folha:text 120.00 ").
bool blocoMantido(const std::string& de, const std::string& para, const std::string& x, const std::string& y)
{
    const std::vector<std::string> lx = linhasDoBloco(x), ly = linhasDoBloco(y);
    if (lx.empty() || ly.empty() || lx.size() != ly.size() || lx[0] != ly[0])
        return false;
    for (const Mantido& m : kMantidos) {
        const std::string d = m.de, p = m.para, coisa = m.coisa;
        if (!(d == "*" || d == de) || !(p == "*" || p == para || (p == "=" && de == para)))
            continue;
        if (coisa.rfind(lx[0], 0) != 0 || coisa.size() == lx[0].size())
            continue;
        const std::string inicio = coisa.substr(lx[0].size());
        bool so = true;
        for (std::size_t i = 1; i < lx.size() && so; ++i)
            so = lx[i] == ly[i] || (lx[i].rfind(inicio, 0) == 0 && ly[i].rfind(inicio, 0) == 0);
        if (so)
            return true;
    }
    return false;
}

std::vector<std::string> diferencas(const std::vector<std::string>& x, const std::vector<std::string>& y,
                                    const std::string& de, const std::string& para, const std::string& ladoX,
                                    const std::string& ladoY)
{
    auto linhas = [](const std::vector<std::string>& v, const std::string& tipo) {
        std::vector<std::string> r;
        for (const auto& l : v)
            if (l.rfind(tipo, 0) == 0)
                r.push_back(l);
        return r;
    };
    std::vector<std::string> d;
    for (const std::string tipo : {"módulo", "registro ", "oferta ", "valor ", "prévio ", "parou", "tela", "folha", "arquivo"}) {
        const auto a = linhas(x, tipo), b = linhas(y, tipo);
        if (a.size() == 1 && b.size() == 1 && a[0] != b[0]) {
            if (blocoMantido(de, para, a[0], b[0]))
                continue;
            // The first line of the block that differs, where the failure names it.
            const std::vector<std::string> la = linhasDoBloco(a[0]), lb = linhasDoBloco(b[0]);
            std::size_t i = 0;
            while (i < la.size() && i < lb.size() && la[i] == lb[i])
                ++i;
            const auto linha = [i](const std::vector<std::string>& l) { return i < l.size() ? l[i] : "(fim)"; };
            d.push_back("só " + ladoX + ": " + tipo + ", linha " + std::to_string(i) + ": " + linha(la).substr(0, 300));
            d.push_back("só " + ladoY + ": " + tipo + ", linha " + std::to_string(i) + ": " + linha(lb).substr(0, 300));
            continue;
        }
        for (const auto& l : a)
            if (std::find(b.begin(), b.end(), l) == b.end() && !mantido(de, para, l))
                d.push_back("só " + ladoX + ": " + l.substr(0, 300));
        for (const auto& l : b)
            if (std::find(a.begin(), a.end(), l) == a.end() && !mantido(de, para, l))
                d.push_back("só " + ladoY + ": " + l.substr(0, 300));
    }
    return d;
}

std::string relata(const std::vector<std::string>& d)
{
    std::string m;
    for (std::size_t k = 0; k < d.size() && k < 8; ++k)
        m += "  " + d[k] + "\n";
    return m;
}

TEST_F(ModuleAfterModule, EveryModuleAfterEveryOtherOffersAndGivesWhatAFreshStartDoes)
{
    const auto inicio = std::chrono::steady_clock::now();
    const std::vector<Caso> cs = casos();
    ASSERT_EQ(cs.size(), 19u);
    int abertos = 0;
    std::vector<std::vector<std::string>> frescos;
    for (const Caso& b : cs)
        frescos.push_back(segundo(b, nullptr));
    for (const Caso& a : cs) {
        for (std::size_t j = 0; j < cs.size(); ++j) {
            const Caso& b = cs[j];
            const Corrida ca = primeiro(a);
            ASSERT_TRUE(ca.parou.empty()) << a.roteiro.modulo << ": " << ca.parou;
            const std::vector<std::string> depois = segundo(b, &a.roteiro);
            const std::vector<std::string> d = diferencas(frescos[j], depois, a.roteiro.modulo, b.roteiro.modulo,
                                                          "no início limpo", "depois de " + a.roteiro.modulo);
            if (!d.empty() && aindaAberto(a.roteiro.modulo, b.roteiro.modulo)) {
                ++abertos;
                continue;
            }
            if (!d.empty())
                ADD_FAILURE() << a.roteiro.modulo << " (opção " << a.roteiro.opcao << ", semente " << a.semente << ") -> "
                              << b.roteiro.modulo << " (opção " << b.roteiro.opcao << ", semente " << b.semente
                              << "): " << d.size() << " diferenças\n"
                              << relata(d);
        }
    }
    std::cout << "pares: " << cs.size() * cs.size() << " (ainda abertos: " << abertos << "), "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() << " s\n";
}

// A module walked to its result, another module after it, then the first
// again from its button: it offers its own previous values, as when it
// follows itself at once, and none of the module between (but what kMantidos
// admits of that module), and gives the same sheet, result window and file.
TEST_F(ModuleAfterModule, AModuleBackAfterAnotherOffersItsOwnPreviousValues)
{
    const auto inicio = std::chrono::steady_clock::now();
    const std::vector<Caso> cs = casos();
    ASSERT_EQ(cs.size(), 19u);
    for (const Caso& b : cs)
        segundo(b, nullptr);
    std::vector<std::vector<std::string>> aposSi;
    for (const Caso& b : cs) {
        const Corrida cb = primeiro(b);
        ASSERT_TRUE(cb.parou.empty()) << b.roteiro.modulo << ": " << cb.parou;
        aposSi.push_back(segundo(b, &b.roteiro));
    }
    for (std::size_t j = 0; j < cs.size(); ++j) {
        const Caso& b = cs[j];
        for (const Caso& a : cs) {
            if (a.roteiro.modulo == b.roteiro.modulo)
                continue;
            primeiro(b);
            segundo(a, &b.roteiro);
            const std::vector<std::string> depois = segundo(b, &a.roteiro);
            const std::vector<std::string> d =
                diferencas(aposSi[j], depois, a.roteiro.modulo, b.roteiro.modulo, "logo após si mesmo",
                           "de volta depois de " + a.roteiro.modulo);
            // What the module between leaves otherwise for the next is open there.
            if (!d.empty() && aindaAberto(a.roteiro.modulo, b.roteiro.modulo))
                continue;
            if (!d.empty())
                ADD_FAILURE() << b.roteiro.modulo << " -> " << a.roteiro.modulo << " -> " << b.roteiro.modulo << ": "
                              << d.size() << " diferenças\n"
                              << relata(d);
        }
    }
    std::cout << "voltas: " << cs.size() * (cs.size() - 1) << ", "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() << " s\n";
}

} // namespace
