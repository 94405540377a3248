/*
 * Searches the tooth numbers and profile shifts of a stepped variator with one to three gear
 * groups, then works out the output speeds of a chosen solution. fPesquisaVariador varies the
 * first ratios of the groups over a band, derives the ratio of each pair from powers of the step
 * phi, and lets one PesquisaDentesGrupo per group pick the teeth. sEscolheSolucao puts a solution
 * in gSolVariador, from which sOkParVariador later hands one pair to the pair calculation. The
 * tooth search passes data to the math functions through the globals gGeo and gAux, so group data
 * must be set before those calls and results read straight after them.
 */
#include "core/trains/VariatorSearch.h"

#include <algorithm>
#include <cmath>

#include "core/math/Involute.h"
#include "core/math/ProfileShift.h"
#include "core/math/RootFillet.h"
#include "core/math/Solvers.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/trains/Variators.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/RouterTable.h"
#include "core/workflow/UiEdits.h"

namespace zarv::trains {

namespace {

// The result grid's chosen row, as text (the row of the solution clicked).
constexpr int kSlotLinhaEscolhida = 343;
constexpr int kAlvos = 100;  // targets of the sum of shifts: 8.0 down to -1.9

bool tipoValido(int tipo) { return tipo >= 0 && tipo < kTiposVariador; }

// The network letter as an index 0..5; no value for anything else.
std::optional<int> indiceRede(const std::string& rede)
{
    // Just one capital letter is accepted: "C" gives 2, while "c", "CC" and an empty text give no
    // value.
    if (rede.size() != 1 || rede[0] < 'A' || rede[0] > 'F')
        return std::nullopt;
    return rede[0] - 'A';
}

// A half goes to the even neighbour, so 30.5 teeth become 30 and 31.5 become 32.
float arredonda(float v) { return static_cast<float>(num::roundHalfEven(v)); }

// The current pair takes the data of a group.
void grupoCorrente(const DadosGrupo& g)
{
    gGeo.gModuloNormal = g.modulo;
    gGeo.gAnguloPressao = g.pressao;
    gGeo.gAnguloHelice = g.helice;
    gGeo.gDistCentros = g.distCentros;
}

} // namespace

// --- the types ----------------------------------------------------------------

std::array<int, 3> fParesPorGrupo(int tipo)
{
    // Pairs in groups 1, 2 and 3 for each type; 0 marks a group the type does not have. Group
    // count, pair numbering, speed count and exponents are all derived from this table, so a
    // changed row changes them together.
    static constexpr std::array<int, 3> kPares[kTiposVariador] = {
        {2, 0, 0}, {3, 0, 0}, {2, 2, 0}, {2, 3, 0}, {3, 2, 0}, {2, 2, 2}, {3, 3, 0}, {2, 2, 3}, {2, 3, 2}, {3, 2, 2},
    };
    return tipoValido(tipo) ? kPares[tipo] : std::array<int, 3>{0, 0, 0};
}

int fNumeroGrupos(int tipo)
{
    const auto p = fParesPorGrupo(tipo);
    return static_cast<int>(std::count_if(p.begin(), p.end(), [](int n) { return n > 0; }));
}

int fNumeroPares(int tipo)
{
    const auto p = fParesPorGrupo(tipo);
    return p[0] + p[1] + p[2];
}

int fNumeroMarchas(int tipo)
{
    const auto p = fParesPorGrupo(tipo);
    // A missing group counts as 1 so that it does not zero the product: {2, 3, 0} gives 2 x 3 x 1
    // = 6 speeds. The type test keeps an invalid type at 0.
    return tipoValido(tipo) ? p[0] * std::max(p[1], 1) * std::max(p[2], 1) : 0;
}

int fGrupoDoPar(int tipo, int par)
{
    const auto p = fParesPorGrupo(tipo);
    // Pairs are numbered from 1 straight through the groups, and ultimo is the last number of the
    // group in hand. For {2, 3, 0} the totals are 2 and 5, so pair 3 belongs to group 2; pair 0 or
    // 6 gives 0.
    for (int g = 0, ultimo = 0; g < 3; ++g) {
        ultimo += p[static_cast<size_t>(g)];
        if (par >= 1 && par <= ultimo && p[static_cast<size_t>(g)] > 0)
            return g + 1;
    }
    return 0;
}

// Lists the groups from the one that changes at every speed to the one that changes least often.
// fExpoentes and fParesEngrenados both follow this list, which keeps the ratios searched and the
// speed table in step. With a single group the network letter is not looked at.
std::optional<std::vector<int>> fOrdemTroca(int tipo, const std::string& rede)
{
    if (!tipoValido(tipo))
        return std::nullopt;
    const int grupos = fNumeroGrupos(tipo);
    if (grupos == 1)
        return std::vector<int>{1};
    const auto r = indiceRede(rede);
    if (!r || !kVariadores[tipo].redes[static_cast<size_t>(*r)])
        return std::nullopt;
    // Outside type 6, "A" gives {1, 2} and another permitted letter {2, 1}; type 6 has the two the
    // other way round.
    if (grupos == 2) {
        // "3x3" changes its second group at every speed under "A".
        const bool primeiroAntes = (*r == 0) != (tipo == 6);
        return primeiroAntes ? std::vector<int>{1, 2} : std::vector<int>{2, 1};
    }
    static const std::vector<int> kTres[kRedes] = {{1, 2, 3}, {1, 3, 2}, {3, 1, 2}, {2, 1, 3}, {2, 3, 1}, {3, 2, 1}};
    return kTres[*r];
}

std::optional<std::array<int, 3>> fExpoentes(int tipo, const std::string& rede)
{
    const auto ordem = fOrdemTroca(tipo, rede);
    if (!ordem)
        return std::nullopt;
    const auto pares = fParesPorGrupo(tipo);
    std::array<int, 3> e{0, 0, 0};
    int produto = 1;
    // A group's exponent is the product of the pair counts of the groups that change before it.
    // Pairs {2, 2, 3} in the order 1, 2, 3 give 1, 2 and 4; in the order 3, 2, 1 they give 6, 3
    // and 1. A missing group keeps 0.
    for (int g : *ordem) {
        e[static_cast<size_t>(g - 1)] = produto;
        produto *= pares[static_cast<size_t>(g - 1)];
    }
    return e;
}

// --- the search -----------------------------------------------------------------

EntradaVariador fEntradaVariador()
{
    const DadosJogoRodas& j = gDadosJogo;
    EntradaVariador e;
    e.tipo = j.gTipoVariador;
    e.rede = j.gEsquemaVariador;
    e.rotacaoEntrada = j.gRotacaoEntrada;
    e.rotacaoSaidaMax = j.gRotacaoSaidaMax;
    e.razao = j.gRazaoEscalonamento;
    // All three groups are copied, whatever the type; the search reads just as many as the type
    // has. The helix angles come from gGeo, the other group data from gDadosJogo.
    e.grupos = {DadosGrupo{j.gModuloGrupo1, j.gAnguloPressaoGrupo1, gGeo.gAnguloHelice1, j.gDistCentrosGrupo1},
                DadosGrupo{j.gModuloGrupo2, j.gAnguloPressaoGrupo2, gGeo.gAnguloHelice2, j.gDistCentrosGrupo2},
                DadosGrupo{j.gModuloGrupo3, j.gAnguloPressaoGrupo3, gGeo.gAnguloHelice3, j.gDistCentrosGrupo3}};
    return e;
}

// The position counts quarters, held to 1..4: position 3 stands for 0.75. fValorAmpliacao finds
// the position again by comparing these texts.
std::string fTextoAmpliacao(int valor) { return num::formatMask(std::clamp(valor, 1, 4) / 4.0, "0.00"); }
std::string fTextoReducao(int valor) { return num::formatMask(std::clamp(valor, 1, 9), "0.00"); }

// Divides the band into 20 steps, both ends included when the rounding allows: 0.25 to 4 has the
// step 0.1875 and gives 21 values. A reversed or non-finite band gives an empty list, so the
// search loops do not run.
std::vector<float> fValoresFaixa(float minimo, float maximo)
{
    std::vector<float> v;
    if (!std::isfinite(minimo) || !std::isfinite(maximo) || minimo > maximo)
        return v;
    const float passo = (maximo - minimo) / 20;
    if (!(passo > 0))
        return {minimo};  // a band of zero width: its one value
    // Counted steps bound the run whatever the rounding of the sum.
    float x = minimo;
    for (int i = 0; i <= 21 && x <= maximo; ++i) {
        v.push_back(x);
        x = x + passo;
    }
    return v;
}

// Brings both shifts into -1..2 while their sum stays somaX, which the centre distance fixes.
// Whatever is taken from one wheel therefore goes to the other, and xV is recomputed from the sum
// after each change of xT.
std::optional<Deslocamentos> fLimitaDeslocamentos(float somaX, float xT)
{
    if (xT > 2)
        xT = 2;
    if (xT < -1)
        xT = -1;
    float xV = somaX - xT;
    if (xV > 2) {
        // Moves the fractional part of xV over to xT: with somaX 3 and xT 0.5, xV is 2.5, and the
        // shifts become 1 and 2.
        xT = xT + (xV - std::floor(xV));
        xV = somaX - xT;
    }
    if (xV < -1) {
        // Sets xV to -1 and gives the rest to xT: with somaX -0.5 and xT 1, xV is -1.5, and the
        // shifts become 0.5 and -1.
        xT = xT + xV + 1;
        xV = somaX - xT;
    }
    // The corrections above can push the other wheel out of range, so both are tested again.
    // Written as a negated condition, the test also refuses NaN.
    if (!(xT >= -1 && xT <= 2 && xV >= -1 && xV <= 2))
        return std::nullopt;
    return Deslocamentos{xT, xV};
}

// Computes the tooth sum for each target of the sum of shifts once. The sums depend on the group's
// data and not on the ratio, so candidatos can reuse them for each ratio tried.
PesquisaDentesGrupo::PesquisaDentesGrupo(const DadosGrupo& g) : g_(g)
{
    grupoCorrente(g);
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.pressao, g.helice));
    // Without a centre distance and a module no tooth sum fits.
    const bool dados = g.distCentros > 0 && g.modulo > 0 && std::isfinite(g.distCentros) && std::isfinite(g.modulo);
    for (int i = 0; i < kAlvos; ++i) {
        const float alvo = static_cast<float>((100 - i) / 10.0 - 2);
        if (dados)
            sProcuraNumDentes(alvo);
        // sProcuraNumDentes leaves its result in gGeo, so it is copied before the next target
        // overwrites it. Without usable data the value copied is a leftover, which valida_ keeps
        // from being used.
        soma_[static_cast<size_t>(i)] = gGeo.gSomaDentes;
        valida_[static_cast<size_t>(i)] = dados && std::isfinite(gGeo.gSomaDentes);
    }
}

