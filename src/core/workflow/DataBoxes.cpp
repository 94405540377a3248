// The designs of the data boxes: captions and places of the step buttons and
// value labels, the first label of each step, and what a click does.
#include "core/workflow/DataBoxes.h"

#include <initializer_list>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"

namespace zarv::workflow {

namespace {

constexpr int16_t L = kLeftValor;
constexpr int16_t W1 = kLarguraValor, WL = kLarguraEsquerdo;

// A box on the grid: button i on row i with 0, 1 or 2 value labels beside it.
struct GridRow {
    const char* caption;
    int labels;
};

DataBoxDesign named(const char* window, const char* buttonArray, const char* router)
{
    DataBoxDesign d;
    d.window = window;
    d.buttonArray = buttonArray;
    d.router = router;
    return d;
}

DataBoxDesign grid(const char* window, const char* buttonArray, const char* router,
                   std::initializer_list<GridRow> rows, int16_t disabledOnLoad)
{
    DataBoxDesign d = named(window, buttonArray, router);
    int16_t row = 0;
    for (const GridRow& r : rows) {
        const int16_t top = static_cast<int16_t>(kLinhaCaixa * row++);
        d.buttons.push_back({r.caption, top});
        d.firstLabel.push_back(static_cast<int16_t>(d.labels.size()));
        if (r.labels == 1)
            d.labels.push_back({kLeftValor, top, kLarguraValor});
        else if (r.labels == 2) {
            d.labels.push_back({kLeftValor, top, kLarguraEsquerdo});
            d.labels.push_back({kLeftDireito, top, kLarguraDireito});
        }
    }
    d.disabledOnLoad = disabledOnLoad;
    return d;
}

// Load capacity: the pinion-and-rack system sends buttons 10 and 11 to the
// quality and pinion-teeth steps.
int16_t passoCCC(int button)
{
    if (gPastas.gSetup[19] == "1") {  // line 20
        if (button == 10)
            return 28;
        if (button == 11)
            return 29;
    }
    return static_cast<int16_t>(button);
}

// The fit box hides the status summary of step 13 when an earlier step reopens.
void antesAjuste(int button)
{
    if (button >= 14)
        return;
    UiEdits e;
    for (int p = 1; p <= 13; ++p)
        e.panelVisible(p, false);
    applyEdits(e);
}

std::vector<DataBoxDesign> makeDesigns()
{
    std::vector<DataBoxDesign> all;

    DataBoxDesign ccc = grid("frmCCC", "cmdCCCAltera", "sNavegaCCC",
                             {{"Configuração Inicial do projeto", 1},
                              {"Relação de transmissão", 1},
                              {"Regime de Trab - % equivalente", 1},
                              {"Tipo e Qualidade do material", 2},
                              {"Dureza do material", 2},
                              {"Tensão limite à flexão", 2},
                              {"Pressão de Hertz limite", 2},
                              {"Angulo de perfil normal", 1},
                              {"Módulo normal", 1},
                              {"Angulo de hélice", 1},
                              {"Distância entre centros / Qualid", 1},
                              {"Número de dentes", 2},
                              {"Fator de deslocamento de perfil", 2},
                              {"Fator de altura do dente", 2},
                              {"Raio da crista da ferramenta", 2},
                              {"Diâmetro de pé", 2},
                              {"Espessura circ normal do dente", 2},
                              {"Extensão de contato", 1},
                              {"Largura efetiva dos dentes", 2},
                              {"Fator de aplicação", 1},
                              {"Arranjo físico / Dist Mancais / S", 1},
                              {"Diâmetro do eixo da roda 1", 1},
                              {"Diâmetro interno do aro", 2},
                              {"Temperatura máxima das rodas", 1},
                              {"Viscos do lubrificante e modo", 1},
                              {"Rugosidade média dos flancos", 1},
                              {"Rugosidade do pé do dente", 2},
                              {"Vida útil nominal requerida", 1}},
                             28);
    ccc.title = " Caixa de Dados";
    ccc.stepOfButton = passoCCC;
    ccc.unloadOnClick = {"frmDiagrama"};
    ccc.dropsDrawing = true;
    all.push_back(std::move(ccc));

    // Complete geometry: the design layout of its window.
    DataBoxDesign cgc = named("frmCGC", "cmdCGCAltera", "sNavegaCGC");
    cgc.buttons = {
        {"Configurações iniciais", 0},
        {"Número de dentes", 252},
        {"Angulo de perfil normal", 507},
        {"Módulo normal", 762},
        {"Angulo de hélice", 1017},
        {"Fator de deslocamento de perfil", 1272},
        {"Fator de altura do dente", 1527},
        {"Diâmetro de início do chanfro", 1782},
        {"Raio da crista da ferramenta", 2034},
        {"Diâmetro de pé", 2286},
        {"Espessura circ normal do dente", 2538},
        {"Extensão de contato", 2790},
        {"Qualidade do dentado", 3048},
    };
    cgc.labels = {
        {L, 0, W1},        {L, 252, WL},       {3207, 252, 720},   {L, 507, W1},       {L, 762, W1},
        {L, 1017, W1},     {L, 1272, WL},      {3207, 1272, 720},  {L, 1527, WL},      {3207, 1527, 720},
        {2472, 1782, 720}, {3204, 1782, 720},  {2472, 2034, 720},  {3204, 2034, 720},  {2472, 2286, 720},
        {3204, 2286, 720}, {2472, 2538, 720},  {3204, 2538, 720},  {2472, 2790, 1452}, {2472, 3048, 1452},
    };
    cgc.firstLabel = {0, 1, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19};
    cgc.disabledOnLoad = 12;
    cgc.dropsDrawing = true;
    all.push_back(std::move(cgc));

    all.push_back(grid("frmDCE", "cmdDCEAltera", "sNavegaDC",
                       {{"Configurações iniciais", 1},
                        {"No. de dentes » roda \\ shaving", 2},
                        {"Angulo de perfil normal", 1},
                        {"Módulo normal", 1},
                        {"Angulo de hélice da roda", 1},
                        {"Angulo de hélice do shaving", 1},
                        {"Dimensão M e DM da roda", 2},
                        {"Dimensão M e DM do shaving", 2},
                        {"Diâm para calcular o conjugado", 1}},
                       9));
    all.push_back(grid("frmA", "cmdAAltera", "sNavegaA",
                       {{"Configurações iniciais", 1},
                        {"Número de dentes", 2},
                        {"Angulo de perfil normal", 1},
                        {"Módulo normal", 1},
                        {"Angulo de hélice", 1},
                        {"Fator de deslocamento de perfil", 2}},
                       6));
    DataBoxDesign recobrim = grid("frmRecobrim", "cmdRecobrimAltera", "sNavegaRecobrim",
                                  {{"Número de dentes", 2},
                                   {"Módulo normal", 1},
                                   {"Angulo de hélice", 1},
                                   {"Angulo de perfil normal", 1},
                                   {"Fator de deslocamento de perfil", 2},
                                   {"Diâmetro de início do chanfro", 2},
                                   {"Extensão de contato", 1}},
                                  7);
    recobrim.disablesSave = false;
    all.push_back(std::move(recobrim));

    DataBoxDesign ajuste = grid("frmAjuste", "cmdAjusteAltera", "sNavegaAjuste",
                                {{"Número de dentes", 2},
                                 {"Módulo normal", 1},
                                 {"Angulo de hélice", 1},
                                 {"Angulo de perfil normal", 1},
                                 {"Fator de deslocamento de perfil", 2},
                                 {"Distância entre centros", 1},
                                 {"Extensão de contato", 1},
                                 {"Distância entre mancais", 1},
                                 {"Qualidade do dentado", 1},
                                 {"Erro de cruzamento dos eixos", 1},
                                 {"Excentricidade dos mancais", 1},
                                 {"Elasticidade do conjunto", 1},
                                 {"Temperatura máx das rodas", 1},
                                 {"Influências térmicas", 1},
                                 {"Afastamentos e tolerâncias", 1}},
                                15);
    ajuste.beforeRouter = antesAjuste;
    all.push_back(std::move(ajuste));
    all.push_back(grid("frmJogo", "cmdJogoAltera", "sNavegaJogo",
                       {{"Número de dentes", 2},
                        {"Módulo normal", 1},
                        {"Angulo de hélice", 1},
                        {"Angulo de perfil normal", 1},
                        {"Fator de deslocamento de perfil", 2},
                        {"Distância entre centros", 2},
                        {"Extensão de contato", 1},
                        {"Distância entre mancais", 1},
                        {"Qualidade do dentado", 1},
                        {"Erro de cruzamento dos eixos", 1},
                        {"Excentricidade dos mancais", 1},
                        {"Elasticidade do conjunto", 1},
                        {"Temperatura máx das rodas", 1},
                        {"Influências térmicas", 1},
                        {"Espessura circ normal da roda 1", 2},
                        {"Espessura circ normal da roda 2", 2}},
                       16));
    all.push_back(grid("frmDes", "cmdDesAltera", "sNavegaDes",
                       {{"Número de dentes", 1},
                        {"Módulo normal", 1},
                        {"Angulo de perfil normal", 1},
                        {"Ângulo do flanco do caracol", 1},
                        {"Angulo de hélice", 1},
                        {"Espessura circ normal do dente", 1},
                        {"Diâmetro de cabeça", 1},
                        {"Diâmetro de início do chanfro", 1},
                        {"Diâmetro de pé", 1},
                        {"Raio da crista da ferramenta", 1}},
                       10));
    return all;
}

const std::vector<DataBoxDesign>& designs()
{
    static const std::vector<DataBoxDesign> all = makeDesigns();
    return all;
}

} // namespace

const DataBoxDesign* dataBoxDesign(const std::string& window)
{
    for (const DataBoxDesign& d : designs())
        if (window == d.window)
            return &d;
    return nullptr;
}

std::vector<const DataBoxDesign*> dataBoxDesigns()
{
    std::vector<const DataBoxDesign*> out;
    for (const DataBoxDesign& d : designs())
        out.push_back(&d);
    return out;
}

int16_t fPassoBotaoW(int opcao, int button)
{
    static constexpr int16_t kPassos[4][9] = {
        {0, 1, 3, 4, 2, 9, 5, 12, 6},
        {0, 1, 3, 4, 2, 9, 8, 6, -1},
        {0, 1, 3, 4, 2, 9, 11, 10, 6},
        {0, 1, 3, 4, 2, 9, 7, 13, 6},
    };
    if (opcao < 0 || opcao > 3 || button < 0 || button > 8)
        return -1;
    return kPassos[opcao][button];
}

int16_t fPassoBotaoM(int opcao, int button)
{
    // The rack (option 4) hides buttons 1, 3 and 7.
    static constexpr int16_t kRack[9] = {0, -1, 1, -1, 2, 3, 4, -1, 5};
    if (opcao == 4)
        return button >= 0 && button <= 8 ? kRack[button] : -1;
    return fPassoBotaoW(opcao, button);  // options 0 to 3 number their steps as the span module
}

int16_t fPassoBotaoTempo(int operacao, int tipoAvanco, int direcaoMesa, int button)
{
    static constexpr int16_t kAxial[] = {0, 1, 2, 4, 5, 6, 8, 10, 12, 13};
    static constexpr int16_t kRadial[] = {0, 1, 2, 4, 5, 9, 11, 13};
    static constexpr int16_t kTangencial[] = {0, 1, 2, 4, 5, 9, 11, 18, 13};
    static constexpr int16_t kShaping[] = {0, 1, 2, 3, 6, 15, 17, 8, 8, 10, 12, 13};
    static constexpr int16_t kDiagonal[] = {0, 1, 7, 3, 14, 5, 18, 16, 9, 13};
    static constexpr int16_t kLongitudinal[] = {0, 1, 7, 3, 14, 5, 18, 9, 13};
    static constexpr int16_t kTransversal[] = {0, 6, 3, 14, 18, 9, 13};
    auto pick = [button](const auto& table) -> int16_t {
        return button >= 0 && button < static_cast<int>(std::size(table)) ? table[button] : int16_t(-1);
    };
    switch (operacao) {
    case 0:
        return tipoAvanco == 0 ? pick(kAxial) : tipoAvanco == 1 ? pick(kRadial)
                                              : tipoAvanco == 2 ? pick(kTangencial) : int16_t(-1);
    case 1: return pick(kShaping);
    case 2:
        return direcaoMesa == 0 ? pick(kDiagonal) : direcaoMesa == 1 ? pick(kLongitudinal)
                                                : direcaoMesa == 2 ? pick(kTransversal) : int16_t(-1);
    default: return -1;
    }
}

int16_t fPassoDoBotao(const DataBoxDesign& box, int button)
{
    return box.stepOfButton ? box.stepOfButton(button) : static_cast<int16_t>(button);
}

void sCliqueCaixaDados(const DataBoxDesign& box, int button)
{
    const int nButtons = static_cast<int>(box.buttons.size());
    const int nLabels = static_cast<int>(box.labels.size());
    if (button < 0 || button >= nButtons)
        return;
    for (const char* w : box.unloadOnClick)
        platform::windows().unload(w);

    UiEdits disable;
    for (int i = button; i < nButtons; ++i)
        disable.enabled(box.window, box.buttonArray, i, false);
    applyEdits(disable);
    if (box.disablesSave)
        sDesabilitaSalvar();
    if (box.beforeRouter)
        box.beforeRouter(button);

    const int16_t step = fPassoDoBotao(box, button);
    const RouterSpec* router = box.router ? routerByName(box.router) : routerOfCurrentModule();
    if (router)
        runRouter(*router, step);

    UiEdits clear;
    const int first = button < static_cast<int>(box.firstLabel.size()) ? box.firstLabel[button] : button;
    for (int i = first; i < nLabels; ++i)
        clear.caption(box.window, "lblCxDados", i, "");
    applyEdits(clear);
    if (box.dropsDrawing)
        gEstado.gPedidoDesenho = 0;
}

} // namespace zarv::workflow
