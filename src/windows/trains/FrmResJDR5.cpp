// frmResJDR5: the solutions of a stepped speed variator. Two scroll bars set
// the band of pair ratios; "&Processar" runs the search ("&Parar" while it
// runs) and lists every combination kept with the teeth and shifts of each
// pair; a click on a solution lists its speeds. frmPar7: the pair menu, which
// hands one pair of the solution on to its complete calculation.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <optional>

#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/trains/SetupJDR.h"
#include "core/trains/VariatorSearch.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "windows/framework/Grid.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/ScrollBar.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/single/ConfigWindow.h"
#include "windows/trains/OpcoesJDRJanela.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

constexpr const char* kProcessar = "&Processar";
constexpr const char* kParar = "&Parar";
constexpr int kLarguraBotao = 2750;  // the right column: band, progress, buttons

// Both grids start from this one. Selecting whole rows, one at a time, marks the full solution
// whichever of its cells is clicked; the speeds grid then turns selection off for itself.
QTableWidget* novaGrade(QWidget* pai)
{
    auto* g = newGrid(pai);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

// Puts a new centred item in the cell. The grid takes ownership and deletes the item it held there
// before, so refilling the speeds at each click leaks nothing.
void celula(QTableWidget* g, int r, int c, const std::string& texto, bool negrito = false)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(texto));
    item->setTextAlignment(Qt::AlignCenter);
    if (negrito) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    g->setItem(r, c, item);
}

// Moves between three states. With the band just set, the grids are empty and only the search is
// on offer. While searching, buscando_ is true and the search button stops the run. With solutions
// listed, solucoes_ holds them in row order and mostrada_ the inputs they belong to. faixaMudou
// leads back to the first state, processa through the second to the third, and clique works on the
// third.
class FrmResJDR5 : public Window {
public:
    FrmResJDR5() : Window("frmResJDR5")
    {
        setWindowTitle(QString::fromUtf8(" Resultados "));
        // Positions and sizes are in twips. The buttons are created at 0, 0 because onLoad places
        // them once the layout measures are known; it also moves most of the other controls into
        // its two columns.
        buildControls({
            {ControlKind::Label, "lblTituloJDR", 1, " Jogo de rodas para variadores escalonados de velocidades:", 120,
             60, 6000, 300},
            {ControlKind::Label, "lblTituloRodas", 0, "Características das engrenagens:", 120, 400, 4000, 255},
            {ControlKind::Label, "lblTituloRodas", 1, "RPM de cada marcha:", 120, 4200, 3000, 255},
            {ControlKind::Label, "lblRelTransAmp", 0, "Ampliação máxima", 3800, 4200, 1700, 255},
            {ControlKind::Label, "Label1", 0, "1:", 5550, 4200, 250, 255},
            {ControlKind::Label, "lblRTAmp", -1, "", 5850, 4200, 600, 255},
            {ControlKind::Label, "lblRelTransRed", 1, "Redução máxima", 3800, 4900, 1700, 255},
            {ControlKind::Label, "Label1", 1, "1:", 5550, 4900, 250, 255},
            {ControlKind::Label, "lblRTRed", -1, "", 5850, 4900, 600, 255},
            {ControlKind::Frame, "fraBarraProgresso", -1, "Calculando jogos de rodas...", 3800, 5650, 3700, 800},
            {ControlKind::Label, "lblUniverso", -1, "% pesquisado:", 120, 330, 1300, 255, "fraBarraProgresso"},
            {ControlKind::Button, "cmdPrevio", -1, "&Linha prévia selecionada", 0, 0, kLarguraBotao, 375},
            {ControlKind::Button, "cmdRes5Ok", -1, kProcessar, 0, 0, kLarguraBotao, 375},
            {ControlKind::Button, "cmdCalcComp", -1, "&Cálculo completo do par", 0, 0, kLarguraBotao, 375},
        });
        button("cmdRes5Ok")->setToolTip(QString::fromUtf8(" Inicia o processo de cálculo "));
        button("cmdCalcComp")->setToolTip(QString::fromUtf8(" Acesso ao cálculo completo das engrenagens "));
        button("cmdCalcComp")->setEnabled(false);

        auto barra = [this](const char* nome, int de, int ate, bool invertida, int topo) {
            auto* b = newScrollBar(Qt::Horizontal, this);
            b->setRange(de, ate);
            b->setSingleStep(1);
            b->setPageStep(2);
            // "Ampliação máxima" runs from 1.00 at its left end to 0.25 at its right end.
            b->setInvertedAppearance(invertida);
            addControl(nome, -1, b);
            setControlTwips(b, 3800, topo, 3000, 255);
            return b;
        };
        QScrollBar* amp = barra("brhRTAmp", 1, 4, true, 4480);
        QScrollBar* red = barra("brhRTRed", 1, 9, false, 5180);
        // Connected after barra has set the ranges, because setRange can itself change the value.
        // faixaMudou needs the progress bar and both grids, which are created further down. The
        // handlers ignore the value passed and read both bars afresh.
        connect(amp, &QScrollBar::valueChanged, this, [this](int) { runHandler([this] { faixaMudou(); }); });
        connect(red, &QScrollBar::valueChanged, this, [this](int) { runHandler([this] { faixaMudou(); }); });
        auto* p = new QProgressBar(frame("fraBarraProgresso"));
        p->setTextVisible(false);
        addControl("bphJDR", 0, p);
        setControlTwips(p, 1450, 350, 2100, 220);

        QTableWidget* s = novaGrade(this);
        s->setToolTip(QString::fromUtf8(" Clique sobre uma dessas linhas para continuar "));
        addControl("fxgResJDR5", -1, s);
        QTableWidget* r = novaGrade(this);
        r->setSelectionMode(QAbstractItemView::NoSelection);
        addControl("fxgResJDR5R", -1, r);
        // cellClicked also sends the column; the lambda takes the row alone, since the whole row
        // stands for one solution.
        connect(s, &QTableWidget::cellClicked, this, [this](int linha) { runHandler([this, linha] { clique(linha); }); });
        onClick(button("cmdRes5Ok"), [this] { processa(); });
        onClick(button("cmdPrevio"), [this] { previo(); });
        onClick(button("cmdCalcComp"), [this] { calculoCompleto(); });
    }