// Splits each stored tooth sum by the ratio u = zV/zT, then finds the shifts that make the
// whole-numbered pair fit the centre distance. It is const for the object only: gGeo and gAux are
// written on each call.
std::vector<CandidatoDentes> PesquisaDentesGrupo::candidatos(float u) const
{
    std::vector<CandidatoDentes> c;
    // Set again on each call, because the searcher of another group may have written the same
    // globals since.
    grupoCorrente(g_);
    gGeo.gRelacaoPar = u;
    const double alfaN = g_.pressao, beta = g_.helice;
    const double alfaT = fAngTransversal(alfaN, beta);
    gGeo.gAnguloPressaoT = static_cast<float>(alfaT);
    const double invAlfaT = fInv(alfaT);
    float anteriorT = -1, anteriorV = -1;
    for (int i = 0; i < kAlvos; ++i) {
        float zT = 0, zV = 0;
        const float soma = soma_[static_cast<size_t>(i)];
        if (valida_[static_cast<size_t>(i)]) {
            // With a sum of 91 and u = 2, zT is 30.33, rounded to 30, and zV takes the remaining
            // 61. Subtracting the rounded zT keeps the total at the rounded sum.
            zT = arredonda(soma / (u + 1));
            zV = arredonda(soma - zT);
        }
        // A target that repeats the pair of the one before adds nothing, even
        // when that one was dropped later on.
        const bool repetida = zT == anteriorT && zV == anteriorV;
        anteriorT = zT;
        anteriorV = zV;
        // Keeps wheels of 6 to 360 teeth. The previous pair has been recorded by now, so a refused
        // target still counts in the repeat test.
        if (!valida_[static_cast<size_t>(i)] || !(zT > 5 && zT < 361 && zV > 5 && zV < 361))
            continue;
        const float zSoma = zT + zV;
        gAux.gAuxInteiro[1] = static_cast<int16_t>(zSoma);
        const double cosAlfaWt = g_.modulo * std::cos(alfaT) * zSoma / (2 * std::cos(beta) * g_.distCentros);
        // The cosine is the sum of the base radii divided by the centre distance. Above 1 there is
        // no working pressure angle and fArcCos would have no valid argument; the negated form
        // drops NaN too.
        if (!(cosAlfaWt <= 1))
            continue;
        const double alfaWt = fArcCos(cosAlfaWt);
        // The sum of shifts that closes the mesh without backlash at this centre distance. With
        // module 3, no helix, 60 teeth in all and a distance of 90, the working angle equals alfaT
        // and the sum is 0.
        const float somaX = static_cast<float>(zSoma * (fInv(alfaWt) - invAlfaT) / (2 * std::tan(alfaN)));
        // Two shifts of -1..2 each can only add up to -2..4, so no split exists outside that
        // range.
        if (!(somaX >= -2 && somaX <= 4))
            continue;
        const float h = somaX / 2;
        sNumDentesVirtuais(zT, zV);
        float k = 0, znm = 0;
        sDistribuiDesloc(k, znm, h, u >= 1);
        // Each wheel starts from half the sum, and xT moves away from it in proportion to the
        // distance of the virtual tooth number from znm. gNumDentesVirtual1 must come from the
        // sNumDentesVirtuais call just above.
        const float xT = (gGeo.gNumDentesVirtual1 - znm) * k + h;
        const auto x = fLimitaDeslocamentos(somaX, xT);
        if (!x || !std::isfinite(x->xT) || !std::isfinite(x->xV))
            continue;
        if (i == 0 || repetida)
            continue;  // the first target only leads the second
        // The ratio kept is that of the whole tooth numbers, not the one asked for: 30 and 61
        // teeth give 2.033 where 2 was wanted. The last field, the size of the sum of shifts, is
        // the key for the choice.
        c.push_back({static_cast<int16_t>(zT), static_cast<int16_t>(zV), x->xT, x->xV, zV / zT,
                     std::abs(x->xT + x->xV)});
    }
    return c;
}

