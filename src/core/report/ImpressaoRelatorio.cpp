#include "core/report/ImpressaoRelatorio.h"

#include "core/loadcap/DiagramaImpresso.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/numeric/NumberText.h"
#include "core/platform/Files.h"
#include "core/platform/WindowService.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/report/RelatorioCCC.h"
#include "core/report/RelatorioInv.h"
#include "core/report/RelatorioSimples.h"
#include "core/state/ProgramState.h"

namespace zarv::report {

namespace {

using FolhaFn = void (*)(Relatorio&);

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
    if (gModulo == "jdr" && (tipo == 0 || tipo == 1 || tipo == 3))
        gEstado.gUltimaPagina = static_cast<uint8_t>(std::clamp(num::roundHalfEven(n), 0.0, 255.0));
    else if (gModulo == "Des")
        gEstado.gAmpliacaoDes = num::toInt16(n);
    else if (gModulo == "Inv")
        gEstado.gAmpliacaoInv = num::toInt16(n);
}

void despacha(Relatorio& r, const PedidoImpressao& pedido)
{
    sLeUltimaPagina(pedido);
    if (gEstado.gImprimePadraoEv == -1)
        return;  // the pattern chart belongs to the pattern report
    if (gModulo == "ccc") {
        if (gEstado.gImprimeDiagrama == -1) {
            // The diagram window's "&Imprime": its page alone, in the report's frame.
            loadcap::MolduraPagina moldura;
            moldura.cabecalho = [&r](ReportPrinter&) { sImprimeCabecalho(r); };
            moldura.rodape = [&r](ReportPrinter&, int folha) { sImprimeRodape(r, folha); };
            loadcap::sImprimeDiagramaST(r.p.printer(), moldura);
            return;
        }
        // The fit sheet prints the tolerance results of the pair and the
        // deviation sheet's pattern charts take their tip-relief depth; when
        // the tolerance window has not computed them for this calculation,
        // they are computed as its opening does (stored series, default "Aa").
        if ((pedido.folhas[2] || pedido.folhas[3]) && !platform::windows().isLoaded("frmResultTol") &&
            !fForaDasTabelasTolerancia())
            sAbreResultTol();
        for (int k = 0; k < 7; ++k)
            if (pedido.folhas[static_cast<size_t>(k)])
                kFolhasCCC[k](r);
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
    } else if (gModulo == "Tempo") {
        sImprimeTempo(r);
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

bool sGravaIdentificacao(const std::array<std::string, 6>& textos)
{
    gEstado.gIdentificacao = textos;
    return platform::writeLinesAtomically(caminhoIdent(), std::vector<std::string>(textos.begin(), textos.end()));
}

ResultadoImpressao sImprimeRelatorio(ReportPrinter& impressora, const PedidoImpressao& pedido)
{
    PrintCursor cursor(impressora);
    Relatorio r{cursor, pedido.id, pedido.padraoRodaMotora};
    ResultadoImpressao res;
    try {
        despacha(r, pedido);
    } catch (const std::exception& e) {
        cursor.abortDoc();
        res.ok = false;
        res.mensagem = "A impressão foi cancelada: " + std::string(e.what()) + ".";
        return res;
    }
    res.folhas = cursor.sheets();
    if (res.folhas == 0)
        cursor.abortDoc();
    else
        cursor.endDoc();
    gEstado.gImprimePadraoEv = 0;
    return res;
}

} // namespace zarv::report
