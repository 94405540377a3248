// The damage of a project file's records and its check (DamagedRecords.h).
#include "DamagedRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "core/loadcap/Durezas.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/math/ThicknessAllowance.h"
#include "core/pair/ToolTipRoot.h"
#include "core/workflow/ProvisionalState.h"
#include "core/numeric/NumberText.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/PairDialogs.h"
#include "core/project/ProjectFile.h"
#include "core/project/RecordLimits.h"
#include "core/single/ResultBranches.h"
#include "core/state/ProgramState.h"
#include "core/trains/VariatorSearch.h"
#include "support/FlatSnapshot.h"
#include "support/RecordRefusals.h"

namespace zarv::test::dano {

using project::FileType;
using project::ProjectSlots;
using roteiros::Oferta;
using roteiros::Passo;
using roteiros::Roteiro;
using roteiros::Valores;

namespace {

constexpr double kPiDanos = 3.14159265358979323846;

// The room an angle read from the file gets against limits in degrees: the
// single it is kept in, and half the last decimal of the radians format
// (six decimals), in which the box compares a value with its limits as
// shown (1 degree shows as 0.017453, which typed reads 0.99998 degrees).
double folgaAngulo(double graus)
{
    return 1e-5 * std::max(1.0, std::fabs(graus)) + 0.5e-6 * 180 / kPiDanos;
}

// The value of a step's field as the file holds it (in degrees for an angle).
std::optional<double> valorDoArquivo(const ProjectSlots& f, const Campo& c)
{
    const std::string& texto = f[static_cast<std::size_t>(c.slot)];
    const double x = num::parseNumber(texto);
    if (texto.empty() || !std::isfinite(x))
        return std::nullopt;
    return c.radianos ? x * 180 / kPiDanos : x;
}

// The values of "ccc" its file keeps in another form than the dialog takes
// them, which the walks cannot find by their text: read from the records as
// the program reads them back (a value a later step works out again is read
// as the file keeps it, which is what the opened program computes with).
struct Forma {
    std::string janela;
    std::string nome;
    // The slot the file keeps the value in (read as typed), or the value
    // worked out from the records in the replay's state (none: the file
    // holds none the dialog offers).
    std::function<int(const ProjectSlots&)> slot;
    std::function<std::optional<double>(const ProjectSlots&)> valor;
    // The value worked out is an angle the file keeps in radians (in degrees
    // here): compared with the room the angles read from the file get.
    bool radianos = false;
};
double numeroDe(const ProjectSlots& f, int slot) { return num::parseNumber(f[static_cast<std::size_t>(slot)]); }
// Whether the file's tip radius of wheel w lies above the radius box the
// step shows in the replay's state (as its script asks it: the radius
// stored before offered too).
bool raioDoMaximo(const ProjectSlots& a, int w)
{
    const double rk = numeroDe(a, 154 + w);
    const float anterior = static_cast<float>(num::parseNumber(gDadosProjeto[static_cast<std::size_t>(154 + w)]));
    const dialogs::TipRadiusLimits l = dialogs::provisional([&] { return dialogs::tipRadiusLimits(w, anterior); });
    const double ate = num::parseNumber(dialogs::showLimits(l.lower, l.upper, "0.000").upper);
    return std::isfinite(rk) && rk > ate + 2e-6 * std::max(1.0, rk);
}
// The tip radii (of "ccc", "cgc" and the rack and pinion): read as typed,
// unless the file's radius lies above the box as the step shows it. Then
// the box's "máximo" was ticked (no record keeps the tick): its OK takes the
// box's largest, which the thickness typed after it moves to the largest
// that thickness allows (the replay's end compares that with the file's
// radius), and the radius field is not read.
const std::vector<Forma>& formasRaios()
{
    static const std::vector<Forma> f = [] {
        std::vector<Forma> v;
        for (int w = 0; w < 2; ++w) {
            v.push_back({"frmRaiosCristas", "rk" + std::to_string(w + 1),
                         [w](const ProjectSlots& a) { return raioDoMaximo(a, w) ? -1 : 154 + w; }, nullptr});
            v.push_back({"frmRaiosCristas", "máximo rk" + std::to_string(w + 1), nullptr,
                         [w](const ProjectSlots& a) -> std::optional<double> { return raioDoMaximo(a, w) ? 1 : 0; }});
        }
        return v;
    }();
    return f;
}
// The rack's teeth (slot 340) as the helix box shows them, on the rack of
// "ccc" and of "cgc": straight for any number but 0 (its option reads the
// flag as not 0).
Forma formaDentesRetos()
{
    return {"frmAngHelice", "dentes retos", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
                const double x = numeroDe(a, 340);
                if (!std::isfinite(x))
                    return std::nullopt;
                return x != 0 ? -1.0 : 0.0;
            }};
}
// "cgc": its tip radii, and on its rack the rack's teeth.
const std::vector<Forma>& formasCGC()
{
    static const std::vector<Forma> f = [] {
        std::vector<Forma> v = formasRaios();
        v.push_back(formaDentesRetos());
        return v;
    }();
    return f;
}
const std::vector<Forma>& formasCCC()
{
    static const std::vector<Forma> f = [] {
        std::vector<Forma> v;
        // The wheel that drives is the side of 1 of the ratio kept (record
        // 87), as the ratio's dialog reads it back: below 1 the larger wheel
        // (1), above it the smaller (0), 1 equal wheels (2).
        v.push_back({"frmccc2", "arranjo", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
                         const double u = numeroDe(a, 210);
                         if (!std::isfinite(u))
                             return std::nullopt;
                         return u < 1 ? 1.0 : u > 1 ? 0.0 : 2.0;
                     }});
        // The power of each row in the unit of the configuration (slot 117:
        // 1 cv, slots 364 on; else kW, slots 124 on).
        for (int r = 0; r < 6; ++r)
            v.push_back({"frmccc4", "N" + std::to_string(r + 1), [r](const ProjectSlots& a) { return (numeroDe(a, 117) == 1 ? 364 : 124) + r; },
                         nullptr});
        // The row of the teeth table the file's teeth are (the table as the
        // dialog shows it after the steps before).
        v.push_back({"frmNumDentes", "opção", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
                         const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
                         for (std::size_t k = 0; k < t.opcoes.size(); ++k)
                             if (num::parseNumber(t.opcoes[k].textoZT) == numeroDe(a, 131) &&
                                 num::parseNumber(t.opcoes[k].textoZG) == numeroDe(a, 132))
                                 return static_cast<double>(k);
                         return std::nullopt;
                     }});
        // x1 is kept as a factor (record 18) also when typed in mm (slot 92).
        v.push_back({"frmDeslocPerf", "x1", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
                         const double x = numeroDe(a, 39);
                         return numeroDe(a, 92) == 1 ? x * gGeo.gModuloNormal : x;
                     }});
        // Arrangements 1 and 2 have no s: its field is disabled and holds 0
        // (the step script offers 2 to 0.4 L there as for the others): no
        // value of the file to hold to that box, the replay takes its lower
        // limit.
        v.push_back({"frmArranjoFisico", "s", [](const ProjectSlots& a) { return numeroDe(a, 26) <= 2 ? -1 : 71; },
                     nullptr});
        // The hardness unit of each wheel is kept as its code (slot 115,
        // 116: HB 0, HRc 1, HV 2); the dialog numbers the options its
        // material enables in their order.
        for (int w = 0; w < 2; ++w)
            v.push_back({"frmccc6", "unidade " + std::to_string(w + 1), nullptr,
                         [w](const ProjectSlots& a) -> std::optional<double> {
                             const loadcap::MaterialDureza* m =
                                 loadcap::fMaterialDureza(gEntCap.gMaterial[static_cast<std::size_t>(w)]);
                             const double u = numeroDe(a, 115 + w);
                             if (!m || !(u >= 0 && u <= 2) || u != std::floor(u) ||
                                 !m->unidades[static_cast<std::size_t>(u)])
                                 return std::nullopt;
                             double indice = 0;
                             for (int k = 0; k < static_cast<int>(u); ++k)
                                 indice += m->unidades[static_cast<std::size_t>(k)] ? 1 : 0;
                             return indice;
                         }});
        // The core class of each wheel: the walks draw it for case-hardened
        // steel alone (other materials offer class 0 only), so no walk finds
        // its record by its text.
        v.push_back({"frmccc6", "núcleo 1", [](const ProjectSlots&) { return 75; }, nullptr});
        v.push_back({"frmccc6", "núcleo 2", [](const ProjectSlots&) { return 76; }, nullptr});
        v.push_back(formaDentesRetos());
        // The tip radii as their box took them (formasRaios).
        const std::vector<Forma>& raios = formasRaios();
        v.insert(v.end(), raios.begin(), raios.end());
        return v;
    }();
    return f;
}
// The analysis keeps the measured backlash as jt cos(beta) (slot 101), the
// helix in radians (slot 12): a walk of a helical gear finds no record of the
// jt typed.
const std::vector<Forma>& formasAGM()
{
    static const std::vector<Forma> f = {
        {"frmJogoMedido", "jt", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
             const double jt = numeroDe(a, 101) / std::cos(numeroDe(a, 12));
             if (a[101].empty() || !std::isfinite(jt))
                 return std::nullopt;
             return jt;
         }}};
    return f;
}
// Option 7 of the angles keeps in slot 12 the reference helix its result
// works out from the helix measured on dy, and that one as typed in slot
// 418; a file without it has it taken back from slot 12 and dy as the
// opening takes it (fHeliceMedidaOp7).
const std::vector<Forma>& formasAngulos7()
{
    static const std::vector<Forma> f = {
        {"frmAngHelice", "beta", nullptr,
         [](const ProjectSlots& a) -> std::optional<double> {
             if (!a[dialogs::kSlotHeliceMedidaOp7].empty()) {
                 const double medida = numeroDe(a, dialogs::kSlotHeliceMedidaOp7);
                 if (!std::isfinite(medida))
                     return std::nullopt;
                 return static_cast<double>(static_cast<float>(medida)) * 180 / kPiDanos;
             }
             const float beta = modules::fHeliceMedidaOp7(
                 static_cast<float>(numeroDe(a, 12)), static_cast<float>(numeroDe(a, 131)),
                 static_cast<float>(numeroDe(a, 118)), static_cast<float>(numeroDe(a, 47)));
             if (a[12].empty() || !std::isfinite(beta))
                 return std::nullopt;
             return beta * 180 / kPiDanos;
         },
         true}};
    return f;
}
// The stepped variator keeps the band's "Ampliação máxima" as the smallest
// pair ratio it gives (slot 159, the value / 4), not the scroll value; a
// file that kept none searches the window's default band.
const std::vector<Forma>& formasJDR()
{
    static const std::vector<Forma> f = {
        {"frmResJDR5", "ampliação", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
             if (a[159].empty())
                 return trains::kAmpPadrao;
             const float minimo = static_cast<float>(numeroDe(a, 159));
             for (int v = 1; v <= 4; ++v)
                 if (static_cast<float>(num::parseNumber(trains::fTextoAmpliacao(v))) == minimo)
                     return v;
             return std::nullopt;
         }}};
    return f;
}
// The rack and pinion (kind 6): its radii as "cgc"'s (a crossed pair's
// radius box may show 0 .. 0, and "máximo" then gives the radius).
const std::vector<Forma>& formasJDRPar()
{
    static const std::vector<Forma> f = [] {
        std::vector<Forma> v = formasJDR();
        const std::vector<Forma>& raios = formasRaios();
        v.insert(v.end(), raios.begin(), raios.end());
        return v;
    }();
    return f;
}
// The thickness allowance keeps the series chosen in the list as its text
// (slot 417, "" none), not as the row the walks drew: its row, 11 none.
const std::vector<Forma>& formasAfastamento()
{
    static const std::vector<Forma> f = {
        {"frmAfastamento", "série", nullptr, [](const ProjectSlots& a) -> std::optional<double> {
             std::string serie = a[417];
             serie.erase(std::remove(serie.begin(), serie.end(), ' '), serie.end());
             if (serie.empty())
                 return 11;
             for (std::size_t k = 0; k < std::size(kSeriesAfastamento); ++k)
                 if (serie == kSeriesAfastamento[k])
                     return static_cast<double>(k);
             return std::nullopt;
         }}};
    return f;
}
const Forma* formaDe(const Roteiro& t, const std::string& janela, const std::string& nome)
{
    if (janela == "frmAfastamento")
        for (const Forma& f : formasAfastamento())
            if (nome == f.nome)
                return &f;
    const std::vector<Forma>* formas = t.modulo == "ccc"                        ? &formasCCC()
                                       : t.modulo == "cgc"                      ? &formasCGC()
                                       : t.modulo == "agm"                      ? &formasAGM()
                                       : t.modulo == "jdr" && t.opcao == 6      ? &formasJDRPar()
                                       : t.modulo == "jdr"                      ? &formasJDR()
                                       : t.modulo == "Angulos" && t.opcao == 7 ? &formasAngulos7()
                                                                                : nullptr;
    if (!formas)
        return nullptr;
    for (const Forma& f : *formas)
        if (janela == f.janela && nome == f.nome)
            return &f;
    return nullptr;
}

} // namespace