std::optional<size_t> fEscolheCandidato(const std::vector<CandidatoDentes>& c)
{
    std::optional<size_t> escolhido;
    float limite = 4.0f;
    // Takes the smallest key. The strict comparison keeps the earlier of two equal keys, so 0.5,
    // 0.2, 0.2 selects the second candidate, and a key of exactly 4 is not selected.
    for (size_t j = 0; j < c.size(); ++j)
        if (c[j].chave < limite) {
            escolhido = j;
            limite = c[j].chave;
        }
    return escolhido;
}

ParVariador PesquisaDentesGrupo::escolhe(float u) const
{
    const auto c = candidatos(u);
    const auto j = fEscolheCandidato(c);
    // An empty pair is a normal result: the solution keeps its place, and callers must ask
    // temDentes() before using the numbers.
    if (!j)
        return {};  // no teeth for this pair
    const CandidatoDentes& e = c[*j];
    return {e.zT, e.zV, e.xT, e.xV, e.u};
}

std::vector<float> fRazoesCombinacao(int tipo, const std::array<int, 3>& expoentes, float phi, float f1, float f2,
                                     float f3)
{
    // The powers of phi by single-precision products; a power is the
    // exponent of its group times 0, 1 or 2: 0, 1, 2, 3, 4, 6, 8 or 12.
    std::array<float, 13> p{};
    p[0] = 1;
    p[1] = phi;
    p[2] = phi * phi;
    p[3] = p[2] * phi;
    p[4] = p[2] * p[2];
    p[6] = p[3] * p[3];
    p[8] = p[4] * p[4];
    p[12] = p[6] * p[6];
    const auto pares = fParesPorGrupo(tipo);
    const float primeiras[3] = {f1, f2, f3};
    std::vector<float> r;
    // The ratios come out in pair order, group after group, which lets the caller index them by
    // pair number minus 1. Pairs {2, 2, 0}, exponents 1 and 2, phi 1.25 and first ratios 1 and 2
    // give 1, 1.25, 2 and 3.125.
    for (size_t g = 0; g < 3; ++g)
        for (int j = 0; j < pares[g]; ++j) {
            const size_t n = static_cast<size_t>(std::clamp(expoentes[g] * j, 0, 12));
            const float potencia = p[n];
            r.push_back(primeiras[g] * potencia);
        }
    return r;
}

