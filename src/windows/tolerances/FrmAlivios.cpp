// frmAlivios: where the pair has tip and root reliefs of the amount Ca; its OK
// opens the involute-profile pattern window. Where one wheel only is shown
// (tolerance module, analysis of one wheel, pinion and rack) three
// arrangements for that wheel are offered.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/numeric/NumberText.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/InvolutePattern.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/ToleranceWindowPlace.h"
#include "windows/tolerances/TolerancePictures.h"

namespace zarv::ui {

namespace {

// Offers up to seven arrangements of tip and root relief as picture options with a text beside
// each, and hands the chosen index to sGravaArranjoAlivios. The constructor builds the seven rows;
// loading places the buttons, then either sets the pictures for the pair or cuts the window down
// to rows 1 to 3 for one wheel. Activation selects a default or the arrangement in
// gDadosProjeto[293]. The index k ties tables, controls and stored number together, so a row
// cannot be moved in one of them alone.
constexpr const char* kDescricoes[7] = {
    "Alívio (Ca) na cabeça  »  Somente na roda motora",
    "Alívio (Ca) na cabeça  »  Somente na roda movida",
    "Alívio (Ca)  na cabeça  »  Em ambas as rodas",
    "Alívio (Ca) na cabeça e no pé  »  Somente na roda motora",
    "Alívio (Ca) na cabeça e no pé  »  Somente na roda movida",
    "Alívio (Ca/2) na cabeça e no pé  »  Em ambas as rodas",
    "Sem alívios",
};
// Row 6, "Sem alívios", has the smallest top (1080), so it stands above row 0 at 1630 although its
// index is the last.
constexpr int kTopos[7] = {1630, 2180, 2760, 3280, 3830, 4380, 1080};

// Both onLoad and onActivate ask this, so the rows left visible and the default selected follow
// the same rule.
bool janelaReduzida()
{
    return gModulo == "tol" || (gModulo == "agm" && gOpcoes.gOpcaoAGM == 0) ||
           (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
}

class FrmAlivios : public Window {
public:
    FrmAlivios() : Window("frmAlivios")
    {
        setWindowTitle(QString::fromUtf8(" Configuração dos alívios no perfil evolvente"));
        std::vector<ControlSpec> s{
            {ControlKind::Button, "cmdAliviosOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAliviosCancela", -1, "&Cancelar", 0, 0, 1212, 375},
        };
        for (int k = 0; k < 7; ++k) {
            s.push_back({ControlKind::Option, "optAlivio", k, "", 1365, kTopos[k], 400, 400});
            s.push_back({ControlKind::Label, "lblDescricao", k, kDescricoes[k], k == 6 ? 1920 : 1890, kTopos[k] + 80,
                         4600, 255});
        }
        buildControls(s);
        onClick(button("cmdAliviosOk"), [this] { ok(); });
        onClick(button("cmdAliviosCancela"), [] { WindowRegistry::instance().unload("frmAlivios"); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        const bool tol = gModulo == "tol";
        placeToleranceWindow(*this, tol);
        const int esquerda = widthTwips() - 1212 - 100;
        setControlTwips(button("cmdAliviosOk"), esquerda, tol ? lay.gPosicaoBotoes : lay.gPosicaoBotoes - 410, 1212, 375);
        // Cancel stays 472 twips above OK in both cases: outside "tol" OK stands 410 higher, hence
        // 410 + 472 = 882.
        setControlTwips(button("cmdAliviosCancela"), esquerda, tol ? lay.gPosicaoBotoes - 472 : lay.gPosicaoBotoes - 882,
                        1212, 375);
        if (!janelaReduzida()) {
            for (int k = 0; k < 7; ++k)
                setTolerancePicture(option("optAlivio", k), "\\AlivioPar" + std::to_string(k) + ".ico");
            marcaGraficas();
            return;
        }
        // The rows left keep their indexes, so ok() passes 1, 2 or 3 for them without a
        // translation.
        for (int k : {0, 4, 5, 6}) {
            option("optAlivio", k)->hide();
            label("lblDescricao", k)->hide();
        }
        const bool par = gModulo == "ccc" || gModulo == "cgc";
        // Entry 0 is a blank filler that lets k from 1 to 3 index these tables and the controls
        // alike. The texts replace those of the pair, which say which wheel has the relief.
        static const char* kTextos[4] = {"", "Normal", "Alívio (Ca) na cabeça", "Alívio (Ca) na cabeça e no pé"};
        static const char* kPar[4] = {"", "\\Alivios7.ico", "\\Alivios1.ico", "\\Alivios4.ico"};
        static const char* kUma[4] = {"", "\\Alivio2.ico", "\\Alivio3.ico", "\\Alivio4.ico"};
        for (int k = 1; k <= 3; ++k) {
            label("lblDescricao", k)->setText(QString::fromUtf8(kTextos[k]));
            setTolerancePicture(option("optAlivio", k), par ? kPar[k] : kUma[k]);
        }
        marcaGraficas();
    }

    // The default, then the stored arrangement (a stored number outside 0..6 keeps the default).
    void onActivate() override
    {
        // Row 1 is "Normal" in the reduced window; row 6, the default for the pair, is hidden
        // there.
        option("optAlivio", janelaReduzida() ? 1 : 6)->setChecked(true);
        const std::string& slot = gDadosProjeto[293];
        if (slot.empty()) return;
        if (const auto k = num::wholeInRange<int>(num::parseNumber(slot), 0, 6))
            option("optAlivio", *k)->setChecked(true);
    }

private:
    // Graphical options: the picture alone, framed, the chosen one marked.
    void marcaGraficas()
    {
        for (int k = 0; k < 7; ++k)
            option("optAlivio", k)->setStyleSheet(
                "QRadioButton::indicator { width: 0px; height: 0px; margin: 0px; }"
                "QRadioButton { spacing: 0px; }"
                "QRadioButton { border: 1px solid rgb(160, 160, 160); padding-left: 2px; }"
                "QRadioButton:checked { border: 2px solid black; background: rgb(205, 225, 245); }");
    }

    void ok()
    {
        // 7, one past the last row, is what gets passed on when no option is checked.
        int k = 7;
        for (int i = 0; i < 7; ++i)
            if (option("optAlivio", i)->isChecked()) {
                k = i;
                break;
            }
        // Handed over before the pattern window is shown, because frmPadraoEv reads
        // gArranjoAlivios when it becomes active to enable its patterns.
        sGravaArranjoAlivios(k);
        WindowRegistry::instance().unload("frmAlivios");
        platform::windows().show("frmPadraoEv");
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmAlivios", FrmAlivios);

} // namespace zarv::ui
