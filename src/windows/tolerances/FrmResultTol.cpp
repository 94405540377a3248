// frmResultTol: the dimension tolerances of both wheels of a pair (tip,
// chamfer, root and relief diameters, thickness, W, M, crowning, root
// clearances), the centre-distance tolerance, the service and inspection
// backlash with their verdicts, the lists of the Tsn series and of the js
// grade, and the way to the backlash factors (frmJogoFlancos). The
// "Tolerâncias" tab of the result selector builds it afresh each time.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/platform/WindowService.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/DeviationResults.h"
#include "core/tolerances/DimensionTolerances.h"
#include "core/workflow/InputUtilities.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/tolerances/ResultTolWindow.h"
#include "windows/tolerances/TolerancePictures.h"
#include "windows/tolerances/ToleranceWindowPlace.h"

namespace zarv::ui {

namespace {

// One row of the table: its caption and the symbol beside it. The position in kLinhas is also the
// control index of the row's labels, so reordering the rows changes which value stands beside
// which caption.
struct Linha {
    const char* titulo;
    const char* simbolo;
};
constexpr Linha kLinhas[11] = {
    {"Tolerância do diâmetro de cabeça", "Ada"},
    {"Tolerância do diâmetro de início do chanfro", "ANk"},
    {"Tolerância do diâmetro de pé", "Adf"},
    {"Tolerância do diâmetro de início do alívio na cabeça", "Ade"},
    {"Tolerância da espessura circular normal", "Tsn"},
    {"Tolerância da dimensão W sobre dentes", "AWk"},
    {"Tolerância da dimensão M sobre 2 pinos ou esferas", "AMd"},
    {"Tolerância do abaulamento ou alívios nas laterais", "ACc"},
    {"Folga mínima no pé do dente", "Css"},
    {"Folga máxima no pé do dente", "Csi"},
    {"Tolerância da distâncias entre centros", "Aa"},
};
// The centre-distance row belongs to the pair and not to one wheel, so it is built and filled
// apart from the ten rows before it. This index must follow that row if the table changes.
constexpr int kLinhaAa = 10;
// Columns inside "fraTolerancias" (twips).
constexpr int kSimbolo = 4420, kValor1 = 5000, kValor2 = 6100, kLarguraValor = 900;
// Top of a row inside the frame: row 0 stands at 576 and row 10 at 3476. With a height of 255 the
// last row ends at 3731, within the frame's 3900.
int topo(int linha) { return 576 + 290 * linha; }

// Below the frame: the lists with the thickness verdicts and "Padrão"; under
// them the backlash groups, their verdicts and the backlash-factor button.
constexpr int kTopoListas = 4150;
// The longest lists end at 4150 + 270 + 1400 = 5820, which leaves 180 twips above the backlash
// groups.
constexpr int kTopoBacklash = 6000;

// Opening, "Padrão" and a choice in a list all end in the same path: a core function computes and
// returns the list positions, mostraSeries sets them, and preenche writes the texts. The window
// keeps no results of its own; they are program-wide, so the computation has to come before
// preenche.
class FrmResultTol : public Window {
public:
    FrmResultTol() : Window("frmResultTol")
    {
        setWindowTitle(QString::fromUtf8(" Resultados   -   Tolerâncias"));
        setHelpTopic(9000);
        std::vector<ControlSpec> s{
            {ControlKind::Frame, "fraTolerancias", -1, "", 300, 100, 7150, 3900},
            {ControlKind::Label, "lblTitulo", 0, "Tolerâncias  (mm)", 120, 250, 2900, 255, "fraTolerancias"},
            {ControlKind::Label, "lblTitulo", 1, "Not", kSimbolo, 250, 500, 255, "fraTolerancias"},
            {ControlKind::Label, "lblTitulo", 2, "Motora", kValor1, 250, kLarguraValor, 255, "fraTolerancias"},
            {ControlKind::Label, "lblTitulo", 3, "Movida", kValor2, 250, kLarguraValor, 255, "fraTolerancias"},
            {ControlKind::Label, "lblClasse1", -1, "Série de Tsn1 DIN 3967", 300, kTopoListas, 1800, 255},
            {ControlKind::List, "lstClasse1", -1, "", 300, kTopoListas + 270, 800, 1400},
            {ControlKind::Image, "imgTsn1", -1, "", 1160, kTopoListas + 270, 480, 480},
            {ControlKind::Label, "lblCasse2", -1, "Série de Tsn2 DIN 3967", 2250, kTopoListas, 1800, 255},
            {ControlKind::List, "lstClasse2", -1, "", 2250, kTopoListas + 270, 800, 1400},
            {ControlKind::Image, "imgTsn2", -1, "", 3110, kTopoListas + 270, 480, 480},
            {ControlKind::Label, "lblClasseA", -1, "Série de Aa Toler. ISO js", 4200, kTopoListas, 1800, 255},
            {ControlKind::List, "lstAa", -1, "", 4200, kTopoListas + 270, 800, 1000},
            {ControlKind::Button, "cmdPadrao", -1, "Padrão", 4200, kTopoListas + 1320, 800, 375},
            {ControlKind::Button, "cmdJogo", -1, "jn", 6591, kTopoBacklash + 200, 700, 480},
        };
        for (int r = 0; r < 11; ++r) {
            s.push_back({ControlKind::Label, "lblTitTol", r, kLinhas[r].titulo, 120, topo(r), kSimbolo - 180, 255,
                         "fraTolerancias"});
            s.push_back({ControlKind::Label, "lblSimbolo", r, kLinhas[r].simbolo, kSimbolo, topo(r), 500, 255,
                         "fraTolerancias"});
            // Row 10 gets no value label per wheel; the single "lblAa" below takes their place.
            if (r == kLinhaAa) continue;
            s.push_back({ControlKind::Label, "lblValor1", r, "", kValor1, topo(r), kLarguraValor, 255, "fraTolerancias"});
            s.push_back({ControlKind::Label, "lblValor2", r, "", kValor2, topo(r), kLarguraValor, 255, "fraTolerancias"});
        }
        // The width 6100 + 900 - 5000 = 2000 spans both value columns.
        s.push_back({ControlKind::Label, "lblAa", -1, "", kValor1, topo(kLinhaAa), kValor2 + kLarguraValor - kValor1, 255,
                     "fraTolerancias"});
        // The backlash groups: service (jn7) and inspection (jn5), minimum and maximum.
        const char* grupos[2] = {"jn de serviço", "jn de inspeção"};
        for (int g = 0; g < 2; ++g) {
            // The groups start at 300 and 2250, the left edges of the two series lists above them.
            const int x = 300 + 1950 * g;
            s.push_back({ControlKind::Label, "lblJogo", g, grupos[g], x, kTopoBacklash, 1800, 255});
            s.push_back({ControlKind::Label, "lblJogoMi", g, "Mínimo", x, kTopoBacklash + 270, 700, 255});
            s.push_back({ControlKind::Label, "lblJogoMin", g, "", x + 700, kTopoBacklash + 270, 800, 255});
            s.push_back({ControlKind::Label, "lblJogoMa", g, "Máximo", x, kTopoBacklash + 540, 700, 255});
            s.push_back({ControlKind::Label, "lblJogoMax", g, "", x + 700, kTopoBacklash + 540, 800, 255});
        }
        s.push_back({ControlKind::Image, "imgJogomin", -1, "", 4200, kTopoBacklash, 480, 480});
        s.push_back({ControlKind::Image, "imgJogoMax", -1, "", 4200, kTopoBacklash + 540, 480, 480});
        buildControls(s);

        // The loop also asks for row 10, which has no such labels, hence the test of the pointer.
        for (int r = 0; r < 11; ++r)
            for (const char* nome : {"lblValor1", "lblValor2"})
                if (QLabel* l = label(nome, r)) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int c : {2, 3}) label("lblTitulo", c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int g = 0; g < 2; ++g)
            for (const char* nome : {"lblJogoMin", "lblJogoMax"})
                label(nome, g)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 is series 21 and row 9 is series 30; escolheSerie relies on this order to turn a
        // row back into its series. These items stay fixed, while "lstAa" is refilled by mostra.
        for (const char* nome : {"lstClasse1", "lstClasse2"})
            for (int serie = 21; serie <= 30; ++serie) list(nome)->addItem(QString::number(serie));
        button("cmdJogo")->setToolTip(QString::fromUtf8(" Fatores modificadores do jogo entre flancos "));
        button("cmdPadrao")->setToolTip(QString::fromUtf8(" Atualiza as séries em função da qualidade. "));

