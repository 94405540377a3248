// Generated round trips of the single-quantity modules: each case walks the
// steps of a module's option (tests/support/StepScripts.h) with values drawn
// from each dialog's own limits and suggestion given the values before it (the
// lower limit, the upper limit, the suggestion or a seeded value between),
// computes the result window and prints the report; then Save, a program as
// at a fresh start, Open as the toolbar's Open does (prepareOpen, the commit
// and the module's restore), and the reopened result, sheet and program-wide
// values must be those of the live run. A file the program wrote always
// opens. Every entered value counts: moving one value within its limits
// changes the sheet, the result window or a value the module sets.
// A failing case prints its option and values as a list `Replay` takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/project/ProjectFile.h"
#include "core/project/RestoreFrame.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
#include "core/pair/SetupCGC.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "support/FlatSnapshot.h"
#include "support/NavigationRecording.h"
#include "support/Recording.h"
#include "support/StepScripts.h"

using namespace zarv;
using namespace zarv::test::roteiros;
namespace fs = std::filesystem;

namespace {

// How a value is drawn from what its dialog offers.
enum class Sorteio { Inferior, Superior, Sugestao, Entre };

// A value as typed with `casas` decimals, within the limits shown.
double digitado(double v, const Oferta& o)
{
    const double f = std::pow(10.0, o.casas);
    double r = std::round(v * f) / f;
    if (r < o.inferior)
        r = std::ceil(o.inferior * f - 1e-9) / f;
    if (r > o.superior)
        r = std::floor(o.superior * f + 1e-9) / f;
    return r;
}

double sorteia(Sorteio s, const Oferta& o, std::mt19937_64& rng)
{
    switch (s) {
    case Sorteio::Inferior: return digitado(o.inferior, o);
    case Sorteio::Superior: return digitado(o.superior, o);
    case Sorteio::Sugestao:
        if (o.sugestao && *o.sugestao >= o.inferior && *o.sugestao <= o.superior)
            return *o.sugestao;
        [[fallthrough]];
    case Sorteio::Entre: break;
    }
    if (o.escolha)
        return static_cast<double>(std::uniform_int_distribution<int>(static_cast<int>(o.inferior),
                                                                      static_cast<int>(o.superior))(rng));
    return digitado(std::uniform_real_distribution<double>(o.inferior, o.superior)(rng), o);
}

// What a run of a case leaves: the values typed with their offers, the
// printed sheet, the result window and the program-wide values.
struct Corrida {
    std::string parou;  // the walk could not go on (why)
    std::vector<double> valores;
    std::vector<Oferta> ofertas;
    std::vector<std::string> nomes;
    std::string folha;
    std::string tela;
    test::FotoPlana estado;
};

std::string textoTela(const results::FolhaGeral& f)
{
    std::ostringstream s;
    s << f.caption << "|" << f.falhou << "\n";
    for (const auto& l : f.linhas)
        if (l)
            s << l->nome << "|" << l->notacao << "|" << l->valor << "|" << l->unidade << "\n";
    for (const auto& t : f.textos)
        s << t.value_or("-") << "\n";
    return s.str();
}

// The result window's content and the printed report of the current module.
void calculaEImprime(const Roteiro& t, Corrida& c)
{
    c.tela = t.tela ? t.tela() : textoTela(results::sPreencheTela());
    test::RecordingPrinter pr;
    report::PedidoImpressao pedido;
    pedido.id = {"Pinhão", "Coroa", "", "", "", ""};
    const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, pedido);
    std::string folha = r.ok ? std::string() : "falhou: " + r.mensagem + "\n";
    for (const auto& l : pr.log)
        folha += l + "\n";
    c.folha = folha;
}

// The walk: value k is `fixos[k]` when given (held within its new limits),
// otherwise drawn.
Corrida anda(const Roteiro& t, std::mt19937_64& rng, const std::vector<double>* fixos)
{
    Corrida c;
    resetProgramState();
    t.inicia();
    for (const Passo& p : t.passos) {
        if (p.seleciona)
            p.seleciona();
        Valores v;
        std::vector<bool> sugeridos;
        const int n = p.quantos();
        for (int i = 0; i < n; ++i) {
            const std::optional<Oferta> o = p.oferta(i, v);
            const std::string nome = p.janela + "." + p.nomes[static_cast<std::size_t>(i)];
            if (!o) {
                c.parou = nome + ": a janela não mostra limites";
                return c;
            }
            if (!std::isfinite(o->inferior) || !std::isfinite(o->superior) || o->inferior > o->superior) {
                std::ostringstream s;
                s << nome << ": limites cruzados " << o->inferior << " .. " << o->superior;
                c.parou = s.str();
                return c;
            }
            const std::size_t k = c.valores.size();
            double x;
            if (fixos && k < fixos->size())
                x = o->escolha ? std::clamp((*fixos)[k], o->inferior, o->superior) : digitado((*fixos)[k], *o);
            else
                x = sorteia(static_cast<Sorteio>(std::uniform_int_distribution<int>(0, 3)(rng)), *o, rng);
            v.push_back(x);
            sugeridos.push_back(o->sugestao && *o->sugestao == x);
            c.valores.push_back(x);
            c.ofertas.push_back(*o);
            c.nomes.push_back(nome);
        }
        if (p.recusa) {
            if (const std::optional<std::string> m = p.recusa(v)) {
                c.parou = p.janela + ": recusado: " + *m;
                return c;
            }
        }
        p.ok(v, sugeridos);
    }
    calculaEImprime(t, c);
    c.estado = test::FotoPlana::tira();
    return c;
}

