// frmccc7 and frmccc8: the bending and contact limit stresses (sigma Flim,
// sigma Hlim) of both wheels, steps 5 and 6 of the load-capacity module. The
// twins differ in their table, texts, slots and next step; for the wheel in
// hand each shows the range of the stress-number tables ("Limites DIN 3990
// parte 5") beside the range the value must respect.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "core/loadcap/TensoesLimite.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

using loadcap::TipoTensao;

// A row of limits with sigma and its index (twips within the frame).
constexpr int kInferior = 140, kCaixa = 840, kSinal0 = 990, kSigma = 1185, kSimbolo = 1340, kLarguraSimbolo = 480,
              kSinal1 = 1830, kSuperior = 2060;

// The texts in which the twins differ. The members point at string literals, so nothing here is
// owned or freed.
struct Textos {
    const char* janela;
    const char* prefixo;  // of the control names: "ccc7", "ccc8"
    const char* titulo;
    const char* simbolo;
    int ajuda;
};

// Both sets are function-local statics, so the reference stays valid for the whole run and a
// window may keep it in t_. A kind other than Flexao gets the contact set.
const Textos& textos(TipoTensao t)
{
    static const Textos kFlexao{"frmccc7", "ccc7", "Tensão limite à flexão dos materias:", "Flim", 4700};
    static const Textos kContato{"frmccc8", "ccc8", "Pressão de Hertz limite dos materias:", "Hlim", 4800};
    return t == TipoTensao::Flexao ? kFlexao : kContato;
}

