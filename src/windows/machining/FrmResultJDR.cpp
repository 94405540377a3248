// frmResultJDR: the change gears of a hobbing machine: the ideal ratios of
// the division and differential trains, the axial feed (for a prime the
// division list cannot produce), the precision and the largest number of
// results; "&Processar" runs the search with its progress, "&Parar" stops it,
// and the sets found fill the two grids.
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>

#include "core/machining/ChangeGears.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/machining/ChangeGearState.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/UiEdits.h"
#include "core/workflow/NavigationHost.h"
#include "windows/framework/Grid.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/ScrollBar.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/framework/Window.h"

namespace zarv::ui {

namespace {

constexpr const char* kCabecalho[] = {"", "z1", "z2", "z3", "z4", "z1/z2 x z3/z4", "Erro de u"};
// The width each column needs: its title and the widest text it holds: the
// number of the last set at the largest maximum of results (2000), wheels
// of three-digit teeth, the ratio of the wheels (below 100) and its error
// (below 1) with nine decimals. Digits share one width in the fonts used, so
// zeros stand for any digits. Measured with the grid's own font, whatever the
// platform gives it (fitColumns). The room the grid has beyond that goes to the columns
// in the proportions of the headings as the window lays them out (the
// blanks around a title give its room), which alone would not fit.
constexpr const char* kCabecalhoLargo[] = {"         ", " z1   ", " z2   ", " z3   ", " z4   ",
                                           " z1/z2 x z3/z4    ", " Erro de u             "};
constexpr const char* kTextoMaisLargo[] = {"2000", "000", "000", "000", "000", "00.000000000", "0.000000000"};

// A ratio as its label shows it; nothing for a ratio that cannot be computed.
QString razao(double v)
{
    return std::isfinite(v) ? QString::fromStdString(num::formatMask(v, "#0.000000000")) : QString();
}

class FrmResultJDR : public Window {
public:
    FrmResultJDR() : Window("frmResultJDR")
    {
        setWindowTitle(" Jogo de rodas");
        std::vector<ControlSpec> s{
            {ControlKind::Label, "lblTituloJDR", 1, "Jogo de rodas para divisão:", 120, 100, 4000, 255},
            {ControlKind::Label, "lblTituloJDR", 0, "Jogo de rodas para diferencial:", 120, 3300, 4000, 255},
            {ControlKind::Frame, "fraRelTIdeal", -1, "u ideal", 0, 100, 2800, 900},
            {ControlKind::Label, "lblTituloUDiv", -1, "Divisão", 120, 280, 1000, 255, "fraRelTIdeal"},
            {ControlKind::Label, "lblUDiv", -1, "", 1150, 280, 1550, 255, "fraRelTIdeal"},
            {ControlKind::Label, "lblTituloUDif", -1, "Diferencial", 120, 580, 1000, 255, "fraRelTIdeal"},
            {ControlKind::Label, "lblUDif", -1, "", 1150, 580, 1550, 255, "fraRelTIdeal"},
            {ControlKind::Frame, "fraNResMax", -1, "Nº máx de resultados", 0, 1100, 2800, 900},
            {ControlKind::Label, "Label1", 2, "Divisão", 120, 280, 1000, 255, "fraNResMax"},
            {ControlKind::Label, "lblNResult", 0, "100", 2100, 280, 600, 255, "fraNResMax"},
            {ControlKind::Label, "Label1", 3, "Diferencial", 120, 580, 1000, 255, "fraNResMax"},
            {ControlKind::Label, "lblNResult", 1, "100", 2100, 580, 600, 255, "fraNResMax"},
            {ControlKind::Frame, "fraRigor", -1, "Precisão do diferencial", 0, 2100, 2800, 900},
            {ControlKind::Label, "lblRigor", -1, "5", 2100, 280, 600, 255, "fraRigor"},
            {ControlKind::Label, "lblErroMax", -1, "", 120, 580, 2600, 255, "fraRigor"},
            {ControlKind::Frame, "fraAvanco", -1, "Avanço axial (mm/rot)", 0, 3100, 2800, 1700},
            {ControlKind::Frame, "fraBarraProgresso", -1, "Calculando jogos de rodas para divisão...", 0, 4900, 2800,
             1500},
            {ControlKind::Label, "lblUniverso", -1, "", 120, 780, 1500, 255, "fraBarraProgresso"},
            {ControlKind::Label, "lblPercPesquisado", -1, "", 1700, 780, 900, 255, "fraBarraProgresso"},
            {ControlKind::Label, "lblEncontrado", -1, "", 120, 1100, 1500, 255, "fraBarraProgresso"},
            {ControlKind::Label, "lblJogosEncontrados", -1, "", 1700, 1100, 900, 255, "fraBarraProgresso"},
            {ControlKind::Label, "NotaPrecisão", -1, "Não é conveniente considerar a precisão menor que 5.", 0, 6500,
             4400, 255},
            {ControlKind::Label, "lblIncremento", -1, "", 120, 7520, 4000, 255},
            {ControlKind::Label, "lblNota", -1,
             "Nota: Dependendo da máquina, será necessário montar uma engrenagem intermediária (z5) entre z1 e z2 no "
             "diferencial..",
             120, 5900, 6000, 255},
            {ControlKind::Image, "imgDif", -1, "", 120, 6200, 3600, 1290},
            {ControlKind::Button, "cmdResultJDROk", -1, "&Processar", 0, 0, 1212, 375},
        };
        static const char* const kOpcoes[] = {"0.40", "0.56", "0.63", "0.87", "1.00", "1.16",
                                              "1.41", "1.60", "1.80", "2.50", "2.90", "4.00"};
        for (int i = 1; i <= 12; ++i)
            s.push_back({ControlKind::Option, "optAvAxial", i, kOpcoes[i - 1], 120 + 880 * ((i - 1) / 4),
                         280 + 330 * ((i - 1) % 4), 840, 280, "fraAvanco"});
        buildControls(s);
        label("lblNota")->setWordWrap(true);
        for (int i = 0; i < 2; ++i) {
            grade_[i] = newGrid(this);
            grade_[i]->setObjectName(i == 0 ? "fxgResDivJDR" : "fxgResDifJDR");
            connect(grade_[i], &QTableWidget::cellClicked, this,
                    [this, i](int, int coluna) { runHandler([this, i, coluna] { ordena(i, coluna); }); });
            barra_[i] = new QProgressBar(frame("fraBarraProgresso"));
            barra_[i]->setObjectName("bphJDR");
            setControlTwips(barra_[i], 120, 250 + 250 * i, 2560, 200);
            barra_[i]->setTextVisible(false);
        }
        auto rolagem = [this](const char* quadro, int top, int minimo, int maximo) {
            auto* b = newScrollBar(Qt::Horizontal, frame(quadro));
            b->setRange(minimo, maximo);
            setControlTwips(b, 1150, top, 900, 240);
            return b;
        };
        nMaxDiv_ = rolagem("fraNResMax", 280, 10, 2000);
        nMaxDif_ = rolagem("fraNResMax", 580, 10, 2000);
        rigor_ = rolagem("fraRigor", 280, 1, 9);
        nMaxDiv_->setObjectName("brhNMaxResDiv");
        nMaxDif_->setObjectName("brhNMaxResDif");
        rigor_->setObjectName("brhRigorDif");
        nMaxDiv_->setValue(100);
        nMaxDif_->setValue(100);
        rigor_->setValue(5);
        connect(nMaxDiv_, &QScrollBar::valueChanged, this, [this](int v) {
            label("lblNResult", 0)->setText(QString::number(v));
            limpaGrades();
        });
        connect(nMaxDif_, &QScrollBar::valueChanged, this, [this](int v) {
            label("lblNResult", 1)->setText(QString::number(v));
            limpaGrades();
        });
        connect(rigor_, &QScrollBar::valueChanged, this, [this](int) {
            mostraRigor();
            limpaGrades();
        });
        for (int i = 1; i <= 12; ++i)
            onClick(option("optAvAxial", i), [this] {
                machining::sCliqueOpcaoAvanco();
                button("cmdResultJDROk")->setText("&Processar");
            });
        onClick(button("cmdResultJDROk"), [this] { processa(); });
        parar_ = true;
    }

