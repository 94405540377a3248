// frmDCfuncao: the initial configuration of the conjugate-diameter module:
// which conjugate is sought and how the thickness of the wheel and of the
// shaving cutter is given.
#include <QPushButton>

#include <algorithm>

#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// Shows one choice of conjugate and two three-way choices, one for the wheel and one for the
// shaving cutter, and hands them to the conjugate module. The constructor builds and wires the
// controls, loading adds pictures and placement, and activation checks the options stored in the
// module configuration. OK writes the three indexes back, unloads the window and calls the
// sNavegaDC router with step 1; "&Voltar" abandons the module.
class FrmDCfuncao : public ConfigWindow {
public:
    FrmDCfuncao() : ConfigWindow("frmDCfuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais "));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraDCFuncaoOpc", -1, "Calcular conjugado", 120, 100, 7300, 1100},
            {ControlKind::Frame, "fraFuncaoRoda", -1, "Roda » Função da...", 120, 1350, 3600, 1450},
            {ControlKind::Frame, "fraDCFuncaoFerram", -1, "Shaving » Função da...", 3820, 1350, 3600, 1450},
            {ControlKind::Button, "cmdDCOK", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDCVoltar", -1, "&Voltar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 2; ++i) {
            s.push_back({ControlKind::Image, "imgAGMFuncao", i, "", 120, 300 + 360 * i, 300, 280, "fraDCFuncaoOpc"});
            s.push_back({ControlKind::Option, "optDCOpcao", i, modules::kDCOpcao[i], 480, 300 + 360 * i, 6600, 280,
                         "fraDCFuncaoOpc"});
        }
        // Row tops are 300, 660 and 1020, so the last row ends at 1300, inside the frame height of
        // 1450. Both frames use the same child coordinates because these count from the frame's
        // own corner.
        for (int i = 0; i < 3; ++i) {
            s.push_back({ControlKind::Image, "imgCGCFuncaoR", i, "", 120, 300 + 360 * i, 300, 280, "fraFuncaoRoda"});
            s.push_back({ControlKind::Option, "optDCFuncaoR", i, modules::kDCFuncao[i], 480, 300 + 360 * i, 3000, 280,
                         "fraFuncaoRoda"});
            s.push_back({ControlKind::Image, "imgCGCFuncaoS", i, "", 120, 300 + 360 * i, 300, 280, "fraDCFuncaoFerram"});
            s.push_back({ControlKind::Option, "optDCFuncaoS", i, modules::kDCFuncao[i], 480, 300 + 360 * i, 3000, 280,
                         "fraDCFuncaoFerram"});
        }
        // The controls exist only from here on, so the linking and click wiring below must come
        // after it.
        buildControls(s);
        for (int i = 0; i < 2; ++i)
            linkToOption(label("imgAGMFuncao", i), option("optDCOpcao", i));
        for (int i = 0; i < 3; ++i) {
            linkToOption(label("imgCGCFuncaoR", i), option("optDCFuncaoR", i));
            linkToOption(label("imgCGCFuncaoS", i), option("optDCFuncaoS", i));
        }
        onClick(button("cmdDCOK"), [this] { ok(); });
        onClick(button("cmdDCVoltar"), [this] { abandonModule("frmDCE", 12); });
        // Enter confirms the configuration, Esc goes back as "&Voltar".
        setDefaultAndCancel(button("cmdDCOK"), button("cmdDCVoltar"));
    }

protected:
    void onLoad() override
    {
        for (int i = 0; i < 2; ++i)
            showPicture(label("imgAGMFuncao", i), "MenuDC" + std::to_string(i) + ".bmp");
        for (int i = 0; i < 3; ++i) {
            showPicture(label("imgCGCFuncaoR", i), "MenuFuncao" + std::to_string(i) + ".bmp");
            showPicture(label("imgCGCFuncaoS", i), "MenuFuncao" + std::to_string(i) + ".bmp");
        }
        placeWindow(button("cmdDCOK"), button("cmdDCVoltar"));
        // Runs after placeWindow because it reads the x that OK was given there. The button then
        // stands in the same column as OK, from 472 to 97 twips above gPosicaoBotoes.
        setControlTwips(button("cmdDCVoltar"), twips(button("cmdDCOK")->x()), gLayoutJan.gPosicaoBotoes - 472, 1212, 375);
    }

    // Activation rereads the stored choice, so a selection changed but not confirmed with OK is
    // replaced when the window is activated again.
    void onActivate() override
    {
        const modules::EscolhaDC e = modules::fEscolhaDC();
        option("optDCOpcao", e.opcao)->setChecked(true);
        option("optDCFuncaoR", e.funcaoRoda)->setChecked(true);
        option("optDCFuncaoS", e.funcaoShaving)->setChecked(true);
    }

private:
    void ok()
    {
        modules::EscolhaDC e;
        e.opcao = selected("optDCOpcao", 2) == 1 ? 1 : 0;
        // The clamp turns a negative index into 0, the first option; the line above likewise maps
        // anything but 1 to 0.
        e.funcaoRoda = std::max(0, selected("optDCFuncaoR", 3));
        e.funcaoShaving = std::max(0, selected("optDCFuncaoS", 3));
        // The choice is stored before the router runs, so the next step can already read it.
        modules::sOkDCfuncao(e);
        WindowRegistry::instance().unload("frmDCfuncao");
        links::callRouter("sNavegaDC", 1);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDCfuncao", FrmDCfuncao);

} // namespace zarv::ui
