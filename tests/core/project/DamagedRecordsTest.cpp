// Generated damage of every numeric record of every valid seed: ten times its
// value, a tenth, the negative, just past each limit its dialog shows (the
// dialog's own limit function given the records before it, from the module's
// step script, never from the opening check), NaN and a text. Each damaged
// file is either refused, naming the damaged record or one it depends on,
// with its limits in order and the work in hand unchanged; or it opens, and
// then every record its dialogs read lies within the limits those dialogs
// would show for it given the records before it (the step script replayed
// on the file's values, in step order). Opened cases outside their dialogs'
// limits that stay for now are listed per module with the reason; an entry
// that no longer occurs fails as stale.
//
// A failing case prints the seed, the record, the damage and its text, and
// the reason; ZARV_DANO="seed record text" runs that case alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/loadcap/GeometriaCCC.h"
#include "core/numeric/NumberText.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ToolTipRoot.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectRecords.h"
#include "core/project/RecordLimits.h"
#include "core/state/ProgramState.h"
#include "DamagedRecords.h"
#include "support/FlatSnapshot.h"
#include "support/GeneratorWalk.h"
#include "support/RecordRefusals.h"
#include "support/Recording.h"
#include "support/StepScripts.h"
#include "support/ValidSeeds.h"

using namespace zarv;
using namespace zarv::project;
using zarv::test::nomeiaRegistro;
using zarv::test::registroNomeado;
using namespace zarv::test::roteiros;
using namespace zarv::test::dano;
namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- the oracle: the module's step script ------------------------------------------

// The modules whose values are also looked for in the records their Save
// writes from the setup lines (their configuration windows write lines, which
// the save copies into records), and never in the records that tell their
// scripts apart (see mapeados()). The other modules keep the mapping they
// were judged with; widening it changes theirs (the "dec" seed holds
// function 1 in record 95 and 2 in its setup line 1, record 251).
bool mapaPelasLinhas(const std::string& modulo) { return modulo == "cgc" || modulo == "ccc"; }

bool perto(double a, double b) { return std::fabs(a - b) <= 2e-6 * std::max(1.0, std::fabs(b)); }

// A value of degrees as an angle dialog keeps it: in radians, typed in any of
// its formats (degrees-minutes-seconds keeps whole seconds, radians the
// digits its field shows), so that the angle's record is found whatever
// format the walk drew.
std::vector<double> comoAngulo(double graus)
{
    std::vector<double> r{graus * kPi / 180};
    for (int formato = 0; formato < 3; ++formato)
        if (const std::optional<float> a = comuns::anguloDigitado(formato, graus))
            r.push_back(*a);
    return r;
}

std::optional<Mapeado> mapeia(const Roteiro& t, unsigned semente, std::string* parou = nullptr)
{
    std::mt19937_64 rng(semente);
    Mapeado m;
    m.roteiro = &t;
    // The records as the module's Save writes them: a configuration window
    // writes its lines into the setup, which the save copies into records.
    const FileType* tipo = fileTypeOf("x." + t.extensao);
    auto registros = [&] { return tipo && mapaPelasLinhas(t.modulo) ? slotsToSave(*tipo) : gDadosProjeto; };
    resetProgramState();
    const ProjectSlots zero = gDadosProjeto;
    t.inicia();
    for (std::size_t s = 0; s < zero.size(); ++s)
        if (gDadosProjeto[s] != zero[s])
            m.slotsInicio[static_cast<int>(s)] = gDadosProjeto[s];
    for (const Passo& p : t.passos) {
        if (p.seleciona)
            p.seleciona();
        Valores v;
        const int n = p.quantos();
        for (int i = 0; i < n; ++i) {
            const std::optional<Oferta> o = p.oferta(i, v);
            if (!o || !(o->inferior <= o->superior)) {
                if (parou)
                    *parou = p.janela + "." + p.nomes[static_cast<std::size_t>(i)] +
                             (o ? ": limites cruzados" : ": a janela não mostra limites");
                return std::nullopt;
            }
            double x;
            if (o->medida) {
                x = digitado(*o->medida, *o);
            } else if (o->escolha) {
                x = std::uniform_int_distribution<int>(static_cast<int>(o->inferior), static_cast<int>(o->superior))(rng);
            } else {
                const double f = std::pow(10.0, o->casas);
                x = std::round(std::uniform_real_distribution<double>(o->inferior, o->superior)(rng) * f) / f;
                x = std::clamp(x, o->inferior, o->superior);
            }
            v.push_back(x);
        }
        std::optional<std::string> r = p.recusa ? p.recusa(v) : std::nullopt;
        if (!r && p.falhaAposOk)
            r = p.falhaAposOk(v);
        if (r) {
            if (parou)
                *parou = p.janela + ": " + *r;
            return std::nullopt;
        }
        const ProjectSlots antes = registros();
        p.ok(v, std::vector<bool>(v.size(), false));
        const ProjectSlots depois = registros();
        if (m.campos.empty())
            for (std::size_t s = 0; s < antes.size(); ++s)
                if (depois[s] != antes[s])
                    m.primeiroPasso.insert(static_cast<int>(s));
        std::vector<Campo> campos(v.size());
        std::vector<std::map<int, bool>> candidatos(v.size());  // every slot that holds the value (in radians?)
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::vector<double> radianos = comoAngulo(v[i]);
            for (std::size_t s = 0; s < antes.size(); ++s) {
                const double lido = num::parseNumber(depois[s]);
                if (depois[s] != antes[s] && std::isfinite(lido) &&
                    (perto(lido, v[i]) || std::any_of(radianos.begin(), radianos.end(), [&](double r) { return perto(lido, r); })))
                    candidatos[i][static_cast<int>(s)] = !perto(lido, v[i]);
            }
        }
        std::set<int> tomados;
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t s = 0; s < antes.size(); ++s) {
                if (depois[s] == antes[s] || tomados.count(static_cast<int>(s)))
                    continue;
                const double lido = num::parseNumber(depois[s]);
                if (!std::isfinite(lido))
                    continue;
                if (perto(lido, v[i]) || perto(lido, v[i] * kPi / 180)) {
                    campos[i] = {static_cast<int>(s), !perto(lido, v[i])};
                    tomados.insert(static_cast<int>(s));
                    break;
                }
            }
        m.campos.push_back(campos);
        m.andados.push_back(v);
        m.candidatos.push_back(candidatos);
    }
    m.fim = registros();
    return m;
}

// The scripts of the modules that have them, each mapped once. "cgc" by
// the system of its first window (a script that draws the pair in one walk
// and the rack in another finds no record its helix and usable tips always
// take, and its seeds replayed with the helix's suggestion).
// The gear trains whose kind ends in a complete pair: one stage by ratio
// and centre distance (kind 2) and the rack and pinion (kind 6), whose
// opening checks replay their boxes in step order.
std::vector<Roteiro> roteirosJDRParPorRelacao()
{
    std::vector<Roteiro> r = roteirosJDRPar();
    std::erase_if(r, [](const Roteiro& t) { return t.opcao != 2 && t.opcao != 6; });
    return r;
}

