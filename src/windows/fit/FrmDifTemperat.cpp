// frmDifTemperat: the thermal influences of the fit and backlash modules:
// the materials of both wheels and of the housing, and the housing and wheel
// temperatures bound to the maximum wheel temperature.
#include <QPushButton>

#include "core/fit/BacklashInfluences.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/fit/ThermalFrames.h"

namespace zarv::ui {

namespace {

// Specs of the thermal frames plus the two buttons; the buttons start at 0, 0 and are placed by
// onLoad.
std::vector<ControlSpec> controles()
{
    std::vector<ControlSpec> s;
    ThermalFrames::addSpecs(s, "Material da roda 1", "Material da roda 2");
    s.push_back({ControlKind::Button, "cmdTempPadrao", -1, "&Padrão", 0, 0, 1212, 375});
    s.push_back({ControlKind::Button, "cmdJogoOk", -1, "&OK", 0, 0, 1212, 375});
    return s;
}

class FrmDifTemperat : public Window {
public:
    FrmDifTemperat() : Window("frmDifTemperat")
    {
        setWindowTitle(QString::fromUtf8(" Influências térmicas"));
        buildControls(controles());
        // Made after buildControls, so that the controls described by addSpecs already exist when
        // it is given the window.
        quadros_ = std::make_unique<ThermalFrames>(*this, false, false);
        // The temperatures are reset and then shown; the materials are reset by a call of their
        // own.
        onClick(button("cmdTempPadrao"), [this] {
            quadros_->temperaturas().padrao();
            quadros_->mostra();
            quadros_->materiaisPadrao();
        });
        onClick(button("cmdJogoOk"), [this] { ok(); });
        button("cmdJogoOk")->setDefault(true);
        setHelpTopic(20900);
    }

protected:
    void onLoad() override
    {
        const auto& l = gLayoutJan;
        setTwipsGeometry(40, 50, l.gLarguraJanelas, l.gAlturaJanelas);
        QPushButton* ok = button("cmdJogoOk");
        // Qt gives the width in pixels; at 15 twips each, 80 pixels count as 1200 twips.
        const int left = widthTwips() - ok->width() * 15 - 100;
        setControlTwips(ok, left, l.gPosicaoBotoes);
        // 472 higher than "&OK": with a height of 375 that leaves a gap of 97 twips.
        setControlTwips(button("cmdTempPadrao"), left, l.gPosicaoBotoes - 472);
    }

    // Refills the frames from the project on each activation, so choices not confirmed with "&OK"
    // are replaced.
    void onActivate() override
    {
        auto& t = quadros_->temperaturas();
        t.T = gEntCap.gTemperaturaRodas;
        // An empty project slot means no value was entered, which a bare number cannot tell: with
        // slot 176 empty, nullopt is passed whatever gTempRodaMedia holds.
        auto guardado = [](int slot, float v) -> std::optional<double> {
            return gDadosProjeto[slot].empty() ? std::nullopt : std::optional<double>(v);
        };
        const auto& aj = gDadosAjuste;
        t.ativa(guardado(176, aj.gTempRodaMedia), guardado(110, aj.gTempCaixaMedia), guardado(174, aj.gTempCaixaMax));
        quadros_->mostra();
        const std::pair<const char*, int> grupos[] = {{"optMatCx", 107}, {"optMatRoda1", 182}, {"optMatRoda2", 183}};
        for (const auto& [grupo, slot] : grupos) quadros_->seleciona(grupo, ajuste::fIndiceMaterialSlot(slot));
    }

    // Enter presses "&OK", the default button, or the button that has the focus.
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // F4 and F9 do nothing here: no data box, no stored value to take.
        if (key == Qt::Key_F4 && !(mods & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)))
            return true;
        // Keys other than Enter keep the base window's handling.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return Window::onKeyDown(key, mods);
        // A focused "&Padrão" is pressed instead of "&OK"; focus on anything but a push button
        // gives a null pointer and so "&OK".
        auto* focado = qobject_cast<QPushButton*>(focusWidget());
        (focado ? focado : button("cmdJogoOk"))->click();
        return true;
    }

private:
    // Destroyed before the Window base, so it goes while the child widgets still exist.
    std::unique_ptr<ThermalFrames> quadros_;

    void ok()
    {
        // The edits are applied before the router moves on, so step 14 works with the new values;
        // the status is refreshed last. A module other than "Ajuste" goes through sNavegaJogo.
        workflow::applyEdits(ajuste::sOkDifTemperat(quadros_->temperaturas(), quadros_->selecionado("optMatRoda1"),
                                                    quadros_->selecionado("optMatRoda2"),
                                                    quadros_->selecionado("optMatCx")));
        links::callRouter(gModulo == "Ajuste" ? "sNavegaAjuste" : "sNavegaJogo", 14);
        workflow::sPreencheStatusAjuste();
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDifTemperat", FrmDifTemperat);

} // namespace zarv::ui