        // currentRowChanged is emitted for changes made by code as well as by the user, so the
        // methods that set rows themselves must block the list's signals.
        connect(list("lstClasse1"), &QListWidget::currentRowChanged, this, [this](int row) {
            runHandler([this, row] { escolheSerie(1, row); });
        });
        connect(list("lstClasse2"), &QListWidget::currentRowChanged, this, [this](int row) {
            runHandler([this, row] { escolheSerie(2, row); });
        });
        connect(list("lstAa"), &QListWidget::currentRowChanged, this, [this](int row) {
            runHandler([this, row] {
                // Row -1 means that no item is current, so there is no grade to store. Otherwise
                // the choice is stored before the computation, which also takes the rows of both
                // series lists.
                if (row < 0) return;
                sEscolheAa(row);
                mostraSeries(sCalculaResultTol(selecao("lstClasse1"), selecao("lstClasse2")));
            });
        });
        // The defaults come back in the same structure as on opening, so the grade list is rebuilt
        // along with the two series.
        onClick(button("cmdPadrao"), [this] { mostra(sPadraoResultTol()); });
        onClick(button("cmdJogo"), [] {
            // The window prepares the elasticity on loading, after taking the
            // copy its "&Cancelar" puts back; once open, each click prepares it again.
            if (platform::windows().isLoaded("frmJogoFlancos"))
                sPreparaJogoFlancos();
            platform::windows().show("frmJogoFlancos");
        });
    }

