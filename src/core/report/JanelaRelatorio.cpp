/*
 * Decides which choices the report window offers for the current module and print mode, and works
 * out the limits of its number box. fLayoutSelecPrint drives the rest: it takes the frame state
 * from fOpcoes, then adds either the magnification of a tooth drawing or the sheet count of a
 * ratio table, and returns everything as a list of edits. The inputs come from the global program
 * state, and two results go back there: the page counts in gTabelas and the largest magnification
 * in gEstado.gAmpliacaoDes. The caption and limit functions read those stored values, so they
 * depend on the counts or the layout having run first.
 */
#include "core/report/JanelaRelatorio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/math/Involute.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/report/RelatorioJDR.h"
#include "core/report/ReportFrame.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"

namespace zarv::report {

namespace {

constexpr const char* W = kFrmSelecPrintCCC;

// The sheet boxes shown (first, last), or none, or the whole frame hidden.
struct Opcoes {
    bool moldura = true;
    // With both at -1 the range test in fLayoutSelecPrint matches no box.
    int primeira = -1, ultima = -1;
    bool imprimeX = false;
    bool sumario = true;
};

// The box ranges must agree with the sheet lists that ImpressaoRelatorio.cpp runs for the same
// module and kind, because a box index is also the index into PedidoImpressao::folhas.
Opcoes fOpcoes()
{
    const std::string& m = gModulo;
    const auto tipo = gDadosJogo.gTipoTrem;
    Opcoes o;
    auto folhas = [&o](int a, int b) {
        o.primeira = a;
        o.ultima = b;
    };
    if (m == "ccc") {
        if (gEstado.gImprimeDiagrama == -1) o.moldura = false;
        else folhas(0, 6);
    } else if (m == "cgc" || m == "agm" || (m == "jdr" && tipo == 2)) {
        folhas(0, 3);
    } else if (m == "DistCen") {
        if (gOpcoes.gFuncaoPar == 1 || gOpcoes.gFuncaoPar == 3) {
            o.imprimeX = true;
            o.sumario = false;
        } else {
            o.moldura = false;
        }
    } else if (m == "Ajuste" || m == "Jogo" || m == "tol" || m == "Inv") {
        folhas(0, 1);
    } else if (m == "jdr" && tipo == 4) {
        folhas(0, 4);
    } else if (m == "jdr" && tipo == 5) {
        if (gDadosJogo.gParVariador != 0) folhas(0, 3);
        else o.moldura = false;
    } else if (m == "jdr" && tipo == 6) {
        // At -1 the fourth box is left out; the print run likewise skips the final geometry sheet
        // unless gJogoZeroRack is 0.
        folhas(0, gGeo.gJogoZeroRack == -1 ? 2 : 3);
    } else if (m == "Des" || (m == "jdr" && (tipo == 0 || tipo == 1 || tipo == 3))) {
        // no sheet boxes
    } else {
        o.moldura = false;
    }
    return o;
}

} // namespace

void sContaPaginasJDR()
{
    // The floor of 1 gives an empty table one sheet, so the last-page limit cannot fall below 1.
    auto conta = [](int tipo, bool divisao) {
        const CapacidadeTabela c = fCapacidadeTabela(tipo, divisao);
        return static_cast<float>(std::max(1, fContaPaginas(fLinhasTabelaJDR(tipo, divisao), c.primeira, c.demais)));
    };
    gTabelas.gPaginasJDR = gDadosJogo.gTipoTrem == 1 ? conta(1, true) : conta(0, true);
    gTabelas.gPaginasDivisao = conta(3, true);
    gTabelas.gPaginasDiferencial = conta(3, false);
}

// Reads counts stored by sContaPaginasJDR, which must run again after the tables change. The floor
// covers counts still at 0.
int fPaginasJDR(bool divisao)
{
    const auto& t = gTabelas;
    const float n = gDadosJogo.gTipoTrem == 3 ? (divisao ? t.gPaginasDivisao : t.gPaginasDiferencial) : t.gPaginasJDR;
    return std::max(1, static_cast<int>(n));
}

std::string fTextoNumPaginas(bool divisao)
{
    return "O relatório completo contém " + std::to_string(fPaginasJDR(divisao)) + " páginas";
}

// With 3 sheets, "5" becomes "3" and "0" becomes "1". A fraction within the limits is kept here,
// since rounding happens when printing starts.
std::string fLimitaUltimaPagina(const std::string& texto, bool divisao)
{
    const double v = num::parseNumber(texto);
    if (gModulo == "jdr") {
        const int limite = fPaginasJDR(divisao);
        double n = v > limite ? limite : v;
        // Written as a negation so that a NaN also ends up as 1.
        if (!(n > 0))
            n = 1;
        return num::generalText(n);
    }
    // fLayoutSelecPrint stores the maximum in gAmpliacaoDes for both "Des" and "Inv". Zero or
    // negative text passes unchanged here; the print run raises it to 1.
    if (v > gEstado.gAmpliacaoDes)
        return std::to_string(gEstado.gAmpliacaoDes);
    return texto;
}

int fAmpliacaoMaxima(float numDentes, float diamPe, float diamCabeca, double lado)
{
    if (!(numDentes > 0))
        return 0;
    // Half the angle between neighbouring teeth. For 20 teeth, root 45 and tip 55, the chord is
    // about 7.04 and the height about 5.28, so a 140 mm square allows 140 / 7.04, rounded down to
    // 19.
    const double a = 3.141592654 / numDentes;
    const double w = diamPe * std::sin(a);
    const double h = diamCabeca / 2.0 - diamPe / 2.0 * std::cos(a);
    const double maior = fMaximo(h, w);
    if (!(maior > 0) || !std::isfinite(maior))
        return 0;
    // The magnification the drawing's 16-bit value holds at most.
    return num::wholeInRange<int>(lado / maior, 0, 32767, num::Rounding::Floor).value_or(32767);
}

workflow::UiEdits fLayoutSelecPrint()
{
    workflow::UiEdits e;
    const std::string& m = gModulo;
    const auto tipo = gDadosJogo.gTipoTrem;
    if (m == "jdr" && tipo == 5) {
        e.caption(W, "lblIdentif", 0, "Identificação do variador");
        e.caption(W, "lblIdentif", 1, "Identificação complementar");
    }
    if (m == "jdr" && tipo == 4) {
        e.visible(W, "txtId", 5, true);
        e.visible(W, "lblIdentif", 5, true);
        e.left(W, "lblIdentif", 5, 1785);
        e.top(W, "lblIdentif", 5, 735);
        e.left(W, "lblIdentif", 1, 3255);
        e.caption(W, "lblIdentif", 0, "Roda Solar");
        e.caption(W, "lblIdentif", 1, "Roda Fixa");
    } else {
        e.visible(W, "txtId", 5, false);
        e.visible(W, "lblIdentif", 5, false);
        e.left(W, "txtId", 0, 210);
        e.width(W, "txtId", 0, 2115);
        e.left(W, "txtId", 1, 2520);
        e.width(W, "txtId", 1, 2115);
        e.left(W, "lblIdentif", 0, 210);
        e.left(W, "lblIdentif", 1, 2520);
    }
    // Hidden before the early returns below, so each of those paths leaves the number controls
    // hidden.
    for (const char* c : {"lblNumPg", "lblPaginas", "txtUltimaPg"}) e.visible(W, c, -1, false);
    e.visible(W, "optPrint", 0, false);
    e.visible(W, "optPrint", 1, false);
    if (gEstado.gImprimePadraoEv == -1) {
        e.visible(W, "fraSelecPrintCCC", -1, false);
        return e;
    }
    const Opcoes o = fOpcoes();
    if (!o.moldura) {
        e.visible(W, "fraSelecPrintCCC", -1, false);
        return e;
    }
    for (int k = 0; k < 7; ++k) e.visible(W, "chkSelecPag", k, k >= o.primeira && k <= o.ultima);
    e.visible(W, "chkImprimeX", -1, o.imprimeX);
    if (o.imprimeX) e.place(W, "chkImprimeX", -1, 210, 420, 3795);
    e.visible(W, "cmdSumario", -1, o.sumario);
    if (m == "Inv") {
        e.caption(W, "chkSelecPag", 0, "Involutometria");
        e.caption(W, "chkSelecPag", 1, "Desenho do dente");
    }
    if (m == "Des" || m == "Inv") {
        const bool inv = m == "Inv";
        const int maxima = inv ? fAmpliacaoMaxima(gGeo.gNumDentes1, gDadosInv.gModuloDesenho, gDadosInv.gDiamCabDesenho, 150)
                               : fAmpliacaoMaxima(gGeo.gNumDentes1, gGeo.gDiamPe1, gGeo.gDiamCabeca1, 140);
        gEstado.gAmpliacaoDes = static_cast<int16_t>(maxima);
        const std::string n = std::to_string(maxima);
        e.caption(W, "lblNumPg", -1, (inv ? "Ampliação máx para o desenho do dente " : "Ampliação máxima possível  ") + n + ":1");
        e.left(W, "lblNumPg", -1, 120);
        if (inv) e.top(W, "lblNumPg", -1, 1200);
        e.caption(W, "lblPaginas", -1, "Ampliação ");
        e.left(W, "lblPaginas", -1, 120);
        e.caption(W, "txtUltimaPg", -1, n);
        e.left(W, "txtUltimaPg", -1, 1000);
        if (inv) {
            e.top(W, "lblPaginas", -1, 1500);
            e.top(W, "txtUltimaPg", -1, 1500);
        }
        for (const char* c : {"lblNumPg", "lblPaginas", "txtUltimaPg"}) e.visible(W, c, -1, true);
    }
    if (m == "jdr" && (tipo == 0 || tipo == 1 || tipo == 3)) {
        sContaPaginasJDR();
        // Kind 3 goes on even with single-sheet tables, because the user still has to choose
        // between the two.
        if (tipo != 3 && gTabelas.gPaginasJDR == 1) {
            // One sheet: nothing to choose.
            e.visible(W, "fraSelecPrintCCC", -1, false);
            return e;
        }
        // Starts with the division table, matching the default of PedidoImpressao::divisao.
        e.caption(W, "lblNumPg", -1, fTextoNumPaginas(true));
        e.left(W, "lblNumPg", -1, 120);
        // The caption of the box is whole at the program's font; the box follows it.
        e.left(W, "lblPaginas", -1, 120);
        e.width(W, "lblPaginas", -1, 2700);
        e.left(W, "txtUltimaPg", -1, 2880);
        for (const char* c : {"lblNumPg", "lblPaginas", "txtUltimaPg"}) e.visible(W, c, -1, true);
        if (tipo == 3) {
            // The two tables side by side at the top of the frame.
            e.place(W, "optPrint", 0, 100, 300, 900);
            e.place(W, "optPrint", 1, 1000, 300, 1200);
        }
        e.visible(W, "optPrint", 0, tipo == 3);
        e.visible(W, "optPrint", 1, tipo == 3);
    }
    return e;
}

} // namespace zarv::report