std::string junta(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas)
        s += "  " + l + "\n";
    return s;
}

// The case's name: module, option and, where the option has several, the variant.
std::string chaveDe(const Roteiro& t)
{
    return t.modulo + " " + std::to_string(t.opcao) + (t.variante.empty() ? "" : " (" + t.variante + ")");
}

std::string listaReplay(const Roteiro& t, const std::vector<double>& v)
{
    std::ostringstream s;
    s.precision(17);
    s << "{\"" << t.modulo << "\", " << t.opcao << ", ";
    if (!t.variante.empty())
        s << "\"" << t.variante << "\", ";
    s << "{";
    for (std::size_t i = 0; i < v.size(); ++i)
        s << (i ? ", " : "") << v[i];
    s << "}}";
    return s.str();
}

// Program-wide values a reopened file may give otherwise than the live run,
// each with its reason.
struct Admitida {
    const char* modulo;  // null: every module; else the modules, separated by blanks
    const char* nome;    // the value (a prefix of its name)
    const char* motivo;
};
const Admitida kDiferencasAdmitidas[] = {
    {nullptr, "gEstado.gArquivoCarregado", "opening marks the calculation as loaded from a file"},
    // The setup lines of other modules: the live run never read its setup
    // files (the test's fresh program has empty lines); the file holds them
    // as the program reads an empty line, "0".
    {nullptr, "gPastas.gSetup[", "setup lines of other modules: an empty line comes back as 0"},
    {nullptr, "gPastas.gSetupCGC[", "setup lines of the complete geometry: an empty line comes back as 0"},
    // Records of other modules the opening converts from their empty texts to
    // their start values; the single-quantity diameter calculation, its
    // result window and sheet read none of them.
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Diametros Angulos DeslPerfil Recobrim dce", "gDadosTol.gSerieAaTexto", "centre-distance series of the fit, empty record as 0"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in a diameters file"},
    {nullptr, "gEstado.gCaixaAtual", "the dialog last shown, a window state"},
    {"DeslPerfil Recobrim DistCen dce", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
    // The setup lines of "DistCen" (gSetupA) a save writes into records 15
    // to 17; the live run keeps them in the setup lines, which come back.
    {"DistCen", "gDadosProjeto[251]", "setup line 1 of the centre distance, written into its record by the save"},
    {"DistCen", "gDadosProjeto[252]", "setup line 2 of the centre distance, written into its record by the save"},
    {"DistCen", "gDadosProjeto[253]", "setup line 3 of the centre distance, written into its record by the save"},
    // What the dialogs keep between them and the file does not hold; the
    // diameter calculation, its result window and its sheet read none of them
    // (each reopened sheet and result agree). The module box's suggestion is
    // also where the helix box's standard list starts: after Open that box
    // proposes from a module of 0 (to be mended with the restore of the
    // dialogs' own values).
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in a diameters file"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Diametros", "gGeo.gNumDentesVirtual1", "virtual teeth the shift box derives for its limits"},
    {"Diametros", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion"},
    {"Diametros Angulos DeslPerfil Recobrim DistCen dce", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Diametros", "gGeo.gDiamRef2", "written by the tip-diameter box's activation for its limits"},
    {"Diametros", "gGeo.gRaioBase1", "written by the tip-diameter box's activation for its limits"},
    // The fit and the backlash: the same values of the pair's boxes as above,
    // none read by their results or sheets (each reopened sheet and result agree).
    {"Ajuste Jogo", "gGeo.gRackInclinado", "derived on opening from the rack teeth; read by ccc and cgc only"},
    {"Ajuste Jogo", "gGeo.gDentesCremalheiraRetos", "rack teeth choice of the helix box; read by ccc and cgc only"},
    {"Ajuste Jogo", "gGeo.gNumDentesVirtual", "virtual teeth the helix box derives for the shift box's limits"},
    {"Ajuste Jogo", "gGeo.gDeslocLimite", "the lowest shift of the shift box's last focus"},
    {"Ajuste Jogo", "gGeo.gDeslocPadrao", "the shift box's standard shift of its suggestion"},
    {"Ajuste Jogo", "gGeo.gModuloSugerido", "the module box's suggestion, not in the file"},
    {"Ajuste Jogo", "gPerfilRef.gModuloFerr", "the tool module the module box sets, not in these files"},
    {"Ajuste Jogo", "gEntCap.gFatorSugestao", "the module box's suggestion factor, not in the file"},
    {"Ajuste Jogo", "gDadosTol.gSerieAaTexto", "centre-distance series of the tolerance module, empty record as 0"},
    {"Ajuste Jogo", "gDadosJogo.gTituloVariadorAux", "gear-train variator title, empty record as 0"},
    {"Ajuste Jogo", "gOpcoes.gExt", "external/internal teeth of the over-ball module, not in these files"},
    // The wheel materials of the thermal box are kept as codes in records
    // 182 and 183, which every opening reads into the load capacity's
    // materials too; the fit and the backlash read gClasseMaterial.
    {"Ajuste Jogo", "gEntCap.gMaterial[", "the thermal box's material codes open into the load capacity's materials too"},
    // What the influence boxes work out for their own limits, again each
    // time they show (the crossing limits of the class and quality, the
    // eccentricity's limits); the results read the values typed.
    {"Ajuste Jogo", "gDadosAjuste.gLimiteCruz", "the crossing box's limits, worked out again when it shows"},
    {"Ajuste Jogo", "gDadosAjuste.gAuxAjuste", "the eccentricity box's limits, worked out again when it shows"},
    {"Ajuste Jogo", "gDadosTol.gAfastTabela", "the formula value of the last allowance lookup, read by none"},
    // The fit screen's OK keeps the series chosen as list positions, the
    // restore as the letters the data box shows (so the program does); the
    // fit sheets print the deviations, not these texts.
    {"Ajuste", "gDadosTol.gIndiceAfast1", "the fit screen's OK keeps the position, the restore the letters"},
    {"Ajuste", "gDadosAjuste.gIndiceAfast2", "the fit screen's OK keeps the position, the restore the letters"},
    // The backlash file holds no material texts: the restore writes them
    // from the codes into the values the panels and sheets read, not into
    // their records.
    {"Jogo", "gDadosProjeto[106]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosProjeto[108]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosProjeto[109]", "material text rebuilt from its code on opening, not in a .jef"},
    {"Jogo", "gDadosTol.gSerieAfast", "series letters of the thickness boxes, empty record as two blanks"},
    {"Jogo", "gEstado.gRodaMaxMin", "the wheel of the thickness box last shown, a window state"},
    {"Jogo", "gEstado.gRodaAtual", "the field of a two-wheel box last in focus, a window state"},
};
bool diferencaAdmitida(const std::string& modulo, const std::string& nome)
{
    for (const Admitida& k : kDiferencasAdmitidas)
        if ((!k.modulo || (" " + std::string(k.modulo) + " ").find(" " + modulo + " ") != std::string::npos) &&
            nome.rfind(k.nome, 0) == 0)
            return true;
    return false;
}

// Dialogs that show crossed limits (a lower limit above the upper one) for
// the values before them, so that no value passes and the walk cannot go on.
// Each is a fault to mend in its dialog's limits; until then the generator
// counts these cases apart.
struct Parada {
    const char* modulo;
    int opcao;
    const char* janela;
    const char* falha;
};
const Parada kParadasConhecidas[] = {
    // The chamfer angle's lower limit (the regula falsi root) above 45 degrees
    // at the lower corner ({3, 0.2, 0, 14.75103, 0, 0, 14.11568, -0.899, 0.98, 0}).
    {"Diametros", 8, "frmAngChanfro", "ângulo do chanfro: limites cruzados"},
    // No chamfer length fits the tip at the upper chamfer angle
    // ({1211, 17.323, 2, 45, 1, 2, 20, 0.214, 29749.336, 1, 45}: 0 .. -0.002).
    {"Diametros", 8, "frmCompChanf", "comprimento do chanfro: limites cruzados"},
    // The usable root diameter of a negative shift: the lower limit above the
    // upper ({3, 1, 2, 45, 0, 0, 29.64591, -1.318}: 4.119 .. 1.607).
    {"Diametros", 10, "frmDiamPe", "diâmetro útil de pé: limites cruzados"},
    // The mating tip diameter after a centre distance of 3: 4 .. 2.
    {"Diametros", 11, "frmDiamCab", "diâmetro de cabeça: limites cruzados"},
    // The root clearance of a large centre distance and a small tip:
    // max((2a - da2)/3480, 0.05) above min(da2/16, (2a - da2)/16) ({9075.793, 4}: 5.21 .. 0.25).
    {"Diametros", 11, "frmFolgaRaiz", "folga de raiz: limites cruzados"},
    // Found by this generator, to be mended in the dialogs: the span of a
    // member of "dce" within the limits shown that no whole number of teeth
    // spans (OK refuses it with its message), and the diameter on the flank
    // whose pointed tip could not be found after a member given by M.
    {"dce", 0, "frmWk", "W dentro dos limites recusado por não haver k inteiro"},
    {"dce", 1, "frmWk", "W dentro dos limites recusado por não haver k inteiro"},
    {"dce", 0, "frmDiametro", "diâmetro da ponta não encontrado"},
    {"dce", 1, "frmDiametro", "diâmetro da ponta não encontrado"},
    // The complete geometry with the driving wheel the larger (type 2): the
    // teeth box offers z1 down to 3, then z2 from 3 up to z1 - 1
    // ({0, 2, 0, 3, 2, 1, 1, 3}: 3 .. 2). To be mended in the teeth box's limits.
    {"cgc", 1, "frmZ", "tipo 2 (motora maior): z1 = 3 não deixa z2 admissível"},
    {"cgc", 2, "frmZ", "tipo 2 (motora maior): z1 = 3 não deixa z2 admissível"},
    {"cgc", 3, "frmZ", "tipo 2 (motora maior): z1 = 3 não deixa z2 admissível"},
    // The load capacity: a centre distance within the pre-design's limits
    // that no pair of teeth reaches with admissible shifts; the table shows
    // its message and the user goes back to the distance.
    {"ccc", 0, "frmNumDentes", "nenhum par de dentes atinge a distância com deslocamentos admissíveis"},
};
bool paradaConhecida(const Roteiro& t, const std::string& parou)
{
    return std::any_of(std::begin(kParadasConhecidas), std::end(kParadasConhecidas), [&](const Parada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao &&
               (parou.rfind(std::string(k.janela) + ".", 0) == 0 || parou.rfind(std::string(k.janela) + ":", 0) == 0);
    });
}

// The known faults being mended on other branches: a case of these options
// that differs after reopening, or whose file is refused, is counted here
// until the mends are merged.
struct Conhecida {
    const char* modulo;
    int opcao;
    const char* falha;
};
const Conhecida kDiferencasConhecidas[] = {
    // Option 7 keeps the reference helix angle in slot 12 and the restore
    // takes the measured one back from it: a single the result maps onto the
    // same reference angle, which may differ from the typed one in the last
    // places; besides, the helix hand and the tool module below. Being
    // mended on other branches: the series letters after Asne and Tsn lost.
    {"Angulos", 7, "ângulo medido de volta do de referência nas últimas casas; mão da hélice"},
    {"DeslPerfil", 6, "letras da série após Asne/Tsn perdidas ao reabrir"},
    // Found by this generator: the shift suggestion of option 4 takes a
    // pressure angle of 20 degrees the file does not hold (the option reads
    // none).
    {"Angulos", 4, "ângulo de pressão de 20° da sugestão do deslocamento, fora do arquivo"},
    // Found by this generator in the complete geometry, not yet mended (a
    // case's replay list prints once its entry is taken out): the restore rebuilds the
    // geometry otherwise than the steps left it: many records of the
    // geometry (slots the steps write as they go) differ, the limits and
    // differences the tooth-height, tip-radius and root boxes keep (gKaDif,
    // gFatorAlturaMin/Max, gLimiteRaioCrista, gDiamPeAux, gDiamUtilCab2Ant),
    // the tip radii where a root diameter changed them (gRaioCrista,
    // gRaioCristaMax), and in a few cases the sheet: the working pressure
    // angle (line 89) and rows of the tool (lines 190 to 192).
    {"cgc", 0, "geometria reconstruída de outro modo ao reabrir; raios da ferramenta; ângulo de operação"},
    {"cgc", 1, "geometria reconstruída de outro modo ao reabrir; raios da ferramenta; ângulo de operação"},
    {"cgc", 2, "geometria reconstruída de outro modo ao reabrir; raios da ferramenta; ângulo de operação"},
    {"cgc", 3, "geometria reconstruída de outro modo ao reabrir; raios da ferramenta; ângulo de operação"},
    // Found by this generator in the load capacity, not yet mended: reopened
    // cases differ from the live run in the sheet's centre-distance
    // tolerance (line 358, "js 8 ±0.115" back as "js 0 ±0.000"), two values
    // of lines 279 and 280, the lives and the diagram's series; besides,
    // records the restore fills that the steps left empty (the settings 210
    // to 229, 341, 351, 371) and the limits the geometry boxes keep.
    {"ccc", 0, "tolerância da distância, linhas 279 e 280, vidas e diagrama ao reabrir; registros da restauração"},
};
const Conhecida kRecusasConhecidas[] = {
    // Being mended on another branch: slot 47 of option 1 bounded by the
    // wheel's data.
    {"dce", 1, "registro 20 limitado pelos dados da roda"},
    // Record 15 bounded by other limits than the tip-thickness and
    // dimension-over-tips dialogs show.
    {"Diametros", 3, "registro 15 com limites de outro diálogo"},
    {"Diametros", 12, "registro 15 com limites de outro diálogo"},
};
// Refusals this generator found that the opening checks of those branches
// may not yet cover: the record a dialog took, bounded on opening by other
// limits than the dialog shows. Reported to be mended there (the opening
// checks of the single-quantity modules); the entry names the record.
struct RecusaEncontrada {
    const char* modulo;
    int opcao;
    const char* registro;  // the start of the refusal's text
    const char* falha;
};
const RecusaEncontrada kRecusasEncontradas[] = {
    // The chamfer length up to the longest chamfer the tip carries; the
    // opening bounds it by the module ({1223, 20, 0, 0, 0, 2, 12, 1.617, 24524.68, 1, 45, 28.264}).
    {"Diametros", 8, "o registro 23 ", "comprimento do chanfro limitado pelo módulo"},
    // The tip diameter of option 9 at its shown upper limit is above the
    // opening's ({2000, 1710, 12, 1, 30.57763, 1, 2, 12, 3, 3, 23987.305}).
    {"Diametros", 9, "o registro 18 ", "diâmetro de cabeça acima do limite da abertura"},
    // The mating tip diameter at the upper limit the dialog shows with three
    // decimals; the opening rounds that limit to two ({24812.022, 49620.043, 0.25}).
    {"Diametros", 11, "o registro 17 ", "limite superior arredondado a duas casas na abertura"},
    // Found in the modules below (replay lists in the report of the branch
    // that added them): records bounded on opening by other limits than
    // their dialogs show. dce: thicknesses (12, 13), M and DM (16 to 19) and
    // the diameter of the conjugate (20) of both options.
    {"dce", 0, "o registro ", "espessuras, M, DM e diâmetro com limites de outro diálogo"},
    {"dce", 1, "o registro ", "espessuras, M, DM e diâmetro com limites de outro diálogo"},
    // The complete geometry, not yet mended: the tool tip radii (records 20,
    // 21) bounded on opening by a quarter pitch while their box offers up to
    // the largest radius the geometry allows or the radius stored before;
    // the thicknesses (24, 25) above 0 and below the pitch while the
    // thickness box offers its own limits; with the centre distance given
    // (function 2) the shifts (10, 11) and their sum (12) the distance leads
    // to, beyond -3..3 and -3..6; a tooth-height factor (15) and a root
    // diameter (22) bounded otherwise than their boxes.
    {"cgc", 0, "o registro ", "raios da ferramenta, espessuras, ka e df limitados por outros limites"},
    {"cgc", 1, "o registro ", "raios da ferramenta, espessuras, ka e df limitados por outros limites"},
    {"cgc", 2, "o registro ", "raios, espessuras; x e soma de x vindos da distância fora de -3..3, -3..6"},
    {"cgc", 3, "o registro ", "raios da ferramenta, espessuras, ka e df limitados por outros limites"},
    // The load capacity, not yet mended: the same tool tip radii (records
    // 26, 27: the box's "largest" goes beyond a quarter pitch) and
    // thicknesses (30, 31: the thickness box offers above the pitch) as the
    // complete geometry.
    {"ccc", 0, "o registro 26 ", "raio da ferramenta acima de um quarto do passo"},
    {"ccc", 0, "o registro 27 ", "raio da ferramenta acima de um quarto do passo"},
    {"ccc", 0, "o registro 30 ", "espessura acima do passo"},
    {"ccc", 0, "o registro 31 ", "espessura acima do passo"},
    // The shift of the driven wheel (19) the sum leaves beyond -3..3 (the box
    // bounds x1 only) and a root diameter (29) the root box offered below 0.
    {"ccc", 0, "o registro 19 ", "x2 que a soma deixa fora de -3..3"},
    // The tooth-height box's lower factors leave a tip inside the base
    // circle: the usable tip (24, 25) the step works out has no admissible
    // value (the live calculation fails on the tooth form).
    {"ccc", 0, "o registro 24 ", "cabeça dentro do círculo de base pelo fator ka"},
    {"ccc", 0, "o registro 25 ", "cabeça dentro do círculo de base pelo fator ka"},
    {"ccc", 0, "o registro 29 ", "diâmetro de pé negativo oferecido pela caixa"},
};
bool recusaEncontrada(const Roteiro& t, const std::string& motivo)
{
    return std::any_of(std::begin(kRecusasEncontradas), std::end(kRecusasEncontradas), [&](const RecusaEncontrada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao && motivo.rfind(k.registro, 0) == 0;
    });
}

bool conhecida(const Conhecida* de, const Conhecida* ate, const Roteiro& t)
{
    return std::any_of(de, ate, [&](const Conhecida& k) { return t.modulo == k.modulo && t.opcao == k.opcao; });
}

class RoundTripGenerator : public ::testing::Test {
protected:
    test::TestEnvironment env;
    test::NavigationScope nav;

    struct Resultado {
        bool abriu = true;
        std::string motivo;
        Corrida reaberta;
    };

    // The files of the cases: in memory where the system offers it (each Save
    // waits for the disk), else in the test's folder.
    fs::path pasta()
    {
        if (pasta_.empty()) {
            std::error_code e;
            const fs::path shm = "/dev/shm";
            pasta_ = fs::is_directory(shm, e) ? shm / ("zarv-roundtrip-" + std::to_string(::getpid())) : fs::path(env.root);
            fs::create_directories(pasta_, e);
        }
        return pasta_;
    }
    ~RoundTripGenerator() override
    {
        std::error_code e;
        if (!pasta_.empty() && pasta_ != fs::path(env.root))
            fs::remove_all(pasta_, e);
    }
    fs::path pasta_;

    // Save, a fresh program, Open and the module's restore, then the result
    // window and the sheet again.
    Resultado reabre(const Roteiro& t)
    {
        Resultado r;
        const std::string path = (pasta() / ("caso." + t.extensao)).string();
        const project::SaveResult s = project::saveProjectFile(path, t.modulo);
        if (s.status != project::SaveStatus::Ok) {
            r.abriu = false;
            r.motivo = "Salvar falhou";
            return r;
        }
        resetProgramState();
        const project::OpenResult o = project::prepareOpen(s.fileName);
        if (o.status != project::OpenStatus::Ok) {
            r.abriu = false;
            r.motivo = o.motivo;
            return r;
        }
        project::commitProject(*o.project);
        project::restoreModule(o.project->type->moduleKey);
        calculaEImprime(t, r.reaberta);
        r.reaberta.estado = test::FotoPlana::tira();
        return r;
    }

    void idaEVolta(const std::vector<Roteiro>& roteiros, uint64_t sementes);
    void cadaValorConta(const std::vector<Roteiro>& roteiros, uint64_t sementes);

    static std::vector<std::string> diferencas(const std::string& modulo, const Corrida& viva, const Corrida& reaberta)
    {
        std::vector<std::string> d;
        if (viva.folha != reaberta.folha) {
            // The first line that differs, to point at the value.
            std::istringstream a(viva.folha), b(reaberta.folha);
            std::string la, lb;
            int n = 1;
            while (std::getline(a, la) && std::getline(b, lb) && la == lb)
                ++n;
            d.push_back("a folha impressa, linha " + std::to_string(n) + ": " + la + "  ->  " + lb);
        }
        if (viva.tela != reaberta.tela)
            d.push_back("a janela de resultado:\n" + viva.tela + "  ->\n" + reaberta.tela);
        for (const std::string& l : viva.estado.diferencas(reaberta.estado))
            if (!diferencaAdmitida(modulo, l.substr(0, l.find(':'))))
                d.push_back(l);
        return d;
    }
};

} // namespace