BuscaVariador fPesquisaVariador(const EntradaVariador& e, float minimo, float maximo,
                                const ProssegueVariador& prossegue)
{
    BuscaVariador b;
    if (!tipoValido(e.tipo)) {
        b.erro = ErroVariador::TipoInvalido;
        return b;
    }
    // The negated tests also catch NaN limits. A positive minimum is needed further down, where m
    // is divided by it.
    if (!(minimo > 0) || !(maximo >= minimo)) {
        b.erro = ErroVariador::Nenhum;
        return b;  // no band: no combination can be kept
    }
    // Tested before the division that forms m.
    if (e.rotacaoSaidaMax <= 0) {
        b.erro = ErroVariador::SaidaZero;
        return b;
    }
    const auto expoentes = fExpoentes(e.tipo, e.rede);
    if (!expoentes) {
        b.erro = ErroVariador::RedeInvalida;
        return b;
    }
    const int grupos = fNumeroGrupos(e.tipo);
    const int P = fNumeroPares(e.tipo);
    // One searcher per group, built before the loops so that the 100 tooth sums are not
    // recalculated for each combination.
    std::vector<PesquisaDentesGrupo> pesquisa;
    for (int g = 0; g < grupos; ++g)
        pesquisa.emplace_back(e.grupos[static_cast<size_t>(g)]);
    // The total reduction at the highest output speed: 1450 in and 725 out give 2. In each
    // combination the first ratios of the groups multiply to this value.
    const float m = static_cast<float>(e.rotacaoEntrada) / static_cast<float>(e.rotacaoSaidaMax);
    const float phi = e.razao;

    // Holds a group number from 1, not a pair number; 0 means that no combination has passed the
    // band test yet.
    int ultimoPar = 0;
    float ultimaRazao = 0;
    auto avalia = [&](float f1, float f2, float f3) {
        const std::vector<float> r = fRazoesCombinacao(e.tipo, *expoentes, phi, f1, f2, f3);
        // All ratios are tested before any teeth are searched, since that search is the costly
        // part. One ratio outside the band refuses the whole combination.
        for (float u : r)
            if (!(u >= minimo && u <= maximo))
                return;  // refused silently
        std::vector<ParVariador> pares;
        pares.reserve(static_cast<size_t>(P));
        for (int p = 1; p <= P; ++p) {
            const int g = fGrupoDoPar(e.tipo, p);
            pares.push_back(pesquisa[static_cast<size_t>(g - 1)].escolhe(r[static_cast<size_t>(p - 1)]));
            ultimoPar = g;
            ultimaRazao = r[static_cast<size_t>(p - 1)];
        }
        b.solucoes.push_back(std::move(pares));
    };

    const std::vector<float> faixa = fValoresFaixa(minimo, maximo);
    // The last group's first ratio is m divided by the others. Once their product exceeds m /
    // minimo, that ratio falls below the band, so such values are skipped early: m = 2 and minimo
    // = 0.25 give a limit of 8.
    const float limite = m / minimo;
    if (grupos == 1) {
        avalia(m, 0, 0);
    } else if (grupos == 2) {
        for (float x : faixa) {
            if (x <= limite)
                avalia(x, m / x, 0);
            // Counts values of the outer loop, skipped ones included, so progress does not depend
            // on how many solutions turn up.
            ++b.valoresExternos;
            if (prossegue && !prossegue(x)) {
                b.interrompida = true;
                break;
            }
        }
    } else {
        for (float x : faixa) {
            for (float w : faixa) {
                const float xw = x * w;
                if (xw <= limite)
                    avalia(x, w, m / xw);
            }
            ++b.valoresExternos;
            // The caller is asked once per outer value, after the whole inner loop. Solutions
            // found before a stop are kept.
            if (prossegue && !prossegue(x)) {
                b.interrompida = true;
                break;
            }
        }
    }
    // The last pair searched stays the current pair.
    if (ultimoPar > 0) {
        grupoCorrente(e.grupos[static_cast<size_t>(ultimoPar - 1)]);
        gGeo.gRelacaoPar = ultimaRazao;
    }
    return b;
}