    QTableWidget* grade(int i) const { return grade_[i]; }

protected:
    void onLoad() override
    {
        const auto& lay = gLayoutJan;
        setTwipsGeometry(40, 50, lay.gLarguraJanelas, lay.gAlturaJanelas - 10);
        const int inner = widthTwips();
        QPushButton* ok = button("cmdResultJDROk");
        setControlTwips(ok, inner - 1212 - 100, lay.gPosicaoBotoes, 1212, 375);
        for (const char* f : {"fraNResMax", "fraRigor", "fraRelTIdeal", "fraAvanco", "fraBarraProgresso"}) {
            QGroupBox* q = frame(f);
            setControlTwips(q, inner - 100 - 2800, q->y() * 15, 2800, q->height() * 15);
        }
        QLabel* nota = label("NotaPrecisão");
        setControlTwips(nota, inner - 100 - 4400, lay.gPosicaoBotoes - 300, 4400, 255);
        const int largura = inner - 2800 - 340;
        setControlTwips(grade_[0], 120, 380, largura, 2800);
        setControlTwips(grade_[1], 120, 3580, largura, 2200);
        limpaGrades();
        frame("fraBarraProgresso")->hide();
        label("lblNota")->hide();
        label("imgDif")->hide();
    }

    void onActivate() override
    {
        // The sets of a search over the data and settings in hand stay: the
        // area activates the window again when a window opened over it
        // closes (the report window after a print), and the sets, the ideal
        // ratios of the run and Save stand as the search left them. Any other
        // activation starts afresh.
        if (mostrada_ && *mostrada_ == entradas())
            return;
        workflow::sHabilitaSalvar();
        label("lblUDif")->hide();
        auto& j = gDadosJogo;
        auto& t = gTrocaRodas;
        if (j.gOpcaoAvancoAxial == 0 || j.gOpcaoAvancoAxial > 12)
            j.gOpcaoAvancoAxial = 7;
        option("optAvAxial", j.gOpcaoAvancoAxial)->setChecked(true);
        const bool semDiferencial = j.gPrimoDisponivel == 1 && gGeo.gAnguloHelice == 0;
        for (QWidget* w : std::initializer_list<QWidget*>{grade_[1], label("lblTituloJDR", 0), label("Label1", 3),
                                                          nMaxDif_, label("lblNResult", 1), frame("fraRigor")})
            w->setVisible(!semDiferencial);
        if (semDiferencial)
            setControlTwips(grade_[0], 120, 380, grade_[0]->width() * 15, 5100);
        machining::sAtivacaoJogoRodas();
        frame("fraAvanco")->setVisible(j.gPrimoDisponivel == 0);
        defineRolagem(nMaxDiv_, 328, 100);
        defineRolagem(nMaxDif_, 334, 100);
        defineRolagem(rigor_, 333, 5);
        mostraRigor();
        label("lblEncontrado")->clear();
        label("lblUniverso")->clear();
        frame("fraBarraProgresso")->setTitle("");
        limpaGrades();
        label("lblUDiv")->setText(razao(t.gUIdealDiv));
        label("lblUDif")->setText(razao(t.gUIdealDif));
        if (gEstado.gSemAvisos == -1 && !rodando_)
            QMetaObject::invokeMethod(this, [this] { runHandler([this] { processaAberto(); }); }, Qt::QueuedConnection);
    }

