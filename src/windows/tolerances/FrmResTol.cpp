// frmResTol: the permitted gear deviations of the tooth-tolerance module, one
// row per deviation with its family label and icon, the combination of the
// composite rows with the master wheel, and the buttons of the tolerance
// families and of the involute-profile limit patterns.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/DeviationWindow.h"

namespace zarv::ui {

namespace {

// The columns stand a little further right than the design's twips, so that
// the longest captions fit the program font.
constexpr DeviationColumns kColunas{3600, 3760, 4180, 4760, 5520, 5900, -1, 800};

class FrmResTol : public Window {
public:
    FrmResTol() : Window("frmResTol")
    {
        setWindowTitle(QString::fromUtf8(" Resultados de Tolerâncias do Dentado"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "Frame4", -1, "", 152, 100, 6900, 5900},
            {ControlKind::Label, "lblGeomTit", 0, "Desvios máximos (mm)", 120, 250, 2900, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 1, "Not", 4180, 250, 600, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 2, "Família", 4760, 250, 760, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 3, "DI", 5520, 250, 400, 255, "Frame4"},
            {ControlKind::Label, "lblGeomTit", 4, "Valor", 5900, 250, 800, 255, "Frame4"},
            {ControlKind::Button, "cmdFamiliaTol", -1, "Família de tolerâncias", 152, 0, 2100, 375},
            {ControlKind::Button, "cmdPadroes", -1, "Padrões de limites para o perfil evolvente", 2360, 0, 3800, 375},
        };
        addDeviationRows(s, kColunas);
        buildControls(s);
        finishDeviationRows(*this);
        for (int i = 0; i < 4; ++i)
            onClick(check("Check1", i), [this, i] { marca(i); });
        onClick(button("cmdFamiliaTol"), [] { platform::windows().show("frmFamilia"); });
        onClick(button("cmdPadroes"), [] { platform::windows().show("frmAlivios"); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        setControlTwips(button("cmdFamiliaTol"), 152, lay.gPosicaoBotoes, 2100, 375);
        setControlTwips(button("cmdPadroes"), 2360, lay.gPosicaoBotoes, 3800, 375);
        writeDeviationWindow(*this);
    }

    void onActivate() override
    {
        if (gModulo != "tol") return;
        workflow::sHabilitaSalvar();
        sAtivaResTol();
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return false;
    }

private:
    void marca(int i)
    {
        sMarcaDesvioTOL(i, check("Check1", i)->isChecked());
        setDeviationText(*this, 13 + i, fTextosLinhaDesvio(13 + i)[0]);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResTol", FrmResTol);

} // namespace zarv::ui
