// What a user does after a result, explored for generated cases and sample
// files: each case of a module's step scripts walked as the round-trip
// generator walks it (tests/support/GeneratorWalk.h, the same seeds), saved,
// and opened through the toolbar's Open in a program started afresh; each
// valid sample file of the fuzz corpus opened the same way. At the result,
// every window shown is looked at, each tab of the result selector clicked,
// and in every result window each button, option and check box pressed
// once, each grid sorted by each of its columns, the windows they open
// (modal or not) explored the same way, three deep, and closed again; then
// the toolbar's report window. The windows and controls come from what the
// program shows, never from a hand list. A click that leaves the look (it
// asks for an entry, takes a window of the result away, or changes the
// project's data without opening a window) ends the pass: the file is
// opened afresh and explored without it, so the last pass only looked.
//
// Each action runs under a watchdog: one that does not return within
// kPrazoAcaoMs ends the run, naming the case, the window and the control.
// Oracles, none taken from the code under test: no "nan", "inf" or number
// left empty in any text shown; no label or button caption cut (Qt's
// measure of the text in the control's own font); looking changes nothing
// (the printed sheet, the file on the disk, "Salvar"'s, the report's button
// and the file's changed state as after the Open; each click's effect on
// them named by its control; a window opened or a tab changes neither the
// project's data nor the printed sheet); every click does something
// visible (a text, a control's state, a picture, a window or a file dialog
// opened or closed) or a message says why not.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "core/workflow/Routers.h"
#include "support/GeneratorWalk.h"
#include "support/StepScripts.h"
#include "support/ValidSeeds.h"
#include "windows/ClippedTexts.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"
#include "windows/report/ReportPdf.h"
#include "windows/workflow/DataBoxWindow.h"
#include "windows/workflow/InputDialog.h"

using namespace zarv;
namespace fs = std::filesystem;
namespace rt = zarv::test::roteiros;

namespace {

// How long one click, key or opening may take on a machine loaded by a
// build before the explorer counts it as hung.
constexpr int kPrazoAcaoMs = 60000;

// The watchdog: a thread that ends the process, naming the action, when an
// action armed does not return in time (a hang in the event loop's thread
// cannot be failed from inside it).
class Vigia {
public:
    Vigia()
        : fio_([this] {
              std::unique_lock<std::mutex> l(m_);
              while (!fim_) {
                  if (!armado_) {
                      cv_.wait(l);
                      continue;
                  }
                  const auto prazo = prazo_;
                  if (cv_.wait_until(l, prazo) == std::cv_status::timeout && armado_ && prazo_ == prazo) {
                      std::fprintf(stderr, "FAIL!  : AfterTheResult: %s did not return within %d s\n", onde_.c_str(),
                                   kPrazoAcaoMs / 1000);
                      std::fflush(stderr);
                      std::_Exit(1);
                  }
              }
          })
    {
    }
    ~Vigia()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            fim_ = true;
        }
        cv_.notify_all();
        fio_.join();
    }
    // Armed for one action; the previous armed action (an outer one) comes
    // back when this one returns.
    void arma(const std::string& onde)
    {
        std::lock_guard<std::mutex> l(m_);
        pilha_.push_back(onde_);
        onde_ = onde;
        armado_ = true;
        prazo_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPrazoAcaoMs);
        cv_.notify_all();
    }
    void desarma()
    {
        std::lock_guard<std::mutex> l(m_);
        onde_ = pilha_.empty() ? std::string() : pilha_.back();
        if (!pilha_.empty())
            pilha_.pop_back();
        armado_ = !pilha_.empty();
        prazo_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPrazoAcaoMs);
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::string onde_;
    std::vector<std::string> pilha_;
    std::chrono::steady_clock::time_point prazo_{};
    bool armado_ = false;
    bool fim_ = false;
    std::thread fio_;
};

Vigia& vigia()
{
    static Vigia v;
    return v;
}

// An action run under the watchdog.
template <class F>
void sobVigia(const QString& onde, F acao)
{
    vigia().arma(onde.toStdString());
    acao();
    vigia().desarma();
}