    bool onKeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (key == Qt::Key_F4) {
            workflow::sFocaCaixaDados();
            return true;
        }
        // Enter or Space sorts by the column of the current cell, as a click on it.
        for (int i = 0; i < 2; ++i)
            if (const auto celula = keyClickedCell(grade_[i], key, mods)) {
                ordena(i, celula->second);
                return true;
            }
        return Window::onKeyDown(key, mods);
    }

    void onUnload() override { parar_ = true; }

private:
    void defineRolagem(QScrollBar* b, int slot, int padrao)
    {
        const std::string& s = gDadosProjeto[static_cast<std::size_t>(slot)];
        const auto v = s.empty() ? std::optional<int>(padrao)
                                 : num::wholeInRange<int>(num::parseNumber(s), b->minimum(), b->maximum());
        b->setValue(v.value_or(padrao));
        emit b->valueChanged(b->value());
    }

    void mostraRigor()
    {
        const int n = rigor_->value();
        label("lblRigor")->setText(QString::number(n));
        label("lblErroMax")->setText("Erro <" + QString::fromStdString(num::generalText(std::pow(10.0, -n))) + "mm");
        label("NotaPrecisão")->setVisible(n < 5);
    }

    // What the search reads of the steps and of the settings the activation
    // takes back from the record.
    struct Entradas {
        std::string maquina;
        double cteDivisao, cteDiferencial, z, beta, mn;
        int entradas, maoHob, maoHelice, primo, sistema;
        std::string nMaxDiv, rigor, nMaxDif, avanco;
        bool operator==(const Entradas&) const = default;
    };
    static Entradas entradas()
    {
        const auto& j = gDadosJogo;
        const auto& g = gGeo;
        const auto& f = gPerfilRef;
        return {j.gCodMaquina,         j.gCteDivisao,       j.gCteDiferencial,   g.gNumDentes1,
                g.gAnguloHelice,       g.gModuloNormal,     f.gEntradasFerramenta, f.gDirecaoHob,
                g.gDirecaoHelice,      j.gPrimoDisponivel,  j.gSistemaCorte,     gDadosProjeto[328],
                gDadosProjeto[333],    gDadosProjeto[334],  gDadosProjeto[410]};
    }

