// frmResJDR0 and frmResJDR1: the ratio searches of the gear trains of one and
// of two stages. The precision and the largest number of results are set on
// scroll bars (two stages also take conditions on the tooth sums);
// "&Processar" runs the search, reading "&Parar" while it runs, with the share
// of the range searched and the number of sets found; the sets are listed in a
// table that a click on a column sorts by that column.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <optional>
#include <string>

#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/trains/GearTrains.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Grid.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/ScrollBar.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

constexpr const char* kProcessar = "&Processar";
constexpr const char* kParar = "&Parar";

class FrmResJDR : public Window {
public:
    FrmResJDR(const char* nome, int estagios) : Window(nome), estagios_(estagios)
    {
        setWindowTitle(QString::fromUtf8(" Resultados"));
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloJDR", 1, "Jogo de rodas:", 120, 100, 3000, 250},
            {ControlKind::Frame, "fraRigor", -1, "Rigor de precisão", 0, 300, 2400, 900},
            {ControlKind::Label, "lblRigor", 0, "", 120, 620, 400, 250, "fraRigor"},
            {ControlKind::Label, "lblErro", -1, "", 600, 620, 1700, 250, "fraRigor"},
            {ControlKind::Frame, "fraNResMax", -1, "Nº máx de resultados", 0, 1300, 2400, 900},
            {ControlKind::Label, "lblNResult", 0, "", 120, 620, 900, 250, "fraNResMax"},
            {ControlKind::Frame, "fraBarraProgresso", -1, "", 120, 0, 4000, 900},
            {ControlKind::Label, "lblEncontrado", -1, "", 120, 260, 1600, 250, "fraBarraProgresso"},
            {ControlKind::Label, "lblJogosEncontrados", -1, "", 1750, 260, 700, 250, "fraBarraProgresso"},
            {ControlKind::Label, "lblUniverso", -1, "", 120, 580, 1600, 250, "fraBarraProgresso"},
            {ControlKind::Label, "lblPercPesquisado", -1, "", 1750, 580, 700, 250, "fraBarraProgresso"},
            {ControlKind::Button, "cmdResultJDROk", -1, kProcessar, 0, 0, 1212, 375},
        };
        if (estagios_ == 2) {
            s.push_back({ControlKind::Frame, "fraFiltros", -1, "Condições", 0, 2300, 2400, 1100});
            s.push_back({ControlKind::Label, "lblZ1Z2", -1, "z1 + z2", 120, 330, 900, 250, "fraFiltros"});
            s.push_back({ControlKind::TextBox, "txtZ1Z2", -1, "", 1100, 280, 1100, 330, "fraFiltros"});
            s.push_back({ControlKind::Label, "lblZ3Z4", -1, "z3 + z4", 120, 730, 900, 250, "fraFiltros"});
            s.push_back({ControlKind::TextBox, "txtZ3Z4", -1, "", 1100, 680, 1100, 330, "fraFiltros"});
        }
        buildControls(s);
        button("cmdResultJDROk")->setToolTip(QString::fromUtf8(" Inicia o processo de cálculo "));

        auto barra = [this](const char* nome, const char* moldura, int de, int ate, int passo, int grande) {
            auto* b = newScrollBar(Qt::Horizontal, frame(moldura));
            b->setRange(de, ate);
            b->setSingleStep(passo);
            b->setPageStep(grande);
            addControl(nome, -1, b);
            setControlTwips(b, 120, 280, 2160, 255);
            return b;
        };
        QScrollBar* rigor = barra("brhRigorDiv", "fraRigor", trains::kRigorMin, trains::kRigorMax, 1, 5);
        QScrollBar* maximo = barra("brhNMaxResDiv", "fraNResMax", trains::kMaxResultadosMin,
                                   trains::kMaxResultadosMax, 100, 500);
        connect(rigor, &QScrollBar::valueChanged, this, [this](int v) {
            runHandler([this, v] {
                label("lblRigor", 0)->setText(QString::number(v));
                label("lblErro")->setText(QString::fromStdString(trains::fTextoErro(v)));
                ajusteMudou();
            });
        });
        connect(maximo, &QScrollBar::valueChanged, this, [this](int v) {
            runHandler([this, v] {
                label("lblNResult", 0)->setText(QString::number(v));
                ajusteMudou();
            });
        });
        for (int i = 0; i < 2; ++i) {
            auto* p = new QProgressBar(frame("fraBarraProgresso"));
            p->setTextVisible(false);
            addControl("bphJDR", i, p);
        }

