// The measurement dialogs of the geometric analysis: the diameter of the
// measured helix (frmDiamHel), the span over k - 1 teeth (frmWkMenos1), the
// measured backlash (frmJogoMedido), the precision of the instrument
// (frmPrecInstr), the dimensions over tips (frmDimCristas), the tip
// thicknesses (frmEspCab) and the dimensions over roots (frmDimRaizes); the
// last three also serve the diameters module, one value of wheel 1 each.
// Limits, suggestions and what OK stores are core (core/analysis).
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/analysis/AnalysisInputs.h"
#include "core/workflow/ProvisionalState.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/analysis/FitText.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using analysis::Limites;

// Asked anew at each use rather than stored, so a dialog follows the module key that is current at
// that moment.
bool analise() { return gModulo == "agm"; }
// gOpcaoAGM counts only inside the analysis module; in the diameters module this is false whatever
// the option holds, and the dialogs work with wheel 1 alone.
bool par() { return analise() && gOpcoes.gOpcaoAGM != 0; }

// A refusal of data that would divide by zero, shown once per opening; true
// when the dialog can work its limits out.
bool dadosUtilizaveis(bool comModulo, bool comDiametro, bool& avisado)
{
    // The core returns the text of the refusal, or nothing when the data can be used. The two
    // flags choose whether module and diameter are checked as well.
    const auto recusa = analysis::fRecusaDivisaoAGM(comModulo, comDiametro);
    if (!recusa)
        return true;
    if (!avisado) {
        // Set before the box opens: should the limits be asked for again while the message is on
        // screen, the second request finds the flag set and opens no second box.
        avisado = true;
        platform::msgBox(*recusa, "Atenção", platform::Icon::Warning, platform::Buttons::Ok);
    }
    // Also returned when the message was shown earlier: the flag silences the warning, it does not
    // make the data usable.
    return false;
}

// ---- one value --------------------------------------------------------------------