    void limpaGrades()
    {
        mostrada_.reset();
        machining::sLimpaTabelas();
        for (QTableWidget* g : grade_) {
            g->clear();
            g->setRowCount(0);
            g->setColumnCount(7);
            QStringList h;
            for (const char* c : kCabecalho)
                h << QString::fromUtf8(c);
            g->setHorizontalHeaderLabels(h);
            larguraColunas(g);
        }
    }

    // Each column as wide as its title and its widest text need; the
    // visible width left over shared out in the proportions of the laid-out
    // headings.
    static void larguraColunas(QTableWidget* g)
    {
        QStringList largos, proporcoes;
        for (int c = 0; c < 7; ++c) {
            largos << QString::fromUtf8(kTextoMaisLargo[c]);
            proporcoes << QString::fromUtf8(kCabecalhoLargo[c]);
        }
        fitColumns(g, largos, proporcoes);
    }

    static QTableWidgetItem* numero(double v, const QString& texto)
    {
        auto* it = new QTableWidgetItem;
        it->setData(Qt::DisplayRole, texto);
        it->setData(Qt::UserRole, v);
        it->setTextAlignment(Qt::AlignCenter);
        return it;
    }

    // A table the core keeps (the printed report reads the same rows).
    void mostra(int i)
    {
        const auto& tabela = i == 0 ? gTabelas.gTabelaDiv : gTabelas.gTabelaDif;
        QTableWidget* g = grade_[i];
        g->setSortingEnabled(false);
        g->setRowCount(static_cast<int>(tabela.size()));
        for (size_t r = 0; r < tabela.size(); ++r)
            for (size_t c = 0; c < tabela[r].size(); ++c) {
                auto* it = new QTableWidgetItem(QString::fromStdString(tabela[r][c]));
                it->setTextAlignment(Qt::AlignCenter);
                g->setItem(static_cast<int>(r), static_cast<int>(c), it);
            }
    }

