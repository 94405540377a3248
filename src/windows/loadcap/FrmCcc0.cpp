// frmccc0: the initial configuration of the load-capacity module (safety
// factors, assistance factor, driven wheels, master quality, design
// conditions, flank line, tolerance groups, system and power unit), kept in
// "ArqSetup.txt" and summarised in the status bar.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/loadcap/SetupCCC.h"
#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/platform/Help.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

using loadcap::ConfigCCC;

// The seven selectors, left to right: name, value label, range, track step,
// label text above, help topic, value shown as a safety factor.
struct Seletor {
    // Control name of the scroll bar, which is also the key by which poe finds the entry.
    const char* barra;
    const char* rotulo;
    // Whole-number positions of the bar. For a safety factor they are not the displayed value:
    // fTextoSeguranca turns the position into text.
    int minimo, maximo, passo;
    const char* titulo;
    int ajuda;
    // Chooses the text format and also the column width, 950 twips against 1200.
    bool seguranca;
};
// The order here is the order on screen, and the index of an entry is also the index of its title
// label. The handlers keep pointers to these entries, which works because the table lives as long
// as the program.
constexpr Seletor kSeletores[] = {
    {"brvsfmin1", "lblsfmin1", 15, 80, 10, "SFmín", 2600, true},
    {"brvsfmax", "lblsfmax", 20, 80, 10, "SFmáx", 2700, true},
    {"brvshmin1", "lblshmin1", 15, 80, 10, "SHmín", 2800, true},
    {"brvshmax", "lblshmax", 20, 80, 10, "SHmáx", 2900, true},
    {"brvfatrec1", "lblfatrec1", 1, 6, 2, "Fator de assistência:", 3000, false},
    {"brvnumrodas1", "lblnumrodas1", 1, 8, 2, "Nº de rodas movidas:", 3100, false},
    {"brvMaster", "lblMaster", 1, 4, 2, "Qualidade da roda Master", 3200, false},
};
constexpr int kToolbarCCC = 9;

