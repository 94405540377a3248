// frmFamilia: the tolerance families of the function groups G, L and T: each
// accepted or not, with its test group and quality; OK recomputes the rows
// and marks them in the deviation window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/state/ProgramState.h"
#include "core/tolerances/ToleranceFamilies.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/ToleranceWindowPlace.h"
#include "windows/tolerances/DeviationWindow.h"

namespace zarv::ui {

namespace {

// Lets the user accept or refuse each of three tolerance families and choose its test group and
// quality. One column of controls per family is built from kGrupos, and the index g leads from a
// family to its controls through nomes_. The test group decides which qualities the list holds, so
// it has to be set before a row is selected. Activation fills the columns from gDadosTol; OK
// gathers one EscolhaFamilia per column, applies the three together and writes the resulting marks
// to the deviation window if that is found.
struct Grupo {
    // Ends the names of the group's controls, as in "chkG" or "lstG", so it must differ between
    // groups.
    const char* letra;
    Familia familia;
    const char* ajuda;
};
// The order G, L, T is shared by kFrames, kTitulos, the arrays in onActivate and the arguments in
// ok(); change them together.
constexpr Grupo kGrupos[3] = {
    {"G", Familia::G, "Uniformidade na transmissão do movimento."},
    {"L", Familia::L, "Suavidade de marcha e capacidade dinâmica."},
    {"T", Familia::T, "Capacidade de carga estática."},
};

class FrmFamilia : public Window {
public:
    FrmFamilia() : Window("frmFamilia")
    {
        setWindowTitle(QString::fromUtf8(" Família de tolerâncias"));
        std::vector<ControlSpec> s{
            {ControlKind::Button, "cmdFamiliaAplicar", -1, "&OK", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdFamiliaCancelar", -1, "&Cancelar", 0, 0, 1212, 375},
        };
        static const char* kFrames[3] = {"fraG", "fraL", "fraT"};
        static const char* kTitulos[3] = {"Grupo de função G", "Grupo de função L", "Grupo de função T"};
        for (int g = 0; g < 3; ++g) {
            const std::string letra = kGrupos[g].letra;
            // Kept in a member, not a local, so that the c_str() pointers put in the specs outlive
            // this loop.
            nomes_[g] = {"lblAjuda" + letra, "chk" + letra, "opt" + letra, "lst" + letra};
            s.push_back({ControlKind::Frame, kFrames[g], -1, kTitulos[g], 120 + 2480 * g, 100, 2380, 4200});
            s.push_back({ControlKind::Label, nomes_[g][0].c_str(), -1, kGrupos[g].ajuda, 100, 300, 2180, 500, kFrames[g]});
            s.push_back({ControlKind::Label, "lblGrFuncao", g, "Gr Função", 100, 950, 1000, 255, kFrames[g]});
            s.push_back({ControlKind::Check, nomes_[g][1].c_str(), -1, "Aceita", 1200, 950, 1000, 255, kFrames[g]});
            s.push_back({ControlKind::Label, "lblGrEnsaio", g, "Gr Ensaio", 100, 1400, 1000, 255, kFrames[g]});
            for (int i = 0; i < 3; ++i)
                s.push_back({ControlKind::Option, nomes_[g][2].c_str(), i, i == 0 ? "A" : i == 1 ? "B" : "C",
                             1200, 1400 + 300 * i, 700, 255, kFrames[g]});
            s.push_back({ControlKind::Label, "lblQualidade", g, "Qualidade", 100, 2450, 1000, 255, kFrames[g]});
            s.push_back({ControlKind::List, nomes_[g][3].c_str(), -1, "", 1200, 2450, 800, 1500, kFrames[g]});
        }
        buildControls(s);
        for (int g = 0; g < 3; ++g) {
            label(nomes_[g][0].c_str())->setWordWrap(true);
            opcao(g, 1)->setChecked(true);
            // Starting ranges until a test group is chosen: 3 to 8 for G and L, 3 to 11 for T.
            enche(g, 3, g == 2 ? 11 : 8);
            onClick(aceita(g), [this, g] { aceitaClicada(g); });
            for (int i = 0; i < 3; ++i)
                onClick(opcao(g, i), [this, g, i] { ensaioClicado(g, i); });
        }
        onClick(button("cmdFamiliaAplicar"), [this] { ok(); });
        onClick(button("cmdFamiliaCancelar"), [] { WindowRegistry::instance().unload("frmFamilia"); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        const bool tol = gModulo == "tol";
        placeToleranceWindow(*this, tol);
        const int esquerda = widthTwips() - 1212 - 100;
        setControlTwips(button("cmdFamiliaAplicar"), esquerda, lay.gPosicaoBotoes - 410, 1212, 375);
        setControlTwips(button("cmdFamiliaCancelar"), esquerda, lay.gPosicaoBotoes - 882, 1212, 375);
    }

    void onActivate() override
    {
        const auto& t = gDadosTol;
        const int aceitas[3] = {t.gAceitaG, t.gAceitaL, t.gAceitaT};
        const int graus[3] = {t.gGrauG, t.gGrauL, t.gGrauT};
        const int indices[3] = {t.gIndiceFamiliaG, t.gIndiceFamiliaL, t.gIndiceFamiliaT};
        for (int g = 0; g < 3; ++g) {
            habilita(g, false);
            aceita(g)->setChecked(aceitas[g] == 1);
            if (aceitas[g] != 1) continue;
            habilita(g, true);
            if (graus[g] >= 0 && graus[g] <= 2) {
                opcao(g, graus[g])->setChecked(true);
                // Must come before the stored row is selected: it refills the list and moves the
                // selection to quality 7.
                ensaioClicado(g, graus[g]);
            }
            // A stored row beyond the end of the list gives -1, which leaves no row selected.
            lista(g)->setCurrentRow(indices[g] < lista(g)->count() ? indices[g] : -1);
        }
    }

private:
    QCheckBox* aceita(int g) const { return check(nomes_[g][1].c_str()); }
    QRadioButton* opcao(int g, int i) const { return option(nomes_[g][2].c_str(), i); }
    QListWidget* lista(int g) const { return list(nomes_[g][3].c_str()); }

    void enche(int g, int de, int ate)
    {
        lista(g)->clear();
        for (int q = de; q <= ate; ++q) lista(g)->addItem(QString::number(q));
    }
    // The "Aceita" box is left out, so a refused family can still be accepted again.
    void habilita(int g, bool on)
    {
        for (int i = 0; i < 3; ++i) opcao(g, i)->setEnabled(on);
        lista(g)->setEnabled(on);
    }
    void aceitaClicada(int g)
    {
        const bool on = aceita(g)->isChecked();
        habilita(g, on);
        // In a list that starts at 3, row 4 is quality 7; with another first quality the same row
        // means another value.
        if (on) lista(g)->setCurrentRow(4);
    }
    // Refilling drops the previous selection, so 7 is selected where the new range holds it;
    // otherwise no row is selected here.
    void ensaioClicado(int g, int i)
    {
        const FaixaQualidades f = fQualidadesFamilia(kGrupos[g].familia, i);
        enche(g, f.de, f.ate);
        const auto achados = lista(g)->findItems("7", Qt::MatchExactly);
        if (!achados.isEmpty()) lista(g)->setCurrentItem(achados.front());
    }
    EscolhaFamilia escolha(int g) const
    {
        EscolhaFamilia e;
        e.aceita = aceita(g)->isChecked();
        for (int i = 0; i < 3; ++i)
            if (opcao(g, i)->isChecked()) e.grupo = i;
        // The row counts within the range of the chosen test group, so it has a meaning only
        // together with e.grupo. With no row selected the index is -1 and the quality 0.
        e.indice = lista(g)->currentRow();
        e.qualidade = lista(g)->currentItem() ? lista(g)->currentItem()->text().toInt() : 0;
        return e;
    }
    void ok()
    {
        // Applied even when no deviation window is found; only the labels and marks below depend
        // on it.
        const MarcasFamilias m = sAplicaFamilias(escolha(0), escolha(1), escolha(2));
        if (Window* w = WindowRegistry::instance().find(deviationWindowName())) {
            writeDefaultFamilyLabels(*w, gDadosTol.gQualidadeTolerancia);
            writeFamilyMarks(*w, m);
        }
        WindowRegistry::instance().unload("frmFamilia");
    }

    // First index the family as in kGrupos; second 0 help label, 1 check box, 2 options, 3 quality
    // list.
    std::array<std::array<std::string, 4>, 3> nomes_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmFamilia", FrmFamilia);

} // namespace zarv::ui