    // The values, the "Aa" row and the verdicts as the program-wide results stand.
    void preenche()
    {
        const TextosResultTol t = sPreencheResultTol();
        // Only the ten rows with a value per wheel are run through. With a single wheel the second
        // column is not written.
        for (int r = 0; r < 10; ++r) {
            label("lblValor1", r)->setText(QString::fromStdString(t.roda1[static_cast<std::size_t>(r)]));
            if (!t.umaRoda)
                label("lblValor2", r)->setText(QString::fromStdString(t.roda2[static_cast<std::size_t>(r)]));
        }
        if (t.umaRoda) {
            label("lblAa")->setText("---");
        } else {
            // An empty text leaves the label alone, so what onLoad put there stays visible.
            if (!t.aa.empty()) label("lblAa")->setText(QString::fromStdString(t.aa));
            for (int g = 0; g < 2; ++g) {
                // The four backlash texts lie in pairs, minimum before maximum: service uses 0 and
                // 1, inspection 2 and 3.
                label("lblJogoMin", g)->setText(QString::fromStdString(t.jogo[static_cast<std::size_t>(2 * g)]));
                label("lblJogoMax", g)->setText(QString::fromStdString(t.jogo[static_cast<std::size_t>(2 * g + 1)]));
            }
        }
        setTolerancePicture(label("imgJogomin"), t.iconeJogoMin);
        setTolerancePicture(label("imgJogoMax"), t.iconeJogoMax);
        setTolerancePicture(label("imgTsn1"), t.iconeTsn1);
        setTolerancePicture(label("imgTsn2"), t.iconeTsn2);
    }

protected:
    void onLoad() override
    {
        placeToleranceWindow(*this, false);
        const LayoutResultTol l = fLayoutResultTol();
        const auto cabecas = fCabecasRodas();
        label("lblTitulo", 2)->setText(QString::fromStdString(cabecas[0]));
        label("lblTitulo", 3)->setText(QString::fromStdString(cabecas[1]));
        // The caption and symbol of this row depend on the layout, so the texts from kLinhas are
        // overwritten at load.
        label("lblTitTol", kLinhaAa)->setText(QString::fromStdString(l.legendaAa));
        label("lblSimbolo", kLinhaAa)->setText(QString::fromStdString(l.simboloAa));
        if (!l.textoAa.empty()) label("lblAa")->setText(QString::fromStdString(l.textoAa));
        std::vector<const char*> ocultos;
        if (l.umaRoda)
            ocultos = {"lstClasse2", "lblClasseA", "lblCasse2", "lstAa", "cmdJogo", "imgJogomin", "imgJogoMax", "imgTsn2"};
        if (l.ocultaAaEJogo) ocultos = {"lblClasseA", "lstAa", "cmdJogo", "imgJogomin", "imgJogoMax"};
        for (const char* nome : ocultos) control(nome)->hide();
        for (int g = 0; g < 2; ++g) {
            // Both groups go when there is one wheel or when the layout hides the centre distance
            // and backlash; the service group, number 0, can also be hidden alone.
            const bool oculto = l.umaRoda || l.ocultaAaEJogo || (g == 0 && l.ocultaJogoServico);
            if (!oculto) continue;
            for (const char* nome : {"lblJogo", "lblJogoMi", "lblJogoMa", "lblJogoMin", "lblJogoMax"})
                label(nome, g)->hide();
        }
        // This comes last because it ends in preenche, whose texts must win over the initial ones
        // set above.
        mostra(sAbreResultTol());
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        // F5 and Right both go on to the deviations, Left goes back to the geometry tab; a true
        // result reports the key as handled.
        switch (key) {
        case Qt::Key_F4: workflow::sFocaCaixaDados(); return true;
        case Qt::Key_F5:
        case Qt::Key_Right: platform::windows().selectOption("frmSelecaoRes", "optResDes", -1); return true;
        case Qt::Key_Left: platform::windows().selectOption("frmSelecaoRes", "optResGeo", -1); return true;
        default: return false;
        }
    }

private:
    // Gives -1 when no item is current.
    int selecao(const char* lista) const { return list(lista)->currentRow(); }