// Settings travel as one ConfigCCC: mostraConfig spreads it over the controls, and configMostrada
// collects it again when OK is pressed. A setting added to one of the two has to be added to the
// other, or it will be lost or never shown.
class FrmCcc0 : public Window {
public:
    FrmCcc0() : Window("frmccc0")
    {
        setWindowTitle(QString::fromUtf8(" Configurações Iniciais"));
        // Every option group has a frame of its own. Qt radio buttons exclude one another among
        // the children of one parent, so two groups in the same frame would switch each other off.
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblCoefSeg", -1, "Coef de Segurança:", 120, 100, 3700, 250},
            {ControlKind::Frame, "fraCondicoes", -1, "Condições de projeto", 120, 2550, 7470, 3000},
            {ControlKind::Check, "chkLimiteVida", -1, "Limita os fatores de vida útil ( Zn ) conforme normas ISO 6336",
             150, 300, 7100, 280, "fraCondicoes"},
            {ControlKind::Check, "chkHeliceV", -1, "Dentado helicoidal em V (Espinha de peixe)", 150, 640, 7100, 280,
             "fraCondicoes"},
            {ControlKind::Check, "chkSemiTopping", 0, "Chanfro na cabeça do dente (Semi-Topping) da roda motora", 150,
             980, 7100, 280, "fraCondicoes"},
            {ControlKind::Check, "chkSemiTopping", 1, "Chanfro na cabeça do dente (Semi-Topping) da roda movida", 150,
             1320, 7100, 280, "fraCondicoes"},
            {ControlKind::Frame, "fraSistema", -1, "Sistema", 4300, 1650, 3050, 650, "fraCondicoes"},
            {ControlKind::Option, "OptCrema", 0, "2 Rodas", 100, 280, 1250, 300, "fraSistema"},
            {ControlKind::Option, "OptCrema", 1, "Cremalheira", 1450, 280, 1500, 300, "fraSistema"},
            {ControlKind::Frame, "fraPotencia", -1, "Unidade de potência", 4300, 2300, 3050, 650, "fraCondicoes"},
            {ControlKind::Option, "optModoN", 0, "kW", 100, 280, 650, 300, "fraPotencia"},
            {ControlKind::Option, "optModoN", 1, "cv", 1450, 280, 650, 300, "fraPotencia"},
            {ControlKind::Frame, "fraLinhaFlancos", -1, "Linha de flancos", 120, 5700, 4420, 1700},
            {ControlKind::Frame, "fraGrupoFuncao", -1, "Grupo de Função", 4580, 5700, 1500, 1700},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Grupo de Ensaio", 6120, 5700, 1480, 1700},
            {ControlKind::Button, "cmdsetuppadrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdsetupVoltar", -1, "&Voltar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdsetupok", -1, "&OK", 0, 0, 1212, 375},
        };
        static const char* const kFlanco[] = {"1) Normal ", "2) Com Abaulamento (Crown)", "3) Com Alívios (End Relief)",
                                              "4) Com Ajuste do contato (flexão e torção)"};
        static const char* const kGrf[] = {"L", "T", "N", "G"};
        static const char* const kGre[] = {"A", "B", "C"};
        // Flank line and function group both have four options and share this loop, with rows at
        // 300, 640, 980 and 1320.
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Option, "optmodifhelice", i, kFlanco[i], 150, 300 + 340 * i, 4200, 280,
                         "fraLinhaFlancos"});
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 300 + 340 * i, 1300, 280, "fraGrupoFuncao"});
        }
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 300 + 340 * i, 1270, 280, "fraGrupoEnsaio"});
        int esquerda = 120;
        for (const Seletor& sel : kSeletores) {
            // Columns are laid out by a running left edge: four of 950 and three of 1200 put them
            // at 120, 1070, 2020, 2970, 3920, 5120 and 6320. The loop that creates the bars
            // repeats this sum, so a width changed here must change there too.
            const int largura = sel.seguranca ? 950 : 1200;
            s.push_back({ControlKind::Label, sel.rotulo, -1, "", esquerda + 330, 1500, 600, 250});
            // The pointer difference gives the index of the entry; it holds only while sel is a
            // reference into kSeletores and not a copy.
            s.push_back({ControlKind::Label, "lblTitSeletor", static_cast<int>(&sel - kSeletores), sel.titulo,
                         esquerda, 280, largura - 100, 600});
            esquerda += largura;
        }
        buildControls(s);
        optCrema(0)->setToolTip(QString::fromUtf8("Duas rodas com a sua distância entre centros"));
        optCrema(1)->setToolTip(QString::fromUtf8("Pinhão e cremalheira"));

        esquerda = 120;
        for (const Seletor& sel : kSeletores) {
            const int largura = sel.seguranca ? 950 : 1200;
            label("lblTitSeletor", static_cast<int>(&sel - kSeletores))->setWordWrap(true);
            auto* barra = newScrollBar(Qt::Vertical, this);
            // Raising the minimum moves the bar off its initial 0 before the handler is connected,
            // so the value label stays blank until poe writes it.
            barra->setRange(sel.minimo, sel.maximo);
            barra->setSingleStep(1);
            barra->setPageStep(sel.passo);
            // The top end is the largest value.
            barra->setInvertedAppearance(true);
            barra->setInvertedControls(true);
            // The assistance factor shows its value when the thumb is released.
            barra->setTracking(std::string_view(sel.barra) != "brvfatrec1");
            addControl(sel.barra, -1, barra);
            setControlTwips(barra, esquerda, 900, 255, 1500);
            const Seletor* p = &sel;
            // Captures a pointer to the table entry and not the loop variable, whose life ends
            // with the iteration.
            connect(barra, &QScrollBar::valueChanged, this, [this, p](int v) { runHandler([&] { mostra(*p, v); }); });
            esquerda += largura;
        }

        // The number of driven wheels applies to the two-wheel system only. With a rack the bar is
        // disabled but keeps its value, which configMostrada still reads.
        onSelected(optCrema(0), [this] { barra("brvnumrodas1")->setEnabled(true); });
        onSelected(optCrema(1), [this] { barra("brvnumrodas1")->setEnabled(false); });
        onClick(button("cmdsetuppadrao"), [this] { padrao(); });
        onClick(button("cmdsetupVoltar"), [this] { voltar(); });
        onClick(button("cmdsetupok"), [this] { ok(); });
        setHelpTopic(0);
    }

    QScrollBar* barra(const char* nome) const { return ctl<QScrollBar>(nome); }
    QRadioButton* optCrema(int i) const { return option("OptCrema", i); }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        // Read after the geometry is set, since the buttons are placed from the right edge. Their
        // left edges lie 1312 twips apart, a button of 1212 plus a gap of 100.
        const int inner = widthTwips();
        setControlTwips(button("cmdsetupok"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdsetupVoltar"), inner - 2624, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdsetuppadrao"), inner - 3936, lay.gPosicaoBotoes, 1212, 375);
        mostraConfig(loadcap::configAtualCCC());
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // Enter means OK whichever control has the focus, and Escape means Voltar. Going through
        // click() runs the same handlers as the mouse.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            button("cmdsetupok")->click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            button("cmdsetupVoltar")->click();
            return true;
        }
        if (key == Qt::Key_F1) {
            // The topic is looked up from the focused control at the moment of the key press.
            platform::vbhelp().Show(platform::applicationHelpFile(), "", topicoAjuda(focusWidget()));
            return true;
        }
        return false;
    }

