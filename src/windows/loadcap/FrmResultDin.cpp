// frmResultDin: speeds and resonance of both wheels, the regime forces and
// the suggested lubrication; its tab runs the calculation first.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/loadcap/ResultDin.h"
#include "core/platform/WindowService.h"
#include "core/pair/ResultGeo.h"
#include "core/workflow/InputUtilities.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The text is kept as UTF-8 bytes and must go through QString::fromUtf8 for its accents to show
// correctly. Both resonance icons share it, since the red and the yellow sign mean the same for
// either wheel.
constexpr const char* kDicaN = " Pto de exclamação vermelho = zona de ressonância crítica. Amarelo = super-crítica ";

// The window is one flat list of controls in three frames. The constructor builds them and aligns
// the empty ones as values; onLoad places the window, applies the layout edits and fits the long
// titles. The figures are not written here, and they depend on the control names and indices
// staying as they are.
class FrmResultDin : public Window {
public:
    FrmResultDin() : Window(loadcap::kFrmResultDin)
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Velocidades, Forças e Lubrificação"));
        setHelpTopic(12900);
        // The lblDinamicaTit array mixes roles: 0 to 3 and 6 are row titles, 4 and 5 the wheel
        // headings, 7 and 8 the "Comum ao par" headings of the other two frames. A loop over it
        // must therefore pick its indices. The value columns end at 5055 and 6840 whatever their
        // width: lblRotMaior2 is wider but starts earlier, 5400 + 1440 = 6840. In the resonance
        // row the icons fit in the gaps, as the title ends at 3505 and the first icon covers 3570
        // to 3900.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraDinamica", -1, "", 300, 200, 7050, 2325},
            {ControlKind::Frame, "fraForcas", -1, "", 300, 2595, 7050, 1665},
            {ControlKind::Frame, "fraLubrif", -1, "", 300, 4270, 7050, 2325},
            {ControlKind::Label, "Label8", -1, "Dinâmica", 105, 240, 2000, 300, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 4, "Motora", 4350, 240, 900, 300, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 5, "Movida", 6120, 240, 800, 300, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 0, "Velocidade de deslizamento na cabeça (m/s)", 105, 735, 3300, 255, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 1, "Velocidade periférica - sobre o dw (m/s)", 105, 1050, 3400, 255, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 2, "Rotação no maior torque (rpm)", 105, 1365, 3400, 255, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 3, "Rotação crítica (rpm)", 105, 1680, 3400, 255, "fraDinamica"},
            {ControlKind::Label, "lblDinamicaTit", 6, "Coeficiente de ressonância N", 105, 1995, 3400, 255, "fraDinamica"},
            {ControlKind::Label, "lblVeloDesl1", -1, "", 4095, 735, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblVeloDesl2", -1, "", 5880, 735, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblVeloPerif1", -1, "", 4095, 1050, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblVeloPerif2", -1, "", 5880, 1050, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblRotMaior1", -1, "", 4095, 1365, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblRotMaior2", -1, "", 5400, 1365, 1440, 255, "fraDinamica"},
            {ControlKind::Label, "lblRotResson1", -1, "", 4095, 1680, 960, 255, "fraDinamica"},
            {ControlKind::Label, "lblRotResson2", -1, "", 5880, 1680, 960, 255, "fraDinamica"},
            {ControlKind::Image, "imaN1", -1, "", 3570, 1995, 330, 225, "fraDinamica"},
            {ControlKind::Label, "lblCoefResson1", -1, "", 4095, 1995, 960, 255, "fraDinamica"},
            {ControlKind::Image, "imaN2", -1, "", 5355, 1995, 330, 225, "fraDinamica"},
            {ControlKind::Label, "lblCoefResson2", -1, "", 5880, 1995, 960, 255, "fraDinamica"},
            {ControlKind::Label, "Label9", -1, "Força máxima de regime (N)", 105, 240, 3000, 300, "fraForcas"},
            {ControlKind::Label, "lblDinamicaTit", 7, "Comum ao par", 5615, 240, 1300, 300, "fraForcas"},
            {ControlKind::Label, "lblForcasTit", 0, "Tangencial  ( sobre o dw )", 105, 732, 3400, 255, "fraForcas"},
            {ControlKind::Label, "lblForcasTit", 1, "Radial", 105, 1056, 3400, 255, "fraForcas"},
            {ControlKind::Label, "lblForcasTit", 2, "Axial", 105, 1368, 3400, 255, "fraForcas"},
            {ControlKind::Label, "lblForcaPerif", -1, "", 5880, 732, 960, 255, "fraForcas"},
            {ControlKind::Label, "lblForcaNormal", -1, "", 5880, 1056, 960, 255, "fraForcas"},
            {ControlKind::Label, "lblForcaAxial", -1, "", 5880, 1368, 960, 255, "fraForcas"},
            {ControlKind::Label, "lblLubrifTit", 0, "Lubrificação", 105, 240, 2000, 300, "fraLubrif"},
            {ControlKind::Label, "lblDinamicaTit", 8, "Comum ao par", 5615, 240, 1300, 300, "fraLubrif"},
            {ControlKind::Label, "lblLubrifTit", 1, "Tipo", 105, 735, 3400, 255, "fraLubrif"},
            {ControlKind::Label, "lblLubrifTit", 2, "Quantidade mínima de óleo (litros)", 105, 1056, 3400, 255, "fraLubrif"},
            {ControlKind::Label, "lblLubrifTit", 3, "Quantidade máxima de óleo (litros)", 105, 1368, 3400, 255, "fraLubrif"},
            {ControlKind::Label, "lblLubrifTit", 4, "Profundidade mínima de imersão (mm)", 105, 1680, 3400, 255, "fraLubrif"},
            {ControlKind::Label, "lblLubrifTit", 5, "Profundidade máxima de imersão (mm)", 105, 1992, 3400, 255, "fraLubrif"},
            {ControlKind::Label, "Label1", 0, "Sugestão", 3600, 1368, 1000, 255, "fraLubrif"},
            {ControlKind::Label, "Label1", 1, "Sugestão", 3600, 1992, 1000, 255, "fraLubrif"},
            {ControlKind::Label, "lblTipoLubrif", -1, "", 5076, 735, 1776, 255, "fraLubrif"},
            {ControlKind::Label, "lblQuantMin", -1, "", 5670, 1056, 1170, 255, "fraLubrif"},
            {ControlKind::Label, "lblQuantMax", -1, "", 5670, 1368, 1170, 255, "fraLubrif"},
            {ControlKind::Label, "lblProfMin", -1, "", 5670, 1680, 1170, 255, "fraLubrif"},
            {ControlKind::Label, "lblProfMax", -1, "", 5670, 1992, 1170, 255, "fraLubrif"},
        };
        // The list must stay filled after this call, because the alignment loop below reads it
        // again.
        buildControls(s);
        for (const char* t : {"Label8", "Label9"})
            label(t)->setFont(sansSerifFont(9.75, true));
        // Index 0 of lblLubrifTit is the heading of its frame, not a row title, so it gets the
        // same bold type as Label8 and Label9.
        label("lblLubrifTit", 0)->setFont(sansSerifFont(9.75, true));
        // An empty caption is what marks a label as a value, and the 18 labels found this way are
        // set flush right so that their digits line up. A new value label is covered as long as
        // its caption is empty; one created with a starting text would be left out. The caption
        // pointer is dereferenced, so it must not be null. The two icons are also empty but are
        // excluded by their kind.
        for (const ControlSpec& c : s)
            if (c.kind == ControlKind::Label && *c.caption == '\0')
                label(c.name, c.index)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control("imaN1")->setToolTip(QString::fromUtf8(kDicaN));
        control("imaN2")->setToolTip(QString::fromUtf8(kDicaN));
    }

