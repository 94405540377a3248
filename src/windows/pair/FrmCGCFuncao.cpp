// frmCGCFuncao: the initial configuration of the complete-geometry module
// (how the profile shifts are determined, transmission type, flank line,
// tolerance groups, protuberance, master gear, gear pair or pinion and rack),
// kept in "ArqSetupCGC.txt".
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/platform/FileFailures.h"
#include "core/platform/Files.h"
#include "core/pair/SetupCGC.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/ModuleSetup.h"
#include "windows/workflow/ControlEdits.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/ScrollBar.h"

namespace zarv::ui {

namespace {

// Lets the user set the starting choices of the complete-geometry module and stores them as option
// indexes. onActivate loads the stored configuration into the controls, and three rules keep the
// function, the transmission type and the system consistent while the user chooses. "&Padrão" only
// changes the controls; "&OK" saves them, adapts and empties the data box frmCGC, unloads this
// window and starts the module at step 1. The order of the options is part of the stored format,
// because saving and loading both use their indexes.
class FrmCGCFuncao : public Window {
public:
    FrmCGCFuncao() : Window("frmCGCFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Configurações iniciais"));
        // Two rows of frames over the conditions frame (its top and width are
        // set on loading): how the shifts are determined and the transmission
        // type; the flank line and the two tolerance groups.
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraCGCFuncao", -1, "Função de...", 120, 100, 3200, 1700},
            {ControlKind::Frame, "fraTipo", -1, "Tipo de transmissão", 3420, 100, 4080, 1700},
            {ControlKind::Frame, "fraModifLinhaFlanco", -1, "Linha de Flanco - Direção da hélice", 120, 1950, 3800, 1700},
            {ControlKind::Frame, "fraGrupoFuncion", -1, "Grupo de Função", 4020, 1950, 1640, 1700},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Grupo de Ensaio", 5760, 1950, 1740, 1700},
            {ControlKind::Option, "optCGCFuncao", 0, "x1 &e x2", 480, 300, 2650, 280, "fraCGCFuncao"},
            {ControlKind::Option, "optCGCFuncao", 1, "&x1 + x2", 480, 640, 2650, 280, "fraCGCFuncao"},
            {ControlKind::Option, "optCGCFuncao", 2, "&Distância entre centros", 480, 980, 2650, 280, "fraCGCFuncao"},
            {ControlKind::Option, "optCGCFuncao", 3, "P&ropriedade de engrenamento", 480, 1320, 2650, 280, "fraCGCFuncao"},
            {ControlKind::Option, "optTipo", 0, "Roda motora MENOR que a roda movida", 480, 300, 3520, 280, "fraTipo"},
            {ControlKind::Option, "optTipo", 1, "Roda motora IGUAL à roda movida", 480, 640, 3520, 280, "fraTipo"},
            {ControlKind::Option, "optTipo", 2, "Roda motora MAIOR que a roda movida", 480, 980, 3520, 280, "fraTipo"},
            {ControlKind::Option, "optmodifhelice", 0, "Sem Modificação (Reto)", 150, 300, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 1, "Com Abaulamento (Crown)", 150, 640, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 2, "Com Alívios (End Relief)", 150, 980, 3550, 280, "fraModifLinhaFlanco"},
            {ControlKind::Option, "optmodifhelice", 3, "Com ajuste de contato (flexão e torsão)", 150, 1320, 3550, 280,
             "fraModifLinhaFlanco"},
            {ControlKind::Frame, "fraCondicoes", -1, "Protuberância na cabeça da ferramenta", 120, 5350, 7380, 1400},
            {ControlKind::Check, "chkProtuber", -1, "Protuberância na cabeça da ferramenta", 150, 300, 3400, 280,
             "fraCondicoes"},
            {ControlKind::Frame, "fraCrema", -1, "Sistema", 150, 650, 3400, 650, "fraCondicoes"},
            {ControlKind::Option, "optCrema", 0, "", 150, 280, 1500, 300, "fraCrema"},
            {ControlKind::Option, "optCrema", 1, "", 1800, 280, 1500, 300, "fraCrema"},
            {ControlKind::Label, "lblQualMaster", -1, "Qualidade da roda Master", 0, 0, 2400, 250},
            {ControlKind::Label, "lblMaster", -1, "4", 0, 0, 300, 250},
            {ControlKind::Button, "cmdCGCPadrao", -1, "&Padrão", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCGCCancela", -1, "&Voltar", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdCGCFuncao", -1, "&OK", 0, 0, 1212, 375},
        };
        // The tolerance groups in one column each, like the other choices.
        static const char* kGrf[] = {"L", "T", "N", "G"};
        static const char* kGre[] = {"A", "B", "C"};
        // The picture rows use the same tops as the options they belong to: 300, 640, 980 and
        // 1320. A change to the spacing has to be made in both places.
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 300 + 340 * i, 1300, 280, "fraGrupoFuncion"});
            s.push_back({ControlKind::Image, "imgCGCFuncao", i, "", 120, 300 + 340 * i, 300, 280, "fraCGCFuncao"});
        }
        for (int i = 0; i < 3; ++i) {
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 300 + 340 * i, 1400, 280, "fraGrupoEnsaio"});
            s.push_back({ControlKind::Image, "Image1", i, "", 120, 300 + 340 * i, 300, 280, "fraTipo"});
        }
        buildControls(s);
        // The two systems are shown by their pictures (set at load), without a caption.
        optCrema(0)->setToolTip(QString::fromUtf8("Par de engrenagens"));
        optCrema(1)->setToolTip(QString::fromUtf8("Pinhão e cremalheira"));
        // The bar is not in the control list, so addControl enters it under its name, which
        // master() needs. The value is set before the connection is made, and the label already
        // starts with the matching "4".
        auto* barra = newScrollBar(Qt::Horizontal, this);
        barra->setRange(1, 4);
        barra->setSingleStep(1);
        barra->setPageStep(2);
        barra->setValue(4);
        addControl("brhMaster", -1, barra);
        connect(barra, &QScrollBar::valueChanged, this,
                [this](int v) { runHandler([&] { label("lblMaster")->setText(QString::number(v)); }); });

        // The rules are connected after buildControls because they look the options up by name.
        for (int i = 0; i < 4; ++i)
            onSelected(funcao(i), [this, i] { regraFuncao(i); });
        onSelected(optCrema(1), [this] { regraCremalheira(); });
        onSelected(optCrema(0), [this] { regraPar(); });
        for (int i = 0; i < 4; ++i)
            imagemSeleciona(label("imgCGCFuncao", i), funcao(i));
        for (int i = 0; i < 3; ++i)
            imagemSeleciona(label("Image1", i), tipo(i));
        onClick(button("cmdCGCPadrao"), [this] { padrao(); });
        onClick(button("cmdCGCCancela"), [this] { voltar(); });
        onClick(button("cmdCGCFuncao"), [this] { ok(); });
        setDefaultButton(button("cmdCGCFuncao"));  // Enter confirms the configuration
    }

    QRadioButton* funcao(int i) const { return option("optCGCFuncao", i); }
    QRadioButton* tipo(int i) const { return option("optTipo", i); }
    QRadioButton* optCrema(int i) const { return option("optCrema", i); }
    QScrollBar* master() const { return ctl<QScrollBar>("brhMaster"); }