    // A click on a column: the rows in ascending order of it, numbers as numbers.
    void ordena(int i, int coluna)
    {
        if (coluna < 0 || coluna >= grade_[i]->columnCount() || grade_[i]->rowCount() < 2)
            return;
        machining::sOrdenaTabela(i == 0, coluna);
        mostra(i);
    }

    // Every end of a run leaves the window ready for the next one.
    void ocioso()
    {
        rodando_ = false;
        parar_ = true;
        button("cmdResultJDROk")->setText("&Processar");
        frame("fraNResMax")->setEnabled(true);
        frame("fraRigor")->setEnabled(true);
        frame("fraAvanco")->setEnabled(true);
        for (QProgressBar* b : barra_)
            b->setValue(b->minimum());
        for (const char* l : {"lblPercPesquisado", "lblJogosEncontrados", "lblEncontrado", "lblUniverso"})
            label(l)->clear();
        frame("fraBarraProgresso")->setTitle("");
        frame("fraBarraProgresso")->hide();
    }

    void mensagem(machining::FimExecucao fim, int opcao = 0)
    {
        using F = machining::FimExecucao;
        const bool erro = fim == F::DivisaoInsuficiente || fim == F::DiferencialInsuficiente;
        platform::msgBox(machining::fMensagemExecucao(fim, opcao), erro ? "Erro" : "Zarvell4 Info",
                         erro ? platform::Icon::Warning : platform::Icon::Information, platform::Buttons::Ok);
    }

    // The search an opened file runs by itself belongs to the Open: what it
    // writes of the record (its limits and feed) is no entry of the user's.
    void processaAberto()
    {
        const bool guardado = !workflow::fEntradasAlteradas();
        processa();
        if (guardado && janelaViva())
            workflow::sGuardaEntradas();
    }