    // The list positions that a computation chose, without running their handlers again.
    void mostraSeries(const SeriesTsn& s)
    {
        const std::pair<const char*, int> listas[2] = {{"lstClasse1", s.s1}, {"lstClasse2", s.s2}};
        for (const auto& [nome, linha] : listas) {
            // Without the blocker setCurrentRow would call escolheSerie, which computes again and
            // comes back here. It lasts for one pass of the loop, so each list answers the user
            // again afterwards.
            QSignalBlocker b(list(nome));
            list(nome)->setCurrentRow(linha);
        }
        preenche();
    }

    void mostra(const AberturaResultTol& a)
    {
        {
            QListWidget* aa = list("lstAa");
            // Both clear and setCurrentRow can change the current row, and the handler would then
            // store a grade nobody chose. The inner block ends the blocking before the series are
            // shown. The items must be in place before the row is set, since a row beyond the end
            // selects nothing.
            QSignalBlocker b(aa);
            aa->clear();
            for (int grau : a.graus) aa->addItem(QString::number(grau));
            aa->setCurrentRow(a.posicaoAa);
        }
        mostraSeries(a.series);
    }

    // roda is 1 or 2, and linha is the list row: row 4 stores series 25. The series is stored
    // before the computation, and the positions that the computation returns are then shown in
    // both lists, so they have the last word over the row clicked.
    void escolheSerie(int roda, int linha)
    {
        if (linha < 0) return;
        sEscolheSerieTsn(roda, 21 + linha);
        mostraSeries(sCalculaResultTol(selecao("lstClasse1"), selecao("lstClasse2")));
    }
};

} // namespace

void refreshResultTol()
{
    // If the registry finds no such window, the cast gives null and nothing happens. Otherwise
    // only the texts and pictures are rewritten: nothing is computed and the list positions stay,
    // so the caller must have updated the program-wide results first.
    if (auto* w = dynamic_cast<FrmResultTol*>(WindowRegistry::instance().find("frmResultTol"))) w->preenche();
}

// The name must match the one refreshResultTol looks up, or the refresh would silently do nothing.
ZARV_REGISTER_WINDOW("frmResultTol", FrmResultTol);

} // namespace zarv::ui
