// The appearance window "frmAparencia": toolbar style and the window layout
// values of "ArqAparencia.txt". The checks, the defaults and the writing are
// the core's (core/app/Appearance.h); this window shows and reads the fields.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/app/Appearance.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/MainFrame.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Seven text boxes carry the layout values. Their order is shared by the labels, the defaults, the
// array given to the core and gLayoutJan.gAparencia, so a field cannot be moved in one place only.
class FrmAparencia : public Window {
public:
    FrmAparencia() : Window("frmAparencia")
    {
        setWindowTitle("Aparência");
        std::vector<ControlSpec> specs = {
            {ControlKind::Frame, "fraBotoes", -1, "Botões da barra de ferramentas", 120, 120, 5160, 660},
            {ControlKind::Option, "optFlat", -1, "Flat", 240, 300, 1500, 255, "fraBotoes"},
            {ControlKind::Option, "optStd", -1, "Standard", 2400, 300, 1500, 255, "fraBotoes"},
        };
        static const char* const rotulos[7] = {
            "Largura das janelas internas", "Altura das janelas internas", "Posição dos botões",
            "Posição das janelas de ref",   "Posição das janelas DIN",     "Largura da janela externa",
            "Altura da janela externa",
        };
        // Rows are 420 twips apart: the last box starts at 3480 and ends at 3810, above the
        // resolution line at 3960. The label sits 45 lower than its box so that the two texts line
        // up.
        for (int i = 0; i < 7; ++i) {
            const int top = 960 + i * 420;
            specs.push_back({ControlKind::Label, "lblApar", i, rotulos[i], 120, top + 45, 3000, 255});
            specs.push_back({ControlKind::TextBox, "TxtApar", i, "", 3240, top, 1200, 330});
        }
        specs.push_back({ControlKind::Label, "lblResolucaoTexto", -1, "Resolução do monitor = ", 120, 3960, 2000, 255});
        specs.push_back({ControlKind::Label, "lblResolucao", -1, "", 2160, 3960, 1500, 255});
        specs.push_back({ControlKind::Button, "cmdPadrao", -1, "Padrão", 120, 4440, 1200, 390});
        specs.push_back({ControlKind::Button, "cmdCancelar", -1, "&Cancelar", 2760, 4440, 1200, 390});
        specs.push_back({ControlKind::Button, "cmdOk", -1, "&Ok", 4080, 4440, 1200, 390});
        buildControls(specs);
        setTwipsClientGeometry(0, 0, 5400, 5010);
        for (int i = 0; i < 7; ++i)
            setKeyPressFilter(textBox("TxtApar", i), workflow::fFiltroNumerico);
        // Only fills the boxes. The values reach the core when Ok is pressed, so Cancel still
        // discards them.
        onClick(button("cmdPadrao"), [this] {
            const auto campos = app::fCamposPadrao();
            for (int i = 0; i < 7; ++i)
                textBox("TxtApar", i)->setText(QString::fromStdString(campos[i]));
        });
        // Unloads without calling sOkAparencia, so whatever was typed or selected is dropped.
        onClick(button("cmdCancelar"), [] { WindowRegistry::instance().unload("frmAparencia"); });
        onClick(button("cmdOk"), [this] { ok(); });
    }

protected:
    void onLoad() override
    {
        centreOnMainWindow();
        // Must stay ahead of the lines below, which copy what gLayoutJan holds at this moment into
        // the boxes.
        app::sLeAparencia();
        // The boxes count from 0 and gAparencia from 1: box 0 shows element 1 and box 6 shows
        // element 7.
        for (int i = 0; i < 7; ++i)
            textBox("TxtApar", i)->setText(QString::fromStdString(gLayoutJan.gAparencia[i + 1]));
        label("lblResolucao")->setText(QString::fromStdString(gLayoutJan.gResolucao));
        // Any style other than 0 counts as flat, the same test the main window uses to raise its
        // toolbar buttons. One option is set in either case, which matters because ok() reads
        // optStd alone.
        if (workflow::mainFrame().buttonStyle() != 0)
            option("optFlat")->setChecked(true);
        else
            option("optStd")->setChecked(true);
    }

private:
    // Hands the texts to the core unchanged and closes the window only when they are accepted.
    void ok()
    {
        std::array<std::string, 7> campos;
        for (int i = 0; i < 7; ++i)
            campos[i] = textBox("TxtApar", i)->text().toStdString();
        // An empty result means accepted. Otherwise the window stays open with the typed texts,
        // and campo tells which box gets the focus: 2 is the third one, "Posição dos botões". A
        // negative campo names no box, so the focus is left alone.
        if (auto recusa = app::sOkAparencia(option("optStd")->isChecked(), campos)) {
            platform::msgBox(recusa->mensagem, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            if (recusa->campo >= 0)
                textBox("TxtApar", recusa->campo)->setFocus();
            return;
        }
        // The box comes before the unload, so the user reads about the restart while the window is
        // still there.
        platform::msgBox("Reinicie o aplicativo para que as alterações sejam efetivadas", "Zarvell Info",
                         platform::Icon::None, platform::Buttons::Ok);
        WindowRegistry::instance().unload("frmAparencia");
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmAparencia", FrmAparencia);

} // namespace zarv::ui
