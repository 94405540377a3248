// frmccc2: which wheel drives and the transmission ratio u = driven /
// driving wheel, for the load-capacity module (step 1) and the gear-train
// kind one stage by ratio and centre distance (its step 1). The ratio may be
// typed as a fraction "(a/b)".
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/loadcap/RelacaoTransmissao.h"
#include "core/state/ProgramState.h"
#include "core/workflow/UiEdits.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using loadcap::Arranjo;

// Red sits in the lowest byte: 65535 is 255 + 255 * 256, and 32896 is 128 + 128 * 256.
constexpr int32_t kAmarelo = 65535;  // RGB(255, 255, 0)
constexpr int32_t kOliva = 32896;    // RGB(128, 128, 0)

// A click on an arrangement button stores the arrangement first. "1 < 2" and "1 > 2" then open the
// ratio field for typing, while "1 = 2" and "Crem." need no typed ratio and go straight to
// okAction. Activation sets which of these ways are open, rangeCheck turns a typed fraction into a
// number, and commit stores the ratio.
class FrmCcc2 : public InputDialog {
public:
    FrmCcc2() : InputDialog("frmccc2", " Serviço", "u")
    {
        buildControls({
            {ControlKind::Label, "lblTitulo", -1, "", 100, 60, 5000, 300},
            {ControlKind::Label, "Picture1", 0, "", 120, 560, 200, 200},
            {ControlKind::Button, "cmdccc2rodamenor", -1, "1 < 2", 400, 450, 900, 420},
            {ControlKind::Label, "lblccc2rodamen", -1, "Roda motora MENOR que a roda movida", 1400, 530, 4200, 250},
            {ControlKind::Button, "cmdccc2rodaigual", -1, "1 = 2", 400, 950, 900, 420},
            {ControlKind::Label, "lblccc2rodaigual", -1, "Roda motora IGUAL a roda movida", 1400, 1030, 4200, 250},
            {ControlKind::Label, "Picture1", 1, "", 120, 1560, 200, 200},
            {ControlKind::Button, "cmdccc2rodamaior", -1, "1 > 2", 400, 1450, 900, 420},
            {ControlKind::Label, "lblccc2rodamaior", -1, "Roda motora MAIOR que a roda movida", 1400, 1530, 4200, 250},
            {ControlKind::Button, "cmdCrema", -1, "Crem.", 400, 1950, 900, 420},
            {ControlKind::Label, "lblTituloCrema", -1, "Roda motora com cremalheira movida", 1400, 2030, 4200, 250},
            {ControlKind::Label, "lblccc2Texto1", -1, "Relação de transmissão", 120, 2650, 2200, 250},
            {ControlKind::TextBox, "txtccc21", -1, "", 2400, 2600, 1200, 360},
            {ControlKind::Button, "cmdReparticao", -1, "Re&partição...", 3750, 2595, 1500, 375},
            {ControlKind::Button, "cmdCCC2Limpar", -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdccc2ok", -1, "&OK", 0, 0, 1212, 375},
        });
        setTitle(label("lblTitulo"), "Relação de Transmissão   (Roda movida / Roda motora):");
        // Room for a fraction with two three-digit terms: "(123/456)" is exactly nine characters.
        // Qt also cuts text set by the program to this length.
        campo()->setMaxLength(9);
        addField(campo());
        // The fraction "(a/b)" is typed with its own keys; the other keys go
        // through the numeric filter.
        setKeyPressFilter(campo(), [](int code) { return loadcap::fTeclaFracao(code) ? code : links::filterKey(code); });
        setButtons(button("cmdccc2ok"), nullptr, button("cmdCCC2Limpar"));
        // These buttons can be used while the ratio field holds a value its check would refuse;
        // otherwise a bad ratio would keep the user from changing the arrangement.
        for (const char* b : {"cmdccc2rodamenor", "cmdccc2rodaigual", "cmdccc2rodamaior", "cmdCrema", "cmdPrevio", "cmdReparticao"})
            setCausesValidation(button(b), false);
        button("cmdccc2rodamenor")->setToolTip(label("lblccc2rodamen")->text());
        button("cmdccc2rodaigual")->setToolTip(label("lblccc2rodaigual")->text());
        button("cmdccc2rodamaior")->setToolTip(label("lblccc2rodamaior")->text());
        button("cmdCrema")->setToolTip(label("lblTituloCrema")->text());
        // Indicator 0 stands beside "1 < 2" and indicator 1 beside "1 > 2"; both start olive,
        // which means not chosen.
        for (int i = 0; i < 2; ++i) {
            label("Picture1", i)->setFrameShape(QFrame::Box);
            indicador(i, kOliva);
        }
        onClick(button("cmdccc2rodamenor"), [this] { motoraMenor(); });
        onClick(button("cmdccc2rodamaior"), [this] { motoraMaior(); });
        // Equal wheels fix the ratio at 1, so the field is filled here and the step confirmed
        // without opening it for typing.
        onClick(button("cmdccc2rodaigual"), [this] {
            loadcap::sDefineArranjo(Arranjo::Nenhum);
            setFieldText(0, "1.000");
            okAction();
        });
        // A rack counts as the arrangement with the smaller driving wheel. No ratio is written to
        // the field, because commit stores the rack case by a call of its own when rack_ is set.
        onClick(button("cmdCrema"), [this] {
            loadcap::sDefineArranjo(Arranjo::MotoraMenor);
            okAction();
        });
        // The ratio split over stages hands one stage's ratio to this window.
        button("cmdReparticao")->setToolTip(QString::fromUtf8("Repartição dos estágios da transmissão"));
        onClick(button("cmdReparticao"), [] { sMostraReparticao(); });
        setHelpTopic(3900);
    }

    static void sMostraReparticao() { WindowRegistry::instance().show("frmReparticao"); }

    // The arrangement buttons, as the ratio split hands its result over.
    void motoraMenor()
    {
        loadcap::sDefineArranjo(Arranjo::MotoraMenor);
        // With false the limits are those of a fresh choice; onActivate passes true when it puts a
        // stored arrangement back.
        mostraArranjo(Arranjo::MotoraMenor, false);
        okButton()->setEnabled(false);
        abreCampo();
    }
    void motoraMaior()
    {
        loadcap::sDefineArranjo(Arranjo::MotoraMaior);
        mostraArranjo(Arranjo::MotoraMaior, false);
        abreCampo();
    }

protected:
    void onLoad() override
    {
        // The base loads first, so that the position set below is the one that stays.
        InputDialog::onLoad();
        // The ratio field stays beside its caption, under the arrangement buttons.
        setControlTwips(campo(), 2400, 2600, 1200, 360);
    }

    // The core decides the state of the window and this method only applies it. campoVisivel and
    // previo are optional: without a value, the visibility or the caption stays as it was.
    void onActivate() override
    {
        const loadcap::AtivacaoRelacao a = loadcap::fAtivacaoRelacao();
        rack_ = a.cremalheira;
        // Without the rack choice its button and caption disappear. Otherwise the two groups
        // exclude each other: in rack mode only "Crem." can be clicked, in the other mode only the
        // three wheel buttons.
        if (a.semCremalheira) {
            button("cmdCrema")->hide();
            label("lblTituloCrema")->hide();
        } else {
            for (const char* b : {"cmdccc2rodamenor", "cmdccc2rodaigual", "cmdccc2rodamaior"})
                button(b)->setEnabled(!a.cremalheira);
            button("cmdCrema")->setEnabled(a.cremalheira);
        }
        button("cmdReparticao")->setEnabled(!a.cremalheira);
        if (a.campoVisivel) {
            campo()->setVisible(*a.campoVisivel);
            label("lblccc2Texto1")->setVisible(*a.campoVisivel);
        }
        // This has to follow the visibility step: mostraArranjo shows the field, so a restored
        // arrangement ends with a visible field even if campoVisivel was false. The stored limits
        // are asked for only when a restore is wanted.
        if (a.restaura && loadcap::fLimitesRestaurados())
            mostraArranjo(loadcap::fArranjoAtual(), true);
        if (a.previo)
            label("lblPrevio")->setText(QString::fromStdString(*a.previo));
        previousButton()->setEnabled(a.previoHabilitado);
    }

    // With the ratio field hidden (no arrangement chosen yet) the keyboard
    // starts on the first arrangement the user can choose: nothing typed can
    // go into a field that is not shown.
    QWidget* firstFocus() const override
    {
        if (QWidget* f = InputDialog::firstFocus())
            return f;
        return primeiroArranjo();
    }

    // The focus moves only when the field itself was hidden, still held the focus and the window
    // is still on screen, so closing the window does not trigger it. The event goes on to the base
    // class in either case.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The router hides the field after the activation gave it the focus:
        // the focus goes on to the arrangements (not to "&OK", whose Enter
        // would store a ratio of 1 without a word).
        if (o == campo() && e->type() == QEvent::Hide && isVisible() && campo()->isHidden() && focusWidget() == campo())
            if (QWidget* b = primeiroArranjo())
                withoutValidation([b] { b->setFocus(Qt::OtherFocusReason); });
        return InputDialog::eventFilter(o, e);
    }

