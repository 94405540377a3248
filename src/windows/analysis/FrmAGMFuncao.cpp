// frmAGMFuncao: the initial configuration of the geometric analysis (one
// wheel or the pair, module or diametral pitch, flank line, tolerance groups,
// protuberance and full root radius), kept in "ArqSetupAGM.txt".
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/analysis/AnalysisSetup.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Shows the setup choices of the geometric analysis and turns them into an analysis::ConfigAGM.
// The constructor builds the controls and pairs each picture with its option, and loading places
// the buttons and reads the pictures. Each activation puts the current configuration on the
// controls through mostra(), which padrao() also uses for the default values. Only ok() reads the
// controls back: it passes the result to sOkAGMFuncao, unloads the window and then calls the
// router.
class FrmAGMFuncao : public Window {
public:
    FrmAGMFuncao() : Window("frmAGMFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais"));
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraAGMFuncao", -1, "Opções", 120, 100, 3650, 1100},
            {ControlKind::Option, "optAGMFuncao", 0, "Análise de &uma única roda do par", 480, 300, 3100, 280, "fraAGMFuncao"},
            {ControlKind::Option, "optAGMFuncao", 1, "&Análise de ambas as rodas do par", 480, 680, 3100, 280, "fraAGMFuncao"},
            {ControlKind::Image, "imgAGMFuncao", 0, "", 120, 300, 300, 280, "fraAGMFuncao"},
            {ControlKind::Image, "imgAGMFuncao", 1, "", 120, 680, 300, 280, "fraAGMFuncao"},
            {ControlKind::Frame, "fraSistema", -1, "Sistema", 3870, 100, 3630, 1100},
            {ControlKind::Option, "optSistema", 0, "Sistema Módulo", 480, 300, 3000, 280, "fraSistema"},
            {ControlKind::Option, "optSistema", 1, "Sistema Diametral Pitch", 480, 680, 3000, 280, "fraSistema"},
            {ControlKind::Image, "imgAGMSistema", 0, "", 120, 300, 300, 280, "fraSistema"},
            {ControlKind::Image, "imgAGMSistema", 1, "", 120, 680, 300, 280, "fraSistema"},
            {ControlKind::Frame, "fraModifLinhaFlanco", -1, "Linha de Flanco - Direção da hélice", 120, 1350, 3800, 1700},
            {ControlKind::Option, "optmodifhelice", 0, "Sem Modificação (Reto)", 150, 300, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 1, "Com Abaulamento (Crown)", 150, 640, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 2, "Com Alívios (End Relief)", 150, 980, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 3, "Com ajuste de contato (flexão e torsão)", 150, 1320, 3550, 280,
             "fraModifLinhaFlanco"},
            {ControlKind::Frame, "fraGrupoFuncion", -1, "Grupo de Função", 4020, 1350, 1640, 1700},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Grupo de Ensaio", 5760, 1350, 1740, 1700},
            {ControlKind::Check, "chkProtuber", -1, "Protuberância na crista da ferramenta geradora do dentado", 120,
             3250, 7300, 280},
            {ControlKind::Check, "chkRaioTotal", -1, "Raio máximo no pé do dente ( r. full )", 120, 3650, 7300, 280},
            {ControlKind::Button, "cmdAGMPadrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAGMCancela", -1, "&Voltar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAGMFuncao", -1, "&OK", 0, 0, 1212, 375},
        };
        // An entry's position is both the index of its option and the number kept in ConfigAGM:
        // "N" is grupoFuncao 2 and "B" is grupoEnsaio 1. Reordering either list changes what a
        // stored number means.
        static const char* kGrf[] = {"L", "T", "N", "G"};
        static const char* kGre[] = {"A", "B", "C"};
        // The tops run 300, 640, 980, 1320, the same as the flank-line options, so the rows of the
        // neighbouring frames line up; the last ends at 1600, inside the frame's 1700.
        for (int i = 0; i < 4; ++i)
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 300 + 340 * i, 1300, 280, "fraGrupoFuncion"});
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 300 + 340 * i, 1400, 280, "fraGrupoEnsaio"});
        // Has to come before the lookups by name below, which need the controls to exist.
        buildControls(s);
        for (int i = 0; i < 2; ++i) {
            imagens_.push_back({label("imgAGMFuncao", i), option("optAGMFuncao", i)});
            imagens_.push_back({label("imgAGMSistema", i), option("optSistema", i)});
        }
        // A QLabel has no clicked signal, so the window watches the events of the pictures itself;
        // see eventFilter().
        for (auto& [img, opt] : imagens_)
            img->installEventFilter(this);
        setHelpTopic(21700);
        onClick(button("cmdAGMPadrao"), [this] { padrao(); });
        onClick(button("cmdAGMCancela"), [this] { voltar(); });
        onClick(button("cmdAGMFuncao"), [this] { ok(); });
        setDefaultButton(button("cmdAGMFuncao"));  // Enter confirms the configuration
    }