std::vector<std::string> fTextosSolucao(int numero, const std::vector<ParVariador>& pares)
{
    std::vector<std::string> t{std::to_string(numero)};
    for (const ParVariador& p : pares) {
        if (!p.temDentes()) {
            // Five placeholders keep the later pairs in their columns. Pair p starts at index 5 *
            // (p - 1) + 1, which sOkParVariador and fLegendaPar rely on.
            t.insert(t.end(), 5, "---");
            continue;
        }
        t.push_back(num::formatMask(p.zT, "000"));
        t.push_back(num::formatMask(p.zV, "000"));
        t.push_back(num::formatMask(p.xT, "0.000"));
        t.push_back(num::formatMask(p.xV, "0.000"));
        t.push_back(num::formatMask(p.u, "0.000"));
    }
    return t;
}

std::vector<std::string> fCabecalhoSolucoes(int pares)
{
    std::vector<std::string> t{"Nº"};
    for (int p = 1; p <= pares; ++p)
        for (const char* c : {"z%T", "z%V", "x%T", "x%V", "u%"}) {
            std::string s = c;
            // The pair number replaces the percent sign: "z%T" becomes "z2T" for pair 2. The order
            // of the five headings must match fTextosSolucao.
            s.replace(s.find('%'), 1, std::to_string(p));
            t.push_back(s);
        }
    return t;
}

