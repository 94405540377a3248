// frmResultAGM: the table of options of the geometric analysis (a grid of
// the fifteen options with their status icons, the exact-module row below,
// the acceptance index, the sorting and the choice of a row) and
// frmAHCorrige, the helix-angle adjustment of a helical choice. The rows are
// core (core/analysis/AnalysisTable); a chosen row is taken from them.
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/analysis/AnalysisTable.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Grid.h"
#include "windows/framework/ScrollBar.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

using analysis::LinhaTabelaAGM;

namespace {

// Presents the computed options as a grid and confirms the one chosen, with an angle adjustment
// for helical gears. preenche() fetches the rows into linhas_ and paints them; a click or key on a
// row reaches escolhe(), which copies it to escolhida_ and has it checked. With a zero helix angle
// the table's own button confirms the row. Otherwise FrmAHCorrige opens, takes the row from the
// table through the registry and confirms it with the adjusted angle. Both routes end in
// sConfirmaOpcaoAGM.
QString texto(const std::string& s) { return QString::fromStdString(s); }

QIcon icone(const std::string& nome)
{
    // Besides giving a blank icon, this protects substr(1), which throws on an empty string. The
    // first character of a name is dropped before it is joined to the picture folder.
    if (nome.empty())
        return {};
    return QIcon(texto(platform::joinPath(gPastas.gPastaImagens, nome.substr(1))));
}

// Can be called repeatedly on the same row: setItem takes ownership of the new item and deletes
// the one it replaces. Column 0 shows only the icon and columns 1 to 8 show the cells of the same
// index, so celulas[0] is not displayed.
void preencheLinha(QTableWidget* grade, int r, const LinhaTabelaAGM& l)
{
    auto* c0 = new QTableWidgetItem(icone(l.icone), QString());
    // Leaving out ItemIsEditable makes the cell selectable but keeps the user from typing in it.
    c0->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grade->setItem(r, 0, c0);
    for (int c = 1; c < 9; ++c) {
        auto* it = new QTableWidgetItem(texto(l.celulas[static_cast<std::size_t>(c)]));
        it->setTextAlignment(Qt::AlignCenter);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grade->setItem(r, c, it);
    }
    grade->setRowHeight(r, 20);
}

QTableWidget* novaGrade(QWidget* pai, int linhas)
{
    auto* g = newGrid(pai, linhas, 9);
    // A click anywhere marks the whole row, which suits the handlers, since they use only the row
    // number.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow the call above, which sets every column to stretch and would otherwise undo
    // the fixed icon column.
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    g->setColumnWidth(0, 40);
    return g;
}

} // namespace

class FrmAHCorrige;

// Grid row r shows linhas_[r]. Sorting therefore acts on the vector and repaints the grid; sorting
// the widget itself would make a click pick the wrong option.
class FrmResultAGM : public Window {
public:
    FrmResultAGM() : Window("frmResultAGM")
    {
        setWindowTitle(QString::fromUtf8(" Tabela de opções da análise geométrica"));
        buildControls({
            {ControlKind::Label, "lblTituloAGM", 0, "", 120, 105, 6000, 250},
            {ControlKind::Label, "lblTituloAGM", 1, "Módulo calculado em função da medição:", 120, 5355, 6000, 250},
            {ControlKind::Frame, "fraRigor", -1, "Índice de aceitação", 105, 6300, 2460, 645},
            {ControlKind::Label, "lblRigor", -1, "", 1995, 200, 300, 330, "fraRigor"},
            {ControlKind::Button, "cmdRolaCima", -1, "▲", 3175, 6510, 435, 375},
            {ControlKind::Button, "cmdRolaBaixo", -1, "▼", 3700, 6510, 435, 375},
            {ControlKind::Button, "cmdClassifica", -1, "&Classifica Erro", 0, 0, 1500, 375},
            {ControlKind::Button, "cmdResultAGMOk", -1, "&Ok", 0, 0, 1212, 375},
        });
        label("lblRigor")->setAlignment(Qt::AlignCenter);
        label("lblRigor")->setFrameShape(QFrame::Box);
        grade_ = novaGrade(this, 15);
        exata_ = novaGrade(this, 1);
        // These widgets are made by hand instead of by buildControls, so they are registered here
        // under a name; rigor() finds its bar the same way.
        addControl("fxgResultAGM", -1, grade_);
        addControl("fxgExata", -1, exata_);
        setControlTwips(grade_, 120, 420, 7650, 4920);
        // The grid ends at 5670 + 750 = 6420, which is 120 twips below the top of the acceptance
        // frame at 6300.
        setControlTwips(exata_, 120, 5670, 7680, 750);
        // The exact-module grid reaches under the acceptance frame: its caption stays in front.
        frame("fraRigor")->raise();
        auto* barra = newScrollBar(Qt::Horizontal, frame("fraRigor"));
        // Moves the bar's value from 0 to 1 before the signal is connected, so building the window
        // doesn't run mudaRigor(). The real maximum is set on activation.
        barra->setRange(1, 1);
        barra->setSingleStep(1);
        barra->setPageStep(5);
        addControl("brhRigor", -1, barra);
        setControlTwips(barra, 150, 270, 1695, 225);
        connect(barra, &QScrollBar::valueChanged, this, [this](int v) { runHandler([this, v] { mudaRigor(v); }); });
        connect(grade_, &QTableWidget::cellClicked, this,
                [this](int r, int) { runHandler([this, r] { escolhe(false, r); }); });
        // This grid has a single row, so the clicked position doesn't matter.
        connect(exata_, &QTableWidget::cellClicked, this,
                [this](int, int) { runHandler([this] { escolhe(true, 0); }); });
        onClick(button("cmdRolaCima"), [this] { rolaExata(1); });
        onClick(button("cmdRolaBaixo"), [this] { rolaExata(-1); });
        onClick(button("cmdClassifica"), [this] { classifica(); });
        onClick(button("cmdResultAGMOk"), [this] { confirma(); });
        setHelpTopic(21800);
    }

