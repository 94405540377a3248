// frmSnWk and frmSnMd: the normal tooth thickness from a span Wk over k teeth
// or from a dimension Md over two balls, written into the field of the
// thickness box that opened the calculator.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/measurements/MeasurementBoxes.h"
#include "core/platform/Messages.h"
#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/InputDialog.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Two small calculators on one window class that work out a normal tooth thickness from two typed
// numbers. A constant table gives each its control names, captions and formula function, and
// Calculadora builds and runs the window from it. A calculation has to succeed before OK: it fills
// lblSn, and ok refuses while that label is empty. The result then goes to the field named by
// fDestinoCalculadora, and the calculator closes through fecha, as it does on cancelling.
struct Textos {
    // The tables below fill these members by position. The first nine are all plain strings, so
    // two of them swapped would still compile and show up as a wrong caption or control name.
    const char* nome;
    const char* caption;
    const char* campo0;
    const char* rotulo0;
    const char* campo1;
    const char* rotulo1;
    const char* ok;
    const char* limpar;
    const char* cancelar;
    bool filtraPrimeiro;  // k takes any key; dM the numeric filter
    // Receives both texts as typed, so reading and checking the numbers is its task. The result
    // carries either sn or a message with the field to correct.
    dialogs::Calculo (*calcula)(const std::string&, const std::string&);
};

constexpr Textos kWk{"frmSnWk",
                     "Calcula Sn em função de Wk",
                     "txtk",
                     "k - Número de dentes consecutivos medidos",
                     "txtWk",
                     "Wk - Dimensão sobre k dentes",
                     "cmdSnfWkOk",
                     "cmdSnFWkLimpar",
                     "cmdSnfWkCancelar",
                     false,
                     dialogs::sCalculaSnWk};
constexpr Textos kMd{"frmSnMd",
                     "Calcula Sn em função de Md",
                     "txtdM",
                     "dM - Diâmetro das esferas ou rolos",
                     "txtMd",
                     "Md - Dimensão sobre esferas ou rolos",
                     "cmdSnfMdOk",
                     "cmdSnFMdLimpar",
                     "cmdSnfMdCancelar",
                     true,
                     dialogs::sCalculaSnMd};

class Calculadora : public Window {
public:
    explicit Calculadora(const Textos& t) : Window(t.nome), t_(t)
    {
        setWindowTitle(QString::fromUtf8(t.caption));
        buildControls({
            {ControlKind::Label, "lblk", -1, t.rotulo0, 120, 120, 3600, 250},
            {ControlKind::TextBox, t.campo0, -1, "", 3840, 80, 1000, 330},
            {ControlKind::Label, "lblWk", -1, t.rotulo1, 120, 560, 3600, 250},
            {ControlKind::TextBox, t.campo1, -1, "", 3840, 520, 1000, 330},
            {ControlKind::Label, "lblTitSn", -1, "Sn - Espessura circular normal", 120, 1000, 3600, 250},
            {ControlKind::Label, "lblSn", -1, "", 3840, 960, 1000, 330},
            {ControlKind::Button, "cmdCalcula", -1, "C&alcular", 120, 1560, 1150, 375},
            {ControlKind::Button, t.ok, -1, "&Ok", 1350, 1560, 1150, 375},
            {ControlKind::Button, t.limpar, -1, "&Limpar", 2580, 1560, 1150, 375},
            {ControlKind::Button, t.cancelar, -1, "&Cancelar", 3810, 1560, 1150, 375},
        });
        // The result is a label dressed as a text box, so it can be read but not typed into.
        label("lblSn")->setFrameShape(QFrame::Panel);
        label("lblSn")->setFrameShadow(QFrame::Sunken);
        label("lblSn")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A field is aligned left while it is edited and right once it loses the focus. The
        // pointer is captured by value, as each handler outlives its pass of the loop.
        for (const char* c : {t.campo0, t.campo1}) {
            QLineEdit* e = textBox(c);
            onFocusIn(e, [e] { e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); });
            onFocusOut(e, [e] { e->setAlignment(Qt::AlignRight | Qt::AlignVCenter); });
        }
        if (t.filtraPrimeiro)
            setKeyPressFilter(textBox(t.campo0), [](int code) { return links::filterKey(code); });
        setKeyPressFilter(textBox(t.campo1), [](int code) { return links::filterKey(code); });
        onClick(button("cmdCalcula"), [this] { calcula(); });
        onClick(button(t.ok), [this] { ok(); });
        onClick(button(t.limpar), [this] { limpa(); });
        onClick(button(t.cancelar), [this] { cancela(); });
        setCancelButton(button(t.cancelar));  // Esc closes the calculator as "&Cancelar"
    }