protected:
    void onLoad() override
    {
        // The buttons are laid out from the right edge, 1212 wide with gaps of 100: "&OK" starts
        // at inner - 1312, "&Voltar" at inner - 2624 (ending at inner - 1412), "&Padrão" at inner
        // - 3936.
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        setControlTwips(button("cmdAGMFuncao"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdAGMCancela"), inner - 2624, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdAGMPadrao"), inner - 3936, lay.gPosicaoBotoes, 1212, 375);
        analysis::sLimpaCaixaAGM();
        // One wheel or the pair; the module or the diametral-pitch system.
        static const char* const kFiguras[2][2] = {{"AGMUmaRoda.bmp", "AGMAmbasRodas.bmp"},
                                                   {"AGMModulo.bmp", "AGMDiametralPitch.bmp"}};
        // The first index of kFiguras picks the group and the second the option, so kFiguras[1][0]
        // goes to imgAGMSistema 0.
        for (int i = 0; i < 2; ++i) {
            label("imgAGMFuncao", i)->setPixmap(figura(kFiguras[0][i]));
            label("imgAGMSistema", i)->setPixmap(figura(kFiguras[1][i]));
        }
    }

    // The stored configuration is shown again on every activation.
    void onActivate() override
    {
        // The same topic number as in the constructor's setHelpTopic; change both together.
        gEstado.gContextoAjuda = 21700;
        mostra(analysis::configAtualAGM());
    }

private:
    // A file that can't be read gives a null QPixmap, which leaves the picture blank without an
    // error.
    static QPixmap figura(const char* arquivo)
    {
        return QPixmap(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, arquivo)));
    }

    // The numbers are used directly as control indices, so they must lie within the options built:
    // 0 to 1 for funcao and sistema, 0 to 3 for modifHelice and grupoFuncao, 0 to 2 for
    // grupoEnsaio. Checking one radio button is enough, as Qt clears the others of the same
    // parent.
    void mostra(const analysis::ConfigAGM& c)
    {
        option("optAGMFuncao", c.funcao)->setChecked(true);
        option("optSistema", c.sistema)->setChecked(true);
        option("optmodifhelice", c.modifHelice)->setChecked(true);
        option("optgrf", c.grupoFuncao)->setChecked(true);
        option("optgre", c.grupoEnsaio)->setChecked(true);
        // Only 1 ticks the box; another value clears it. ok() writes back just 0 or 1.
        check("chkProtuber")->setChecked(c.protuberancia == 1);
        check("chkRaioTotal")->setChecked(c.raioTotal == 1);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Releasing a mouse button on a picture checks the option stored with it. The capture opt
        // = opt makes a copy because C++17 doesn't let a lambda capture a structured binding by
        // name.
        if (e->type() == QEvent::MouseButtonRelease)
            for (auto& [img, opt] : imagens_)
                if (img == o)
                    runHandler([opt = opt] { opt->setChecked(true); });
        // The event still goes on to the base class, whether or not a picture matched.
        return Window::eventFilter(o, e);
    }

    // Changes only what is on the screen; the defaults are handed on when "&OK" is pressed, which
    // is why the focus moves there.
    void padrao()
    {
        mostra(analysis::kPadraoAGM);
        button("cmdAGMFuncao")->setFocus();
    }

    void voltar() { links::abandonModule("frmAGMFuncao", "frmAGM", 25); }

    void ok()
    {
        analysis::ConfigAGM c;
        // The second argument matches the number of options the constructor builds for the group,
        // so a new option needs a change here too.
        c.funcao = selected("optAGMFuncao", 2, 0);
        c.sistema = selected("optSistema", 2, 0);
        c.modifHelice = selected("optmodifhelice", 4, 0);
        c.grupoFuncao = selected("optgrf", 4, 0);
        c.grupoEnsaio = selected("optgre", 3, 0);
        c.protuberancia = check("chkProtuber")->isChecked() ? 1 : 0;
        c.raioTotal = check("chkRaioTotal")->isChecked() ? 1 : 0;
        analysis::sOkAGMFuncao(c);
        // By now every choice is in the local c, and nothing after the unload uses a member of the
        // window.
        WindowRegistry::instance().unload("frmAGMFuncao");
        links::callRouter("sNavegaAGM", 1);
    }

    std::vector<std::pair<QLabel*, QRadioButton*>> imagens_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmAGMFuncao", FrmAGMFuncao);

} // namespace zarv::ui
