/*
 * Builds and runs a group of material options and three linked temperature bars inside a window
 * that owns the widgets. The window first adds the rows of addSpecs to its own and builds them,
 * and only then constructs the object, which looks those frames and options up by name. A moved
 * bar passes its value to t_, and mostra writes the temperatures of t_ back to the bars and
 * labels. The signal handlers keep a pointer to the object, so it has to stay in place while the
 * window can still send them.
 */
#include "windows/fit/ThermalFrames.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "core/state/ProgramState.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

using ajuste::TemperaturasJogo;

void ThermalFrames::addSpecs(std::vector<ControlSpec>& s, const char* roda1, const char* roda2)
{
    // The three value labels share their tops (300, 520, 1120) with the bars made in the
    // constructor and start at 3400, just past the bars' end at 3220.
    s.insert(s.end(), {
        {ControlKind::Frame, "fraMatRoda1", -1, roda1, 120, 100, 2400, 1150},
        {ControlKind::Frame, "fraMatRoda2", -1, roda2, 2600, 100, 2400, 1150},
        {ControlKind::Frame, "fraMatCx", -1, "Material da caixa", 5080, 100, 2400, 1150},
        {ControlKind::Frame, "fraTCmax", -1, "Temperatura da caixa (máxima atingida)", 120, 1350, 4200, 700},
        {ControlKind::Label, "lblTCmax", -1, "", 3400, 300, 600, 255, "fraTCmax"},
        {ControlKind::Frame, "fraInstante", -1,
         "Instante da máx diferença entre as temperaturas das rodas e da caixa ", 120, 2150, 6900, 1900},
        {ControlKind::Label, "lblTituloTCmd", -1, "Temperatura da caixa (TCmd)", 120, 260, 3000, 255, "fraInstante"},
        {ControlKind::Label, "lblTCmd", -1, "", 3400, 520, 600, 255, "fraInstante"},
        {ControlKind::Label, "lblTituloTRmd", -1, "Temperatura das rodas (TRmd)", 120, 860, 3000, 255, "fraInstante"},
        {ControlKind::Label, "lblTRmd", -1, "", 3400, 1120, 600, 255, "fraInstante"},
        {ControlKind::Label, "lblTextoDif", -1, "TRmd - TCmd = ", 120, 1500, 1400, 255, "fraInstante"},
        {ControlKind::Label, "lblDiferenca", -1, "", 1750, 1500, 600, 255, "fraInstante"},
    });
    static const char* kMateriais[] = {"Ferro fundido", "Aço", "Metal Leve"};
    const std::pair<const char*, const char*> grupos[] = {
        {"optMatRoda1", "fraMatRoda1"}, {"optMatRoda2", "fraMatRoda2"}, {"optMatCx", "fraMatCx"}};
    // The option index is also the one that selecionado returns and fCodigoMaterial receives, so
    // the order of kMateriais matters.
    for (const auto& [opcao, quadro] : grupos)
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, opcao, i, kMateriais[i], 120, 260 + 270 * i, 1550, 255, quadro});
}

ThermalFrames::ThermalFrames(Window& w, bool fatores, bool arrasto, std::function<void(int)> perdeFoco)
    : w_(w), t_(gEntCap.gTemperaturaRodas, fatores), perdeFoco_(std::move(perdeFoco))
{
    // Keep this order: barra works out its index from the slots already filled.
    barras_[0] = barra("sbhTCmax", w.frame("fraTCmax"), 300, arrasto);
    barras_[1] = barra("sbhTCmd", w.frame("fraInstante"), 520, arrasto);
    barras_[2] = barra("sbhTRmd", w.frame("fraInstante"), 1120, arrasto);
    materiaisPadrao();
    // Connected after the defaults are selected, so that first selection does not write
    // gMaterialCaixa.
    for (int i = 0; i < 3; ++i)
        w.onClick(w.option("optMatCx", i), [i] { gDadosAjuste.gMaterialCaixa = ajuste::fCodigoMaterial(i); });
}

QScrollBar* ThermalFrames::barra(const char* nome, QWidget* pai, int top, bool arrasto)
{
    auto* b = newScrollBar(Qt::Horizontal, pai);
    // Set before the signal is connected, as setRange can itself change the value.
    b->setRange(TemperaturasJogo::kMin, TemperaturasJogo::kMax);
    b->setSingleStep(1);
    b->setPageStep(10);
    b->setTracking(arrasto);
    // The arrow keys move it as the platform's scroll bar (Right and Down
    // raise the temperature), and leaving it is what stores its position.
    w_.setControlTwips(b, 120, top, 3100, 255);
    w_.addControl(nome, -1, b);
    w_.setCausesValidation(b, false);
    // The slots start null: the first call finds none filled and gets 0, the second finds slot 0
    // and gets 1, the third gets 2.
    const int indice = barras_[0] ? (barras_[1] ? 2 : 1) : 0;
    QObject::connect(b, &QScrollBar::valueChanged, &w_, [this, indice](int v) {
        if (mostrando_) return;
        w_.runHandler([&] {
            if (indice == 0) t_.defineTCmax(v);
            else if (indice == 1) t_.defineTCmd(v);
            else t_.defineTRmd(v);
            mostra();
        });
    });
    if (perdeFoco_) w_.onFocusOut(b, [this, indice] { perdeFoco_(indice); });
    return b;
}

void ThermalFrames::mostra()
{
    // Without the flag, setValue would send each position back into the rules of t_ as if the user
    // had moved the bar.
    mostrando_ = true;
    barras_[0]->setValue(t_.tcMax);
    barras_[1]->setValue(t_.tcMd);
    barras_[2]->setValue(t_.trMd);
    mostrando_ = false;
    w_.label("lblTCmax")->setText(QString::number(t_.tcMax));
    w_.label("lblTCmd")->setText(QString::number(t_.tcMd));
    w_.label("lblTRmd")->setText(QString::number(t_.trMd));
    w_.label("lblDiferenca")->setText(QString::number(t_.diferenca));
}

void ThermalFrames::materiaisPadrao()
{
    seleciona("optMatRoda1", 1);
    seleciona("optMatRoda2", 1);
    seleciona("optMatCx", 0);
}

int ThermalFrames::selecionado(const char* grupo) const
{
    for (int i = 0; i < 3; ++i)
        if (w_.option(grupo, i)->isChecked()) return i;
    // With no option checked the answer is 0, the same as for the first material.
    return 0;
}

void ThermalFrames::seleciona(const char* grupo, int indice)
{
    // An index outside 0 to 2 leaves the selection as it was.
    if (indice >= 0 && indice < 3) w_.option(grupo, indice)->setChecked(true);
}

} // namespace zarv::ui