const std::vector<Mapeado>& mapeados()
{
    static const std::vector<Roteiro> roteiros = [] {
        std::vector<Roteiro> r;
        for (auto fonte : {roteirosDiametros, roteirosAngulos, roteirosDeslPerfil, roteirosRecobrim, roteirosDistCen,
                           roteirosDCE, roteirosAjuste, roteirosJogo, roteirosAGM, roteirosJDR, roteirosJDRParPorRelacao,
                           roteirosJDRSistemas, roteirosTempo, roteirosEspes, roteirosDimW, roteirosDimM, roteirosInv, roteirosTol,
                           roteirosDes, roteirosCGCPorSistema, roteirosCCC})
            for (Roteiro& t : fonte())
                r.push_back(std::move(t));
        return r;
    }();
    static const std::vector<Mapeado> m = [] {
        std::vector<Mapeado> v;
        resetProgramState();
        const ProjectSlots zero = gDadosProjeto;
        // Walks of other values of each script: the first gives the slots,
        // all the records written alike.
        std::vector<std::vector<Mapeado>> idas;
        for (const Roteiro& t : roteiros) {
            std::vector<Mapeado> andados;
            std::string parou;
            // Five walks where twelve seeds give them; a script whose steps
            // refuse most values drawn (the epicyclic train's mesh, the
            // variator's bands, the analysis's options) goes on with further
            // seeds, so that no record two walks wrote alike by chance is
            // taken for one every walk writes.
            for (unsigned semente = 1; semente <= 300 && andados.size() < 5; ++semente)
                if (auto x = mapeia(t, semente, &parou))
                    andados.push_back(std::move(*x));
            if (andados.empty() && std::getenv("ZARV_DANO_ROTEIROS"))
                std::printf("%s %d %s: no walk reaches the end (the last stopped at %s)\n", t.modulo.c_str(), t.opcao,
                            t.variante.c_str(), parou.c_str());
            idas.push_back(std::move(andados));
        }
        // The records that tell a module's scripts apart (the function of
        // "cgc"): every walk of each script writes them alike, and two
        // scripts of the module write them otherwise. They hold the option
        // of the script, never a value of a step (a value a script always
        // takes alike is held in its own record as well).
        std::map<std::string, std::set<int>> daOpcao;
        {
            std::map<std::string, std::map<int, std::set<std::string>>> textos;  // module, slot: the texts of its scripts
            std::map<std::string, std::set<int>> variam;                          // module: slots some script varies
            for (const std::vector<Mapeado>& andados : idas) {
                if (andados.empty() || !mapaPelasLinhas(andados.front().roteiro->modulo))
                    continue;
                const std::string& modulo = andados.front().roteiro->modulo;
                for (std::size_t s = 0; s < zero.size(); ++s) {
                    bool fixo = true;
                    for (const Mapeado& outro : andados)
                        fixo = fixo && outro.fim[s] == andados.front().fim[s];
                    if (fixo)
                        textos[modulo][static_cast<int>(s)].insert(andados.front().fim[s]);
                    else
                        variam[modulo].insert(static_cast<int>(s));
                }
            }
            for (const auto& [modulo, porSlot] : textos)
                for (const auto& [slot, t] : porSlot)
                    if (t.size() >= 2 && !variam[modulo].count(slot))
                        daOpcao[modulo].insert(slot);
        }
        for (std::size_t r = 0; r < roteiros.size(); ++r) {
            const Roteiro& t = roteiros[r];
            std::vector<Mapeado>& andados = idas[r];
            if (andados.empty())
                continue;
            Mapeado& m = andados.front();
            const std::set<int>& opcao = daOpcao[t.modulo];
            // A value's slot is one that held it in every walk of the same
            // number of values (a choice may equal a record the step writes
            // whatever is chosen in one walk, hardly in five); of those, one
            // the module's file keeps before one it does not (the helix OK of
            // "Tempo" writes the wheel's angle into slot 13, which the file
            // keeps, and the pair's 12, which it does not).
            const FileType* tipoDoRoteiro = fileTypeOf("x." + t.extensao);
            auto guardaSlot = [&](int slot) {
                return tipoDoRoteiro && std::find(tipoDoRoteiro->records.begin(), tipoDoRoteiro->records.end(),
                                                  slot) != tipoDoRoteiro->records.end();
            };
            // The slots of step k's values as walk `ref` took them.
            auto camposDoPasso = [&](const Mapeado& ref, std::size_t k) {
                std::vector<Campo> campos(ref.candidatos[k].size());
                std::set<int> tomados;
                for (std::size_t i = 0; i < campos.size(); ++i) {
                    std::vector<std::pair<int, bool>> ordem(ref.candidatos[k][i].begin(), ref.candidatos[k][i].end());
                    // A slot that still holds the value when the walk ends
                    // before one a later step writes again, and of those
                    // one no other step writes (each group of a variator
                    // writes its module into its own slot and into the
                    // current one, which the next group's takes).
                    std::stable_partition(ordem.begin(), ordem.end(), [&](const std::pair<int, bool>& c) {
                        for (std::size_t outro = 0; outro < ref.candidatos.size(); ++outro)
                            if (outro != k)
                                for (const auto& valor : ref.candidatos[outro])
                                    if (valor.count(c.first))
                                        return false;
                        return true;
                    });
                    const std::vector<double> radianos = comoAngulo(ref.andados[k][i]);
                    std::stable_partition(ordem.begin(), ordem.end(), [&](const std::pair<int, bool>& c) {
                        const double lido = num::parseNumber(ref.fim[static_cast<std::size_t>(c.first)]);
                        return std::isfinite(lido) &&
                               (perto(lido, ref.andados[k][i]) ||
                                std::any_of(radianos.begin(), radianos.end(), [&](double r) { return perto(lido, r); }));
                    });
                    std::stable_partition(ordem.begin(), ordem.end(),
                                          [&](const std::pair<int, bool>& c) { return guardaSlot(c.first); });
                    // The slot the step names as the one the program reads back.
                    const std::vector<int>& guardadoEm = t.passos[k].guardadoEm;
                    if (i < guardadoEm.size() && guardadoEm[i] >= 0)
                        std::stable_partition(ordem.begin(), ordem.end(),
                                              [&](const std::pair<int, bool>& c) { return c.first == guardadoEm[i]; });
                    for (const auto& [slot, radianos] : ordem) {
                        bool sempre = !tomados.count(slot) && !opcao.count(slot);
                        for (const Mapeado& outro : andados)
                            if (outro.candidatos.size() == ref.candidatos.size() &&
                                outro.candidatos[k].size() == ref.candidatos[k].size())
                                sempre = sempre && outro.candidatos[k][i].count(slot) > 0;
                        if (sempre) {
                            campos[i] = {slot, radianos};
                            tomados.insert(slot);
                            break;
                        }
                    }
                }
                return campos;
            };
            for (std::size_t k = 0; k < m.campos.size(); ++k) {
                m.campos[k] = camposDoPasso(m, k);
                // A step whose number of values follows an earlier choice
                // (the helix's hand, which a herringbone lacks): the slots
                // of each other number as the first walk with it took them.
                for (const Mapeado& outro : andados)
                    if (outro.candidatos.size() == m.candidatos.size() &&
                        outro.candidatos[k].size() != m.candidatos[k].size() &&
                        !m.outrosQuantos[k].count(outro.candidatos[k].size()))
                        m.outrosQuantos[k][outro.candidatos[k].size()] = camposDoPasso(outro, k);
            }
        }
        // A value no walk of its script could choose (its box offers one
        // value there: the system of "cgc" fixed by the script, the rack's
        // type of transmission) leaves every record that holds the same text
        // alike: it takes the record the same value takes where another
        // script of the module lets it be chosen, else none.
        auto constante = [](const std::vector<Mapeado>& andados, std::size_t k, std::size_t i) {
            for (const Mapeado& outro : andados)
                if (outro.andados.size() != andados.front().andados.size() ||
                    outro.andados[k].size() != andados.front().andados[k].size() ||
                    outro.andados[k][i] != andados.front().andados[k][i])
                    return false;
            return true;
        };
        for (std::size_t r = 0; r < roteiros.size(); ++r) {
            const Roteiro& t = roteiros[r];
            if (idas[r].size() < 2 || !mapaPelasLinhas(t.modulo))
                continue;
            Mapeado& m = idas[r].front();
            for (std::size_t k = 0; k < m.campos.size(); ++k)
                for (std::size_t i = 0; i < m.campos[k].size(); ++i) {
                    if (m.campos[k][i].slot < 0 || !constante(idas[r], k, i))
                        continue;
                    Campo escolhido;
                    for (std::size_t o = 0; o < roteiros.size() && escolhido.slot < 0; ++o) {
                        const Roteiro& u = roteiros[o];
                        if (o == r || u.modulo != t.modulo || idas[o].size() < 2 || k >= u.passos.size() ||
                            u.passos[k].janela != t.passos[k].janela || idas[o].front().campos.size() <= k ||
                            idas[o].front().campos[k].size() <= i || constante(idas[o], k, i))
                            continue;
                        const Campo& c = idas[o].front().campos[k][i];
                        if (c.slot >= 0 && m.candidatos[k][i].count(c.slot))
                            escolhido = c;
                    }
                    m.campos[k][i] = escolhido;
                }
        }
        for (std::size_t r = 0; r < roteiros.size(); ++r) {
            std::vector<Mapeado>& andados = idas[r];
            if (andados.empty())
                continue;
            Mapeado& m = andados.front();
            std::set<int> campos;
            for (const auto& passo : m.campos)
                for (const Campo& c : passo)
                    campos.insert(c.slot);
            if (andados.size() >= 2)
                for (std::size_t s = 0; s < zero.size(); ++s) {
                    bool fixo = m.fim[s] != zero[s] && !campos.count(static_cast<int>(s)) &&
                                (m.slotsInicio.count(static_cast<int>(s)) || m.primeiroPasso.count(static_cast<int>(s)));
                    for (const Mapeado& outro : andados)
                        fixo = fixo && outro.fim[s] == m.fim[s];
                    if (fixo)
                        m.slotsFixos[static_cast<int>(s)] = m.fim[s];
                }
            if (std::getenv("ZARV_DANO_ROTEIROS")) {
                std::string campos;
                for (std::size_t k = 0; k < m.campos.size(); ++k)
                    for (std::size_t i = 0; i < m.campos[k].size(); ++i)
                        campos += " " + m.roteiro->passos[k].janela + "." + m.roteiro->passos[k].nomes[i] + "=" +
                                  std::to_string(m.campos[k][i].slot) + (m.campos[k][i].radianos ? "r" : "");
                std::printf("%s %d %s (%zu walks):%s\n", m.roteiro->modulo.c_str(), m.roteiro->opcao,
                            m.roteiro->variante.c_str(), andados.size(), campos.c_str());
            }
            v.push_back(std::move(m));
        }
        return v;
    }();
    return m;
}

// The script of a file: of its module, whose first window wrote what the file
// holds, whose records written alike by every walk the file holds so, and
// whose walk reaches the end with the file's values; of those, the one that
// holds most such records (function 0 of "DistCen" writes its 0 where the
// start value already was). Else the first of its module (its replay then
// says why not).
const Mapeado* roteiroDe(const FileType& tipo, const ProjectSlots& f, const std::set<int>& guardados)
{
    const Mapeado* primeiro = nullptr;
    const Mapeado* melhor = nullptr;
    std::size_t fixos = 0;
    for (const Mapeado& m : mapeados()) {
        if (m.roteiro->extensao != tipo.extension)
            continue;
        bool igual = true;
        // (What the first window writes into a slot no record keeps, the
        // variator's title, no file holds.)
        for (const auto& [slot, texto] : m.slotsInicio)
            igual = igual && (!guardados.count(slot) || f[static_cast<std::size_t>(slot)] == texto);
        std::size_t n = 0;
        for (const auto& [slot, texto] : m.slotsFixos)
            if (guardados.count(slot)) {
                igual = igual && f[static_cast<std::size_t>(slot)] == texto;
                ++n;
            }
        if (!igual && std::getenv("ZARV_DANO_ROTEIROS")) {
            std::string fx;
            std::set<int> vistos;
            for (const auto* slots : {&m.slotsInicio, &m.slotsFixos})
                for (const auto& [slot, texto] : *slots)
                    if (guardados.count(slot) && f[static_cast<std::size_t>(slot)] != texto && vistos.insert(slot).second)
                        fx += " " + std::to_string(slot) + "=" + texto + " (\"" + f[static_cast<std::size_t>(slot)] + "\")";
            std::printf("%s %d: other records:%s\n", m.roteiro->modulo.c_str(), m.roteiro->opcao, fx.c_str());
        }
        if (!igual)
            continue;
        if (!primeiro)
            primeiro = &m;
        if (std::getenv("ZARV_DANO_ROTEIROS")) {
            std::string fx;
            for (const auto& [slot, texto] : m.slotsFixos)
                fx += " " + std::to_string(slot) + "=" + texto;
            std::printf("%s %d: fixed%s; replay: %s\n", m.roteiro->modulo.c_str(), m.roteiro->opcao, fx.c_str(),
                        repete(m, f, guardados, nullptr).c_str());
        }
        if ((!melhor || n > fixos) && repete(m, f, guardados, nullptr).empty()) {
            melhor = &m;
            fixos = n;
        }
    }
    return melhor ? melhor : primeiro;
}

// ---- the seeds and their damage --------------------------------------------------------

// Records whose dialog comes after that of an earlier-listed record in the
// module's steps: damaging the later-listed one moves the limits of the
// earlier-listed, and the refusal rightly names the one its dialog refuses.
struct Dependencia {
    const char* tipo;
    std::size_t nomeado, danificado;
};
constexpr Dependencia kDependencias[] = {
    {"des", 7, 11},   // the tip's box follows the thickness, whose shift gives its pointed tip
    {"des", 8, 11},   // the chamfer start's box follows the tip's chamfer, which the thickness gives
    {"des", 9, 10},   // the tool tip radius box follows the root diameter (its step comes after the root's)
    {"jdr", 15, 79},  // the tooth-height factor of wheel 1 follows the shifts
    {"jdr", 16, 78},  // the tooth-height factor of wheel 2 follows the teeth
    {"jdr", 7, 71},   // an epicyclic train's module box follows the planet circle, which caps it
    {"jdr", 55, 71},  // the centre distance its table's search writes is half the planet circle
    {"jdr", 132, 134},  // a rack and pinion's factor C box follows the rack travel per turn
    {"jdr", 131, 141},  // the table of pinions follows the crossing angle, which gives the rack's helix
    {"jdr", 131, 132},  // and the factor C, which gives its pinions
    {"jdr", 18, 141},   // the rack's tip, which its tooth height gives, follows the rack's helix
    // The rack's usable tip and root diameters are what its height (record
    // 142) and root line (140) typed give (the same OK writes both).
    {"jdr", 20, 142},
    {"jdr", 24, 140},
    {"jdr", 7, 8},    // an epicyclic train's module box follows the ratio, which gives the planet's teeth
    {"jdr", 17, 79},  // a rack and pinion's tips, which its tooth heights give, follow the shifts
    {"jdr", 18, 80},
    // A tip radius the thickness step's "r. máx" took follows the roots and
    // the thicknesses: the opening holds it to the largest they give.
    {"jdr", 21, 23},
    {"jdr", 21, 25},
    {"jdr", 22, 24},
    {"jdr", 22, 26},
    {"tpo", 14, 37},  // the shaping speeds' box follows the width of cut
    // The load capacity's module box follows the spectrum (its pre-design
    // takes the determining level's speed and power).
    {"prj", 11, 68},
    {"prj", 11, 74},
    // Any row of the spectrum may be the determining level: its speed, its
    // power (in kW or cv) and its share.
    {"prj", 11, 69}, {"prj", 11, 70}, {"prj", 11, 71}, {"prj", 11, 72}, {"prj", 11, 73},
    {"prj", 11, 75}, {"prj", 11, 76}, {"prj", 11, 77}, {"prj", 11, 78}, {"prj", 11, 79},
    {"prj", 11, 80}, {"prj", 11, 81}, {"prj", 11, 82}, {"prj", 11, 83}, {"prj", 11, 84}, {"prj", 11, 85},
    {"prj", 11, 149}, {"prj", 11, 150}, {"prj", 11, 151}, {"prj", 11, 152}, {"prj", 11, 153}, {"prj", 11, 154},
    // The centre distance's box follows the ratio typed, which the file
    // keeps only through the teeth (their step writes record 87 again as
    // z2 / z1): the opening takes the widest box of the ratios whose teeth
    // step offers the file's teeth, so a damaged tooth moves it.
    {"prj", 13, 15}, {"prj", 13, 16},
    // The spectrum's shares (records 80 to 85) complete 100 % together, and
    // the refusal names the last share above 0: a later share damaged to 0
    // leaves an earlier one the last.
    {"prj", 80, 81}, {"prj", 80, 82}, {"prj", 80, 83}, {"prj", 80, 84}, {"prj", 80, 85},
    {"prj", 81, 82}, {"prj", 81, 83}, {"prj", 81, 84}, {"prj", 81, 85},
    {"prj", 82, 83}, {"prj", 82, 84}, {"prj", 82, 85},
    {"prj", 83, 84}, {"prj", 83, 85},
    {"prj", 84, 85},
    // The hardness step follows the materials (records 158 and 159): the
    // units and core classes it offers, and the hardness box of each
    // wheel, are its material's; the hardness follows its unit.
    {"prj", 55, 158}, {"prj", 56, 159}, {"prj", 57, 158}, {"prj", 58, 159},
    {"prj", 4, 158}, {"prj", 5, 159}, {"prj", 4, 55}, {"prj", 5, 56},
    // A tip radius above the fresh radius box (the box also offers the
    // radius stored before; the thickness step's "r. máx" takes the
    // largest) is held to the largest the root and the thickness give:
    // both follow it.
    {"prj", 26, 28}, {"prj", 27, 29}, {"prj", 26, 30}, {"prj", 27, 31},
    {"cgc", 20, 22}, {"cgc", 21, 23}, {"cgc", 20, 24}, {"cgc", 21, 25},
    // Function 3's proposal row (record 34) gives the shifts the factors,
    // tips, radii, roots and thicknesses follow.
    {"cgc", 14, 34}, {"cgc", 15, 34}, {"cgc", 16, 34}, {"cgc", 17, 34}, {"cgc", 18, 34}, {"cgc", 19, 34},
    {"cgc", 20, 34}, {"cgc", 21, 34}, {"cgc", 22, 34}, {"cgc", 23, 34}, {"cgc", 24, 34}, {"cgc", 25, 34},
    // The required life's box follows the mean speed the spectrum keeps.
    {"prj", 52, 67},
    {"dpf", 3, 8},    // the module box's upper limit follows the teeth (24500 / z)
    {"dpf", 3, 9},
    {"dcg", 16, 17},  // a member's over-ball dimension box follows its ball's diameter
    {"dcg", 18, 19},
    {"dia", 15, 25},  // the tip thickness box follows the dimension over the tips
    {"jdr", 7, 77},   // the change gears' module box follows the wheel's teeth (24500 / z)
    {"esp", 5, 8},    // the shift box's lower limit follows the teeth (it rises with the wheel)
    {"esp", 2, 8},    // the module box's upper limit follows the teeth (24500 / z)
};