    // Undoes the disabling of "&OK" in motoraMenor as soon as the ratio changes.
    void fieldChanged(int) override { okButton()->setEnabled(true); }

    bool rangeCheck(int i) override
    {
        // The fraction is resolved before the limits are looked at, since the base check works on
        // the field's text. Input that has the form of a fraction but gives no usable text is
        // refused here.
        const loadcap::Fracao f = loadcap::fLeFracao(fieldText(i).toStdString());
        if (f.ehFracao) {
            if (!f.texto)
                return refuse(i, loadcap::kMsgEntradaInvalida);
            setFieldText(i, QString::fromStdString(*f.texto));
        }
        // No arrangement chosen: any value passes.
        if (gEntCap.gRodaMotoraMaior == 0 && gEntCap.gRodaMotoraMenor == 0)
            return true;
        return InputDialog::rangeCheck(i);
    }

    // A rack has no earlier ratio to bring back, so "Prévio" confirms the step at once.
    void previousAction() override
    {
        if (rack_) {
            okAction();
            return;
        }
        InputDialog::previousAction();
    }

    void clearAction() override
    {
        setFieldText(0, QString());
        // The field may be hidden while no arrangement is chosen; the focus then stays where it
        // is.
        if (fieldVisible(0))
            field(0)->setFocus();
        setAlignment(0, true);
    }

