// frmCaractFerr: the characteristic dimensions of the generating tool's
// reference profile of the wheel frmFerramenta shows. The tool window fills
// the table ("Características"); this window lays itself out, names the
// tool's lead in module "Des" and closes with "&OK".
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/drawing/ToolProfile.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

// Caption i stands beside the value label lblFerramenta i, which frmFerramenta fills with element
// i of its computed list. The order here must therefore stay that of the list, or values appear
// under the wrong names.
const char* const kTitulos[12] = {
    "Ângulo de perfil normal (a0)",       "Altura total do perfil (h)",
    "Mediana à cabeça (hk)",              "Mediana ao semi-topping (hq)",
    "Altura da protuberância (hp)",       "Raio da cabeça (rk)",
    "Espessura sobre a mediana (Sn)",     "A de pressão do semi-topping (aq)",
    "A de pressão da protuberância (ap)", "Protuberância (p)",
    "Passo normal (pn)",                  "Módulo normal (mn)",
};

class FrmCaractFerr : public Window {
public:
    FrmCaractFerr() : Window(kFrmCaractFerr)
    {
        setWindowTitle(QString::fromUtf8(" Características da ferramenta geradora"));
        std::vector<ControlSpec> s{
            {ControlKind::Image, "Picture1", -1, "", 120, 120, 3000, 2700},
            {ControlKind::Label, "Label1", -1, "Mediana é a linha sobre a qual a espessura do dente é igual à dimensão do vão",
             120, 2900, 3000, 800},
            {ControlKind::Label, "lblRoda", -1, "Motora", 3300, 120, 2000, 255},
        };
        // Rows are 300 twips apart, from 480 for row 0 to 480 + 300 * 11 = 3780 for the last. A
        // caption starts at 3300 and is 3350 wide, so it ends at 6650, where its value label
        // begins.
        for (int i = 0; i < 12; ++i) {
            const int top = 480 + 300 * i;
            s.push_back({ControlKind::Label, "lblFerramTit", i, kTitulos[i], 3300, top, 3350, 255});
            s.push_back({ControlKind::Label, "lblFerramenta", i, "", 6650, top, 900, 255});
        }
        // Created at 0, 0 because its place depends on the window size, which onLoad sets.
        s.push_back({ControlKind::Button, "cmdCaractOK", -1, "&OK", 0, 0, 1212, 375});
        buildControls(s);
        label("Label1")->setWordWrap(true);
        QFont f = label("lblRoda")->font();
        f.setBold(true);
        label("lblRoda")->setFont(f);
        for (int i = 0; i < 12; ++i)
            label("lblFerramenta", i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        onClick(button("cmdCaractOK"), [] { WindowRegistry::instance().unload(kFrmCaractFerr); });
        // Enter and Esc close it, as "&OK" does.
        setDefaultButton(button("cmdCaractOK"));
        setCancelButton(button("cmdCaractOK"));
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        const bool des = gModulo == "Des";
        // Outside "Des" the window starts 400 twips lower and is 410 shorter, so its bottom edge
        // stays within 10 twips of the other case. The button below moves up by the same 410 to
        // keep its distance from that edge.
        if (des)
            setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        else
            setTwipsGeometry(40, 450, lay.gLarguraJanelas, lay.gAlturaJanelas - 410);
        setControlTwips(button("cmdCaractOK"), widthTwips() - 1212 - 100, des ? lay.gPosicaoBotoes : lay.gPosicaoBotoes - 410,
                        1212, 375);
        // The wheel's name is shown outside "Des" only; frmFerramenta writes its text in either
        // case.
        label("lblRoda")->setVisible(!des);
        // Replaces the constructor's title at each load, as the text comes from the core's current
        // state.
        setWindowTitle(QString::fromStdString(fTituloCaractFerr()));
        label("Picture1")->setPixmap(
            QPixmap(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, "CaractFerramenta.bmp"))));
    }

    // True marks the key as handled here; for other keys false is returned.
    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return false;
    }
};

} // namespace

ZARV_REGISTER_WINDOW(kFrmCaractFerr, FrmCaractFerr);

} // namespace zarv::ui