bool dependeDe(const FileType& tipo, std::size_t nomeado, std::size_t danificado)
{
    // The boxes of a variator's pair (tooth heights to contact width, records
    // 15 to 33) follow the data of its groups (modules, angles and centre
    // distances, records 40 to 54 and 56 to 58): the pair chosen takes its
    // group's.
    if (tipo.extension == std::string_view("jdr") && nomeado >= 15 && nomeado <= 33 && danificado >= 40 &&
        danificado <= 58 && danificado != 55)
        return true;
    for (const Dependencia& d : kDependencias)
        if (tipo.extension == std::string_view(d.tipo) && d.nomeado == nomeado && d.danificado == danificado)
            return true;
    return false;
}

// ---- the opened cases left for now ---------------------------------------------------

// An opened damaged file whose values lie outside their dialogs' limits,
// left for a later change: seed, record, damage, and why.
struct Pendente {
    const char* semente;
    std::size_t registro;
    const char* dano;
    const char* motivo;
};
const std::vector<Pendente> kPendentes = {};

// An opened damaged file whose values lie outside what the replay of its
// step script takes, yet which the program itself writes: the script walks
// the steps once in order, the data box lets the user go back.
const std::vector<Pendente> kAdmitidos = {
    // ccc:
    // - The tip radius box offers, beside the largest radius of the values
    //   in force, the radius stored before (tipRadiusLimits' previous
    //   radius): a radius typed in an earlier walk (with another angle,
    //   module, or thickness in force when the data box went back to the
    //   radii) is offered again and kept. Only the roots' step bounds it
    //   then, by its radius test: the opening holds a radius above the
    //   fresh box to the largest that cuts the file's root.
    // - The root box reads the thickness in force: walked in order, the
    //   tooth-height step's standard one; reached again from the data box,
    //   the thickness typed before (within its box's band), which the
    //   thickness step may then change. A thinner one lowers the deepest
    //   root the tool cuts: the opening takes a root within the box of the
    //   standard thickness or of either end of the band.
    {"prj-valid", 26, "acima", "the tip radius box also offers the radius stored before; the root step's radius test alone bounds it, and the opening holds it there"},
    {"prj-valid", 27, "acima", "the tip radius box also offers the radius stored before; the root step's radius test alone bounds it, and the opening holds it there"},
    {"prj-valid", 28, "abaixo", "the root box reached again from the data box reads the thickness typed before (within its band): a thinner one lowers its lower limit"},
    {"prj-valid", 29, "abaixo", "the root box reached again from the data box reads the thickness typed before (within its band): a thinner one lowers its lower limit"},
    {"prj-rack-valid", 26, "acima", "the tip radius box also offers the radius stored before; the root step's radius test alone bounds it, and the opening holds it there"},
    {"prj-rack-valid", 27, "acima", "the tip radius box also offers the radius stored before; the root step's radius test alone bounds it, and the opening holds it there"},
    {"prj-rack-valid", 28, "abaixo", "the root box reached again from the data box reads the thickness typed before (within its band): a thinner one lowers its lower limit"},
    // cgc:
    // - The tips (records 16, 17) are what the tooth-height step worked out
    //   from the shifts and helix of then. The data box goes back to any
    //   step: a later OK of the helix or of the function's step goes on to
    //   the next step, whose Cancel leaves the tips (and the factors) of
    //   then. So a file whose factors, shifts or helix no longer give its
    //   tips is one the program writes; the opening keeps the file's tips
    //   and holds the later boxes to them, where the replay in step order
    //   works the tips out again from the factors.
    // - The root box's upper limit is twice the centre distance less the
    //   mating tip, which the tooth-height step worked out in single
    //   precision and the program writes to three decimals: worked out
    //   again from the tip as written it moves by the last digit shown, and
    //   the opening widens the box by 0.001 (without it the program's own
    //   files of function 2 are refused, records 22 and 23). (A gear train
    //   of kind 2 keeps no tip apart from its factors: its root box is held
    //   exactly.)
    {"cgc-function1-valid", 14, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function1-valid", 15, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function1-valid", 22, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function1-valid", 22, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function1-valid", 23, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function1-valid", 23, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function2-valid", 14, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function2-valid", 15, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function2-valid", 22, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function2-valid", 22, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function2-valid", 23, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function2-valid", 23, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function3-valid", 14, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function3-valid", 15, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-function3-valid", 22, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function3-valid", 22, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function3-valid", 23, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-function3-valid", 23, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 14, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-valid", 15, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-valid", 22, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 22, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 23, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 23, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    // jdr kind 5: a group's centre distance box shows 6 mn to 236 mn of that
    // group's own module, the one its assistant takes. Files written when a
    // box showed the current module's (another group's, typed last or made
    // current by an earlier box's assistant) hold distances within the box
    // of another group's module: the opening takes the box of any group's
    // module, so a group's module moved alone still opens.
    {"jdr-kind5-valid", 40, "x10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
    {"jdr-kind5-valid", 40, "/10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
    {"jdr-kind5-valid", 41, "x10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
    {"jdr-kind5-valid", 41, "/10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
    {"jdr-kind5-valid", 42, "x10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
    {"jdr-kind5-valid", 42, "/10", "a distance within the box of another group's module: files written when a box showed the current module's; the opening takes the box of any group's module"},
};

std::string chave(std::string_view semente, std::size_t r, std::string_view dano)
{
    return std::string(semente) + " " + std::to_string(r) + " " + std::string(dano);
}

} // namespace

const std::vector<Mapeado>& zarv::test::dano::roteirosMapeados()
{
    return mapeados();
}

bool zarv::test::dano::nomeiaDependencia(const FileType& tipo, std::size_t nomeado, std::size_t danificado)
{
    return dependeDe(tipo, nomeado, danificado);
}

TEST(DamagedRecords, EveryDamageIsRefusedNamingItsRecordOrOpensWithinItsDialogsLimits)
{
    test::TestEnvironment env;
    const char* unico = std::getenv("ZARV_DANO");
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();

    std::map<std::string, Figuras> figuras;
    std::set<std::string> pendentes, vistosPendentes;
    for (const auto* lista : {&kPendentes, &kAdmitidos})
        for (const Pendente& p : *lista)
            EXPECT_TRUE(pendentes.insert(chave(p.semente, p.registro, p.dano)).second)
                << "listed twice: " << chave(p.semente, p.registro, p.dano);
    int falhas = 0;
    Conferencia c;
    c.antes = &antes;
    c.depende = dependeDe;
    c.unico = unico;
    // Under the sanitizers (ZARV_AMOSTRA=k) the records of a k-th share
    // (the same in every run): the paths of the opening and the replay are
    // the same for every record's damage.
    const std::uint64_t amostra = unico ? 1 : test::roteiros::passoDaAmostra();
    c.parte = 1 / static_cast<double>(amostra);
    c.falha = [&](const std::string& texto) {
        if (++falhas <= (std::getenv("ZARV_DANO_TODOS") ? 100000 : 60))
            ADD_FAILURE() << texto;
    };

    for (const test::SementeValida& sv : test::kSementesValidas) {
        const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / sv.nome);
        ASSERT_FALSE(bytes.empty()) << sv.nome;
        ArquivoADanificar a;
        a.nome = sv.nome;
        a.replay = std::string("ZARV_DANO=\"") + sv.nome;
        a.tipo = &fileTypes()[static_cast<unsigned char>(bytes[0]) % fileTypes().size()];
        a.base = bytes.substr(1);
        c.path = (fs::path(env.root) / ("danificado." + std::string(a.tipo->extension))).string();
        // The seed's script: the one of its module whose records it holds
        // (the seed itself must open: danificaEConfere says so otherwise).
        std::ofstream(c.path, std::ios::binary | std::ios::trunc) << a.base;
        const OpenResult valido = prepareOpen(c.path);
        if (valido.status == OpenStatus::Ok)
            a.roteiro = roteiroDe(*a.tipo, valido.project->slotTexts, slotsGuardados(*a.tipo, a.base.size()));
        test::poeTrabalhoEmMaos();
        c.listado = [&](std::size_t r, const std::string& d, const std::string&) {
            const std::string k = chave(sv.nome, r, d);
            if (!pendentes.count(k))
                return false;
            vistosPendentes.insert(k);
            return true;
        };
        danificaEConfere(a, c, figuras[std::string(a.tipo->moduleKey)]);
    }

    int casos = 0;
    for (const auto& [modulo, f] : figuras) {
        casos += f.casos;
        std::printf("%-10s %5d cases: %5d refused, %5d opened (%d replayed, %d without a step script), "
                    "%d open outside their dialogs' limits; %zu records open at ten times their value\n",
                    modulo.c_str(), f.casos, f.recusados, f.abertos, f.conferidos, f.semRoteiro, f.fora,
                    f.dezVezes.size());
    }
    EXPECT_EQ(falhas, 0) << "of " << casos << " damaged files";
    // A stale entry shows only where every record is damaged (the build
    // without the sanitizers).
    if (!unico && amostra == 1) {
        for (const auto* lista : {&kPendentes, &kAdmitidos})
            for (const Pendente& p : *lista)
                EXPECT_TRUE(vistosPendentes.count(chave(p.semente, p.registro, p.dano)))
                    << "stale entry of the list: " << p.semente << " record " << p.registro << " " << p.dano
                    << " no longer opens outside its dialogs' limits";
    }
    EXPECT_GT(casos, 5000 / static_cast<int>(amostra));
}

// The module of an epicyclic train (kind 4) within the limits its box shows
// after the ratio and the circle of the planet centres: for the seed's ratio
// 5 and circle 100 mm, at module 1 the sun has 2 x 100 / 5 = 40 teeth, the
// ring 4 x 40 = 160 and the planet (160 - 40) / 2 = 60, so the box takes 0.5
// to 60 / 10 = 6 mm. Ten times the seed's module 2 (20 mm) used to open.
// Within the box, a module other than the seed's gives another options
// table, none of whose rows has the file's teeth and shifts: the table's row
// (record 131) names it.
TEST(DamagedRecords, TheEpicyclicModuleIsHeldToItsBox)
{
    test::TestEnvironment env;
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "jdr-kind4-valid");
    ASSERT_FALSE(bytes.empty());
    const std::string base = bytes.substr(1);
    ASSERT_EQ(textoDoRegistro(base, 7), "2");
    const std::string path = (fs::path(env.root) / "epicicloidal.jdr").string();
    const struct {
        const char* texto;
        bool naCaixa;
    } casos[] = {{"20", false}, {"6.001", false}, {"0.499", false}, {"6", true}, {"0.5", true}, {"2", true}};
    for (const auto& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, 7, c.texto);
        const OpenResult r = prepareOpen(path);
        if (c.naCaixa && std::string(c.texto) == "2") {
            EXPECT_EQ(r.status, OpenStatus::Ok) << c.texto << ": " << r.motivo;
            continue;
        }
        if (c.naCaixa) {
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << c.texto;
            EXPECT_EQ(r.motivo.rfind("o registro 131 (\"2\") deve ser uma linha de 1 a ", 0), 0u) << c.texto << ": " << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << c.texto;
        EXPECT_EQ(r.motivo, "o registro 7 (\"" + std::string(c.texto) + "\") deve estar entre 0.500 e 6.000")
            << c.texto;
    }
}

// A valid seed opened and its module's step script replayed on it: what
// each box showed (`vistos`), for the tests that damage one record past
// those limits.
struct SementeRepetida {
    std::string base;
    std::string path;
    std::optional<OpenResult> valido;
    const Mapeado* m = nullptr;
    std::vector<Visto> vistos;
};
void repeteSemente(const test::TestEnvironment& env, const char* semente, const char* arquivo, SementeRepetida& out)
{
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / semente);
    ASSERT_FALSE(bytes.empty()) << semente;
    out.base = bytes.substr(1);
    out.path = (fs::path(env.root) / arquivo).string();
    std::ofstream(out.path, std::ios::binary | std::ios::trunc) << out.base;
    out.valido = prepareOpen(out.path);
    ASSERT_EQ(out.valido->status, OpenStatus::Ok) << out.valido->motivo;
    const FileType& tipo = *out.valido->project->type;
    std::set<int> guardados;
    for (std::size_t r = 0; r < out.base.size() / kTamanhoRegistro && r < tipo.records.size(); ++r)
        guardados.insert(tipo.records[r]);
    out.m = roteiroDe(tipo, out.valido->project->slotTexts, guardados);
    ASSERT_NE(out.m, nullptr) << semente;
    ASSERT_EQ(repete(*out.m, out.valido->project->slotTexts, guardados, &out.vistos), "");
}

// The seed of `d` with record `registro` replaced by `texto`, opened.
OpenResult abreCom(const SementeRepetida& d, std::size_t registro, const std::string& texto)
{
    std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
    return prepareOpen(d.path);
}

// The hardness of case-hardened steel (the seed: both wheels at 60 HRc,
// core class 0, records 4, 5, 55 to 58) within the box its dialog showed:
// the material's 56 to 72 HRc, or after a click on the class its own, 50
// to 64 for classes 0 and 1, 56 to 72 for class 2 (in HB 568 to 786). No
// record tells whether the class was clicked: a hardness within either box
// opens and replays within the step script's limits (65 and 72 with class 0
// used to be found outside 50 .. 64), one past both is refused. The class is
// one of the three options (a class 3 used to open).
TEST(DamagedRecords, TheCaseHardenedHardnessIsWithinTheMaterialsBoxOrTheClasss)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "prj-valid", "durezas.prj", d));
    ASSERT_EQ(textoDoRegistro(d.base, 4), "60");
    ASSERT_EQ(textoDoRegistro(d.base, 41), "8");   // case-hardened steel
    ASSERT_EQ(textoDoRegistro(d.base, 55), "1");   // HRc
    ASSERT_EQ(textoDoRegistro(d.base, 57), "0");   // core class 0
    std::set<int> guardados;
    for (std::size_t r = 0; r < d.base.size() / kTamanhoRegistro; ++r)
        guardados.insert(d.valido->project->type->records[r]);
    struct Caso {
        std::vector<std::pair<std::size_t, const char*>> registros;
        const char* recusa;  // "" where it opens
    };
    const Caso casos[] = {
        {{{4, "50"}}, ""},
        {{{4, "64"}}, ""},
        {{{4, "65"}}, ""},
        {{{4, "72"}}, ""},
        {{{5, "70"}, {58, "1"}}, ""},
        {{{4, "56"}, {57, "2"}}, ""},
        {{{4, "786"}, {55, "0"}, {57, "2"}}, ""},
        {{{4, "49"}}, "o registro 4 (\"49\") deve estar entre 50 e 72"},
        {{{4, "73"}}, "o registro 4 (\"73\") deve estar entre 50 e 72"},
        {{{5, "73"}, {58, "1"}}, "o registro 5 (\"73\") deve estar entre 50 e 72"},
        {{{4, "55"}, {57, "2"}}, "o registro 4 (\"55\") deve estar entre 56 e 72"},
        {{{4, "567"}, {55, "0"}, {57, "2"}}, "o registro 4 (\"567\") deve estar entre 568 e 786"},
        {{{4, "787"}, {55, "0"}, {57, "2"}}, "o registro 4 (\"787\") deve estar entre 568 e 786"},
        {{{57, "3"}}, "o registro 57 (\"3\") deve ser um número inteiro entre 0 e 2"},
        {{{58, "3"}}, "o registro 58 (\"3\") deve ser um número inteiro entre 0 e 2"},
    };
    for (const Caso& c : casos) {
        std::string bytes = d.base, nome;
        for (const auto& [registro, texto] : c.registros) {
            bytes = comRegistro(bytes, registro, texto);
            nome += " " + std::to_string(registro) + "=" + texto;
        }
        std::ofstream(d.path, std::ios::binary | std::ios::trunc) << bytes;
        const OpenResult r = prepareOpen(d.path);
        if (*c.recusa) {
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << nome;
            EXPECT_EQ(r.motivo, c.recusa) << nome;
            continue;
        }
        ASSERT_EQ(r.status, OpenStatus::Ok) << nome << ": " << r.motivo;
        EXPECT_EQ(repete(*d.m, r.project->slotTexts, guardados, nullptr), "") << nome;
    }
}