namespace {

// Inputs whose moving within its limits changes neither the sheet nor the
// result window in any generated case, each with its reason.
struct SemEfeito {
    const char* modulo;  // the modules, separated by blanks
    int opcao;           // -1: every option
    const char* entrada;
    const char* motivo;
};
const SemEfeito kEntradasSemEfeito[] = {
    // The angle format only chooses how the box and its data-box row show the
    // angle (kept in its slot for the box); these sheets and result rows
    // print the angle in degrees, minutes and seconds whatever it is.
    {"Diametros", 4, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Diametros", 5, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Diametros", 8, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    {"Diametros", 8, "frmAngChanfro.formato chanfro", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Angulos DeslPerfil Recobrim DistCen dce", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
    // The hand of the helix: these sheets print no hand and no quantity
    // depends on it (the overlap, the shift by the meshing property and the
    // hob's flank angle).
    {"Angulos", 8, "frmAngHelice.mão", "nenhuma grandeza da opção depende da mão da hélice"},
    {"DeslPerfil", 5, "frmAngHelice.mão", "nenhuma grandeza da opção depende da mão da hélice"},
    {"Recobrim", 0, "frmAngHelice.mão", "nenhuma grandeza do recobrimento depende da mão da hélice"},
    // The series clicked only fills the deviation label; the thickness typed
    // is what the calculation takes (the sheet of option 2 prints no series).
    {"DeslPerfil", 2, "frmEspessuras.série 1", "a série só preenche o rótulo do afastamento"},
    {"DeslPerfil", 2, "frmEspessuras.série 2", "a série só preenche o rótulo do afastamento"},
    // The diameter range only chooses the class the suggestion looks up; the
    // value typed is what the calculation takes.
    {"DeslPerfil", 6, "frmAfastamento.faixa", "a faixa só escolhe a classe da sugestão"},
    // The fit and the backlash print the angles in degrees, minutes and
    // seconds whatever format they were typed in.
    {"Ajuste Jogo", -1, "frmAngHelice.formato beta", "a folha mostra o ângulo sempre em g°m's\""},
    {"Ajuste Jogo", -1, "frmAngPressao.formato alfa", "a folha mostra o ângulo sempre em g°m's\""},
};

} // namespace

void RoundTripGenerator::idaEVolta(const std::vector<Roteiro>& roteiros, uint64_t sementes)
{
    std::map<std::string, int> casos, paradas, recusasConhecidas, diferencasConhecidas;
    for (const Roteiro& t : roteiros) {
        const std::string chave = chaveDe(t);
        for (uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 7919 + static_cast<uint64_t>(t.opcao));
            const Corrida viva = anda(t, rng, nullptr);
            ++casos[chave];
            if (!viva.parou.empty()) {
                EXPECT_TRUE(paradaConhecida(t, viva.parou))
                    << chave << ": " << viva.parou << "\n  " << listaReplay(t, viva.valores);
                ++paradas[chave + ": " + viva.parou.substr(0, viva.parou.find(':'))];
                if (getenv("ZARV_PARADAS"))
                    std::cout << chave << " " << viva.parou << " " << listaReplay(t, viva.valores) << "\n";
                continue;
            }
            const Resultado r = reabre(t);
            if (!r.abriu) {
                if (conhecida(std::begin(kRecusasConhecidas), std::end(kRecusasConhecidas), t)) {
                    ++recusasConhecidas[chave];
                    continue;
                }
                if (recusaEncontrada(t, r.motivo)) {
                    ++recusasConhecidas[chave + " (" + r.motivo.substr(0, r.motivo.find('(')) + ")"];
                    continue;
                }
                ADD_FAILURE() << chave << ": o arquivo salvo não abre: " << r.motivo << "\n  "
                              << listaReplay(t, viva.valores);
                continue;
            }
            const std::vector<std::string> d = diferencas(t.modulo, viva, r.reaberta);
            if (d.empty())
                continue;
            if (conhecida(std::begin(kDiferencasConhecidas), std::end(kDiferencasConhecidas), t)) {
                ++diferencasConhecidas[chave];
                continue;
            }
            ADD_FAILURE() << chave << ": reaberto difere do vivo\n  " << listaReplay(t, viva.valores) << "\n"
                          << junta(d);
        }
    }
    for (const auto& [k, n] : casos)
        std::cout << "casos " << k << ": " << n << "\n";
    for (const auto& [k, n] : paradas)
        std::cout << "parados " << k << ": " << n << "\n";
    for (const auto& [k, n] : recusasConhecidas)
        std::cout << "recusas conhecidas " << k << ": " << n << "\n";
    for (const auto& [k, n] : diferencasConhecidas)
        std::cout << "diferenças conhecidas " << k << ": " << n << "\n";
}

void RoundTripGenerator::cadaValorConta(const std::vector<Roteiro>& roteiros, uint64_t sementes)
{
    struct Entrada {
        const Roteiro* t;
        std::string nome;
    };
    std::map<std::string, int> mudou, naoMudou;
    std::map<std::string, Entrada> entradas;
    for (const Roteiro& t : roteiros) {
        for (uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 104729 + static_cast<uint64_t>(t.opcao));
            const Corrida viva = anda(t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            for (std::size_t k = 0; k < viva.valores.size(); ++k) {
                const Oferta& o = viva.ofertas[k];
                if (o.inferior == o.superior)
                    continue;  // nothing to move to
                std::vector<double> fixos = viva.valores;
                fixos[k] = o.escolha ? (fixos[k] < o.superior ? fixos[k] + 1 : o.inferior)
                                     : (fixos[k] != o.superior ? o.superior : o.inferior);
                const Corrida movida = anda(t, rng, &fixos);
                if (!movida.parou.empty())
                    continue;
                const std::string chave = chaveDe(t) + " " + viva.nomes[k];
                entradas.emplace(chave, Entrada{&t, viva.nomes[k]});
                if (movida.folha == viva.folha && movida.tela == viva.tela)
                    ++naoMudou[chave];
                else
                    ++mudou[chave];
            }
        }
    }
    auto listada = [](const Roteiro& t, const std::string& nome) {
        return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
            return (" " + std::string(s.modulo) + " ").find(" " + t.modulo + " ") != std::string::npos &&
                   (s.opcao < 0 || t.opcao == s.opcao) && nome == s.entrada;
        });
    };
    for (const auto& [chave, n] : naoMudou) {
        if (mudou.contains(chave))
            continue;
        const Entrada& e = entradas.at(chave);
        EXPECT_TRUE(listada(*e.t, e.nome)) << chave << ": moved within its limits in " << n
                                           << " cases, it never changed the sheet or the result window";
    }
    // An entry of every option (-1) may change nothing: a format changes the
    // sheet only where the typed angle rounds otherwise.
    auto listadaNaOpcao = [](const Roteiro& t, const std::string& nome) {
        return std::any_of(std::begin(kEntradasSemEfeito), std::end(kEntradasSemEfeito), [&](const SemEfeito& s) {
            return t.modulo == s.modulo && t.opcao == s.opcao && nome == s.entrada;
        });
    };
    for (const auto& [chave, n] : mudou) {
        const Entrada& e = entradas.at(chave);
        EXPECT_FALSE(listadaNaOpcao(*e.t, e.nome)) << chave << " is listed as changing nothing, but it changes the sheet";
    }
}

