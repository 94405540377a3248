// frmX: the profile-shift coefficients x1 and x2, with the calculation limits
// and the recommended limits of the wheel whose field has the focus.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/pair/OkTables.h"
#include "core/pair/PairDialogs.h"
#include "core/math/PairDiameters.h"
#include "core/math/ProfileShift.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

bool modulo(const char* m) { return gModulo == m; }

// The state passes through two members: limitsShown keeps the limits in foco_, suggestedText keeps
// the suggestion in sugestao_, and commit hands both to sOkX.
class FrmX : public InputDialog {
public:
    FrmX() : InputDialog("frmX", " Geometria", "x")
    {
        buildControls({
            {ControlKind::Label, "lblXTitulo", -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, "lblXTexto1", -1, "Motora", 120, 765, 1000, 250},
            {ControlKind::Label, "lblXTexto2", -1, "Movida", 1365, 765, 1800, 250},
            {ControlKind::TextBox, "txtX", 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, "txtX", 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Frame, "fraSugestao", -1, "Limites recomendados", 120, 3000, 3225, 840},
            {ControlKind::Label, "lblSugestao", 0, "", 140, 400, 972, 252, "fraSugestao"},
            {ControlKind::Image, "imgMenorIgual", 2, "", 1205, 420, 192, 192, "fraSugestao"},
            {ControlKind::Label, "lblTextoSug", -1, "x", 1270, 400, 636, 192, "fraSugestao"},
            {ControlKind::Image, "imgMenorIgual", 3, "", 1785, 420, 192, 192, "fraSugestao"},
            {ControlKind::Label, "lblSugestao", 1, "", 2100, 400, 972, 252, "fraSugestao"},
            {ControlKind::Button, "cmdXLimpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdXPadrao", -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdXok", -1, "&OK", 0, 0, 1212, 375},
        });
        styleLimitRow(label("lblSugestao", 0), label("imgMenorIgual", 2), label("lblTextoSug"),
                      label("imgMenorIgual", 3), label("lblSugestao", 1));
        setTitle(label("lblXTitulo"), "Fator de deslocamento do perfil:");
        unitLabel()->setText("Adimens");
        addField(textBox("txtX", 0));
        addField(textBox("txtX", 1));
        setButtons(button("cmdXok"), button("cmdXPadrao"), button("cmdXLimpar"));
        // An empty field is refused on leaving, as OK refuses it.
        setEmptyRefusedOnLeaving(true);
        // Decided while the window is being built, so the module must already be set by then.
        // Number 40 belongs to x2; onActivate shows number 39 for x1.
        if (dialogs::fXDoisValores())
            setTwoValuePrevious(40, "0.000");
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // Replaces the top of 3000 given in the constructor with the one from the layout state;
        // left, width and height stay the same.
        setControlTwips(frame("fraSugestao"), 120, gLayoutJan.gPosicaoJanelasDIN, 3225, 840);
        // These captions are also data: limitsShown reads them back to name the wheel in the
        // titles of both limit frames.
        if (modulo("Diametros") && gOpcoes.gOpcaoDiametros == 9) {
            label("lblXTexto1")->setText("Roda");
            label("lblXTexto2")->setText("Roda conjugada");
        } else if (modulo("DistCen")) {
            label("lblXTexto1")->setText("Roda 1");
            label("lblXTexto2")->setText("Roda 2");
        }
        if (modulo("DeslPerfil")) {
            titleLabel()->setText("Fator de deslocamento do perfil da roda conjugada:");
            gEstado.gContextoAjuda = 19800;
        } else {
            gEstado.gContextoAjuda = 5500;
            if (modulo("jdr") && gDadosJogo.gTipoTrem == 6)
                titleLabel()->setText(QString::fromUtf8("Fator de deslocamento do perfil do pinhão:"));
        }
    }

    void onActivate() override
    {
        // With one value the second field is only hidden. It stays registered as field 1, and
        // commit still reads it. Clearing the captions, even the one still visible, leaves the
        // frame titles without a wheel name.
        if (!dialogs::fXDoisValores()) {
            textBox("txtX", 1)->hide();
            label("lblXTexto2")->hide();
            label("lblXTexto1")->clear();
            label("lblXTexto2")->clear();
        }
        showPrevious(dialogs::previousValue(39, "0.000"));
    }

    // Uses only the calculation limits and asks for them without x1; the recommended ones are
    // filled in by limitsShown.
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        const auto l = dialogs::fLimitesX(i);
        return dialogs::showLimits(l.calculo.inferior, l.calculo.superior, l.calculo.mascara);
    }

    // The wheel in hand: its captions, its recommended limits and what OK
    // keeps of its limits.
    void limitsShown(int i) override
    {
        // x2 of a pair keeps x1 + x2 where the pair still has a working pressure angle.
        const std::optional<double> x1 =
            i == 1 && dialogs::fXDoisValores() ? std::optional<double>(num(fieldText(0))) : std::nullopt;
        // For x2 of a pair the x1 now in the first field is passed along, so these limits can
        // change with what was typed there. For x1, or with a single value, nothing is passed.
        const auto l = dialogs::fLimitesX(i, x1);
        const QString roda = label(i == 0 ? "lblXTexto1" : "lblXTexto2")->text();
        frame("fraLimites")->setTitle(QString::fromStdString(dialogs::fTituloLimites(roda.toStdString())));
        frame("fraSugestao")->setTitle(QString::fromStdString(dialogs::fTituloRecomendados(roda.toStdString())));
        label("lblSugestao", 0)->setText(fmt(l.recomendado.inferior, "###0.000"));
        label("lblSugestao", 1)->setText(fmt(l.recomendado.superior, "###0.000"));
        // Overwritten each time limits are shown, so OK receives those of the last wheel shown,
        // not of both.
        foco_ = l;
    }

    // After x1 the Enter key goes to the suggestion button; after x2 no button is the default.
    void fieldLeft(int i) override { setDefaultButton(i == 0 ? suggestionButton() : nullptr); }

    // Writes the text and moves the focus itself, then returns nullopt because nothing is left for
    // the caller to fill in.
    std::optional<QString> suggestedText(int i) override
    {
        setDefaultButton(okButton());
        // The text of x1 goes along so that a suggestion for x2 can take it into account. Only the
        // latest suggestion is kept: asking for x2 replaces the one for x1.
        sugestao_ = dialogs::fSugestaoX(i, fieldText(0).toStdString());
        setFieldText(i, QString::fromStdString(sugestao_->texto));
        // Only x1 of a pair leads on to the second field. In module "jdr" the focus goes straight
        // to OK even with two values.
        const bool segue = i == 0 && dialogs::fXDoisValores() && !modulo("jdr");
        (segue ? field(1) : static_cast<QWidget*>(okButton()))->setFocus();
        checkField(i);  // its answer is not looked at
        return std::nullopt;
    }

    void commit() override
    {
        // A null pointer tells sOkX that no suggestion was asked for, or that no limits were
        // shown. The call comes before gGeo is read, so the row shows the stored coefficients.
        dialogs::sOkX(sugestao_ ? &*sugestao_ : nullptr, foco_ ? &*foco_ : nullptr, num(fieldText(0)),
                      num(fieldText(1)));
        const auto& g = gGeo;
        applyOkRow(dialogs::findOkRow(dialogs::okTableX(), gModulo), fmt(g.gDesloc1, "0.000"), fmt(g.gDesloc2, "0.000"),
                   {}, {});
    }

private:
    std::optional<dialogs::LimitesX> foco_;
    std::optional<dialogs::SugestaoX> sugestao_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmX", FrmX);

} // namespace zarv::ui