// The ratio of the load capacity (records 87, gRelacao, and 1, gRelacaoPar;
// the seed: 2 and 2 with the teeth 22 / 44, records 15 and 16, at the
// centre distance 102.76 of module 3). The teeth's OK writes both from the
// teeth (44 / 22 = 2); the ratio's OK, the data box gone back to it, writes
// both from the ratio typed; the teeth's "Prévio" writes record 1 from the
// teeth alone, where the teeth table of the ratio typed offers them (at
// u = 2.05 the table rounds z1 = 66 / 3.05 to 22; at u = 3, 66 / 4 to 16 or
// 17). Any other ratio used to open, the pair's later boxes then worked out
// from a ratio the steps never had.
TEST(DamagedRecords, TheLoadCapacitysRatioIsTheTeethsOrOneTypedWithItsRecord1)
{
    test::TestEnvironment env;
    const std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_EQ(textoDoRegistro(base, 1), "2");
    ASSERT_EQ(textoDoRegistro(base, 87), "2");
    ASSERT_EQ(textoDoRegistro(base, 15), "22");
    ASSERT_EQ(textoDoRegistro(base, 16), "44");
    const std::string path = (fs::path(env.root) / "relacao.prj").string();
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();
    struct Caso {
        const char* r87;
        const char* r1;
        const char* recusa;  // "" where it opens
    };
    const Caso casos[] = {
        {"2", "2", ""},
        {"2", "0.5", ""},       // the teeth's OK with the larger wheel driving
        {"2.1", "2.1", ""},     // typed after the teeth, record 1 from it
        {"0.5", "2", ""},       // typed after the teeth (the larger wheel driving), record 1 from it
        {"2.05", "2", ""},      // typed after the teeth, the teeth taken again by "Prévio"
        {"20", "2", "o registro 87 (\"20\") deve ser 2 (os dentes 44 / 22) ou a relação que deu o registro 1 (\"2\")"},
        {"3", "2", "o registro 87 (\"3\") deve ser 2 (os dentes 44 / 22) ou a relação que deu o registro 1 (\"2\")"},
        {"0.2", "2", "o registro 87 (\"0.2\") deve ser 2 (os dentes 44 / 22) ou a relação que deu o registro 1 (\"2\")"},
        {"0.999901", "2",
         "o registro 87 (\"0.999901\") deve ser 2 (os dentes 44 / 22) ou a relação que deu o registro 1 (\"2\")"},
        {"50.0001", "50.0001", "o registro 87 (\"50.0001\") deve estar entre 1.000001 e 50"},
        {"2", "20", "o registro 1 (\"20\") deve ser 2 ou 0.5 (os dentes 44 / 22)"},
        {"2", "2.1", "o registro 1 (\"2.1\") deve ser 2 ou 0.5 (os dentes 44 / 22)"},
    };
    for (const Caso& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(comRegistro(base, 87, c.r87), 1, c.r1);
        const OpenResult r = prepareOpen(path);
        const std::string nome = std::string(c.r87) + " / " + c.r1;
        if (*c.recusa) {
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << nome;
            EXPECT_EQ(r.motivo, c.recusa) << nome;
            EXPECT_TRUE(antes.emVigor()) << nome << ": the work in hand changed";
        } else {
            EXPECT_EQ(r.status, OpenStatus::Ok) << nome << ": " << r.motivo;
        }
    }
}