    QTableWidget* solucoes() const { return ctl<QTableWidget>("fxgResJDR5"); }
    QTableWidget* rotacoes() const { return ctl<QTableWidget>("fxgResJDR5R"); }

protected:
    void onLoad() override
    {
        // Two columns: the grids on the left, one above the other; on the
        // right the band, the progress and the buttons.
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        const int direita = inner - kLarguraBotao - 100;
        setControlTwips(button("cmdRes5Ok"), direita, lay.gPosicaoBotoes - 472, kLarguraBotao, 375);
        setControlTwips(button("cmdPrevio"), direita, lay.gPosicaoBotoes - 944, kLarguraBotao, 375);
        setControlTwips(button("cmdCalcComp"), direita, lay.gPosicaoBotoes, kLarguraBotao, 375);
        button("cmdPrevio")->setEnabled(false);
        setControlTwips(label("lblRelTransAmp", 0), direita, 300, 1900, 255);
        setControlTwips(label("Label1", 0), direita + 1900, 300, 250, 255);
        setControlTwips(label("lblRTAmp"), direita + 2150, 300, 600, 255);
        setControlTwips(ctl<QScrollBar>("brhRTAmp"), direita, 560, kLarguraBotao, 255);
        setControlTwips(label("lblRelTransRed", 1), direita, 880, 1900, 255);
        setControlTwips(label("Label1", 1), direita + 1900, 880, 250, 255);
        setControlTwips(label("lblRTRed"), direita + 2150, 880, 600, 255);
        setControlTwips(ctl<QScrollBar>("brhRTRed"), direita, 1140, kLarguraBotao, 255);
        setControlTwips(frame("fraBarraProgresso"), direita, 1460, kLarguraBotao, 850);
        setControlTwips(label("lblUniverso"), 120, 270, kLarguraBotao - 240, 255);
        setControlTwips(ctl<QProgressBar>("bphJDR", 0), 120, 560, kLarguraBotao - 240, 200);

        // The left column ends 120 twips before the right one, and the maximums keep usable sizes
        // in a small window. The height runs from 580 down to the lower edge of the lowest button.
        // With gPosicaoBotoes at 5205 that gives 5000, and the solutions grid gets 5000 * 55 / 100
        // - 380 = 2370.
        const int largura = std::max(1500, direita - 120 - 120);
        const int altura = std::max(1200, lay.gPosicaoBotoes + 375 - 580);
        const int alturaSolucoes = altura * 55 / 100 - 380;
        setControlTwips(label("lblTituloRodas", 0), 120, 330, largura, 255);
        setControlTwips(solucoes(), 120, 580, largura, alturaSolucoes);
        // The speeds take what the solutions leave. In the same example the title lies at 580 +
        // 2370 + 100 = 3050 and the grid at 3300 with a height of 2280, so it ends at 5580, level
        // with the lowest button.
        const int topoRotacoes = 580 + alturaSolucoes + 100;
        setControlTwips(label("lblTituloRodas", 1), 120, topoRotacoes, largura, 255);
        setControlTwips(rotacoes(), 120, topoRotacoes + 250, std::min(largura, 3200),
                        std::max(600, lay.gPosicaoBotoes + 375 - topoRotacoes - 250));
        for (QTableWidget* g : {solucoes(), rotacoes()}) {
            g->horizontalHeader()->setMinimumSectionSize(20);
            g->verticalHeader()->setDefaultSectionSize(20);  // 300 twips
        }
    }

