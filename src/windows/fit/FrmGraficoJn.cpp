// frmGraficoJn: the seven stages of the backlash as bars (lower and upper
// values), their table, and the change of the tooth thicknesses towards the
// suggested resulting backlash.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/fit/BacklashInfluences.h"
#include "core/fit/FitScreen.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Legend label of each row, top to bottom.
constexpr int kIndiceLegenda[7] = {0, 1, 2, 5, 3, 4, 6};
// Fill of bar k, the same in both charts. The first is white on a white area, so only the black
// border set in novaArea makes that bar visible.
constexpr const char* kCores[7] = {"#ffffff", "#00ffff", "#c0c0ff", "#00ff00", "#ffff00", "#8080ff", "#ff0000"};

// Chart areas in millimetres: 1 mm = 56.7 twips.
constexpr double kTwipsMm = 56.7;
// Bars of 400 in steps of 500 leave gaps of 100. Starting at 150, the seventh begins at 150 + 500
// * 6 = 3150 and ends at 3550, inside the area's width of 3600.
constexpr int kLarguraBarra = 400;  // twips
constexpr int kPasso = 500;         // twips between bars

// The constructor builds both charts and the table without values; onActivate fills in the numbers
// and sizes the bars from the gJogoGrafico arrays. Whoever opens the window must have those arrays
// filled first, as nothing here computes them.
class FrmGraficoJn : public Window {
public:
    FrmGraficoJn() : Window("frmGraficoJn")
    {
        setWindowTitle(QString::fromUtf8(" Gráficos do jogo entre flancos"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTitulo", 1, "Jogo entre flancos mínimo (jnMín)", 120, 60, 3600, 250},
            {ControlKind::Label, "lblTitulo", 0, "Jogo entre flancos máximo (jnMáx)", 3900, 60, 3600, 250},
            {ControlKind::Label, "Label2", -1, "jnMín", 5300, 4450, 600, 250},
            {ControlKind::Label, "Label3", -1, "jnMáx", 6500, 4450, 600, 250},
            {ControlKind::Label, "Label4", -1, "S", 5920, 4730, 120, 250},
            {ControlKind::Label, "Label5", -1, "Aste,", 6030, 4760, 450, 250},
            {ControlKind::Label, "Label8", -1, "S", 7110, 4730, 120, 250},
            {ControlKind::Label, "Label7", -1, "Asti", 7250, 4760, 370, 250},
            {ControlKind::Label, "lblSugestaoMin", -1, "", 3950, 0, 900, 250},
            {ControlKind::Button, "cmdAlteraSn", -1,
             "Altera as espessuras circulares normais dos dentes para jn7 mín =  ", 120, 0, 3750, 500},
            {ControlKind::Button, "cmdGraficosOK", -1, "&OK", 0, 0, 1212, 375},
        };
        // The legend text follows the row while the label index comes from kIndiceLegenda: row 3,
        // at 4730 + 297 * 3 = 5621, shows text 3 in lblLegenda(5). The value labels use the row
        // number itself.
        for (int k = 0; k < 7; ++k) {
            const int top = 4730 + 297 * k;
            s.push_back({ControlKind::Label, "lblLegenda", kIndiceLegenda[k], ajuste::kLegendasJogo[k], 120, top, 4500, 250});
            s.push_back({ControlKind::Label, "lbljMin", k, "", 5300, top, 600, 250});
            s.push_back({ControlKind::Label, "lbljMax", k, "", 6500, top, 600, 250});
        }
        buildControls(s);
        for (const char* l : {"Label4", "Label8"}) label(l)->setText(QString::fromUtf8("Σ"));
        // The caption on two lines, so the button keeps to the left of "&OK".
        button("cmdAlteraSn")->setText(QString::fromUtf8("Altera as espessuras circulares normais\ndos dentes para jn7 mín =  "));
        for (int k = 0; k < 7; ++k) {
            label("lbljMin", k)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label("lbljMax", k)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // The last argument is the first index for outlines and captions. Both charts share those
        // control names, so the minimum takes 0 to 6 and the maximum 7 to 13.
        area_[0] = novaArea("Picture1", 120, 0);
        area_[1] = novaArea("Picture2", 3900, 7);
        onClick(button("cmdAlteraSn"), [this] { alteraEspessuras(); });
        onClick(button("cmdGraficosOK"), [] { WindowRegistry::instance().unload("frmGraficoJn"); });
        setHelpTopic(20950);
    }

protected:
    void onLoad() override
    {
        const auto& l = gLayoutJan;
        // The top of 450 and the height less 410 put the lower edge at gAlturaJanelas + 40. The
        // buttons below are raised by a similar amount because their positions count from this
        // window's own top.
        setTwipsGeometry(40, 450, l.gLarguraJanelas, l.gAlturaJanelas - 410);
        QPushButton* ok = button("cmdGraficosOK");
        // width() is in pixels and counts 15 twips each: a button 80 pixels wide starts 1200 + 100
        // twips before the right edge, which leaves a margin of 100.
        setControlTwips(ok, widthTwips() - ok->width() * 15 - 100, l.gPosicaoBotoes - 410);
        setControlTwips(button("cmdAlteraSn"), 120, l.gPosicaoBotoes - 440);
        setControlTwips(label("lblSugestaoMin"), 3950, l.gPosicaoBotoes - 340);
        button("cmdAlteraSn")->setEnabled(ajuste::fAlteraEspessurasDisponivel());
    }

    void onActivate() override
    {
        // Values are read again at each activation, so the table and bars follow arrays that
        // changed while another window was in front.
        const auto& aj = gDadosAjuste;
        for (int k = 0; k < 7; ++k) {
            label("lbljMin", k)->setText(QString::fromStdString(num::formatMask(aj.gJogoGraficoMin[k], "#0.000")));
            label("lbljMax", k)->setText(QString::fromStdString(num::formatMask(aj.gJogoGraficoMax[k], "#0.000")));
        }
        label("lblSugestaoMin")
            ->setText(QString::fromStdString(num::formatMask(ajuste::fJogoSugerido(gGeo.gModuloNormal), "#0.000")));
        // One scale serves both charts, so a minimum bar and a maximum bar of equal height stand
        // for the same backlash.
        const float S = ajuste::fEscalaBarras();
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 7; ++k) {
                // The bar comes back in millimetres, measured from the top of the chart area, and
                // is turned into twips below: 10 mm become 567.
                const auto b = ajuste::fBarraJogo(c == 0 ? aj.gJogoGraficoMin[k] : aj.gJogoGraficoMax[k], S);
                QFrame* f = barras_[c][k];
                // The cast drops fractions, so a bar of 0.01 mm would get height 0; the minimum of
                // 1 twip prevents that.
                setControlTwips(f, 150 + kPasso * k, static_cast<int>(b.topo * kTwipsMm), kLarguraBarra,
                                std::max(1, static_cast<int>(b.altura * kTwipsMm)));
                // A stage without height is hidden, as the minimum height and the border could
                // otherwise leave a stroke on the chart.
                f->setVisible(b.altura > 0);
            }
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return Window::onKeyDown(key, mods);
    }

private:
    // First index 0 for the minimum chart and 1 for the maximum, second index the stage. Qt
    // deletes the frames with their parent area; these pointers own nothing.
    std::array<std::array<QFrame*, 7>, 2> barras_{};
    std::array<QFrame*, 2> area_{};

    // A chart area: outlines from 50 mm above to 10 mm below the zero line,
    // the zero line, the bars and their captions.
    QFrame* novaArea(const char* nome, int left, int primeiroContorno)
    {
        auto* a = new QFrame(this);
        a->setStyleSheet("background-color: white;");
        // 70 mm are 3969 twips, so from 350 the area ends at 4319, just above the table headings
        // at 4450.
        setControlTwips(a, left, 350, 3600, static_cast<int>(70 * kTwipsMm));
        addControl(nome, -1, a);
        // The chart is told by its first outline index: 0 means minimum, any other value maximum.
        const int c = primeiroContorno == 0 ? 0 : 1;
        for (int k = 0; k < 7; ++k) {
            auto* contorno = new QFrame(a);
            contorno->setStyleSheet("border: 1px solid rgb(128, 128, 128);");
            // From 3.71 mm to 63.71 mm. With the zero line at 53.71 mm this gives the 50 mm above
            // it and the 10 mm below.
            setControlTwips(contorno, 150 + kPasso * k, static_cast<int>(3.71 * kTwipsMm), kLarguraBarra,
                            static_cast<int>(60 * kTwipsMm));
            addControl("shpContorno", primeiroContorno + k, contorno);
            // Created after its outline, so Qt stacks it in front. It gets its position and height
            // only in onActivate.
            auto* barra = new QFrame(a);
            barra->setStyleSheet(QString("background-color: %1; border: 1px solid black;").arg(kCores[k]));
            addControl(c == 0 ? "shpJnMin" : "shpJnMax", k, barra);
            barras_[c][k] = barra;
            auto* legenda = new QLabel(QString("jn%1").arg(k + 1), a);
            // At 64.5 mm the caption lies just under the outline, which ends at 63.71 mm.
            setControlTwips(legenda, 150 + kPasso * k, static_cast<int>(64.5 * kTwipsMm), kLarguraBarra, 250);
            legenda->setAlignment(Qt::AlignCenter);
            addControl("Label1", primeiroContorno + k, legenda);
        }
        // Created last, so that the zero line is drawn over the outlines and bars it crosses.
        auto* zero = new QFrame(a);
        zero->setFrameShape(QFrame::HLine);
        setControlTwips(zero, 0, static_cast<int>(53.71 * kTwipsMm), 3600, 15);
        return a;
    }

    void alteraEspessuras()
    {
        // An empty result means there is nothing to change, and the window stays as it is.
        // Otherwise the edits are applied first, and the result itself names the router and the
        // step to go to.
        const auto r = ajuste::sAlteraEspessurasJogo();
        if (!r) return;
        workflow::applyEdits(r->edits);
        links::callRouter(r->router.c_str(), static_cast<int>(r->passo));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmGraficoJn", FrmGraficoJn);

} // namespace zarv::ui