// The module of the load capacity (record 11; the seed's 3) within the box
// its dialog showed after the ratio typed, the spectrum (records 68 and 74:
// 1450 rpm, 10 kW), the hardness and limit stresses: the box's own limits,
// read from the step script replayed on the file (never the opening check).
// Where the file keeps a ratio typed (records 87 and 1 both 2.05), the box
// of that ratio. Where it keeps the teeth's ratio (the seed's 2 = 44 / 22),
// the ratio typed lay between 43 / 22.5 and 45 / 21.5 (the teeth table
// rounds z1 = zSoma / (u + 1), z2 = zSoma - z1): the widest box of those
// ends. Ten times the speed or a tenth of the power (a smaller pre-design)
// used to open with the module held to the pre-design's largest only.
TEST(DamagedRecords, TheLoadCapacitysModuleIsHeldToItsBoxAfterTheRatio)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "prj-valid", "modulo.prj", d));
    ASSERT_EQ(textoDoRegistro(d.base, 11), "3");
    ASSERT_EQ(textoDoRegistro(d.base, 68), "1450");
    ASSERT_EQ(textoDoRegistro(d.base, 74), "10");
    std::set<int> guardados;
    for (std::size_t r = 0; r < d.base.size() / kTamanhoRegistro; ++r)
        guardados.insert(d.valido->project->type->records[r]);
    // The module box the step script shows for a file (its ratio read from
    // record 87), as the dialog reads its limits.
    auto caixa = [&](const std::string& bytes) -> std::pair<double, double> {
        ProjectSlots slots{};
        const FileType& tipo = *d.valido->project->type;
        for (std::size_t r = 0; r < bytes.size() / kTamanhoRegistro; ++r)
            slots[static_cast<std::size_t>(tipo.records[r])] = textoDoRegistro(bytes, r + 1);
        std::vector<Visto> vistos;
        repete(*d.m, slots, guardados, &vistos);
        test::poeTrabalhoEmMaos();
        for (const Visto& v : vistos)
            if (v.campo.slot == 118)
                return {v.oferta.inferior, v.oferta.superior};
        ADD_FAILURE() << "the module box is not replayed";
        return {0, 0};
    };
    auto texto3 = [](double v) { return num::formatMask(v, "#0.000"); };
    // The module at either limit passes its box (a later record may then
    // be refused: the pair's geometry follows the module); one shown digit
    // past it is refused naming the box.
    auto confereModulo = [&](const std::string& f, const char* dano, double inferior, double superior) {
        for (const auto& [modulo, dentro] : {std::pair<double, bool>{superior, true}, {superior + 0.001, false},
                                             {inferior, true}, {inferior - 0.001, false}}) {
            const std::string t = num::generalText(static_cast<float>(modulo));
            std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(f, 11, t);
            const OpenResult r = prepareOpen(d.path);
            if (dentro)
                EXPECT_FALSE(nomeiaRegistro(r.motivo, 11)) << dano << ": module " << t << ": " << r.motivo;
            else
                EXPECT_EQ(r.motivo, "o registro 11 (\"" + t + "\") deve estar entre " + texto3(inferior) + " e " +
                                        texto3(superior))
                    << dano;
        }
    };
    auto digitada = [&](const std::string& bytes, const char* u) { return comRegistro(comRegistro(bytes, 87, u), 1, u); };
    for (const auto& [registro, dano] : {std::pair<std::size_t, const char*>{68, "14500"}, {74, "1"}}) {
        const std::string danificado = comRegistro(d.base, registro, dano);
        // A ratio typed: the box of that ratio.
        {
            const std::string f = digitada(danificado, "2.05");
            const auto [inferior, superior] = caixa(f);
            ASSERT_LT(superior, 3) << dano;
            std::ofstream(d.path, std::ios::binary | std::ios::trunc) << f;
            const OpenResult r = prepareOpen(d.path);
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << dano;
            EXPECT_EQ(r.motivo, "o registro 11 (\"3\") deve estar entre " + texto3(inferior) + " e " + texto3(superior))
                << dano;
            confereModulo(f, dano, inferior, superior);
        }
        // The teeth's ratio: the widest box of the ratios typed that give those teeth.
        {
            const auto [inferiorDe, superiorDe] = caixa(digitada(danificado, "1.911111"));
            const auto [inferiorAte, superiorAte] = caixa(digitada(danificado, "2.093023"));
            const double inferior = std::min(inferiorDe, inferiorAte), superior = std::max(superiorDe, superiorAte);
            std::ofstream(d.path, std::ios::binary | std::ios::trunc) << danificado;
            const OpenResult r = prepareOpen(d.path);
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << dano;
            EXPECT_EQ(r.motivo, "o registro 11 (\"3\") deve estar entre " + texto3(inferior) + " e " + texto3(superior))
                << dano;
            confereModulo(danificado, dano, inferior, superior);
        }
    }
}

// The limits a refusal "o registro N ("texto") deve estar entre A e B" names.
void limitesDaRecusa(const std::string& motivo, const std::string& inicio, double& inferior, double& superior)
{
    ASSERT_EQ(motivo.rfind(inicio, 0), 0u) << motivo;
    const std::string limites = motivo.substr(inicio.size());
    const auto e = limites.find(" e ");
    ASSERT_NE(e, std::string::npos) << motivo;
    inferior = num::parseNumber(limites.substr(0, e));
    superior = num::parseNumber(limites.substr(e + 3));
}

// The load capacity's seed (prj-valid) with some records replaced: opened,
// or refused with the reason given.
struct CasoPrj {
    std::vector<std::pair<std::size_t, const char*>> registros;
    const char* recusa;  // nullptr: it opens
};
void abrePrj(const std::vector<CasoPrj>& casos)
{
    test::TestEnvironment env;
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid");
    ASSERT_FALSE(bytes.empty());
    const std::string base = bytes.substr(1);
    // α 20°, mn 3, β 0.2269413 rad, z 22 / 44, x1 0.264, ka 1.153 / 1.323,
    // rk 0.6 / 0.6, df 59.792 / 127.781, sn 5.229 / 4.929.
    const std::pair<std::size_t, const char*> semente[] = {
        {10, "0.3490659"}, {11, "3"},      {12, "0.2269413"}, {15, "22"},    {16, "44"},     {18, "0.264"},
        {20, "1.153"},     {21, "1.323"},  {26, "0.6"},       {27, "0.6"},   {28, "59.792"}, {29, "127.781"},
        {30, "5.229"},     {31, "4.929"}};
    for (const auto& [registro, texto] : semente)
        ASSERT_EQ(textoDoRegistro(base, registro), texto) << "record " << registro;
    const std::string path = (fs::path(env.root) / "capacidade.prj").string();
    for (const CasoPrj& c : casos) {
        std::string bytesCaso = base;
        std::string nome;
        for (const auto& [registro, texto] : c.registros) {
            bytesCaso = comRegistro(bytesCaso, registro, texto);
            nome += " " + std::to_string(registro) + "=" + texto;
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytesCaso;
        const OpenResult r = prepareOpen(path);
        if (!c.recusa) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << nome << ": " << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << nome;
        EXPECT_EQ(r.motivo, c.recusa) << nome;
    }
}

// The thicknesses of the load capacity's Geo tab within the band their box
// shows in the pair layout: wheel 1 from its theoretical thickness
// (2 x1 tan α + π/2) mn = (2 0.264 tan 20° + π/2) 3 = 5.28892 down by twice
// the upper allowance of series "a" at d1 = 22 x 3 / cos β = 67.737 (180 µm):
// 4.929 to 5.289. Wheel 2's band follows wheel 1's field: its theoretical
// 5.00945 plus what wheel 1 lies below its own (5.28892 - 5.229), down by
// twice the allowance at d2 = 135.474 (250 µm): 4.569 to 5.069. A thousandth
// beyond either end (and a tenth of the seed's) used to open, held only to
// the pitch.
TEST(DamagedRecords, TheLoadCapacityThicknessesAreHeldToTheirBand)
{
    abrePrj({
        {{{30, "5.289"}}, nullptr},
        {{{30, "4.929"}}, nullptr},
        {{{30, "5.29"}}, "o registro 30 (\"5.29\") deve estar entre 4.929 e 5.289"},
        {{{30, "4.928"}}, "o registro 30 (\"4.928\") deve estar entre 4.929 e 5.289"},
        {{{30, "0.5229"}}, "o registro 30 (\"0.5229\") deve estar entre 4.929 e 5.289"},
        {{{31, "5.069"}}, nullptr},
        {{{31, "4.569"}}, nullptr},
        {{{31, "5.07"}}, "o registro 31 (\"5.07\") deve estar entre 4.569 e 5.069"},
        {{{31, "4.568"}}, "o registro 31 (\"4.568\") deve estar entre 4.569 e 5.069"},
        {{{31, "0.4929"}}, "o registro 31 (\"0.4929\") deve estar entre 4.569 e 5.069"},
    });
}

// The tooth-height factors within the box the shift's OK leaves: from the
// box's lowest -0.3 (the tip stays well outside the base circle) up to the
// factor whose tip brings the tooth, thinned by its upper allowance, to a
// point (1.441 for wheel 1, 1.654 for wheel 2, as the box shows them). A
// thousandth beyond either end used to open, held only to the complete
// geometry's wide limits.
TEST(DamagedRecords, TheLoadCapacityToothHeightFactorsAreHeldToTheirBox)
{
    abrePrj({
        // A higher tip of one wheel lowers the root box of the other.
        {{{20, "1.441"}, {29, "125"}}, nullptr},
        {{{20, "-0.3"}}, nullptr},
        {{{20, "1.442"}}, "o registro 20 (\"1.442\") deve estar entre -0.300 e 1.441"},
        {{{20, "-0.301"}}, "o registro 20 (\"-0.301\") deve estar entre -0.300 e 1.441"},
        {{{21, "1.654"}, {28, "58"}}, nullptr},
        {{{21, "-0.3"}}, nullptr},
        {{{21, "1.655"}}, "o registro 21 (\"1.655\") deve estar entre -0.300 e 1.654"},
        {{{21, "-0.301"}}, "o registro 21 (\"-0.301\") deve estar entre -0.300 e 1.654"},
    });
}

// The shift x1 within the box of the sum the centre distance leaves (the
// seed's x1 + x2 = 0.264 + 0.136 = 0.400): from the larger of the sum less 3
// and -1.2 to the smaller of the sum plus 1.2 and 3, -1.200 to 1.600. Past
// either end it used to open (held to -3..3), refused at a later box.
TEST(DamagedRecords, TheLoadCapacityShiftIsHeldToItsBox)
{
    abrePrj({
        {{{18, "1.601"}}, "o registro 18 (\"1.601\") deve estar entre -1.200 e 1.600"},
        {{{18, "-1.201"}}, "o registro 18 (\"-1.201\") deve estar entre -1.200 e 1.600"},
        {{{18, "2.5"}}, "o registro 18 (\"2.5\") deve estar entre -1.200 e 1.600"},
    });
}

// An earlier record of the Geo tab damaged: the boxes after it are those
// its steps leave, not those of the file's later records. x1 a tenth of the
// seed's (0.0264, which the shift's OK keeps as 0.026) gives wheel 1 the
// band (2 0.026 tan 20° + π/2) 3 = 4.76917 down to 4.40917, below the seed's
// 5.229; x1 negated (-0.264) leaves x2 = 0.136 + 2 x 0.264 = 0.664 and the
// mating tip 135.474 + 2 (0.664 + 1.323) 3 = 147.396, so the root of wheel 1
// no more than 2 a - da2 = 205.52 - 147.396 = 58.124, below the seed's
// 59.792; a pressure angle of 12° gives wheel 1 the band from
// (2 0.264 tan 12° + π/2) 3 = 5.04908, below 5.229. Each opened.
TEST(DamagedRecords, TheLoadCapacityGeoBoxesFollowTheStepsBeforeThem)
{
    abrePrj({
        {{{18, "0.0264"}}, "o registro 30 (\"5.229\") deve estar entre 4.409 e 4.769"},
        // Within those bands (x2 = 0.136 + 0.264 - 0.026 = 0.374 gives
        // wheel 2 (2 0.374 tan 20° + π/2) 3 = 5.52909 down to 5.02909) it opens.
        {{{18, "0.0264"}, {30, "4.769"}, {31, "5.3"}}, nullptr},
        {{{18, "0.0264"}, {30, "4.769"}, {31, "5.53"}}, "o registro 31 (\"5.53\") deve estar entre 5.029 e 5.529"},
        {{{10, "0.2094395"}}, "o registro 30 (\"5.229\") deve estar entre 4.689 e 5.049"},
    });
    // The root: its lower limit is the deepest the tool cuts, which follows
    // the thickness and radius in force (see
    // TheLoadCapacityRootBoxTakesTheThicknessTypedBefore): the upper one
    // holds it here.
    test::TestEnvironment env;
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid");
    const std::string path = (fs::path(env.root) / "capacidade.prj").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(bytes.substr(1), 18, "-0.264");
    const OpenResult r = prepareOpen(path);
    ASSERT_EQ(r.status, OpenStatus::ValuesRefused);
    double inferior = 0, superior = 0;
    ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(r.motivo, "o registro 28 (\"59.792\") deve estar entre ", inferior, superior));
    EXPECT_EQ(superior, 58.124) << r.motivo;
}

