#include "core/report/ImpressaoRelatorio.h"

#include "core/loadcap/DiagramaImpresso.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/report/JanelaRelatorio.h"
#include "core/report/RelatorioCCC.h"
#include "core/report/RelatorioGeometria.h"
#include "core/report/RelatorioJDR.h"
#include "core/report/RelatorioInv.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

using FolhaFn = void (*)(Relatorio&);

// The sheets of the pair-geometry reports by sheet box.
constexpr FolhaFn kFolhasGeometria[4] = {sImprimeGeometriaFolha1, sImprimeCaracAjuste, sImprimeDesvios,
                                         sImprimeGeometriaFinal};

// The fit sheet prints the tolerance results of the pair and the deviation
// sheet's pattern charts take their tip-relief depth; when the tolerance
// window has not computed them for this calculation, they are computed as
// its opening does (stored series, default "Aa").
void sPreparaTolerancias(bool folhaAjuste, bool folhaDesvios)
{
    if ((folhaAjuste || folhaDesvios) && !platform::windows().isLoaded("frmResultTol") &&
        !fForaDasTabelasTolerancia())
        sAbreResultTol();
}

// The sheets of the load-capacity report by sheet box.
constexpr FolhaFn kFolhasCCC[7] = {sImprimeCCCFolha1, sImprimeCCCFolha2, sImprimeCaracAjuste, sImprimeDesvios,
                                   sImprimeCCCFolha5, sImprimeCCCFolha6, sImprimeCCCFolha7};

std::string caminhoIdent() { return platform::joinPath(gPastas.gPastaSetup, kArqIdent); }

// The number in txtUltimaPg: the last sheet of a ratio table or the
// magnification of a printed drawing.
void sLeUltimaPagina(const PedidoImpressao& pedido)
{
    const double n = num::parseNumber(pedido.ultimaPagina);
    const auto tipo = gDadosJogo.gTipoTrem;
    if (gModulo == "jdr" && (tipo == 0 || tipo == 1 || tipo == 3)) {
        // The box's limits hold on print too (the box may still have the
        // focus): 1 up to the sheets the table fills.
        sContaPaginasJDR();
        const double limite = std::min(fPaginasJDR(pedido.divisao), 255);
        const double v = std::isfinite(n) ? num::roundHalfEven(n) : 1.0;
        gEstado.gUltimaPagina = static_cast<uint8_t>(std::clamp(v, 1.0, limite));
    }
    // No tooth at a scale below 1:1: a tooth too large for the drawing area
    // proposes 0 and its box holds nothing above that.
    else if (gModulo == "Des")
        gEstado.gAmpliacaoDes = std::max<int16_t>(1, num::toInt16(n));
    else if (gModulo == "Inv")
        gEstado.gAmpliacaoInv = std::max<int16_t>(1, num::toInt16(n));
}

// The tolerance results the fit and deviation sheets print, as for "ccc".
// The gear-train report by kind: the ratio tables, the variator sheet, or
// the sheets of the calculated pair with the epicyclic sheet 2 and the
// rack-and-pinion sheet 1 in their places.
void despachaJDR(Relatorio& r, const PedidoImpressao& pedido)
{
    const auto& f = pedido.folhas;
    const auto& j = gDadosJogo;
    switch (j.gTipoTrem) {
    case 0:
    case 1:
    case 3: sImprimeTabelaJDR(r, pedido.divisao); return;
    case 4:
        sPreparaTolerancias(f[2], f[3]);
        if (f[0]) sImprimeGeometriaFolha1(r);
        if (f[1]) sImprimeEpicicloidalFolha2(r);
        if (f[2]) sImprimeCaracAjuste(r);
        if (f[3]) sImprimeDesvios(r);
        if (f[4]) sImprimeGeometriaFinal(r);
        return;
    case 5:
        if (j.gParVariador == 0) {
            sImprimeVariador(r);
            return;
        }
        [[fallthrough]];
    case 2:
        sPreparaTolerancias(f[1], f[2]);
        for (int k = 0; k < 4; ++k)
            if (f[static_cast<size_t>(k)])
                kFolhasGeometria[k](r);
        return;
    case 6:
        sPreparaTolerancias(f[1], f[2]);
        if (f[0]) sImprimeCremalheiraFolha1(r);
        if (f[1]) sImprimeCaracAjuste(r);
        if (f[2]) sImprimeDesvios(r);
        if (f[3] && gGeo.gJogoZeroRack == 0) sImprimeGeometriaFinal(r);
        return;
    default: return;
    }
}