        auto* grade = newGrid(this);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        addControl("fxgResDivJDR", -1, grade);
        connect(grade, &QTableWidget::cellClicked, this, [this](int, int c) { runHandler([this, c] { ordena(c); }); });
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { runHandler([this, c] { ordena(c); }); });
        limpaGrade();

        if (estagios_ == 2) {
            for (const char* nome : {"txtZ1Z2", "txtZ3Z4"}) {
                QLineEdit* t = textBox(nome);
                setKeyPressFilter(t, [](int c) { return links::filterKey(c); });
                connect(t, &QLineEdit::textChanged, this, [this] { runHandler([this] { ajusteMudou(); }); });
            }
        }
        onClick(button("cmdResultJDROk"), [this] { processa(); });
    }

    QTableWidget* grade() const { return ctl<QTableWidget>("fxgResDivJDR"); }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        QPushButton* ok = button("cmdResultJDROk");
        setControlTwips(ok, inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        const int direita = inner - 100 - 2400;
        const int larguraGrade = direita - 220;
        for (const char* f : {"fraRigor", "fraNResMax", "fraFiltros"})
            if (QGroupBox* g = frame(f))
                setControlTwips(g, direita, twips(g->y()), 2400, twips(g->height()));
        const int topoBarras = lay.gPosicaoBotoes - 500;
        setControlTwips(frame("fraBarraProgresso"), 120, topoBarras, larguraGrade, 900);
        for (int i = 0; i < 2; ++i)
            setControlTwips(ctl<QProgressBar>("bphJDR", i), 2500, i == 1 ? 270 : 590, larguraGrade - 2620, 220);
        setControlTwips(grade(), 120, 400, larguraGrade, topoBarras - 500);
    }

    void onActivate() override
    {
        if (buscando_)
            return;  // the search's own yields
        // The table of a search over the data and settings in hand stays: the
        // area activates its windows again after they are shown (a reopened
        // project's search would vanish at once). Any other table goes, and
        // with it Save and Print.
        if (mostrada_ && *mostrada_ == entradas())
            return;
        if (mostrada_)
            workflow::sDesabilitaSalvar();
        // The settings of the last search, or the defaults.
        const int maximo = trains::fMaxResultadosGuardado(gDadosProjeto[328]);
        const int rigor = trains::fRigorGuardado(gDadosProjeto[327]);
        ctl<QScrollBar>("brhNMaxResDiv")->setValue(maximo);
        label("lblNResult", 0)->setText(QString::number(maximo));
        ctl<QScrollBar>("brhRigorDiv")->setValue(rigor);
        label("lblRigor", 0)->setText(QString::number(rigor));
        label("lblErro")->setText(QString::fromStdString(trains::fTextoErro(rigor)));
        if (estagios_ == 2) {
            textBox("txtZ1Z2")->setText(QString::fromStdString(trains::fTextoCondicaoSoma(gDadosProjeto[330])));
            textBox("txtZ3Z4")->setText(QString::fromStdString(trains::fTextoCondicaoSoma(gDadosProjeto[331])));
        }
        label("lblEncontrado")->clear();
        label("lblUniverso")->clear();
        frame("fraBarraProgresso")->setTitle(QString());
        limpaGrade();

        faixa_ = trains::fFaixaDentes(gGeo.gNumDentes1, gGeo.gNumDentes2);
        u_ = gDadosJogo.gRelacaoJDR;
        if (!faixa_ || !trains::fFaixaAtende(u_, *faixa_, estagios_)) {
            trains::sRecusaFaixaDentes(estagios_);
            return;
        }
        if (trains::sPesquisaPedida())
            processa();
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            links::focusDataBox();
            return true;
        }
        // Enter or Space sorts by the column of the current cell, as a click on it.
        if (const auto celula = keyClickedCell(grade(), key, mods)) {
            ordena(celula->second);
            return true;
        }
        return false;
    }

    void onUnload() override { parar_ = true; }