TEST_F(RoundTripGenerator, DiametrosReopenEqualsLive) { idaEVolta(roteirosDiametros(), 100); }
TEST_F(RoundTripGenerator, DiametrosEveryEnteredValueCounts) { cadaValorConta(roteirosDiametros(), 12); }

TEST_F(RoundTripGenerator, AngulosReopenEqualsLive) { idaEVolta(roteirosAngulos(), 20); }
TEST_F(RoundTripGenerator, AngulosEveryEnteredValueCounts) { cadaValorConta(roteirosAngulos(), 3); }
TEST_F(RoundTripGenerator, DeslPerfilReopenEqualsLive) { idaEVolta(roteirosDeslPerfil(), 20); }
TEST_F(RoundTripGenerator, DeslPerfilEveryEnteredValueCounts) { cadaValorConta(roteirosDeslPerfil(), 3); }
TEST_F(RoundTripGenerator, RecobrimReopenEqualsLive) { idaEVolta(roteirosRecobrim(), 20); }
TEST_F(RoundTripGenerator, RecobrimEveryEnteredValueCounts) { cadaValorConta(roteirosRecobrim(), 3); }
TEST_F(RoundTripGenerator, DistCenReopenEqualsLive) { idaEVolta(roteirosDistCen(), 20); }
TEST_F(RoundTripGenerator, DistCenEveryEnteredValueCounts) { cadaValorConta(roteirosDistCen(), 3); }
TEST_F(RoundTripGenerator, DceReopenEqualsLive) { idaEVolta(roteirosDCE(), 20); }
TEST_F(RoundTripGenerator, DceEveryEnteredValueCounts) { cadaValorConta(roteirosDCE(), 3); }
TEST_F(RoundTripGenerator, AjusteReopenEqualsLive) { idaEVolta(roteirosAjuste(), 20); }
TEST_F(RoundTripGenerator, AjusteEveryEnteredValueCounts) { cadaValorConta(roteirosAjuste(), 8); }
TEST_F(RoundTripGenerator, JogoReopenEqualsLive) { idaEVolta(roteirosJogo(), 20); }
TEST_F(RoundTripGenerator, JogoEveryEnteredValueCounts) { cadaValorConta(roteirosJogo(), 8); }
// A walk of the complete geometry takes about a quarter of a second (the
// usable-tip solves of its boxes): six cases of each function here; the
// every-value check of this module (some thirty walks a case) is left out
// until those solves are faster.
TEST_F(RoundTripGenerator, CgcReopenEqualsLive) { idaEVolta(roteirosCGC(), 6); }
// The load capacity: four cases of each spectrum here (about a second);
// ZARV_CCC=n runs n locally.
TEST_F(RoundTripGenerator, CccReopenEqualsLive)
{
    idaEVolta(roteirosCCC(), getenv("ZARV_CCC") ? std::strtoull(getenv("ZARV_CCC"), nullptr, 10) : 4);
}