void despacha(Relatorio& r, const PedidoImpressao& pedido)
{
    sLeUltimaPagina(pedido);
    if (gEstado.gImprimePadraoEv == -1) {
        sImprimePadraoEv(r);  // the pattern window's chart alone
        return;
    }
    if (gModulo == "ccc") {
        if (gEstado.gImprimeDiagrama == -1) {
            // The diagram window's "&Imprime": its page alone, in the report's frame.
            loadcap::MolduraPagina moldura;
            moldura.cabecalho = [&r](ReportPrinter&) { sImprimeCabecalho(r); };
            moldura.rodape = [&r](ReportPrinter&, int folha) { sImprimeRodape(r, folha); };
            loadcap::sImprimeDiagramaST(r.p.printer(), moldura);
            return;
        }
        sPreparaTolerancias(pedido.folhas[2], pedido.folhas[3]);
        for (int k = 0; k < 7; ++k)
            if (pedido.folhas[static_cast<size_t>(k)])
                kFolhasCCC[k](r);
    } else if (gModulo == "cgc" || gModulo == "agm") {
        sPreparaTolerancias(pedido.folhas[1], pedido.folhas[2]);
        for (int k = 0; k < 4; ++k)
            if (pedido.folhas[static_cast<size_t>(k)])
                kFolhasGeometria[k](r);
    } else if (gModulo == "DistCen") {
        sImprimeDistCen(r, pedido.imprimeX);
    } else if (gModulo == "dce") {
        sImprimeDCE(r);
    } else if (gModulo == "Diametros") {
        sImprimeDiametros(r);
    } else if (gModulo == "Angulos") {
        sImprimeAngulos(r);
    } else if (gModulo == "DeslPerfil") {
        sImprimeDeslPerfil(r);
    } else if (gModulo == "Recobrim") {
        sImprimeRecobrim(r);
    } else if (gModulo == "Espes") {
        sImprimeEspessura(r);
    } else if (gModulo == "DimW") {
        sImprimeDimW(r);
    } else if (gModulo == "DimM") {
        sImprimeDimM(r);
    } else if (gModulo == "Ajuste") {
        if (pedido.folhas[0])
            sImprimeAjusteFolha1(r);
        if (pedido.folhas[1])
            sImprimeCaracAjuste(r);
    } else if (gModulo == "Jogo") {
        if (pedido.folhas[0])
            sImprimeJogoFolha1(r);
        if (pedido.folhas[1])
            sImprimeJogoFolha2(r);
    } else if (gModulo == "Des") {
        sImprimeDesenhoDentes(r);
    } else if (gModulo == "Tempo") {
        sImprimeTempo(r);
    } else if (gModulo == "jdr") {
        despachaJDR(r, pedido);
    } else if (gModulo == "Inv") {
        // Sheet 1 always; the two boxes choose the figure sheets.
        sImprimeInvFolha1(r);
        if (pedido.folhas[0])
            sImprimeInvolutometria(r);
        if (pedido.folhas[1])
            sImprimeInvDesenhoDente(r);
    } else if (gModulo == "tol") {
        if (pedido.folhas[0])
            sImprimeTolFolha1(r);
        if (pedido.folhas[1])
            sImprimeDesvios(r);
    }
}

} // namespace

std::array<std::string, 6> fLeIdentificacao()
{
    std::array<std::string, 6> textos{};
    if (const auto linhas = platform::readLines(caminhoIdent()))
        for (size_t i = 0; i < textos.size() && i < linhas->size(); ++i)
            textos[i] = (*linhas)[i];
    return textos;
}

std::array<std::string, 6> sCarregaIdentificacao()
{
    gEstado.gIdentificacao = fLeIdentificacao();
    return gEstado.gIdentificacao;
}

bool sGravaIdentificacao(const std::array<std::string, 6>& textos)
{
    gEstado.gIdentificacao = textos;
    return platform::writeLinesAtomically(caminhoIdent(), std::vector<std::string>(textos.begin(), textos.end()));
}

std::string fTextoFalhaIdentificacao()
{
    return platform::fTextoFalhaGravacao(caminhoIdent(), platform::lastFileError()) + " Nada foi impresso.";
}

ResultadoImpressao sImprimeRelatorio(ReportPrinter& impressora, const PedidoImpressao& pedido)
{
    // A request of the diagram or the pattern window holds until a print
    // is completed: a print that fails leaves it for the next one.
    const int16_t diagrama = gEstado.gImprimeDiagrama, padrao = gEstado.gImprimePadraoEv;
    const auto conclui = [&](const ResultadoImpressao& res) {
        gEstado.gImprimeDiagrama = res.ok ? int16_t(0) : diagrama;
        gEstado.gImprimePadraoEv = res.ok ? int16_t(0) : padrao;
        return res;
    };
    PrintCursor cursor(impressora);
    Relatorio r{cursor, pedido.id, pedido.padraoRodaMotora};
    ResultadoImpressao res;
    try {
        despacha(r, pedido);
    } catch (const std::exception& e) {
        cursor.abortDoc();
        res.ok = false;
        res.mensagem = "A impressão foi cancelada: " + std::string(e.what()) + ".";
        return conclui(res);
    }
    res.folhas = cursor.sheets();
    res.aviso = r.aviso;
    if (res.folhas == 0)
        cursor.abortDoc();
    else
        cursor.endDoc();
    // A document that could not be finished (a PDF that could not be written
    // whole) was not printed: the report window says so and stays.
    if (const std::string falha = res.folhas == 0 ? std::string() : impressora.endFailure(); !falha.empty()) {
        res.ok = false;
        res.mensagem = falha;
    }
    return conclui(res);
}

void sRetiraPedidoPadrao() { gEstado.gImprimePadraoEv = 0; }

} // namespace zarv::report
