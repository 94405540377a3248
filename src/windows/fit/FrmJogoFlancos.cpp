// frmJogoFlancos: every influence on the backlash of the pair in one window
// (materials, temperatures, bearing span, wheel temperature, elasticity,
// eccentricity, axis crossing, oscillating load), for the modules that show
// tolerance results. Its changes take effect on "&OK" only.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/fit/BacklashInfluences.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DimensionTolerances.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/fit/ThermalFrames.h"
#include "windows/tolerances/ResultTolWindow.h"

namespace zarv::ui {

namespace {

// One row of the influences frame; the control list and the lookups by index both read the names
// from here.
struct Campo {
    const char* nome;
    const char* rotulo;
    int topico;
};
// The position is the field number used throughout the window: 0 span, 1 temperature, 2
// elasticity, 3 eccentricity, 4 axis crossing. valida hands the same number to sValidaFatorJogo,
// so a reordering here must be followed there and in fatores().
constexpr Campo kCampos[5] = {
    {"txtDistMancais", "Distância entre os mancais da roda motora", 20500},
    {"txtTemperatura", "Temperatura das rodas - Máxima atingida", 6900},
    {"txtElasticidade", "Elasticidade do conjunto + flexão dos eixos", 20800},
    {"txtExcentricidade", "Erro de excentricidade dos mancais", 20700},
    {"txtCruzamento", "Erro de cruzamento dos eixos", 20600},
};

std::vector<ControlSpec> controles()
{
    std::vector<ControlSpec> s;
    ThermalFrames::addSpecs(s, "Material da roda motora", "Material da roda movida");
    s.push_back({ControlKind::Frame, "fraInfluencias", -1, "Influências", 120, 4750, 5900, 2350});
    // Rows are 400 twips apart. The box starts 40 above its label because it is taller: in row 0
    // their middles fall at 425 and about 427.
    for (int i = 0; i < 5; ++i) {
        s.push_back({ControlKind::Label, "lblInfluencia", i, kCampos[i].rotulo, 120, 300 + 400 * i, 4300, 255,
                     "fraInfluencias"});
        s.push_back({ControlKind::TextBox, kCampos[i].nome, -1, "", 4500, 260 + 400 * i, 1000, 330, "fraInfluencias"});
    }
    s.push_back({ControlKind::Check, "chkOscilatorio", -1, "", 5550, 2060, 300, 255, "fraInfluencias"});
    // The four buttons are created at 0, 0 and get their places in onLoad.
    s.push_back({ControlKind::Button, "cmdTempPadrao", -1, "°C  Padrão", 0, 0, 1212, 375});
    s.push_back({ControlKind::Button, "cmdGraficos", -1, "Gráficos", 0, 0, 1212, 375});
    s.push_back({ControlKind::Button, "cmdCancelar", -1, "&Cancelar", 0, 0, 1212, 375});
    s.push_back({ControlKind::Button, "cmdJogoOk", -1, "&OK", 0, 0, 1212, 375});
    return s;
}

// Edits reach the global state while the window is open, through validation and the temperature
// bars, so cancelling means undoing. onLoad takes a copy in copia_, "&OK" applies fatores() and
// drops the copy, and onUnload restores whatever copy is left. Between the two, the fields and the
// ThermalFrames object hold what the user sees.
class FrmJogoFlancos : public Window {
public:
    FrmJogoFlancos() : Window("frmJogoFlancos")
    {
        setWindowTitle(QString::fromUtf8(" Fatores modificadores do jogo entre flancos"));
        buildControls(controles());
        // Built after buildControls, since it works on controls of this window. The callback goes
        // through quadros_, which is still null while the ThermalFrames constructor runs, so it
        // must not be called from there.
        quadros_ = std::make_unique<ThermalFrames>(*this, true, true, [this](int barra) {
            auto& t = quadros_->temperaturas();
            // Bar 0 is tcMax, bar 1 tcMd, any other trMd; onActivate uses the same numbering.
            ajuste::sBarraTemperaturaJogo(barra, barra == 0 ? t.tcMax : (barra == 1 ? t.tcMd : t.trMd));
        });
        check("chkOscilatorio")->setToolTip(QString::fromUtf8(" Movimento oscilatório (Flexão bilateral do eixo) "));
        for (int i = 0; i < 5; ++i) {
            QLineEdit* f = textBox(kCampos[i].nome);
            setKeyPressFilter(f, [](int c) { return links::filterKey(c); });
            setValidation(f, [this, i] { return valida(i); });
        }
        // Leaving the span also rewrites the elasticity, so a value typed there earlier gives way
        // to the one fFatoresMostrados returns for the current state.
        onFocusOut(campo(0), [this] {
            campo(0)->setText(fmt(numero(0), "###0.0"));
            campo(2)->setText(fmt(ajuste::fFatoresMostrados().elasticidade, "0.000"));
        });
        // Leaving the temperature sets the three bars to their standard for the new T, so bars
        // moved by hand before are lost. mostra() comes last to draw the result.
        onFocusOut(campo(1), [this] {
            campo(1)->setText(fmt(numero(1), "##0"));
            quadros_->temperaturas().T = num::toInt32(numero(1));
            quadros_->temperaturas().padrao();
            quadros_->mostra();
        });
        for (int i : {2, 3, 4})
            onFocusOut(campo(i), [this, i] { campo(i)->setText(fmt(numero(i), "#0.000")); });
        onClick(button("cmdTempPadrao"), [this] {
            quadros_->temperaturas().padrao();
            quadros_->mostra();
        });
        // The factors on screen are used even if not yet confirmed. They must be worked out before
        // the window is shown, because frmGraficoJn only reads the finished stages.
        onClick(button("cmdGraficos"), [this] {
            ajuste::sGraficosJogo(fatores());
            WindowRegistry::instance().show("frmGraficoJn");
        });
        onClick(button("cmdJogoOk"), [this] {
            ajuste::sAplicaFatoresJogo(fatores(), true);
            // The copy must be gone before unload: onUnload takes an existing copy as a cancelled
            // window and would undo the factors just applied.
            copia_.reset();
            sCalculaResultTol(-1, -1);
            refreshResultTol();
            WindowRegistry::instance().unload("frmJogoFlancos");
        });
        // Closing is enough here, since the undoing itself lies in onUnload.
        onClick(button("cmdCancelar"), [] { WindowRegistry::instance().unload("frmJogoFlancos"); });
        // Without this, a field holding a refused value would keep the user from cancelling.
        setCausesValidation(button("cmdCancelar"), false);
        setHelpTopic(20550);
    }

protected:
    void onLoad() override
    {
        // "&Cancelar" puts back what stood before the window opened, the
        // elasticity it offers included: the copy is taken before that is set.
        copia_ = std::make_unique<ajuste::CopiaFatoresJogo>();
        sPreparaJogoFlancos();
        const auto& l = gLayoutJan;
        setTwipsGeometry(40, 450, l.gLarguraJanelas, l.gAlturaJanelas - 410);
        QPushButton* ok = button("cmdJogoOk");
        const int left = widthTwips() - ok->width() * 15 - 100;
        const char* botoes[] = {"cmdJogoOk", "cmdCancelar", "cmdGraficos", "cmdTempPadrao"};
        // Stacked upwards in steps of 472 twips: "&OK" lowest, "&Cancelar" 472 above it,
        // "Gráficos" 944 and the standard-temperature button 1416. With buttons 375 high this
        // leaves gaps of 97.
        for (int i = 0; i < 4; ++i) setControlTwips(button(botoes[i]), left, l.gPosicaoBotoes - 410 - 472 * i);
    }

