// The function menus of the tooth-thickness (frmEspFuncao), span
// (frmWFuncao) and over-ball (frmMFuncao) modules: the data box follows the
// option, OK stores it and opens the first step.
#include <QPushButton>
#include <string>

#include "core/single/ModuleConfig.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// Builds three option menus on one base class and starts the steps of a module from the option
// chosen. The base constructor lays out options, pictures and buttons and ties OK and the double
// click to the virtual confirma; the derived classes add what a selection does to the data box and
// how a stored option is restored. Each confirma stores the choice, unloads the menu and calls the
// router of its module, in that order. An option is known by its index throughout, whatever its
// place on the screen.
constexpr int kAltura = 520;  // twips between two options

// The options of a menu in their frame, a picture beside each.
template <std::size_t N>
std::vector<ControlSpec> opcoes(const char* frame, const char* nome, const std::array<const char*, N>& textos,
                                const std::array<int, N>& ordem)
{
    std::vector<ControlSpec> s;
    for (std::size_t p = 0; p < N; ++p) {
        // p is the row on the screen, i the fixed index of the option. If ordem[1] is 3, option 3
        // stands in the second row, at 300 + 520 * 1 = 820 twips, with its own text and picture.
        // ordem must hold each index from 0 to N - 1 once: a larger value would read past textos,
        // and a repeated one would give two controls the same name and index.
        const int i = ordem[p];
        const int top = 300 + kAltura * static_cast<int>(p);
        s.push_back({ControlKind::Image, "Image1", i, "", 120, top, 300, 280, frame});
        s.push_back({ControlKind::Option, nome, i, textos[static_cast<std::size_t>(i)], 480, top, 6650, 400, frame});
    }
    return s;
}

// The plain order, for menus whose rows follow the indexes: emOrdem<4>() gives 0, 1, 2, 3.
template <std::size_t N>
constexpr std::array<int, N> emOrdem()
{
    std::array<int, N> a{};
    for (std::size_t i = 0; i < N; ++i)
        a[i] = static_cast<int>(i);
    return a;
}

// What the three menus share: the option frame, OK and "&Voltar", the
// pictures ("<figuras><i>.bmp" beside option i), the help topics and the
// confirmation by double click.
class MenuMedicao : public ConfigWindow {
protected:
    // N is deduced from the texts, the help topics and the order together, so lists of different
    // lengths do not compile.
    template <std::size_t N>
    MenuMedicao(const char* nome, const char* frame, const char* opcao, const std::array<const char*, N>& textos,
                const std::array<int, N>& ajuda, const std::array<int, N>& ordem, const char* figuras,
                const char* ok, const char* voltar, std::vector<ControlSpec> extra = {})
        : ConfigWindow(nome), opcao_(opcao), n_(static_cast<int>(N)), ok_(ok), voltar_(voltar)
    {
        setWindowTitle(QString::fromUtf8(" Menú de funções"));
        // The frame grows with the options: for N = 4 it is 400 + 520 * 4 = 2480 twips high, while
        // the last row starts at 1860 and ends at 2260.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, frame, -1, " Opções", 300, 100, 7300, 400 + kAltura * static_cast<int>(N)},
            {ControlKind::Button, ok, -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, voltar, -1, "&Voltar", 0, 0, 1212, 375},
        };
        // The order of the list matters to the reader of it: a frame comes before the controls
        // that name it as parent. That holds for extra too, which brings its own frame first.
        for (auto& c : opcoes(frame, opcao, textos, ordem))
            s.push_back(c);
        for (auto& c : extra)
            s.push_back(c);
        buildControls(s);
        // confirma is pure virtual in this class, so it must not run while this constructor does;
        // the lambda merely keeps the call for later.
        setConfirm([this] { confirma(); });
        for (int i = 0; i < n_; ++i) {
            QRadioButton* o = option(opcao, i);
            // The file name is built from the index, not from the row: option 2 of the span menu
            // shows "MenuW2.bmp".
            showPicture(label("Image1", i), figuras + std::to_string(i) + ".bmp");
            linkToOption(label("Image1", i), o);
            confirmOnDoubleClick(o);
            const int topico = ajuda[static_cast<std::size_t>(i)];
            // The topic is captured by value, because the loop variable is gone when the focus
            // arrives.
            onFocusIn(o, [this, topico] { setHelpTopic(topico); });
        }
        // Checked before a derived constructor has attached its onSelected handlers, so this first
        // selection does not touch the data box.
        option(opcao, 0)->setChecked(true);
        onClick(button(ok), [this] { confirma(); });
        setDefaultAndCancel(button(ok), button(voltar));
    }

    int escolhida() const { return selected(opcao_, n_); }
    void onLoad() override { placeWindow(button(ok_), button(voltar_)); }
    virtual void confirma() = 0;

private:
    // These pointers are kept, not copied, and read again by escolhida and onLoad. The derived
    // classes pass string literals, which last; a temporary string would not.
    const char* opcao_;
    int n_;
    const char* ok_;
    const char* voltar_;
};

class FrmEspFuncao : public MenuMedicao {
public:
    FrmEspFuncao()
        : MenuMedicao("frmEspFuncao", "fraDOpcoes", "optEspesOpcoes", modules::kEspesOpcoes, modules::kEspesAjuda,
                      modules::kEspesOrdem, "MenuEspes", "cmdEspesFuncao", "cmdEspesCancela")
    {
        // The count is written out here and must match the number of texts in kEspesOpcoes; the
        // same goes for the 4 and the 5 in the menus below.
        for (int i = 0; i < 6; ++i)
            onSelected(option("optEspesOpcoes", i), [i] { workflow::sMontaCaixaDadosEspes(i); });
        onClick(button("cmdEspesCancela"), [this] { abandonModule("frmEspes", 21); });
    }

protected:
    void onActivate() override
    {
        // The data box is built by an explicit call because checking an option that is already
        // checked sends no signal. If the next line does change the selection, the handler from
        // the constructor builds the box again for the new option.
        workflow::sMontaCaixaDadosEspes(modules::fFuncaoEspesNaAtivacao(escolhida()));
        option("optEspesOpcoes", modules::fOpcaoEspes())->setChecked(true);
    }