// A number the program could not write: "nan" (any case, as C++ or Qt write
// it), "inf" where a value stands (at the start of the text or signed: "inf"
// after a notation is its "inferior"), or a value field that holds only a
// point or an exponent.
bool numeroEstragado(const QString& t)
{
    static const QRegularExpression naoFinito(
        R"((^\s*[-+]?|[-+]|(?<![\p{L}\d]))(nan|1\.#inf|1\.#ind|1\.#qnan)(?![\p{L}\d.])|(^\s*[-+]?|[-+])(inf|infinity)(?![\p{L}\d.]))",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression soSinal(R"(^\s*[-+]?[.,]\s*$|^\s*[-+]?[.,]?[eE][-+]\d*\s*$)");
    return naoFinito.match(t).hasMatch() || soSinal.match(t).hasMatch();
}

// What the explorer found: each finding once, with the first case that
// shows it; what it looked at, for the summary.
struct Achados {
    QString caso;
    std::map<QString, QString> faltas;  // finding -> first case
    std::set<QString> janelas, controles;
    int casos = 0, semResultado = 0;

    void falta(const QString& o)
    {
        faltas.emplace(o, caso);
    }
};

Achados* gAchados = nullptr;
test::RealProjectWindows* gEnv = nullptr;

bool fechaLegenda(const QString& legenda)
{
    static const QRegularExpression fecha(R"(^(ok|fechar|sair|cancel|voltar|retorna|aplica|aceita|confirma))",
                                          QRegularExpression::CaseInsensitiveOption);
    QString l = legenda;
    l.remove('&');
    return fecha.match(l.trimmed()).hasMatch();
}

bool cancelaLegenda(const QString& legenda)
{
    QString l = legenda;
    l.remove('&');
    return l.trimmed().startsWith("Cancel", Qt::CaseInsensitive) || l.trimmed().startsWith("Fechar", Qt::CaseInsensitive) ||
           l.trimmed().startsWith("Sair", Qt::CaseInsensitive) || l.trimmed().startsWith("Voltar", Qt::CaseInsensitive);
}

// The name of a window as the findings say it.
QString nomeJanela(QWidget* w)
{
    if (auto* j = qobject_cast<ui::Window*>(w))
        return j->windowName();
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* j = qobject_cast<ui::Window*>(p))
            return j->windowName();
    return w ? QString(w->metaObject()->className()) + " " + w->objectName() : QString("?");
}

// A control named for a finding: its name, index among its siblings of
// that name, and caption.
QString nomeControle(QWidget* c)
{
    QString n = c->objectName();
    if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty())
        n += " \"" + b->text() + "\"";
    return n;
}

// The texts and cut captions of a window shown.
void olhaJanela(ui::Window* w)
{
    if (!w || !w->isVisible())
        return;
    const QString nome = w->windowName();
    const QByteArray b = nome.toLatin1();
    gAchados->janelas.insert(nome);
    for (const QString& t : test::textosVistos(b.constData()))
        if (numeroEstragado(t.section('=', 1)) || (t.contains("|") && [&] {
                for (const QString& celula : t.section('=', 1).split(QRegularExpression("[|/]")))
                    if (numeroEstragado(celula))
                        return true;
                return false;
            }()))
            gAchados->falta(QString("%1: número estragado: %2").arg(nome, t));
    for (const QString& t : test::textosCortados(b.constData()) + test::textosQuebradosCortados(b.constData()))
        gAchados->falta(QString("%1: texto cortado: %2").arg(nome, t));
    for (const QString& t : test::botoesCortados(b.constData()))
        gAchados->falta(QString("%1: legenda cortada: %2").arg(nome, t));
}

// The windows a user explores at a result: every shown window of the
// program but the main one, the input dialogs and the data boxes (their
// buttons are entries, not looks).
QStringList janelasDeResultado()
{
    QStringList l;
    auto& r = ui::WindowRegistry::instance();
    QStringList nomes = r.loadedNames();
    nomes.sort();
    for (const QString& n : nomes) {
        ui::Window* w = r.find(n);
        if (!w || !w->isVisible() || dynamic_cast<ui::InputDialog*>(w) || dynamic_cast<ui::DataBoxWindow*>(w))
            continue;
        l << n;
    }
    return l;
}

QStringList mostradas()
{
    QStringList l;
    auto& r = ui::WindowRegistry::instance();
    for (const QString& n : r.loadedNames())
        if (ui::Window* w = r.find(n); w && w->isVisible())
            l << n;
    l.sort();
    return l;
}

// What the screen shows, for "the click did something": every shown
// window's texts and control states, and its picture.
struct Tela {
    QStringList janelas, textos;
    std::vector<QImage> imagens;
    bool operator==(const Tela& o) const { return janelas == o.janelas && textos == o.textos && imagens == o.imagens; }
};

Tela tela()
{
    Tela t;
    t.janelas = mostradas();
    t.textos = test::textosDasJanelasMostradas() + test::estadosDasJanelasMostradas();
    for (const QString& n : t.janelas)
        if (ui::Window* w = ui::WindowRegistry::instance().find(n))
            t.imagens.push_back(w->grab().toImage());
    return t;
}

void exploraJanela(QString nome, int profundidade);

// How deep the explorer follows windows opened from windows opened: deeper
// ones are closed unexplored.
constexpr int kProfundidadeMax = 3;

// The windows shown at the result (the program's own: the explorer never
// closes them), the controls that left the result in this case (a click
// that puts back an entry of the data: skipped when the file is opened
// again) and whether the pass in hand left it.
QStringList gDoResultado;
ui::MainWindow* gPrincipal = nullptr;
std::set<QString> gDeixam;
bool gSaiu = false;