    void processa()
    {
        if (rodando_) {
            parar_ = true;  // "&Parar": the search notices it at its next yield
            return;
        }
        using F = machining::FimExecucao;
        for (;;) {
            machining::ParametrosExecucao p;
            p.maxDivisao = nMaxDiv_->value();
            p.maxDiferencial = nMaxDif_->value();
            p.rigor = rigor_->value();
            p.opcaoAvanco = 13;
            for (int i = 1; i <= 12; ++i)
                if (option("optAvAxial", i)->isChecked())
                    p.opcaoAvanco = i;
            const auto& j = gDadosJogo;
            auto& t = gTrocaRodas;
            const machining::BaseMaquinas base = machining::BaseMaquinas::programa();
            const auto qDiv = base.fQuantidades(j.gCodMaquina, machining::Trem::Divisao, j.gZMinDiv, j.gZMaxDiv);
            const auto qDif = base.fQuantidades(j.gCodMaquina, machining::Trem::Diferencial, j.gZMinDif, j.gZMaxDif);
            rodando_ = true;
            parar_ = false;
            button("cmdResultJDROk")->setText("&Parar");
            frame("fraNResMax")->setEnabled(false);
            frame("fraRigor")->setEnabled(false);
            frame("fraAvanco")->setEnabled(false);
            frame("fraBarraProgresso")->show();
            frame("fraBarraProgresso")->setTitle(QString::fromUtf8("Calculando jogo de rodas para divisão..."));
            limpaGrades();
            label("lblJogosEncontrados")->setText("0");
            label("lblEncontrado")->setText("Jogos encontrados:");
            label("lblUniverso")->setText("% pesquisado:");
            machining::ControlePesquisa c;
            c.parar = &parar_;
            ritmo_.restart();
            c.inicio = [this](int zmin, int zmax, int maxJogos) {
                barra_[0]->setRange(zmin, zmax);
                barra_[1]->setRange(1, maxJogos + 1);
            };
            c.passo = [this](int z1, int zmin, int zmax) {
                if (!ritmo_.due())
                    return;
                barra_[0]->setRange(zmin, zmax);
                barra_[0]->setValue(z1);
                const double pct = zmax > zmin ? 100.0 * (z1 - zmin) / (zmax - zmin) : 100.0;
                label("lblPercPesquisado")->setText(QString::fromStdString(num::formatMask(pct, "##0")));
                QCoreApplication::processEvents();
            };
            // While the search pairs its wheels, nothing is searched yet: the
            // bar stays at its start, and "&Parar" is heard.
            c.preparo = [this](int64_t, int64_t) {
                if (!ritmo_.due())
                    return;
                barra_[0]->setValue(barra_[0]->minimum());
                label("lblPercPesquisado")->setText("0");
                QCoreApplication::processEvents();
            };
            ritmoAchados_.restart();
            c.encontrado = [this](int n) {
                if (!ritmoAchados_.due())
                    return;
                barra_[1]->setValue(n);
                label("lblJogosEncontrados")->setText(QString::number(n));
            };
            c.legenda = [this](const std::string& t) { frame("fraBarraProgresso")->setTitle(QString::fromStdString(t)); };
            const machining::ExecucaoJogos r = machining::sExecutaJogoRodas(p, qDiv, qDif, c);
            if (!janelaViva())
                return;
            label("lblUDiv")->setText(razao(t.gUIdealDiv));
            if (j.gPrimoDisponivel == 0 && t.gIncrementoZ != 0)
                label("lblIncremento")->setText(QString::fromStdString(
                    "Incremento em z = " + num::formatMask(t.gIncrementoZ, "#0.000000")));
            machining::sGuardaTabelas(r);
            mostra(0);
            if (r.diferencialExecutado) {
                label("lblUDif")->setText(razao(t.gUIdealDif));
                label("lblUDif")->show();
                const bool negativo = j.gPrimoDisponivel == 0 && t.gUIdealDif < 0;
                // The note of the intermediate wheel needs its lines between the
                // differential grid and the picture: the grid gives them room.
                const int largura = grade_[1]->width() * 15;
                setControlTwips(grade_[1], 120, 3580, largura, negativo ? 1800 : 2200);
                setControlTwips(label("lblNota"), 120, 5420, largura, 750);
                label("lblNota")->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                label("lblNota")->setVisible(negativo);
                label("imgDif")->setVisible(negativo);
                label("imgDif")->setPixmap(negativo ? QPixmap(QString::fromStdString(gPastas.gPastaImagens +
                                                                                     "/Arranjo1_Dif_i.bmp"))
                                                    : QPixmap());
                mostra(1);
            }
            ocioso();
            mostrada_ = entradas();
            // The gear-train data box: every step may be reopened.
            workflow::UiEdits e;
            for (int b = 0; b <= 5; ++b)
                e.enabled("frmJDR3", "cmdJDRAltera", b, true);
            workflow::applyEdits(e);
            switch (r.fim) {
            case F::Concluida:
            case F::Parada: return;
            case F::OfereceAvancoMaior: {
                const int i = j.gOpcaoAvancoAxial;
                const auto resposta =
                    platform::msgBox(machining::fMensagemExecucao(r.fim, i), "Atenção", platform::Icon::Warning,
                                     platform::Buttons::YesNo);
                if (resposta == platform::Answer::Yes && i < 12) {
                    option("optAvAxial", i + 1)->click();
                    continue;
                }
                limpaGrades();
                return;
            }
            default: mensagem(r.fim); return;
            }
        }
    }

    bool janelaViva() const { return WindowRegistry::instance().find("frmResultJDR") == this; }

    QTableWidget* grade_[2] = {nullptr, nullptr};
    QProgressBar* barra_[2] = {nullptr, nullptr};
    QScrollBar* nMaxDiv_ = nullptr;
    QScrollBar* nMaxDif_ = nullptr;
    QScrollBar* rigor_ = nullptr;
    std::atomic<bool> parar_{true};
    ProgressPace ritmo_, ritmoAchados_;
    bool rodando_ = false;
    std::optional<Entradas> mostrada_;  // the inputs of the search whose sets are shown
};

} // namespace

ZARV_REGISTER_WINDOW("frmResultJDR", FrmResultJDR);

} // namespace zarv::ui
