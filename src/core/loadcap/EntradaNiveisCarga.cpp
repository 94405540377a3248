/*
 * Checks, draws and stores a load spectrum of six lines, each with a speed, a power and a share of
 * time. The limits and checks work on the spectrum passed in, and the histogram borrows gEntCap
 * for one calculation and puts it back. sGravaEspectro makes the spectrum lasting, in gEntCap and
 * in the gDadosProjeto slots that fEspectroPrevio reads. It takes the shares as adding up to 100,
 * so fErroOkEspectro has to pass first.
 */
#include "core/loadcap/EntradaNiveisCarga.h"

#include <algorithm>

#include "core/workflow/DialogFrame.h"
#include "core/loadcap/NiveisCarga.h"
#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/state/KeptRecords.h"
#include "core/state/ProgramState.h"

namespace zarv::loadcap {

namespace {

float valorSlot(int slot) { return static_cast<float>(num::parseNumber(gDadosProjeto[static_cast<std::size_t>(slot)])); }

bool dentro(float v, const LimitesCaixa& l) { return l.inferior <= v && v <= l.superior; }

// The reduction of the spectrum for the histogram: the program-wide records
// are put back when it ends.
float parcelaProvisoria(const Espectro& e)
{
    // The guard must exist before the loop overwrites the lines. Its destructor runs after the
    // return value has been copied out, so the result outlives the restored record.
    const KeptRecords guardado(gEntCap);
    for (std::size_t i = 0; i < 6; ++i) {
        gEntCap.gRotacoes[i] = e[i].rotacao;
        gEntCap.gPotencia[i] = e[i].potencia;
        gEntCap.gUtilizacao[i] = e[i].utilizacao;
    }
    sEspectroCarga();
    return gEntCap.gParcelaPercentual;
}

} // namespace

LimitesCaixa fLimitesRotacao(bool cremalheira)
{
    const float superior = cremalheira ? 500.0f : 50000.0f;
    return {0.1f, superior, "0.100", num::generalText(superior)};
}

// The ceiling is the power of 2500000 N m at speed n, held to 10000 kW: n = 10 gives about 2618,
// while n = 100 would give about 26180 and is cut. A speed of 0 puts the ceiling below the floor
// of 0.01, so no power passes. For cv both bounds are divided by the conversion factor.
LimitesCaixa fLimitesPotencia(float n, bool cv)
{
    const float c = static_cast<float>(fMinimo(static_cast<double>(n) * 2500000 / 9549, 10000.0));
    if (!cv)
        return {0.01f, c, num::formatMask(0.01f, "##0.000"), num::generalText(c)};
    const float inferior = static_cast<float>(0.01 / kCvParaKw);
    const float superior = static_cast<float>(c / kCvParaKw);
    return {inferior, superior, num::formatMask(inferior, "##0.000"), num::formatMask(superior, "##0.000")};
}

std::array<LimitesLinha, 6> fLimitesLinhas(const Espectro& e, bool cremalheira, bool cv)
{
    std::array<LimitesLinha, 6> l;
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i] = {fLimitesRotacao(cremalheira), fLimitesPotencia(e[i].rotacao, cv)};
    return l;
}

std::string fMsgRotacaoFaltando(int linha)
{
    return "Introduza primeiro a rotação da linha " + std::to_string(linha + 1) +
           ": os limites da potência dependem dela.";
}

std::string fLimiteUtilizacao(const Espectro& e)
{
    float soma = 0;
    for (const auto& l : e)
        soma += l.utilizacao;
    return num::generalText(100 - soma);
}

VerificacaoUtilizacao fVerificaUtilizacao(const Espectro& e, int r)
{
    VerificacaoUtilizacao v;
    float s = 0;
    for (int i = 0; i <= r && i < 6; ++i) {
        v.k = i + 1;
        const float u = e[static_cast<std::size_t>(i)].utilizacao;
        s += u;
        if (s > 100 || u < 1) {
            v.recusada = i;
            return v;
        }
        if (s == 100) {
            v.atingiu100 = true;
            return v;
        }
    }
    return v;
}