    // Esc presses "&Cancelar".
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key != Qt::Key_Escape)
            return Window::onKeyDown(key, mods);
        // A click rather than a direct unload, so Esc and the button share one path.
        button("cmdCancelar")->click();
        return true;
    }

    void onActivate() override
    {
        const auto& aj = gDadosAjuste;
        campo(0)->setText(fmt(aj.gDistMancais, "###0.0"));
        campo(1)->setText(fmt(gEntCap.gTemperaturaRodas, "##0"));
        const auto mostrados = ajuste::fFatoresMostrados();
        const float valores[3] = {mostrados.elasticidade, mostrados.excentricidade, mostrados.cruzamento};
        for (int i = 0; i < 3; ++i)
            if (valores[i] != 0) campo(2 + i)->setText(fmt(valores[i], "#0.000"));
        auto& t = quadros_->temperaturas();
        t.T = gEntCap.gTemperaturaRodas;
        // A stored temperature of 0 counts as not stored and is passed as an empty optional.
        auto guardado = [](float v) { return v != 0 ? std::optional<double>(v) : std::nullopt; };
        // T is set before this call, and the project slots are read after it, so a bar value held
        // in the project wins over the one taken from gDadosAjuste.
        t.ativa(guardado(aj.gTempRodaMedia), guardado(aj.gTempCaixaMedia), guardado(aj.gTempCaixaMax));
        // Pairs of project slot and bar number: 176 sets trMd, 110 tcMd and 174 tcMax. An empty
        // slot leaves its bar as ativa() set it.
        const std::pair<int, int> doSlot[3] = {{176, 2}, {110, 1}, {174, 0}};
        for (const auto& [slot, barra] : doSlot) {
            if (gDadosProjeto[slot].empty()) continue;
            const int v = num::toInt32(num::parseNumber(gDadosProjeto[slot]));
            if (barra == 2) t.defineTRmd(v);
            else if (barra == 1) t.defineTCmd(v);
            else t.defineTCmax(v);
        }
        // Drawn once, after the last temperature is in place.
        quadros_->mostra();
        quadros_->seleciona("optMatCx", ajuste::fIndiceMaterial(aj.gMaterialCaixa));
        quadros_->seleciona("optMatRoda1", ajuste::fIndiceMaterial(gEntCap.gClasseMaterial[0]));
        quadros_->seleciona("optMatRoda2", ajuste::fIndiceMaterial(gEntCap.gClasseMaterial[1]));
        check("chkOscilatorio")->setChecked(mostrados.oscilatorio);
    }

