#include "core/report/RelatorioSimples.h"

#include "core/drawing/PrintedToothSection.h"
#include "core/drawing/ProfileGeneration.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::report {

namespace {

Notacao lat(const char* t) { return Notacao{0, "", t}; }

} // namespace

void sImprimeDesenhoDentes(Relatorio& r)
{
    PrintCursor& p = r.p;
    const auto& g = gGeo;
    sImprimeCabecalho(r);
    sImprimeIdentificacao(r);
    p.line(20, 62, 180, 62);
    p.setBold(true);
    p.setItalic(false);
    p.moveTo(20, 68);
    p.printLine("1. Características geométricas");
    sImprimeTitulosColunas(r);
    sImprimeLinhaMotora(r, "Número de dentes", lat("z"), "qtd", 0, g.gNumDentes1, "###");
    sImprimeLinhaComum(r, "Módulo normal", lat("mn"), "mm", 0, g.gModuloNormal, "#0.000");
    sImprimeLinhaComum(r, "Ângulo de perfil normal", Notacao{1, "a ", ""}, "gms", 1, g.gAnguloPressao, "");
    sImprimeLinhaComum(r, "Ângulo de hélice sobre d", Notacao{1, "b ", ""}, "gms", 1, g.gAnguloHelice, "", 1);
    sImprimeLinhaMotora(r, "Diâmetro de cabeça", lat("da"), "mm", 0, gDadosDes.gDiamCabDesenho, "####0.000");
    sImprimeLinhaMotora(r, "Diâmetro de início do chanfro", lat("dNk"), "mm", 0, g.gDiamUtilCab1, "####0.000");
    sImprimeLinhaMotora(r, "Diâmetro de pé", lat("df"), "mm", 0, g.gDiamPe1, "####0.000");
    sImprimeLinhaMotora(r, "Espessura circular normal do dente", lat("Sn"), "mm", 0, g.gEspessura1, "##0.000");
    sImprimeLinhaMotora(r, "Raio na cabeça da ferramenta", lat("rk0"), "mm", 0, gPerfilRef.gRaioCrista1, "#0.000");

    {
        // The generation computes the section's values again; what it changes
        // is put back when the section is printed, so printing leaves the
        // calculation as it was. A pending CAD export keeps its exchange
        // files: the generation hands its values to the printed section.
        dialogs::ProvisionalState calculo;
        gDadosDes.gGeraCad = 0;
        gEstado.gImprimeSecao = 255;
        sGeraPerfis(g.gAnguloHelice, g.gAnguloPressao, 0);
        // The section is printed once, from the values the generation left
        // (those that stood before it when it failed: it said so).
        sImprimeSecaoDente(p.printer());
        gEstado.gImprimeSecao = 0;
    }
    sImprimeRodape(r, 1);
}

} // namespace zarv::report