// A window a click opened, explored (while not too deep) and closed again:
// by its cancelling button where it has one, else hidden.
void fechaAberta(QString nome, int profundidade)
{
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    if (!w || !w->isVisible() || gDoResultado.contains(nome))
        return;
    if (profundidade <= kProfundidadeMax)
        exploraJanela(nome, profundidade);
    if (gSaiu)
        return;
    w = ui::WindowRegistry::instance().find(nome);
    if (!w || !w->isVisible())
        return;
    QAbstractButton* fecha = nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(w) && b->isEnabled() && cancelaLegenda(b->text()))
            fecha = b;
    if (!fecha)
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w) && b->isEnabled() && fechaLegenda(b->text()))
                fecha = b;
    if (fecha) {
        sobVigia(nome + " " + nomeControle(fecha), [&] {
            test::clica(fecha);
            test::esvazia();
        });
    }
    if (ui::Window* x = ui::WindowRegistry::instance().find(nome); x && x->isVisible())
        ui::WindowRegistry::instance().hide(nome);
    test::esvazia();
}

// One control of a window pressed once under the watchdog: a modal window it
// opens is explored and closed while it is open; a window it shows is
// explored and closed after; an option or a check box is put back as it was.
// The states a look must leave as they were: "Salvar", the report's button
// and the file's changed state.
QString estadoDoArquivo()
{
    if (!gPrincipal)
        return {};
    return QString("Salvar %1, impressão %2, alterado %3")
        .arg(gPrincipal->toolbarAction(app::kBotaoSalva)->isEnabled() ? "ligado" : "desligado",
             gPrincipal->toolbarAction(app::kBotaoPrint)->isEnabled() ? "ligada" : "desligada",
             app::fTrabalhoNaoSalvo() ? "sim" : "não");
}

// The project's slots a look changed: "slot: before -> after".
QString slotsMudados(const RegistroProjeto& antes)
{
    QStringList l;
    for (std::size_t i = 0; i < antes.size(); ++i)
        if (antes[i] != gDadosProjeto[i])
            l << QString("%1: \"%2\" -> \"%3\"")
                     .arg(i)
                     .arg(QString::fromStdString(std::string(antes[i])), QString::fromStdString(std::string(gDadosProjeto[i])));
    return l.join(", ");
}

// False when the control is one that leaves the look (not pressed).
bool aciona(QString janela, QWidget* controle, int profundidade, const std::function<void()>& acao)
{
    const QString chave = janela + " " + controle->objectName();
    if (gSaiu || gDeixam.count(chave))
        return false;
    // The control may go with its window: what is needed of it, taken now.
    const QString nomeDele = nomeControle(controle);
    const QString onde = QString("%1 (%2) %3").arg(gAchados->caso, janela, nomeDele);
    gAchados->controles.insert(janela + " " + controle->objectName());
    const Tela antes = tela();
    const QString estado = estadoDoArquivo();
    const RegistroProjeto dados = gDadosProjeto;
    const std::vector<std::string> folha = test::modulos::relatorio();
    const std::size_t mensagens = gEnv->messages->shown.size();
    const std::size_t dialogos = gEnv->files->requests.size();
    QStringList modais;
    QWidget* jaModal = QApplication::activeModalWidget();  // the window explored, when modal
    QTimer olhar;
    olhar.setInterval(20);
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == jaModal)
            return;
        olhar.stop();
        // A window of the main window's area is modal through its frame.
        auto* w = qobject_cast<ui::Window*>(m);
        if (!w)
            w = m->findChild<ui::Window*>();
        const QString n = w ? w->windowName() : nomeJanela(m);
        modais << n;
        if (w)
            fechaAberta(n, profundidade + 1);
        for (int i = 0; i < 10 && QApplication::activeModalWidget() == m; ++i)
            m->hide();
        olhar.start();
    });
    olhar.start();
    sobVigia(onde, [&] {
        acao();
        test::esvazia();
        // A window the click shows from a timer of its own, shown too.
        QCoreApplication::processEvents();
        test::esperaJanelas();
        test::esvazia();
    });
    olhar.stop();
    // A click that asks for an entry of the data, takes away a window of the
    // result, or changes the project's data without opening a window (an
    // entry: a choice the file keeps, the standard values put back), left
    // the look: the case is opened again without it. A window opened that
    // changes the data is a finding: opening a window changes nothing.
    const bool dadosMudam = gDadosProjeto != dados;
    bool saiu = dadosMudam && modais.isEmpty() && mostradas() == antes.janelas;
    for (const QString& n : mostradas())
        if (!antes.janelas.contains(n) && !modais.contains(n)) {
            ui::Window* w = ui::WindowRegistry::instance().find(n);
            if (dynamic_cast<ui::InputDialog*>(w) || dynamic_cast<ui::DataBoxWindow*>(w))
                saiu = true;
            modais << n;
        }
    for (const QString& n : gDoResultado)
        if (antes.janelas.contains(n) && !mostradas().contains(n))
            saiu = true;
    if (dadosMudam && !saiu)
        gAchados->falta(QString("%1 %2: abrir %3 muda os dados do projeto (%4)")
                            .arg(janela, nomeDele, mostradas().join(' '), slotsMudados(dados)));
    // Opening a window changes nothing: the printed sheet stays (a view's
    // own buttons may change the figure the sheet prints, as shown). The
    // report window opened for a page of its own (a diagram's) prints that
    // page while it is open: the sheet is compared once it is closed, by the
    // click that opened it (its own buttons print that page).
    const QString relatorio = "frmSelecPrintCCC";
    const bool impressaoPropria = modais.contains(relatorio) || janela == relatorio;
    auto comparaFolha = [&](const char* como) {
        if (const QStringList d = test::diferencas(folha, test::modulos::relatorio()); !d.isEmpty())
            gAchados->falta(QString("%1 %2: %3 %4 muda a folha: %5")
                                .arg(janela, nomeDele, como, modais.join(' '), d.mid(0, 3).join(" ; ")));
    };
    if (!saiu && !gSaiu && !modais.isEmpty() && !impressaoPropria)
        comparaFolha("abrir");
    if (!saiu && !gSaiu && estadoDoArquivo() != estado)
        gAchados->falta(QString("%1 %2: olhar muda o arquivo: %3 passa a %4")
                            .arg(janela, nomeDele, estado, estadoDoArquivo()));
    if (saiu || gSaiu) {
        gDeixam.insert(chave);
        gSaiu = true;
        return true;
    }
    for (const QString& n : mostradas())
        if (!antes.janelas.contains(n) && modais.contains(n) && !gSaiu)
            fechaAberta(n, profundidade + 1);
    if (gSaiu)
        return true;
    if (impressaoPropria && janela != relatorio)
        comparaFolha("abrir e fechar");
    if (modais.isEmpty() && tela() == antes && gEnv->messages->shown.size() == mensagens &&
        gEnv->files->requests.size() == dialogos)
        gAchados->falta(QString("%1 %2: o clique não muda nada visível nem diz por quê")
                            .arg(janela, nomeDele));
    return true;
}