    // Three cases lead to a stored text: the rack, a chosen arrangement with its field shown, and
    // everything else, which counts as a ratio of 1.
    void commit() override
    {
        const dialogs::OkRow* row = dialogs::findOkRow(loadcap::okTableRelacao(), gModulo);
        std::string texto;
        if (rack_) {
            texto = loadcap::sGravaRelacaoCremalheira();
        } else {
            // The flags hold -1 when set and 0 when not, so exactly these values are compared here
            // and in rangeCheck.
            const bool escolhido = gEntCap.gRodaMotoraMaior == -1 || gEntCap.gRodaMotoraMenor == -1;
            if (escolhido && fieldVisible(0)) {
                // The limits are checked once more before storing; a refusal leaves with nothing
                // stored and no step forward.
                if (!InputDialog::rangeCheck(0))
                    return;
            } else {
                // The text is replaced, whatever the field held, so that fieldValue(0) below reads
                // 1 and sGravaRelacao receives 1.0.
                setFieldText(0, "1.000");
            }
            texto = loadcap::sGravaRelacao(static_cast<float>(fieldValue(0)));
        }
        applyOkRow(row, QString::fromStdString(texto), {}, {}, {});
    }

private:
    QLineEdit* campo() const { return textBox("txtccc21"); }

    // The order of the names is the order of preference. In rack mode the first three are
    // disabled, so "Crem." is the one returned. isVisibleTo gives the right answer even before the
    // window itself is shown. The result is null when no button can be used, and callers must
    // allow for that.
    QWidget* primeiroArranjo() const
    {
        for (const char* b : {"cmdccc2rodamenor", "cmdccc2rodaigual", "cmdccc2rodamaior", "cmdCrema"})
            if (QPushButton* p = button(b); p->isVisibleTo(this) && p->isEnabled())
                return p;
        return nullptr;
    }

    void indicador(int i, int32_t cor)
    {
        workflow::UiEdits e;
        e.on("frmccc2", "Picture1", i).backColor = cor;
        applyOwnEdits(*this, e);
    }

    void mostraArranjo(Arranjo a, bool restaurado)
    {
        // At most one indicator turns yellow; Arranjo::Nenhum leaves both olive.
        indicador(0, a == Arranjo::MotoraMenor ? kAmarelo : kOliva);
        indicador(1, a == Arranjo::MotoraMaior ? kAmarelo : kOliva);
        campo()->show();
        label("lblccc2Texto1")->show();
        const loadcap::LimitesRelacao l = loadcap::fLimitesRelacao(a, restaurado);
        showLimitsText(0, l.inferior, l.superior);
    }

    // Empties the field so that a ratio typed for one arrangement is not taken over into the
    // other. Call it after mostraArranjo, which makes the field visible and so able to take the
    // focus.
    void abreCampo()
    {
        campo()->clear();
        setAlignment(0, true);
        campo()->setFocus();
    }

    // Refreshed at each activation; previousAction and commit choose their rack branch by it.
    bool rack_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmccc2", FrmCcc2);

} // namespace zarv::ui
