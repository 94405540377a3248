// The step scripts of the tooth-tolerance module ("tol"): for each function
// group of its first window (frmTOLFuncao), the steps of its data box frmTOL
// in their order, each value offered by the dialog's own limits and
// suggestion, and each OK through the core function the dialog calls (see
// StepScripts.h).
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/SetupFiles.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/tolerances/ToleranceModule.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/ProvisionalState.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

namespace {

using namespace comuns;

// frmTOLFuncao: the function group is the script's option; the test group
// (its options A, B, C) and the master wheel's quality (the bar from 1 to 4)
// are chosen, "&Padrão" (the setup file's default lines) their suggestion.
// OK writes the three lines, the status panels and the data box reset with
// step 0 enabled.
Passo configuracao(int grupoFuncao)
{
    Passo p;
    p.janela = "frmTOLFuncao";
    p.nomes = {"grupo de ensaio", "qualidade master"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const auto padrao = app::fSetupPadrao(app::ArraySetup::TOL);
        Oferta o = i == 0 ? escolha(0, 2) : escolha(1, 4);
        o.sugestao = num::parseNumber(padrao[i == 0 ? 1u : 2u]);
        return o;
    };
    p.ok = [grupoFuncao](const Valores& v, const std::vector<bool>&) {
        // The master's label shows the bar's position in the mask "0".
        sGravaSetupTOL(grupoFuncao, static_cast<int>(v[0]), std::to_string(static_cast<int>(v[1])));
        workflow::applyEdits(fEdicoesCaixaTOL());
    };
    return p;
}

// frmDiamContr: the start of the inspection at the root, then its end at the
// tip, whose limits follow from the start accepted (the end box's focus
// estimates wheel 1's shift from it).
Passo diametrosControle()
{
    Passo p;
    p.janela = "frmDiamContr";
    p.nomes = {"dMf", "dMa"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const std::optional<double> inicio = i == 0 ? std::nullopt : std::optional<double>(v[0]);
        const auto l = dialogs::provisional([&] { return fLimitesInspecao(i, inicio); });
        if (!l)
            return std::nullopt;
        // The range check reads the limits as shown ("###0.0", "###0.000").
        Oferta o = mostrada(l->textoInferior, l->textoSuperior, 3);
        if (i == 1)
            o.alterar = kAlterarFimInspecao;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        fLimitesInspecao(1, v[0]);  // the end box's focus, before OK
        sGravaDiamControle(v[0], v[1]);
    };
    return p;
}

// frmResTol as its activation and loading fill it: the master's quality,
// then each row's family label, icon and value, and the check boxes.
std::string telaTol()
{
    sAtivaResTol();
    const JanelaDesvios j = fPreencheJanelaDesvios();
    std::string s;
    for (bool m : j.textos.marcas)
        s += m ? "[x]" : "[ ]";
    s += "\n";
    for (std::size_t r = 0; r < j.familias.size(); ++r)
        s += j.familias[r] + "|" + j.icones[r] + "|" + j.textos.roda1[r] + "\n";
    return s;
}

} // namespace

std::vector<Roteiro> roteirosTol()
{
    // The options of the frame "Grupo de Função".
    static const char* const kGrupos[] = {"L", "T", "N", "G"};
    std::vector<Roteiro> r;
    for (int grupo = 0; grupo < 4; ++grupo) {
        Roteiro t;
        t.modulo = "tol";
        t.opcao = grupo;
        t.variante = std::string("grupo de função ") + kGrupos[grupo];
        t.extensao = "tol";
        t.inicia = [] { botaoDoModulo("tol"); };
        // The steps 0 to 7 of sNavegaTOL.
        t.passos = {configuracao(grupo), numeroDentes(),      anguloPressao(), moduloNormal(),
                    anguloHelice(),      diametrosControle(), passoLargura(),  passoQualidade()};
        t.tela = telaTol;
        r.push_back(std::move(t));
    }
    return r;
}

} // namespace zarv::test::roteiros
