// The step scripts of the tooth-drawing module ("Des"): the ten steps of its
// data box in the order its router runs them, with the dialogs of the pair
// room, and the drawing the last step's OK generates as the module's own
// result window.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/DrawingWindow.h"
#include "core/drawing/ToothDrawing.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "support/Recording.h"
#include "support/RecordingServices.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

namespace {

using namespace comuns;
using dialogs::slotText;

// The tooth thickness: in "Des" the assistant rests on the shift the number
// of teeth gives (the program-wide shift follows the thickness on OK).
Passo espessuraDes()
{
    Passo p = espessura();
    p.oferta = [base = p.oferta](int i, const Valores& v) -> std::optional<Oferta> {
        std::optional<Oferta> o = base(i, v);
        if (!o)
            return o;
        const dialogs::CaixaEspessura c = dialogs::provisional([] { return dialogs::caixaEspessura(); });
        o->sugestao = comoMostrado(dialogs::sugestaoEspessura(dialogs::deslocSugeridoDes(), c.limites), "##0.000");
        return o;
    };
    return p;
}

// The hob's flank angle with the standard generation: the assistant's angle,
// the pressure angle of the wheel, in the format chosen.
Passo anguloFlancoPadrao()
{
    Passo p = anguloFlancoCaracol();
    p.oferta = [base = p.oferta](int i, const Valores& v) -> std::optional<Oferta> {
        std::optional<Oferta> o = base(i, v);
        if (o && i == 1 && o->sugestao)
            o->inferior = o->superior = *o->sugestao;
        return o;
    };
    return p;
}

// The screen of the drawing window: the picture the generation drew last,
// recorded from its "clear" on, and what the window's load shows.
RecordingSurface& telaDesenho()
{
    static RecordingSurface s;
    return s;
}

void instalaTela()
{
    telaDesenho().log.clear();
    if (auto* w = dynamic_cast<RecordingWindows*>(&platform::windows()))
        w->pictures[std::string(kFrmDesenhoFA) + "." + kPicDesenho] = &telaDesenho();
}

// The picture in short: the scale, then for each colour its lines, circles
// and texts counted with the sum of their coordinates as drawn (three
// decimals), and every text itself.
std::string resultadoDes()
{
    std::vector<std::string>& log = telaDesenho().log;
    std::size_t inicio = log.size();
    for (std::size_t i = log.size(); i > 0; --i)
        if (log[i - 1] == "clear") {
            inicio = i - 1;
            break;
        }
    std::string r = inicio == log.size() ? "nada desenhado\n" : "";
    std::string cor;
    int linhas = 0;
    double soma = 0;
    auto fecha = [&] {
        if (linhas > 0) {
            char b[96];
            std::snprintf(b, sizeof b, "%s: %d traços, soma %.3f\n", cor.c_str(), linhas, soma);
            r += b;
        }
        linhas = 0;
        soma = 0;
    };
    for (std::size_t i = inicio; i < log.size(); ++i) {
        const std::string& l = log[i];
        if (l.rfind("color ", 0) == 0) {
            fecha();
            cor = l;
        } else if (l.rfind("line ", 0) == 0 || l.rfind("circle ", 0) == 0 || l.rfind("arc ", 0) == 0) {
            ++linhas;
            std::istringstream e(l.substr(l.find(' ')));
            for (double x; e >> x;)
                soma += x;
        } else if (l.rfind("scale ", 0) == 0 || l.rfind("text ", 0) == 0) {
            r += l + "\n";
        }
    }
    fecha();
    log.clear();
    const CargaDesenhoFA c = fCargaDesenhoFA();
    r += c.titulo + "|" + c.cad1 + "|" + c.ok + "|" + (c.cad2Visivel ? "cad2" : "-") + "\n";
    return r;
}

// The dialog of each row of the module's router.
Passo passoDes(const workflow::Route& rota, bool perfilII, bool ferramentaPropria)
{
    const std::string janela = rota.window;
    Passo p;
    if (janela == "frmZ")
        p = numeroDentes();
    else if (janela == "frmmodnorm")
        p = moduloNormal();
    else if (janela == "frmAngPressao")
        p = anguloPressao();
    else if (janela == "frmAngFlancoCar")
        p = ferramentaPropria ? anguloFlancoCaracol() : anguloFlancoPadrao();
    else if (janela == "frmAngHelice")
        p = anguloHelice();
    else if (janela == "frmEspessura")
        p = espessuraDes();
    else if (janela == "frmDiamCab")
        p = diametroCabeca();
    else if (janela == "frmDiamPe")
        // The drawn wheel's root diameter; the assistant proposes it from a
        // standard dedendum, Perfil I (7/6 mn) or Perfil II (5/4 mn).
        p = diametroPe("df", [perfilII] { return comoMostrado(dialogs::dedendumDiamPe(perfilII), "###0.000"); });
    else if (janela == "frmRCrista")
        // The protuberance tick is hidden in "Des": OK follows record 302.
        p = raioCrista(true);
    else
        p.janela = janela;  // no script: the coverage test names it
    if (rota.selector != workflow::Selector::None) {
        auto antes = std::move(p.seleciona);
        p.seleciona = [s = rota.selector, v = rota.selectorValue, antes] {
            workflow::setSelector(s, v);
            if (antes)
                antes();
        };
    }
    return p;
}

} // namespace

std::vector<Roteiro> roteirosDes()
{
    const workflow::RouterSpec* router = workflow::routerByName("sNavegaDes");
    std::vector<Roteiro> r;
    if (!router)
        return r;
    // Option 0: the hob's flank angle is the pressure angle (the standard
    // generation); option 1: a flank angle of its own (the tool-profile
    // generation). Each with either dedendum the root box proposes.
    for (int opcao = 0; opcao <= 1; ++opcao)
        for (bool perfilII : {false, true}) {
            Roteiro t;
            t.modulo = "Des";
            t.opcao = opcao;
            t.variante = perfilII ? "Perfil II" : "Perfil I";
            t.extensao = "des";
            t.inicia = [] {
                gModulo = "Des";
                gEstado.gPedidoDesenho = 0;
                instalaTela();
            };
            for (const workflow::Route& rota : router->routes)
                if (rota.window)
                    t.passos.push_back(passoDes(rota, perfilII, opcao == 1));
            t.tela = resultadoDes;
            r.push_back(std::move(t));
        }
    return r;
}

} // namespace zarv::test::roteiros