// The replay of a script on a file's values: the first field outside the
// limits its dialog shows given the fields before it ("" when none), and the
// fields seen with their limits.
std::string repete(const Mapeado& m, const ProjectSlots& f, const std::set<int>& guardados,
                   std::vector<Visto>* vistos)
{
    const Roteiro& t = *m.roteiro;
    const roteiros::comuns::AngulosComoOArquivo comoOArquivo;
    resetProgramState();
    t.inicia();
    // What the calculations before leave in force and no record keeps, where
    // a box widens with it and the opening takes it so: the lowest shift a
    // shift box admitted last, which the profile shift's thickness boxes read
    // with no shift step before them (-3 at the lowest; 0 only at the start
    // of a run), their lower limit falling with it.
    if (t.modulo == "DeslPerfil")
        gGeo.gDeslocLimite = static_cast<float>(dialogs::kDeslocMinimo);
    std::vector<int> maximos;  // the wheels whose radius box's "máximo" was ticked
    for (std::size_t k = 0; k < t.passos.size(); ++k) {
        const Passo& p = t.passos[k];
        // A variator whose file keeps no pair chosen (record 276 empty or 0)
        // was saved after its search: the opening shows the search, and no
        // step after it.
        if (p.janela == "frmPar7" && (f[276].empty() || num::parseNumber(f[276]) == 0))
            return {};
        if (p.seleciona)
            p.seleciona();
        Valores v;
        const int n = p.quantos();
        const std::vector<Campo>* campos = &m.campos[k];
        if (const auto o = m.outrosQuantos.find(k); o != m.outrosQuantos.end())
            if (const auto q = o->second.find(static_cast<std::size_t>(n)); q != o->second.end())
                campos = &q->second;
        // A step the data box skips here (the measured helix of a spur
        // gear) takes no value, whatever the walks mapped.
        if (n != 0 && static_cast<std::size_t>(n) != campos->size())
            return p.janela + ": a janela pede " + std::to_string(n) + " valores, o roteiro mapeou " +
                   std::to_string(campos->size());
        for (int i = 0; i < n; ++i) {
            const std::string nome = p.janela + "." + p.nomes[static_cast<std::size_t>(i)];
            Campo c = (*campos)[static_cast<std::size_t>(i)];
            const Forma* forma = formaDe(t, p.janela, p.nomes[static_cast<std::size_t>(i)]);
            if (forma && forma->slot)
                c = {forma->slot(f), false};
            if (p.emVigor && c.slot >= 0 && guardados.count(c.slot) && !f[static_cast<std::size_t>(c.slot)].empty())
                if (const std::optional<double> lido = valorDoArquivo(f, c))
                    p.emVigor(i, *lido);
            const std::optional<Oferta> o = p.oferta(i, v);
            if (!o)
                return nome + ": a janela não mostra limites";
            std::ostringstream s;
            s.precision(9);
            if (!(o->inferior <= o->superior)) {
                s << nome << " (slot " << c.slot << "): limites cruzados " << o->inferior << " .. " << o->superior;
                return s.str();
            }
            double x;
            if (forma && forma->valor) {
                const std::optional<double> lido = forma->valor(f);
                if (!lido)
                    return nome + ": o arquivo não guarda um valor que a janela ofereça";
                x = *lido;
                // Worked out in the replay (x1 in mm over the module), as
                // close to the limits as a value read from its record; an
                // angle typed in radians, as that format shows its limits.
                const double folga = std::max(forma->radianos ? folgaAngulo(x) : 0.0, 2e-6 * std::max(1.0, std::fabs(x)));
                if (x < o->inferior - folga || x > o->superior + folga) {
                    s << nome << " = " << x << " fora de " << o->inferior << " .. " << o->superior;
                    return s.str();
                }
            } else if (c.slot < 0 || !guardados.count(c.slot) || f[static_cast<std::size_t>(c.slot)].empty()) {
                // Kept in no record of the file (an older file without its
                // later records, a setup line the file leaves empty): the
                // dialog's suggestion, else its lower limit.
                x = o->sugestao && *o->sugestao >= o->inferior && *o->sugestao <= o->superior ? *o->sugestao
                                                                                               : o->inferior;
            } else {
                const std::optional<double> lido = valorDoArquivo(f, c);
                if (!lido)
                    return nome + " (slot " + std::to_string(c.slot) + "): \"" + f[static_cast<std::size_t>(c.slot)] +
                           "\" não é um número";
                x = p.digitadoDoRegistro ? p.digitadoDoRegistro(i, *lido) : *lido;
                if (vistos)
                    vistos->push_back({c, *o, nome});
                const double folga = c.radianos ? folgaAngulo(x) : 2e-6 * std::max(1.0, std::fabs(x));
                if (x < o->inferior - folga || x > o->superior + folga) {
                    s << nome << " (slot " << c.slot << ") = " << x << " fora de " << o->inferior << " .. "
                      << o->superior;
                    return s.str();
                }
            }
            v.push_back(x);
        }
        if (p.recusa) {
            if (const std::optional<std::string> r = p.recusa(v)) {
                // A calculation that fails after OK took the values: the
                // opened file shows that failure, as the live OK did.
                if (p.falhaDoCalculo)
                    return {};
                return p.janela + ": o OK recusaria: " + *r;
            }
        }
        // The OK took the values and its calculation failed: the opened file
        // shows that failure (Save off), as the live OK left it.
        if (p.falhaAposOk && p.falhaAposOk(v))
            return {};
        p.ok(v, std::vector<bool>(v.size(), false));
        for (int i = 0; i < n; ++i)
            if (p.janela == "frmRaiosCristas" && p.nomes[static_cast<std::size_t>(i)].rfind("máximo rk", 0) == 0 &&
                v[static_cast<std::size_t>(i)] == 1 && formaDe(t, p.janela, p.nomes[static_cast<std::size_t>(i)]))
                maximos.push_back(i - 2);
    }
    // A radius the "máximo" tick took is the one the steps after it left.
    for (const int w : maximos) {
        const double rk = numeroDe(f, 154 + w);
        const float final = w == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2;
        if (!(std::fabs(rk - final) <= 1e-5 * std::max(1.0, std::fabs(rk)))) {
            std::ostringstream s;
            s.precision(9);
            s << "frmRaiosCristas.rk" << w + 1 << " (slot " << 154 + w << ") = " << rk
              << " acima da caixa: o máximo dá " << final;
            return s.str();
        }
    }
    return {};
}

