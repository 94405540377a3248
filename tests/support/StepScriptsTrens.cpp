// The step scripts of the geometric analysis ("agm"), the gear trains
// ("jdr") and the machining time ("Tempo"): for each option of the module's
// first window, the steps in the order of its data box, each value offered
// by the dialog's own limits and suggestion, and each OK through the core
// function the dialog calls (see StepScripts.h).
#include "support/StepScripts.h"

#include <cmath>
#include <string>

#include "core/fit/InfluenceDialogs.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/machining/TempoDialogs.h"
#include "core/measurements/SpanTeethBoxes.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::test::roteiros {

using namespace comuns;

namespace {

// The decimals of a limit text ("0.010" three, "400" none).
int casasDe(const std::string& t)
{
    const auto p = t.find('.');
    return p == std::string::npos ? 0 : static_cast<int>(t.size() - p - 1);
}

// ---- "Tempo" ----------------------------------------------------------------------

// frmZ0: the starts of the hob (1 to 5, whole) and the hand of its helix.
Passo entradasFerramenta()
{
    Passo p;
    p.janela = "frmZ0";
    p.nomes = {"z0", "mão do hob"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 1)
            return escolha(0, 1);
        return mostrada("1", "5", 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkZ0(v[0], static_cast<int>(v[1])); };
    return p;
}

// frmLargura: the width of the workpiece (and of the shaving cutter, at
// least 3 mm wider in transversal shaving).
Passo largura()
{
    Passo p;
    p.janela = "frmLargura";
    p.nomes = {"b1", "b2"};
    p.quantos = [] { return dialogs::fVarianteLargura().doisCampos ? 2 : 1; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const dialogs::ShownLimits l = dialogs::fLimitesLargura();
        if (i == 1 && gModulo == "Tempo" && gDadosTempo.gDirecaoMesa == 2)
            return mostrada(num::generalText(v[0] + 3), l.upper, 3);
        return mostrada(l.lower, l.upper, 3);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const bool dois = v.size() > 1;
        dialogs::sOkLargura(v[0], dois ? v[1] : 0.0, dois);
    };
    return p;
}

// frmAvancoD at its use (gEtapaAvanco): one or two feeds or speeds.
Passo avancoDuplo(uint8_t etapa)
{
    Passo p;
    p.janela = "frmAvancoD";
    p.nomes = {"valor 1", "valor 2"};
    p.quantos = [] { return machining::fTextosAvancoD().segundoCampo ? 2 : 1; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const machining::SugestoesAvancoD s = machining::fSugestoesAvancoD();
        const std::optional<dialogs::ShownLimits> l = machining::fLimitesAvancoD(i, s);
        if (!l)
            return std::nullopt;
        // The passes of shaping are whole; the other fields take the decimals of their limits, three at least.
        const int casas = gDadosTempo.gEtapaAvanco == 2 ? 0 : std::max({3, casasDe(l->lower), casasDe(l->upper)});
        Oferta o = mostrada(l->lower, l->upper, casas);
        if (const auto t = machining::fSugestaoAvancoD(i, s))
            o.sugestao = num::parseNumber(*t);
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkAvancoD(v[0], v.size() > 1 ? v[1] : 0.0); };
    p.seleciona = [etapa] { gDadosTempo.gEtapaAvanco = etapa; };
    return p;
}

// frmAvancoS at its use (gModoAvancoS 0 or -1).
Passo avancoSimples(int16_t modo)
{
    Passo p;
    p.janela = "frmAvancoS";
    p.nomes = {"valor"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto f = machining::fFaixaAvancoS();
        if (!f)
            return std::nullopt;
        Oferta o = mostrada(f->inferior, f->superior, f->mascara, 3);
        o.sugestao = num::parseNumber(num::formatMask(num::roundDecimals(f->sugestao, 3), "0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { machining::sOkAvancoS(v[0]); };
    p.seleciona = [modo] { gDadosTempo.gModoAvancoS = modo; };
    return p;
}

// frmKdentes in the machining time: pieces at once (gModoKdentes 0) or passes (-1).
Passo contagem(int16_t modo)
{
    Passo p;
    p.janela = "frmKdentes";
    p.nomes = {"n"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesKdentes l = dialogs::provisional([] { return dialogs::fLimitesKdentes(); });
        Oferta o = mostrada(l.inferior, l.superior, "##0", 0);
        o.sugestao = dialogs::provisional([] {
            dialogs::fLimitesKdentes();
            return dialogs::fSugestaoKdentes();
        });
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int16_t k = dialogs::fKdentesDigitado(v[0]);
        const dialogs::OkRow* row = dialogs::okKdentes();
        dialogs::sArmazenaKdentes(k);
        if (row)
            dialogs::sGravaSlotsOk(*row, std::to_string(k), {});
    };
    p.seleciona = [modo] { gEstado.gModoKdentes = modo; };
    return p;
}

// frmVida in the machining time: the passive and manual times, 0 to 1000 min.
Passo temposPassivos()
{
    Passo p;
    p.janela = "frmVida";
    p.nomes = {"Tp"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        Oferta o = mostrada("0", "1000", 3);
        o.sugestao = 0;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkVidaTempo(v[0]); };
    return p;
}

// frmErroCruz in the machining time: the Brinell hardness, 100 to 450.
Passo durezaBrinell()
{
    Passo p;
    p.janela = "frmErroCruz";
    p.nomes = {"HB"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        Oferta o = mostrada("100", "450", 3);
        o.sugestao = 180;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        ajuste::sOkInfluencia(ajuste::Influencia::ErroCruz, static_cast<float>(v[0]));
    };
    return p;
}

// The dialog of each router step of "Tempo" (sNavegaTempo) with its selector.
Passo passoTempo(int passo)
{
    switch (passo) {
    case 1: return numeroDentes();
    case 2: return moduloNormal();
    case 3: return comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = 0; });
    case 4: return entradasFerramenta();
    case 5: return diametroCabeca();
    case 6: return extensaoContato();
    case 7: return largura();
    case 8: return avancoDuplo(0);
    case 9: return avancoSimples(0);
    case 10: return avancoDuplo(1);
    case 11: return avancoSimples(-1);
    case 12: return contagem(0);
    case 13: return temposPassivos();
    case 14: return comSeletor(anguloHelice(), [] { gEstado.gEditaMembro2 = -1; });
    case 15: return avancoDuplo(2);
    case 16: return anguloChanfro();
    case 17: return durezaBrinell();
    case 18: return contagem(-1);
    case 19: return avancoDuplo(3);
    default: return {};
    }
}

} // namespace

std::vector<Roteiro> roteirosTempo()
{
    // Operation, feed kind, tool kind, table direction, workpiece form: every
    // choice frmTempoFuncao offers for the operation (the others disabled).
    struct Configuracao {
        int operacao, avanco, ferramenta, direcao, formato;
        const char* variante;
    };
    static const Configuracao kConfiguracoes[] = {
        {0, 0, 0, 0, 0, "axial"},
        {0, 1, 0, 0, 0, "radial"},
        {0, 2, 0, 0, 0, "tangencial, caracol"},
        {0, 2, 1, 0, 0, "tangencial, bits"},
        {1, 0, 0, 0, 0, ""},
        {2, 0, 0, 0, 0, "diagonal, disco"},
        {2, 0, 0, 0, 1, "diagonal, eixo"},
        {2, 0, 0, 1, 0, "longitudinal, disco"},
        {2, 0, 0, 1, 1, "longitudinal, eixo"},
        {2, 0, 0, 2, 0, "transversal, disco"},
        {2, 0, 0, 2, 1, "transversal, eixo"},
    };
    std::vector<Roteiro> r;
    for (const Configuracao& c : kConfiguracoes) {
        Roteiro t;
        t.modulo = "Tempo";
        t.opcao = c.operacao;
        t.variante = c.variante;
        t.extensao = "tpo";
        t.inicia = [c] {
            gModulo = "Tempo";
            machining::sAtivacaoTempoFuncao();
            machining::sEscolheOperacao(c.operacao);
            machining::sEscolheTipoAvanco(c.avanco);
            machining::sEscolheFerramenta(c.ferramenta);
            machining::sEscolheDirecao(c.direcao);
            machining::sEscolheFormato(c.formato);
            machining::sOkTempoFuncao();
        };
        // The steps of the data box's buttons in their order (one step per
        // button; shaping's two buttons of step 8 are one dialog).
        int anterior = -1;
        for (int botao = 1;; ++botao) {
            const int16_t passo = workflow::fPassoBotaoTempo(c.operacao, c.avanco, c.direcao, botao);
            if (passo < 0)
                break;
            if (passo != anterior)
                t.passos.push_back(passoTempo(passo));
            anterior = passo;
        }
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
