// frmMenuVarEsc: the type of a stepped speed variator, with the scheme of
// each type in frmEsqVraEsc; frmVariadConfig: its step ratio and arrangement
// network, the networks drawn on the options the type offers.
#include <QLabel>
#include <QGroupBox>
#include <QHideEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/trains/Variators.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"
#include "windows/trains/OpcoesJDRJanela.h"

namespace zarv::ui {

namespace {

// Offers the choices for a stepped variator and hands them to the core as option indices. The menu
// and the configuration window both index trains::kVariadores and pass the stored
// gDadosJogo.gTipoVariador through fTipoVariadorValido first, so the type has to be stored before
// the configuration window is activated. The menu fills the scheme window from outside, title and
// picture first, and then shows it. Each figure is loaded by the name its table entry gives.
QPixmap figura(const char* nome)
{
    return QPixmap(caminhoFiguraJDR(nome));
}

// Row i shows entry i of kVariadores in both control arrays, so the index of the checked option is
// also the index into the table.
class FrmMenuVarEsc : public ConfigWindow {
public:
    FrmMenuVarEsc() : ConfigWindow("frmMenuVarEsc")
    {
        setWindowTitle(QString::fromUtf8(" Menú de variadores escalonados de velocidae"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblCabecalho", -1, "Selecione um dos tipos de variadores:", 120, 100, 5000, 300},
            {ControlKind::Button, "cmdVarEscOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEsquema", -1, "&Esquema", 0, 0, 1212, 375},
        };
        for (int i = 0; i < trains::kTiposVariador; ++i) {
            // Rows stand 380 twips apart: type 2 has its option at 500 + 760 = 1260 and its
            // description at 1290.
            s.push_back({ControlKind::Option, "optVarEsc", i, trains::kVariadores[i].titulo, 300, 500 + 380 * i, 1000,
                         300});
            s.push_back({ControlKind::Label, "lblTituloVraEsc", i, trains::kVariadores[i].descricao, 1400,
                         530 + 380 * i, 4500, 260});
        }
        buildControls(s);
        // Runs after buildControls because the links look up labels and options that must already
        // exist.
        for (int i = 0; i < trains::kTiposVariador; ++i) {
            linkToOption(label("lblTituloVraEsc", i), option("optVarEsc", i));
            confirmOnDoubleClick(option("optVarEsc", i));
        }
        setConfirm([this] { ok(); });
        setDefaultAndCancel(button("cmdVarEscOk"), nullptr);
        onClick(button("cmdVarEscOk"), [this] { ok(); });
        onClick(button("cmdEsquema"), [this] { esquema(); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        // Leaves 100 twips between the buttons and the right edge at whatever width the layout
        // gives. "&Esquema" sits 472 twips higher than "&OK"; being 375 tall, it leaves a gap of
        // 97.
        const int esquerda = widthTwips() - 1212 - 100;
        setControlTwips(button("cmdVarEscOk"), esquerda, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdEsquema"), esquerda, lay.gPosicaoBotoes - 472, 1212, 375);
    }

    // Shown, the menu selects the stored type; a later activation while it
    // stays shown (back from the scheme, from the data box) keeps the type
    // the user selected.
    void onActivate() override
    {
        if (mostrado_)
            return;
        mostrado_ = true;
        option("optVarEsc", trains::fTipoVariadorValido(gDadosJogo.gTipoVariador))->setChecked(true);
    }
    void hideEvent(QHideEvent* e) override
    {
        // Clears the flag so that the next activation after a hide reads the stored type again;
        // without this the menu would keep an old selection.
        mostrado_ = false;
        ConfigWindow::hideEvent(e);
    }

private:
    // With no option checked, selected gives a negative index; the clamp turns it into the first
    // type, so the table lookup stays in range.
    int tipo() const { return std::max(0, selected("optVarEsc", trains::kTiposVariador)); }

    // Shows the scheme of the type selected now, which need not be the stored one. Title and
    // picture are set before the show because the scheme window does not choose them itself.
    void esquema()
    {
        const trains::TipoVariador& t = trains::kVariadores[tipo()];
        Window* w = WindowRegistry::instance().get("frmEsqVraEsc");
        if (!w)
            return;
        w->setWindowTitle(QString::fromUtf8(t.legenda));
        w->label("imgEsqVarEsc")->setPixmap(figura(t.esquema));
        WindowRegistry::instance().show("frmEsqVraEsc");
    }

    void ok() { trains::sOkMenuVarEsc(tipo()); }

    bool mostrado_ = false;  // the stored type selected since the menu was shown
};

class FrmEsqVraEsc : public Window {
public:
    FrmEsqVraEsc() : Window("frmEsqVraEsc")
    {
        setWindowTitle(QString::fromUtf8(" Esquema"));
        buildControls({
            {ControlKind::Image, "imgEsqVarEsc", -1, "", 120, 120, 7200, 4800},
            {ControlKind::Button, "cmdEsqVarEsc", -1, "&Ok", 6100, 5100, 1212, 375},
        });
        onClick(button("cmdEsqVarEsc"), [this] { WindowRegistry::instance().unload(windowName()); });
    }

protected:
    // Sets the client area to fit the controls: 120 + 7200 + 120 = 7440 across, and the button's
    // bottom at 5100 + 375 = 5475 within 5600.
    void onLoad() override
    {
        setTwipsClientGeometry(0, 0, 7440, 5600);
    }
};

// The step ratio selected here survives a later activation, while the network goes back to the
// type's default each time. "&Previo" restores both from the stored configuration.
class FrmVariadConfig : public ConfigWindow {
public:
    FrmVariadConfig() : ConfigWindow("frmVariadConfig")
    {
        setWindowTitle(QString::fromUtf8(" Configuração do variador"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloEscalon", -1, " Configuração do variador:", 100, 60, 4000, 300},
            {ControlKind::Frame, "fraEscalon", -1, "Escalonamento", 120, 535, 1500, 2200},
            {ControlKind::Frame, "fraRede", -1, "Redes de arranjo", 0, 535, 5250, 3950},
            {ControlKind::Button, "cmdEscalonPrevio", -1, "&Previo", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdEscalonOk", -1, "&OK", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 5; ++i)
            s.push_back({ControlKind::Option, "optEscalon", i, trains::kEscalonamentos[i], 200, 300 + 360 * i, 1100,
                         280, "fraEscalon"});
        // Fills two columns of three, top to bottom: network 4 goes to left 2730 and top 315 +
        // 1207 = 1522.
        for (int k = 0; k < trains::kRedes; ++k)
            s.push_back({ControlKind::Option, "optRede", k, "", k < 3 ? 210 : 2730, 315 + 1207 * (k % 3), 2430, 1100,
                         "fraRede"});
        buildControls(s);
        // Starts on the third step ratio. The first network is only a starting mark, since
        // onActivate checks the default of the type.
        option("optEscalon", 2)->setChecked(true);
        option("optRede", 0)->setChecked(true);
        setDefaultAndCancel(button("cmdEscalonOk"), nullptr);
        onClick(button("cmdEscalonPrevio"), [this] { previo(); });
        onClick(button("cmdEscalonOk"), [this] {
            trains::sOkVariadConfig(std::max(0, selected("optEscalon", 5)),
                                    std::max(0, selected("optRede", trains::kRedes)));
        });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int esquerda = widthTwips() - 1212 - 100;
        setControlTwips(button("cmdEscalonOk"), esquerda, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdEscalonPrevio"), esquerda - 1400, lay.gPosicaoBotoes, 1212, 375);
        // Aligns the frame's right edge with that of "&OK": the button's left edge plus its width
        // of 1212, less the frame's own 5250.
        setControlTwips(frame("fraRede"), esquerda + 1212 - 5250, 535, 5250, 3950);
    }

    void onActivate() override
    {
        trains::ConfigGuardada c;
        // Only the answer whether a configuration is stored matters here; its values are applied
        // when the user presses "&Previo".
        const bool previo = trains::fConfigGuardada(c);
        button("cmdEscalonPrevio")->setEnabled(previo);
        // Enter presses "&Previo" once there is a stored configuration, else "&OK".
        setDefaultButton(button(previo ? "cmdEscalonPrevio" : "cmdEscalonOk"));
        const trains::TipoVariador& t =
            trains::kVariadores[trains::fTipoVariadorValido(gDadosJogo.gTipoVariador)];
        // A null name in the type's list means the network is not offered. Its option is hidden,
        // not removed, so the other options keep the indices that "&OK" passes on.
        for (int k = 0; k < trains::kRedes; ++k) {
            QRadioButton* o = option("optRede", k);
            const char* f = t.redes[static_cast<size_t>(k)];
            o->setVisible(f != nullptr);
            if (f) {
                const QPixmap p = figura(f);
                o->setIcon(p);
                // The drawing is kept 30 pixels narrower and 10 lower than its option, leaving
                // room for the radio mark.
                o->setIconSize(QSize(px(2430) - 30, px(1100) - 10));
            }
        }
        option("optRede", t.redePadrao)->setChecked(true);
        // The keyboard starts on the chosen step ratio, so Tab and the arrows
        // move within the window.
        if (QRadioButton* o = option("optEscalon", std::max(0, selected("optEscalon", 5))))
            o->setFocus();
    }

    // The configuration has no key of its own: F4 does not bring the data box
    // back here.
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // Returning true ends the key here. F4 with Alt, Ctrl or Shift still goes on to the base
        // class.
        if (key == Qt::Key_F4 && !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)))
            return true;
        return ConfigWindow::onKeyDown(key, mods);
    }

private:
    void previo()
    {
        // Reads the configuration again at the click instead of keeping the copy from activation,
        // and leaves the selection alone if there is none.
        trains::ConfigGuardada c;
        if (!trains::fConfigGuardada(c))
            return;
        option("optEscalon", c.escalonamento)->setChecked(true);
        option("optRede", c.rede)->setChecked(true);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmMenuVarEsc", FrmMenuVarEsc);
ZARV_REGISTER_WINDOW_CENTRED("frmEsqVraEsc", FrmEsqVraEsc, ::zarv::ui::WindowKind::Modal);
ZARV_REGISTER_WINDOW("frmVariadConfig", FrmVariadConfig);

} // namespace zarv::ui