void exploraJanela(QString nome, int profundidade)
{
    ui::Window* w = ui::WindowRegistry::instance().find(nome);
    if (!w || !w->isVisible())
        return;
    olhaJanela(w);
    // The controls in the table's order, but those that leave the window or
    // take its values (OK, apply, cancel, close): they end a look rather
    // than make one (fechaAberta closes a window opened by a click).
    QList<QPointer<QAbstractButton>> botoes, fecham;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->objectName().isEmpty() || !b->isVisibleTo(w) || !b->isEnabled())
            continue;
        if (qobject_cast<QRadioButton*>(b) && b->isChecked())
            continue;
        (fechaLegenda(b->text()) ? fecham : botoes) << b;
    }
    for (const QPointer<QAbstractButton>& b : botoes) {
        ui::Window* j = ui::WindowRegistry::instance().find(nome);
        if (!b || !j || !j->isVisible() || !b->isVisibleTo(j) || !b->isEnabled())
            continue;
        QRadioButton* antes = nullptr;
        const QString estado = estadoDoArquivo();
        if (auto* o = qobject_cast<QRadioButton*>(b.data()))
            for (QRadioButton* irma : o->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (irma->isChecked())
                    antes = irma;
        const bool premido = aciona(nome, b, profundidade, [&] { test::clica(b); });
        if (QTest::currentTestFailed() || gSaiu)
            return;
        if (!premido)
            continue;
        // Put back: the option chosen before, the check box as it was.
        if (antes && b && ui::WindowRegistry::instance().find(nome) && antes->isVisible() && antes->isEnabled() &&
            !antes->isChecked())
            sobVigia(nome + " " + antes->objectName(), [&] {
                test::clica(antes);
                test::esvazia();
            });
        else if (auto* c = qobject_cast<QCheckBox*>(b.data()); c && c->isVisible() && c->isEnabled())
            sobVigia(nome + " " + c->objectName(), [&] {
                test::clica(c);
                test::esvazia();
            });
        if (b && estadoDoArquivo() != estado)
            gAchados->falta(QString("%1 %2 e de volta: olhar muda o arquivo: %3 passa a %4")
                                .arg(nome, nomeControle(b), estado, estadoDoArquivo()));
    }
    // Each grid sorted by each of its columns: a click on the heading.
    w = ui::WindowRegistry::instance().find(nome);
    QList<QPointer<QTableWidget>> grades;
    for (QTableWidget* g : w && w->isVisible() ? w->findChildren<QTableWidget*>() : QList<QTableWidget*>{})
        grades << g;
    // The rows of a grid as they stand, top to bottom.
    auto ordem = [](QTableWidget* g) {
        QStringList linhas;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList celulas;
            for (int k = 0; k < g->columnCount(); ++k)
                celulas << (g->item(r, k) ? g->item(r, k)->text() : QString());
            linhas << celulas.join('|');
        }
        return linhas;
    };
    for (const QPointer<QTableWidget>& g : grades) {
        w = ui::WindowRegistry::instance().find(nome);
        if (!g || !w || !w->isVisible() || !g->isVisibleTo(w) || !g->horizontalHeader()->isVisible() || g->rowCount() < 2)
            continue;
        QHeaderView* h = g->horizontalHeader();
        const QStringList antes = ordem(g);
        QPointer<QTableWidget> grade = g;
        // A click on heading k (false when the heading cannot be clicked).
        auto clicaColuna = [&](int k) {
            if (h->isSectionHidden(k) || h->sectionSize(k) < 4)
                return false;
            g->scrollToItem(g->item(0, k) ? g->item(0, k) : g->currentItem());
            const QPoint p(h->sectionViewportPosition(k) + h->sectionSize(k) / 2, h->height() / 2);
            if (p.x() < 0 || p.x() >= h->viewport()->width())
                return false;
            sobVigia(QString("%1 (%2) %3 coluna %4").arg(gAchados->caso, nome, g->objectName()).arg(k), [&] {
                test::clica(h->viewport(), p);
                test::esvazia();
            });
            return true;
        };
        for (int k = 0; k < g->columnCount(); ++k) {
            if (!clicaColuna(k))
                continue;
            gAchados->controles.insert(nome + " " + g->objectName() + " coluna " + QString::number(k));
            if (!grade || gSaiu)
                return;
            olhaJanela(ui::WindowRegistry::instance().find(nome));
        }
        // The user sorted the grid, and the sheet prints the grid as it is
        // sorted: the look puts the rows back in the order they came in,
        // by the heading that gives it (each heading clicked at most twice),
        // so that what the look leaves is compared with what was there.
        for (int k = 0; grade && !gSaiu && ordem(g) != antes && k < g->columnCount(); ++k)
            for (int vez = 0; vez < 2 && grade && !gSaiu && ordem(g) != antes; ++vez)
                if (!clicaColuna(k))
                    break;
        if (!grade || gSaiu)
            return;
    }
}