    void onActivate() override
    {
        if (buscando_)
            return;  // the search's own yields
        // The solutions of the inputs in hand stay with their band, their
        // chosen row and the keyboard where it was: the area activates the
        // window again when a window over it closes (the print's, the data
        // box's), and looking or printing changes nothing.
        if (mostrada_ && *mostrada_ == trains::fEntradaVariador())
            return;
        mostrada_.reset();
        // Otherwise the band back to 0.50 / 4.00 and both grids emptied; an opened
        // file's search (no pair chosen yet) runs again over its own band and
        // lists the speeds of the row it was saved with.
        const auto& j = gDadosJogo;
        const bool aberto = gEstado.gSemAvisos == -1 && j.gParVariador == 0;
        const int amp = aberto ? trains::fValorAmpliacao(j.gRelacaoMinPar) : trains::kAmpPadrao;
        const int red = aberto ? trains::fValorReducao(j.gRelacaoMaxPar) : trains::kRedPadrao;
        for (auto [nome, v] : {std::pair{"brhRTAmp", amp}, std::pair{"brhRTRed", red}}) {
            // With signals blocked, the two bars do not run faixaMudou one after the other on a
            // half-set band. The direct call further down runs it once for both, and also when
            // neither value has changed, where no signal would come.
            QScrollBar* b = ctl<QScrollBar>(nome);
            const QSignalBlocker bloqueio(b);
            b->setValue(v);
        }
        // The opened file's solution row, read before the grids are emptied
        // (a second activation during the Open finds the slot emptied).
        if (!aberto)
            linhaAberta_ = 0;
        else if (const int l = trains::fLinhaEscolhidaGuardada())
            linhaAberta_ = l;
        faixaMudou();
        // The keyboard starts on "&Processar" (the window's access keys
        // before the main window's menus).
        button("cmdRes5Ok")->setFocus();
        // Queued so that the activation finishes before a long search starts. With this window as
        // context, Qt drops the call if the window is destroyed first; processaAberto itself
        // checks for a window that was unloaded meanwhile.
        if (aberto)
            QMetaObject::invokeMethod(this, [this] { runHandler([this] { processaAberto(); }); },
                                      Qt::QueuedConnection);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        // Enter or Space chooses the solution reached with the arrows, as a click.
        if (const auto celula = keyClickedCell(solucoes(), key, mods)) {
            // The pair holds row and column. The row is passed on zero-based, just as cellClicked
            // delivers it.
            clique(celula->first);
            return true;
        }
        return false;
    }

