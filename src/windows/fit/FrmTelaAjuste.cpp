// frmTelaAjuste: the DIN 3967 thickness deviations and tolerances of both
// wheels and the ISO js allowance of the centre distance, with the backlash
// they give, its chart and the analysis of the fit.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/fit/FitScreen.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/math/ThicknessAllowance.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using ajuste::TelaAjuste;


// Both sizes the picture and spaces the seven rows of labels beside it, so the two stay aligned
// when it changes. With its top at 250 the picture ends at 3550, inside the 3700 of fraJogo.
constexpr int kAlturaGrafico = 3300;  // twips

// The window keeps its choices in tela_: a click on a list, the default button or an activation
// calls it, and mostra then writes the outcome back to the controls. The lists are thus output as
// well as input, and mostrando_ keeps the two directions apart.
class FrmTelaAjuste : public Window {
public:
    FrmTelaAjuste() : Window("frmTelaAjuste")
    {
        setWindowTitle(QString::fromUtf8(" Afastamentos e tolerâncias para ajuste das engrenagens"));
        // A row that ends with a frame's name and index is positioned from that frame's corner.
        // The two buttons stand at 0, 0 because onLoad places them once the window has its size.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraAjuste", 0, "Afastamentos DIN 3967", 60, 60, 2820, 1900},
            {ControlKind::Frame, "fraAjuste", 1, "Tolerâncias DIN 3967", 2920, 60, 2820, 1900},
            {ControlKind::Frame, "fraAjuste", 2, "Tolerância ISO js", 5780, 60, 1800, 1900},
            {ControlKind::Label, "lblAsne1", -1, "Asne1", 150, 250, 1200, 250, "fraAjuste", 0},
            {ControlKind::Label, "lblAsne2", -1, "Asne2", 1550, 250, 1200, 250, "fraAjuste", 0},
            {ControlKind::List, "lstAfastamento1", -1, "", 150, 500, 1200, 1000, "fraAjuste", 0},
            {ControlKind::List, "lstAfastamento2", -1, "", 1550, 500, 1200, 1000, "fraAjuste", 0},
            {ControlKind::Label, "lblAfast1", -1, "", 150, 1560, 1200, 250, "fraAjuste", 0},
            {ControlKind::Label, "lblAfast2", -1, "", 1550, 1560, 1200, 250, "fraAjuste", 0},
            {ControlKind::Label, "lblSerieTsn1", -1, "Série de Tsn1", 150, 250, 1300, 250, "fraAjuste", 1},
            {ControlKind::Label, "lblSerieTsn2", -1, "Série de Tsn2", 1550, 250, 1200, 250, "fraAjuste", 1},
            {ControlKind::List, "lstClasse1", -1, "", 150, 500, 1200, 1000, "fraAjuste", 1},
            {ControlKind::List, "lstClasse2", -1, "", 1550, 500, 1200, 1000, "fraAjuste", 1},
            {ControlKind::Label, "lblTolerT1", -1, "", 150, 1560, 1200, 250, "fraAjuste", 1},
            {ControlKind::Label, "lblTolerT2", -1, "", 1550, 1560, 1200, 250, "fraAjuste", 1},
            {ControlKind::Label, "lblSerieAa", -1, "Série de Aa", 150, 250, 1200, 250, "fraAjuste", 2},
            {ControlKind::List, "lstAa", -1, "", 150, 500, 1200, 1000, "fraAjuste", 2},
            {ControlKind::Label, "lblTolerA", -1, "", 100, 1560, 1350, 250, "fraAjuste", 2},
            {ControlKind::Frame, "fraJogo", -1, "Jogo entre flancos (Inferior e Superior)", 60, 2020, 7460, 3700},
            {ControlKind::Frame, "fraResumo", -1, "Análise", 60, 5800, 5900, 2500},
            {ControlKind::Button, "cmdTelaAjAssistente", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdTelaAjOk", -1, "&OK", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 7; ++i) {
            // The rows of the chart (y = 150 + 265 i of 1895) on a picture 3300 twips high.
            const int centro = 250 + (150 + 265 * i) * kAlturaGrafico / 1895;
            // The 250 in centro is the top of the picture within fraJogo. For i = 0, 150 * 3300 /
            // 1895 gives 261, so centro is 511 and the labels, 250 high, start at 386; for i = 6
            // centro is 3280. The legend is 460 high, hence its own offset of 230.
            const int top = centro - 125;
            s.push_back({ControlKind::Label, "lbljMin", i, "", 2200, top, 600, 250, "fraJogo"});
            s.push_back({ControlKind::Label, "lbljMax", i, "", 2850, top, 600, 250, "fraJogo"});
            s.push_back({ControlKind::Label, "lblLegenda", i, ajuste::kLegendasJogo[i], 3550, centro - 230, 3800, 460, "fraJogo"});
        }
        // An icon is 480 high and its text 250, so the different tops bring their middles almost
        // level: 500 and 505 in the first row. The last icon ends at 2390, within the 2500 of
        // fraResumo.
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Image, "imgComentJMin", i, "", 150, 260 + 550 * i, 480, 480, "fraResumo"});
            s.push_back({ControlKind::Label, "lblComentJMin", i, "", 800, 380 + 550 * i, 4900, 250, "fraResumo"});
        }
        buildControls(s);
        for (int i = 0; i < 7; ++i) {
            label("lbljMin", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label("lbljMax", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label("lblLegenda", i)->setWordWrap(true);
        }
        grafico_ = new PictureBox(frame("fraJogo"));
        setControlTwips(grafico_, 120, 250, 2000, kAlturaGrafico);
        addControl("pctJogo", -1, grafico_);

        for (const char* l : {"lstAfastamento1", "lstAfastamento2"})
            for (const char* e : kSeriesAfastamento) list(l)->addItem(e);
        // The handlers below receive the row, not the number shown: row 0 is 21 and row 9 is 30.
        // lstAa is not filled here because mostra rebuilds it from tela_.grausAa.
        for (const char* l : {"lstClasse1", "lstClasse2"})
            for (int k = 21; k <= 30; ++k) list(l)->addItem(QString::number(k));
        list("lstAfastamento1")->setToolTip(QString::fromUtf8(" Afastamento na espessura do dente da roda 1 "));
        list("lstAfastamento2")->setToolTip(QString::fromUtf8(" Afastamento na espessura do dente da roda 2 "));
        list("lstClasse1")->setToolTip(QString::fromUtf8(" Tolerância da espessura do dente da roda 1 "));
        list("lstClasse2")->setToolTip(QString::fromUtf8(" Tolerância da espessura do dente da roda 2 "));
        list("lstAa")->setToolTip(QString::fromUtf8(" Tolerância da distância entre centros "));

        liga("lstAfastamento1", [this](int i) { tela_.selecionaAfast(0, i); });
        liga("lstAfastamento2", [this](int i) { tela_.selecionaAfast(1, i); });
        liga("lstClasse1", [this](int i) { tela_.selecionaClasse(0, i); });
        liga("lstClasse2", [this](int i) { tela_.selecionaClasse(1, i); });
        liga("lstAa", [this](int i) { tela_.selecionaAa(i); });
        // This path does not pass through liga, so it calls mostra itself.
        onClick(button("cmdTelaAjAssistente"), [this] {
            tela_.padrao();
            mostra();
        });
        onClick(button("cmdTelaAjOk"), [this] { ok(); });
        setHelpTopic(21000);
    }

protected:
    void onLoad() override
    {
        const auto& l = gLayoutJan;
        setTwipsGeometry(40, 50, l.gLarguraJanelas, l.gAlturaJanelas);
        QPushButton* ok = button("cmdTelaAjOk");
        // Read after setTwipsGeometry, since the position depends on the window's width. width()
        // is in pixels and becomes twips at 15 to the pixel, the ratio at 96 dpi; the button ends
        // 100 twips before the right edge.
        const int left = widthTwips() - ok->width() * 15 - 100;
        setControlTwips(ok, left, l.gPosicaoBotoes);
        setControlTwips(button("cmdTelaAjAssistente"), left, l.gPosicaoBotoes - 472);
    }

    void onActivate() override
    {
        // Done at activation and not just on load, so the controls are filled again from tela_
        // when the user comes back to the window.
        tela_.ativa();
        mostra();
    }

private:
    TelaAjuste tela_;
    PictureBox* grafico_ = nullptr;
    bool mostrando_ = false;

    // A click on a list runs the selection handling of the screen.
    void liga(const char* nome, std::function<void(int)> f)
    {
        QListWidget* l = list(nome);
        connect(l, &QListWidget::currentRowChanged, this, [this, f](int row) {
            // Qt also emits this signal when code changes the row, as mostra does, and with -1
            // when no row is current; neither is a choice by the user. A click on the row already
            // current emits nothing.
            if (mostrando_ || row < 0) return;
            runHandler([&] {
                f(row);
                mostra();
            });
        });
    }

    // The lists, the value labels, the backlash, its chart and the verdicts.
    void mostra()
    {
        // Raised while the lists are written; otherwise clear and setCurrentRow would fire the
        // handlers of liga, which call mostra again.
        mostrando_ = true;
        list("lstAa")->clear();
        for (int g : tela_.grausAa) list("lstAa")->addItem(QString::number(g));
        const std::pair<const char*, int> sel[] = {{"lstAfastamento1", tela_.afast[0]},
                                                   {"lstAfastamento2", tela_.afast[1]},
                                                   {"lstClasse1", tela_.classe[0]},
                                                   {"lstClasse2", tela_.classe[1]},
                                                   {"lstAa", tela_.aa}};
        for (const auto& [nome, i] : sel) list(nome)->setCurrentRow(i);
        mostrando_ = false;
        auto q = [](const std::string& t) { return QString::fromStdString(t); };
        label("lblAfast1")->setText(q(tela_.lblAfast[0]));
        label("lblAfast2")->setText(q(tela_.lblAfast[1]));
        label("lblTolerT1")->setText(q(tela_.lblTolerT[0]));
        label("lblTolerT2")->setText(q(tela_.lblTolerT[1]));
        label("lblTolerA")->setText(q(tela_.lblTolerA));
        // The minima are entries 0 to 6 and the maxima 7 to 13, so row 2 takes entries 2 and 9.
        // Neither this call nor the chart and analysis below get an argument from tela_, so mostra
        // has to run after tela_ has handled the choice.
        const auto textos = ajuste::fTextosJogos();
        for (int i = 0; i < 7; ++i) {
            label("lbljMin", i)->setText(q(textos[i]));
            label("lbljMax", i)->setText(q(textos[7 + i]));
        }
        ajuste::sDesenhaJogos(*grafico_);
        grafico_->update();
        workflow::UiEdits e;
        const auto v = ajuste::fAnalisaAjuste();
        for (int i = 0; i < 4; ++i) {
            e.caption("frmTelaAjuste", "lblComentJMin", i, v[i].texto);
            e.picture("frmTelaAjuste", "imgComentJMin", i, platform::joinPath(gPastas.gPastaImagens, v[i].icone));
        }
        applyOwnEdits(*this, e);
    }

    void ok()
    {
        // The edits are held in a local value and applied before the input windows are unloaded;
        // the result window is opened last.
        const workflow::UiEdits e = tela_.ok();
        workflow::applyEdits(e);
        links::unloadInputWindows();
        WindowRegistry::instance().show("frmResultAjuste");
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmTelaAjuste", FrmTelaAjuste);

} // namespace zarv::ui