    void onUnload() override
    {
        // Closed without "&OK": what the window changed is put back.
        if (copia_) {
            copia_->restaura();
            copia_.reset();
            sCalculaResultTol(-1, -1);
            refreshResultTol();
        }
    }

private:
    std::unique_ptr<ThermalFrames> quadros_;
    // Exists from onLoad until "&OK" or the unloading; its presence alone marks the changes as
    // unconfirmed.
    std::unique_ptr<ajuste::CopiaFatoresJogo> copia_;

    QLineEdit* campo(int i) const { return textBox(kCampos[i].nome); }
    double numero(int i) const { return num::parseNumber(campo(i)->text().toStdString()); }
    static QString fmt(double v, const char* mask) { return QString::fromStdString(num::formatMask(v, mask)); }

    // The result is false in every case, so valida can return it directly as its refusal.
    bool recusa(int i, const std::string& texto)
    {
        platform::msgBox(texto, dialogs::kTituloErro, platform::Icon::Critical, platform::Buttons::Ok);
        gEstado.gErroValidacao = -1;
        campo(i)->setFocus();
        return false;
    }

    // A refused span shows the limit it was held to, and the elasticity again.
    bool valida(int i)
    {
        // Empty when the value is accepted, otherwise the text of the message. Field 0 can show
        // the stored span after a refusal; the other fields are cleared.
        const auto recusada = ajuste::sValidaFatorJogo(i, numero(i));
        if (!recusada)
            return true;
        if (i == 0) {
            campo(0)->setText(fmt(gDadosAjuste.gDistMancais, "###0.0"));
            campo(2)->setText(fmt(ajuste::fFatoresMostrados().elasticidade, "0.000"));
        } else {
            campo(i)->clear();
        }
        return recusa(i, *recusada);
    }

    ajuste::FatoresJogo fatores() const
    {
        ajuste::FatoresJogo f;
        // Span and temperature come from the global state and not from their boxes, so an edit to
        // either counts only once it has been stored there. The other three influences are read
        // from the boxes as they stand.
        f.distMancais = gDadosAjuste.gDistMancais;
        f.temperatura = gEntCap.gTemperaturaRodas;
        f.cruzamento = static_cast<float>(numero(4));
        f.excentricidade = static_cast<float>(numero(3));
        f.elasticidade = static_cast<float>(numero(2));
        // The temperatures are those of the bars, whether set by hand or by the standard.
        const auto& t = quadros_->temperaturas();
        f.tcMax = t.tcMax;
        f.tcMd = t.tcMd;
        f.trMd = t.trMd;
        f.matRoda1 = quadros_->selecionado("optMatRoda1");
        f.matRoda2 = quadros_->selecionado("optMatRoda2");
        f.matCaixa = quadros_->selecionado("optMatCx");
        f.oscilatorio = check("chkOscilatorio")->isChecked();
        return f;
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmJogoFlancos", FrmJogoFlancos);

} // namespace zarv::ui
