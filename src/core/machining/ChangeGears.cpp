#include "core/machining/ChangeGears.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/numeric/NumberText.h"
#include "core/numeric/TextTable.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/workflow/DialogFrame.h"

namespace zarv::machining {

namespace {

double arred9(double v) { return num::roundDecimals(v, 9); }

bool regraAceita(int soma, int16_t m, uint8_t regra)
{
    if (m == 0)
        return true;
    switch (regra) {
    case 0: return soma == m;
    case 1: return soma < m;
    case 2: return soma > m;
    default: return false;
    }
}

bool duplicado(const std::vector<JogoRodas>& jogos, int z1, int z2, int z3, int z4)
{
    for (const JogoRodas& j : jogos) {
        if ((j.z1 == z1 && j.z2 == z4 && j.z3 == z3 && j.z4 == z2) ||
            (j.z1 == z3 && j.z2 == z2 && j.z3 == z1 && j.z4 == z4) ||
            (j.z1 == z3 && j.z2 == z4 && j.z3 == z1 && j.z4 == z2))
            return true;
    }
    return false;
}

bool quantidadesBastam(const Quantidades& q, int z1, int z2, int z3, int z4)
{
    const int z[4] = {z1, z2, z3, z4};
    for (int i = 0; i < 4; ++i) {
        int n = 0;
        for (int k = 0; k < 4; ++k)
            n += z[k] == z[i];
        if (q[static_cast<std::size_t>(z[i])] < n)
            return false;
    }
    return true;
}

bool parado(const ControlePesquisa& c) { return c.parar && c.parar->load(); }

// The search of one train visits the sets in the order of a scan over z1,
// z2, z3 and z4, each from the smallest wheel, where the scan over z4 starts
// with a previous error of 30000 and stops at the first error larger than the
// one before; it takes the sets whose error (in single precision) is below
// the bound. Rather than scanning, it pairs z3/z4 once, sorted by ratio, and
// for each z1/z2 examines only the z3 whose pairs lie near the ratio
// wanted; for each of them the run of z4 the scan takes is worked out
// directly (faixaZ4). Same sets, same order.
struct ParZ34 {
    double razao;  // z3/z4
    int16_t z3, z4;
};

// The error of z1/z2 x z3/z4 as the scan computes it.
float erroZ4(double u, double r12, int z3, int z4)
{
    const double razao = r12 * z3 / z4;
    return static_cast<float>(std::fabs(u - razao));
}

// The z4 the scan takes for one z1/z2 (r12) and z3: de..ate, empty when de > ate.
struct FaixaZ4 {
    int de = 1, ate = 0;
};

FaixaZ4 faixaZ4(double u, double r12, int z3, int zmin, int zmax, float limite)
{
    if (erroZ4(u, r12, z3, zmin) > 30000.0f)
        return {};
    // The computed ratio falls as z4 grows, so the error falls while the
    // ratio is above u and rises from p, the first z4 whose ratio is not
    // above u; p is estimated and then settled on the computed values.
    const auto naoAcima = [&](int z4) { return u - r12 * z3 / z4 >= 0; };
    const double estimativa = r12 * z3 / u;
    int p = !(u > 0) || !(estimativa < zmax + 1.0) ? zmax + 1
            : estimativa <= zmin                   ? zmin
                                                   : static_cast<int>(std::ceil(estimativa));
    while (p > zmin && naoAcima(p - 1))
        --p;
    while (p <= zmax && !naoAcima(p))
        ++p;
    // The scan stops at the first z4 from p on (never at zmin) whose error
    // exceeds the one before.
    int fim = std::max(p, zmin + 1);
    for (float anterior = erroZ4(u, r12, z3, fim - 1); fim <= zmax; ++fim) {
        const float e = erroZ4(u, r12, z3, fim);
        if (e > anterior)
            break;
        anterior = e;
    }
    // Before the stop the error never rises: the z4 below the bound are the
    // run that ends just before it.
    FaixaZ4 f;
    if (!(erroZ4(u, r12, z3, fim - 1) < limite))
        return f;
    f.ate = fim - 1;
    f.de = f.ate;
    while (f.de > zmin && erroZ4(u, r12, z3, f.de - 1) < limite)
        --f.de;
    return f;
}

// Reports the build of the pairs (preparo) and reads the stop flag.
bool continua(const ControlePesquisa& c, int64_t feitos, int64_t total)
{
    if (c.preparo)
        c.preparo(feitos, total);
    return !parado(c);
}

// The z3/z4 pairs in ascending ratio. Each z3 gives its pairs already in
// order (z4 from the largest); the rows are then merged two by two, the
// runs doubling at each round. It reports and reads the stop flag before
// the first row, after each row and after each merge: at most
// kParesPorConsulta pairs are handled (put in a row or merged) between two
// readings. False when the flag stopped it. Pairs of equal ratio may come in
// any order: the search takes from the pairs only the set of z3 within a
// window of ratios.
bool sParesZ34(int s0, int zmin, int zmax, const Quantidades& quantidades, const RegrasSoma& regras,
               std::vector<ParZ34>& pares, const ControlePesquisa& controle)
{
    const auto tem = [&quantidades](int z) { return quantidades[static_cast<std::size_t>(z)] >= 1; };
    int linhas = 0, colunas = 0;
    for (int z = s0; z <= zmax; ++z)
        linhas += tem(z);
    for (int z = zmin; z <= zmax; ++z)
        colunas += tem(z);
    // What the build handles at most: every pair once in its row, then once
    // in each round of merges.
    int rodadas = 0;
    for (int n = 1; n < linhas; n *= 2)
        ++rodadas;
    const int64_t total = int64_t{linhas} * colunas * (1 + rodadas);
    int64_t feitos = 0;
    std::vector<std::size_t> inicios;  // where each sorted run begins
    pares.clear();
    pares.reserve(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(colunas));
    if (!continua(controle, feitos, total))
        return false;
    for (int z3 = s0; z3 <= zmax; ++z3) {
        if (!tem(z3))
            continue;
        inicios.push_back(pares.size());
        for (int z4 = zmax; z4 >= zmin; --z4)
            if (tem(z4) && regraAceita(z3 + z4, regras.m34, regras.regra34))
                pares.push_back({static_cast<double>(z3) / z4, static_cast<int16_t>(z3), static_cast<int16_t>(z4)});
        feitos += colunas;
        if (!continua(controle, feitos, total))
            return false;
    }
    const auto menor = [](const ParZ34& a, const ParZ34& b) { return a.razao < b.razao; };
    // The merges append to the other buffer: its memory is first touched a
    // merge at a time (touching megabytes at once can take tens of
    // milliseconds where the system is slow to hand out pages).
    std::vector<ParZ34> outro;
    outro.reserve(pares.size());
    std::vector<std::size_t> proximos;
    const auto em = [](std::vector<ParZ34>& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    for (int rodada = 1; inicios.size() > 1; ++rodada) {
        proximos.clear();
        outro.clear();
        for (std::size_t k = 0; k < inicios.size(); k += 2) {
            const std::size_t a = inicios[k];
            const std::size_t m = k + 1 < inicios.size() ? inicios[k + 1] : pares.size();
            const std::size_t b = k + 2 < inicios.size() ? inicios[k + 2] : pares.size();
            std::merge(em(pares, a), em(pares, m), em(pares, m), em(pares, b), std::back_inserter(outro), menor);
            proximos.push_back(a);
            // The rows already merged in this round, counted as whole rows.
            feitos = int64_t{linhas} * colunas * rodada + int64_t{colunas} * std::min<int64_t>(linhas, (k + 2) << (rodada - 1));
            if (!continua(controle, feitos, total))
                return false;
        }
        feitos = int64_t{linhas} * colunas * (1 + rodada);
        pares.swap(outro);
        inicios.swap(proximos);
    }
    return true;
}

} // namespace

const std::array<OpcaoAvanco, 12>& opcoesAvanco()
{
    static const std::array<OpcaoAvanco, 12> k{{
        {"0.40", 0.4f, 5.0 / 18.0},
        {"0.56", 0.56f, (16.0 / 23.0) * (5.0 / 9.0)},
        {"0.63", 0.63f, 13.0 / 30.0},
        {"0.87", 0.87f, (16.0 / 23.0) * (13.0 / 15.0)},
        {"1.00", 1.0f, 7.0 / 10.0},
        {"1.16", 1.16f, (23.0 / 16.0) * (5.0 / 9.0)},
        {"1.41", 1.41f, (16.0 / 23.0) * (7.0 / 5.0)},
        {"1.60", 1.6f, 10.0 / 9.0},
        {"1.80", 1.8f, (23.0 / 16.0) * (13.0 / 15.0)},
        {"2.50", 2.5f, 26.0 / 15.0},
        {"2.90", 2.9f, (23.0 / 16.0) * (7.0 / 5.0)},
        {"4.00", 4.0f, 14.0 / 5.0},
    }};
    return k;
}

void sAplicaOpcaoAvanco(int opcao)
{
    if (opcao < 1 || opcao > 12)
        return;
    const OpcaoAvanco& o = opcoesAvanco()[static_cast<std::size_t>(opcao - 1)];
    gTrocaRodas.gFatorCasoJDR = o.avanco;
    gTrocaRodas.gRelacaoAvanco = o.relacao;
}

void sSinalDiferencial()
{
    const uint8_t hob = gPerfilRef.gDirecaoHob;
    const uint8_t peca = gGeo.gDirecaoHelice;
    if (hob > 1 || peca > 1)
        return;
    gTrocaRodas.gSinalDiferencial = hob == peca ? -1 : 1;
}

double fUIdealDivisao(double dz)
{
    return static_cast<double>(gPerfilRef.gEntradasFerramenta) * static_cast<double>(gDadosJogo.gCteDivisao) /
           (static_cast<double>(gGeo.gNumDentes1) + dz);
}

// h sin(beta) / mn / z0; 0 for spur teeth (whatever the module).
static double fTermoHelice()
{
    const double beta = gGeo.gAnguloHelice;
    if (beta == 0)
        return 0;
    return gTrocaRodas.gSinalDiferencial * std::sin(beta) / static_cast<double>(gGeo.gModuloNormal) /
           static_cast<double>(gPerfilRef.gEntradasFerramenta);
}

double fUIdealDifHelice() { return arred9(gDadosJogo.gCteDiferencial * fTermoHelice()); }

double fUIdealDifPrimo(double dz)
{
    const auto& j = gDadosJogo;
    const auto& t = gTrocaRodas;
    const double z0 = gPerfilRef.gEntradasFerramenta;
    return arred9(625.0 * j.gSistemaCorte * dz / 32.0 / z0 / t.gRelacaoAvanco + 9.0 * fTermoHelice());
}

void sAtivacaoJogoRodas()
{
    sSinalDiferencial();
    gTrocaRodas.gSinalIncremento = 1.0f;
    gTrocaRodas.gContadorIncremento = 0;
    gTrocaRodas.gUIdealDiv = fUIdealDivisao();
    gTrocaRodas.gUIdealDif = fUIdealDifHelice();
}

void sCliqueOpcaoAvanco()
{
    gDadosJogo.gPrimo = -1;
    gDadosProjeto[400] = dialogs::booleanText(gDadosJogo.gPrimo);
}

bool fProximoIncremento(double& dz)
{
    auto& t = gTrocaRodas;
    t.gContadorIncremento = static_cast<int16_t>(t.gContadorIncremento + 1);
    const double k = t.gContadorIncremento;
    dz = t.gSinalIncremento / (3 * k * k - 2 * k + 4);
    if (t.gContadorIncremento > 10) {
        if (t.gSinalIncremento > 0) {
            t.gSinalIncremento = -1.0f;
            t.gContadorIncremento = 1;
            dz = -1.0 / 5.0;
        } else {
            return false;
        }
    }
    t.gIncrementoZ = dz;
    return true;
}

bool fDivisaoSuficiente(double uDiv, int zmin, int zmax)
{
    if (zmax <= 0 || zmin > zmax || !std::isfinite(uDiv))
        return false;
    const double q = static_cast<double>(zmin) / zmax;
    return !(q * q > uDiv);
}

bool fDiferencialSuficiente(double uDif, int zmin, int zmax)
{
    if (zmax <= 0 || zmin > zmax || !std::isfinite(uDif))
        return false;
    const double q = static_cast<double>(zmin) / zmax;
    return !(std::fabs(uDif) < q * q);
}

bool sPesquisaJogoRodas(double u, int zmin, int zmax, const Quantidades& quantidades, const RegrasSoma& regras,
                        float limite, int maxJogos, std::vector<JogoRodas>& jogos, const ControlePesquisa& controle)
{
    jogos.clear();
    // Tooth numbers of a wheel list lie within 6 to 400; anything outside has no wheel.
    zmin = std::max(zmin, 6);
    zmax = std::min(zmax, 400);
    if (!std::isfinite(u) || zmin > zmax || maxJogos < 1)
        return true;
    jogos.reserve(static_cast<std::size_t>(maxJogos));
    if (controle.inicio)
        controle.inicio(zmin, zmax, maxJogos);
    // z1 and z3 start at zmin sqrt(u) (a negative u: at zmin).
    const double inicio = std::floor(zmin * std::sqrt(u));
    const int s0 = !(inicio > zmin) ? zmin : inicio > zmax ? zmax + 1 : static_cast<int>(inicio);
    const auto tem = [&quantidades](int z) { return quantidades[static_cast<std::size_t>(z)] >= 1; };

    // Every z3/z4 a set may end with, paired once and sorted by its ratio.
    std::vector<ParZ34> pares;
    if (!sParesZ34(s0, zmin, zmax, quantidades, regras, pares, controle))
        return false;

    // A set the scan accepts has |u - z1/z2 z3/z4| below the bound, less the
    // rounding of its computed error: the margin covers that rounding.
    const double margem = std::fabs(static_cast<double>(limite)) * (1 + 1e-9) + std::fabs(u) * 1e-12;
    // Beyond this many pairs in the window every z3 is examined.
    const std::size_t kJanelaLarga = 4 * 400;
    std::array<bool, 401> marcado{};
    std::vector<int> z3s;
    for (int z1 = s0; z1 <= zmax; ++z1) {
        if (controle.passo)
            controle.passo(z1, zmin, zmax);
        if (parado(controle))
            return false;
        if (!tem(z1))
            continue;  // no set can hold a wheel the shop does not own
        for (int z2 = zmin; z2 <= zmax; ++z2) {
            if (!tem(z2) || !regraAceita(z1 + z2, regras.m12, regras.regra12))
                continue;
            const double r12 = static_cast<double>(z1) / z2;
            // The z3 of the pairs whose ratio is near u / (z1/z2), in ascending order.
            double de = (u - margem) / r12, ate = (u + margem) / r12;
            de -= std::fabs(de) * 1e-12;
            ate += std::fabs(ate) * 1e-12;
            auto p = std::lower_bound(pares.begin(), pares.end(), de,
                                      [](const ParZ34& a, double v) { return a.razao < v; });
            z3s.clear();
            std::size_t n = 0;
            for (; p != pares.end() && p->razao <= ate && n <= kJanelaLarga; ++p, ++n)
                if (!marcado[static_cast<std::size_t>(p->z3)]) {
                    marcado[static_cast<std::size_t>(p->z3)] = true;
                    z3s.push_back(p->z3);
                }
            for (int z3 : z3s)
                marcado[static_cast<std::size_t>(z3)] = false;
            if (n > kJanelaLarga) {
                z3s.clear();
                for (int z3 = s0; z3 <= zmax; ++z3)
                    if (tem(z3))
                        z3s.push_back(z3);
            }
            std::sort(z3s.begin(), z3s.end());
            for (int z3 : z3s) {
                const FaixaZ4 f = faixaZ4(u, r12, z3, zmin, zmax, limite);
                for (int z4 = f.de; z4 <= f.ate; ++z4) {
                    if (!quantidadesBastam(quantidades, z1, z2, z3, z4))
                        continue;
                    if (!jogos.empty() && duplicado(jogos, z1, z2, z3, z4))
                        continue;
                    if (!regraAceita(z3 + z4, regras.m34, regras.regra34))
                        continue;
                    JogoRodas j;
                    j.z1 = static_cast<int16_t>(z1);
                    j.z2 = static_cast<int16_t>(z2);
                    j.z3 = static_cast<int16_t>(z3);
                    j.z4 = static_cast<int16_t>(z4);
                    j.erro = std::fabs(static_cast<double>(z1) / z2 * z3 / z4 - u);
                    jogos.push_back(j);
                    if (controle.encontrado)
                        controle.encontrado(static_cast<int>(jogos.size()));
                    if (static_cast<int>(jogos.size()) >= maxJogos)
                        return true;
                }
            }
        }
    }
    return true;
}

ExecucaoJogos sExecutaJogoRodas(const ParametrosExecucao& p, const Quantidades& divisao,
                                const Quantidades& diferencial, const ControlePesquisa& controle)
{
    auto& j = gDadosJogo;
    auto& t = gTrocaRodas;
    ExecucaoJogos r;
    t.gContadorIncremento = 0;
    t.gSinalIncremento = 1.0f;
    j.gOpcaoAvancoAxial = static_cast<uint8_t>(std::clamp(p.opcaoAvanco, 1, 13));
    // The option checked is kept whatever end the search comes to: a file
    // saved after a search the wheels cannot serve opens with it checked.
    gDadosProjeto[410] = std::to_string(j.gOpcaoAvancoAxial);
    // Only a prime the division wheels cannot cut works with a feed: the one
    // of the option checked, taken at the start of the run so that the
    // division sheet, which prints it, tells the feed of this run also when
    // the sufficiency tests stop it. Any other tooth number has none, and the
    // sheet says 0.00 rather than the feed of an earlier run.
    const bool primoIndisponivel = j.gPrimoDisponivel == 0;
    if (primoIndisponivel) {
        sAplicaOpcaoAvanco(j.gOpcaoAvancoAxial);
    } else {
        t.gFatorCasoJDR = 0;
        t.gRelacaoAvanco = 0;
    }
    t.gUIdealDif = fUIdealDifHelice();
    const bool helicoidal = gGeo.gAnguloHelice != 0;
    if (!fDivisaoSuficiente(t.gUIdealDiv, j.gZMinDiv, j.gZMaxDiv)) {
        r.fim = FimExecucao::DivisaoInsuficiente;
        return r;
    }
    if (helicoidal && !fDiferencialSuficiente(t.gUIdealDif, j.gZMinDif, j.gZMaxDif)) {
        r.fim = FimExecucao::DiferencialInsuficiente;
        return r;
    }
    const int rigor = std::clamp(p.rigor, 1, 9);
    const int maxDiv = std::clamp(p.maxDivisao, 10, 2000);
    const int maxDif = std::clamp(p.maxDiferencial, 10, 2000);
    j.gRigorPrecisao = static_cast<uint8_t>(rigor);
    j.gRigorDiferencial = static_cast<uint8_t>(rigor);  // the value its record 333 stands for
    j.gMaxResultados = static_cast<int16_t>(maxDiv);
    j.gMaxResultadosDif = static_cast<int16_t>(maxDif);
    t.gErroRelacaoAdm = 1e-9f;
    t.gErroRelacaoAdmDif = static_cast<float>(std::pow(10.0, -rigor));
    gDadosProjeto[333] = std::to_string(rigor);
    // The precision taken is kept in its own record too, as every search that
    // takes it keeps it: the opening takes it from there, so a file saved
    // after a later run that stops at the sufficiency tests (which keeps the
    // precision of this one) opens with the precision in force.
    gDadosProjeto[327] = std::to_string(rigor);
    gDadosProjeto[328] = std::to_string(maxDiv);
    gDadosProjeto[334] = std::to_string(maxDif);
    t.gNumJogosDiv = 0;
    t.gNumJogosDif = 0;

    const RegrasSoma regrasDiv{j.gZ12Div, j.gAceitaDiv12, j.gZ34Div, j.gAceitaDiv34};
    const RegrasSoma regrasDif{j.gZ12Dif, j.gAceitaDif12, j.gZ34Dif, j.gAceitaDif34};
    // Division: one pass for a composite or available tooth number; for an
    // unavailable prime one pass per increment until a set is found.
    for (;;) {
        if (primoIndisponivel) {
            double dz = 0;
            if (!fProximoIncremento(dz)) {
                r.fim = FimExecucao::SemIncremento;
                return r;
            }
            t.gUIdealDiv = fUIdealDivisao(dz);
            ++r.tentativas;
            if (controle.legenda)
                controle.legenda(fLegendaTentativaDivisao(r.tentativas));
        }
        if (!sPesquisaJogoRodas(t.gUIdealDiv, j.gZMinDiv, j.gZMaxDiv, divisao, regrasDiv, t.gErroRelacaoAdm, maxDiv,
                                r.divisao, controle)) {
            r.fim = FimExecucao::Parada;
            return r;
        }
        t.gNumJogosDiv = static_cast<int16_t>(r.divisao.size());
        if (!r.divisao.empty())
            break;
        if (!primoIndisponivel) {
            r.fim = FimExecucao::SemDivisao;
            return r;
        }
    }
    if (controle.legenda)
        controle.legenda(kLegendaDiferencial);
    if (!helicoidal && !primoIndisponivel)
        return r;

    // Differential: a stop only cuts the search short.
    r.diferencialExecutado = true;
    if (primoIndisponivel)
        t.gUIdealDif = fUIdealDifPrimo(t.gIncrementoZ);
    if (controle.legenda)
        controle.legenda(kLegendaPesquisaDiferencial);
    sPesquisaJogoRodas(std::fabs(t.gUIdealDif), j.gZMinDif, j.gZMaxDif, diferencial, regrasDif, t.gErroRelacaoAdmDif,
                       maxDif, r.diferencial, controle);
    t.gNumJogosDif = static_cast<int16_t>(r.diferencial.size());
    if (r.diferencial.empty()) {
        if (j.gPrimo == 0 || j.gOpcaoAvancoAxial >= 12)
            r.fim = FimExecucao::SemDiferencial;
        else
            r.fim = FimExecucao::OfereceAvancoMaior;
    }
    return r;
}

std::string fLegendaTentativaDivisao(int tentativa)
{
    return "Calculando jogo de rodas para divisão...   " + std::to_string(tentativa) + "ª tentativa";
}

std::string fMensagemExecucao(FimExecucao fim, int opcaoAvanco)
{
    switch (fim) {
    case FimExecucao::DivisaoInsuficiente:
        return "As rodas dentadas disponíveis (da divisão) não são suficientes para gerar esta peça";
    case FimExecucao::DiferencialInsuficiente:
        return "As rodas dentadas disponíveis (do diferencial) não são suficientes para gerar esta peça";
    case FimExecucao::SemIncremento:
        return "Não existe nenhum jogo de rodas que satisfaça as condições exigidas! Diminua o rigor, amplie a gama "
               "de número de dentes das rodas disponíveis ou aumente o avanço.";
    case FimExecucao::SemDiferencial:
    case FimExecucao::SemDivisao:
        return "Não existe nenhum jogo de rodas que satisfaça as condições exigidas! Diminua o rigor ou amplie a "
               "gama de número de dentes das rodas disponíveis.";
    case FimExecucao::OfereceAvancoMaior: {
        const char* legenda =
            opcaoAvanco >= 1 && opcaoAvanco <= 12 ? opcoesAvanco()[static_cast<std::size_t>(opcaoAvanco - 1)].legenda : "";
        return std::string("Não foi encontrado nenhum jogo de rodas para avanço axial de ") + legenda +
               " mm/rot.\nDeseja tentar com um avanço maior?";
    }
    default: return {};
    }
}

Resultado sRestauraListasJDR3()
{
    auto& j = gDadosJogo;
    auto& t = gTrocaRodas;
    gTrocaRodas.gSentidoHeliceFerr = gPerfilRef.gDirecaoHob == 1 ? " à esquerda" : " à direita";
    const BaseMaquinas base = BaseMaquinas::programa();
    t.gArqCodMaquina = base.fArquivoLista(j.gCodMaquina, Trem::Divisao).value_or("");
    // Opening a file writes nothing: a missing or empty wheel list is read as
    // its default list when the search runs (fQuantidades).
    return {};
}

std::optional<std::vector<dialogs::RodaDivisora>> fRodasDivisoras()
{
    const auto lista = BaseMaquinas::programa().fLeLista(gDadosJogo.gCodMaquina, Trem::Divisao);
    if (lista.empty())
        return std::nullopt;
    std::vector<dialogs::RodaDivisora> v;
    v.reserve(lista.size());
    for (const RegistroRoda& r : lista)
        if (const auto dentes = fDentesRoda(r))  // a damaged tooth field names no wheel
            v.push_back({*dentes, r.quantidade >= '1' && r.quantidade <= '9'});
    return v;
}

std::string fTextoEntradasHob()
{
    return std::to_string(gPerfilRef.gEntradasFerramenta) + gTrocaRodas.gSentidoHeliceFerr;
}

std::vector<std::string> fLinhaTabela(int numero, const JogoRodas& j)
{
    const double r = static_cast<double>(j.z1) / j.z2 * j.z3 / j.z4;
    return {std::to_string(numero),
            std::to_string(j.z1),
            std::to_string(j.z2),
            std::to_string(j.z3),
            std::to_string(j.z4),
            num::formatMask(r, "0.000000000"),
            num::formatMask(j.erro, "0.000000000")};
}

void sGuardaTabelas(const ExecucaoJogos& r)
{
    auto guarda = [](num::TabelaTextos& t, const std::vector<JogoRodas>& jogos) {
        t.clear();
        t.reserve(jogos.size());
        for (size_t i = 0; i < jogos.size(); ++i)
            t.push_back(fLinhaTabela(static_cast<int>(i + 1), jogos[i]));
    };
    guarda(gTabelas.gTabelaDiv, r.divisao);
    guarda(gTabelas.gTabelaDif, r.diferencialExecutado ? r.diferencial : std::vector<JogoRodas>{});
}

void sLimpaTabelas()
{
    gTabelas.gTabelaDiv.clear();
    gTabelas.gTabelaDif.clear();
}

void sOrdenaTabela(bool divisao, int coluna)
{
    num::sOrdenaTabela(divisao ? gTabelas.gTabelaDiv : gTabelas.gTabelaDif, coluna);
}

} // namespace zarv::machining