// Only line indice, which must be 0 to 5, is refreshed from e. The other bars use what earlier
// calls left in copias, so the caller has to keep it between calls.
Histograma fHistograma(const Espectro& e, CopiasHistograma& copias, int indice, int k, int16_t& padrao)
{
    Histograma h;
    const auto i0 = static_cast<std::size_t>(indice);
    copias.potencia[i0] = e[i0].potencia;
    copias.utilizacao[i0] = e[i0].utilizacao;
    // The tallest of the first k lines sets the height scale; k = 1 looks at one line, and 0 or
    // less looks at two.
    const int ate = k <= 1 ? (k == 1 ? 1 : 2) : k;
    float p = 0;
    for (int i = 0; i < ate && i < 6; ++i)
        p = fMaximo(p, copias.potencia[static_cast<std::size_t>(i)]);
    const float parcela = parcelaProvisoria(e);
    float s = 0;
    for (float u : copias.utilizacao)
        s += u;
    float x = 100;
    for (std::size_t i = 0; i < 6; ++i) {
        auto& b = h.barras[i];
        // A padrao of -1 makes the first bar fill the whole area, and the reset to 0 through the
        // reference makes this happen once. The replaced p and s also hold for the remaining bars
        // and the equivalent width.
        if (padrao == -1) {
            p = 1;
            s = 100;
            b.altura = 1508;
            b.largura = 2400;
            padrao = 0;
        } else {
            // A reference power or share sum of 0 draws nothing.
            b.altura = p > 0 ? copias.potencia[i] * 1508 / p : 0;
            // Powers of 10 and 5 with shares of 60 and 40 give heights of 1508 and 754, widths of
            // 1440 and 960, and left edges at 100 and 1540.
            b.largura = s > 0 ? copias.utilizacao[i] / s * 2400 : 0;
        }
        b.marcador = b.altura != 0;
        if (i > 0)
            x += h.barras[i - 1].largura;
        b.esquerda = x;
        b.topo = 1554 - b.altura;
    }
    h.larguraEquivalente = s > 0 ? parcela / s * 2400 : 0;
    return h;
}

EspectroPrevio fEspectroPrevio(bool cv)
{
    EspectroPrevio p;
    p.maxEspectro = valorSlot(164);
    p.rotacaoMedia = valorSlot(165);
    float soma = 0;
    for (int i = 0; i < 6; ++i) {
        auto& l = p.linhas[static_cast<std::size_t>(i)];
        l.rotacao = valorSlot(148 + i);
        // The slots from 364 hold the powers as typed in cv, those from 124 the same powers in kW.
        l.potencia = valorSlot(cv ? 364 + i : 124 + i);
        l.utilizacao = valorSlot(188 + i);
        soma += l.utilizacao;
        // Reading ends at the line that completes 100; the lines after it keep their defaults.
        if (soma == 100) {
            p.linhasPreenchidas = i + 1;
            break;
        }
    }
    return p;
}

// A rack gets 100 rpm because 1800 would exceed its ceiling of 500 in fLimitesRotacao. If its
// first speed is already filled in, nothing is proposed.
std::optional<LinhaEspectro> fLinhaAssistente(bool cremalheira, bool rotacao1Vazia)
{
    if (!cremalheira)
        return LinhaEspectro{1800, 1, 100};
    if (rotacao1Vazia)
        return LinhaEspectro{100, 1, 100};
    return std::nullopt;
}

// The two numbers of an error are the line and the column: 0 speed, 1 power, 2 share. Lines
// without a share are skipped whatever else they hold. Speed is tested before power because the
// power limits are computed from it.
std::optional<ErroEspectro> fErroOkEspectro(const Espectro& e, bool cremalheira, bool cv)
{
    float soma = 0;
    for (const auto& l : e)
        soma += l.utilizacao;
    if (soma != 100)
        return ErroEspectro{kMsgSomaExata, 5, 2};
    bool conta = false;
    for (int i = 0; i < 6; ++i) {
        const auto& l = e[static_cast<std::size_t>(i)];
        if (l.utilizacao <= 0)
            continue;
        if (!dentro(l.rotacao, fLimitesRotacao(cremalheira)))
            return ErroEspectro{kMsgRotacao, i, 0};
        if (!dentro(l.potencia, fLimitesPotencia(l.rotacao, cv)))
            return ErroEspectro{kMsgPotencia, i, 1};
        conta = true;
    }
    if (!conta)
        return ErroEspectro{kMsgSemLinha, 0, 0};
    return std::nullopt;
}

