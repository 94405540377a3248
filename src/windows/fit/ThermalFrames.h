#pragma once
// The material and temperature frames that the thermal dialog
// (frmDifTemperat) and the backlash modifying factors (frmJogoFlancos)
// share: three option groups of materials and three scroll bars of
// temperatures bound by the rules of the core model.
#include <QObject>
#include <array>
#include <functional>
#include <vector>

#include "core/fit/BacklashInfluences.h"
#include "windows/framework/Window.h"

class QScrollBar;

namespace zarv::ui {

class ThermalFrames {
public:
    // The control rows of the frames; `roda1`/`roda2` are the captions of
    // the wheel-material frames.
    static void addSpecs(std::vector<ControlSpec>& specs, const char* roda1, const char* roda2);

    // After buildControls: the scroll bars, the housing click (gMaterialCaixa
    // at once) and the default materials. `arrasto`: the rule runs while the
    // thumb is dragged; `perdeFoco` is called with the bar index (0 TCmax,
    // 1 TCmd, 2 TRmd) when a bar loses the focus.
    ThermalFrames(Window& w, bool fatores, bool arrasto, std::function<void(int)> perdeFoco = {});

    ajuste::TemperaturasJogo& temperaturas() { return t_; }
    const ajuste::TemperaturasJogo& temperaturas() const { return t_; }
    void mostra();
    void materiaisPadrao();
    int selecionado(const char* grupo) const;
    void seleciona(const char* grupo, int indice);

private:
    QScrollBar* barra(const char* nome, QWidget* pai, int top, bool arrasto);

    Window& w_;
    ajuste::TemperaturasJogo t_;
    std::array<QScrollBar*, 3> barras_{};
    bool mostrando_ = false;
    std::function<void(int)> perdeFoco_;
};

} // namespace zarv::ui
