// frmResJDR2: the table of pair options of the gear train of one stage by
// ratio and centre distance, or of the pinions of a rack and pinion (each
// number of teeth with the module of the rack travel), rebuilt at every activation; a click on a row
// offers the options of the complete calculation, "&Cálculo completo do par"
// hands the pair on. "&Assistente" takes the row with the smallest sum of
// shifts, "&Linha prévia selecionada" the row chosen the time before.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>

#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/trains/PairOptions.h"
#include "core/trains/SetupJDR.h"
#include "windows/trains/OpcoesJDRJanela.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Grid.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Fills a grid from one of two tables, tabela_ for gear pairs or cremalheira_ for a rack, with
// cremalheira() deciding which at each step. onLoad places the controls once the window has its
// size, and onActivate refills the grid, so grid row r stands for element r of the table in use.
// Clicks, Enter or Space and the two selection buttons meet in cliqueLinha, which enables the
// calculation button and shows the options. ok() then reads the current row and the marked options
// again and passes them to the trains code. Line numbers exchanged with that code count from 1,
// grid rows from 0.
class FrmResJDR2 : public Window {
public:
    FrmResJDR2() : Window("frmResJDR2")
    {
        setWindowTitle(QString::fromUtf8(" Resultados"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloJDR", 1, "Jogo de rodas:", 120, 100, 4000, 250},
            {ControlKind::Frame, "fraModifLinhaFlanco", -1, "Linha de Flanco - Direção da hélice", 120, 0, 3800, 1500},
            {ControlKind::Frame, "fraGrupoFuncion", -1, "Gr de Funcão", 4020, 0, 1200, 1500},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Gr de Ensaio", 5320, 0, 1200, 1500},
            {ControlKind::Frame, "fraLegendaJDR", -1, "Legenda", 0, 0, 3300, 1300},
            {ControlKind::Check, "chkProtuber", -1, "Protuberância na crista da ferramenta", 0, 0, 3400, 280},
            {ControlKind::Button, "cmdResultJDROk", -1, "&Cálculo completo do par", 0, 0, 2300, 375},
            {ControlKind::Button, "cmdPrevio", -1, "&Linha prévia selecionada", 0, 0, 2300, 375},
            {ControlKind::Button, "cmdLegenda", -1, "&Assistente", 0, 0, 1212, 375},
        };
        static const char* const kFlanco[] = {"Sem Modificação (Reto)", "Com Abaulamento (Crown)",
                                              "Com Alívios (End Relief)", "Com ajuste de contato (flexão e torsão)"};
        static const char* const kGrf[] = {"L", "T", "N", "G"};
        static const char* const kGre[] = {"A", "B", "C"};
        // Steps of 290 twips put the last option at 280 + 290 * 3 = 1150, ending at 1410 inside
        // the 1500 high frames. The legend steps by 250, so its last line ends at 1240 inside
        // 1300.
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Option, "optmodifhelice", i, kFlanco[i], 150, 280 + 290 * i, 3550, 260,
                         "fraModifLinhaFlanco"});
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 280 + 290 * i, 800, 260, "fraGrupoFuncion"});
            s.push_back({ControlKind::Label, "imgLegenda", i, "", 120, 250 + 250 * i, 240, 240, "fraLegendaJDR"});
            s.push_back({ControlKind::Label, "lblLegenda", i, "", 450, 250 + 250 * i, 3000, 240, "fraLegendaJDR"});
        }
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 280 + 290 * i, 800, 260, "fraGrupoEnsaio"});
        buildControls(s);
        // Needs the controls that buildControls has just made. The default options are marked here
        // and not in onActivate, so refilling the grid does not mark them again.
        marcaOpcoesJDR(*this, trains::OpcoesJDR{});

        auto* g = newGrid(this);
        centreCellPictures(g, 0);  // each row's status picture in the middle of its cell
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        addControl("fxgResJDR2", -1, g);
        // cellClicked comes from the mouse, not from setCurrentCell, so a row the window selects
        // by itself is only highlighted and leaves the calculation button disabled.
        connect(g, &QTableWidget::cellClicked, this, [this] { runHandler([this] { cliqueLinha(); }); });
        connect(g, &QTableWidget::cellDoubleClicked, this, [this] {
            runHandler([this] {
                cliqueLinha();
                // cliqueLinha disables the button again for a rack row that is not accepted, so
                // testing it here keeps a double click from handing on such a row.
                if (button("cmdResultJDROk")->isEnabled())
                    ok();
            });
        });
        onClick(button("cmdResultJDROk"), [this] { ok(); });
        onClick(button("cmdLegenda"), [this] {
            const int linha = cremalheira() ? cremalheira_.linhaAssistente : tabela_.linhaAssistente;
            if (linha > 0 && linha <= grade()->rowCount())
                grade()->setCurrentCell(linha - 1, 0);
            escolheAtual();
        });
        // No stored line is looked up here. The button takes the current row, which the filling of
        // the grid has already set to the stored line when there is one.
        onClick(button("cmdPrevio"), [this] { escolheAtual(); });
    }

    QTableWidget* grade() const { return ctl<QTableWidget>("fxgResJDR2"); }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        const int esquerda = inner - 2300 - 100;
        // The layout is reckoned upwards from gPosicaoBotoes. A step of 472 is a 375 high button
        // plus a gap of 97, and 1310 is the 1212 wide button plus a gap of 98.
        setControlTwips(button("cmdResultJDROk"), esquerda, lay.gPosicaoBotoes, 2300, 375);
        setControlTwips(button("cmdPrevio"), esquerda, lay.gPosicaoBotoes - 472, 2300, 375);
        setControlTwips(button("cmdLegenda"), esquerda - 1310, lay.gPosicaoBotoes - 472, 1212, 375);
        setControlTwips(check("chkProtuber"), esquerda - 1310 - 3500, lay.gPosicaoBotoes - 472, 3400, 280);
        setControlTwips(frame("fraLegendaJDR"), esquerda - 1310 - 3650, lay.gPosicaoBotoes - 1900, 3550, 1300);
        // The frames are 1500 high, so they end at gPosicaoBotoes - 2000, which is 100 above the
        // legend at - 1900. Changing one of these heights means moving the others.
        const int topoFrames = lay.gPosicaoBotoes - 3500;
        // Only the top changes: x and width are read back in pixels and converted to twips, which
        // keeps the values given in the constructor.
        for (const char* f : {"fraModifLinhaFlanco", "fraGrupoFuncion", "fraGrupoEnsaio"})
            setControlTwips(frame(f), twips(frame(f)->x()), topoFrames, twips(frame(f)->width()), 1500);
        // Starting at 400 with a height of topoFrames - 500, the grid ends 100 above the option
        // frames.
        setControlTwips(grade(), 120, 400, 7056, topoFrames - 500);
        if (cremalheira()) {
            label("lblTituloJDR", 1)->setText(QString::fromUtf8("Número de dentes do Pinhão e Módulo normal:"));
            frame("fraLegendaJDR")->hide();
            setControlTwips(grade(), 120, 400, 2120 + 300, topoFrames - 500);
        }
        // The legend: the two row pictures and the highlighted row.
        static const char* const kTextos[] = {"", "Sem restrição de uso", "Se possível, evitar",
                                              "Menor abs de x1+x2, ou seleção prévia"};
        static const char* const kFiguras[] = {nullptr, "\\ok.ico", "\\exclama.ico", "\\OkSelecao.ico"};
        for (int i = 0; i < 4; ++i) {
            label("lblLegenda", i)->setText(QString::fromUtf8(kTextos[i]));
            // Entry 0 has neither text nor picture, and its null name must not reach figura.
            if (kFiguras[i])
                label("imgLegenda", i)->setPixmap(figura(kFiguras[i]).pixmap(16, 16));
        }
    }

    void onActivate() override
    {
        QTableWidget* g = grade();
        // clear() removes the cells and headings but keeps the numbers of rows and columns, so
        // both are set anew before filling.
        g->clear();
        // Disabled until cliqueLinha runs, so the row preselected below still has to be chosen by
        // the user.
        button("cmdResultJDROk")->setEnabled(false);
        mostraOpcoes(false);
        if (cremalheira()) {
            tabelaCremalheira();
            return;
        }
        tabela_ = trains::fTabelaPares();
        // With no pairs the grid gets no headings or rows, and ok() finds nothing to hand on
        // because its bound is the size of this empty list.
        if (tabela_.linhas.empty()) {
            trains::sSemOpcaoPar();
            return;
        }
        g->setColumnCount(8);
        g->setHorizontalHeaderLabels({"", "z1", "z2", "x1+x2", "x1", "x2", "z2 / z1", "Abs(Erro)"});
        g->setRowCount(static_cast<int>(tabela_.linhas.size()));
        for (int r = 0; r < g->rowCount(); ++r) {
            // Text 0 is the file name of the status picture; texts 1 to 7 go into the columns of
            // the same number.
            const auto textos = trains::fTextosOpcaoPar(tabela_.linhas[static_cast<size_t>(r)]);
            auto* icone = new QTableWidgetItem;
            icone->setIcon(figura(textos[0].c_str()));
            // The grid takes ownership of the items passed to setItem, so they are not deleted
            // here.
            g->setItem(r, 0, icone);
            for (int c = 1; c < 8; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(textos[static_cast<size_t>(c)]));
                item->setTextAlignment(Qt::AlignCenter);
                g->setItem(r, c, item);
            }
        }
        // Each column as wide as the widest text the search can give it
        // (fitColumns), so the columns stand the same for any inputs.
        QStringList largos;
        for (const std::string& t : trains::fTextosOpcaoParMaisLargos())
            largos << QString::fromStdString(t);
        // Otherwise the picture's file name would be measured as if it were cell text.
        largos[0].clear();  // the picture's column
        fitColumns(g, largos);
        const int linha = trains::fLinhaGuardada(g->rowCount()).value_or(tabela_.linhaAssistente);
        if (linha > 0)
            g->setCurrentCell(linha - 1, 0);
        g->setFocus();  // the arrows and Enter choose at once
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        // Enter or Space chooses the row reached with the arrows, as a click.
        if (keyClickedCell(grade(), key, mods)) {
            cliqueLinha();
            return true;
        }
        return false;
    }

