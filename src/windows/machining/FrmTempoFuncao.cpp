// frmTempoFuncao: the initial configuration of the machining time: the
// operation (hobbing, shaping, shaving) and its variant (feed and tool kind
// of hobbing, table direction and workpiece form of shaving). Each choice
// lays out the data box at once; OK writes the status bar and opens the
// first step.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/machining/TempoDialogs.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"

namespace zarv::ui {

namespace {

// One frame of the window with its option buttons. The buttons of a frame share the name in option
// and are told apart by their index in options. There is no height field, because the constructor
// derives it from the number of options.
struct Grupo {
    const char* frame;
    const char* caption;
    const char* option;
    std::vector<const char*> options;
    int left, top, width;
};

// The position of a text in options is the number that reaches the machining functions through the
// handlers, and the number onActivate compares with the stored choice. Reordering the texts
// therefore changes what a choice means; "Radial", for example, is 1 in its group.
const std::vector<Grupo>& grupos()
{
    static const std::vector<Grupo> g{
        {"fraAFuncao", "Operação", "optTFuncao",
         {"Fresamento (Hobbing)", "Aplainamento (Shaping)", "Rasqueteamento (Shaving)"}, 120, 100, 3900},
        {"fraTipoAvanco", "Tipo de avanço", "optTipoAv", {"Axial", "Radial", "Tangencial"}, 120, 1600, 3900},
        {"fraTipoFerram", "Tipo de ferramenta", "optTipoFer", {"Caracol", "Bits"}, 120, 3100, 3900},
        {"fraFormato", "Formato da peça", "optFormato", {"Disco", "Eixo"}, 4200, 100, 3000},
        {"fraDirecao", "Direção da mesa", "optDirecao", {"Diagonal", "Longitudinal", "Transversal"}, 4200, 1250, 3000},
    };
    return g;
}

// The constructor builds the groups from the table, marks the defaults and only then connects the
// handlers. Each activation then marks the choices held in gDadosTempo, and ok() closes the window
// and hands the step over to the router.
class FrmTempoFuncao : public ConfigWindow {
public:
    FrmTempoFuncao() : ConfigWindow("frmTempoFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais"));
        std::vector<ControlSpec> s;
        for (const Grupo& g : grupos()) {
            const int n = static_cast<int>(g.options.size());
            // The height follows from the options: three give 300 + 360 * 3 = 1380, two give 1020.
            // The first frame so ends at 100 + 1380 = 1480, above the next one at 1600. A fourth
            // option would end it at 1840, over that frame, so the tops in the table would have to
            // move as well.
            s.push_back({ControlKind::Frame, g.frame, -1, g.caption, g.left, g.top, g.width, 300 + 360 * n});
            // Compared as std::string, since == between two const char* would compare addresses
            // and not text.
            const bool imagens = g.option == std::string("optTFuncao");
            for (int i = 0; i < n; ++i) {
                // Rows start at 280, 640 and 1000; with a height of 300 the third ends at 1300,
                // inside the frame's 1380.
                const int top = 280 + 360 * i;
                if (imagens)
                    s.push_back({ControlKind::Image, "imgAFuncao", i, "", 120, top, 300, 300, g.frame});
                // With a picture, which ends at 120 + 300 = 420, the text starts at 500, otherwise
                // at 200. The width makes up for it: in a frame of 3900 both cases end at 3780,
                // 120 short of the right edge.
                s.push_back({ControlKind::Option, g.option, i, g.options[static_cast<std::size_t>(i)],
                             imagens ? 500 : 200, top, g.width - (imagens ? 620 : 320), 300, g.frame});
            }
        }
        s.push_back({ControlKind::Button, "cmdTFuncao", -1, "&OK", 0, 0, 1212, 375});
        s.push_back({ControlKind::Button, "cmdTCancela", -1, "&Voltar", 0, 0, 1212, 375});
        buildControls(s);
        // Option 0 of every group is marked when the window is created.
        for (const Grupo& g : grupos())
            option(g.option, 0)->setChecked(true);
        setConfirm([this] { ok(); });
        // Connected after the default marks above, so those marks run no machining function. This
        // loop holds the groups with three options; the groups with two need the loop below, as
        // they have no index 2. The handlers capture i by value because they run after the loop
        // has ended.
        for (int i = 0; i < 3; ++i) {
            linkToOption(label("imgAFuncao", i), option("optTFuncao", i));
            onSelected(option("optTFuncao", i), [i] { machining::sEscolheOperacao(i); });
            onSelected(option("optTipoAv", i), [i] { machining::sEscolheTipoAvanco(i); });
            onSelected(option("optDirecao", i), [i] { machining::sEscolheDirecao(i); });
        }
        for (int i = 0; i < 2; ++i) {
            onSelected(option("optFormato", i), [i] { machining::sEscolheFormato(i); });
            onSelected(option("optTipoFer", i), [i] { machining::sEscolheFerramenta(i); });
        }
        onClick(button("cmdTFuncao"), [this] { ok(); });
        onClick(button("cmdTCancela"), [this] { abandonModule("frmTempo", 35); });
        setDefaultAndCancel(button("cmdTFuncao"), nullptr);
    }

protected:
    void onLoad() override
    {
        placeWindow(button("cmdTFuncao"), button("cmdTCancela"));
        // Same order as the options of optTFuncao, since picture i stands beside option i. QPixmap
        // gives a null pixmap for a file it can't load, so a missing picture leaves its label
        // blank and the option still works.
        const char* icones[] = {"TempoHobbing.bmp", "TempoShaping.bmp", "TempoShaving.bmp"};
        for (int i = 0; i < 3; ++i)
            label("imgAFuncao", i)->setPixmap(QPixmap(QString::fromStdString(gPastas.gPastaImagens + "/" + icones[i])));
    }

    void onActivate() override
    {
        machining::sAtivacaoTempoFuncao();
        // A reference and not a copy: marking an option can run a handler, and each later line
        // reads its field as it stands at that moment.
        const auto& t = gDadosTempo;
        // Marking an option that is not marked runs its handler; the marked one runs nothing.
        marca("optTFuncao", t.gOperacaoTempo, 3);
        marca("optTipoAv", t.gTipoAvanco, 3);
        marca("optTipoFer", t.gTipoFerramenta, 2);
        marca("optFormato", t.gFormatoPeca, 2);
        marca("optDirecao", t.gDirecaoMesa, 3);
    }

private:
    // Marks option i of a group of n. With n = 3 the values 0 to 2 are accepted; -1 or 3 leaves
    // the present mark alone instead of looking up a button that was not built.
    void marca(const char* nome, int i, int n)
    {
        if (i >= 0 && i < n)
            option(nome, i)->setChecked(true);
    }

    // The step is kept in a local before the window is unloaded, and nothing of this object is
    // used after that. The window is closed before the router runs.
    void ok()
    {
        const int passo = machining::sOkTempoFuncao();
        WindowRegistry::instance().unload("frmTempoFuncao");
        links::callRouter("sNavegaTempo", passo);
    }
};

} // namespace

// The name must stay equal to the one ok() passes to unload.
ZARV_REGISTER_WINDOW("frmTempoFuncao", FrmTempoFuncao);

} // namespace zarv::ui