// --- the speeds of one solution --------------------------------------------------

std::optional<std::vector<std::vector<int>>> fParesEngrenados(int tipo, const std::string& rede)
{
    const auto ordem = fOrdemTroca(tipo, rede);
    if (!ordem)
        return std::nullopt;
    const auto pares = fParesPorGrupo(tipo);
    const int N = fNumeroMarchas(tipo);
    // The number of each group's first pair: 1, 3 and 6 for {2, 3, 0}. The last belongs to a
    // missing group and is skipped below.
    std::array<int, 3> primeiro{1, 1 + pares[0], 1 + pares[0] + pares[1]};
    std::array<int, 3> digito{0, 0, 0};
    std::vector<std::vector<int>> linhas;
    for (int r = 0; r < N; ++r) {
        std::vector<int> l;
        for (size_t g = 0; g < 3; ++g)
            if (pares[g] > 0)
                l.push_back(primeiro[g] + digito[g]);
        linhas.push_back(std::move(l));
        // The next row: the groups move on like the digits of a counter.
        for (int g : *ordem) {
            const size_t i = static_cast<size_t>(g - 1);
            // Without a carry the slower groups stay put. For {2, 3, 0} in the order 1, 2 the rows
            // are 1,3 then 2,3 then 1,4 then 2,4 then 1,5 then 2,5.
            if (++digito[i] < pares[i])
                break;
            digito[i] = 0;
        }
    }
    return linhas;
}

// Builds the speed table of one solution from its actual teeth: speed number, output speed, step
// from the row before, and the pairs in mesh. There is no table if a pair is missing or has no
// teeth, because each pair takes part in some speed.
std::optional<std::vector<std::array<std::string, 4>>> fRotacoesVariador(int tipo, const std::string& rede,
                                                                         int16_t rotacaoEntrada,
                                                                         const std::vector<ParVariador>& pares)
{
    if (!tipoValido(tipo))
        return std::nullopt;
    const int P = fNumeroPares(tipo);
    if (static_cast<int>(pares.size()) < P)
        return std::nullopt;
    for (int p = 0; p < P; ++p)
        if (!pares[static_cast<size_t>(p)].temDentes())
            return std::nullopt;
    const auto engrenados = fParesEngrenados(tipo, rede);
    if (!engrenados)
        return std::nullopt;
    const int N = fNumeroMarchas(tipo);
    std::vector<std::array<std::string, 4>> linhas;
    std::array<double, 13> rotacao{};
    for (int r = 1; r <= N; ++r) {
        // The first row uses the first pair of each group and gets the highest number, N; the
        // numbers then fall to 1.
        const int s = N + 1 - r;
        const std::vector<int>& l = (*engrenados)[static_cast<size_t>(r - 1)];
        float u = 0;
        std::string texto;
        for (size_t k = 0; k < l.size(); ++k) {
            const ParVariador& p = pares[static_cast<size_t>(l[k] - 1)];
            if (k == 0) {
                // Here u is driving over driven teeth, the inverse of the ratio in ParVariador, so
                // it multiplies the input speed directly.
                u = static_cast<float>(p.zT) / static_cast<float>(p.zV);
            } else {
                u = u * static_cast<float>(p.zT);
                u = u / static_cast<float>(p.zV);
                texto += ",";
            }
            texto += std::to_string(l[k]);
        }
        const float produto = static_cast<float>(rotacaoEntrada) * u;
        const double n = num::roundHalfEven(produto);
        rotacao[static_cast<size_t>(s)] = n;
        std::string escalon = "---";
        // The step divides the previous row's speed by this one, both already rounded: 725 over
        // 580 gives 1.25. The first row has no predecessor, and a speed rounded to 0 cannot be a
        // divisor; both show dashes.
        if (r > 1 && n != 0)
            escalon = num::formatMask(rotacao[static_cast<size_t>(s + 1)] / n, "0.00");
        linhas.push_back({std::to_string(s), num::formatMask(n, "0"), escalon, texto});
    }
    return linhas;
}