    // A search may still be running when the window goes. The flag makes its progress callback
    // return false, so the search is told to stop.
    void onUnload() override { parar_ = true; }

private:
    int tipo() const { return gDadosJogo.gTipoVariador; }

    // The band changed: its labels, both grids emptied, Print disabled.
    void faixaMudou()
    {
        // Must go together with emptying the grids. If it kept its value, the next activation with
        // the same inputs would return early and leave an empty list as if it were the result.
        mostrada_.reset();
        label("lblRTAmp")->setText(QString::fromStdString(trains::fTextoAmpliacao(ctl<QScrollBar>("brhRTAmp")->value())));
        label("lblRTRed")->setText(QString::fromStdString(trains::fTextoReducao(ctl<QScrollBar>("brhRTRed")->value())));
        button("cmdRes5Ok")->setEnabled(true);
        QProgressBar* p = ctl<QProgressBar>("bphJDR", 0);
        p->setValue(p->minimum());
        solucoes_.clear();
        QTableWidget* s = solucoes();
        // clear() drops the header texts as well as the cells, which is why the headings are
        // written again below. Their number follows the number of pairs of the variator type, so
        // the columns are counted anew too.
        s->clear();
        s->setRowCount(0);
        const auto cab = trains::fCabecalhoSolucoes(trains::fNumeroPares(tipo()));
        s->setColumnCount(static_cast<int>(cab.size()));
        QStringList c;
        for (const auto& t : cab)
            c << QString::fromStdString(t);
        s->setHorizontalHeaderLabels(c);
        s->setColumnWidth(0, 36);
        // After the number column the widths repeat in groups of five: two narrow, three wider.
        // Columns 1 and 2 get 40, columns 3 to 5 get 52, and column 6 starts the next group with
        // 40. lista uses the same pattern for its bold cells, so the two must change together.
        for (int k = 1; k < s->columnCount(); ++k)
            s->setColumnWidth(k, (k - 1) % 5 < 2 ? 40 : 52);
        limpaRotacoes();
        // Without a listed solution nothing can be chosen.
        button("cmdPrevio")->setEnabled(false);
        button("cmdCalcComp")->setEnabled(false);
        trains::sLimpaSolucao();
    }

    // Sets one row per speed of the variator type. clique fills no more rows than are set here, so
    // this has to run whenever the type may have changed; faixaMudou sees to that.
    void limpaRotacoes()
    {
        QTableWidget* r = rotacoes();
        r->clear();
        r->setColumnCount(4);
        r->setRowCount(trains::fNumeroMarchas(tipo()));
        r->setHorizontalHeaderLabels({"n", "RPM", "Escalon", "Rede"});
        const int larguras[] = {28, 46, 58, 48};
        for (int k = 0; k < 4; ++k)
            r->setColumnWidth(k, larguras[k]);
    }

    // Reads the limit back from the label, not from the scroll bar position, so the search works
    // with exactly the ratio the user sees, rounding included.
    float limite(const char* rotulo)
    {
        return static_cast<float>(num::parseNumber(label(rotulo)->text().toStdString()));
    }

    // The search an opened file runs by itself belongs to the Open: the row
    // it was saved with shown again, and nothing counts as typed.
    void processaAberto()
    {
        // The call was queued, so by now the window may have been unloaded or a search started by
        // hand. Going on in the second case would reach processa as a press of "&Parar" and stop
        // that search.
        if (isUnloaded() || buscando_)
            return;
        // Has to be read before the search. Only inputs that counted as unaltered at this point
        // are stored as such again at the end; changes already pending keep their mark.
        const bool guardado = !workflow::fEntradasAlteradas();
        processa();
        // processa handles pending input while it searches, so the window can be gone when it
        // returns.
        if (isUnloaded())
            return;
        // The solution clicked before Save, clicked again.
        if (const int linha = linhaAberta_; linha >= 1 && linha <= solucoes()->rowCount()) {
            solucoes()->setCurrentCell(linha - 1, 1);
            clique(linha - 1);
        }
        if (guardado)
            workflow::sGuardaEntradas();
    }