std::string sGravaEspectro(const Espectro& e, bool cv, const std::optional<EspectroPrevio>& previo)
{
    auto& c = gEntCap;
    for (std::size_t i = 0; i < 6; ++i) {
        c.gRotacoes[i] = e[i].rotacao;
        c.gPotencia[i] = e[i].potencia;
        c.gUtilizacao[i] = e[i].utilizacao;
        // The typed cv value is set aside before gPotencia is overwritten in kW, and both happen
        // before sEspectroCarga reads the lines.
        if (cv) {
            c.gPotenciaDigitada[i] = c.gPotencia[i];
            c.gPotencia[i] = static_cast<float>(c.gPotencia[i] * kCvParaKw);
        }
        gDadosProjeto[148 + i] = dialogs::slotText(c.gRotacoes[i]);
        gDadosProjeto[124 + i] = dialogs::slotText(c.gPotencia[i]);
        gDadosProjeto[364 + i] = dialogs::slotText(c.gPotenciaDigitada[i]);
        gDadosProjeto[188 + i] = dialogs::slotText(c.gUtilizacao[i]);
    }
    sEspectroCarga();
    if (previo) {
        c.gMaxEspectro = previo->maxEspectro;
        c.gRotacaoMedia = previo->rotacaoMedia;
    } else {
        float maximo = c.gRotacoes[0];
        float soma = 0;
        for (std::size_t i = 0; i < 6; ++i) {
            maximo = fMaximo(maximo, c.gRotacoes[i]);
            // Speeds weighted by share: 1000 rpm for 60 % and 500 rpm for 40 % sum to 80000, a
            // mean of 800.
            soma += c.gUtilizacao[i] * c.gRotacoes[i];
        }
        c.gMaxEspectro = maximo;
        c.gRotacaoMedia = soma / 100;
    }
    c.gParcelaTempo = c.gParcelaPercentual / 100;
    gDadosProjeto[139] = dialogs::slotText(c.gParcelaTempo);
    gDadosProjeto[164] = dialogs::slotText(c.gMaxEspectro);
    gDadosProjeto[165] = dialogs::slotText(c.gRotacaoMedia);
    return num::formatMask(c.gParcelaTempo, "##0%");
}

// A torque of 10 kgf m at 1000 rpm is 1000 kgf cm and gives 1000 * 1000 / 71620, or 13.96 cv.
// Rounding to two decimals comes last, in the unit asked for.
float fPotenciaDoTorque(float torque, bool kgfm, float rotacao, bool cv)
{
    // Torque in kgf cm, power in cv.
    const double m = kgfm ? torque * 100.0 : torque * 100.0 / 9.81;
    double p = m * rotacao / 71620;
    if (!cv)
        p *= kCvParaKw;
    return static_cast<float>(num::roundDecimals(p, 2));
}

std::optional<LinhaEspectro> sAssistenteEspectro(bool cremalheira, bool rotacao1Vazia)
{
    // Set even when no line is proposed; -1 is the value for which fHistograma draws its full
    // first bar.
    gEntCap.gHistogramaPadrao = -1;
    return fLinhaAssistente(cremalheira, rotacao1Vazia);
}

void sLinhaEspectroFocada(int linha) { gEntCap.gLinhaEspectro = static_cast<uint8_t>(linha); }

float sOkNfT(std::optional<float> potencia)
{
    // Holds the focused line to the last valid index: a line of -1, stored in 8 bits, reads as 255
    // and lands on 5.
    const std::size_t linha = std::min<std::size_t>(gEntCap.gLinhaEspectro, 5);
    if (potencia)
        gEntCap.gPotencia[linha] = *potencia;
    return gEntCap.gPotencia[linha];
}

} // namespace zarv::loadcap