// Makes the clicked row the current solution. The pairs are stored even when no speed table can be
// made; the earlier table and its gLinhaRotacoes then stay, so the two row numbers may differ. The
// result tells whether the speeds were renewed.
bool sEscolheSolucao(int linha, const std::vector<ParVariador>& pares)
{
    DadosJogoRodas& j = gDadosJogo;
    SolucaoVariador& sv = gSolVariador;
    sv.gParesSolucao = pares;
    sv.gLinhaSolucao = static_cast<int16_t>(linha);
    const auto rotacoes = fRotacoesVariador(j.gTipoVariador, j.gEsquemaVariador, j.gRotacaoEntrada, pares);
    if (rotacoes) {
        sv.gRotacoesVariador = *rotacoes;
        sv.gLinhaRotacoes = static_cast<int16_t>(linha);
    }
    j.gParVariador = 0;  // the variator's own sheet, before Print asks which report
    // The row clicked is the result grid's chosen row of the file, so that an
    // opened variator lists its speeds again; the previous row of the pair
    // menu ("Linha prévia selecionada") stays as it was.
    gDadosProjeto[kSlotLinhaEscolhida] = std::to_string(linha);
    workflow::sHabilitaImprimir();
    return rotacoes.has_value();
}

// Ends a search by writing the ratio band to its slots and allowing the save. gRelacaoMinPar and
// gRelacaoMaxPar must already hold the band, as sFaixaRelacaoPar sets them.
void sFimPesquisaVariador()
{
    const DadosJogoRodas& j = gDadosJogo;
    gDadosProjeto[159] = num::generalText(j.gRelacaoMinPar);
    gDadosProjeto[160] = num::generalText(j.gRelacaoMaxPar);
    workflow::sHabilitaSalvar();
    if (gSolVariador.gParesSolucao.empty())
        workflow::sDesabilitaImprimir();
}

int fValorAmpliacao(float minimo)
{
    // Compares the two-decimal texts, not the floats, so small rounding differences in a stored
    // limit do not matter: 0.7501 still finds position 3. A limit that matches no position gives
    // the default.
    for (int v = 1; v <= 4; ++v)
        if (fTextoAmpliacao(v) == num::formatMask(minimo, "0.00"))
            return v;
    return kAmpPadrao;
}

int fValorReducao(float maximo)
{
    for (int v = 1; v <= 9; ++v)
        if (fTextoReducao(v) == num::formatMask(maximo, "0.00"))
            return v;
    return kRedPadrao;
}

// Drops the chosen solution, its speeds and its saved row together, so that none outlives the
// others. Saving stays disabled until something such as sFimPesquisaVariador enables it again.
void sLimpaSolucao()
{
    SolucaoVariador& sv = gSolVariador;
    sv.gParesSolucao.clear();
    sv.gLinhaSolucao = 0;
    sv.gRotacoesVariador.clear();
    sv.gLinhaRotacoes = 0;
    gDadosProjeto[kSlotLinhaEscolhida].clear();
    workflow::sDesabilitaSalvar();
}

int fLinhaEscolhidaGuardada()
{
    const std::string& t = gDadosProjeto[kSlotLinhaEscolhida];
    // Digits only and at most five of them, so stoi can neither throw nor overflow. An unusable
    // text counts as no row, 0.
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(t);
}

// --- the pair menu -------------------------------------------------------------------

std::string fLegendaPar(int par, const ParVariador& p)
{
    const auto t = fTextosSolucao(0, {p});
    // Indices 2 and 1 are zV and zT, so the caption reads in the order of the ratio.
    return " Par nº " + std::to_string(par) + " (" + t[2] + "/" + t[1] + ") ";
}