    // One button starts and stops. A press during the search arrives as a nested call, from inside
    // the input handling of the running one, and does no more than raise the flag; the outer call
    // then winds up and restores the controls.
    void processa()
    {
        if (buscando_) {
            parar_ = true;  // "&Parar": seen after the next outer value
            return;
        }
        trains::sFaixaRelacaoPar(limite("lblRTAmp"), limite("lblRTRed"));
        const auto& j = gDadosJogo;
        QProgressBar* p = ctl<QProgressBar>("bphJDR", 0);
        // The bar counts in whole hundredths because it takes integers: a band from 0.50 to 4.00
        // becomes 50 to 400. The callback scales its value in the same way, so 1.25 shows as 125.
        p->setRange(static_cast<int>(j.gRelacaoMinPar * 100), static_cast<int>(j.gRelacaoMaxPar * 100));
        // Ties buscando_ to the block below, so it is cleared on every way out. If it stayed set,
        // onActivate would return at once and the search button would do nothing but ask for a
        // stop.
        struct Marca {
            bool& b;
            explicit Marca(bool& x) : b(x) { b = true; }
            ~Marca() { b = false; }
        };
        // Declared outside the block because the result is evaluated after buscando_ is false
        // again, so the message boxes below appear with the search already over.
        trains::BuscaVariador busca;
        {
            Marca m(buscando_);
            // Clears a stop left from an earlier run, which would otherwise end this search at its
            // first progress step.
            parar_ = false;
            button("cmdRes5Ok")->setText(kParar);
            frame("fraBarraProgresso")->setTitle(QString::fromUtf8("Calculando jogos de rodas..."));
            // The bars are locked because the search lets input through. Moving one would run
            // faixaMudou, which empties the grids and clears the solution in the middle of the
            // run.
            for (const char* b : {"brhRTAmp", "brhRTRed"})
                ctl<QScrollBar>(b)->setEnabled(false);
            ProgressPace ritmo;
            // Called by the search with the value it has reached; false asks it to stop. Between
            // the moments set by ritmo it returns at once, which keeps the cost of drawing and
            // input handling low. The flags are tested right after the pending input, since that
            // is where a stop or an unload comes in.
            auto prossegue = [&](float x) {
                if (!ritmo.due())
                    return true;
                p->setValue(static_cast<int>(x * 100));
                workflow::navigationHost().processPendingInput();
                return !parar_ && !isUnloaded();
            };
            busca = trains::fPesquisaVariador(trains::fEntradaVariador(), j.gRelacaoMinPar, j.gRelacaoMaxPar,
                                              prossegue);
        }
        // Input handled during the search may have closed the window, so its controls are left
        // alone from here on.
        if (isUnloaded())
            return;
        button("cmdRes5Ok")->setText(kProcessar);
        frame("fraBarraProgresso")->setTitle(QString());
        for (const char* b : {"brhRTAmp", "brhRTRed"})
            ctl<QScrollBar>(b)->setEnabled(true);
        p->setValue(p->maximum());
        switch (busca.erro) {
        case trains::ErroVariador::SaidaZero:
            platform::msgBox(trains::kMsgSaidaZero, "Atenção", platform::Icon::Warning);
            return;
        case trains::ErroVariador::RedeInvalida:
        case trains::ErroVariador::TipoInvalido:
            platform::msgBox(trains::kMsgRedeInvalida, "Atenção", platform::Icon::Warning);
            return;
        case trains::ErroVariador::Nenhum: break;
        }
        if (busca.solucoes.empty()) {
            if (!busca.interrompida)  // a stopped search found nothing yet: no verdict
                platform::msgBox(trains::kMsgSemJogoVariador, "Atenção", platform::Icon::Warning);
            return;
        }
        // A search stopped part-way that already has solutions comes here too, and its partial
        // list is shown and can be used like a full one. The move has to precede lista, which
        // reads solucoes_.
        solucoes_ = std::move(busca.solucoes);
        // From now on onActivate leaves the list alone for as long as the inputs compare equal to
        // this copy.
        mostrada_ = trains::fEntradaVariador();
        lista();
        trains::sFimPesquisaVariador();
        // Repeating the search over the same band has no use yet. faixaMudou, clique and
        // calculoCompleto make the button available again.
        button("cmdRes5Ok")->setEnabled(false);
        // The previous row is 1-based, so 0 leaves the button off, as does a row beyond the list:
        // 6 with five solutions.
        button("cmdPrevio")->setEnabled(j.gLinhaPrevia >= 1 && j.gLinhaPrevia <= solucoes()->rowCount());
    }