private:
    void mostra(const Seletor& sel, int v)
    {
        label(sel.rotulo)->setText(sel.seguranca ? QString::fromStdString(loadcap::fTextoSeguranca(v))
                                                 : QString::number(v));
    }

    void poe(const char* nome, int v)
    {
        QScrollBar* b = barra(nome);
        b->setValue(v);
        // The label is written here as well as by valueChanged, because setValue emits nothing
        // when the value stays the same. After construction brvsfmin1 already stands at 15, so a
        // configuration with 15 would otherwise leave its label blank.
        for (const Seletor& sel : kSeletores)
            if (std::string_view(sel.barra) == nome)
                mostra(sel, v);
    }

    void mostraConfig(const ConfigCCC& c)
    {
        poe("brvsfmin1", c.posSFmin);
        poe("brvshmin1", c.posSHmin);
        poe("brvsfmax", c.posSFmax);
        poe("brvshmax", c.posSHmax);
        poe("brvfatrec1", c.fatorAssist);
        poe("brvnumrodas1", c.numRodas);
        poe("brvMaster", c.master);
        check("chkLimiteVida")->setChecked(c.limiteVida == 1);
        check("chkHeliceV")->setChecked(c.heliceV == 1);
        // Two flags in one number: bit 1 is the driving wheel and bit 2 the driven one, so 0 is
        // neither and 3 is both.
        check("chkSemiTopping", 0)->setChecked((c.chanfro & 1) != 0);
        check("chkSemiTopping", 1)->setChecked((c.chanfro & 2) != 0);
        // The value is the index of the option, so it must be 0 to 3 here and 0 to 2 for the test
        // group. Checking one option clears the others in its frame.
        option("optgrf", c.grupoFuncao)->setChecked(true);
        option("optgre", c.grupoEnsaio)->setChecked(true);
        option("optmodifhelice", c.modifHelice)->setChecked(true);
        optCrema(c.sistema)->setChecked(true);
        // Set directly from the configuration, as selecting an option that is already checked need
        // not raise its handler.
        barra("brvnumrodas1")->setEnabled(c.sistema == 0);
        option("optModoN", c.unidadePotencia)->setChecked(true);
    }


    // The inverse of mostraConfig: it reads the controls and changes nothing.
    ConfigCCC configMostrada() const
    {
        ConfigCCC c;
        c.posSFmin = barra("brvsfmin1")->value();
        c.posSHmin = barra("brvshmin1")->value();
        c.posSFmax = barra("brvsfmax")->value();
        c.posSHmax = barra("brvshmax")->value();
        c.fatorAssist = barra("brvfatrec1")->value();
        c.numRodas = barra("brvnumrodas1")->value();
        c.master = barra("brvMaster")->value();
        c.limiteVida = check("chkLimiteVida")->isChecked() ? 1 : 0;
        c.heliceV = check("chkHeliceV")->isChecked() ? 1 : 0;
        // Rebuilds the two flags: driving wheel 1 plus driven wheel 2, so both checked give 3.
        c.chanfro = (check("chkSemiTopping", 0)->isChecked() ? 1 : 0) + (check("chkSemiTopping", 1)->isChecked() ? 2 : 0);
        // The second argument is the number of options and has to match what the constructor
        // created.
        c.grupoFuncao = selected("optgrf", 4, 0);
        c.grupoEnsaio = selected("optgre", 3, 0);
        c.modifHelice = selected("optmodifhelice", 4, 0);
        c.sistema = optCrema(0)->isChecked() ? 0 : 1;
        c.unidadePotencia = option("optModoN", 0)->isChecked() ? 0 : 1;
        return c;
    }

    // Looks first for a control with a topic of its own, then climbs through the parents to a
    // framed group, so an option button gets the topic of its frame. The command buttons, or no
    // focus at all, give 0.
    int topicoAjuda(QWidget* w) const
    {
        for (const Seletor& sel : kSeletores)
            if (w == barra(sel.barra))
                return sel.ajuda;
        if (w == check("chkLimiteVida"))
            return 3300;
        if (w == check("chkHeliceV"))
            return 3400;
        if (w == check("chkSemiTopping", 0) || w == check("chkSemiTopping", 1))
            return 5800;
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (p == frame("fraLinhaFlancos"))
                return 3600;
            if (p == frame("fraGrupoFuncao"))
                return 3700;
            if (p == frame("fraGrupoEnsaio"))
                return 3800;
            if (p == frame("fraSistema"))
                return 30300;
            if (p == frame("fraPotencia"))
                return 31000;
        }
        return 0;
    }

    void padrao()
    {
        // Changes the controls alone; the defaults are not stored until OK is pressed, which is
        // why the focus goes there.
        mostraConfig(loadcap::kPadraoCCC);
        button("cmdsetupok")->setFocus();
    }

    void voltar()
    {
        // Leaves without reading the controls, so changes made in them are not passed on.
        links::abandonModule("frmccc0", "frmCCC", kToolbarCCC);
    }

    void ok()
    {
        // A setup file that cannot be written is told as every configuration
        // window tells it (file and reason, title "Erro"); the module goes on.
        if (!loadcap::sGravaSetupCCC(configMostrada()))
            platform::msgFalhaGravacao(platform::joinPath(gPastas.gPastaSetup, "ArqSetup.txt"));
        // Runs after the configuration has been handed over, since it receives none as an
        // argument, and also when the file could not be written.
        workflow::applyEdits(loadcap::fEdicoesConfigCCC());
        links::callRouter("sNavegaCCC", 1);
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmccc0", FrmCcc0);

} // namespace zarv::ui