protected:
    void onLoad() override
    {
        // The buttons, the Master label, the bar and its number were built at 0, 0 and get their
        // places here, since these depend on the window size and on gPosicaoBotoes.
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        QPushButton* ok = button("cmdCGCFuncao");
        // The buttons are placed from the right edge in steps of 1312 twips, a width of 1212 plus
        // a gap of 100: offsets 1312, 2624 and 3936.
        setControlTwips(ok, inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdCGCCancela"), inner - 2624, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdCGCPadrao"), inner - 3936, lay.gPosicaoBotoes, 1212, 375);
        QGroupBox* ens = frame("fraGrupoEnsaio");
        QGroupBox* mod = frame("fraModifLinhaFlanco");
        QGroupBox* cond = frame("fraCondicoes");
        // The conditions frame runs from the left edge of the flank line frame to the right edge
        // of the test group frame, 120 to 7500 in the built layout, a width of 7380. Qt gives
        // pixels, so the edges are turned into twips first.
        setControlTwips(cond, twips(mod->x()), 5350, twips(ens->x() + ens->width() - mod->x()), twips(cond->height()));
        setControlTwips(label("lblQualMaster"), twips(cond->x()), lay.gPosicaoBotoes - 150, 2400, 250);
        setControlTwips(master(), twips(cond->x()), lay.gPosicaoBotoes + 100, 1500, 255);
        // Placed after the bar, because its left edge is taken from the bar's position and width.
        setControlTwips(label("lblMaster"), twips(master()->x() + master()->width()) + 200, lay.gPosicaoBotoes + 100,
                        300, 250);
        // The pictures beside the functions and the transmission types, and of the two systems.
        workflow::UiEdits e;
        // The edits are collected first and applied together by applyOwnEdits. The number in a
        // picture's file name is the option index, so CGCFuncao2.bmp belongs to function 2.
        const auto figura = [](const std::string& f) { return platform::joinPath(gPastas.gPastaImagens, f); };
        for (int i = 0; i < 4; ++i)
            e.picture("frmCGCFuncao", "imgCGCFuncao", i, figura("CGCFuncao" + std::to_string(i) + ".bmp"));
        for (int i = 0; i < 3; ++i)
            e.picture("frmCGCFuncao", "Image1", i, figura("CGCTipo" + std::to_string(i) + ".bmp"));
        e.picture("frmCGCFuncao", "optCrema", 0, figura("CGCPar.bmp"));
        e.picture("frmCGCFuncao", "optCrema", 1, figura("CGCCremalheira.bmp"));
        applyOwnEdits(*this, e);
    }

    // The stored configuration is shown again on every activation.
    void onActivate() override
    {
        const dialogs::ConfigCGC c = dialogs::configAtualCGC();
        funcao(c.funcao)->setChecked(true);
        // The rule is also called directly: setChecked on an option that is already checked sends
        // no signal. It comes before the stored type is selected, because function 0 forces type 0
        // and would overwrite it.
        regraFuncao(c.funcao);
        tipo(c.tipo)->setChecked(true);
        option("optmodifhelice", c.modifHelice)->setChecked(true);
        option("optgrf", c.grupoFuncao)->setChecked(true);
        option("optgre", c.grupoEnsaio)->setChecked(true);
        check("chkProtuber")->setChecked(c.protuberancia == 1);
        master()->setValue(c.master);
        // Set directly as well, since the bar reports a value only when it changes.
        label("lblMaster")->setText(QString::number(c.master));
        optCrema(c.cremalheira)->setChecked(true);
        // The system rule comes last. With a rack it forces function 0 and type 0, whatever was
        // selected above.
        if (c.cremalheira == 1)
            regraCremalheira();
        else
            regraPar();
    }

