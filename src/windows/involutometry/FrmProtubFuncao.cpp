// frmProtubFuncao: step 0 of the involutometry, the kind of the hob's
// reference profile: a chamfering hob or not, its protuberance (none,
// tangent, parallel) and finishing stock on the flanks. Each click lays out
// the data box at once; OK writes the status bar and opens step 1; Voltar
// ends the module.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "core/involutometry/InvSteps.h"
#include "core/platform/Files.h"
#include "core/state/ProgramState.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

// Lets the user pick a profile through two check boxes and three exclusive options, all built from
// one table of rows. The core keeps the choice: onLoad() fetches it and mostra() puts it on the
// controls, while escolha() reads the controls back into the same structure. Each user change goes
// through escolhe() to the core at once, and ok() sends the final choice before it moves on. The
// flag carregando_ separates a change made by loading from one made by the user.
constexpr const char* kFrame = "fraPermutacao";

// The five rows: the choice control, the indicator, the label, the picture.
struct Linha {
    ControlKind tipo;
    const char* escolha;
    // Index within the control array named by escolha, not the row: the last row is chkPermuta 1,
    // although it is the fifth entry.
    int indice;
    int indicador;
    // Label indices do not follow the row order: the second row has indicator 1 but label 4. Code
    // that addresses a label must take its index from this table.
    int rotulo;
    const char* texto;
    int topo;  // top of the choice control; indicator and label 210 lower
    const char* figura;
};

const Linha kLinhas[] = {
    {ControlKind::Check, "chkPermuta", 0, 0, 0, "para chanfrar", 735, "PerfilChanfrar.bmp"},
    {ControlKind::Option, "optProtub", 0, 1, 4, "sem protuberância", 1470, "PerfilSemProtub.bmp"},
    {ControlKind::Option, "optProtub", 1, 2, 1, "com protuberância tipo tangente", 2205, "PerfilProtubTangente.bmp"},
    {ControlKind::Option, "optProtub", 2, 3, 2, "com protuberância tipo paralela", 2940, "PerfilProtubParalela.bmp"},
    {ControlKind::Check, "chkPermuta", 1, 4, 3, "com sobremetal nos flancos (pré-shaving ou pré-retífica)", 3675,
     "PerfilSobremetal.bmp"},
};

class FrmProtubFuncao : public ConfigWindow {
public:
    FrmProtubFuncao() : ConfigWindow("frmProtubFuncao")
    {
        setWindowTitle(QString::fromUtf8(" Características do perfil de referência"));
        std::vector<ControlSpec> s{{ControlKind::Frame, kFrame, -1, "Perfil de referência...", 420, 525, 6525, 4845}};
        for (const Linha& l : kLinhas) {
            s.push_back({l.tipo, l.escolha, l.indice, "", 315, l.topo, 645, 645, kFrame});
            s.push_back({ControlKind::Picture, "pctProtub", l.indicador, "", 1050, l.topo + 210, 135, 255, kFrame});
            s.push_back({ControlKind::Label, "lblProtub", l.rotulo, l.texto, 1300, l.topo + 210, 5100, 255, kFrame});
        }
        s.push_back({ControlKind::Button, "cmdProtubFuncao", -1, "&OK", 0, 0, 1212, 375});
        s.push_back({ControlKind::Button, "cmdProtubCancela", -1, "&Voltar", 0, 0, 1212, 375});
        buildControls(s);
        // The starting state is set before any handler is connected, so building the window sends
        // nothing to the core.
        check("chkPermuta", 0)->setChecked(true);
        check("chkPermuta", 1)->setChecked(true);
        option("optProtub", 1)->setChecked(true);
        for (int i = 0; i < 3; ++i)
            onSelected(option("optProtub", i), [this] { escolhe(); });
        // Qt emits clicked() for a click but not for setChecked(), so mostra() cannot trigger
        // these two handlers.
        for (int i = 0; i < 2; ++i)
            connect(check("chkPermuta", i), &QCheckBox::clicked, this, [this] { escolhe(); });
        onClick(button("cmdProtubFuncao"), [this] { ok(); });
        onClick(button("cmdProtubCancela"), [] { links::abandonModule("frmProtubFuncao", "frmPermuta", 33); });
        setDefaultAndCancel(button("cmdProtubFuncao"), nullptr);
    }

protected:
    void onLoad() override
    {
        placeWindow(button("cmdProtubFuncao"), button("cmdProtubCancela"));
        for (const Linha& l : kLinhas) {
            auto* b = qobject_cast<QAbstractButton*>(control(l.escolha, l.indice));
            // A picture file that cannot be read gives a null pixmap; the control then has no
            // picture but still works.
            const QPixmap fig(QString::fromStdString(platform::joinPath(gPastas.gPastaImagens, l.figura)));
            b->setIcon(fig);
            b->setIconSize(QSize(36, 36));
        }
        const auto e = involutometry::sCarregaProtubFuncao();
        // Keeps the options set by mostra() from sending the stored choice back to the core as if
        // the user had made it.
        carregando_ = true;
        mostra(e);
        carregando_ = false;
    }

private:
    // protuberancia is used directly as the option index, so it must be 0, 1 or 2. Checking one
    // option is enough, because radio buttons with the same parent clear each other.
    void mostra(const involutometry::EscolhaPerfil& e)
    {
        check("chkPermuta", 0)->setChecked(e.chanfrar);
        check("chkPermuta", 1)->setChecked(e.sobremetal);
        option("optProtub", e.protuberancia)->setChecked(true);
    }

    // If no option is checked, protuberancia keeps the default that EscolhaPerfil gives it.
    involutometry::EscolhaPerfil escolha() const
    {
        involutometry::EscolhaPerfil e;
        e.chanfrar = check("chkPermuta", 0)->isChecked();
        e.sobremetal = check("chkPermuta", 1)->isChecked();
        for (int i = 0; i < 3; ++i)
            if (option("optProtub", i)->isChecked())
                e.protuberancia = i;
        return e;
    }

    void escolhe()
    {
        if (!carregando_)
            involutometry::sEscolhePerfil(escolha());
    }

    void ok()
    {
        involutometry::sOkProtubFuncao(escolha());
        // The order matters: the choice is stored first, then this window is unloaded, and only
        // then does the router open the next step. The registry deletes the widget after this
        // click handler has returned, so the rest of the method can still run.
        WindowRegistry::instance().unload("frmProtubFuncao");
        links::callRouter("sNavegaPermuta", 1);
    }

    bool carregando_ = false;
};

} // namespace

ZARV_REGISTER_WINDOW("frmProtubFuncao", FrmProtubFuncao);

} // namespace zarv::ui
