// frmDFuncao: the menu of the diameter module: fourteen diameters, each with
// its symbol and picture; the data box follows the option at once.
#include <QPushButton>
#include <algorithm>

#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// Offers fourteen diameters as rows of picture, symbol and option, and passes the chosen index to
// the module configuration. Selecting a row immediately updates the module's selection and the
// help topic. OK, or a double click on an option, turns the index into a step number, unloads the
// window and sends that step to the sNavegaD router. The row index is shared by the symbols,
// captions, help topics and picture files, so these must stay in the same order.
class FrmDFuncao : public ConfigWindow {
public:
    FrmDFuncao() : ConfigWindow("frmDFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Menú de diâmetros"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraDOpcoes", -1, " Opções", 120, 100, 7300, 5250},
            {ControlKind::Button, "cmdDFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDCancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        // Rows are 350 twips apart: row 13 starts at 280 + 350 * 13 = 4830 and ends at 5110,
        // within the frame height of 5250.
        for (int i = 0; i < 14; ++i) {
            const int top = 280 + 350 * i;
            s.push_back({ControlKind::Image, "Image1", i, "", 120, top, 300, 280, "fraDOpcoes"});
            s.push_back({ControlKind::Label, "Label1", i, modules::kDSimbolos[i], 480, top, 700, 280, "fraDOpcoes"});
            s.push_back({ControlKind::Option, "optDOpcoes", i, modules::kDOpcoes[i], 1250, top, 5900, 280, "fraDOpcoes"});
        }
        buildControls(s);
        setConfirm([this] { ok(); });
        for (int i = 0; i < 14; ++i) {
            QRadioButton* o = option("optDOpcoes", i);
            linkToOption(label("Image1", i), o);
            linkToOption(label("Label1", i), o);
            confirmOnDoubleClick(o);
            // The row index is captured by value, since the handler runs long after the loop has
            // ended.
            onSelected(o, [this, i] {
                modules::sSelecionaDiametro(i);
                setHelpTopic(modules::kDAjuda[static_cast<std::size_t>(i)]);
            });
        }
        onClick(button("cmdDFuncao"), [this] { ok(); });
        onClick(button("cmdDCancela"), [this] { abandonModule("frmD", 14); });
        // Enter confirms the diameter chosen, Esc goes back as "&Voltar".
        setDefaultAndCancel(button("cmdDFuncao"), button("cmdDCancela"));
    }

protected:
    void onLoad() override
    {
        for (int i = 0; i < 14; ++i)
            showPicture(label("Image1", i), "MenuD" + std::to_string(i) + ".bmp");
        placeWindow(button("cmdDFuncao"), button("cmdDCancela"));
        const int k = modules::fOpcaoDiametros();
        option("optDOpcoes", k)->setChecked(true);
        // Help topic and selection are set explicitly, because checking an option that is already
        // checked changes nothing and would not run its handler.
        setHelpTopic(modules::kDAjuda[static_cast<std::size_t>(k)]);
        modules::sSelecionaDiametro(k);
    }

private:
    void ok()
    {
        const int op = std::max(0, selected("optDOpcoes", 14));
        // The step is kept in a local variable, so the router call after the unload needs nothing
        // from the window.
        const int passo = modules::sOkDFuncao(op);
        WindowRegistry::instance().unload("frmDFuncao");
        links::callRouter("sNavegaD", passo);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDFuncao", FrmDFuncao);

} // namespace zarv::ui
