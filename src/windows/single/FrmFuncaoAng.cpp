// frmFuncaoAng: the calculation option of the angle module (which data the
// angle is computed from) and the transmission type of the profile-shift
// module; one of its three frames is shown.
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>

#include "core/single/ModuleConfig.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// Asks one question out of three, depending on the layout the module returns: the transmission
// type, or one of two sets of data for the angle calculation. The three frames are built on the
// same spot; loading shows the one that applies, adapts its texts and checks the proposed option.
// The layout is kept in layout_, because OK needs it to know which group of options to read. OK
// then gets the next router and step from the module, calls it and lets the module conclude, while
// "&Voltar" returns to the menu of the current module.
class FrmFuncaoAng : public ConfigWindow {
public:
    FrmFuncaoAng() : ConfigWindow("frmFuncaoAng")
    {
        setWindowTitle(QString::fromUtf8(" Opção de cálculo"));
        // The frames share the origin 120, 120 and would cover one another if more than one were
        // visible.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraTipo", -1, "Tipo de transmissão", 120, 120, 7300, 1150},
            {ControlKind::Option, "optDeslocTipo", 0, "Para mais lento ou 1:1", 480, 300, 6600, 280, "fraTipo"},
            {ControlKind::Option, "optDeslocTipo", 1, "Para mais veloz", 480, 660, 6600, 280, "fraTipo"},
            {ControlKind::Image, "Image3", -1, "", 120, 300, 300, 280, "fraTipo"},
            {ControlKind::Image, "Image4", -1, "", 120, 660, 300, 280, "fraTipo"},
            {ControlKind::Frame, "fraOpcaoAT", -1, "Função de...", 120, 120, 7300, 1150},
            {ControlKind::Option, "optFuncaoAT", 0, "Ângulo de perfil normal", 480, 300, 6600, 280, "fraOpcaoAT"},
            {ControlKind::Option, "optFuncaoAT", 1, "&Involuta do ângulo de perfil frontal", 480, 660, 6600, 280,
             "fraOpcaoAT"},
            {ControlKind::Image, "imgAngulo", 0, "", 120, 300, 300, 280, "fraOpcaoAT"},
            {ControlKind::Image, "imgAngulo", 1, "", 120, 660, 300, 280, "fraOpcaoAT"},
            {ControlKind::Frame, "fraFuncaoAWT", -1, "Função de...", 120, 120, 7300, 1500},
            {ControlKind::Button, "cmdAngFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAngCancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        static const char* const kAWT[3] = {"x1 &e x2", "&x1 + x2", "&Distância entre centros"};
        for (int i = 0; i < 3; ++i) {
            s.push_back({ControlKind::Option, "optFuncaoAWT", i, kAWT[i], 480, 300 + 360 * i, 6600, 280, "fraFuncaoAWT"});
            s.push_back({ControlKind::Image, "imgCGCFuncao", i, "", 120, 300 + 360 * i, 300, 280, "fraFuncaoAWT"});
        }
        buildControls(s);
        setConfirm([this] { ok(); });
        for (int i = 0; i < 2; ++i) {
            linkToOption(label("imgAngulo", i), option("optFuncaoAT", i));
            confirmOnDoubleClick(option("optFuncaoAT", i));
            confirmOnDoubleClick(option("optDeslocTipo", i));
            // Options of this group set the help context themselves, except when gOpcaoAngulos is
            // 3, where the context already in force is left alone.
            onSelected(option("optFuncaoAT", i), [i] {
                if (gOpcoes.gOpcaoAngulos != 3)
                    gEstado.gContextoAjuda = i == 0 ? 4900 : 18200;
                modules::sSelecionaFuncaoAng(i);
            });
        }
        // The pictures of the transmission types confirm the type chosen.
        confirmOnClick(label("Image3"));
        confirmOnClick(label("Image4"));
        for (int i = 0; i < 3; ++i) {
            linkToOption(label("imgCGCFuncao", i), option("optFuncaoAWT", i));
            confirmOnDoubleClick(option("optFuncaoAWT", i));
            onSelected(option("optFuncaoAWT", i), [i] { modules::sSelecionaFuncaoAng(i); });
        }
        onClick(button("cmdAngFuncao"), [this] { ok(); });
        onClick(button("cmdAngCancela"), [this] { voltar(); });
        // Only the default button is set here; this constructor gives "&Voltar" no cancel role.
        setDefaultButton(button("cmdAngFuncao"));  // Enter confirms the choice
    }

protected:
    void onLoad() override
    {
        placeWindow(button("cmdAngFuncao"), button("cmdAngCancela"));
        const modules::LayoutFuncaoAng l = modules::fLayoutFuncaoAng();
        // Must be stored before OK can be pressed, as escolha() picks its option group from it.
        layout_ = l;
        frame("fraTipo")->setVisible(l.quadro == modules::QuadroFuncaoAng::Tipo);
        frame("fraOpcaoAT")->setVisible(l.quadro == modules::QuadroFuncaoAng::OpcaoAT);
        frame("fraFuncaoAWT")->setVisible(l.quadro == modules::QuadroFuncaoAng::FuncaoAWT);
        // The same two options serve a second question, correct or approximate base diameter, so
        // title, captions and both pictures are replaced while the indexes 0 and 1 stay the same.
        if (l.baseDiametro) {
            frame("fraOpcaoAT")->setTitle(QString::fromUtf8("Medido sobre..."));
            option("optFuncaoAT", 0)->setText(QString::fromUtf8("Diâmetro de base correto"));
            option("optFuncaoAT", 1)->setText(QString::fromUtf8("Diâmetro de base aproximado"));
            workflow::UiEdits e;
            e.picture("frmFuncaoAng", "imgAngulo", 0, platform::joinPath(gPastas.gPastaImagens, "DiamBaseC.ico"));
            e.picture("frmFuncaoAng", "imgAngulo", 1, platform::joinPath(gPastas.gPastaImagens, "DiamBaseA.ico"));
            applyOwnEdits(*this, e);
        }
        switch (l.quadro) {
        case modules::QuadroFuncaoAng::Tipo: option("optDeslocTipo", l.escolha)->setChecked(true); break;
        case modules::QuadroFuncaoAng::OpcaoAT: option("optFuncaoAT", l.escolha)->setChecked(true); break;
        case modules::QuadroFuncaoAng::FuncaoAWT: option("optFuncaoAWT", l.escolha)->setChecked(true); break;
        }
        // Written after the option is checked, because the selection handler may have set the help
        // context too and the module's answer has to be the final one.
        gEstado.gContextoAjuda = modules::fAjudaFuncaoAng(option("optFuncaoAT", 0)->isChecked());
    }

private:
    // Reads only the group of the visible frame, since the hidden groups may hold unrelated
    // states. In the two-option groups, anything but option 0 checked gives 1; the three-option
    // group gives 0 to 2, with a negative index raised to 0.
    int escolha() const
    {
        switch (layout_.quadro) {
        case modules::QuadroFuncaoAng::Tipo: return option("optDeslocTipo", 0)->isChecked() ? 0 : 1;
        case modules::QuadroFuncaoAng::OpcaoAT: return option("optFuncaoAT", 0)->isChecked() ? 0 : 1;
        case modules::QuadroFuncaoAng::FuncaoAWT: return std::max(0, selected("optFuncaoAWT", 3));
        }
        return 0;
    }

    void ok()
    {
        // The choice is read before the router is called, so both module calls work with the same
        // value whatever the navigation does to the windows.
        const int e = escolha();
        const modules::ProximoPasso p = modules::sOkFuncaoAng(e);
        links::callRouter(p.router, p.step);
        // Concluding comes after the router call, and this method does not unload the window
        // itself.
        modules::sConcluiFuncaoAng(e);
    }

    void voltar()
    {
        // The module is read before the unload, which fixes the destination: "Angulos" goes back
        // to frmAngFuncao, any other module to frmDeslocFuncao.
        const bool angulos = gModulo == "Angulos";
        WindowRegistry::instance().unload("frmFuncaoAng");
        WindowRegistry::instance().show(angulos ? "frmAngFuncao" : "frmDeslocFuncao");
    }

    modules::LayoutFuncaoAng layout_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmFuncaoAng", FrmFuncaoAng);

} // namespace zarv::ui
