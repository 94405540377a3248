// The seven dialogs of the hob's reference profile in the involutometry
// module: frmEspDenteCar, frmAltCabCar (also the rack diameter of the rack
// and pinion), frmAltTotal, frmAltChanfro, frmProtub, frmAltProtub and
// frmSobremetal. One window class; the member decides names, texts, limits,
// suggestion and OK (core/involutometry/InvSteps).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/involutometry/InvSteps.h"
#include "core/state/ProgramState.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/workflow/InputDialog.h"

namespace zarv::ui {

namespace {

using involutometry::Membro;

// Builds several input dialogs from one class, with the member passed to the constructor as the
// only difference between them. The core supplies the texts, limits, suggestion and result for
// that member, and the InputDialog base runs the dialog through the overridden methods. Control
// names are put together from a prefix, the name of the member and a suffix, so each dialog has
// its own. Texts are set on construction and, for one member, again on loading; limits, previous
// value and example picture are refreshed on every activation. commit() passes the entered value
// to the core and applies the row that comes back.
std::string nome(const char* prefixo, Membro m, const char* sufixo)
{
    return std::string(prefixo) + involutometry::fTextosMembro(m).nome + sufixo;
}

class HobDialog : public InputDialog {
public:
    explicit HobDialog(Membro m)
        : InputDialog(QString::fromUtf8(involutometry::fTextosMembro(m).janela), " Geometria",
                      involutometry::fTextosMembro(m).simbolo),
          m_(m)
    {
        const auto& t = involutometry::fTextosMembro(m);
        // These strings must outlive the buildControls() call below, because the control list
        // holds only their c_str() pointers.
        const std::string titulo = nome("lbl", m, "Titulo");
        const std::string campo = nome("txt", m, "");
        const std::string ok = nome("cmd", m, "Ok");
        const std::string padrao = nome("cmd", m, "Padrao");
        // The thickness dialog's clear button is spelt with a small e.
        const std::string limpar = m == Membro::EspDenteCar ? "cmdespDenteCarLimpar" : nome("cmd", m, "Limpar");
        std::vector<ControlSpec> s{
            {ControlKind::Label, titulo.c_str(), -1, t.titulo, 100, 60, 4500, 300},
            {ControlKind::TextBox, campo.c_str(), -1, "", 120, 1050, 1000, 360},
            {ControlKind::Button, ok.c_str(), -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, padrao.c_str(), -1, "&Assistente", 0, 0, 1212, 375},
            {ControlKind::Button, limpar.c_str(), -1, "&Limpar", 0, 0, 1212, 375},
        };
        // Members without a definition get neither the frame nor the image, which is why
        // onActivate() looks for the image before it shows an example.
        if (t.definicao) {
            s.push_back({ControlKind::Frame, "fraExemplos", -1, "Definição", 1650, 950, 1700, 1700});
            s.push_back({ControlKind::Image, "imgExemplo", -1, "", 120, 240, 1500, 1400, "fraExemplos"});
        }
        buildControls(s);
        // The title label has to be handed to the base class before titleLabel() is used for the
        // bold font.
        setTitle(label(QString::fromStdString(titulo)));
        QFont f = titleLabel()->font();
        f.setBold(true);
        titleLabel()->setFont(f);
        addField(textBox(QString::fromStdString(campo)));
        setButtons(button(QString::fromStdString(ok)), button(QString::fromStdString(padrao)),
                   button(QString::fromStdString(limpar)));
        unitLabel()->setText("mm");
        // Enter from an empty field takes the suggestion; after typing it accepts the value.
        setDefaultButton(suggestionButton());
    }

protected:
    void onLoad() override
    {
        InputDialog::onLoad();
        // Only this member has texts that depend on the current case, so they are read again at
        // each load; the other dialogs keep those set by the constructor.
        if (m_ != Membro::AltCabCar)
            return;
        const auto t = involutometry::fTitulosAltCabCar();
        titleLabel()->setText(QString::fromStdString(t.titulo));
        label("lblTexto")->setText(QString::fromStdString(t.simbolo));
        // The definition picture belongs to the normal use of this dialog and is hidden when it
        // asks for the rack diameter. The frame must exist here, so the text entry of this member
        // needs definicao set.
        frame("fraExemplos")->setVisible(!involutometry::fDiametroCremalheira());
        setHelpTopic(t.ajuda);
        gEstado.gContextoAjuda = t.ajuda;
    }

    // The core is told which member is active before it is asked for limits, previous value and
    // picture. A member without limits gets two empty texts, which replace whatever limits were
    // shown before.
    void onActivate() override
    {
        involutometry::sAtivaMembro(m_);
        if (const auto lim = involutometry::fLimitesMembro(m_))
            showLimitsText(0, lim->lower, lim->upper);
        else
            showLimitsText(0, "", "");
        field(0)->setFocus();
        showPrevious(involutometry::fPrevioMembro(m_));
        const std::string figura = involutometry::fFiguraMembro(m_);
        if (!figura.empty() && control("imgExemplo"))
            showExample(figura.c_str());
    }

    std::string crossedLimitsAdvice(int) const override { return involutometry::fAlterarMembro(m_); }

    // An empty result means that the core has no suggestion for this member.
    std::optional<QString> suggestedText(int) override
    {
        if (const auto s = involutometry::fSugestaoMembro(m_))
            return QString::fromStdString(*s);
        return std::nullopt;
    }

    void commit() override
    {
        const auto ok = involutometry::sOkMembro(m_, fieldValue(0));
        // A negative proximo means that no dialog follows this one; the rack diameter does not
        // count as the last step even then.
        const bool ultimo = involutometry::fTextosMembro(m_).proximo < 0 && !involutometry::fDiametroCremalheira();
        applyOkRow(&ok.linha, QString::fromStdString(ok.rotulo), {}, ok.slot, {});
        // The follow-up is optional and runs only after the row has been applied, so it finds the
        // result already entered.
        if (ok.depois)
            ok.depois();
        // After the last dialog, events still waiting in the queue, such as repaints, are handled
        // before commit() returns.
        if (ultimo)
            QApplication::processEvents();
    }

private:
    Membro m_;
};

// Fixes the member at compile time and so gives each dialog a constructor without arguments, which
// the registration macro needs for its "new CLASS()". The macro also joins the class name into a
// variable name, so the aliases below are needed: a name with angle brackets could not be joined.
template <Membro M> class Membro_ : public HobDialog {
public:
    Membro_() : HobDialog(M) {}
};

using FrmEspDenteCar = Membro_<Membro::EspDenteCar>;
using FrmAltCabCar = Membro_<Membro::AltCabCar>;
using FrmAltTotal = Membro_<Membro::AltTotal>;
using FrmAltChanfro = Membro_<Membro::AltChanfro>;
using FrmProtub = Membro_<Membro::Protub>;
using FrmAltProtub = Membro_<Membro::AltProtub>;
using FrmSobremetal = Membro_<Membro::Sobremetal>;

} // namespace

ZARV_REGISTER_WINDOW("frmEspDenteCar", FrmEspDenteCar);
ZARV_REGISTER_WINDOW("frmAltCabCar", FrmAltCabCar);
ZARV_REGISTER_WINDOW("frmAltTotal", FrmAltTotal);
ZARV_REGISTER_WINDOW("frmAltChanfro", FrmAltChanfro);
ZARV_REGISTER_WINDOW("frmProtub", FrmProtub);
ZARV_REGISTER_WINDOW("frmAltProtub", FrmAltProtub);
ZARV_REGISTER_WINDOW("frmSobremetal", FrmSobremetal);

} // namespace zarv::ui