class FrmDiamHel : public InputDialog {
public:
    FrmDiamHel() : InputDialog("frmDiamHel", " Geometria", "dh")
    {
        // The controls must exist before the calls below, which look them up by name; the names
        // there have to match the ones in this table.
        buildControls({
            {ControlKind::Label, "lblDiamHelTitulo", -1, "Diâmetro correspondente ao ângulo de hélice:", 100, 60, 5000, 300},
            {ControlKind::Label, "lblRoda1", -1, "Roda 1", 120, 765, 1000, 250},
            {ControlKind::TextBox, "txtDiamHel", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdDiamHelOk", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdDiamHelLimpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label("lblDiamHelTitulo"));
        addField(textBox("txtDiamHel"));
        // The middle argument is the assistant button; nullptr because this dialog has no value to
        // suggest.
        setButtons(button("cmdDiamHelOk"), nullptr, button("cmdDiamHelLimpar"));
        setZeroEmpties(true);
        unitLabel()->setText("mm");
    }

protected:
    void onActivate() override
    {
        // The wheel heading is needed only when a pair is analysed; with a single wheel there is
        // nothing to tell apart.
        label("lblRoda1")->setVisible(par());
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(49, "###0.000"));
    }
    // Returning nothing means that no limits can be given, here because the core refuses the data;
    // the limit calculation must not run then, since it would divide by zero.
    std::optional<dialogs::ShownLimits> fieldLimits(int) override
    {
        if (!dadosUtilizaveis(false, false, avisado_))
            return std::nullopt;
        const Limites l = analysis::fLimitesDiamHel();
        return dialogs::showLimits(l.inferior, l.superior, "###0.000");
    }
    void commit() override
    {
        // The same check as in fieldLimits, but silent, since the message belongs to that method.
        // OK then stores nothing and the dialog stays where it is.
        if (analysis::fRecusaDivisaoAGM(false, false))
            return;
        // Narrowed once, so that the stored value, the text for the data box and the slot text all
        // come from the same single-precision number.
        const float dh = static_cast<float>(fieldValue(0));
        analysis::sOkDiamHel(dh);
        applyOkRow(analysis::okDiamHel(), fmt(dh, "###0.000"), {}, dialogs::slotText(dh), {});
    }

private:
    // Kept in the dialog object, so both the warning and its silence last as long as this
    // instance; a newly created window warns again.
    bool avisado_ = false;
};

class FrmWkMenos1 : public InputDialog {
public:
    FrmWkMenos1() : InputDialog("frmWkMenos1", " Geometria", "W(k-1)")
    {
        buildControls({
            {ControlKind::Label, "lblWkMenos1Titulo", -1, "Dimensão sobre k-1 dentes consecutivos:", 100, 60, 5000, 300},
            {ControlKind::Label, "lblRoda1", -1, "Roda 1", 120, 765, 1000, 250},
            {ControlKind::TextBox, "txtWkMenos1", -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, "cmdWkMenos1Ok", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdWkMenos1Limpar", -1, "&Limpar", 0, 0, 1212, 375},
        });
        // The symbol "W(k-1)" is wider than the others: the two signs beside it make room.
        setControlTwips(label("imgMenorIgual", 0), 1115, 420);
        setControlTwips(label("imgMenorIgual", 1), 1890, 420);
        setTitle(label("lblWkMenos1Titulo"));
        addField(textBox("txtWkMenos1"));
        setButtons(button("cmdWkMenos1Ok"), nullptr, button("cmdWkMenos1Limpar"));
        setZeroEmpties(true);
        unitLabel()->setText("mm");
    }

protected:
    void onActivate() override
    {
        // The title given in the constructor is only a starting text; each activation replaces it
        // with the one the core builds from the current state.
        titleLabel()->setText(QString::fromStdString(analysis::fTituloWkMenos1()));
        label("lblRoda1")->setVisible(par());
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(203, "##0.000"));
    }
    std::optional<dialogs::ShownLimits> fieldLimits(int) override
    {
        // No check for a division by zero comes first here, unlike in FrmDiamHel, so neither this
        // method nor commit has a refusal path.
        const Limites l = analysis::fLimitesWkMenos1();
        return dialogs::showLimits(l.inferior, l.superior, "##0.000");
    }
    void commit() override
    {
        const float w = static_cast<float>(fieldValue(0));
        // The core receives w with its decimals and only the text is rounded: an entry of 12.3456
        // is passed on as such and appears as 12.346.
        analysis::sOkWkMenos1(w);
        applyOkRow(analysis::okWkMenos1(), fmt(w, "##0.000"), {}, dialogs::slotText(w), {});
    }
};

// One value in mm with "&Assistente" (the dialog base makes OK the default
// button after the suggestion, "&Limpar" gives it back to the assistant).
class ComAssistente : public InputDialog {
protected:
    // Control names are built from raiz: "JogoMedido" gives lblJogoMedidoTitulo, txtJogoMedido,
    // cmdJogoMedidoOk, cmdJogoMedidoPadrao and cmdJogoMedidoLimpar. A derived class thus supplies
    // the window name, caption, symbol, root and title text, and adds its limits, suggestion and
    // commit.
    ComAssistente(const char* janela, const char* legenda, const char* simbolo, const QString& raiz,
                  const char* textoTitulo)
        : InputDialog(janela, legenda, simbolo)
    {
        // These arrays own the bytes that constData() points at, so they must stay alive until
        // buildControls and the lookups after it are done.
        const QByteArray titulo = ("lbl" + raiz + "Titulo").toUtf8(), campo = ("txt" + raiz).toUtf8(),
                         ok = ("cmd" + raiz + "Ok").toUtf8(), padrao = ("cmd" + raiz + "Padrao").toUtf8(),
                         limpar = ("cmd" + raiz + "Limpar").toUtf8();
        buildControls({
            {ControlKind::Label, titulo.constData(), -1, textoTitulo, 100, 60, 5000, 300},
            {ControlKind::TextBox, campo.constData(), -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, ok.constData(), -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, padrao.constData(), -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, limpar.constData(), -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label(titulo));
        addField(textBox(campo));
        setButtons(button(ok), button(padrao), button(limpar));
        unitLabel()->setText("mm");
    }
};

class FrmJogoMedido : public ComAssistente {
public:
    FrmJogoMedido()
        : ComAssistente("frmJogoMedido", " Geometria", "jt", "JogoMedido", "Jogo frontal entre flancos (medido):")
    {
    }

protected:
    void onActivate() override
    {
        field(0)->setFocus();
        // The previous value comes from the core as a finished text here, not from a numbered slot
        // with a mask as in the neighbouring dialogs.
        showPrevious(analysis::fPrevioJogoMedido());
    }
    std::optional<dialogs::ShownLimits> fieldLimits(int) override
    {
        const auto l = analysis::fLimitesJogoMedido();
        return dialogs::showLimits(l.inferior, l.superior, "#0.000");
    }
    std::optional<QString> suggestedText(int) override
    {
        // Taken from the same core call as the limits and formatted with the same mask, so
        // suggestion and limits rest on the same state. Change one mask and the other has to
        // follow.
        return fmt(analysis::fLimitesJogoMedido().sugestao, "#0.000");
    }
    void commit() override
    {
        const float jt = static_cast<float>(fieldValue(0));
        analysis::sOkJogoMedido(jt);
        // The slot text is read back from gGeo.gJogoMedido, not from jt, so sOkJogoMedido has to
        // run first; otherwise the slot would get the value from before this entry.
        applyOkRow(analysis::okJogoMedido(), fmt(jt, "#0.000"), {}, dialogs::slotText(gGeo.gJogoMedido), {});
    }
};

class FrmPrecInstr : public ComAssistente {
public:
    FrmPrecInstr()
        : ComAssistente("frmPrecInstr", " Medição", "Prec", "PrecInstr", "Precisão do instrumento de medição:")
    {
        // The suggested precision stays in the field with the focus (Enter
        // then accepts it), and an empty field reads as 0, below the limits.
        setSuggestionFocusesField(true);
        setEmptyReadsAsZero(true);
    }

protected:
    void onActivate() override
    {
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(140, "0.000"));
    }
    std::optional<dialogs::ShownLimits> fieldLimits(int) override
    {
        // Limits and suggestion are fixed constants of the core, already in text form, so nothing
        // is calculated or formatted and no data can make them unavailable.
        return dialogs::ShownLimits{analysis::kPrecisaoMin, analysis::kPrecisaoMax};
    }
    std::optional<QString> suggestedText(int) override { return QString(analysis::kPrecisaoSugestao); }
    void commit() override
    {
        const float p = static_cast<float>(fieldValue(0));
        analysis::sOkPrecInstr(p);
        applyOkRow(analysis::okPrecInstr(), fmt(p, "0.000"), {}, dialogs::slotText(p), {});
    }
};

// ---- one value per wheel ------------------------------------------------------------

// Two fields side by side ("Roda 1", "Roda 2"); the second only for the pair.
struct NomesDoisValores {
    // Bare pointers: DoisValores copies this struct into n_ and reads the names again at each
    // activation, so the strings must outlive the dialog. The derived classes pass literals.
    const char* janela;
    const char* simbolo;
    const char* titulo;   // title label and its text
    const char* textoTitulo;
    const char* cabeca1;  // heads of the two fields
    const char* cabeca2;
    const char* campo;    // the two value fields
    const char* ok;
    const char* limpar;
    // Slots of the previous values of wheel 1 and wheel 2, for example 36 and 37 for the dimension
    // over tips; both are shown with mascaraPrevio.
    int slot1, slot2;
    const char* mascaraPrevio;
};

class DoisValores : public InputDialog {
public:
    DoisValores(const NomesDoisValores& n, std::vector<ControlSpec> extras = {})
        : InputDialog(n.janela, " Geometria", n.simbolo), n_(n)
    {
        std::vector<ControlSpec> specs{
            {ControlKind::Label, n.titulo, -1, n.textoTitulo, 100, 60, 5000, 300},
            {ControlKind::Label, n.cabeca1, -1, "Roda 1", 120, 765, 1000, 250},
            {ControlKind::Label, n.cabeca2, -1, "Roda 2", 1365, 765, 1000, 250},
            {ControlKind::TextBox, n.campo, 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, n.campo, 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Button, n.ok, -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, n.limpar, -1, "&Limpar", 0, 0, 1212, 375},
        };
        // The extra controls join the common ones before the single buildControls call, so a
        // derived constructor finds them by name as soon as this one has finished.
        specs.insert(specs.end(), extras.begin(), extras.end());
        buildControls(specs);
        setTitle(label(n.titulo));
        addField(textBox(n.campo, 0));
        addField(textBox(n.campo, 1));
        setButtons(button(n.ok), nullptr, button(n.limpar));
        // Only the second slot is registered here; the first is read in onActivate, which passes
        // its text to showPrevious.
        setTwoValuePrevious(n.slot2, n.mascaraPrevio);
        unitLabel()->setText("mm");
    }

protected:
    void onActivate() override
    {
        // The second field always exists and is merely hidden for a single wheel. Code that reads
        // or demands it therefore has to ask par() first, as segundoVazio does.
        const bool dois = par();
        textBox(n_.campo, 1)->setVisible(dois);
        label(n_.cabeca2)->setVisible(dois);
        label(n_.cabeca1)->setText(dois ? "Roda 1" : "");
        field(0)->setFocus();
        showPrevious(dialogs::previousValue(n_.slot1, n_.mascaraPrevio));
    }
    void limitsShown(int i) override
    {
        // Outside the analysis the title names no wheel; within it, index 0 stands for wheel 1 and
        // any other index for wheel 2.
        frame("fraLimites")->setTitle(QString::fromUtf8(!analise() ? "Limites para cálculo"
                                                        : i == 0   ? "Limites para cálculo - Roda 1"
                                                                   : "Limites para cálculo - Roda 2"));
        for (int l = 0; l < 2; ++l)  // 25000.000 of the diameters module
            fitTextToLabel(label("lblLimite", l));
    }
    // The dimensions: a field whose value is 0 ("0", ".") is emptied.
    void esvaziaZero(int i)
    {
        // The test for an empty text comes first and also ends the chain: if emptying the field
        // reports another change, that call finds no text and does nothing.
        if (!fieldText(i).isEmpty() && num(fieldText(i)) == 0)
            setFieldText(i, QString());
    }
    bool segundoVazio()
    {
        // For a pair, OK must not go through with wheel 2 missing: the focus moves to that field
        // and the caller returns without storing. For a single wheel the hidden field never blocks
        // OK.
        if (par() && fieldEmpty(1)) {
            field(1)->setFocus();
            return true;
        }
        return false;
    }

    NomesDoisValores n_;
    // One flag for both fields, so data that spoils the limits of wheel 1 and wheel 2 alike brings
    // up one message, not two.
    bool avisado_ = false;
};

// The frame "Definição" of the dimensions over tips and over roots, right of
// the second field.
std::vector<ControlSpec> definicao()
{
    // The image names fraExemplos as its parent and its position counts from that frame, so the
    // frame is listed before it and the two names must stay equal.
    return {{ControlKind::Frame, "fraExemplos", -1, "Definição", 2700, 765, 3090, 2610},
            {ControlKind::Image, "imgExemplo", -1, "", 120, 240, 2850, 2250, "fraExemplos"}};
}

class FrmDimCristas : public DoisValores {
public:
    FrmDimCristas()
        : DoisValores({"frmDimCristas", "Ma", "lblCristasTitulo", "Dimensão sobre cristas:", "lblCristasTexto1",
                       "lblCristasTexto2", "txtCristas", "cmdCristasOk", "cmdCristasLimpar", 36, 37, "####0.00"},
                      definicao())
    {
        setZeroEmpties(true);
    }

protected:
    void onLoad() override
    {
        // The base class loads first; the picture is then put into the image control that
        // definicao() added.
        InputDialog::onLoad();
        showExample("DimCristas.bmp");  // an odd gear between the jaws, touching one tip and two
    }
    void fieldChanged(int i) override { esvaziaZero(i); }
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        // The refusal is tested only in the analysis module; in the diameters module the limits
        // are worked out directly. The test must precede the calculation it protects.
        if (analise() && !dadosUtilizaveis(true, true, avisado_))
            return std::nullopt;
        const Limites l = dialogs::provisional([i] { return analysis::fLimitesCristas(i); });
        return dialogs::showLimits(l.inferior, l.superior, "###0.000");
    }
    void commit() override
    {
        // The empty second field is tested first, so the user is led to it before the silent
        // refusal can end the method. Both exits leave the stored values untouched.
        if (segundoVazio() || (analise() && analysis::fRecusaDivisaoAGM(true)))
            return;
        // Both fields are read in either module, whereas FrmEspCab and FrmDimRaizes hand the core
        // a 0 for wheel 2 in the diameters module.
        const float m1 = static_cast<float>(fieldValue(0)), m2 = static_cast<float>(fieldValue(1));
        analysis::sOkCristas(m1, m2);
        applyOkRow(analysis::okCristas(), fmt(m1, "####0.00"), fmt(m2, "####0.00"), dialogs::slotText(m1),
                   dialogs::slotText(m2));
    }
};

class FrmEspCab : public DoisValores {
public:
    FrmEspCab()
        : DoisValores(
              {"frmEspCab", "Snca", "lblEspCabTitulo", "Espessura cordal normal da cabeça do dente:", "lblEspCabTexto1",
               "lblEspCabTexto2", "txtEspCab", "cmdEspCabOk", "cmdEspCabLimpar", 85, 86, "#0.000"},
              {{ControlKind::Label, "lblNota", 0,
                "Para dentes sem chanfros na cabeça, entre com o limite máximo permissível !", 210, 3120, 7000, 250},
               {ControlKind::Label, "lblNota", 1,
                "O limite máximo permissível não é exatamente a espessura de cabeça sem chanfro, porque ", 240, 3500,
                7000, 250},
               {ControlKind::Label, "lblNota", 2, "as características geométricas ainda não foram definidas. ", 240,
                3740, 7000, 250}})
    {
        // The notes are sized once here, as their texts never change; whether they are visible is
        // decided at each activation.
        for (int i = 0; i < 3; ++i)
            fitTextToLabel(label("lblNota", i));
        setHelpTopic(16400);
    }

protected:
    void onActivate() override
    {
        // The base version runs first for the fields, headings and previous value. Title, help
        // topic and notes then follow the core's answer, and the title is fitted again because its
        // text was just replaced.
        DoisValores::onActivate();
        const analysis::TituloEspCab t = analysis::fTituloEspCab();
        titleLabel()->setText(QString::fromUtf8(t.titulo));
        fitTextToLabel(titleLabel());
        setHelpTopic(t.ajuda);
        for (int i = 0; i < 3; ++i)
            label("lblNota", i)->setVisible(t.notas);
    }
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (!analise()) {
            const auto superior = analysis::fSuperiorEspCab(analysis::fLimiteEspCab(i));
            if (!superior)
                return std::nullopt;
            // The lower limit is the fixed text "0.000"; showLimits is called only for the text of
            // the upper one, so its lower result is dropped.
            return dialogs::ShownLimits{"0.000", dialogs::showLimits(0, *superior, "##0.000").upper};
        }
        // Once the data proved incompatible, later requests for limits stop here and neither
        // calculate nor report again.
        if (incompativel_ || !dadosUtilizaveis(true, true, avisado_))
            return std::nullopt;
        const double bruto = dialogs::provisional([i] { return analysis::fLimiteEspCab(i); });
        // Two stages: fLimiteEspCab gives the raw thickness, then fSuperiorEspCab turns it into
        // the upper limit or returns nothing when there is none.
        const auto superior = analysis::fSuperiorEspCab(bruto);
        if (!superior) {
            // The tip lies beyond the pointed tooth: back to the teeth spanned.
            incompativel_ = true;
            analysis::sDadosIncompativeisAGM();
            return std::nullopt;
        }
        return dialogs::ShownLimits{"0.000", dialogs::showLimits(0, *superior, "##0.000").upper};
    }
    void commit() override
    {
        const float s1 = static_cast<float>(fieldValue(0)), s2 = static_cast<float>(fieldValue(1));
        if (!analise()) {
            // Wheel 2 is stored as 0 in this module. The displayed text is read from gGeo.gEspCab,
            // so the store has to come before applyOkRow.
            analysis::sOkEspCab(s1, 0);
            applyOkRow(analysis::okEspCab(), fmt(gGeo.gEspCab, "###0.000"), {}, dialogs::slotText(s1), {});
            return;
        }
        if (segundoVazio() || analysis::fRecusaDivisaoAGM(true))
            return;
        analysis::sOkEspCab(s1, s2);
        writeDataBox("frmAGM", "cmdAGMAltera", 15, fmt(s1, "#0.000"), -1);
        // The entry of wheel 2 is written only for a pair; for a single wheel the hidden field
        // must not reach the data box.
        if (par())
            writeDataBox("frmAGM", "cmdAGMAltera", 16, fmt(s2, "#0.000"), -1);
        writeDataBox("frmAGM", "cmdAGMAltera", -1, {}, 13);
        // Kept last because a router begins by unloading the step windows and this dialog is one
        // of them; values and data box texts must be in place by then.
        goNext(dialogs::router("sNavegaAGM", 14));
    }

private:
    bool incompativel_ = false;
};

class FrmDimRaizes : public DoisValores {
public:
    FrmDimRaizes()
        : DoisValores({"frmDimRaizes", "Mf", "lblRaizesTitulo", "Dimensão sobre raízes:", "lblRaizesTexto1",
                       "lblRaizesTexto2", "txtRaizes", "cmdRaizesOk", "cmdRaizesLimpar", 156, 157, "####0.00"},
                      definicao())
    {
        setZeroEmpties(true);
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        showExample("DimRaizes.bmp");  // the jaws in one tooth space and in the two opposite
    }
    void fieldChanged(int i) override { esvaziaZero(i); }
    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        if (analise() && (incompativel_ || !dadosUtilizaveis(true, true, avisado_)))
            return std::nullopt;
        // Unlike the limits over tips, these can be missing altogether, so the result has to be
        // tested before it is used.
        const auto l = dialogs::provisional([i] { return analysis::fLimitesRaizes(i); });
        if (!l) {
            // Set before the report, so that in the analysis a further request for limits returns
            // at the top instead of reporting again.
            incompativel_ = true;
            analysis::sDadosIncompativeisAGM();
            return std::nullopt;
        }
        return dialogs::showLimits(l->inferior, l->superior, "###0.0");
    }
    void commit() override
    {
        const float m1 = static_cast<float>(fieldValue(0)), m2 = static_cast<float>(fieldValue(1));
        // The diameters module has one wheel: 0 goes to the core for wheel 2, and the empty texts
        // leave the second value out of the row.
        if (!analise()) {
            analysis::sOkRaizes(m1, 0);
            applyOkRow(analysis::okRaizes(), fmt(m1, "####0.00"), {}, dialogs::slotText(m1), {});
            return;
        }
        if (segundoVazio() || analysis::fRecusaDivisaoAGM(true))
            return;
        // The texts come from m1 and m2, not from stored state, so they can be written before
        // sOkRaizes stores the values.
        writeDataBox("frmAGM", "cmdAGMAltera", 17, fmt(m1, "####0.00"), -1);
        if (par())
            writeDataBox("frmAGM", "cmdAGMAltera", 18, fmt(m2, "####0.00"), -1);
        writeDataBox("frmAGM", "cmdAGMAltera", -1, {}, 14);
        analysis::sOkRaizes(m1, m2);
    }

private:
    bool incompativel_ = false;
};

} // namespace

// Ties each window name to its class. The strings must equal the names in the constructors and in
// the list of windows closed between steps, or a dialog would not be found or not be closed.
ZARV_REGISTER_WINDOW("frmDiamHel", FrmDiamHel);
ZARV_REGISTER_WINDOW("frmWkMenos1", FrmWkMenos1);
ZARV_REGISTER_WINDOW("frmJogoMedido", FrmJogoMedido);
ZARV_REGISTER_WINDOW("frmPrecInstr", FrmPrecInstr);
ZARV_REGISTER_WINDOW("frmDimCristas", FrmDimCristas);
ZARV_REGISTER_WINDOW("frmEspCab", FrmEspCab);
ZARV_REGISTER_WINDOW("frmDimRaizes", FrmDimRaizes);

} // namespace zarv::ui
