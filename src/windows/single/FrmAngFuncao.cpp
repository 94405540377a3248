// frmAngFuncao: the menu of the angle module (step 0): nine angles, one
// option each. Choosing shows the option's steps in the data box frmAng;
// "&OK" stores the option and opens its first step; "&Voltar" leaves the
// module.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/single/AngleMenu.h"
#include "core/single/ModuleConfig.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr int kRowHeight = 540;
constexpr int kRowTop = 300;
constexpr int kAngleModuleButton = 15;

class FrmAngFuncao : public Window {
public:
    FrmAngFuncao() : Window("frmAngFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Menú de ângulos"));
        std::vector<ControlSpec> specs{
            {ControlKind::Frame, "fraDOpcoes", 17, " Opções", 120, 60, 5600, kRowTop + 9 * kRowHeight + 60},
            {ControlKind::Button, "cmdAngFuncao", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAngCancela", -1, "&Voltar", 0, 0, 1212, 375},
        };
        int row = 0;
        for (const auto& o : dialogs::kAngleMenu) {
            const int top = kRowTop + row * kRowHeight;
            specs.push_back({ControlKind::Label, "Image1", o.option, "", 240, top, 480, 480, "fraDOpcoes", 17});
            specs.push_back({ControlKind::Option, "optAngOpcoes", o.option, o.text, 840, top + 100, 3700, 300,
                             "fraDOpcoes", 17});
            rowOf_[o.option] = row++;
        }
        for (const auto& s : dialogs::kAngleMenuSymbols) {
            const int top = kRowTop + rowOf_[s.option] * kRowHeight + 100;
            const bool second = s.index == 10 || s.index == 8;
            // The symbols stand right of the longest caption in the program's
            // font, the second of a row close beside the first, both inside the frame.
            specs.push_back({ControlKind::Label, "Label1", s.index, s.text, second ? 5250 : 4830, top,
                             second ? 330 : 420, 300, "fraDOpcoes", 17});
        }
        buildControls(specs);
        for (const auto& o : dialogs::kAngleMenu) {
            const int i = o.option;
            onSelected(option("optAngOpcoes", i), [this, i] { optionChosen(i); });
            clickable(label("Image1", i), i);
            option("optAngOpcoes", i)->installEventFilter(this);
            option("optAngOpcoes", i)->setProperty("menuOption", i);
        }
        for (const auto& s : dialogs::kAngleMenuSymbols)
            clickable(label("Label1", s.index), s.option);
        option("optAngOpcoes", 0)->setChecked(true);
        onClick(button("cmdAngFuncao"), [this] { ok(); });
        onClick(button("cmdAngCancela"), [this] { back(); });
        // Enter confirms the option chosen, Esc goes back as "&Voltar".
        setDefaultButton(button("cmdAngFuncao"));
        setCancelButton(button("cmdAngCancela"));
    }

    int helpTopic() const { return helpTopic_; }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        setControlTwips(button("cmdAngFuncao"), widthTwips() - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdAngCancela"), widthTwips() - 2624, lay.gPosicaoBotoes, 1212, 375);
        workflow::sMontaCaixaDadosAngDesl();  // the data box stands beside the menu from the start
        // The picture of each row's angle.
        workflow::UiEdits e;
        for (const auto& o : dialogs::kAngleMenu)
            e.picture("frmAngFuncao", "Image1", o.option,
                      platform::joinPath(gPastas.gPastaImagens, "AngOpcao" + std::to_string(o.option) + ".bmp"));
        applyOwnEdits(*this, e);
    }

    void onActivate() override
    {
        if (QRadioButton* o = option("optAngOpcoes", modules::fOpcaoAngulos()))
            o->setChecked(true);  // runs the option's click when the selection changes
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QVariant v = watched->property("menuOption");
        if (v.isValid()) {
            const int i = v.toInt();
            if (event->type() == QEvent::MouseButtonPress && watched->inherits("QLabel")) {
                option("optAngOpcoes", i)->setChecked(true);
                return true;
            }
            if (event->type() == QEvent::MouseButtonDblClick) {
                option("optAngOpcoes", i)->setChecked(true);
                button("cmdAngFuncao")->click();
                return true;
            }
        }
        return Window::eventFilter(watched, event);
    }

private:
    void clickable(QLabel* l, int optionIndex)
    {
        l->setProperty("menuOption", optionIndex);
        l->installEventFilter(this);
    }

    // The data box shows the option's steps while the user is choosing; the
    // module's option itself is stored by "&OK".
    void optionChosen(int i)
    {
        if (const auto* o = dialogs::angleMenuOption(i))
            helpTopic_ = o->helpTopic;
        modules::sMostraPassosAngulos(i);
    }

    int selected() const
    {
        for (int i = 0; i <= 8; ++i)
            if (option("optAngOpcoes", i)->isChecked())
                return i;
        return 0;
    }

    void ok()
    {
        const int next = modules::sOkAngFuncao(selected());
        WindowRegistry::instance().unload("frmAngFuncao");
        links::callRouter("sNavegaAng", next);
    }

    void back()
    {
        links::abandonModule("frmAngFuncao", "frmAng", kAngleModuleButton);
    }

    std::array<int, 9> rowOf_{};
    int helpTopic_ = 18100;
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngFuncao", FrmAngFuncao);

} // namespace zarv::ui
