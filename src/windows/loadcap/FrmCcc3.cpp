// frmccc3: the material of each wheel (thirteen material groups) and the
// quality grade of material and heat treatment (ML, MQ, ME), step 3 of the
// load-capacity module.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/Materiais.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr int kPasso = 260;  // twips between two options

// Four groups of options, one material and one grade for each wheel, hold the whole state of the
// window. poe writes them from a MateriaisPar and commit reads them back into one. Each group sits
// in its own frame because Qt makes radio buttons exclusive among those with the same parent.
class FrmCcc3 : public InputDialog {
public:
    FrmCcc3() : InputDialog("frmccc3", " Materiais", "")
    {
        // Bottom edge of the material frames: 350 for their top, 280 down to the first option and
        // 13 * 260 for the rows give 4010. The grade block is placed from this value, so a new
        // material row moves it down too.
        const int fundoMat = 350 + 280 + 13 * kPasso;
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloMat", -1, "Tipo do material:", 120, 100, 5000, 250},
            {ControlKind::Frame, "fraccc3Roda1", -1, "Motora", 120, 350, 800, fundoMat - 350},
            {ControlKind::Frame, "fraccc3Roda2", -1, "Movida", 960, 350, 800, fundoMat - 350},
            {ControlKind::Label, "lblTituloQM", -1, "Controle de qualidade do material e do tratamento térmico:", 120,
             fundoMat + 100, 6500, 250},
            {ControlKind::Frame, "fraccc3QM1", -1, "Motora", 120, fundoMat + 350, 800, 280 + 3 * kPasso + 100},
            {ControlKind::Frame, "fraccc3QM2", -1, "Movida", 960, fundoMat + 350, 800, 280 + 3 * kPasso + 100},
            {ControlKind::Button, "cmdccc3Padrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdccc3ok", -1, "&OK", 0, 0, 1212, 375},
        };
        // Options are placed relative to their frame but the texts relative to the window, hence
        // the extra 350. For i = 2 the option is at 280 + 520 = 800 in the frame and its text at
        // 1150 in the window.
        for (int i = 0; i < 13; ++i) {
            const int y = 280 + kPasso * i;
            s.push_back({ControlKind::Option, "optmat1", i, "", 290, y, 300, 250, "fraccc3Roda1"});
            s.push_back({ControlKind::Option, "optmat2", i, "", 290, y, 300, 250, "fraccc3Roda2"});
            s.push_back({ControlKind::Label, "lblccc3Mat", i, loadcap::kTextosMaterial[static_cast<std::size_t>(i)],
                         1820, 350 + y, 5800, 250});
        }
        for (int i = 0; i < 3; ++i) {
            const int y = 280 + kPasso * i;
            s.push_back({ControlKind::Option, "optQM1", i, "", 290, y, 300, 250, "fraccc3QM1"});
            s.push_back({ControlKind::Option, "optQM2", i, "", 290, y, 300, 250, "fraccc3QM2"});
            s.push_back({ControlKind::Label, "lblccc3CQm", i, loadcap::kTextosGrau[static_cast<std::size_t>(i)], 1820,
                         fundoMat + 350 + y, 3000, 250});
        }
        buildControls(s);
        // The options have no caption of their own, so the material text is given to them as a
        // tool tip. The labels must already exist for this.
        for (int i = 0; i < 13; ++i) {
            option("optmat1", i)->setToolTip(label("lblccc3Mat", i)->text());
            option("optmat2", i)->setToolTip(label("lblccc3Mat", i)->text());
        }
        // The longest material texts fit the column with a slightly smaller font.
        std::vector<QLabel*> textos;
        for (int i = 0; i < 13; ++i)
            textos.push_back(label("lblccc3Mat", i));
        fitFontsToWidth(textos, 6.0);
        frame("fraLimites")->hide();
        unitLabel()->hide();
        setButtons(button("cmdccc3ok"), nullptr, nullptr, {button("cmdccc3Padrao")});
        // Starts from the default pair, so that each group has a checked option before the user
        // touches anything.
        poe({});
        onClick(button("cmdccc3Padrao"), [this] {
            poe({});
            okButton()->setFocus();
        });
        setHelpTopic(4100);
    }

protected:
    // When earlier materials exist, only the grades are preselected here; the materials wait until
    // the user presses "Prévio".
    void onLoad() override
    {
        InputDialog::onLoad();
        const auto previo = loadcap::fPrevioMateriais();
        previousButton()->setEnabled(previo.has_value());
        if (!previo)
            return;
        label("lblPrevio")->setText(QString::fromStdString(*previo));
        // The remainder brings the stored grade into the option indexes 0 to 2: 4 gives 1 and 3
        // gives 0.
        option("optQM1", gEntCap.gGrauQualidade1 % 3)->setChecked(true);
        option("optQM2", gEntCap.gGrauQualidade2 % 3)->setChecked(true);
    }

    // The first press fills the options and marks the label "OK", leaving the user time to look;
    // the second press confirms them.
    void previousAction() override
    {
        if (previoTomado_) {
            okAction();
            return;
        }
        poe(loadcap::fMateriaisDosSlots());
        label("lblPrevio")->setText("OK");
        previoTomado_ = true;
    }

    // The choice is stored before the router is asked for the next step. Boxes 3 and 4 of frmCCC
    // receive the texts of the driving and the driven wheel, each made from material and grade
    // together.
    void commit() override
    {
        loadcap::MateriaisPar m;
        m.material1 = selected("optmat1", 13, 0);
        m.material2 = selected("optmat2", 13, 0);
        m.grau1 = selected("optQM1", 3, 0);
        m.grau2 = selected("optQM2", 3, 0);
        loadcap::sGravaMateriais(m);
        writeDataBox("frmCCC", "cmdCCCAltera", 3, QString::fromStdString(loadcap::fTextoMaterial(m.material1, m.grau1)),
                     -1);
        writeDataBox("frmCCC", "cmdCCCAltera", 4, QString::fromStdString(loadcap::fTextoMaterial(m.material2, m.grau2)),
                     3);
        goNext(dialogs::router("sNavegaCCC", 4));
    }

private:
    // Checking one option unchecks the others of its frame, so nothing has to be cleared first.
    // The values are used directly as option indexes: 0 to 12 for a material, 0 to 2 for a grade.
    void poe(const loadcap::MateriaisPar& m)
    {
        option("optmat1", m.material1)->setChecked(true);
        option("optmat2", m.material2)->setChecked(true);
        option("optQM1", m.grau1)->setChecked(true);
        option("optQM2", m.grau2)->setChecked(true);
    }


    // Set by the first "Prévio" and not reset afterwards, so each later press confirms.
    bool previoTomado_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmccc3", FrmCcc3);

} // namespace zarv::ui
