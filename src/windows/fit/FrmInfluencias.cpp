// The four backlash-influence dialogs of the fit and backlash modules:
// frmDistManc (bearing distance L), frmErroCruz (axis-crossing error fSb, or
// the Brinell hardness in the machining-time module), frmExcentr (bearing
// eccentricity fB) and frmElastic (elasticity and shaft bending fE).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/workflow/DialogFrame.h"
#include "core/fit/InfluenceDialogs.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// What tells the members of the family apart.
struct Membro {
    const char* janela;
    const char* nome;       // control-name stem: txt<nome>, cmd<nome>Ok, ...
    const char* titulo;
    const char* simbolo;
    int topicoAjuda;
    // Project-data slot handed to previousValue when the window is activated.
    int slot;
    const char* mascaraPrevio;
    // Tells sOkInfluencia which influence the confirmed value belongs to.
    ajuste::Influencia qual;
};

// Holds the whole course of the dialog; a member adds only its limits, its suggestion and its
// mask. The limits are asked for again on activation and at each focus, so limites() must be cheap
// to repeat and must not depend on an earlier call.
class FrmInfluencia : public InputDialog {
public:
    explicit FrmInfluencia(const Membro& m) : InputDialog(m.janela, " Geometria", m.simbolo), m_(m)
    {
        // Control names grow from the stem: "DistManc" gives txtDistManc and cmdDistMancOk. The
        // strings built in the call below are temporaries that die when it ends, so buildControls
        // must not keep their pointers.
        const std::string n = m.nome;
        buildControls({
            {ControlKind::Label, ("lbl" + n + "Titulo").c_str(), -1, "", 100, 60, 4200, 300},
            {ControlKind::TextBox, ("txt" + n).c_str(), -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, ("cmd" + n + "Ok").c_str(), -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, ("cmd" + n + "Padrao").c_str(), -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, ("cmd" + n + "Limpar").c_str(), -1, "&Limpar", 0, 0, 1212, 375},
        });
        setTitle(label(("lbl" + n + "Titulo").c_str()), m.titulo);
        unitLabel()->setText("mm");
        addField(textBox(("txt" + n).c_str()));
        setButtons(button(("cmd" + n + "Ok").c_str()), button(("cmd" + n + "Padrao").c_str()),
                   button(("cmd" + n + "Limpar").c_str()));
        setHelpTopic(m.topicoAjuda);
        // An empty field reads as 0 when it is left (refused where 0 lies
        // below the limits), and the suggestion leaves the focus in the field.
        setEmptyReadsAsZero(true);
        setSuggestionFocusesField(true);
    }

protected:
    // A reference, not a copy: the Membro must outlive the window. The constants below do, having
    // static storage; a local one passed to the constructor would leave it dangling.
    const Membro& m_;

    // The limits as shown and the suggestion of the member.
    virtual void limites() = 0;
    // Text for the field, already formatted by the member, as the base class passes it on
    // unchanged.
    virtual QString sugestao() = 0;
    // Mask for the confirmed value in the row that commit shows.
    virtual const char* mascaraCaixa() = 0;

    void onActivate() override
    {
        // The base class draws the limits before the previous value; FrmErroCruz bypasses this
        // order in its hardness case.
        limites();
        showPrevious(dialogs::previousValue(m_.slot, m_.mascaraPrevio));
    }
    void fieldFocused(int) override { limites(); }
    std::optional<QString> suggestedText(int) override { return sugestao(); }

    void commit() override
    {
        const float v = static_cast<float>(fieldValue(0));
        // The returned row may be null; then there is nothing to show and the confirmation ends
        // here.
        const dialogs::OkRow* row = ajuste::sOkInfluencia(m_.qual, v);
        if (row) showOkRow(*row, fmt(v, mascaraCaixa()), {});
    }
};

constexpr Membro kDistManc{"frmDistManc", "DistManc", "Distância entre os mancais da roda motora:", "L", 20500, 70,
                           "#####0.000", ajuste::Influencia::DistManc};
// The title, symbol, help topic and slot here hold for the crossing error only. In the
// machining-time module FrmErroCruz puts its own in their place.
constexpr Membro kErroCruz{"frmErroCruz", "ErroCruz", "Erro máximo de cruzamento dos eixos:", "fSb", 20600, 81,
                           "0.000", ajuste::Influencia::ErroCruz};
constexpr Membro kExcentr{"frmExcentr", "Excentr", "Excentricidade máxima dos mancais:", "fB", 20700, 80, "0.000",
                          ajuste::Influencia::Excentr};
// The stem has a capital L, so the controls are txtELastic, cmdELasticOk and so on, while the
// window is frmElastic. A lookup by control name must use the same spelling.
constexpr Membro kElastic{"frmElastic", "ELastic", "Elasticidade do conjunto + flexão dos eixos:", "fE", 20800, 79,
                          "0.000", ajuste::Influencia::Elastic};