// The step is 4 + 4 x the number of groups, the same number at which the pair calculation's
// buttons begin in sOkParVariador; the two must change together.
int16_t fPassoCalculoPar(int tipo)
{
    switch (fNumeroGrupos(tipo)) {
    case 1: return 8;
    case 2: return 12;
    default: return 16;
    }
}

void sFaixaRelacaoPar(float minimo, float maximo)
{
    gDadosJogo.gRelacaoMinPar = minimo;
    gDadosJogo.gRelacaoMaxPar = maximo;
}

void sLinhaPreviaVariador()
{
    DadosJogoRodas& j = gDadosJogo;
    j.gLinhaPrevia = gSolVariador.gLinhaSolucao;
    gDadosProjeto[275] = std::to_string(j.gLinhaPrevia);
}

// Hands one pair of the chosen solution to the pair calculation. The pair number and its teeth are
// checked first, so a refusal returns false with no window, global or slot changed.
bool sOkParVariador(int par, const OpcoesJDR& opcoes)
{
    DadosJogoRodas& j = gDadosJogo;
    const SolucaoVariador& sv = gSolVariador;
    const int tipo = j.gTipoVariador;
    const int P = fNumeroPares(tipo);
    if (par < 1 || par > P || par > static_cast<int>(sv.gParesSolucao.size()))
        return false;
    const ParVariador& p = sv.gParesSolucao[static_cast<size_t>(par - 1)];
    if (!p.temDentes())
        return false;
    // The rows of the pair calculation, shown empty and not yet available.
    const int grupos = fNumeroGrupos(tipo);
    // Each group moves the rows down by four: with two groups the labels are 13 to 24 and the
    // buttons 12 to 18.
    const int primeiroRotulo = 4 + 4 * grupos + 1, primeiroBotao = 4 + 4 * grupos;
    const char* caixa = workflow::fCaixaVariador(j.gTipoVariador);
    workflow::UiEdits e;
    for (int l = primeiroRotulo; l <= primeiroRotulo + 11; ++l) {
        e.visible(caixa, "lblCxDados", l, true);
        e.caption(caixa, "lblCxDados", l, "");
    }
    for (int b = primeiroBotao; b <= primeiroBotao + 6; ++b) {
        e.visible(caixa, "cmdJDRAltera", b, true);
        e.enabled(caixa, "cmdJDRAltera", b, false);
    }
    workflow::applyEdits(e);

    // Set before sSelecionaParVariador, which receives no pair number as an argument.
    j.gNumeroPar = static_cast<uint8_t>(par);
    j.gParVariador = static_cast<int16_t>(par);
    workflow::sSelecionaParVariador();
    // The pair's first column in the solution row, counted as in fTextosSolucao: pair 3 starts at
    // 11.
    j.gColunaPar = static_cast<uint8_t>(5 * (par - 1) + 1);
    gOpcoes.gFuncaoPar = 0;
    // The teeth and shifts as the grid shows them (three decimals).
    const auto t = fTextosSolucao(0, {p});
    GeometriaPar& g = gGeo;
    // Reading the texts back makes the calculation use the displayed figures: a shift of 0.12345
    // goes on as 0.123.
    g.gNumDentes1 = static_cast<float>(num::parseNumber(t[1]));
    g.gNumDentes2 = static_cast<float>(num::parseNumber(t[2]));
    g.gDesloc1 = static_cast<float>(num::parseNumber(t[3]));
    g.gDesloc2 = static_cast<float>(num::parseNumber(t[4]));
    gDadosProjeto[95] = "0";
    gDadosProjeto[131] = dialogs::slotText(g.gNumDentes1);
    gDadosProjeto[132] = dialogs::slotText(g.gNumDentes2);
    gDadosProjeto[39] = dialogs::slotText(g.gDesloc1);
    gDadosProjeto[40] = dialogs::slotText(g.gDesloc2);
    gDadosProjeto[274] = std::to_string(j.gColunaPar);
    gDadosProjeto[276] = std::to_string(j.gNumeroPar);
    sGravaSetupJDR(opcoes, kArquivoSetupJDR5);  // a failed write is said; the calculation goes on
    workflow::sPreencheStatusJDRTol();
    // Comes last, so that the globals, slots and options are in place when the router takes over.
    workflow::callRouter("sNavegaJDR5", fPassoCalculoPar(tipo));
    return true;
}

} // namespace zarv::trains
