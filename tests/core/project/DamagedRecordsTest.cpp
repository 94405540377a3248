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
#include <utility>
#include <vector>

#include "core/loadcap/GeometriaCCC.h"
#include "core/numeric/NumberText.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/ProjectRecords.h"
#include "core/project/RecordLimits.h"
#include "core/state/ProgramState.h"
#include "DamagedRecords.h"
#include "support/FlatSnapshot.h"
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

std::optional<Mapeado> mapeia(const Roteiro& t, unsigned semente)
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
            if (!o || !(o->inferior <= o->superior))
                return std::nullopt;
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
        if (p.recusa && p.recusa(v))
            return std::nullopt;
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
            for (unsigned semente = 1; semente <= 12 && andados.size() < 5; ++semente)
                if (auto x = mapeia(t, semente))
                    andados.push_back(std::move(*x));
            if (andados.empty() && std::getenv("ZARV_DANO_ROTEIROS"))
                std::printf("%s %d %s: no walk reaches the end\n", t.modulo.c_str(), t.opcao, t.variante.c_str());
            idas.push_back(std::move(andados));
        }
        // The records that tell a module's scripts apart (the function of
        // "cgc"): every walk of each script writes them alike, and two
        // scripts of the module write them otherwise. They hold the option
        // of the script, never a value of a step (function 0's type of
        // transmission, always 0, is held in its own record as well).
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
                    std::stable_partition(ordem.begin(), ordem.end(),
                                          [&](const std::pair<int, bool>& c) { return guardaSlot(c.first); });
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
        // value there: the system of "cgc" fixed by the script, function 0's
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
        for (const auto& [slot, texto] : m.slotsInicio)
            igual = igual && f[static_cast<std::size_t>(slot)] == texto;
        std::size_t n = 0;
        for (const auto& [slot, texto] : m.slotsFixos)
            if (guardados.count(slot)) {
                igual = igual && f[static_cast<std::size_t>(slot)] == texto;
                ++n;
            }
        if (!igual && std::getenv("ZARV_DANO_ROTEIROS")) {
            std::string fx;
            for (const auto& [slot, texto] : m.slotsFixos)
                if (guardados.count(slot) && f[static_cast<std::size_t>(slot)] != texto)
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
    {"jdr", 15, 79},  // the tooth-height factor of wheel 1 follows the shifts
    {"jdr", 16, 78},  // the tooth-height factor of wheel 2 follows the teeth
    {"jdr", 7, 71},   // an epicyclic train's module box follows the planet circle, which caps it
    {"jdr", 132, 134},  // a rack and pinion's factor C box follows the rack travel per turn
    {"jdr", 131, 141},  // the table of pinions follows the crossing angle, which gives the rack's helix
    {"jdr", 17, 79},  // a rack and pinion's tips, which its tooth heights give, follow the shifts
    {"jdr", 18, 80},
    // A tip radius the thickness step's "r. máx" took follows the roots and
    // the thicknesses: the opening holds it to the largest they give.
    {"jdr", 21, 23},
    {"jdr", 21, 25},
    {"jdr", 22, 24},
    {"jdr", 22, 26},
    {"tpo", 14, 37},  // the shaping speeds' box follows the width of cut
    {"dpf", 3, 8},    // the module box's upper limit follows the teeth (24500 / z)
    {"dpf", 3, 9},
    {"dcg", 16, 17},  // a member's over-ball dimension box follows its ball's diameter
    {"dcg", 18, 19},
    {"dia", 15, 25},  // the tip thickness box follows the dimension over the tips
    {"jdr", 7, 77},   // the change gears' module box follows the wheel's teeth (24500 / z)
};