    QScrollBar* rigor() const { return ctl<QScrollBar>("brhRigor"); }
    QTableWidget* grade() const { return grade_; }
    QTableWidget* exata() const { return exata_; }
    // The row chosen last (in the grid it was chosen in).
    const LinhaTabelaAGM& escolhida() const { return escolhida_; }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        setControlTwips(button("cmdResultAGMOk"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(button("cmdClassifica"), inner - 1212 - 100 - 1600, lay.gPosicaoBotoes, 1500, 375);
        setControlTwips(grade_, 120, 420, inner - 240, 4920);
        setControlTwips(exata_, 120, 5670, inner - 240, 750);
        label("lblTituloAGM", 0)->setText(texto(analysis::fTituloTabelaAGM()));
        // Stays disabled until escolhe() accepts a row that needs no angle adjustment.
        button("cmdResultAGMOk")->setEnabled(false);
    }

    void onActivate() override
    {
        const int maximo = analysis::fMaximoRigor();
        {
            // Lowering the maximum can pull the value down with it, for example from 5 to 3.
            // Unblocked, that would run mudaRigor() and pass on the reduced value before the
            // stored one is read below.
            const QSignalBlocker b(rigor());
            rigor()->setMaximum(maximo);
        }
        const auto guardado = analysis::fRigorGuardado(maximo);
        if (guardado && *guardado != rigor()->value()) {
            // The signal is held back so that mudaRigor() runs once, through the direct call. It
            // refills the table itself, hence the return.
            const QSignalBlocker b(rigor());
            rigor()->setValue(*guardado);
            mudaRigor(*guardado);
            return;
        }
        preenche();  // every activation shows the latest search
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        // Enter or Space chooses the row reached with the arrows, as a click.
        if (const auto celula = keyClickedCell(grade_, key, mods)) {
            escolhe(false, celula->first);
            return true;
        }
        if (keyClickedCell(exata_, key, mods)) {
            escolhe(true, 0);
            return true;
        }
        return Window::onKeyDown(key, mods);
    }

private:
    void preenche()
    {
        // Needed when the bar already agrees with the stored index, or none is stored: mudaRigor()
        // is then skipped and nothing else has written the number.
        if (label("lblRigor")->text().isEmpty())
            label("lblRigor")->setText("1");
        const auto cabecas = analysis::fCabecasTabelaAGM();
        QStringList h;
        for (const auto& c : cabecas)
            h << texto(c).trimmed();  // the blanks that centred them are the header's own to give
        grade_->setHorizontalHeaderLabels(h);
        exata_->setHorizontalHeaderLabels(h);
        linhas_ = analysis::fLinhasTabelaAGM();
        // Newly fetched rows don't carry the order chosen earlier, so it is applied again, with
        // the same argument as in classifica().
        if (ordemErro_)
            analysis::sOrdenaLinhasAGM(linhas_, 8);
        // linhas_ must hold at least fifteen rows, the size of the grid, because the index isn't
        // checked.
        for (int r = 0; r < 15; ++r)
            preencheLinha(grade_, r, linhas_[static_cast<std::size_t>(r)]);
        preencheExata();
        // A mark left from before could now sit on a different option.
        grade_->clearSelection();
        exata_->clearSelection();
    }

    // Keeps the displayed row in linhaExata_, so that escolhe() takes exactly what is on the
    // screen.
    void preencheExata()
    {
        linhaExata_ = analysis::fLinhaExataAGM(indiceExata_);
        preencheLinha(exata_, 0, linhaExata_);
    }

    void mudaRigor(int n)
    {
        label("lblRigor")->setText(QString::number(n));
        // Comes before preenche(), which fetches the rows anew and has to see the new index.
        analysis::sMudaRigor(n);
        // The rows are about to change, so a choice made among the old ones can't be confirmed any
        // more.
        button("cmdResultAGMOk")->setEnabled(false);
        preenche();
    }

    void rolaExata(int passo)
    {
        // Goes round the fifteen positions: 14 + 1 gives 0, and 0 - 1 gives 14. Adding 15 first
        // matters because % in C++ would leave -1 negative.
        indiceExata_ = (indiceExata_ + passo + 15) % 15;
        preencheExata();
    }

    void classifica()
    {
        QPushButton* b = button("cmdClassifica");
        // The caption names the order the next click will give and so doubles as the state. Its
        // text must match the one in the constructor and the one set below, or the toggle sticks.
        ordemErro_ = b->text() == QString::fromUtf8("&Classifica Erro");
        b->setText(QString::fromUtf8(ordemErro_ ? "&Classifica AP" : "&Classifica Erro"));
        // Sorts the rows already held, without fetching them again, and leaves the exact-module
        // row alone.
        analysis::sOrdenaLinhasAGM(linhas_, ordemErro_ ? 8 : 1);
        for (int r = 0; r < 15; ++r)
            preencheLinha(grade_, r, linhas_[static_cast<std::size_t>(r)]);
        grade_->clearSelection();
        // The mark has just been cleared, so there is no visible choice left to confirm.
        button("cmdResultAGMOk")->setEnabled(false);
    }

    void escolhe(bool exata, int r)
    {
        (exata ? grade_ : exata_)->clearSelection();
        // Before the first fill linhas_ is empty, so even row 0 of the exact grid is ignored.
        if (r < 0 || r >= static_cast<int>(linhas_.size()))
            return;
        // A copy, so later sorting or scrolling doesn't alter the choice; FrmAHCorrige reads it
        // through escolhida().
        escolhida_ = exata ? linhaExata_ : linhas_[static_cast<std::size_t>(r)];
        const auto e = analysis::fEscolheLinhaAGM(escolhida_, exata);
        if (e != analysis::EscolhaAGM::Valida) {
            platform::msgBox(analysis::fMensagemEscolhaAGM(e), "Zarvell Info", platform::Icon::Information,
                             platform::Buttons::Ok);
            return;
        }
        // A helical gear is confirmed from the adjustment window, so this table's own button stays
        // off.
        if (gGeo.gAnguloHelice != 0) {
            button("cmdResultAGMOk")->setEnabled(false);
            WindowRegistry::instance().show("frmAHCorrige");
        } else {
            button("cmdResultAGMOk")->setEnabled(true);
        }
    }

    void confirma()
    {
        // The local copy keeps the row valid even if confirming closes this window. The empty
        // second argument means that no angle was adjusted.
        const LinhaTabelaAGM linha = escolhida_;
        analysis::sConfirmaOpcaoAGM(linha, std::nullopt);
    }

    QTableWidget* grade_ = nullptr;
    QTableWidget* exata_ = nullptr;
    std::vector<LinhaTabelaAGM> linhas_;
    LinhaTabelaAGM linhaExata_;
    LinhaTabelaAGM escolhida_;
    // Stays within 0 to 14; see rolaExata().
    int indiceExata_ = 0;
    // Kept apart from linhas_ so that the order survives a new fetch.
    bool ordemErro_ = false;
};

// The helix angle of a helical choice, moved within the helix tolerance of
// the quality in steps of about one second of arc.
class FrmAHCorrige : public Window {
public:
    FrmAHCorrige() : Window("frmAHCorrige")
    {
        setWindowTitle(QString::fromUtf8(" Geometria"));
        buildControls({
            {ControlKind::Label, "lblAHCorrTitulo", -1, "Ajuste do ângulo de hélice:", 105, 210, 3500, 300},
            {ControlKind::Label, "lblAHCorrigido", -1, "", 105, 945, 1485, 345},
            {ControlKind::Button, "cmdAHCorrigCancelar", -1, "&Cancelar", 2835, 2940, 1212, 375},
            {ControlKind::Button, "cmdAHCorrigOk", -1, "&OK", 2835, 3465, 1212, 375},
        });
        QLabel* valor = label("lblAHCorrigido");
        valor->setAlignment(Qt::AlignCenter);
        valor->setFrameShape(QFrame::Box);
        QFont f = valor->font();
        f.setPointSize(12);
        valor->setFont(f);
        QFont negrito = label("lblAHCorrTitulo")->font();
        negrito.setBold(true);
        label("lblAHCorrTitulo")->setFont(negrito);
        // The upper limit lies at the top of the bar: the bar's value counts
        // from the top (1) down, the position of the angle from the bottom
        // (1, the lower limit) up, so the top arrow, the trough above the
        // thumb, Up and Page Up raise the angle, as the thumb rises. The bar
        // takes the focus like the buttons (Tab, a click).
        auto* barra = newScrollBar(Qt::Vertical, this);
        barra->setSingleStep(1);
        // One step is about a second of arc, so a page moves the angle by about a minute.
        barra->setPageStep(60);
        addControl("brhAHCorrigido", -1, barra);
        setControlTwips(barra, 1890, 945, 330, 2850);
        // The bar's value is turned into a position first: with 121 positions, value 1 at the top
        // is position 121 and value 121 at the bottom is position 1.
        connect(barra, &QScrollBar::valueChanged, this,
                [this](int v) { runHandler([this, v] { mostra(posicao(v)); }); });
        // Only hides the window and confirms nothing; the next activation loads the row and the
        // range again.
        onClick(button("cmdAHCorrigCancelar"), [this] { hideWindow(); });
        onClick(button("cmdAHCorrigOk"), [this] { ok(); });
    }