// The root box reads the radius and the thickness in force. Walked in
// order it shows for wheel 1 from the deepest root the tool with rk 0.6
// cuts at the tooth-height step's standard thickness (5.229, 58.528) to
// the root of no clearance to the mating tip 2 a - da2 = 61.292. Reached
// again from the data box after a thickness was typed, it takes that one:
// the band's thinnest 4.929 lowers the deepest root to
// d - 2 (rk + (π mn - sn) / (2 tan αt cos β) - rk / (cos β sin αt)) = 57.704
// (d 67.737, αt = atan(tan 20° / cos β)). The program writes such a root
// (the thickness typed again after it); the opening takes a root within
// either, and refuses one past them (a tenth of the seed's used to open,
// held only below its tip).
TEST(DamagedRecords, TheLoadCapacityRootBoxTakesTheThicknessTypedBefore)
{
    abrePrj({
        {{{28, "58.527"}}, nullptr},
        {{{28, "57.704"}}, nullptr},
        {{{28, "61.292"}}, nullptr},
        {{{28, "57.703"}}, "o registro 28 (\"57.703\") deve estar entre 57.704 e 61.292"},
        {{{28, "61.293"}}, "o registro 28 (\"61.293\") deve estar entre 57.704 e 61.292"},
        {{{28, "5.9792"}}, "o registro 28 (\"5.9792\") deve estar entre 57.704 e 61.292"},
    });
    // The opened program: the thickness step's OK with the band's thinnest,
    // then the roots' box as the data box shows it again.
    test::TestEnvironment env;
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid");
    const std::string path = (fs::path(env.root) / "capacidade.prj").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(1);
    OpenResult r = prepareOpen(path);
    ASSERT_EQ(r.status, OpenStatus::Ok) << r.motivo;
    commitProject(*r.project);
    ASSERT_TRUE(restoreModule("ccc"));
    dialogs::OkEspessuras ok;
    ok.sn1 = 4.929F;
    ok.sn2 = 4.929F;
    ok.par = true;
    dialogs::sOkEspessuras(ok);
    const dialogs::RootLimits pe = dialogs::provisional([] { return dialogs::rootDiameterLimits(0); });
    EXPECT_EQ(dialogs::showLimits(pe.lower, pe.upper, "####0.000").lower, "57.704");
}

// A tip radius above the box of a fresh walk (0.931 for wheel 1, 1.211 for
// wheel 2): the box also offers the radius stored before, so one typed in
// an earlier walk stays; the roots' step then holds it to the largest
// radius that cuts the root (its question lowers a larger one). The
// opening takes a radius up to that largest for the file's root with a
// thickness of the band in force (1.145 and 1.511 here) and refuses one
// beyond (one up to a quarter of the pitch, 2.356, used to open).
TEST(DamagedRecords, TheLoadCapacityTipRadiusIsHeldToItsRootTest)
{
    abrePrj({
        {{{26, "0.932"}}, nullptr},
        {{{26, "1.145"}}, nullptr},
        {{{26, "1.146"}}, "o registro 26 (\"1.146\") deve estar entre 0.000 e 1.145"},
        {{{26, "6"}}, "o registro 26 (\"6\") deve estar entre 0.000 e 1.145"},
        {{{27, "1.212"}}, nullptr},
        {{{27, "1.511"}}, nullptr},
        {{{27, "1.512"}}, "o registro 27 (\"1.512\") deve estar entre 0.000 e 1.511"},
    });
}

// Each load-capacity seed is replayed through the script of its system:
// the rack's (slot 341 "1") through the rack's steps, its pinion's teeth in
// their box after the quality; the two wheels' through theirs.
TEST(DamagedRecords, EachLoadCapacitySeedIsReplayedThroughTheScriptOfItsSystem)
{
    test::TestEnvironment env;
    SementeRepetida rack, par;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "prj-rack-valid", "cremalheira.prj", rack));
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "prj-valid", "par.prj", par));
    EXPECT_EQ(rack.m->roteiro->variante, "cremalheira");
    EXPECT_NE(par.m->roteiro->variante, "cremalheira");
    auto viu = [](const SementeRepetida& s, const std::string& nome) {
        return std::any_of(s.vistos.begin(), s.vistos.end(), [&](const Visto& v) { return v.nome == nome; });
    };
    EXPECT_TRUE(viu(rack, "frmZ.z1"));
    EXPECT_FALSE(viu(rack, "frmDistCent.a"));
    EXPECT_TRUE(viu(par, "frmDistCent.a"));
}

// The drawn wheel's tip diameter within the limits its box shows after the
// teeth, module, angles and thickness of the file (the step script of the
// tooth drawing replayed on the seed, never the opening check): ten times
// the seed's 80.75 for 24 teeth of module 3 (807.5, far beyond the pointed
// tip) is refused, naming those limits.
TEST(DamagedRecords, TheDrawnTipDiameterIsHeldToItsBox)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "des-valid", "desenho.des", d));
    ASSERT_EQ(textoDoRegistro(d.base, 1), "24");
    ASSERT_EQ(textoDoRegistro(d.base, 4), "3");
    ASSERT_EQ(textoDoRegistro(d.base, 7), "80.75");
    ASSERT_EQ(d.m->roteiro->modulo, "Des");
    const auto ponta = std::find_if(d.vistos.begin(), d.vistos.end(), [](const Visto& v) { return v.campo.slot == 44; });
    ASSERT_NE(ponta, d.vistos.end()) << "the tip box of the script keeps its value in record 7";
    ASSERT_LT(ponta->oferta.superior, 807.5);

    const OpenResult r = abreCom(d, 7, "807.5");
    ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << "807.5 opened";
    double inferior = 0, superior = 0;
    ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(r.motivo, "o registro 7 (\"807.5\") deve estar entre ", inferior, superior));
    EXPECT_EQ(inferior, ponta->oferta.inferior) << r.motivo;
    EXPECT_EQ(superior, ponta->oferta.superior) << r.motivo;
}

// The rack diameter of a rack and pinion (kind 6, record 135) within the
// limits its box shows after the tooth heights: from the thousandth above 0
// (a diameter; once -0.25 mn, the hob addendum's) up to 2 (10 mn + kd1), for
// the seed's module 1.989 and kd1 44.561234 (record 137) 128.902. Ten times
// the seed's 90.97 would give overlap ratios of some 36.
TEST(DamagedRecords, TheRackDiameterIsHeldToItsBox)
{
    test::TestEnvironment env;
    const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "jdr-kind6-valid");
    ASSERT_FALSE(bytes.empty());
    const std::string base = bytes.substr(1);
    ASSERT_EQ(textoDoRegistro(base, 135), "90.97");
    const std::string path = (fs::path(env.root) / "cremalheira.jdr").string();
    const struct {
        const char* texto;
        bool abre;
    } casos[] = {{"909.7", false}, {"128.903", false}, {"128.902", true}, {"90.97", true}, {"0", false}};
    for (const auto& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, 135, c.texto);
        const OpenResult r = prepareOpen(path);
        if (c.abre) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << c.texto << ": " << r.motivo;
            continue;
        }
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << c.texto;
        EXPECT_EQ(r.motivo, "o registro 135 (\"" + std::string(c.texto) + "\") deve estar entre 0.001 e 128.902")
            << c.texto;
    }
}

// One stage by ratio and centre distance (kind 2): the centre distance, the
// tooth-height factors, the thicknesses and the contact width within the
// limits their boxes show after the steps before them (the kind's step
// script replayed on the seed, never the opening check). A value a
// thousandth past the upper limit of its box used to open, the pair's
// records held only to the complete geometry's wide limits; it is refused,
// naming its record and those limits.
TEST(DamagedRecords, TheOneStagePairIsHeldToItsBoxes)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "jdr-kind2-valid", "par.jdr", d));
    ASSERT_EQ(d.m->roteiro->opcao, 2);
    const FileType& tipo = *d.valido->project->type;
    // The distance (record 55), ka1 (15), the roots (23, 24), sn1 (25), sn2
    // (26) and the width (33).
    for (const std::size_t registro : {55u, 15u, 23u, 24u, 25u, 26u, 33u}) {
        const int slot = tipo.records[registro - 1];
        const auto v = std::find_if(d.vistos.begin(), d.vistos.end(), [&](const Visto& x) { return x.campo.slot == slot; });
        ASSERT_NE(v, d.vistos.end()) << "record " << registro;
        const std::string texto = num::generalText(static_cast<float>(v->oferta.superior + 0.001));
        const OpenResult r = abreCom(d, registro, texto);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
        double inferior = 0, superior = 0;
        ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
            r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior, superior))
            << v->nome;
        EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
        EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
    }
}

// The epicyclic train (kind 4) after its options table: the tooth-height
// factors (records 15, 16), the usable tips (19, 20), the roots (23, 24),
// the thicknesses (25, 26) and the contact width (33) within the limits
// their boxes show after the steps before them (the kind's step script
// replayed on the seed, never the opening check). A value a thousandth past
// the upper limit of its box used to open, held to nothing but the module
// and the grade; it is refused, naming its record and those limits. So are
// the train's own records the table follows from: a pressure angle of 2
// degrees (record 5, the box shows 20 to 26), a row past the table's last
// (131) and a centre distance other than half the planet circle (55).
TEST(DamagedRecords, TheEpicyclicPairIsHeldToItsBoxes)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "jdr-kind4-valid", "epicicloidal.jdr", d));
    ASSERT_EQ(d.m->roteiro->opcao, 4);
    const FileType& tipo = *d.valido->project->type;
    for (const std::size_t registro : {15u, 16u, 19u, 20u, 23u, 24u, 25u, 26u, 33u}) {
        const int slot = tipo.records[registro - 1];
        const auto v = std::find_if(d.vistos.begin(), d.vistos.end(), [&](const Visto& x) { return x.campo.slot == slot; });
        ASSERT_NE(v, d.vistos.end()) << "record " << registro;
        const std::string texto = num::generalText(static_cast<float>(v->oferta.superior + 0.001));
        const OpenResult r = abreCom(d, registro, texto);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
        double inferior = 0, superior = 0;
        ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
            r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior, superior))
            << v->nome;
        EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
        EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
    }
    ASSERT_EQ(textoDoRegistro(d.base, 55), "50");
    ASSERT_EQ(textoDoRegistro(d.base, 71), "100");
    for (const auto& [registro, texto] : std::vector<std::pair<std::size_t, const char*>>{
             {5, "0.03490659"}, {131, "7"}, {55, "5"}}) {
        const OpenResult r = abreCom(d, registro, texto);
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << "record " << registro << " = " << texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, registro)) << r.motivo;
    }
}

// The stepped variator (kind 5, the seed: type 2x2x3 saved after its
// search, row 21 clicked): the highest output speed (record 37), the module
// (40) and the centre distance (56) of group 1 within the limits their boxes
// show after the steps before them (the kind's step script replayed on the
// seed, never the opening check); the network (87) one the type offers, the
// pressure angle of group 1 (43) within 12 to 45 degrees, the largest
// reduction (36) a value of its bar, 1 to 9, the solution (131) a row of the
// search. Each, one past a limit, used to open (held to nothing, or to above
// zero); it is refused, naming its record and, for the boxes, their limits.
TEST(DamagedRecords, TheVariatorsStepsAreHeldToTheirBoxes)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "jdr-kind5-valid", "variador.jdr", d));
    ASSERT_EQ(d.m->roteiro->opcao, 5);
    const FileType& tipo = *d.valido->project->type;
    // (Above the module's box, 70, the records' own bound of 0 to 70 refuses first.)
    for (const auto& [registro, passo, acima] :
         std::vector<std::tuple<std::size_t, double, bool>>{{37, 1, true}, {40, 0.001, false}, {56, 0.001, true}}) {
        const int slot = tipo.records[registro - 1];
        const auto v = std::find_if(d.vistos.begin(), d.vistos.end(), [&](const Visto& x) { return x.campo.slot == slot; });
        ASSERT_NE(v, d.vistos.end()) << "record " << registro;
        std::vector<double> fora{v->oferta.inferior - passo};
        if (acima)
            fora.push_back(v->oferta.superior + passo);
        for (const double x : fora) {
            const std::string texto = num::generalText(static_cast<float>(x));
            const OpenResult r = abreCom(d, registro, texto);
            ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
            double inferior = 0, superior = 0;
            ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
                r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior,
                superior))
                << v->nome;
            EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
            EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
        }
    }
    ASSERT_EQ(textoDoRegistro(d.base, 87), "1");
    ASSERT_EQ(textoDoRegistro(d.base, 36), "4");
    ASSERT_EQ(textoDoRegistro(d.base, 131), "21");
    for (const auto& [registro, texto] : std::vector<std::pair<std::size_t, const char*>>{
             {87, "6"}, {87, "0"}, {43, "0.03490659"}, {36, "10"}, {36, "0"}, {131, "0"}, {131, "500"}}) {
        const OpenResult r = abreCom(d, registro, texto);
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << "record " << registro << " = " << texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, registro)) << r.motivo;
    }
}

