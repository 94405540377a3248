// frmDiamPes: the largest root diameter of each wheel (for a rack, the offset
// J of its root line from the reference line). "&Assistente" offers the
// dedendum profile; "&OK" tests each tool tip radius against its root
// diameter and offers to reduce it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "core/pair/DiameterBoxes.h"
#include "core/pair/PairBoxTables.h"
#include "core/pair/ToolTipRoot.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Takes the root values of both wheels, tests them against the tool tip radii and stores
// everything in one step. Limits, previous value and frame title follow the focused field, because
// one limits frame serves both. In the rack set-up the second field holds an offset, which commit
// converts to a diameter before the test. The dedendum panel fills the active field, one wheel at
// a time. The commit works on a copy of the radii, so a refusal for either wheel leaves the stored
// ones as they were.
class FrmDiamPes : public InputDialog {
public:
    FrmDiamPes() : InputDialog("frmDiamPes", " Geometria", "df")
    {
        buildControls({
            {ControlKind::Label, "lbDiamPesTitulo", -1, "Diâmetro de pé máximo:", 100, 60, 3000, 300},
            {ControlKind::Label, "lblDiamPesTexto1", -1, "Motora", 120, 765, 1000, 255},
            {ControlKind::Label, "lblDiamPesTexto2", -1, "Movida", 1365, 765, 1000, 255},
            {ControlKind::TextBox, "txtDiamPes", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtDiamPes", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Frame, "fraPerfil", -1, "Dedendum para rk = 0.2 mn", 0, 850, 2892, 2052},
            {ControlKind::Option, "optPerfil", 0, "Dedendum = 7/6 . mn = Perfil I", 120, 360, 2652, 372, "fraPerfil"},
            {ControlKind::Option, "optPerfil", 1, "Dedendum = 5/4 . mn = Perfil II", 120, 840, 2652, 372, "fraPerfil"},
            {ControlKind::Button, "cmdPerf", -1, "Ok", 120, 1560, 972, 372, "fraPerfil"},
            {ControlKind::Button, "cmdDiamPesok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamPesPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamPesLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lbDiamPesTitulo"));
        unitLabel()->setText("mm");
        addField(textBox("txtDiamPes", 0));
        addField(textBox("txtDiamPes", 1));
        setButtons(button("cmdDiamPesok"), button("cmdDiamPesPadrao"), button("cmdDiamPesLimpar"));
        // The second field means an offset with a rack and a diameter without one, so each meaning
        // has its own slot. The choice is made once, when the dialog is built.
        setTwoValuePrevious(dialogs::rackSetUp() ? 353 : 51, "####0.000");
        // Perfil II is preselected, so pressing cmdPerf at once proposes a dedendum of 5/4 mn: 5
        // mm for mn = 4.
        option("optPerfil", 1)->setChecked(true);
        for (const char* n : {"cmdPerf"})
            setCausesValidation(button(n), false);
        for (int i = 0; i < 2; ++i) {
            // Moving to the panel must not trigger the range check of the field being left;
            // refusedOnLeaving reads the same flag and does not count such a move as refused.
            setCausesValidation(option("optPerfil", i), false);
            onClick(option("optPerfil", i), [this] { button("cmdPerf")->setFocus(); });
        }
        onClick(button("cmdPerf"), [this] { profileChosen(); });
        frame("fraPerfil")->hide();
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // Needs the final button position, hence after the base onLoad. The panel is right-aligned
        // with OK: for a right edge at 7200 its left is 7200 - 2892 = 4308.
        setControlTwips(frame("fraPerfil"), okRightTwips() - 2892, 850, 2892, 2052);
    }

    void onActivate() override
    {
        // Only when no control in the window holds the focus. A later activation, such as the
        // return from a message box, must not pull the user out of the second field.
        if (!focusWidget() || focusWidget() == this)
            field(0)->setFocus();
    }

    void fieldFocused(int i) override
    {
        // The field's own previous value, the one F9 puts into it: the driven
        // wheel's is the offset J of the rack's root line in the rack set-up
        // (its diameter there lies thousands of millimetres off J's limits).
        showPrevious(i == 0 ? dialogs::previousValue(50, "###0.000") : secondPrevious(), i);
        // Must come after showPrevious. With no previous value to recall for the first wheel,
        // Enter leads to the suggestion instead.
        if (!previousButton()->isEnabled() && i == 0)
            setDefaultButton(suggestionButton());
        if (!semRaiz(i))
            return;
        if (!avisado_[static_cast<std::size_t>(i)]) {
            avisado_[static_cast<std::size_t>(i)] = true;  // once per field: the message brings the focus back
            dialogs::avisaGeometriaImpossivel();
        }
    }

    // A wheel with no root above 0 takes no value: the user goes back to the
    // data before (the shift, the numbers of teeth).
    bool rangeCheck(int i) override
    {
        // The impossible geometry is tested first, because its limits would give a misleading
        // range message. An empty field goes on to the base check, so the user can still leave it.
        if (!fieldEmpty(i) && semRaiz(i))
            return refuse(i, dialogs::kMsgGeometriaImpossivel);
        return InputDialog::rangeCheck(i);
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        const dialogs::RootLimits r = dialogs::rootDiameterLimits(i);
        return dialogs::showLimits(r.lower, r.upper, "####0.000");
    }

    void limitsShown(int i) override
    {
        // The frame takes the wheel name from the label above the focused field, so the limits
        // cannot be read as those of the other wheel.
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(label(i == 0 ? "lblDiamPesTexto1" : "lblDiamPesTexto2")->text().toStdString())));
    }