// Every window of the result explored, then each tab of the result
// selector clicked and the windows it shows explored; the tab chosen before
// chosen again.
void exploraResultado()
{
    QSet<QString> exploradas;
    auto explora = [&] {
        for (const QString& n : janelasDeResultado()) {
            olhaJanela(ui::WindowRegistry::instance().find(n));
            if (n == "frmSelecaoRes" || exploradas.contains(n))
                continue;
            exploradas.insert(n);
            exploraJanela(n, 0);
            if (QTest::currentTestFailed() || gSaiu)
                return;
        }
    };
    explora();
    ui::Window* s = test::janela("frmSelecaoRes");
    if (!s || !s->isVisible())
        return;
    QPointer<QRadioButton> escolhida;
    QList<QPointer<QRadioButton>> abas;
    for (QRadioButton* o : s->findChildren<QRadioButton*>()) {
        if (o->isChecked())
            escolhida = o;
        if (o->isVisibleTo(s) && o->isEnabled())
            abas << o;
    }
    for (const QPointer<QRadioButton>& o : abas) {
        if (!o || !o->isVisible() || !o->isEnabled())
            continue;
        gAchados->controles.insert("frmSelecaoRes " + o->objectName());
        const QString estado = estadoDoArquivo();
        const RegistroProjeto dados = gDadosProjeto;
        const std::vector<std::string> folha = test::modulos::relatorio();
        sobVigia(QString("%1 (frmSelecaoRes) %2").arg(gAchados->caso, nomeControle(o)), [&] {
            test::clica(o);
            test::esvazia();
        });
        if (estadoDoArquivo() != estado)
            gAchados->falta(QString("frmSelecaoRes %1: olhar muda o arquivo: %2 passa a %3")
                                .arg(nomeControle(o), estado, estadoDoArquivo()));
        if (gDadosProjeto != dados)
            gAchados->falta(QString("frmSelecaoRes %1: abrir a aba muda os dados do projeto (%2)")
                                .arg(nomeControle(o), slotsMudados(dados)));
        if (const QStringList d = test::diferencas(folha, test::modulos::relatorio()); !d.isEmpty())
            gAchados->falta(QString("frmSelecaoRes %1: a folha muda: %2").arg(nomeControle(o), d.mid(0, 3).join(" ; ")));
        // The window a tab shows is one of the result's.
        for (const QString& n : mostradas())
            if (!gDoResultado.contains(n))
                gDoResultado << n;
        exploradas.clear();
        explora();
        if (QTest::currentTestFailed() || gSaiu)
            return;
    }
    if (escolhida && escolhida->isVisible() && !escolhida->isChecked())
        sobVigia(QString("%1 (frmSelecaoRes) %2").arg(gAchados->caso, nomeControle(escolhida)), [&] {
            test::clica(escolhida);
            test::esvazia();
        });
}

