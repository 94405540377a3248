// frmVemor: the CAD export of the wheel chosen in the tooth-drawing window.
// The drawing, the file type and the mesh position are chosen here; OK runs
// the export of the core and closes the window once the file is written. A
// cancelled save dialog, a "No" to the overwrite question or a failure (told
// with the file and the reason) keeps the window open with its choices; after
// a "No" for the generation lines the window closes as after an export.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "core/drawing/CadExport.h"
#include "core/state/ProgramState.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr const char* kNome = "frmVemor";

class FrmVemor : public Window {
public:
    FrmVemor() : Window(kNome)
    {
        setWindowTitle(QString::fromUtf8(" Geração de arquivo para CAD"));
        buildControls({
            {ControlKind::Frame, "fraVemor", -1, "Opções de desenhos", 120, 120, 4200, 1800},
            {ControlKind::Option, "optVEMOR", 0, "Perfil de um  dente - seção frontal", 120, 300, 3900, 300, "fraVemor"},
            {ControlKind::Option, "optVEMOR", 1, "Roda dentada completa - seção frontal", 120, 660, 3900, 300, "fraVemor"},
            {ControlKind::Option, "optVEMOR", 2, "Linhas da geração - seção normal", 120, 1020, 3900, 300, "fraVemor"},
            {ControlKind::Option, "optVEMOR", 3, "Perfil de referência", 120, 1380, 3900, 300, "fraVemor"},
            {ControlKind::Frame, "fraTipoArquivo", -1, "Tipo de arquivo", 4440, 120, 2460, 1080},
            {ControlKind::Option, "optTipo", 0, "DXF...", 120, 300, 2100, 300, "fraTipoArquivo"},
            {ControlKind::Option, "optTipo", 1, "Vemor (CAD)...", 120, 660, 2100, 300, "fraTipoArquivo"},
            {ControlKind::Frame, "fraDeslocar", -1, "Deslocar para engrenar", 4440, 1260, 2460, 660},
            {ControlKind::Check, "chkRotacao", -1, "Rotacionar", 100, 300, 1100, 300, "fraDeslocar"},
            {ControlKind::Check, "chkTranslacao", -1, "Transladar", 1220, 300, 1160, 300, "fraDeslocar"},
            {ControlKind::Button, "cmdVemorOK", -1, "&OK", 3600, 2100, 1500, 420},
            {ControlKind::Button, "cmdVemorCancelar", -1, "&Cancelar", 5280, 2100, 1500, 420},
        });
        for (int i = 0; i < 4; ++i)
            onSelected(option("optVEMOR", i), [this] { aplicaEstado(); });
        for (int i = 0; i < 2; ++i)
            onSelected(option("optTipo", i), [this] { aplicaEstado(); });
        onClick(button("cmdVemorOK"), [this] { ok(); });
        onClick(button("cmdVemorCancelar"), [] {
            gDadosDes.gGeraCad = 0;
            WindowRegistry::instance().unload(kNome);
        });
        setDefaultButton(button("cmdVemorOK"));
        setCancelButton(button("cmdVemorCancelar"));
    }

protected:
    void onLoad() override
    {
        setTwipsClientGeometry(0, 0, 7000, 2700);
        centreOnMainWindow();
        option("optVEMOR", 0)->setChecked(true);
        option("optTipo", 0)->setChecked(true);
        aplicaEstado();
    }

private:
    int desenho() const
    {
        for (int i = 0; i < 4; ++i)
            if (option("optVEMOR", i)->isChecked())
                return i;
        return 0;
    }
    bool dxf() const { return option("optTipo", 0)->isChecked(); }

    // The enabling of the core for the wheel, module and choices; a drawing
    // the file type disables stays selected (only the rack falls back to one
    // tooth).
    void aplicaEstado()
    {
        const EstadoJanelaCad e = fEstadoJanelaCad(gEstado.gRodaAtual, desenho(), dxf());
        for (int i = 0; i < 4; ++i)
            option("optVEMOR", i)->setEnabled(e.opcao[i]);
        check("chkRotacao")->setEnabled(e.rotacao);
        check("chkTranslacao")->setEnabled(e.translacao);
        if (e.desenho != desenho())
            option("optVEMOR", e.desenho)->setChecked(true);
    }

    void ok()
    {
        PedidoExportCad p;
        p.desenho = desenho();
        p.dxf = dxf();
        p.malha.roda = gEstado.gRodaAtual == 2 ? 2 : 1;
        p.malha.rotacionar = check("chkRotacao")->isChecked();
        p.malha.transladar = check("chkTranslacao")->isChecked();
        const ResultadoExportCad r = sExportaCad(p);
        if (r != ResultadoExportCad::Gravado && r != ResultadoExportCad::Encerrado)
            return;
        gDadosDes.gGeraCad = 0;
        WindowRegistry::instance().unload(kNome);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmVemor", FrmVemor);

} // namespace zarv::ui