    // Row n of the grid is solucoes_[n], numbered from 1 in its texts; clique depends on this
    // order, so the grid must not be sorted by itself. The columns were set by faixaMudou, and
    // surplus texts are cut off at their number.
    void lista()
    {
        QTableWidget* g = solucoes();
        g->setRowCount(static_cast<int>(solucoes_.size()));
        for (size_t n = 0; n < solucoes_.size(); ++n) {
            const auto t = trains::fTextosSolucao(static_cast<int>(n + 1), solucoes_[n]);
            // Bold goes to the first two columns of each group of five: 1, 2, 6, 7 and so on. The
            // test c > 0 is needed because c is unsigned: at 0, c - 1 wraps round to a huge
            // multiple of 5 and the number column would turn bold.
            for (size_t c = 0; c < t.size() && static_cast<int>(c) < g->columnCount(); ++c)
                celula(g, static_cast<int>(n), static_cast<int>(c), t[c], c > 0 && (c - 1) % 5 < 2);
        }
    }

    // A click on a solution: its speeds, the pair calculation available.
    void clique(int linha)
    {
        button("cmdRes5Ok")->setEnabled(true);
        // The row comes from a mouse click, a key or a remembered number, so it is checked against
        // the solutions held before it is used as an index.
        if (linha < 0 || linha >= static_cast<int>(solucoes_.size()))
            return;
        // The grid row is zero-based and the solution number 1-based, hence linha + 1 beside the
        // plain index. The speeds are read from gSolVariador only after the choice was accepted.
        if (trains::sEscolheSolucao(linha + 1, solucoes_[static_cast<size_t>(linha)])) {
            const auto& r = gSolVariador.gRotacoesVariador;
            QTableWidget* g = rotacoes();
            for (size_t i = 0; i < r.size() && static_cast<int>(i) < g->rowCount(); ++i)
                for (size_t c = 0; c < 4; ++c)
                    celula(g, static_cast<int>(i), static_cast<int>(c), r[i][c]);
            button("cmdCalcComp")->setEnabled(true);
        }
    }

    // Picks the remembered row as if it had been clicked. The number is read from the shared data
    // at this moment and may differ from the one that enabled the button, so its range is tested
    // again.
    void previo()
    {
        const int linha = gDadosJogo.gLinhaPrevia;
        if (linha < 1 || linha > solucoes()->rowCount())
            return;
        solucoes()->setCurrentCell(linha - 1, 1);
        clique(linha - 1);
        button("cmdCalcComp")->setEnabled(true);
    }

    void calculoCompleto()
    {
        // Without a chosen solution the pair menu would have no pair to offer.
        if (gSolVariador.gParesSolucao.empty())
            return;
        button("cmdRes5Ok")->setEnabled(true);
        mostrada_.reset();  // the pair menu's "&Cancelar" comes back to the band reset and the grids empty
        // Inside an MDI area the visible frame is the parent QMdiSubWindow; hiding just the
        // content would leave an empty frame standing. Elsewhere the window hides itself.
        QWidget* f = parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
        f->hide();
        WindowRegistry::instance().show("frmPar7");
    }