private:
    void ajusteMudou()
    {
        limpaGrade();
        workflow::sDesabilitaSalvar();
    }

    // What a search's table depends on: the ratio, the tooth range and the
    // settings kept in the project record.
    struct Entradas {
        double u;
        std::optional<trains::FaixaDentes> faixa;
        std::string rigor, maximo, cond12, cond34;
        bool operator==(const Entradas& o) const
        {
            const bool mesmaFaixa = faixa.has_value() == o.faixa.has_value() &&
                                    (!faixa || (faixa->zmin == o.faixa->zmin && faixa->zmax == o.faixa->zmax));
            return u == o.u && mesmaFaixa && rigor == o.rigor && maximo == o.maximo && cond12 == o.cond12 &&
                   cond34 == o.cond34;
        }
    };
    Entradas entradas() const
    {
        return {gDadosJogo.gRelacaoJDR, trains::fFaixaDentes(gGeo.gNumDentes1, gGeo.gNumDentes2),
                gDadosProjeto[327], gDadosProjeto[328], estagios_ == 2 ? gDadosProjeto[330] : std::string(),
                estagios_ == 2 ? gDadosProjeto[331] : std::string()};
    }

    void limpaGrade()
    {
        mostrada_.reset();
        trains::sLimpaTabelaJDR();
        QTableWidget* g = grade();
        g->clear();
        g->setRowCount(0);
        QStringList cabecas{"", "z1", "z2"};
        if (estagios_ == 2)
            cabecas << "z3" << "z4" << "z1/z2 x z3/z4";
        else
            cabecas << "z1/z2";
        cabecas << "Erro de u";
        g->setColumnCount(static_cast<int>(cabecas.size()));
        g->setHorizontalHeaderLabels(cabecas);
        larguras();
    }

    // Each column as wide as its head and the widest text the search can
    // give it, whatever the number of rows (fitColumns): the number of the
    // last set at the largest maximum of results, wheels of the tooth
    // range's upper limit (four digits), the ratio (below 100: the ratio
    // dialog's limit and an error below 1) and its error with nine
    // decimals. Digits share one width in the fonts used, so zeros stand for
    // any digits. The grid's width left over goes to the columns in the
    // proportions of the table's laid-out heads (nine blanks for the
    // number, the wheels' heads padded to seven characters, the ratio's to
    // nineteen and the error's to twenty-four).
    void larguras()
    {
        QStringList largos{QString::number(trains::kMaxResultadosMax), "0000", "0000"};
        QStringList cabecas{"         ", " z1   ", " z2   "};
        if (estagios_ == 2) {
            largos << "0000" << "0000";
            cabecas << " z3   " << " z4   " << " z1/z2 x z3/z4    ";
        } else {
            cabecas << " z1/z2            ";
        }
        largos << "00.000000000" << "0.000000000";
        cabecas << " Erro de u             ";
        fitColumns(grade(), largos, cabecas);
    }

    void fimComum()
    {
        button("cmdResultJDROk")->setText(kProcessar);
        if (estagios_ == 1)
            label("lblEncontrado")->clear();
        label("lblUniverso")->clear();
        label("lblJogosEncontrados")->clear();
        frame("fraBarraProgresso")->setTitle(QString());
        frame("fraNResMax")->setEnabled(true);
        frame("fraRigor")->setEnabled(true);
        trains::sResultadoJDRMostrado();
    }

    void processa()
    {
        const trains::CondicoesSoma cond =
            trains::sCondicoesSomaJDR(estagios_, estagios_ == 2 ? textBox("txtZ1Z2")->text().toStdString() : "",
                                      estagios_ == 2 ? textBox("txtZ3Z4")->text().toStdString() : "");
        frame("fraNResMax")->setEnabled(false);
        frame("fraRigor")->setEnabled(false);
        if (buscando_) {
            // "&Parar": the running search sees the flag after its yield.
            parar_ = true;
            fimComum();
            return;
        }
        parar_ = false;
        button("cmdResultJDROk")->setText(kParar);
        limpaGrade();
        const int rigor = label("lblRigor", 0)->text().toInt();
        const int maximo = label("lblNResult", 0)->text().toInt();
        trains::sGravaParametrosJDR(estagios_, rigor, maximo, cond);
        if (estagios_ == 2)
            label("lblJogosEncontrados")->setText("0");
        if (u_ != 0 && faixa_) {
            trains::Pesquisa p = busca(rigor, maximo, cond.z12, cond.z34);
            if (isUnloaded())
                return;
            if (!p.jogos.empty()) {
                lista(p);
            } else {
                platform::msgBox(trains::fMsgNenhumJogo(estagios_), "Atenção", platform::Icon::Warning);
                label("lblPercPesquisado")->clear();
            }
        }
        for (int i = 0; i < 2; ++i)
            ctl<QProgressBar>("bphJDR", i)->setValue(ctl<QProgressBar>("bphJDR", i)->minimum());
        parar_ = false;
        fimComum();
        mostrada_ = entradas();
    }

    trains::Pesquisa busca(int rigor, int maximo, int cond12, int cond34)
    {
        frame("fraBarraProgresso")->setTitle(QString::fromUtf8("Calculando jogos de rodas..."));
        label("lblEncontrado")->setText(QString::fromUtf8("Jogos encontrados:"));
        label("lblUniverso")->setText(QString::fromUtf8("% pesquisado:"));
        QProgressBar* pesquisado = ctl<QProgressBar>("bphJDR", 0);
        QProgressBar* achados = ctl<QProgressBar>("bphJDR", 1);
        pesquisado->setRange(faixa_->zmin, faixa_->zmax);
        achados->setRange(1, maximo);
        const int zmin = faixa_->zmin, zmax = faixa_->zmax;
        // The search asks once per z1 and yields at the progress pace: a
        // click on "&Parar" is served there and seen right after it.
        ProgressPace ritmo;
        auto prossegue = [&](int z1) {
            if (!ritmo.due())
                return true;
            workflow::navigationHost().processPendingInput();
            if (parar_ || isUnloaded())
                return false;
            pesquisado->setValue(z1);
            const double perc = zmax > zmin ? 100.0 * (z1 - zmin) / (zmax - zmin) : 100.0;
            label("lblPercPesquisado")->setText(QString::fromStdString(num::formatMask(perc, "##0")));
            return true;
        };
        struct Marca {
            bool& b;
            explicit Marca(bool& x) : b(x) { b = true; }
            ~Marca() { b = false; }
        };
        Marca m(buscando_);
        const float erro = trains::fErroAdmissivel(rigor);
        trains::Pesquisa p = estagios_ == 1
                                 ? trains::fPesquisaUmEstagio(u_, *faixa_, erro, maximo, prossegue)
                                 : trains::fPesquisaDoisEstagios(u_, *faixa_, erro, maximo, cond12, cond34,
                                                                 prossegue);
        if (!isUnloaded() && !p.interrompida && !p.cheia) {
            achados->setValue(1);
            label("lblJogosEncontrados")->clear();
        } else if (!isUnloaded()) {
            achados->setValue(std::clamp(static_cast<int>(p.jogos.size()), 1, maximo));
            label("lblJogosEncontrados")->setText(QString::number(p.jogos.size()));
        }
        return p;
    }

    void lista(const trains::Pesquisa& p)
    {
        label("lblUniverso")->setText(QString::fromUtf8("Preenchendo a tabela:"));
        label("lblPercPesquisado")->clear();
        trains::sGuardaTabelaJDR(p, estagios_ == 2);
        mostraTabela();
    }

    // The table the core keeps (the printed report reads the same rows).
    void mostraTabela()
    {
        const auto& tabela = gTabelas.gTabelaJDR;
        QTableWidget* g = grade();
        g->setRowCount(static_cast<int>(tabela.size()));
        for (size_t i = 0; i < tabela.size(); ++i) {
            for (size_t c = 0; c < tabela[i].size(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(tabela[i][c]));
                item->setTextAlignment(Qt::AlignCenter);
                g->setItem(static_cast<int>(i), static_cast<int>(c), item);
            }
            g->setRowHeight(static_cast<int>(i), 20);  // 300 twips
        }
        larguras();
    }

    // Every data row in ascending order of one column, numbers as numbers.
    void ordena(int coluna)
    {
        if (coluna < 0 || coluna >= grade()->columnCount() || grade()->rowCount() < 2)
            return;
        trains::sOrdenaTabelaJDR(coluna);
        mostraTabela();
    }

    int estagios_;
    std::optional<trains::FaixaDentes> faixa_;
    double u_ = 0;
    bool buscando_ = false;
    bool parar_ = false;
    std::optional<Entradas> mostrada_;  // the inputs of the search whose table is shown
};

class FrmResJDR0 : public FrmResJDR {
public:
    FrmResJDR0() : FrmResJDR("frmResJDR0", 1) {}
};
class FrmResJDR1 : public FrmResJDR {
public:
    FrmResJDR1() : FrmResJDR("frmResJDR1", 2) {}
};

} // namespace

ZARV_REGISTER_WINDOW("frmResJDR0", FrmResJDR0);
ZARV_REGISTER_WINDOW("frmResJDR1", FrmResJDR1);

} // namespace zarv::ui