private:
    void setTipoEnabled(bool on)
    {
        for (int i = 0; i < 3; ++i)
            tipo(i)->setEnabled(on);
    }
    void regraFuncao(int i)
    {
        // Function 0 fixes the type at 0 and locks the three options. The other functions open
        // them again unless a rack is selected, so function 1 with a rack still leaves the type
        // locked.
        if (i == 0) {
            tipo(0)->setChecked(true);
            setTipoEnabled(false);
        } else {
            setTipoEnabled(!optCrema(1)->isChecked());
        }
    }
    // A rack allows only functions 0 and 1. Because 2 or 3 may be checked at this moment, function
    // 0 is selected, and its rule then sets type 0.
    void regraCremalheira()
    {
        setTipoEnabled(false);
        funcao(2)->setEnabled(false);
        funcao(3)->setEnabled(false);
        funcao(0)->setChecked(true);
        regraFuncao(0);
    }
    // Opens the choices that a rack had closed, but leaves the checked options as they are: after
    // a change from rack to gear pair, function 0 stays selected until the user picks another.
    void regraPar()
    {
        setTipoEnabled(true);
        funcao(2)->setEnabled(true);
        funcao(3)->setEnabled(true);
    }
    // A picture beside an option selects it (not while the option is disabled).
    void imagemSeleciona(QLabel* imagem, QRadioButton* opcao)
    {
        // A label has no click signal of its own, so this window watches its events and finds the
        // option through imagens_.
        imagem->installEventFilter(this);
        imagens_.push_back({imagem, opcao});
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Acts when the mouse button is released over a picture. Checking the option this way also
        // starts the rule tied to it.
        if (e->type() == QEvent::MouseButtonRelease)
            for (auto& [img, opt] : imagens_)
                if (img == o && opt->isEnabled())
                    runHandler([opt = opt] { opt->setChecked(true); });
        // The event is passed on even after a match, so the label and the base window still handle
        // it.
        return Window::eventFilter(o, e);
    }

    // Fills in the proposal without saving it: centre distance, type 0, no protuberance, gear
    // pair, Master quality 4, groups N and B, and no flank line modification. The focus then goes
    // to "&OK", where the user confirms.
    void padrao()
    {
        funcao(2)->setChecked(true);
        tipo(0)->setChecked(true);
        check("chkProtuber")->setChecked(false);
        optCrema(0)->setChecked(true);
        master()->setValue(4);
        option("optgrf", 2)->setChecked(true);
        option("optgre", 1)->setChecked(true);
        option("optmodifhelice", 0)->setChecked(true);
        button("cmdCGCFuncao")->setFocus();
    }

    // Leaves without saving; of the three buttons only "&OK" writes the configuration.
    void voltar() { links::abandonModule("frmCGCFuncao", "frmCGC", 11); }

    void ok()
    {
        // All choices are read before the window is unloaded at the end. The indexes go in as they
        // are, so reordering the options would change the meaning of configurations already
        // stored.
        dialogs::ConfigCGC c;
        c.funcao = selected("optCGCFuncao", 4, 0);
        c.tipo = selected("optTipo", 3, 0);
        c.modifHelice = selected("optmodifhelice", 4, 0);
        c.grupoFuncao = selected("optgrf", 4, 0);
        c.grupoEnsaio = selected("optgre", 3, 0);
        c.protuberancia = check("chkProtuber")->isChecked() ? 1 : 0;
        c.master = master()->value();
        c.cremalheira = optCrema(0)->isChecked() ? 0 : 1;
        // A failed write is reported, but the steps below still run.
        if (!dialogs::sGravaSetupCGC(c))
            platform::msgFalhaGravacao(dialogs::caminhoSetupCGC());
        if (Window* box = WindowRegistry::instance().get("frmCGC")) {
            // Step 5 holds two values (x1 and x2) or one.
            QLabel* l6 = box->label("lblCxDados", 6);
            QLabel* l7 = box->label("lblCxDados", 7);
            if (l6 && l7) {
                // The widths are copied from other labels of the same box: two values use the
                // widths of labels 1 and 2, while a single value takes the full width of label 0
                // and label 7 is hidden.
                const int largura = c.funcao == 0 ? box->label("lblCxDados", 1)->width() : box->label("lblCxDados", 0)->width();
                l6->resize(largura, l6->height());
                if (c.funcao == 0) {
                    l7->resize(box->label("lblCxDados", 2)->width(), l7->height());
                    l7->show();
                } else {
                    l7->hide();
                }
            }
        }
        workflow::sMontaCaixaDadosCGC();
        if (Window* box = WindowRegistry::instance().get("frmCGC")) {
            // A new configuration restarts the module: step buttons 0 to 12 are disabled and
            // labels 0 to 19 emptied. The status text and button 0 are set after the loops, which
            // would otherwise undo them.
            for (int i = 0; i <= 12; ++i)
                if (QWidget* b = box->control("cmdCGCAltera", i))
                    b->setEnabled(false);
            for (int i = 0; i <= 19; ++i)
                if (QLabel* l = box->label("lblCxDados", i))
                    l->clear();
            box->label("lblCxDados", 0)->setText("Barra de Status");
            box->control("cmdCGCAltera", 0)->setEnabled(true);
        }
        // The window is given up before the router opens the first step. Code added below this
        // line must not use its controls.
        WindowRegistry::instance().unload("frmCGCFuncao");
        links::callRouter("sNavegaCGC", 1);
    }

    // Filled only in the constructor, with seven pairs: four functions and three types. The
    // pointers are used for lookup and are not deleted here.
    std::vector<std::pair<QLabel*, QRadioButton*>> imagens_;
};

} // namespace

// The same name is used by ok() to unload the window, by voltar() to leave it and by the picture
// edits in onLoad, so all of them must change together.
ZARV_REGISTER_WINDOW("frmCGCFuncao", FrmCGCFuncao);

} // namespace zarv::ui
