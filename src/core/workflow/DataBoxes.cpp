// The designs of the data boxes: captions and places of the step buttons and
// value labels, the first label of each step, and what a click does.
#include "core/workflow/DataBoxes.h"

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"

namespace zarv::workflow {

namespace {

constexpr int16_t L = kLeftValor, R = kLeftDireito;
constexpr int16_t W1 = kLarguraValor, WL = kLarguraEsquerdo, WR = kLarguraDireito;

// Complete geometry ("cgc"): the design layout of its window.
constexpr DataBoxButton kCGCButtons[] = {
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
constexpr DataBoxLabel kCGCLabels[] = {
    {L, 0, W1},        {L, 252, WL},       {3207, 252, 720},   {L, 507, W1},       {L, 762, W1},
    {L, 1017, W1},     {L, 1272, WL},      {3207, 1272, 720},  {L, 1527, WL},      {3207, 1527, 720},
    {2472, 1782, 720}, {3204, 1782, 720},  {2472, 2034, 720},  {3204, 2034, 720},  {2472, 2286, 720},
    {3204, 2286, 720}, {2472, 2538, 720},  {3204, 2538, 720},  {2472, 2790, 1452}, {2472, 3048, 1452},
};
constexpr int16_t kCGCFirst[] = {0, 1, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 19};

constexpr DataBoxDesign kCGC{"frmCGC", "cmdCGCAltera", "sNavegaCGC", kCGCButtons, kCGCLabels, kCGCFirst, 12};

constexpr const DataBoxDesign* kAll[] = {&kCGC};

} // namespace

const DataBoxDesign* dataBoxDesign(const std::string& window)
{
    for (const DataBoxDesign* d : kAll)
        if (window == d->window)
            return d;
    return nullptr;
}

std::vector<const DataBoxDesign*> dataBoxDesigns() { return {std::begin(kAll), std::end(kAll)}; }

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
    sDesabilitaSalvar();

    const int16_t step = fPassoDoBotao(box, button);
    const RouterSpec* router = box.router ? routerByName(box.router) : routerOfCurrentModule();
    if (router)
        runRouter(*router, step);

    UiEdits clear;
    const int first = button < static_cast<int>(box.firstLabel.size()) ? box.firstLabel[button] : button;
    for (int i = first; i < nLabels; ++i)
        clear.caption(box.window, "lblCxDados", i, "");
    applyEdits(clear);
    gEstado.gPedidoDesenho = 0;
}

} // namespace zarv::workflow