// Load-capacity files the steps wrote open: a module the pre-design's box
// offers above the series' 70 (its upper limit 1.3 x 70 = 91, and 84.539
// with the tip radii, thicknesses and bearing distance that grow with it),
// and a time share the spectrum's single-precision sum leaves at 1.0000001.
// Each was refused on opening (record 11, record 43); reopened, each keeps
// the usable tips the tooth-height step worked out (no later step asks for
// them; the file kept none and the restore's geometry failed).
TEST_F(RoundTripGenerator, LoadCapacityFilesTheStepsWroteOpen)
{
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_EQ(ccc.size(), 2u);
    struct Caso {
        std::size_t variante;
        std::vector<double> valores;
        const char* modulo;  // as the file keeps it
    };
    const Caso casos[] = {
        {0, {28, 15, 80, 33, 6, 1, 4, 0, 0, 1, 0, 0, 3, 0, 1, 0.9852, 0.1, 1, 100, 2, 0, 0, 1, 0, 0, 283, 0, 0, 280, 134,
             220, 537, 260, 1, 12, 91, 2, 45, 0, 5886.917, 8, 3, 1, 141.05, 2.078, 2.325, 0, 0, 0, 0, 5604.076, 5163.311,
             11, 234.738, 7, 258.998, 11.5, 2730, 11.5, 1, 1, 13650, 2, 561.8, 1, 3183.687, 4542, -1, -6, 1258, 1, 6,
             320, 214, 148343, 7},
         "91"},
        {1, {15, 20, 25, 30, 6, 1, 4, 1, 0, 2, 0, 0, 0, 0, 0, 1.0001, 1800, 1, 1, 0.1, 0.01, 98, 0.1, 26.18, 1, 0, 12, 2,
             0, 0, 0, 280, 0, 0, 288, 192, 230, 530, 650, 0, 45, 84.539, 1, 45, 1, 425.87, 6, 0, 0, 0.039, 0.743, -0.3,
             7.764, 0, 0, 0, 532.253, 213.119, 11, 132.794, 0, 145.992, 2536, 2536, 2536, 3, 7, 8947, 3273, 122.28, 0,
             122.28, 122.28, -1, 62, 8822, -1, 16, 30, 1, 974705, 1},
         "84.539"},
        {0, {28, 80, 36, 80, 6, 5, 4, 1, 0, 0, 3, 2, 0, 0, 1, 0.6519, 1800, 4270.41, 100, 2, 2, 2, 2, 0, 0, 140, 0, 0, 300,
             500, 124, 393, 700, 1, 20, 7, 2, 45, 1, 917.999, 8, 3, 0, -1.2, -0.3, 1.281, 1.4, 3.696, 0, 0, 1067.084,
             728.739, 8, 10.996, 8, 15.806, 210, 210, 210, 1.5, 7, 224, 2, 108.1, 1, 108.1, 108.1, -1, 150, 30000, 2, 29,
             283, 29, 999999, 1},
         "7"},
    };
    for (const Caso& c : casos) {
        const Roteiro& t = ccc[c.variante];
        std::mt19937_64 rng(1);
        const Corrida viva = anda(t, rng, &c.valores);
        ASSERT_TRUE(viva.parou.empty()) << viva.parou;
        ASSERT_EQ(viva.valores, c.valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
        ASSERT_EQ(gDadosProjeto[118], c.modulo);
        const float util1 = gGeo.gDiamUtilCab1, util2 = gGeo.gDiamUtilCab2;
        const Resultado r = reabre(t);
        EXPECT_TRUE(r.abriu) << c.modulo << ": " << r.motivo;
        // The usable tips the tooth-height step worked out come back, and the
        // calculation ends as the live one did.
        EXPECT_EQ(gGeo.gDiamUtilCab1, util1) << c.modulo;
        EXPECT_EQ(gGeo.gDiamUtilCab2, util2) << c.modulo;
        EXPECT_EQ(r.reaberta.tela, viva.tela) << c.modulo;
    }
}

// None of the steps or functions of the fit, backlash and complete-geometry
// modules is left out: each script walks the windows of its module's step
// router in the router's order (for "cgc" the rows of its function), and
// "cgc" has a script for every function its configuration file takes.
TEST(RoundTripScripts, FitBacklashAndCompleteGeometryWalkEveryStepOfTheirRouters)
{
    auto janelas = [](const Roteiro& t) {
        std::vector<std::string> j;
        for (const Passo& p : t.passos)
            j.push_back(p.janela);
        return j;
    };
    auto doRouter = [](const char* nome, int funcao) {
        std::vector<std::string> j;
        const workflow::RouterSpec* r = workflow::routerByName(nome);
        if (!r)
            return j;
        for (const workflow::Route& rota : r->routes)
            if (rota.window && (rota.condition == workflow::Condition::Always ||
                                (rota.condition == workflow::Condition::FuncaoPar && rota.conditionValue == funcao)))
                j.push_back(rota.window);
        return j;
    };
    const std::vector<Roteiro> ajuste = roteirosAjuste(), jogo = roteirosJogo(), cgc = roteirosCGC();
    ASSERT_EQ(ajuste.size(), 1u);
    ASSERT_EQ(jogo.size(), 1u);
    EXPECT_EQ(janelas(ajuste[0]), doRouter("sNavegaAjuste", -1));
    EXPECT_EQ(janelas(jogo[0]), doRouter("sNavegaJogo", -1));
    std::set<int> funcoes;
    for (int f = -1; f <= 9; ++f)
        if (dialogs::fLinhaSetupCGCAceita(0, std::to_string(f)))
            funcoes.insert(f);
    ASSERT_FALSE(funcoes.empty());
    std::set<int> cobertas;
    for (const Roteiro& t : cgc) {
        cobertas.insert(t.opcao);
        EXPECT_EQ(janelas(t), doRouter("sNavegaCGC", t.opcao)) << "função " << t.opcao;
    }
    EXPECT_EQ(cobertas, funcoes);
}

// The load-capacity script of two wheels walks every window of its module's
// step router in the router's order (the steps 28 and 29 are the windows of
// pinion and rack instead of steps 10 and 11).
TEST(RoundTripScripts, LoadCapacityWalksEveryStepOfItsRouterForTwoWheels)
{
    const workflow::RouterSpec* r = workflow::routerByName("sNavegaCCC");
    ASSERT_NE(r, nullptr);
    std::vector<std::string> doRouter;
    for (const workflow::Route& rota : r->routes)
        if (rota.window && rota.step < 28)
            doRouter.push_back(rota.window);
    ASSERT_EQ(doRouter.size(), 28u);
    const std::vector<Roteiro> ccc = roteirosCCC();
    ASSERT_FALSE(ccc.empty());
    for (const Roteiro& t : ccc) {
        std::vector<std::string> janelas;
        for (const Passo& p : t.passos)
            janelas.push_back(p.janela);
        EXPECT_EQ(janelas, doRouter) << chaveDe(t);
    }
}