protected:
    void onLoad() override
    {
        // The result windows take their rectangle from this one function, so a change to it moves
        // them together.
        const results::RetanguloTwips r = results::fPosicaoResultGeo();
        setTwipsGeometry(r.left, r.top, r.width, r.height);
        // The layout edits come before the fitting, which then measures the titles in their final
        // state.
        applyOwnEdits(*this, loadcap::fLayoutResultDin());
        std::vector<QLabel*> titulos;
        // The list leaves out the headings 4, 5, 7 and 8 and takes only row titles. These are the
        // long texts: they may reach 3505 at most before they meet the icon column at 3570.
        for (int i : {0, 1, 2, 3, 6})
            titulos.push_back(label("lblDinamicaTit", i));
        // Here the whole array goes in, including the bold heading at index 0. Its font was set in
        // the constructor, so the fitting starts from the bold size.
        for (int i = 0; i <= 5; ++i)
            titulos.push_back(label("lblLubrifTit", i));
        fitFontsToWidth(titulos, 7.0);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // F5 and Right share one branch and go on to the drawing, Left goes back to the
        // capacities. These targets mirror those of the neighbouring windows, so a change in the
        // order of the tabs has to be made on both sides.
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResDesenho", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResCap", -1); return true;
        default: return false;
        }
    }
};

} // namespace

// The registered name is the string by which this window is known, as the class itself is local to
// this source file.
ZARV_REGISTER_WINDOW("frmResultDin", FrmResultDin);

} // namespace zarv::ui
