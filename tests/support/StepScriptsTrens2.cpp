// The step scripts of the gear trains whose kind ends in a complete pair:
// one stage by ratio and centre distance (kind 2) and the rack and pinion
// (kind 6). Each walks its data box in the order of its router, through the
// table of pairs (of pinions) the helix or crossing angle opens, each value
// offered by its dialog's own limits and suggestion and each OK through the
// core function the dialog calls (see StepScripts.h).
#include "support/StepScripts.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/ModuleSwitch.h"
#include "core/app/ShellTables.h"
#include "core/math/PairGeometry.h"
#include "core/math/ThicknessAllowance.h"
#include "core/pair/DespachoGeo.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/pair/ResultGeo.h"
#include "core/state/ProgramState.h"
#include "core/trains/GearTrains.h"
#include "core/trains/PairOptions.h"
#include "core/trains/SetupJDR.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/Routers.h"
#include "core/workflow/UiEdits.h"

namespace zarv::test::roteiros {

using namespace comuns;

namespace {

// The module's button, as the toolbar presses it, then the kind menu's OK.
void iniciaTrem(int tipo)
{
    workflow::registerStepRouters();
    const app::LinhaModulo* m = app::fModuloDaChave("jdr");
    app::sTrocaModulo(*m, m->botao);
    trains::sOkJDRFuncao(tipo);
}

Oferta lista(int de, int ate, std::optional<double> sugestao)
{
    Oferta o = escolha(de, ate);
    o.sugestao = sugestao;
    return o;
}

// The options of the pair's complete calculation the table offers (the
// ones the configuration file holds preselected): flank line 0..3, function
// group 0..3, test group 0..2 and, for a pair of wheels, the protuberance.
Oferta opcaoDaTabela(int i)
{
    const trains::OpcoesJDR o = trains::fOpcoesArquivoJDR();
    switch (i) {
    case 0: return lista(0, 3, o.linhaFlanco);
    case 1: return lista(0, 3, o.grupoFuncao);
    case 2: return lista(0, 2, o.grupoEnsaio);
    default: return lista(0, 1, o.protuberancia);
    }
}

trains::OpcoesJDR opcoesMarcadas(const Valores& v)
{
    trains::OpcoesJDR o;
    o.linhaFlanco = static_cast<int>(v[1]);
    o.grupoFuncao = static_cast<int>(v[2]);
    o.grupoEnsaio = static_cast<int>(v[3]);
    o.protuberancia = v.size() > 4 ? static_cast<int>(v[4]) : 0;
    return o;
}

// frmResJDR2 of kind 2: a row of the table of pairs (counted from 1, as the
// file keeps it), then the options, and "&Cálculo completo do par". A ratio
// and distance that no pair of the table's range meets: the window says so
// and sends the module back to the distance (no limits to draw from).
Passo opcaoPar()
{
    Passo p;
    p.janela = "frmResJDR2";
    p.nomes = {"linha", "linha de flanco", "grupo de função", "grupo de ensaio", "protuberância"};
    p.quantos = [] { return 5; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i > 0)
            return opcaoDaTabela(i - 1);
        const trains::TabelaPares t = dialogs::provisional([] { return trains::fTabelaPares(); });
        if (t.linhas.empty())
            return std::nullopt;
        return lista(1, static_cast<int>(t.linhas.size()),
                     t.linhaAssistente > 0 ? std::optional<double>(t.linhaAssistente) : std::nullopt);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const trains::TabelaPares t = trains::fTabelaPares();
        const int linha = static_cast<int>(v[0]);
        trains::sOkOpcaoPar(t.linhas[static_cast<std::size_t>(linha - 1)], linha, opcoesMarcadas(v));
    };
    return p;
}

// frmResJDR2 of kind 6: a pinion of the table (counted from 1), then the
// options (no protuberance for the rack). A row whose module the complete
// calculation cannot take is refused with the window's message; a table
// without any such row shows its message and offers nothing.
Passo opcaoCremalheira()
{
    Passo p;
    p.janela = "frmResJDR2";
    p.nomes = {"linha", "linha de flanco", "grupo de função", "grupo de ensaio"};
    p.quantos = [] { return 4; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i > 0)
            return opcaoDaTabela(i - 1);
        const trains::TabelaCremalheira t = dialogs::provisional([] { return trains::fTabelaCremalheira(); });
        if (std::none_of(t.linhas.begin(), t.linhas.end(),
                         [](const trains::LinhaCremalheira& l) { return trains::fLinhaCremalheiraAceita(l); }))
            return std::nullopt;
        return lista(1, static_cast<int>(t.linhas.size()),
                     t.linhaAssistente > 0 ? std::optional<double>(t.linhaAssistente) : std::nullopt);
    };
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        const trains::TabelaCremalheira t = dialogs::provisional([] { return trains::fTabelaCremalheira(); });
        if (trains::fLinhaCremalheiraAceita(t.linhas[static_cast<std::size_t>(v[0] - 1)]))
            return std::nullopt;
        return std::string(trains::kMsgOpcaoInvalida);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const trains::TabelaCremalheira t = trains::fTabelaCremalheira();
        const int linha = static_cast<int>(v[0]);
        trains::sEscolheCremalheira(t.linhas[static_cast<std::size_t>(linha - 1)]);
        trains::sOkCremalheira(linha, opcoesMarcadas(v));
    };
    return p;
}