protected:
    void onLoad() override
    {
        setTwipsClientGeometry(0, 0, 5100, 2100);  // centred on the screen by its registration
    }

private:
    // Index 0 is the first field; any other value gives the second.
    QLineEdit* campo(int i) const { return textBox(i == 0 ? t_.campo0 : t_.campo1); }

    void calcula()
    {
        const auto r = t_.calcula(campo(0)->text().toStdString(), campo(1)->text().toStdString());
        // No thickness means the input was refused: the focus goes to the field the result points
        // to, and the message follows. Any campoFoco other than 0 leads to the second field.
        if (!r.sn) {
            QLineEdit* e = campo(r.campoFoco == 0 ? 0 : 1);
            e->setFocus();
            e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            platform::msgBox(r.mensagem, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            return;
        }
        label("lblSn")->setText(InputDialog::fmt(*r.sn, "##0.000"));
        button(t_.ok)->setFocus();
    }

    // The field of the calling box, when that box is still open.
    QLineEdit* campoDaCaixa(const dialogs::DestinoCalculadora& d) const
    {
        // The box is looked up by name at each use and not remembered, since the user may have
        // closed it meanwhile; the result is then null and callers must test for it.
        Window* caixa = WindowRegistry::instance().find(d.janela);
        return caixa ? caixa->textBox(d.campo, d.indice) : nullptr;
    }

    void ok()
    {
        if (label("lblSn")->text().isEmpty()) {
            platform::msgBox(dialogs::kMsgSemSn, "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
            button("cmdCalcula")->setFocus();
            return;
        }
        // Asked for at the click, not when the calculator opens, so the target is the one in force
        // at that moment.
        const auto d = dialogs::fDestinoCalculadora();
        QLineEdit* e = campoDaCaixa(d);
        // Without its target the calculator stays open with the result, so the user can open the
        // thickness box again and press OK once more.
        if (!e) {
            platform::msgBox("A caixa da espessura do dente foi fechada. Abra-a de novo para receber o valor.",
                             "Zarvell Info", platform::Icon::Information, platform::Buttons::Ok);
            return;
        }
        // The number is taken from fResultadoCalculadora, not read back from the label. It is
        // written with three decimals, so 4.71239 arrives as 4.712.
        e->setText(InputDialog::fmt(dialogs::fResultadoCalculadora(d), "##0.000"));
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fecha(d, e);
    }

    void cancela()
    {
        // Cancelling writes nothing. The focus goes to the first field of the box, not to the
        // target that ok would use, and a closed box gives a null pointer, which fecha accepts.
        const auto d = dialogs::fPrimeiroCampoCalculadora();
        fecha(d, campoDaCaixa(d));
    }

    // Closes the calculator and gives the focus to a field of the calling box.
    void fecha(const dialogs::DestinoCalculadora& d, QLineEdit* foco)
    {
        // With no field to return to, the calculator just closes. Otherwise the window is
        // activated first, because in Qt a widget gets the keyboard focus only when its window is
        // active.
        if (foco) {
            platform::windows().activate(d.janela);
            foco->setFocus();
        }
        WindowRegistry::instance().unload(windowName());
    }

    void limpa()
    {
        // Emptying the result also blocks OK until a new calculation succeeds.
        label("lblSn")->clear();
        for (int i = 0; i < 2; ++i) {
            campo(i)->clear();
            campo(i)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        campo(0)->setFocus();
    }

    // A reference, so the table must outlive the window; kWk and kMd do, being namespace
    // constants.
    const Textos& t_;
};

// Adds nothing but the table: the registration below takes a class, so each calculator needs a
// type of its own.
class FrmSnWk : public Calculadora {
public:
    FrmSnWk() : Calculadora(kWk) {}
};

class FrmSnMd : public Calculadora {
public:
    FrmSnMd() : Calculadora(kMd) {}
};

} // namespace

// The name repeats the one in the table, and the thickness box opens the calculator by it, so the
// three must agree.
ZARV_REGISTER_WINDOW_CENTRED("frmSnWk", FrmSnWk, ::zarv::ui::WindowKind::Child);
ZARV_REGISTER_WINDOW_CENTRED("frmSnMd", FrmSnMd, ::zarv::ui::WindowKind::Child);

} // namespace zarv::ui
