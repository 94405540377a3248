// frmDeslocFuncao: the menu of the profile-shift module: seven ways of
// computing profile-shift coefficients; the data box follows the option.
#include <QPushButton>
#include <QRadioButton>

#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// Presents seven ways of computing profile-shift coefficients and forwards the chosen one to the
// module configuration. Construction builds the rows and breaks long captions in two, loading asks
// the module for its initial layout, and activation restores the stored option. A selection is
// reported to the module at once, while OK or a double click asks it for the next step, which goes
// to the sNavegaDesloc router unless it is negative.
class FrmDeslocFuncao : public ConfigWindow {
public:
    FrmDeslocFuncao() : ConfigWindow("frmDeslocFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Menú de Deslocamentos do perfil"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraDOpcoes", 17, " Opções", 120, 100, 7300, 5000},
            {ControlKind::Button, "cmdDeslocFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDeslocCancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 7; ++i) {
            const int top = 300 + 680 * i;
            // The frame carries index 17, so its children must give that index as well as the
            // frame's name to find their parent.
            s.push_back({ControlKind::Image, "Image1", i, "", 120, top, 300, 280, "fraDOpcoes", 17});
            s.push_back({ControlKind::Option, "optDeslocOpcoes", i, modules::kDeslocOpcoes[i], 480, top, 6650, 560,
                         "fraDOpcoes", 17});
        }
        buildControls(s);
        // A caption longer than its option runs on to the option's second line.
        for (int i = 0; i < 7; ++i) {
            QRadioButton* o = option("optDeslocOpcoes", i);
            const QString texto = o->text();
            const int livre = o->width() - 24;  // the indicator and its spacing
            if (o->fontMetrics().horizontalAdvance(texto) <= livre)
                continue;
            int quebra = texto.lastIndexOf(' ');
            // Moves the break left, one space at a time, until the text before it fits. If "aaa
            // bbb ccc" is too wide but "aaa bbb" fits, the first break tried, at 7, is kept and
            // the caption becomes "aaa bbb" over "ccc". The test for quebra > 0 also keeps the
            // next search from starting at a negative position, which Qt counts from the end of
            // the string.
            while (quebra > 0 && o->fontMetrics().horizontalAdvance(texto.left(quebra)) > livre)
                quebra = texto.lastIndexOf(' ', quebra - 1);
            // Without a usable space the caption stays on one line.
            if (quebra > 0)
                o->setText(texto.left(quebra) + '\n' + texto.mid(quebra + 1));
        }
        setConfirm([this] { ok(); });
        for (int i = 0; i < 7; ++i) {
            QRadioButton* o = option("optDeslocOpcoes", i);
            linkToOption(label("Image1", i), o);
            confirmOnDoubleClick(o);
            onSelected(o, [i] { modules::sSelecionaDesloc(i); });
        }
        onClick(button("cmdDeslocFuncao"), [this] { ok(); });
        onClick(button("cmdDeslocCancela"), [this] { abandonModule("frmDesloc", 16); });
        // Enter confirms the option chosen, Esc goes back as "&Voltar".
        setDefaultAndCancel(button("cmdDeslocFuncao"), button("cmdDeslocCancela"));
    }

protected:
    void onLoad() override
    {
        for (int i = 0; i < 7; ++i)
            showPicture(label("Image1", i), "MenuDesloc" + std::to_string(i) + ".bmp");
        placeWindow(button("cmdDeslocFuncao"), button("cmdDeslocCancela"));
        modules::sLayoutInicialDesloc();
    }

    void onActivate() override
    {
        // Selecting the stored option runs its click only when it changes the selection.
        QRadioButton* o = option("optDeslocOpcoes", modules::fOpcaoDesloc());
        if (!o->isChecked())
            o->setChecked(true);
    }

private:
    void ok()
    {
        const int op = selected("optDeslocOpcoes", 7);
        const int passo = modules::sOkDeslocFuncao(op);
        WindowRegistry::instance().unload("frmDeslocFuncao");
        // A negative step means there is nothing to navigate to; the window has been unloaded by
        // then all the same.
        if (passo >= 0)
            links::callRouter("sNavegaDesloc", passo);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDeslocFuncao", FrmDeslocFuncao);

} // namespace zarv::ui