// The modules, their step scripts and the counts the round-trip generator
// walks each script in CI.
struct Modulo {
    const char* nome;
    std::vector<std::pair<std::vector<rt::Roteiro> (*)(), int>> roteiros;
};

const std::vector<Modulo>& modulos()
{
    static const std::vector<Modulo> m = {
        {"Diametros", {{rt::roteirosDiametros, 100}}},
        {"Angulos", {{rt::roteirosAngulos, 20}}},
        {"DeslPerfil", {{rt::roteirosDeslPerfil, 20}}},
        {"Recobrim", {{rt::roteirosRecobrim, 20}}},
        {"DistCen", {{rt::roteirosDistCen, 20}}},
        {"dce", {{rt::roteirosDCE, 20}}},
        {"Ajuste", {{rt::roteirosAjuste, 20}}},
        {"Jogo", {{rt::roteirosJogo, 20}}},
        {"cgc", {{rt::roteirosCGC, 6}}},
        {"ccc", {{rt::roteirosCCC, 4}}},
        {"Tempo", {{rt::roteirosTempo, 20}}},
        {"agm", {{rt::roteirosAGM, 20}}},
        {"jdr", {{rt::roteirosJDR, 20}, {rt::roteirosJDRSistemas, 3}, {rt::roteirosJDRPar, 20}}},
        {"Espes", {{rt::roteirosEspes, 20}}},
        {"DimW", {{rt::roteirosDimW, 20}}},
        {"DimM", {{rt::roteirosDimM, 20}}},
        {"Inv", {{rt::roteirosInv, 10}}},
        {"tol", {{rt::roteirosTol, 40}}},
        {"Des", {{rt::roteirosDes, 12}}},
    };
    return m;
}

// The first seeds of each script the explorer walks: the round-trip
// generator covers the numbers at its counts; the explorer covers the
// windows and controls, which a few cases of each script reach (two
// cores in CI, both window platforms). ZARV_EXPLORA=n walks n of each
// instead, up to the generator's count (a quick look or a longer local run);
// under the sanitizers fewer (casosDaAmostra).
constexpr int kCasosPorRoteiro = 2;

int casosDe(int ci)
{
    const QByteArray v = qgetenv("ZARV_EXPLORA");
    if (!v.isEmpty())
        return std::min(ci, std::max(1, v.toInt()));
    return static_cast<int>(rt::casosDaAmostra(static_cast<std::uint64_t>(std::min(ci, kCasosPorRoteiro))));
}

// A generated case as the findings and the rows name it: the script's
// module, option and variant, and the seed.
QString nomeDoCaso(const rt::Roteiro& t, int semente)
{
    return QString("%1 %2%3 semente %4")
        .arg(QString::fromStdString(t.modulo))
        .arg(t.opcao)
        .arg(t.variante.empty() ? QString() : " (" + QString::fromStdString(t.variante) + ")")
        .arg(semente);
}

// The findings still open: printed as known, not failed. Each is matched
// narrowly: its module, the window and control it starts with (empty for a
// finding of the whole look) and what it says changed; any other finding
// still fails. A row goes when its fault is mended.
struct AchadoConhecido {
    const char* modulo;
    const char* caso;      // the first case that shows it
    const char* janela;    // "" for the whole look
    const char* controle;  // "" for the window's own texts
    const char* muda;      // what the finding says changed
    const char* causa;
};

const std::vector<AchadoConhecido>& achadosConhecidos()
{
    static const std::vector<AchadoConhecido> t = {
    };
    return t;
}

const AchadoConhecido* conhecido(const QString& modulo, const QString& falta)
{
    for (const AchadoConhecido& a : achadosConhecidos()) {
        const QString janela = QString::fromUtf8(a.janela), controle = QString::fromUtf8(a.controle);
        const QString muda = QString::fromUtf8(a.muda);
        if (modulo != QString::fromUtf8(a.modulo))
            continue;
        if (janela.isEmpty()) {
            if (falta.startsWith(muda))
                return &a;
            continue;
        }
        // "window control \"caption\": what changed" or "window: what changed".
        const QString prefixo = controle.isEmpty() ? janela + ": " : janela + " " + controle;
        if (!falta.startsWith(prefixo) || !falta.contains(muda))
            continue;
        const QString resto = falta.mid(prefixo.size());
        if (controle.isEmpty() || resto.startsWith(": ") || resto.startsWith(" \""))
            return &a;
    }
    return nullptr;
}

} // namespace

class AfterTheResultTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;

    // The file opened in a program started afresh through the toolbar's
    // Open, explored; false when it opens to no result (Save off). A click
    // that leaves the result ends the pass: the file is opened again and
    // explored without that control, so the last pass looked only.
    bool exploraArquivo(const std::string& arquivo)
    {
        gDeixam.clear();
        for (int passo = 0;; ++passo) {
            if (passo > 40) {
                gAchados->falta("a exploração não termina: cada passada deixa o resultado");
                return true;
            }
            test::modulos::programaNovo();
            auto mw = std::make_unique<ui::MainWindow>();
            gPrincipal = mw.get();
            const struct Solta {
                ~Solta() { gPrincipal = nullptr; }
            } solta;
            mw->show();
            test::esperaExposta(mw.get());
            if (QTest::currentTestFailed())
                return false;
            env_->messages->shown.clear();
            env_->files->answers = {arquivo};
            sobVigia(gAchados->caso + " (toolbar) Abre", [&] { test::clicaBarra(*mw, app::kBotaoAbre); });
            for (const auto& m : env_->messages->shown)
                if (numeroEstragado(QString::fromStdString(m.text)))
                    gAchados->falta("mensagem ao abrir: " + QString::fromStdString(m.text));
            env_->messages->shown.clear();
            if (!mw->toolbarAction(app::kBotaoSalva)->isEnabled() && !app::fTrabalhoNaoSalvo()) {
                // Save off: the file's data give no result (its message said so).
                ++gAchados->semResultado;
                return false;
            }
            if (passo == 0)
                ++gAchados->casos;
            const std::vector<std::string> folha = test::modulos::relatorio();
            const bool salvar = mw->toolbarAction(app::kBotaoSalva)->isEnabled();
            const bool alterado = app::fTrabalhoNaoSalvo();
            const bool imprimir = mw->toolbarAction(app::kBotaoPrint)->isEnabled();
            std::ifstream in(arquivo, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            gDoResultado = mostradas();
            gSaiu = false;

            exploraResultado();
            if (QTest::currentTestFailed())
                return true;
            if (gSaiu)
                continue;
            // The report window of the toolbar, explored, its sheets printed
            // to a PDF.
            if (imprimir && !mw->toolbarAction(app::kBotaoPrint)->isEnabled())
                gAchados->falta(QString("a impressão fica desligada após olhar (%1)").arg(mostradas().join(' ')));
            else if (imprimir) {
                test::ImpressoraPdf pdf;
                aciona("toolbar", mw->toolbar()->widgetForAction(mw->toolbarAction(app::kBotaoPrint)), 0,
                       [&] { test::clicaBarra(*mw, app::kBotaoPrint); });
                for (const QString& n : janelasDeResultado())
                    if (n == report::kFrmSelecPrintCCC && !gSaiu)
                        fechaAberta(n, 1);
            }
            if (QTest::currentTestFailed())
                return true;
            if (gSaiu)
                continue;
            for (const auto& m : env_->messages->shown)
                if (numeroEstragado(QString::fromStdString(m.text)))
                    gAchados->falta("mensagem: " + QString::fromStdString(m.text));
            env_->messages->shown.clear();

            // Looking changed nothing.
            const QStringList d = test::diferencas(folha, test::modulos::relatorio());
            if (!d.isEmpty())
                gAchados->falta("a folha muda após olhar: " + d.mid(0, 3).join(" ; "));
            if (mw->toolbarAction(app::kBotaoSalva)->isEnabled() != salvar)
                gAchados->falta(QString("\"Salvar\" muda após olhar: %1").arg(salvar ? "desligado" : "ligado"));
            if (app::fTrabalhoNaoSalvo() != alterado)
                gAchados->falta("o arquivo passa a contar como alterado após olhar");
            std::ifstream de(arquivo, std::ios::binary);
            if (std::string{std::istreambuf_iterator<char>(de), std::istreambuf_iterator<char>()} != bytes)
                gAchados->falta("o arquivo no disco muda após olhar");
            return true;
        }
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        gEnv = env_.get();
        workflow::registerStepRouters();
    }
    void cleanup()
    {
        gEnv = nullptr;
        env_.reset();
    }

    // One row a case: a valid sample file of the module ("<module> amostra
    // <file>") or a generated case ("<module> <script's module> <option>
    // [(variant)] semente <seed>"), so a case has Qt Test's time of a
    // function, a failing row names it and runs alone. ZARV_MODULO=<module>
    // gives the rows of that module only (CTest's entry of the module).
    void everyWindowAfterTheResult_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("amostra");  // the sample file; empty for a generated case
        QTest::addColumn<int>("lista");        // the generated case: its list of scripts,
        QTest::addColumn<int>("roteiro");      // its script in the list
        QTest::addColumn<int>("semente");      // and its seed
        const QString so = qEnvironmentVariable("ZARV_MODULO");
        // The valid sample files of each module; under the sanitizers
        // (ZARV_AMOSTRA=k) the first of every k of them, as the generated
        // cases below.
        const auto tipos = project::fileTypes();
        const std::uint64_t amostra = rt::passoDaAmostra();
        std::map<QString, std::uint64_t> doModulo;
        std::map<QString, QStringList> amostras;
        for (const test::SementeValida& s : test::kSementesValidas) {
            std::ifstream in(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / s.nome, std::ios::binary);
            char primeiro = 0;
            QVERIFY2(in.get(primeiro), s.nome);
            const QString modulo = QString::fromStdString(tipos[static_cast<unsigned char>(primeiro) % tipos.size()].moduleKey);
            if (doModulo[modulo]++ % amostra == 0)
                amostras[modulo] << QString::fromUtf8(s.nome);
        }
        bool achou = false;
        for (const Modulo& m : modulos()) {
            const QString modulo = QString::fromUtf8(m.nome);
            if (!so.isEmpty() && so != modulo)
                continue;
            achou = true;
            for (const QString& a : amostras[modulo])
                QTest::addRow("%s amostra %s", m.nome, qPrintable(a)) << modulo << a << -1 << -1 << 0;
            // The generated cases, as the round-trip generator draws them.
            for (std::size_t l = 0; l < m.roteiros.size(); ++l) {
                const std::vector<rt::Roteiro> lista = m.roteiros[l].first();
                for (std::size_t i = 0; i < lista.size(); ++i)
                    for (int semente = 1; semente <= casosDe(m.roteiros[l].second); ++semente)
                        QTest::newRow(qPrintable(QString("%1 %2").arg(modulo, nomeDoCaso(lista[i], semente))))
                            << modulo << QString() << static_cast<int>(l) << static_cast<int>(i) << semente;
            }
        }
        QVERIFY2(achou, qPrintable("ZARV_MODULO names no module: " + so));
    }
    void everyWindowAfterTheResult()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, amostra);
        QFETCH(int, lista);
        QFETCH(int, roteiro);
        QFETCH(int, semente);
        test::FonteDoPrograma fonte;
        Achados achados;
        gAchados = &achados;
        const struct Solta {
            ~Solta() { gAchados = nullptr; }
        } solta;
        const Modulo* m = nullptr;
        for (const Modulo& x : modulos())
            if (modulo == x.nome)
                m = &x;
        QVERIFY(m);
        bool parado = false;
        if (!amostra.isEmpty()) {
            const auto tipos = project::fileTypes();
            std::ifstream in(fs::path(ZARV_FUZZ_CORPUS) / "fuzz_module_restore" / amostra.toStdString(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            QVERIFY2(!bytes.empty(), qPrintable(amostra));
            const project::FileType& tipo = tipos[static_cast<unsigned char>(bytes[0]) % tipos.size()];
            QCOMPARE(QString::fromStdString(tipo.moduleKey), modulo);
            const std::string path = (fs::path(env_->root) / (std::string("amostra.") + tipo.extension)).string();
            std::ofstream(path, std::ios::binary) << bytes.substr(1);
            achados.caso = "amostra " + amostra;
            exploraArquivo(path);
        } else {
            // The generated case, as the round-trip generator draws it.
            QVERIFY(lista >= 0 && static_cast<std::size_t>(lista) < m->roteiros.size());
            const std::vector<rt::Roteiro> roteiros = m->roteiros[static_cast<std::size_t>(lista)].first();
            QVERIFY(roteiro >= 0 && static_cast<std::size_t>(roteiro) < roteiros.size());
            const rt::Roteiro& t = roteiros[static_cast<std::size_t>(roteiro)];
            test::modulos::programaNovo();
            std::mt19937_64 rng(static_cast<uint64_t>(semente) * 7919 + static_cast<uint64_t>(t.opcao));
            const rt::Corrida c = rt::andaComoOGerador(t, rng, nullptr);
            const std::string path = (fs::path(env_->root) / ("caso." + t.extensao)).string();
            parado = !c.parou.empty() || project::saveProjectFile(path, t.modulo).status != project::SaveStatus::Ok;
            achados.caso = nomeDoCaso(t, semente);
            if (!parado)
                exploraArquivo(path);
        }
        if (QTest::currentTestFailed())
            return;
        QStringList faltas, sabidas;
        for (const auto& [f, caso] : achados.faltas) {
            if (const AchadoConhecido* a = conhecido(modulo, f))
                sabidas << QString("conhecido (%1): %2   [%3]").arg(QString::fromUtf8(a->causa), f, caso);
            else
                faltas << f + "   [" + caso + "]";
        }
        qInfo("%s | %zu janelas, %zu controles | %s | %lld achados, %lld conhecidos", qPrintable(achados.caso),
              achados.janelas.size(), achados.controles.size(),
              parado                  ? "parado antes do resultado"
              : achados.semResultado ? "sem resultado"
                                     : "explorado",
              static_cast<long long>(faltas.size()), static_cast<long long>(sabidas.size()));
        for (const QString& f : sabidas)
            qInfo("%s", qPrintable(f));
        for (const QString& f : faltas)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faltas.isEmpty(), qPrintable(QString("%1 %2: what the explorer found is listed above").arg(modulo, achados.caso)));
    }
};

ZARV_WINDOW_TEST(AfterTheResult, AfterTheResultTest);

#include "tst_AfterTheResult.moc"