private:
    // Read from the global state at each call, not kept. The grid and the table used by
    // cliqueLinha and ok() agree only while gTipoTrem keeps the value it had at activation.
    static bool cremalheira() { return gDadosJogo.gTipoTrem == 6; }

    // The rack counterpart of the pair filling in onActivate. Rows that cannot be used are listed
    // too; cliqueLinha turns them down when they are chosen.
    void tabelaCremalheira()
    {
        QTableWidget* g = grade();
        cremalheira_ = trains::fTabelaCremalheira();
        g->setColumnCount(3);
        g->setHorizontalHeaderLabels({"", "z1", "mn"});
        g->setRowCount(static_cast<int>(cremalheira_.linhas.size()));
        for (int r = 0; r < g->rowCount(); ++r) {
            const auto textos = trains::fTextosCremalheira(cremalheira_.linhas[static_cast<size_t>(r)]);
            auto* icone = new QTableWidgetItem;
            icone->setIcon(figura(textos[0].c_str()));
            g->setItem(r, 0, icone);
            for (int c = 1; c < 3; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(textos[static_cast<size_t>(c)]));
                item->setTextAlignment(Qt::AlignCenter);
                g->setItem(r, c, item);
            }
        }
        // The listed rows are every row the width gives (the table never
        // grows): the columns as wide as the widest of them.
        fitColumns(g, widestCellTexts(g));
        // The last row is the starting position, and a stored line replaces it below only if at
        // least one row is usable.
        if (g->rowCount() > 0)
            g->setCurrentCell(g->rowCount() - 1, 0);
        g->setFocus();  // the arrows and Enter choose at once
        if (cremalheira_.usaveis == 0) {
            platform::msgBox(trains::kMsgSemCremalheira, "Atenção", platform::Icon::Warning);
            return;
        }
        if (const auto linha = trains::fLinhaGuardada(g->rowCount()))
            g->setCurrentCell(*linha - 1, 0);
    }

    static QIcon figura(const char* nome) { return QIcon(caminhoFiguraJDR(nome)); }

    void mostraOpcoes(bool v) { mostraOpcoesJDR(*this, v); }

    // Works on the current row, whichever way it was reached. A pair row only opens the options
    // and is handed on in ok(), while an accepted rack row is passed to sEscolheCremalheira at
    // once.
    void cliqueLinha()
    {
        if (grade()->currentRow() < 0)
            return;
        button("cmdResultJDROk")->setEnabled(true);
        mostraOpcoes(true);
        if (!cremalheira())
            return;
        // Comes after mostraOpcoes(true), so the check box ends up hidden for a rack whatever that
        // call did with it.
        check("chkProtuber")->hide();
        const int r = grade()->currentRow();
        if (r >= static_cast<int>(cremalheira_.linhas.size()))
            return;
        const trains::LinhaCremalheira& l = cremalheira_.linhas[static_cast<size_t>(r)];
        // The button and options were switched on above, so a refused row must switch both off
        // again before the message.
        if (!trains::fLinhaCremalheiraAceita(l)) {
            button("cmdResultJDROk")->setEnabled(false);
            mostraOpcoes(false);
            platform::msgBox(trains::kMsgOpcaoInvalida, "Zarvell Info", platform::Icon::Information);
            return;
        }
        trains::sEscolheCremalheira(l);
    }

    void escolheAtual()
    {
        cliqueLinha();
        // Still disabled when there is no current row or the rack row was refused; the focus then
        // stays where it is.
        if (button("cmdResultJDROk")->isEnabled())
            button("cmdResultJDROk")->setFocus();
    }

    void ok()
    {
        const int r = grade()->currentRow();
        // The row is checked against the table that will be indexed, not against the grid; a
        // current row of -1 is rejected as well.
        const size_t linhas = cremalheira() ? cremalheira_.linhas.size() : tabela_.linhas.size();
        if (r < 0 || r >= static_cast<int>(linhas))
            return;
        // Read at confirmation, so options changed after the row was clicked count.
        const trains::OpcoesJDR o = opcoesJDRMarcadas(*this);
        if (cremalheira())
            trains::sOkCremalheira(r + 1, o);
        else
            trains::sOkOpcaoPar(tabela_.linhas[static_cast<size_t>(r)], r + 1, o);
    }

    // An activation refills only the table of the current train type; the other keeps its earlier
    // content.
    trains::TabelaPares tabela_;
    trains::TabelaCremalheira cremalheira_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmResJDR2", FrmResJDR2);

} // namespace zarv::ui