// The variator's centre distances (the seed: three groups of module 2.5,
// each distance 110, records 40 to 42 and 56 to 58). A distance box shows
// 6 mn to 236 mn of its group's module; it once showed the current module's
// (the module typed last, or the group's own that the assistant of an
// earlier distance box made current). With group 1 of module 5, such a file
// holds up to 1180 in the box of group 2 (the window walk's seed 28 of
// "2x2x3, sem par" saved one, and the check of the last group's module
// alone refused it on opening). A distance
// the box of no group's module takes is still refused, naming the box of the
// last group's module. The solution row is left out: the search of a file
// saved before a row was clicked is not checked.
TEST(DamagedRecords, TheVariatorsCentreDistancesAreHeldToTheBoxOfAGroupsModule)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "jdr-kind5-valid", "distancias.jdr", d));
    for (std::size_t r : {40u, 41u, 42u})
        ASSERT_EQ(textoDoRegistro(d.base, r), "2.5") << r;
    for (std::size_t r : {56u, 57u, 58u})
        ASSERT_EQ(textoDoRegistro(d.base, r), "110") << r;
    struct Caso {
        std::vector<std::pair<std::size_t, const char*>> registros;
        const char* recusa;  // "" where it opens
    };
    const Caso casos[] = {
        {{}, ""},
        {{{40, "5"}, {57, "1180"}}, ""},
        {{{40, "5"}, {58, "1180"}}, ""},
        {{{41, "5"}, {56, "1180"}}, ""},
        {{{40, "5"}, {56, "30"}, {57, "15"}}, ""},
        {{{57, "590"}}, ""},
        {{{57, "590.001"}}, "o registro 57 (\"590.001\") deve estar entre 15.000 e 590.000"},
        {{{40, "5"}, {57, "1180.001"}}, "o registro 57 (\"1180.001\") deve estar entre 15.000 e 590.000"},
        {{{40, "5"}, {57, "14.999"}}, "o registro 57 (\"14.999\") deve estar entre 15.000 e 590.000"},
        {{{42, "5"}, {56, "1180.001"}}, "o registro 56 (\"1180.001\") deve estar entre 30.000 e 1180.000"},
    };
    for (const Caso& c : casos) {
        std::string bytes = comRegistro(d.base, 131, "");
        std::string nome;
        for (const auto& [registro, texto] : c.registros) {
            bytes = comRegistro(bytes, registro, texto);
            nome += " " + std::to_string(registro) + "=" + texto;
        }
        std::ofstream(d.path, std::ios::binary | std::ios::trunc) << bytes;
        const OpenResult r = prepareOpen(d.path);
        if (std::string(c.recusa).empty()) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << nome << ": " << r.motivo;
        } else {
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << nome << " opened";
            EXPECT_NE(r.motivo.find(c.recusa), std::string::npos) << nome << ": " << r.motivo;
        }
    }
}

// The rack and pinion (kind 6): every value its steps ask, each within the
// limits its box shows after the steps before it (the kind's step script
// replayed on the seed, never the opening check): the rack travel per turn
// (record 134), the factor C (132), the row of the table of pinions (131),
// the shifts (79, 80), the tooth heights (15, 16), the usable tips (19 and
// the rack's height 142), the rack's tip radius (22), the roots (23 and the
// rack's root line 140) and the thicknesses (25, 26). Just past a limit of
// its box (a row past the table's last) each used to open, held
// to the pinion's teeth, module, grade and rack diameter only; it is
// refused, naming its record and, for the boxes, those limits.
TEST(DamagedRecords, TheRackAndPinionIsHeldToItsBoxes)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "jdr-kind6-valid", "cremalheira.jdr", d));
    ASSERT_EQ(d.m->roteiro->opcao, 6);
    const FileType& tipo = *d.valido->project->type;
    // The shifts just below their box (above it the shifts' own -3 .. 3 refuses).
    for (const auto& [registro, abaixo] : std::vector<std::pair<std::size_t, bool>>{
             {134, false}, {132, false}, {131, false}, {79, true}, {80, true}, {15, false}, {16, false}, {19, false},
             {142, false}, {22, false}, {23, false}, {140, false}, {25, false}, {26, false}}) {
        const int slot = tipo.records[registro - 1];
        const auto v = std::find_if(d.vistos.begin(), d.vistos.end(), [&](const Visto& x) { return x.campo.slot == slot; });
        ASSERT_NE(v, d.vistos.end()) << "record " << registro;
        const bool linha = v->oferta.escolha;
        const double passo = linha ? 1 : 0.001;
        const std::string texto = num::generalText(
            static_cast<float>(abaixo ? v->oferta.inferior - passo : v->oferta.superior + passo));
        const OpenResult r = abreCom(d, registro, texto);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, registro)) << v->nome << ": " << r.motivo;
        if (linha)
            continue;
        double inferior = 0, superior = 0;
        ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
            r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior, superior))
            << v->nome;
        EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
        EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
    }
    // What the OKs work out from the values typed and the file keeps beside
    // them: the tips (17, 18) and addendum differences (136, 137) of the
    // tooth heights, the rack's usable tip diameter (20) of its height and
    // its root diameter (24) of its root line. A tenth of each used to open.
    for (const std::size_t registro : {17u, 18u, 136u, 137u, 20u, 24u}) {
        const std::string texto = num::generalText(static_cast<float>(num::parseNumber(textoDoRegistro(d.base, registro)) / 10));
        const OpenResult r = abreCom(d, registro, texto);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << "record " << registro << " = " << texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, registro)) << r.motivo;
    }
}

// The texts a file keeps by their position in a list its dialog offers (the
// deviation series letters, the hands, the fit's materials) are one of that
// list: any other, a number among them, is refused naming its record, the
// work in hand unchanged. A ".prj" whose series letters of wheel 1 (record
// 61) read "NaN" once opened and printed "Asne -0.180 (Na)".
TEST(DamagedRecords, ListedTextsAreOneOfTheirDialogsList)
{
    test::TestEnvironment env;
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();
    int vistos = 0;
    {
        // The case of the report, whatever the table says of the record.
        const std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
        ASSERT_EQ(textoDoRegistro(base, 61), "d ");
        const std::string path = (fs::path(env.root) / "serie.prj").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, 61, "NaN");
        const OpenResult aberto = prepareOpen(path);
        EXPECT_EQ(aberto.status, OpenStatus::ValuesRefused) << "series letters \"NaN\" opened";
        EXPECT_TRUE(nomeiaRegistro(aberto.motivo, 61)) << aberto.motivo;
        EXPECT_TRUE(antes.emVigor()) << "the work in hand changed";
    }
    for (const test::SementeValida& sv : test::kSementesValidas) {
        const std::string bytes = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / sv.nome);
        ASSERT_FALSE(bytes.empty()) << sv.nome;
        const FileType& tipo = fileTypes()[static_cast<unsigned char>(bytes[0]) % fileTypes().size()];
        const std::string base = bytes.substr(1);
        const std::string path = (fs::path(env.root) / ("lista." + std::string(tipo.extension))).string();
        for (std::size_t r = 1; r <= base.size() / kTamanhoRegistro && r <= tipo.records.size(); ++r) {
            const RecordLimit* row = recordLimitOf(tipo, tipo.records[r - 1]);
            if (!row || row->kind != RecordKind::Listed)
                continue;
            for (const char* texto : {"NaN", "Na", "0", "abc"}) {
                if (std::find(row->list.begin(), row->list.end(), std::string_view(texto)) != row->list.end())
                    continue;
                ++vistos;
                std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, r, texto);
                const OpenResult aberto = prepareOpen(path);
                EXPECT_EQ(aberto.status, OpenStatus::ValuesRefused)
                    << sv.nome << " record " << r << " = \"" << texto << "\" opened";
                EXPECT_TRUE(nomeiaRegistro(aberto.motivo, r)) << sv.nome << " record " << r << ": " << aberto.motivo;
                EXPECT_TRUE(antes.emVigor()) << sv.nome << " record " << r << ": the work in hand changed";
            }
        }
    }
    EXPECT_GT(vistos, 20);
}

namespace {

// A damaged record of a load capacity's seed and the limits its refusal
// names ("" where only the record is checked).
struct CasoDeCarga {
    std::size_t registro;
    const char* texto;
    const char* limites;
};

// Each case of the seed `base` (written to `path`) refused naming its record
// and limits, the work in hand unchanged; each of `abrem` opens.
void confereCarga(const std::string& base, const std::string& path, std::span<const CasoDeCarga> casos,
                  const std::vector<std::pair<std::size_t, const char*>>& abrem)
{
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();
    for (const CasoDeCarga& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, c.registro, c.texto);
        const OpenResult r = prepareOpen(path);
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << "record " << c.registro << " = " << c.texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, c.registro)) << c.registro << ": " << r.motivo;
        if (*c.limites) {
            EXPECT_NE(r.motivo.find(std::string("deve estar entre ") + c.limites), std::string::npos) << r.motivo;
        }
        EXPECT_TRUE(antes.emVigor()) << c.registro << " " << c.texto << ": the work in hand changed";
    }
    for (const auto& [registro, texto] : abrem) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, registro, texto);
        const OpenResult r = prepareOpen(path);
        EXPECT_EQ(r.status, OpenStatus::Ok) << "record " << registro << " = " << texto << ": " << r.motivo;
    }
}

} // namespace

// The load capacity's first steps replayed on opening (the seed: case-
// hardened steel at 60 HRc, grade ML, one row of 1450 rpm): the hardness
// within the box of its material and core class (from 50 HRc here), the
// limit stresses within what frmccc7 (310 to 2100) and frmccc8 (1100 to
// 2240) show for them, the row's speed within 0.1 to 50000 rpm. Each value
// just past those limits, or far beyond, used to open.
TEST(DamagedRecords, TheLoadCapacitysFirstStepsAreHeldToTheirBoxes)
{
    test::TestEnvironment env;
    const std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_EQ(textoDoRegistro(base, 4), "60");
    ASSERT_EQ(textoDoRegistro(base, 6), "430");
    ASSERT_EQ(textoDoRegistro(base, 8), "1270");
    ASSERT_EQ(textoDoRegistro(base, 68), "1450");
    const std::string path = (fs::path(env.root) / "carga.prj").string();
    const CasoDeCarga casos[] = {
        {4, "49", ""}, {5, "600", ""}, {6, "309", "310 e 2100"}, {7, "2101", "310 e 2100"},
        {6, "4300", "310 e 2100"}, {8, "1099", "1100 e 2240"}, {9, "2241", "1100 e 2240"},
        {68, "0", ""}, {68, "50001", ""},
    };
    // The limits themselves open.
    confereCarga(base, path, casos, {{6, "310"}, {7, "2100"}, {8, "1100"}, {9, "2240"}, {4, "50"}});
}