    QScrollBar* barra() const { return ctl<QScrollBar>("brhAHCorrigido"); }

protected:
    void onLoad() override
    {
        const QSize m = mainWindowTwips();
        centreIn(m.width(), m.height());
    }

    // Esc presses "&Cancelar", the window's cancel button.
    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key != Qt::Key_Escape)
            return Window::onKeyDown(key, mods);
        // Goes through the button, so Esc and a click share one handler.
        button("cmdAHCorrigCancelar")->click();
        return true;
    }

    void onActivate() override
    {
        // The cast gives null both when the table isn't found and when the window is of another
        // type; the contents then stay as they were.
        auto* tabela = dynamic_cast<FrmResultAGM*>(WindowRegistry::instance().find("frmResultAGM"));
        if (!tabela)
            return;
        linha_ = tabela->escolhida();
        ajuste_ = analysis::fAjusteHeliceAGM(linha_);
        // Blocked to the end of the method: the range and value changes below would otherwise call
        // mostra() and replace the prepared text with a recalculated one.
        const QSignalBlocker b(barra());
        // Set before the value, which would otherwise be cut to the previous row's range.
        barra()->setRange(1, ajuste_.posicoes);
        label("lblAHCorrigido")->setText(texto(ajuste_.texto));
        barra()->setValue(posicao(ajuste_.posicao));
    }

private:
    // The bar's value of an angle's position and the position of a value
    // (the same turn both ways).
    int posicao(int v) const { return ajuste_.posicoes + 1 - v; }
    void mostra(int p) { label("lblAHCorrigido")->setText(texto(analysis::fAnguloAjusteAGM(ajuste_, p))); }

    void ok()
    {
        // Taken from the label, so the angle confirmed is the one the user sees. It and the row
        // are copied out before the unload, after which no member is used.
        const std::string angulo = label("lblAHCorrigido")->text().toStdString();
        const LinhaTabelaAGM linha = linha_;
        WindowRegistry::instance().unload("frmAHCorrige");
        analysis::sConfirmaOpcaoAGM(linha, angulo);
    }

    LinhaTabelaAGM linha_;
    analysis::AjusteHeliceAGM ajuste_;
};

ZARV_REGISTER_WINDOW("frmResultAGM", FrmResultAGM);
// The table opens this window by the same name, and ok() unloads it by that name, so a change here
// must be made in those places too.
ZARV_REGISTER_WINDOW("frmAHCorrige", FrmAHCorrige);

} // namespace zarv::ui