    void fieldLeft(int i) override
    {
        if (i == 0)
            setDefaultButton(suggestionButton());
        // In "cgc" the tip radius is tested when the focus moves on inside the
        // box (a refused value keeps the focus: no test then).
        QWidget* to = QApplication::focusWidget();
        // The target is null when the focus goes to another program, and has another window when a
        // message or dialog takes it. In both cases the user has not moved on inside the box, so
        // no radius question is asked.
        if (!to || to->window() != window() || refusedOnLeaving(i, to))
            return;
        if (!dialogs::sTesteRaioAoSairDiamPe(i))
            setAlignment(i, true);
    }

    void suggestionAction() override
    {
        // The wheel is not chosen here: profileChosen asks activeField for it, so the proposal
        // goes to the field the user was in.
        frame("fraPerfil")->show();
        button("cmdPerf")->setFocus();
    }

    void clearAction() override
    {
        frame("fraPerfil")->hide();
        InputDialog::clearAction();
    }

    void commit() override
    {
        // Tested before parsing, so an empty second field is not taken as a number; it only gets
        // the focus back.
        if (fieldText(1).isEmpty()) {
            field(1)->setFocus();
            return;
        }
        const double df1 = num::parseNumber(fieldText(0).toStdString());
        const double second = num::parseNumber(fieldText(1).toStdString());
        const bool rack = dialogs::rackSetUp();
        // Worked out in both set-ups but used for df2 only with a rack. Without one, an entry of
        // 85.2 is df2 itself; with one, 12.5 would be the offset and df2 comes from rr.
        const dialogs::RackRoot rr = dialogs::rackRootFromOffset(static_cast<float>(second));
        const double df2 = rack ? rr.df2 : second;
        // Each tool tip radius is tested against its root diameter; nothing is
        // stored until both passed.
        std::array<float, 2> radius{gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
        // Index 0 pairs rk1 with df1, index 1 rk2 with df2. A Yes changes only the local copy: if
        // wheel 1 has 0.60, does not fit and the largest is 0.45, radius[0] becomes 0.45. A No for
        // wheel 2 then returns, and the reduction accepted for wheel 1 is dropped with it.
        for (int w = 0; w < 2; ++w) {
            const float largest = dialogs::largestRadiusForRoot(w, w == 0 ? df1 : df2);
            if (dialogs::radiusFits(radius[static_cast<std::size_t>(w)], largest))
                continue;
            const std::string q = w == 0 ? "O raio da crista da ferramenta (rk1) deverá ser alterado para atender o "
                                           "diâmetro de pé (df1). Deseja alterar automaticamente?"
                                         : "O raio da crista da ferramenta (rk2) deverá ser alterado para atender o "
                                           "diâmetro de pé (df2). Deseja alterar automaticamente?";
            if (platform::msgBox(q, "Zarvell", platform::Icon::Question, platform::Buttons::YesNo) ==
                platform::Answer::Yes) {
                radius[static_cast<std::size_t>(w)] = largest;
                continue;
            }
            platform::msgBox(dialogs::rootRadiusWarning(w), "Atenção", platform::Icon::Warning, platform::Buttons::Ok);
            // A refusal at wheel 1 empties both fields (i = 0, then 1); at wheel 2 the loop starts
            // at 1 and the first value stays. The focus goes to the field that failed.
            for (int i = w == 0 ? 0 : 1; i < 2; ++i) {
                setFieldText(i, QString());
                setAlignment(i, true);
            }
            setDefaultButton(suggestionButton());
            field(w)->setFocus();
            return;
        }
        // Reached only when each radius fits or its reduction was accepted. It must run before the
        // rows are written, because the texts below are read back from gGeo.
        dialogs::sOkDiamPes(df1, second, rack, rr, radius);
        const auto& g = gGeo;
        const auto* row = dialogs::findOkRow(dialogs::rootDiameterOkTable(), gModulo);
        // Only modules with an entry in the tip radius table show the radii; for the others this
        // step is skipped and just the diameters are written.
        if (const auto* radii = dialogs::findOkRow(dialogs::tipRadiusOkTable(), gModulo)) {
            writeDataBox(radii->dataBox, radii->stepButtons, radii->label1,
                         QString::fromStdString(num::formatMask(radius[0], "#0.000")), -1);
            writeDataBox(radii->dataBox, radii->stepButtons, radii->label2,
                         QString::fromStdString(num::formatMask(radius[1], "#0.000")), -1);
        }
        // The data box gets three decimals, while the last two arguments carry the exact numbers.
        // With a rack the second box shows gDiamPeAux, but the exact text is still that of
        // gDiamPe2.
        applyOkRow(row, QString::fromStdString(num::formatMask(g.gDiamPe1, "###0.000")),
                   QString::fromStdString(num::formatMask(rack ? g.gDiamPeAux : g.gDiamPe2, "###0.000")),
                   num::exactText(g.gDiamPe1), num::exactText(g.gDiamPe2));
    }

private:
    // One flag per field, so a warning about the first wheel does not silence the one about the
    // second.
    std::array<bool, 2> avisado_{false, false};

    static bool semRaiz(int i)
    {
        // The limits are computed inside provisional because this is only a question, asked on
        // focus, on leaving and in the range check; just the ok flag of the result is used.
        return !dialogs::provisional([i] { return dialogs::rootDiameterLimits(i); }).ok;
    }

    void profileChosen()
    {
        // One wheel is served per press: after the first the focus moves to the second field and
        // the panel closes, so the second wheel needs the suggestion button again. After the
        // second wheel the focus goes to OK.
        const int i = activeField();
        const float v = dialogs::rootDiameterSuggestion(i, option("optPerfil", 1)->isChecked());
        setFieldText(i, QString::fromStdString(num::formatMask(v, "####0.000")));
        checkField(i);
        if (i == 0)
            field(1)->setFocus();
        else
            okButton()->setFocus();
        okButton()->setEnabled(true);
        frame("fraPerfil")->hide();
        dialogs::sOkPerfilDedendum();
    }

    // The range check the focus move runs after this will refuse the value.
    bool refusedOnLeaving(int i, QWidget* to)
    {
        // Follows the order of rangeCheck, so both reach the same verdict. An empty field or a
        // target that causes no validation is not refused here, and fieldLeft then goes on to the
        // radius test.
        if (!causesValidation(to) || fieldEmpty(i))
            return false;
        if (semRaiz(i))
            return true;
        // Compares with the limits as displayed, rounded text included, so the result agrees with
        // what the user sees. It holds only while the frame still shows the limits of field i.
        return !dialogs::withinDisplayedLimits(limitText(0).toStdString(), limitText(1).toStdString(),
                                              fieldText(i).toStdString(), fieldKeptAs(i));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmDiamPes", FrmDiamPes);

} // namespace zarv::ui
