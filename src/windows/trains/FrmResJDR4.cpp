// frmResJDR4: the options table of the epicyclic train, searched again at
// every activation from the planet circle, the ratio, the module and the
// angles; a click on a row offers the options of the complete calculation,
// "&Cálculo completo do sistema" hands the train on, "&Esquema" draws the
// pitch circles of the current row (frmEsquema).
#include <QApplication>
#include <algorithm>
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
#include "core/trains/Epicyclic.h"
#include "core/trains/PairOptions.h"
#include "core/trains/SetupJDR.h"
#include "windows/framework/Grid.h"
#include "windows/framework/PictureBox.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/trains/OpcoesJDRJanela.h"
#include "windows/workflow/ModuleLinks.h"

namespace zarv::ui {

namespace {

constexpr int kColunas = 11;

class FrmResJDR4 : public Window {
public:
    FrmResJDR4() : Window("frmResJDR4")
    {
        setWindowTitle(QString::fromUtf8(" Resultados"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloJDR", 1, " Jogo de rodas para sistema epicicloidal:", 120, 100, 5000, 250},
            {ControlKind::Frame, "fraModifLinhaFlanco", -1, "Linha de Flanco - Direção da hélice", 120, 0, 4100, 1500},
            {ControlKind::Frame, "fraGrupoFuncion", -1, "Gr de Funcão", 4320, 0, 1450, 1500},
            {ControlKind::Frame, "fraGrupoEnsaio", -1, "Gr de Ensaio", 5870, 0, 1450, 1500},
            {ControlKind::Frame, "fraLegendaJDR", -1, "Legenda", 0, 0, 3700, 1050},
            {ControlKind::Check, "chkProtuber", -1, "Protuberância na crista da ferramenta geradora", 0, 0, 4200,
             280},
            {ControlKind::Button, "cmdResultPZOk", -1, "&Cálculo completo do sistema", 0, 0, 3000, 375},
            {ControlKind::Button, "cmdEsquema", -1, "&Esquema", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdLegenda", -1, "&Legenda", 0, 0, 1212, 375},
            {ControlKind::Button, "cmdAssistente", -1, "&Assistente", 0, 0, 1212, 375},
        };
        static const char* const kFlanco[] = {"Sem Modificação (Reto)", "Com Abaulamento (Crown)",
                                              "Com Alívios (End Relief)", "Com ajuste de contato (flexão e torsão)"};
        static const char* const kGrf[] = {"L", "T", "N", "G"};
        static const char* const kGre[] = {"A", "B", "C"};
        static const char* const kLegendas[] = {"Sugestão preferencial ou seleção prévia", "Opções preferenciais",
                                                "Sem restrição de uso"};
        for (int i = 0; i < 4; ++i) {
            s.push_back({ControlKind::Option, "optmodifhelice", i, kFlanco[i], 150, 280 + 290 * i, 3900, 260,
                         "fraModifLinhaFlanco"});
            s.push_back({ControlKind::Option, "optgrf", i, kGrf[i], 200, 280 + 290 * i, 800, 260, "fraGrupoFuncion"});
        }
        for (int i = 0; i < 3; ++i) {
            s.push_back({ControlKind::Option, "optgre", i, kGre[i], 200, 280 + 290 * i, 800, 260, "fraGrupoEnsaio"});
            s.push_back({ControlKind::Label, "imgLegenda", i, "", 120, 250 + 230 * i, 240, 240, "fraLegendaJDR"});
            s.push_back({ControlKind::Label, "lblLegenda", i, kLegendas[i], 450, 250 + 230 * i, 3200, 240,
                         "fraLegendaJDR"});
        }
        buildControls(s);
        marcaOpcoesJDR(*this, trains::OpcoesJDR{});

        auto* g = newGrid(this);
        centreCellPictures(g, 0);  // each row's status picture in the middle of its cell
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        addControl("fxgResJDR4", -1, g);
        connect(g, &QTableWidget::cellClicked, this, [this] { runHandler([this] { cliqueLinha(); }); });
        // A row reached with the arrows counts as a click on it; a row the
        // window sets itself does not.
        connect(g, &QTableWidget::currentCellChanged, this, [this](int linha) {
            if (!preenchendo_ && linha >= 0 && grade()->hasFocus())
                runHandler([this] { cliqueLinha(); });
        });
        onClick(button("cmdResultPZOk"), [this] { ok(); });
        onClick(button("cmdAssistente"), [this] {
            if (tabela_.linhaPreferida < 1 || tabela_.linhaPreferida > grade()->rowCount())
                return;
            grade()->setCurrentCell(tabela_.linhaPreferida - 1, 1);
            cliqueLinha();
            button("cmdResultPZOk")->setFocus();
        });
        onClick(button("cmdLegenda"), [this] {
            QGroupBox* f = frame("fraLegendaJDR");
            f->setVisible(!f->isVisible());
        });
        onClick(button("cmdEsquema"), [this] {
            if (grade()->currentRow() < 0)
                return;
            // The scheme is looked at before the choice: back from it, the
            // row, the options and the buttons stay as the user left them.
            voltaDoEsquema_ = true;
            WindowRegistry::instance().show("frmEsquema");
        });
    }

    QTableWidget* grade() const { return ctl<QTableWidget>("fxgResJDR4"); }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        const int direita = inner - 100;
        const int b = lay.gPosicaoBotoes;
        // From the bottom up: the buttons on the right, the legend and the
        // check box on the left, the option frames above both, the grid on top.
        setControlTwips(button("cmdResultPZOk"), direita - 3000, b, 3000, 375);
        setControlTwips(button("cmdEsquema"), direita - 3000, b - 472, 1212, 375);
        setControlTwips(button("cmdLegenda"), direita - 1212, b - 472, 1212, 375);
        setControlTwips(button("cmdAssistente"), direita - 1212, b - 944, 1212, 375);
        setControlTwips(frame("fraLegendaJDR"), 120, b + 375 - 1000, 3700, 1000);
        setControlTwips(check("chkProtuber"), 120, b - 944, 4200, 280);
        const int topoFrames = b - 944 - 100 - 1500;
        for (const char* f : {"fraModifLinhaFlanco", "fraGrupoFuncion", "fraGrupoEnsaio"})
            setControlTwips(frame(f), twips(frame(f)->x()), topoFrames, twips(frame(f)->width()), 1500);
        setControlTwips(grade(), 120, 400, inner - 240, std::max(topoFrames - 500, 600));
        static const char* const kFiguras[] = {"\\OkSelecao.ico", "\\ok.ico", "\\exclama.ico"};
        for (int i = 0; i < 3; ++i)
            label("imgLegenda", i)->setPixmap(figura(kFiguras[i]).pixmap(16, 16));
    }

    void onActivate() override
    {
        if (voltaDoEsquema_) {
            voltaDoEsquema_ = false;
            return;
        }
        const Preenchendo p(preenchendo_);
        // The options kept in the settings file, preselected (nothing is stored before OK).
        marcaOpcoesJDR(*this, trains::fOpcoesArquivoJDR());

        QTableWidget* g = grade();
        g->clear();
        g->setColumnCount(kColunas);
        g->setHorizontalHeaderLabels({"", "zZ", "zP", "zH", "xZ+xP", "xP+xH", "xZ", "xP", "xH", "u efetivo",
                                      "Abs(Erro)"});
        button("cmdResultPZOk")->setEnabled(false);
        button("cmdEsquema")->setEnabled(false);
        mostraOpcoes(false);
        frame("fraLegendaJDR")->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        tabela_ = trains::fTabelaEpicicloidal();
        g->setRowCount(static_cast<int>(tabela_.linhas.size()));
        for (int r = 0; r < g->rowCount(); ++r) {
            const auto textos = trains::fTextosEpicicloidal(tabela_.linhas[static_cast<size_t>(r)]);
            auto* icone = new QTableWidgetItem;
            icone->setIcon(figura(textos[0].c_str()));
            g->setItem(r, 0, icone);
            for (int c = 1; c < kColunas; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(textos[static_cast<size_t>(c)]));
                item->setTextAlignment(Qt::AlignCenter);
                g->setItem(r, c, item);
            }
        }
        // Each column as wide as its heading and the widest text the search
        // can give it (fitColumns): an empty table still shows its headings whole.
        QStringList largos;
        for (const std::string& t : trains::fTextosEpicicloidalMaisLargos())
            largos << QString::fromStdString(t);
        largos[0].clear();  // the picture's column
        fitColumns(g, largos);
        QApplication::restoreOverrideCursor();
        g->setCurrentCell(-1, -1);
        if (tabela_.linhaPreferida > 0)
            g->setCurrentCell(tabela_.linhaPreferida - 1, 0);
        button("cmdAssistente")->setFocus();
        if (tabela_.linhas.empty()) {
            platform::msgBox(trains::kMsgSemEpicicloidal, "Atenção", platform::Icon::Warning);
            return;
        }
        if (const auto linha = trains::fLinhaGuardada(g->rowCount()))
            g->setCurrentCell(*linha - 1, 0);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        // Enter or Space on the current row does what a click on it does.
        if (keyClickedCell(grade(), key, mods)) {
            cliqueLinha();
            return true;
        }
        return false;
    }

private:
    // While the window fills the grid and sets its current row itself.
    struct Preenchendo {
        bool& b;
        explicit Preenchendo(bool& x) : b(x) { b = true; }
        ~Preenchendo() { b = false; }
    };

