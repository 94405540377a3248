// frmResTol: the permitted gear deviations of the tooth-tolerance module, one
// row per deviation with its family label and icon, the combination of the
// composite rows with the master wheel, and the buttons of the tolerance
// families and of the involute-profile limit patterns. The columns stand a
// little further right than the twips of the design, so that the longest
// captions fit the program font.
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
#include "windows/dialogs/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/DeviationWindow.h"

namespace zarv::ui {

namespace {

struct Linha {
    const char* titulo;
    const char* notacao;
};
constexpr Linha kLinhas[18] = {
    {"Desvio de forma no perfil evolvente", "f f"},
    {"Desvio angular no perfil evolvente", "fHα"},
    {"Desvio total no perfil evolvente", "Ff"},
    {"Desvio de passo individual", "fp"},
    {"Desvio de passo base normal", "fpe"},
    {"Erro de divisão entre 2 dentes consecutivos", "fu"},
    {"Erro de passo total", "Fp"},
    {"Desvio de passo sobre 1/8 de volta", "Fp z/8"},
    {"Desvio de concentricidade", "Fr"},
    {"Variação das espessuras dos dentes", "Rs"},
    {"Desvio total na linha de flancos", "Fβ"},
    {"Desvio angular na linha de flancos", "fHβ"},
    {"Desvio de forma na linha de flancos", "ffβ"},
    {"Desvio de trabalho composto radial", "F\" i"},
    {"Erro de salto radial", "f \" i"},
    {"Desvio de trabalho composto tangencial", "F ' i"},
    {"Erro de salto tangencial", "f ' i"},
    {"Comprovação da zona de contato", "TRA"},
};

int topoLinha(int linha) { return 576 + 290 * linha; }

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
        for (int r = 0; r < 18; ++r) {
            const int y = topoLinha(r);
            s.push_back({ControlKind::Label, "lblGeomTit", 10 + r, kLinhas[r].titulo, 120, y, 3600, 255, "Frame4"});
            s.push_back({ControlKind::Label, "Label10", r, kLinhas[r].notacao, 4180, y, 560, 255, "Frame4"});
            s.push_back({ControlKind::Label, "lblFamilia", r, "", 4760, y, 760, 255, "Frame4"});
            s.push_back({ControlKind::Image, "imaTol", r, "", 5520, y, 255, 255, "Frame4"});
            s.push_back({ControlKind::Label, "lblToler", r, "", 5900, y, 800, 255, "Frame4"});
        }
        for (int i = 0; i < 4; ++i)
            s.push_back({ControlKind::Check, "Check1", i, "√", 3760, topoLinha(13 + i), 400, 255, "Frame4"});
        buildControls(s);
        for (int r = 0; r < 18; ++r)
            label("lblToler", r)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int i = 0; i < 4; ++i) {
            check("Check1", i)->setToolTip(QString::fromUtf8(" Propagação esperada: Roda teste + Roda Master "));
            onClick(check("Check1", i), [this, i] { marca(i); });
        }
        onClick(button("cmdFamiliaTol"), [] { platform::windows().show("frmFamilia"); });
        onClick(button("cmdPadroes"), [] {
            sPreparaPadroesTOL();
            platform::windows().show("frmAlivios");
        });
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
        gDadosTol.gQualidadeMaster = static_cast<uint8_t>(num::parseNumber(gPastas.gSetupTOL[2]));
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
        label("lblToler", 13 + i)->setText(QString::fromStdString(num::formatMask(fValorDesvio(13 + i, 1), "#0.000")));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmResTol", FrmResTol);

} // namespace zarv::ui