// frmDistC of the rack and pinion: the distance ac, then the box "backlash
// 0" (ticked unless a file said otherwise).
Passo distanciaCremalheira()
{
    Passo p = distanciaCentros();
    p.nomes = {"ac", "sem folga"};
    p.quantos = [] { return 2; };
    auto oferta = p.oferta;
    p.oferta = [oferta](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 1)
            return lista(0, 1, 1);
        return oferta(0, v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>& s) {
        std::optional<dialogs::SugestaoDistC> sug;
        if (s[0])
            sug = dialogs::fSugestaoDistC();
        const float a = static_cast<float>(v[0]);
        dialogs::sOkDistC(sug ? &*sug : nullptr, a, v[1] == 1);
        if (const dialogs::OkRow* row = dialogs::findOkRow(dialogs::okTableDistC(), gModulo))
            dialogs::sGravaSlotsOk(*row, dialogs::slotText(a), {});
    };
    return p;
}

// The geometry tab of the result selector, which the quality's OK (kind 2),
// the rack diameter's OK (kind 6) and the restore select: the sheet filled,
// the pair's rows of the data box and the computed values into the record;
// its captions as the result window's content (the rack and pinion applies
// the sheet's edits before it fills its own table: the sheet as it fills it).
std::string telaGeometriaJDR()
{
    results::sClicaResultGeo();
    const results::PreenchimentoGeo p = results::fPreencheGeo();
    workflow::UiEdits folha;
    results::sPreencheResultGeo(folha);
    results::sPreencheAbaulamento(folha, gPastas.gSetupJDR[0]);
    std::ostringstream s;
    for (const workflow::UiEdits* e : {&p.edits, static_cast<const workflow::UiEdits*>(&folha)})
        for (const workflow::ControlEdit& c : e->controls)
            if (c.caption)
                s << c.window << "." << c.control << "(" << c.index << ")=" << *c.caption << "\n";
    return s.str();
}

// frmAltCabCar of the rack and pinion, its last step: OK computes the
// pair's geometry, and a geometry that fails ("Não é possível calcular essa
// geometria.") takes the pair back to its tooth-height step with Save
// disabled: the walk goes no further (no rack diameter mends it).
Passo diametroCremalheira()
{
    Passo p = passoDiametroCremalheira();
    p.recusa = [](const Valores& v) -> std::optional<std::string> {
        const auto estado = gEstado;
        const SaidaGeometria saida = dialogs::provisional([&] {
            gGeo.gDiamCremalheira = static_cast<float>(v[0]);
            return sCalculaGeometria(gGeo.gAnguloHelice, gGeo.gAnguloPressao).saida;
        });
        gEstado = estado;
        if (saida == SaidaGeometria::Completa)
            return std::nullopt;
        return std::string("a geometria do par falha: volta ao passo dos fatores de altura");
    };
    p.falhaDoCalculo = true;
    return p;
}

} // namespace

std::vector<Roteiro> roteirosJDRPar()
{
    std::vector<Roteiro> r;
    {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = 2;
        t.extensao = "jdr";
        t.inicia = [] { iniciaTrem(2); };
        t.passos = {passoRelacao(),    moduloNormal(),       distanciaCentros(),     anguloPressao(),
                    anguloHelice(),    opcaoPar(),           passoFatorKa(),         diametrosUteisCabeca(),
                    passoRaiosCrista(), passoDiametrosPe(),  espessurasPar(),        extensaoContato(),
                    passoQualidade()};
        t.tela = telaGeometriaJDR;
        r.push_back(std::move(t));
    }
    {
        Roteiro t;
        t.modulo = "jdr";
        t.opcao = 6;
        t.extensao = "jdr";
        t.inicia = [] { iniciaTrem(6); };
        t.passos = {distanciaCremalheira(),
                    comSeletor(extensaoContato(), [] { gEstado.gEtapaLargCont = 0; }),
                    anguloPressao(),
                    anguloHelice(),
                    anguloChanfro(),
                    opcaoCremalheira(),
                    deslocamento(),
                    passoFatorKa(),
                    diametrosUteisCabeca(),
                    passoRaiosCrista(),
                    passoDiametrosPe(),
                    espessurasPar(),
                    passoQualidade(),
                    diametroCremalheira()};
        t.tela = telaGeometriaJDR;
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