    static QIcon figura(const char* nome) { return QIcon(caminhoFiguraJDR(nome)); }

    void mostraOpcoes(bool v) { mostraOpcoesJDR(*this, v); }

    void cliqueLinha()
    {
        if (grade()->currentRow() < 0)
            return;
        button("cmdResultPZOk")->setEnabled(true);
        button("cmdEsquema")->setEnabled(true);
        mostraOpcoes(true);
    }

    void ok()
    {
        const int r = grade()->currentRow();
        if (r < 0 || r >= static_cast<int>(tabela_.linhas.size()))
            return;
        const trains::OpcoesJDR o = opcoesJDRMarcadas(*this);
        trains::sOkOpcaoEpicicloidal(tabela_.linhas[static_cast<size_t>(r)], r + 1, o);
    }

    trains::TabelaEpicicloidal tabela_;
    bool preenchendo_ = false;
    bool voltaDoEsquema_ = false;  // the next activation is the return from the scheme
};

// frmEsquema: the pitch circles of the current row of the options table, to
// scale, drawn at every activation.
class FrmEsquema : public Window {
public:
    FrmEsquema() : Window("frmEsquema")
    {
        setWindowTitle(QString::fromUtf8(" Esquema"));
        buildControls({
            {ControlKind::Label, "lblEsquema", -1, "Esquema dos círculos primitivos das engrenagens", 120, 100, 5500,
             250},
            {ControlKind::Button, "cmdEsquemaOk", -1, "&OK", 0, 0, 1212, 375},
        });
        picture_ = new PictureBox(this);
        addControl("picEsquema", -1, picture_);
        onClick(button("cmdEsquemaOk"), [] { WindowRegistry::instance().unload("frmEsquema"); });
    }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(0, 0, lay.gLarguraJanelas, lay.gAlturaJanelas);
        const int inner = widthTwips();
        setControlTwips(button("cmdEsquemaOk"), inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        setControlTwips(picture_, (lay.gLarguraJanelas - 6000) / 2 - 100, 450, 6000, 6000);
    }

    void onActivate() override
    {
        picture_->clear();
        Window* t = WindowRegistry::instance().find("frmResJDR4");
        auto* g = t ? t->ctl<QTableWidget>("fxgResJDR4") : nullptr;
        const int r = g ? g->currentRow() : -1;
        if (r >= 0 && g->item(r, 1) && g->item(r, 2) && g->item(r, 3)) {
            auto inteiro = [&](int c) { return g->item(r, c)->text().toInt(); };
            trains::sDesenhaEsquema(*picture_, inteiro(1), inteiro(2), inteiro(3));
        }
        picture_->update();
        button("cmdEsquemaOk")->setDefault(true);
        button("cmdEsquemaOk")->setFocus();
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            WindowRegistry::instance().unload("frmEsquema");
            return true;
        }
        return false;
    }

private:
    PictureBox* picture_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmResJDR4", FrmResJDR4);
// Laid out, it stands in the middle of the screen.
ZARV_REGISTER_WINDOW_CENTRED("frmEsquema", FrmEsquema, ::zarv::ui::WindowKind::Modal);

} // namespace zarv::ui