    // In the order of the grid rows. Filled by processa and emptied by faixaMudou together with
    // the grid.
    std::vector<std::vector<ParVariador>> solucoes_;
    std::optional<trains::EntradaVariador> mostrada_;  // the inputs of the solutions listed
    int linhaAberta_ = 0;  // an opened file's solution row (1-based), for its search
    bool buscando_ = false;
    // Raised by a second press of the search button or by the unload, cleared when a search
    // starts, and read by the progress callback.
    bool parar_ = false;
};

// Works on the solution left in gSolVariador by the results window. The constructor builds seven
// pair options without captions; onLoad labels and shows those that exist and selects the first
// usable one; ok hands over the pair number with the marked options. Cancelling goes back to the
// results window.
class FrmPar7 : public ConfigWindow {
public:
    FrmPar7() : ConfigWindow("frmPar7")
    {
        setWindowTitle(QString::fromUtf8(" Menu dos pares de engrenagens do variador"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloPar7", -1, "Selecione o par de engrenagens:", 120, 100, 4000, 300},
            {ControlKind::Frame, "fraModifLinhaFlanco", -1, "Linha de Flanco - Direção da hélice", 120, 3000, 4300,
             1450},
            {ControlKind::Frame, "fraGrupoFuncion", -1, "Gr de Função", 4500, 3000, 1250, 1450},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Gr de Ensaio", 5850, 3000, 1250, 1450},
            {ControlKind::Check, "chkProtuber", -1, "Protuberância na crista da ferramenta geradora do dentado", 120,
             4650, 6500, 300},
            {ControlKind::Button, "cmdPar7Ok", -1, "&Ok", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdPar7Cancela", -1, "&Cancelar", 0, 0, 1212, 375},
        };
        for (int i = 0; i < 7; ++i)
            s.push_back({ControlKind::Option, "optPar7", i, "", 300, 450 + 340 * i, 3200, 300});
        // The position of a caption is also the index of its option button, so reordering these
        // lists changes which index a choice stands for.
        static const char* const kFlanco[] = {"Sem Modificação (Reto)", "Com Abaulamento (Crown)",
                                              "Com Alívios (End Relief)", "Com ajuste de contato (flexão e torsão)"};
        static const char* const kGrf[] = {"L", "T", "N", "G"};
        static const char* const kGre[] = {"A", "B", "C"};
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Option, "optmodifhelice", i, kFlanco[i], 150, 280 + 280 * i, 4050, 260,
                         "fraModifLinhaFlanco"});
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 280 + 280 * i, 800, 260, "fraGrupoFuncion"});
        }
        for (int i = 0; i < 3; ++i)
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 280 + 280 * i, 800, 260, "fraGrupoEnsaio"});
        buildControls(s);
        // Gives the groups a defined starting state; onActivate then replaces it with the stored
        // setup.
        marcaOpcoesJDR(*this, trains::OpcoesJDR{});
        // The pair options form one group of their own.
        auto* pares = new QButtonGroup(this);
        pares->setExclusive(true);
        for (int i = 0; i < 7; ++i)
            pares->addButton(option("optPar7", i), i);
        // Choosing a pair changes nothing until "&Ok" (sOkParVariador stores it).
        for (int i = 0; i < 7; ++i)
            confirmOnDoubleClick(option("optPar7", i));
        setConfirm([this] { ok(); });
        setDefaultAndCancel(button("cmdPar7Ok"), button("cmdPar7Cancela"));
        onClick(button("cmdPar7Ok"), [this] { ok(); });
        onClick(button("cmdPar7Cancela"), [this] {
            // The window's own name is fetched before the unload, and the line after it uses no
            // member of this window. Keep it so, since the window may no longer be usable by then.
            WindowRegistry::instance().unload(windowName());
            WindowRegistry::instance().show("frmResJDR5");
        });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int esquerda = widthTwips() - 1212 - 100;
        setControlTwips(button("cmdPar7Ok"), esquerda, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdPar7Cancela"), esquerda, lay.gPosicaoBotoes - 472, 1212, 375);
        // The pairs in two columns of four; the function and test groups
        // above the buttons; the flank line and the protuberance below the pairs.
        for (int i = 0; i < 7; ++i)
            setControlTwips(option("optPar7", i), i < 4 ? 200 : 2350, 400 + 290 * (i % 4), 2100, 280);
        const int grupos = std::max(esquerda - 200, 4400);
        setControlTwips(frame("fraGrupoFuncion"), grupos, 250, 1400, 1330);
        setControlTwips(frame("fraGrupoEnsaio"), grupos, 1650, 1400, 1090);
        for (int i = 0; i < 4; ++i)
            setControlTwips(option("optgrf", i), 200, 260 + 240 * i, 900, 240);
        for (int i = 0; i < 3; ++i)
            setControlTwips(option("optgre", i), 200, 260 + 240 * i, 900, 240);
        const int largura = std::max(3000, grupos - 220);
        setControlTwips(frame("fraModifLinhaFlanco"), 120, 1650, largura, 1330);
        for (int i = 0; i < 4; ++i)
            setControlTwips(option("optmodifhelice", i), 150, 280 + 250 * i, largura - 200, 250);
        setControlTwips(check("chkProtuber"), 120, 3060, largura, 300);
        trains::sLinhaPreviaVariador();
        const auto& j = gDadosJogo;
        const auto& sv = gSolVariador;
        const int P = trains::fNumeroPares(j.gTipoVariador);
        bool marcado = false;
        for (int i = 0; i < 7; ++i) {
            QRadioButton* o = option("optPar7", i);
            // Both limits count: the pairs of the variator type and the pairs the solution really
            // holds. The second keeps the index below within the vector, so with an empty solution
            // all seven options stay hidden.
            const bool existe = i < P && i < static_cast<int>(sv.gParesSolucao.size());
            o->setVisible(existe);
            if (!existe)
                continue;
            const ParVariador& p = sv.gParesSolucao[static_cast<size_t>(i)];
            o->setText(QString::fromStdString(trains::fLegendaPar(i + 1, p)));
            // A pair without teeth cannot be calculated.
            o->setEnabled(p.temDentes());
            // Preselects the first pair that has teeth. If pair 1 has none and pair 2 has, the
            // second option is checked; if no pair has any, marcado stays false and "&Ok" is
            // disabled.
            if (p.temDentes() && !marcado) {
                o->setChecked(true);
                marcado = true;
            }
        }
        button("cmdPar7Ok")->setEnabled(marcado);
    }

    void onActivate() override
    {
        marcaOpcoesJDR(*this, trains::sLeSetupJDR(trains::kArquivoSetupJDR5));
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        // F4 is taken before the base class sees the key; the other keys keep the handling shared
        // by the configuration windows.
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        return ConfigWindow::onKeyDown(key, mods);
    }

private:
    // Also reached through setConfirm and not just from the button, so it checks for itself that a
    // pair is selected and enabled.
    void ok()
    {
        const int par = selected("optPar7", 7);
        if (par < 0 || !option("optPar7", par)->isEnabled())
            return;
        // Options count from 0 and pairs from 1, as in the captions: option 2 is handed over as
        // pair 3. This leaves 0 free to mean that no pair is chosen, which onActivate of the
        // results window relies on.
        trains::sOkParVariador(par + 1, opcoesJDRMarcadas(*this));
    }
};

} // namespace

// The registered names must match the texts passed to show() and to the window constructors; the
// two windows open each other by these names alone.
ZARV_REGISTER_WINDOW("frmResJDR5", FrmResJDR5);
ZARV_REGISTER_WINDOW("frmPar7", FrmPar7);

} // namespace zarv::ui