// Serves both windows: tipo_ picks the texts and goes along with each loadcap call, so the limits,
// slots, suggestion and storage follow the same kind. Field 0 is the driving wheel (Motora) and
// field 1 the driven one (Movida). As the focus moves between them, the overrides refresh limits
// and previous value for that wheel, and commit stores the pair together.
class FrmTensaoLimite : public InputDialog {
public:
    // The base class is constructed before tipo_ and t_, so its arguments must come from
    // textos(tipo) and cannot use t_.
    explicit FrmTensaoLimite(TipoTensao tipo)
        : InputDialog(textos(tipo).janela, " Materiais", textos(tipo).simbolo), tipo_(tipo), t_(textos(tipo))
    {
        // Control names are assembled from the prefix: "ccc7" gives "lblccc7Titulo", "txtccc7" and
        // "cmdccc7ok" (with a small "ok"). The named strings must outlive buildControls, because
        // the specs hold only their c_str() pointers.
        const std::string p = t_.prefixo;
        const std::string titulo = "lbl" + p + "Titulo", texto1 = "lbl" + p + "Texto1", texto2 = "lbl" + p + "Texto2",
                          campo = "txt" + p, limpar = "cmd" + p + "Limpar", padrao = "cmd" + p + "Padrao",
                          ok = "cmd" + p + "ok";
        buildControls({
            {ControlKind::Label, titulo.c_str(), -1, "", 100, 60, 4200, 300},
            {ControlKind::Label, texto1.c_str(), -1, "Motora", 120, 765, 1000, 250},
            {ControlKind::Label, texto2.c_str(), -1, "Movida", 1365, 765, 1000, 250},
            {ControlKind::TextBox, campo.c_str(), 0, "", 120, 1050, 1000, 360},
            {ControlKind::TextBox, campo.c_str(), 1, "", 1365, 1050, 1000, 360},
            {ControlKind::Label, "lblTexto1", -1, "s", kSigma, 400, 150, 252, "fraLimites"},
            {ControlKind::Frame, "fraLimitesDIN", -1, "Limites DIN 3990 parte 5", 120, 3000, 3225, 840},
            {ControlKind::Label, "lblLimiteDIN", 0, "", kInferior, 400, kCaixa, 252, "fraLimitesDIN"},
            {ControlKind::Image, "imgMenorIgualDIN", 0, "", kSinal0, 420, 192, 192, "fraLimitesDIN"},
            {ControlKind::Label, "lblTexto2", -1, "s", kSigma, 400, 150, 252, "fraLimitesDIN"},
            {ControlKind::Label, "lblTextoDIN", -1, t_.simbolo, kSimbolo, 400, kLarguraSimbolo, 252, "fraLimitesDIN"},
            {ControlKind::Image, "imgMenorIgualDIN", 1, "", kSinal1, 420, 192, 192, "fraLimitesDIN"},
            {ControlKind::Label, "lblLimiteDIN", 1, "", kSuperior, 400, kCaixa, 252, "fraLimitesDIN"},
            {ControlKind::Button, limpar.c_str(), -1, "&Limpar", 0, 0, 1212, 375},
            {ControlKind::Button, padrao.c_str(), -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, ok.c_str(), -1, "&OK", 0, 0, 1212, 375},
        });
        // sigma (the Symbol font's "s") before the symbol, in both frames.
        setControlTwips(label("lblLimite", 0), kInferior, 400, kCaixa, 252);
        // The calculation row takes the same offsets as the DIN row, so the columns of the two
        // frames line up.
        setControlTwips(label("imgMenorIgual", 0), kSinal0, 420, 192, 192);
        setControlTwips(label("lblTexto"), kSimbolo, 400, kLarguraSimbolo, 252);
        setControlTwips(label("imgMenorIgual", 1), kSinal1, 420, 192, 192);
        setControlTwips(label("lblLimite", 1), kSuperior, 400, kCaixa, 252);
        styleLimitRow(label("lblLimiteDIN", 0), label("imgMenorIgualDIN", 0), label("lblTextoDIN"),
                      label("imgMenorIgualDIN", 1), label("lblLimiteDIN", 1));
        // The sigma box ends at 1185 + 150 = 1335 twips and the index starts at 1340. With sigma
        // aligned right and the index left, the two read as one symbol.
        for (QLabel* s : {label("lblTexto1"), label("lblTexto2")}) {
            setSymbolFont(s, true);
            s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        for (QLabel* s : {label("lblTexto"), label("lblTextoDIN")})
            s->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTitle(label(QString::fromStdString(titulo)));
        titleLabel()->setText(QString::fromUtf8(t_.titulo));
        unitLabel()->setText(QString::fromUtf8("N/mm²"));
        // The order of these two calls fixes the field numbers that the overrides test: 0 for
        // Motora, 1 for Movida.
        addField(textBox(QString::fromStdString(campo), 0));
        addField(textBox(QString::fromStdString(campo), 1));
        setButtons(button(QString::fromStdString(ok)), button(QString::fromStdString(padrao)),
                   button(QString::fromStdString(limpar)));
        setTwoValuePrevious(loadcap::fSlotTensao(tipo_, 1), "###0");
        setHelpTopic(t_.ajuda);
        // Qt links the tab order pair by pair, so each call must start from the widget that ended
        // the one before.
        setTabOrder(field(0), field(1));
        setTabOrder(field(1), okButton());
        setTabOrder(okButton(), suggestionButton());
        setTabOrder(suggestionButton(), clearButton());
        setTabOrder(clearButton(), previousButton());
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // Replaces the provisional top of 3000 from the constructor with the position kept in
        // gLayoutJan; left edge and size stay the same.
        setControlTwips(frame("fraLimitesDIN"), 120, gLayoutJan.gPosicaoJanelasDIN, 3225, 840);
    }

    void onActivate() override
    {
        // Only for the first field: with the second active, the value of wheel 0 must not replace
        // the one offered for wheel 1.
        if (activeField() == 0)
            showPrevious(dialogs::previousValue(loadcap::fSlotTensao(tipo_, 0), "###0"));
        // The focus is forced on the first activation only; when the window is activated again,
        // the user stays in the field they were in.
        if (primeira_) {
            primeira_ = false;
            field(0)->setFocus();  // the first of the tab order
        }
    }

    std::optional<dialogs::ShownLimits> fieldLimits(int i) override
    {
        // These are the bounds for the calculation; limitsShown takes the DIN pair from the same
        // call, so both frames speak of the same wheel.
        const auto l = loadcap::fLimitesTensao(tipo_, i);
        return dialogs::ShownLimits{std::to_string(l.inferior), std::to_string(l.superior)};
    }

    void limitsShown(int i) override
    {
        // Both frame titles name the wheel, as the single pair of frames serves the two fields in
        // turn.
        const char* roda = i == 0 ? " - Motora" : " - Movida";
        frame("fraLimites")->setTitle(QString::fromUtf8("Limites para cálculo") + roda);
        frame("fraLimitesDIN")->setTitle(QString::fromUtf8("Limites DIN 3990 parte 5") + roda);
        const auto l = loadcap::fLimitesTensao(tipo_, i);
        label("lblLimiteDIN", 0)->setText(QString::number(l.dinInferior));
        label("lblLimiteDIN", 1)->setText(QString::number(l.dinSuperior));
    }

    void fieldFocused(int i) override
    {
        if (i == 0) {
            showFirstPrevious(loadcap::fSlotTensao(tipo_, 0), "###0");
            return;
        }
        // The second field offers a value only when secondPrevious has one; otherwise lblPrevio is
        // left alone and the button is disabled.
        const auto p = secondPrevious();
        if (p)
            label("lblPrevio")->setText(QString::fromStdString(*p));
        previousButton()->setEnabled(p.has_value());
    }

    void fieldLeft(int i) override
    {
        // Leaving the first field makes the suggestion button the default. Leaving the second
        // makes it OK for bending only; for contact the default stays as it was.
        if (i == 0)
            setDefaultButton(suggestionButton());
        else if (tipo_ == TipoTensao::Flexao)
            setDefaultButton(okButton());
    }

    void suggestionAction() override
    {
        // The suggestion is computed for the wheel whose field is active, and putPairSuggestion
        // receives that same index.
        const int w = activeField();
        putPairSuggestion(w, QString::number(loadcap::fSugestaoTensao(tipo_, w)));
    }

    void commit() override
    {
        // Both values are narrowed to float once, so the numbers stored and the numbers written to
        // the row are the same.
        const auto v1 = static_cast<float>(fieldValue(0));
        const auto v2 = static_cast<float>(fieldValue(1));
        loadcap::sGravaTensoes(tipo_, v1, v2);
        // The OK row depends on the kind of stress and on the module in gModulo, so the same
        // window can report to different places.
        applyOkRow(dialogs::findOkRow(loadcap::fOkTensao(tipo_), gModulo), fmt(v1, "###0"), fmt(v2, "###0"), "", "");
    }

private:
    // Passed to the loadcap functions to select bending or contact.
    TipoTensao tipo_;
    // Refers to a static inside textos(), so it needs no cleanup and cannot dangle.
    const Textos& t_;
    // True until the first onActivate has set the focus.
    bool primeira_ = true;
};

// Fixes the kind, so that the class can be registered and built without arguments.
class FrmCcc7 : public FrmTensaoLimite {
public:
    FrmCcc7() : FrmTensaoLimite(TipoTensao::Flexao) {}
};

class FrmCcc8 : public FrmTensaoLimite {
public:
    FrmCcc8() : FrmTensaoLimite(TipoTensao::Contato) {}
};

} // namespace

// The registered names must equal the janela texts in textos(), which the base class receives as
// the window's name.
ZARV_REGISTER_WINDOW("frmccc7", FrmCcc7);
ZARV_REGISTER_WINDOW("frmccc8", FrmCcc8);

} // namespace zarv::ui