bool dependeDe(const FileType& tipo, std::size_t nomeado, std::size_t danificado)
{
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
// ccc: the boxes its opening does not yet replay in step order (the
// replay of its step script finds them; each leaves the list when the
// opening replays the box through the dialog's own limit function).
constexpr const char* kDurezaCCC =
    "the hardness box shows the material's limits and, once a core class is clicked, the class's: no record tells "
    "whether one was, and the opening takes a hardness within either";
constexpr const char* kModuloCCC =
    "the opening holds the module to the pre-design's largest: the box (fLimitesModulo) works its limits out from "
    "the ratio typed, which the file does not keep (the teeth step rewrites records 1 and 87 from the teeth), and "
    "replayed with the teeth's ratio it refuses files the program wrote (its lower limit moves a module step)";
constexpr const char* kRelacaoCCC =
    "the file keeps no typed ratio: the teeth step rewrites record 87 as z2/z1; the opening does not yet hold "
    "record 87 to the teeth nor replay the boxes after the ratio from it";
constexpr const char* kDistCentCCC =
    "the centre distance and quality box (sLimitesDistCent, sLimitesQualid) is not yet replayed on opening";
constexpr const char* kGeoAnterioresCCC =
    "the Geo tab's boxes are replayed from the file's own later values (fCaixasGeo), not yet from an earlier "
    "record damaged (angle, helix, shift) through every step between";
constexpr const char* kGeoAntesCCC =
    "the Geo tab's value is held to its box or to the bound the opening took before (a file that opened once "
    "opens still: the factors as the complete geometry takes them, a root below its tip, a thickness within the pitch)";
constexpr const char* kPassosFinaisCCC =
    "the widths are not yet replayed on opening (their limits are worked out in their windows, not yet in the "
    "core)";

const std::vector<Pendente> kPendentes = {
    {"prj-valid", 4, "acima", kDurezaCCC},
    {"prj-valid", 5, "acima", kDurezaCCC},
    {"prj-valid", 10, "abaixo", kGeoAnterioresCCC},
    {"prj-valid", 12, "/10", kGeoAnterioresCCC},
    {"prj-valid", 13, "/10", kDistCentCCC},
    {"prj-valid", 13, "abaixo", kDistCentCCC},
    {"prj-valid", 13, "acima", kDistCentCCC},
    {"prj-valid", 13, "x10", kDistCentCCC},
    {"prj-valid", 18, "-x", kGeoAnterioresCCC},
    {"prj-valid", 18, "/10", kGeoAnterioresCCC},
    {"prj-valid", 20, "abaixo", kGeoAntesCCC},
    {"prj-valid", 21, "abaixo", kGeoAntesCCC},
    {"prj-valid", 21, "acima", kGeoAntesCCC},
    {"prj-valid", 26, "acima", kGeoAntesCCC},
    {"prj-valid", 27, "acima", kGeoAntesCCC},
    {"prj-valid", 28, "/10", kGeoAntesCCC},
    {"prj-valid", 28, "abaixo", kGeoAntesCCC},
    {"prj-valid", 28, "acima", kGeoAntesCCC},
    {"prj-valid", 29, "/10", kGeoAntesCCC},
    {"prj-valid", 29, "abaixo", kGeoAntesCCC},
    {"prj-valid", 29, "acima", kGeoAntesCCC},
    {"prj-valid", 30, "/10", kGeoAntesCCC},
    {"prj-valid", 30, "abaixo", kGeoAntesCCC},
    {"prj-valid", 30, "acima", kGeoAntesCCC},
    {"prj-valid", 31, "/10", kGeoAntesCCC},
    {"prj-valid", 31, "abaixo", kGeoAntesCCC},
    {"prj-valid", 31, "acima", kGeoAntesCCC},
    {"prj-valid", 32, "abaixo", kPassosFinaisCCC},
    {"prj-valid", 33, "/10", kPassosFinaisCCC},
    {"prj-valid", 33, "abaixo", kPassosFinaisCCC},
    {"prj-valid", 34, "/10", kPassosFinaisCCC},
    {"prj-valid", 34, "abaixo", kPassosFinaisCCC},
    {"prj-valid", 68, "x10", kModuloCCC},
    {"prj-valid", 74, "/10", kModuloCCC},
    {"prj-valid", 87, "/10", kRelacaoCCC},
    {"prj-valid", 87, "abaixo", kRelacaoCCC},
    {"prj-valid", 87, "acima", kRelacaoCCC},
    {"prj-valid", 87, "x10", kRelacaoCCC},
};

// An opened damaged file whose values lie outside what the replay of its
// step script takes, yet which the program itself writes: the script walks
// the steps once in order, the data box lets the user go back.
const std::vector<Pendente> kAdmitidos = {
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
    // - Function 0 with a type of transmission other than 0: the
    //   configuration window, reached with function 0 and a gear pair
    //   stored, enables the types again on showing (the gear pair's rule
    //   after the function's), so it writes such a file; the step script
    //   offers type 0 only with function 0.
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
    {"cgc-valid", 2, "acima", "the configuration window shown with function 0 and a gear pair stored enables the types: it writes function 0 with type 1"},
    {"cgc-valid", 14, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-valid", 15, "/10", "the tips of then: a later OK of an earlier step whose next step is cancelled leaves them; the opening holds the later boxes to the file's tips"},
    {"cgc-valid", 22, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 22, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 23, "abaixo", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
    {"cgc-valid", 23, "acima", "the root box worked out again from the mating tip the program writes to three decimals moves by the last digit: widened by 0.001"},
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
    if (!unico) {
        for (const auto* lista : {&kPendentes, &kAdmitidos})
            for (const Pendente& p : *lista)
                EXPECT_TRUE(vistosPendentes.count(chave(p.semente, p.registro, p.dano)))
                    << "stale entry of the list: " << p.semente << " record " << p.registro << " " << p.dano
                    << " no longer opens outside its dialogs' limits";
    }
    EXPECT_GT(casos, 5000);
}

// The module of an epicyclic train (kind 4) within the limits its box shows
// after the ratio and the circle of the planet centres: for the seed's ratio
// 5 and circle 100 mm, at module 1 the sun has 2 x 100 / 5 = 40 teeth, the
// ring 4 x 40 = 160 and the planet (160 - 40) / 2 = 60, so the box takes 0.5
// to 60 / 10 = 6 mm. Ten times the seed's module 2 (20 mm) used to open.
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
        bool abre;
    } casos[] = {{"20", false}, {"6.001", false}, {"0.499", false}, {"6", true}, {"0.5", true}, {"2", true}};
    for (const auto& c : casos) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << comRegistro(base, 7, c.texto);
        const OpenResult r = prepareOpen(path);
        if (c.abre) {
            EXPECT_EQ(r.status, OpenStatus::Ok) << c.texto << ": " << r.motivo;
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

    std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, 7, "807.5");
    const OpenResult r = prepareOpen(d.path);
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
        std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
        const OpenResult r = prepareOpen(d.path);
        ASSERT_EQ(r.status, OpenStatus::ValuesRefused) << v->nome << " = " << texto << " opened";
        double inferior = 0, superior = 0;
        ASSERT_NO_FATAL_FAILURE(limitesDaRecusa(
            r.motivo, "o registro " + std::to_string(registro) + " (\"" + texto + "\") deve estar entre ", inferior, superior))
            << v->nome;
        EXPECT_NEAR(inferior, v->oferta.inferior, 1e-9) << r.motivo;
        EXPECT_NEAR(superior, v->oferta.superior, 1e-9) << r.motivo;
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
        std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
        const OpenResult r = prepareOpen(d.path);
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
        std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
        const OpenResult r = prepareOpen(d.path);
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
            std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
            const OpenResult r = prepareOpen(d.path);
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
            std::ofstream(d.path, std::ios::binary | std::ios::trunc) << comRegistro(d.base, registro, texto);
            const OpenResult r = prepareOpen(d.path);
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