    void confirma() override
    {
        // The option is read while the window is still loaded, and the step waits in a local.
        // After the unload no member is used. The other two menus start their routers at step 1
        // instead.
        const int passo = modules::sOkEspFuncao(escolhida());
        WindowRegistry::instance().unload("frmEspFuncao");
        links::callRouter("sNavegaEspes", passo);
    }
};

class FrmWFuncao : public MenuMedicao {
public:
    FrmWFuncao()
        : MenuMedicao("frmWFuncao", "fraWOpcoes", "optWOpcoes", modules::kWOpcoes, modules::kWAjuda, emOrdem<4>(),
                      "MenuW", "cmdWFuncao", "cmdWCancela")
    {
        // The data box keeps the function confirmed last until OK.
        for (int i = 0; i < 4; ++i)
            onSelected(option("optWOpcoes", i), [] { workflow::sMontaCaixaDadosDimW(gOpcoes.gOpcaoDimW); });
        onClick(button("cmdWCancela"), [this] { abandonModule("frmW", 22); });
    }

protected:
    void onActivate() override
    {
        // With no option stored, the checked one stays as it is and the starting layout is drawn
        // instead.
        if (const auto op = modules::fOpcaoDimWGuardada())
            option("optWOpcoes", *op)->setChecked(true);
        else
            modules::sLayoutInicialDimW();
    }

    void confirma() override
    {
        modules::sOkWFuncao(escolhida());
        WindowRegistry::instance().unload("frmWFuncao");
        links::callRouter("sNavegaW", 1);
    }
};

// Adds a second choice, external or internal teeth, to the five functions. It restores its state
// in onLoad, where the other two menus use onActivate.
class FrmMFuncao : public MenuMedicao {
public:
    FrmMFuncao()
        : MenuMedicao("frmMFuncao", "fraWOpcoes", "optMOpcoes", modules::kMOpcoes, modules::kMAjuda, emOrdem<5>(),
                      "MenuM", "cmdMFuncao", "cmdMCancela",
                      {{ControlKind::Frame, "fraExtInt", -1, "Tipo", 300, 4350, 7300, 1000},
                       {ControlKind::Image, "Image2", 0, "", 120, 300, 300, 280, "fraExtInt"},
                       {ControlKind::Option, "optMTipo", 0, "Dentado externo", 480, 300, 3000, 300, "fraExtInt"},
                       {ControlKind::Image, "Image2", 1, "", 120, 620, 300, 280, "fraExtInt"},
                       {ControlKind::Option, "optMTipo", 1, "Dentado interno", 480, 620, 3000, 300, "fraExtInt"}})
    {
        for (int i = 0; i < 5; ++i)
            onSelected(option("optMOpcoes", i), [i] { workflow::sMontaCaixaDadosDimM(i); });
        for (int t = 0; t < 2; ++t) {
            QRadioButton* o = option("optMTipo", t);
            onFocusIn(o, [this] { setHelpTopic(21600); });
            showPicture(label("Image2", t), "MenuMTipo" + std::to_string(t) + ".bmp");
            linkToOption(label("Image2", t), o);
            // The function is asked for when the type is selected, not when the handler is
            // attached. Type 0 means external teeth and is passed as true.
            onSelected(o, [this, t] { modules::sTipoDimM(escolhida(), t == 0); });
        }
        // The handlers are already attached at this point, so this check, unlike the one in the
        // base constructor, also runs sTipoDimM.
        option("optMTipo", 0)->setChecked(true);
        onClick(button("cmdMCancela"), [this] { abandonModule("frmM", 23); });
    }

protected:
    void onLoad() override
    {
        // The base version places the window by its buttons, so an override has to call it.
        MenuMedicao::onLoad();
        if (const auto op = modules::fOpcaoDimMGuardada()) {
            QRadioButton* o = option("optMOpcoes", *op);
            // Either path builds the data box. Option 0 is checked since construction, so a stored
            // 0 would send no signal and needs the direct call; a stored 3 changes the selection
            // and goes through the handler.
            if (o->isChecked())
                workflow::sMontaCaixaDadosDimM(*op);
            else
                o->setChecked(true);
        } else {
            modules::sLayoutInicialDimM();
        }
        // Comes after the function has been restored, so that escolhida gives sTipoDimM the right
        // one. The direct call for a type already checked has the same reason as above.
        const int t = modules::fDimMInterno() ? 1 : 0;
        QRadioButton* o = option("optMTipo", t);
        if (o->isChecked())
            modules::sTipoDimM(escolhida(), t == 0);
        else
            o->setChecked(true);
    }

    void confirma() override
    {
        modules::sOkMFuncao(escolhida(), option("optMTipo", 0)->isChecked());
        WindowRegistry::instance().unload("frmMFuncao");
        links::callRouter("sNavegaM", 1);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmEspFuncao", FrmEspFuncao);
ZARV_REGISTER_WINDOW("frmWFuncao", FrmWFuncao);
ZARV_REGISTER_WINDOW("frmMFuncao", FrmMFuncao);

} // namespace zarv::ui