// The shares of the load spectrum total exactly 100 %, as the spectrum's OK
// asks: the seed's one row of 100 % cut to 99, 10 or 0 (what is missing no
// other row takes), or raised to 101, used to open, the determining level
// then worked out from a spectrum the dialog never took. Refused naming the
// share, the work in hand unchanged; 100 opens.
TEST(DamagedRecords, TheLoadSpectrumsSharesTotalAHundred)
{
    test::TestEnvironment env;
    const std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_EQ(textoDoRegistro(base, 80), "100");
    ASSERT_EQ(textoDoRegistro(base, 81), "0");
    const std::string path = (fs::path(env.root) / "espectro.prj").string();
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();
    for (const char* texto : {"99", "10", "101", "0"}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, 80, texto);
        const OpenResult r = prepareOpen(path);
        EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << "share " << texto << " opened";
        EXPECT_TRUE(nomeiaRegistro(r.motivo, 80)) << texto << ": " << r.motivo;
        EXPECT_TRUE(antes.emVigor()) << texto << ": the work in hand changed";
    }
    // A second row that takes the rest: 60 + 40 (at the first row's speed
    // and power) opens; 60 + 30 is refused naming the last share.
    std::string dois = comRegistro(comRegistro(base, 80, "60"), 81, "40");
    dois = comRegistro(comRegistro(dois, 69, "1450"), 75, "10");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << dois;
    const OpenResult certo = prepareOpen(path);
    EXPECT_EQ(certo.status, OpenStatus::Ok) << certo.motivo;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(dois, 81, "30");
    const OpenResult falta = prepareOpen(path);
    EXPECT_EQ(falta.status, OpenStatus::ValuesRefused) << "60 + 30 opened";
    EXPECT_TRUE(nomeiaRegistro(falta.motivo, 81)) << falta.motivo;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << base;
    const OpenResult semente = prepareOpen(path);
    EXPECT_EQ(semente.status, OpenStatus::Ok) << semente.motivo;
}

// The load capacity's centre distance (record 13), contact width (record 32)
// and face widths (records 33, 34) held on opening to the boxes their steps
// show, the limits worked out by hand from the valid seed "prj-valid": a
// helical pair of module 3 mm, normal pressure angle 20°, helix 0.2269413
// rad (13.0°), 22 and 44 teeth (ratio 2), one spectrum row of 1450 rpm,
// contact width and face widths 23 mm.
namespace {

struct CasoDeCaixa {
    std::size_t registro;
    const char* valor;
    const char* recusa;  // the refusal's text; empty: not refused on this record
};

// Each case written into the seed (after the records `antes` set) and
// opened: refused with exactly its text, or not refused on its record
// (it opens, or a later record's box refuses it); the work in hand stays.
void confereCaixas(std::initializer_list<CasoDeCaixa> casos,
                   std::initializer_list<std::pair<std::size_t, const char*>> antes = {})
{
    test::TestEnvironment env;
    std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_FALSE(base.empty());
    for (const auto& [registro, valor] : antes)
        base = comRegistro(base, registro, valor);
    const std::string path = (fs::path(env.root) / "caixas.prj").string();
    test::poeTrabalhoEmMaos();
    const test::FotoPlana foto = test::FotoPlana::tira();
    for (const CasoDeCaixa& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, c.registro, c.valor);
        const OpenResult r = prepareOpen(path);
        const std::string nome = "registro " + std::to_string(c.registro) + " = " + c.valor;
        if (*c.recusa) {
            EXPECT_EQ(r.status, OpenStatus::ValuesRefused) << nome << " opened";
            EXPECT_EQ(r.motivo, c.recusa) << nome;
        } else {
            const std::string proprio = "o registro " + std::to_string(c.registro) + " (";
            EXPECT_NE(r.motivo.rfind(proprio, 0), 0u) << nome << ": " << r.motivo;
        }
        EXPECT_TRUE(foto.emVigor()) << nome << ": the work in hand changed";
    }
}

} // namespace

// The centre distance's box (frmDistCent) takes a distance between the
// lowest working distance of the least tooth sum and the highest of the
// largest sum its search reaches, both worked out from the ratio typed
// (here 2, the teeth's 44 / 22; the teeth step offers the seed's pair for
// no other ratio at a distance outside this box). By hand, with
// αt = atan(tan 20° / cos β) = 20.4831° (inv αt = 0.016051):
// - lowest: the count starts at z1 = 4, the sum 4 + 4 · 2 = 12; its lowest
//   shift sum -0.6 leaves inv αt - 1.2 tan 20° / 12 < 0, so αw = 0 and
//   a = 12 · 3 / 2 / cos β · cos αt = 17.3057, to 0.01 and plus 0.01: 17.320;
// - highest: 1e6 (u + 1) / 1450 rpm = 2069 mm gives z1 = 447, capped at
//   350 / u = 175: the sum 175 + 350 = 525, whose highest shift sum 2 gives
//   αw = 21.5587° and a = 525 · 3 / 2 / cos β · cos αt / cos αw = 814.075,
//   down to 0.01 and less 0.01: 814.060.
// A tenth or ten times the seed's 102.76 mm, or a distance just past the
// box, used to open. The quality's slider runs from grade 3 to 12 (the
// recommended range it shows bounds none): a grade below 3 used to be
// refused only by the flank roughness's box, naming record 49.
TEST(DamagedRecords, TheLoadCapacitysCentreDistanceIsHeldToItsBox)
{
    const std::string semente = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_EQ(textoDoRegistro(semente, 13), "102.76");
    ASSERT_EQ(textoDoRegistro(semente, 15), "22");
    ASSERT_EQ(textoDoRegistro(semente, 16), "44");
    confereCaixas({
        {13, "10.276", "o registro 13 (\"10.276\") deve estar entre 17.320 e 814.060"},
        {13, "1027.6", "o registro 13 (\"1027.6\") deve estar entre 17.320 e 814.060"},
        {13, "17.319", "o registro 13 (\"17.319\") deve estar entre 17.320 e 814.060"},
        {13, "814.061", "o registro 13 (\"814.061\") deve estar entre 17.320 e 814.060"},
        {13, "17.32", ""},
        {13, "814.06", ""},
        {13, "102.76", ""},
        {14, "0", "o registro 14 (\"0\") deve ser um número inteiro entre 3 e 12"},
        {14, "2", "o registro 14 (\"2\") deve ser um número inteiro entre 3 e 12"},
        {14, "3", ""},
        {14, "12", ""},
    });
}

// The contact width's box (frmLargCont) runs from (2 √u + 0.5) mn / 20 =
// (2 √2 + 0.5) · 3 / 20 = 0.499, at least 0.5, to the whole part of 30 mn =
// 90; each face width's box (frmLargura) from the contact width to the same
// 90. A contact width below 0.5, or face widths of a tenth of the seed's 23
// or just below it, used to open. A wider contact width raises the face
// widths' lower limit: 30 leaves the seed's 23 below it.
TEST(DamagedRecords, TheLoadCapacitysContactAndFaceWidthsAreHeldToTheirBoxes)
{
    const std::string semente = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    for (std::size_t r : {32u, 33u, 34u})
        ASSERT_EQ(textoDoRegistro(semente, r), "23") << r;
    confereCaixas({
        {32, "0.499", "o registro 32 (\"0.499\") deve estar entre 0.500 e 90.000"},
        {32, "0.5", ""},
        {32, "90", ""},
        {33, "2.3", "o registro 33 (\"2.3\") deve estar entre 23.000 e 90.000"},
        {33, "22.999", "o registro 33 (\"22.999\") deve estar entre 23.000 e 90.000"},
        {33, "90.001", "o registro 33 (\"90.001\") deve estar entre 23.000 e 90.000"},
        {34, "2.3", "o registro 34 (\"2.3\") deve estar entre 23.000 e 90.000"},
        {34, "22.999", "o registro 34 (\"22.999\") deve estar entre 23.000 e 90.000"},
        {34, "90.001", "o registro 34 (\"90.001\") deve estar entre 23.000 e 90.000"},
        {33, "23", ""},
        {34, "90", ""},
    });
    confereCaixas({{33, "23", "o registro 33 (\"23\") deve estar entre 30.000 e 90.000"}, {33, "30", ""}},
                  {{32, "30"}});
}

// The load capacity's steps after the Geo tab held to their boxes: the
// bearing distance L (record 36), the shaft diameter (39), the rim inner
// diameters (45, 46) and the flank roughness (49), each within the limits
// its box shows after the steps before it (the step script replayed on the
// seed, never the opening check). A value one shown digit past either limit
// used to open; it is refused naming its record and those limits.
TEST(DamagedRecords, TheLoadCapacitysLastStepsAreHeldToTheirBoxes)
{
    test::TestEnvironment env;
    SementeRepetida d;
    ASSERT_NO_FATAL_FAILURE(repeteSemente(env, "prj-valid", "carga.prj", d));
    ASSERT_EQ(d.m->roteiro->modulo, "ccc");
    const FileType& tipo = *d.valido->project->type;
    test::poeTrabalhoEmMaos();
    const test::FotoPlana antes = test::FotoPlana::tira();
    int vistos = 0;
    for (const std::size_t registro : {36u, 39u, 45u, 46u, 49u}) {
        const int slot = tipo.records[registro - 1];
        const auto v = std::find_if(d.vistos.begin(), d.vistos.end(), [&](const Visto& x) { return x.campo.slot == slot; });
        ASSERT_NE(v, d.vistos.end()) << "record " << registro;
        const double passo = std::pow(10.0, -v->oferta.casas);
        for (const double x : {v->oferta.inferior - passo, v->oferta.superior + passo}) {
            ++vistos;
            const std::string texto = num::generalText(static_cast<float>(x));
            const OpenResult r = abreCom(d, registro, texto);
            ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
            double inferior = 0, superior = 0;
            ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
                r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior,
                superior))
                << v->nome;
            EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
            EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
            EXPECT_TRUE(antes.emVigor()) << v->nome << " = " << texto << ": the work in hand changed";
        }
        // The limits themselves open (but the shaft's: the rims' boxes
        // start from it, and at its upper limit the seed's rims lie below).
        if (registro == 39)
            continue;
        for (const double x : {v->oferta.inferior, v->oferta.superior}) {
            const std::string texto = num::generalText(static_cast<float>(x));
            const OpenResult r = abreCom(d, registro, texto);
            EXPECT_EQ(r.status, OpenStatus::Ok) << v->nome << " = " << texto << ": " << r.motivo;
        }
    }
    EXPECT_EQ(vistos, 10);
}

// The load capacity's boxes of fixed limits replayed on opening (the seed:
// KA 1, arrangement 1, 100 mm2/s, root roughness 30 on both wheels): the
// application factor within 1 to 3 (record 35), the arrangement's number
// within 1 to 7 (38), the viscosity within 32 to 30000 mm2/s (48), each
// root roughness within 1 to 320 (50, 51), the required life within 1 (the
// least 1450 rpm allows) to 999999 hours (52). A value past those limits
// used to open and feed the calculation; it is refused naming its record
// and the limits, the work in hand unchanged; the limits themselves open.
// (A factor above 3 meets the records' coarse bound first, 0 to 3.)
TEST(DamagedRecords, TheLoadCapacitysFixedBoxesAreHeldToTheirLimits)
{
    test::TestEnvironment env;
    const std::string base = lido(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / "prj-valid").substr(1);
    ASSERT_EQ(textoDoRegistro(base, 35), "1");
    ASSERT_EQ(textoDoRegistro(base, 38), "1");
    ASSERT_EQ(textoDoRegistro(base, 48), "100");
    ASSERT_EQ(textoDoRegistro(base, 50), "30");
    ASSERT_EQ(textoDoRegistro(base, 51), "30");
    ASSERT_EQ(textoDoRegistro(base, 52), "20000");
    const std::string path = (fs::path(env.root) / "carga.prj").string();
    const CasoDeCarga casos[] = {
        {35, "0.999", "1 e 3"}, {35, "3.001", ""}, {35, "0.1", "1 e 3"},
        {38, "0", ""}, {38, "8", ""},
        {48, "31", "32 e 30000"}, {48, "30001", "32 e 30000"}, {48, "10", "32 e 30000"},
        {50, "0", "1 e 320"}, {50, "321", "1 e 320"}, {51, "0", "1 e 320"}, {51, "321", "1 e 320"},
        {52, "0", "1 e 999999"}, {52, "1000000", "1 e 999999"},
    };
    confereCarga(base, path, casos,
                 {{35, "3"}, {48, "32"}, {48, "30000"}, {50, "1"}, {50, "320"}, {51, "320"}, {52, "1"}, {52, "999999"}});
}