// Number text without a mask, so a limit or suggestion is not cut to a fixed count of decimals.
std::string plano(float v) { return num::generalText(v); }

class FrmDistManc : public FrmInfluencia {
public:
    FrmDistManc() : FrmInfluencia(kDistManc) {}

protected:
    void limites() override
    {
        const auto l = ajuste::fLimitesDistManc();
        // Only the lower limit is calculated; the upper one is the fixed text 10000.
        showLimitsText(0, plano(l.inferior), "10000");
    }
    QString sugestao() override { return QString::fromStdString(plano(ajuste::fLimitesDistManc().sugestao)); }
    const char* mascaraCaixa() override { return gModulo == "Ajuste" ? "####0.000" : "#####0.000"; }
};

// In the machining-time module the dialog asks the Brinell hardness.
class FrmErroCruz : public FrmInfluencia {
public:
    FrmErroCruz() : FrmInfluencia(kErroCruz) {}

protected:
    // Asked anew at each call instead of being stored, so one window object can serve both
    // modules.
    bool tempo() const { return gModulo == "Tempo"; }
    // Both branches set help topic, title, symbol and unit in full, because the texts of the other
    // module may still stand from an earlier activation.
    void onActivate() override
    {
        QLabel* simbolo = label("lblTexto");
        if (tempo()) {
            gEstado.gContextoAjuda = 27300;
            titleLabel()->setText("Dureza Brinell do material:");
            if (simbolo) simbolo->setText("HB");
            unitLabel()->setText(QString::fromUtf8("kgf/mm²"));
            const auto l = ajuste::fLimitesDureza();
            // The hardness limits are drawn here and not in limites(), which returns at once in
            // this module; they stay in place when the field regains the focus.
            showLimitsText(0, plano(l.inferior), plano(l.superior));
            showPrevious(dialogs::previousValue(74, "0.000"));
            // Going on to the base class would replace the hardness just shown with the previous
            // crossing error from slot 81.
            return;
        }
        gEstado.gContextoAjuda = 20600;
        titleLabel()->setText(QString::fromUtf8(kErroCruz.titulo));
        if (simbolo) simbolo->setText("fSb");
        unitLabel()->setText("mm");
        FrmInfluencia::onActivate();
    }
    void limites() override
    {
        if (tempo()) return;
        // The limits as plain number text ("0.006", "0.08"); the check reads them so.
        const auto l = ajuste::fLimitesCruzamento();
        showLimitsText(0, plano(l.inferior), plano(l.superior));
    }
    bool rangeCheck(int i) override
    {
        // The ordinary check comes first, and its refusal stands. Only then is a typed crossing
        // error of 0 or less refused as well; an empty field and the hardness skip this second
        // test.
        if (!InputDialog::rangeCheck(i)) return false;
        if (!tempo() && !fieldEmpty(i) && !(fieldValue(i) > 0)) return refuse(i);
        return true;
    }
    QString sugestao() override
    {
        if (tempo()) return QString::fromStdString(plano(ajuste::fLimitesDureza().sugestao));
        return QString::fromStdString(plano(ajuste::fLimitesCruzamento().sugestao));
    }
    const char* mascaraCaixa() override { return "0.000"; }
};

class FrmExcentr : public FrmInfluencia {
public:
    FrmExcentr() : FrmInfluencia(kExcentr) {}

protected:
    void limites() override
    {
        // The same call supplies limits and suggestion, so both come from the state at the moment
        // they are asked for.
        const auto l = ajuste::fAtivaExcentricidade();
        showLimitsText(0, plano(l.inferior), plano(l.superior));
    }
    QString sugestao() override { return QString::fromStdString(plano(ajuste::fAtivaExcentricidade().sugestao)); }
    const char* mascaraCaixa() override { return "0.000"; }
};

class FrmElastic : public FrmInfluencia {
public:
    FrmElastic() : FrmInfluencia(kElastic) {}

protected:
    void limites() override
    {
        const auto l = ajuste::fLimitesElasticidade();
        // Unlike the other members, this one passes numbers and a mask, so its limits show three
        // decimals.
        showLimits(0, l.inferior, l.superior, "0.000");
    }
    QString sugestao() override
    {
        // The field receives the suggestion with three decimals, and commit reads the field;
        // further digits of the calculated value are not carried along.
        return fmt(ajuste::fLimitesElasticidade().sugestao, "0.000");
    }
    const char* mascaraCaixa() override { return "0.000"; }
};

} // namespace

// Each registered name has to equal the janela of the matching Membro, which the base class passes
// on as the window's own name.
ZARV_REGISTER_WINDOW("frmDistManc", FrmDistManc);
ZARV_REGISTER_WINDOW("frmErroCruz", FrmErroCruz);
ZARV_REGISTER_WINDOW("frmExcentr", FrmExcentr);
ZARV_REGISTER_WINDOW("frmElastic", FrmElastic);

} // namespace zarv::ui