std::string lido(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string comRegistro(std::string bytes, std::size_t r, const std::string& texto)
{
    const auto rec = project::encodeRecord(texto);
    bytes.replace((r - 1) * project::kTamanhoRegistro, project::kTamanhoRegistro, rec.data(), rec.size());
    return bytes;
}

std::string textoDoRegistro(const std::string& bytes, std::size_t r)
{
    const std::size_t at = (r - 1) * project::kTamanhoRegistro;
    const std::size_t n = static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
    return bytes.substr(at + 2, std::min(n, project::kTamanhoRegistro - 2));
}

// The record (counted from 1) that holds a slot: the last that names it.
std::size_t registroDoSlot(const FileType& tipo, int slot)
{
    for (std::size_t r = tipo.records.size(); r > 0; --r)
        if (tipo.records[r - 1] == slot)
            return r;
    return 0;
}

std::set<int> slotsGuardados(const FileType& tipo, std::size_t tamanho)
{
    std::set<int> guardados;
    for (std::size_t r = 0; r < tamanho / project::kTamanhoRegistro && r < tipo.records.size(); ++r)
        guardados.insert(tipo.records[r]);
    return guardados;
}

namespace {

struct Dano {
    std::string rotulo;  // "x10", "/10", "-x", "abaixo", "acima", "NaN", "texto"
    std::string texto;
};

} // namespace

void danificaEConfere(const ArquivoADanificar& a, const Conferencia& c, Figuras& fig)
{
    using project::OpenResult;
    using project::OpenStatus;
    const FileType& tipo = *a.tipo;
    const std::string& base = a.base;
    ++fig.arquivos;
    std::ofstream(c.path, std::ios::binary | std::ios::trunc) << base;

    // The file itself opens, and its script (if its module has one) replays
    // it within every limit: the oracle reads the file right.
    const std::set<int> guardados = slotsGuardados(tipo, base.size());
    const OpenResult valido = project::prepareOpen(c.path);
    if (valido.status != OpenStatus::Ok) {
        c.falha(a.nome + ": the file itself does not open: " + valido.motivo);
        return;
    }
    const Mapeado* roteiro = a.roteiro;
    std::map<std::size_t, std::vector<Dano>> noLimite;
    if (roteiro) {
        std::vector<Visto> vistos;
        const std::string r = repete(*roteiro, valido.project->slotTexts, guardados, &vistos);
        if (!r.empty())
            c.falha(a.nome + ": the file itself replays outside its dialogs' limits: " + r);
        for (const Visto& v : vistos) {
            const std::size_t reg = registroDoSlot(tipo, v.campo.slot);
            if (reg == 0)
                continue;
            const double passo = v.oferta.escolha ? 1 : std::pow(10.0, -v.oferta.casas);
            for (const auto& [rotulo, graus] : {std::pair<const char*, double>{"abaixo", v.oferta.inferior - passo},
                                                std::pair<const char*, double>{"acima", v.oferta.superior + passo}}) {
                const double x = v.campo.radianos ? graus * kPiDanos / 180 : graus;
                noLimite[reg].push_back({rotulo, num::generalText(static_cast<float>(x))});
            }
        }
    }
    poeTrabalhoEmMaos();

    const std::size_t registros = base.size() / project::kTamanhoRegistro;
    for (std::size_t r = 1; r <= registros; ++r) {
        const project::RecordLimit* row = project::recordLimitOf(tipo, tipo.records[r - 1]);
        if (!row || !project::isNumericKind(row->kind))
            continue;
        if (c.parte < 1) {
            // FNV-1a of the file's name and the record's number.
            std::uint64_t h = 1469598103934665603ULL;
            for (const char ch : a.nome + " " + std::to_string(r))
                h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
            if (static_cast<double>(h % 1000) >= c.parte * 1000)
                continue;
        }
        const std::string original = textoDoRegistro(base, r);
        const double v = num::parseNumber(original);
        std::vector<Dano> danos;
        if (!original.empty() && std::isfinite(v) && v != 0 && row->kind != project::RecordKind::YesNo)
            danos = {{"x10", num::generalText(static_cast<float>(10 * v))},
                     {"/10", num::generalText(static_cast<float>(v / 10))},
                     {"-x", num::generalText(static_cast<float>(-v))}};
        for (const Dano& d : noLimite[r])
            danos.push_back(d);
        danos.push_back({"NaN", "NaN"});
        danos.push_back({"texto", "abc"});
        for (const Dano& d : danos) {
            const std::string caso = a.nome + " " + std::to_string(r) + " " + d.texto;
            if (c.unico && caso != c.unico)
                continue;
            const std::string descricao = a.nome + " record " + std::to_string(r) + " (\"" + original + "\") " +
                                          d.rotulo + " = \"" + d.texto + "\" [" + a.replay + " " +
                                          std::to_string(r) + " " + d.texto + "\"]";
            ++fig.casos;
            std::fstream(c.path, std::ios::binary | std::ios::in | std::ios::out) << comRegistro(base, r, d.texto);
            const OpenResult aberto = project::prepareOpen(c.path);
            if (!c.antes->emVigor()) {
                const auto dif = c.antes->diferencas(FotoPlana::tira());
                c.falha(descricao + ": the work in hand changed: " + (dif.empty() ? std::string("?") : dif.front()));
                poeTrabalhoEmMaos();
            }
            if (aberto.status != OpenStatus::Ok && aberto.status != OpenStatus::NoRestore) {
                ++fig.recusados;
                const std::string& m = aberto.motivo;
                const bool certo =
                    nomeiaRegistro(m, r) || registroNomeado(m) > r || (c.depende && c.depende(tipo, registroNomeado(m), r));
                if (!certo)
                    c.falha(descricao + ": refused naming another record: " + m);
                if (const auto entre = m.find("deve estar entre "); entre != std::string::npos) {
                    const std::string limites = m.substr(entre + 17);
                    const auto e = limites.find(" e ");
                    if (!(num::parseNumber(limites.substr(0, e)) <= num::parseNumber(limites.substr(e + 3))))
                        c.falha(descricao + ": refused with limits out of order: " + m);
                }
                continue;
            }
            ++fig.abertos;
            if (d.rotulo == "x10")
                fig.dezVezes.insert(a.nome + " " + std::to_string(r));
            if (aberto.status != OpenStatus::Ok || !roteiro) {
                ++fig.semRoteiro;
                if (std::getenv("ZARV_DANO_ABERTOS"))
                    std::printf("opened without a step script: %s\n", descricao.c_str());
                continue;
            }
            ++fig.conferidos;
            const std::string motivo = repete(*roteiro, aberto.project->slotTexts, guardados, nullptr);
            poeTrabalhoEmMaos();
            if (motivo.empty())
                continue;
            ++fig.fora;
            if (c.listado && c.listado(r, d.rotulo, motivo)) {
                ++fig.listados;
                continue;
            }
            c.falha(descricao + ": opened outside its dialogs' limits: " + motivo);
        }
    }
}

} // namespace zarv::test::dano
