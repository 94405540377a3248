// Every way out of the work in hand, generated: a module brought into a state
// the way a user brings it (a fresh start, its result, a file opened, a step
// changed or gone back to, a Save, a Print, entries before any result; and
// those reached after "Novo", after another module, after the "Voltar" of its
// configuration window, after a failed calculation, followed by a cancelled
// Save or a refused Open), then left by "Novo", "Abre", another module's
// button (over a result and over entries every other module's button, which
// must keep the work exactly), its own button or closing the main window,
// and the questions answered "Sim", "Não" or "Cancelar".
// What is asked follows one rule, written once below (kPergunta): nothing
// where nothing was done since the module start, the last Open or Save; the
// question of leaving for entries without a result shown; the save prompt
// where a result is shown and not saved. A kept work is the same in every
// window, value and button; a file saved on leaving opens again as the result
// shown.
#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <QtTest/QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/app/ShellTables.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/MainFrame.h"
#include "support/GeneratorWalk.h"
#include "windows/RealWindows.h"
#include "windows/StepWalk.h"
#include "windows/SingleQuantityWalk.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/app/MainWindow.h"
#include "windows/app/ModuleWalks.h"
#include "windows/app/SeenTexts.h"
#include "windows/app/ToolbarWalk.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
namespace fs = std::filesystem;
namespace mw_ = test::modulos;

namespace {

using platform::Answer;
using test::passos::Passo;

constexpr int kBotaoNovo = 2;
constexpr int kBotaoAbre = 3;
constexpr int kBotaoSalva = 4;
constexpr int kBotaoPrint = 6;

// A module as the generator walks it.
struct Modulo {
    const char* nome;  // its key (gModulo)
    int botao;
    const char* extensao;
    mw_::Passeio resultado;            // from its button to its result
    std::vector<Passo> (*cedo)();      // the first steps after its button: entries, no result
    const char* configuracao;          // the window its start shows first
    const char* voltar;                // the button there that gives the module up (nullptr: none)
    const char* caixa;                 // its data box
    int passo;                         // the data-box button of the step changed (-1: none)
    Passo novo, mesmo;                 // that step answered otherwise, and as before
    // The steps after its button that end in a failed calculation (its
    // error path); nullptr where the module has none to reach.
    std::vector<Passo> (*falha)() = nullptr;
    // A result window its file does not show again (the analysis's table of
    // options: the file keeps the option chosen, not the search).
    const char* naoReaberta = nullptr;
};

std::vector<Passo> cedoCGC()
{
    return {{"frmCGCFuncao", {}, {{"optCGCFuncao", 0}}, "cmdCGCFuncao"}, {"frmZ", {"20", "40"}}};
}
std::vector<Passo> cedoCCC()
{
    return {{"frmccc0", {}, {}, "cmdsetupok"}, {.janela = "frmccc2", .valores = {"2"}, .antes = {"cmdccc2rodamenor"}}};
}
std::vector<Passo> cedoAGM()
{
    return {{"frmAGMFuncao", {}, {{"optAGMFuncao", 1}}, "cmdAGMFuncao"}, {"frmAngHelice", {"0"}}};
}
std::vector<Passo> cedoDCE()
{
    return {{"frmDCfuncao", {}, {{"optDCOpcao", 0}}, "cmdDCOK"}, {"frmZ", {"40", "73"}}};
}
std::vector<Passo> cedoTempo()
{
    return {{"frmTempoFuncao", {}, {{"optTFuncao", 0}, {"optTipoAv", 1}}, "cmdTFuncao"}, {"frmZ", {"40"}}};
}
std::vector<Passo> cedoInv() { return {{"frmProtubFuncao", {}, {}, "cmdProtubFuncao"}, {"frmZ", {"23"}}}; }
// The failed calculations: the steps after the module's button that end in
// the module's own error message.
std::vector<Passo> falhaDCE()
{
    // Thicknesses that leave the pair no working pressure angle.
    std::vector<Passo> p = test::simples::dce();
    p[6].valores = {"1.2"};
    p[7].valores = {"1.2"};
    return p;
}
std::vector<Passo> falhaTempo()
{
    // Shaping in one pass, which has no formula.
    const test::tempo::Caminho& aplainamento = test::tempo::caminhos()[4];
    std::vector<Passo> p{{"frmTempoFuncao", {}, {{"optTFuncao", aplainamento.operacao}}, "cmdTFuncao"}};
    for (const test::tempo::Passo& t : aplainamento.passos)
        p.push_back({t.janela, t.valores});
    p[5].valores = {"1"};
    return p;
}
std::vector<Passo> falhaCGC()
{
    // The pair at the lower limit of its centre distance: no tool generates
    // its root.
    return {{"frmCGCFuncao", {}, {{"optCGCFuncao", 2}}, "cmdCGCFuncao"},
            {"frmZ", {"20", "40"}},
            {"frmAngPressao", {"20"}},
            {"frmmodnorm", {"2"}},
            {"frmAngHelice", {"0"}},
            {"frmDistC", {"56.382"}},
            {"frmFatorKa", {"*", "*"}},
            {"frmDiamUtilCab", {"*", "*"}},
            {"frmRaiosCristas", {"*", "*"}},
            {"frmDiamPes", {"*", "*"}, {}, nullptr, -1, "cmdPerf"}};
}
std::vector<Passo> falhaJDR()
{
    // Teeth 20 to 30 reach no ratio 0.5: the range refused.
    return {{"frmJDRFuncao", {}, {{"optJogoRodas", 0}}, "cmdJDRFuncao"}, {"frmRelTransJDR", {"0.5"}},
            {"frmZ", {"20", "30"}}};
}
std::vector<Passo> cedoDistCen()
{
    return {{"frmAFuncao", {}, {{"optAFuncao", 0}}, "cmdAFuncao"}, {"frmZ", {"20", "40"}}};
}
std::vector<Passo> cedoDiametros()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 0}}, "cmdDFuncao"}, {"frmZ", {"20", "40"}}};
}
// The tip factor of a wheel of 20 teeth shifted by 2.9: the tooth is pointed
// below ka 0.4, the module says so and shows no result.
std::vector<Passo> falhaDiametros()
{
    return {{"frmDFuncao", {}, {{"optDOpcoes", 2}}, "cmdDFuncao"}, {"frmZ", {"20"}}, {"frmmodnorm", {"2"}},
            {"frmAngHelice", {"0"}}, {"frmAngPressao", {"20"}}, {"frmX", {"2.9"}}};
}
std::vector<Passo> cedoAngulos()
{
    return {{"frmAngFuncao", {}, {{"optAngOpcoes", 1}}, "cmdAngFuncao"}, {"frmFuncaoAng", {}, {}, "cmdAngFuncao"},
            {"frmZ", {"20", "40"}}};
}
std::vector<Passo> cedoDeslPerfil()
{
    return {{"frmDeslocFuncao", {}, {{"optDeslocOpcoes", 4}}, "cmdDeslocFuncao"},
            {"frmFuncaoAng", {}, {}, "cmdAngFuncao"}, {"frmZ", {"20", "40"}}};
}
std::vector<Passo> cedoRecobrim() { return {{"frmZ", {"20", "40"}}, {"frmmodnorm", {"2"}}}; }
std::vector<Passo> cedoAjuste() { return {{"frmZ", {"20", "40"}}, {"frmmodnorm", {"2"}}}; }
std::vector<Passo> cedoTOL() { return {{"frmTOLFuncao", {}, {}, "cmdTOLFuncao"}, {"frmZ", {"20", "40"}}}; }
std::vector<Passo> cedoJogo() { return {{"frmZ", {"20", "40"}}, {"frmmodnorm", {"2"}}}; }
std::vector<Passo> cedoEspes()
{
    return {{"frmEspFuncao", {}, {{"optEspesOpcoes", 1}}, "cmdEspesFuncao"}, {"frmZ", {"25"}}};
}
std::vector<Passo> cedoDimW() { return {{"frmWFuncao", {}, {{"optWOpcoes", 1}}, "cmdWFuncao"}, {"frmZ", {"25"}}}; }
std::vector<Passo> cedoDimM() { return {{"frmMFuncao", {}, {{"optMOpcoes", 0}}, "cmdMFuncao"}, {"frmZ", {"25"}}}; }
std::vector<Passo> cedoDes() { return {{"frmZ", {"24"}}, {"frmmodnorm", {"3"}}}; }
// The over-ball walk with a ball of 1 mm: its centre would lie inside the
// base circle, and the result says it cannot calculate.
std::vector<Passo> falhaDimM()
{
    std::vector<Passo> p = mw_::simples(test::simples::dimM);
    p.back() = {"frmEsferas", {"1"}};
    return p;
}
std::vector<Passo> cedoJDR()
{
    return {{"frmJDRFuncao", {}, {{"optJogoRodas", 0}}, "cmdJDRFuncao"}, {"frmRelTransJDR", {"2"}}};
}

const std::vector<Modulo>& modulos()
{
    static const std::vector<Modulo> m{
        // One row a CTest entry (WaysOut.<module>): a row starts with
        // `        {"<module>", <button>,`.
        {"cgc", 11, "cgc", &mw_::parCGC, &cedoCGC, "frmCGCFuncao", "cmdCGCCancela", "frmCGC", 12,
         {"frmQualidade", {}, {}, "cmdQualidade", 8 - 3}, {"frmQualidade", {}, {}, "cmdQualidade", 7 - 3},
         &falhaCGC},
        {"ccc", 9, "prj", &mw_::capacidadePeloBotao, &cedoCCC, "frmccc0", "cmdsetupVoltar", "frmCCC", 27,
         {"frmVida", {"30000"}}, {"frmVida", {"20000"}}},
        // (a step of the analysis answered again leads back to its table of
        // options: no result before a row is chosen, so no step to change)
        {"agm", 25, "agm", &mw_::analise, &cedoAGM, "frmAGMFuncao", "cmdAGMCancela", "frmAGM", -1, {}, {}, nullptr,
         "frmResultAGM"},
        {"dce", 12, "dcg", &mw_::dce, &cedoDCE, "frmDCfuncao", "cmdDCVoltar", "frmDCE", 8,
         {"frmDiametro", {"78"}}, {"frmDiametro", {"78.5"}}, &falhaDCE},
        {"Tempo", 35, "tpo", &mw_::tempo, &cedoTempo, "frmTempoFuncao", "cmdTCancela", "frmTempo", 7,
         {"frmVida", {"3"}}, {"frmVida", {"2"}}, &falhaTempo},
        {"Inv", 33, "inv", &mw_::involutometria, &cedoInv, "frmProtubFuncao", "cmdProtubCancela", "frmPermuta", 16,
         {"frmSobremetal", {"0.1"}}, {"frmSobremetal", {"*"}}},
        {"DistCen", 13, "dec", &mw_::distCen, &cedoDistCen, "frmAFuncao", "cmdACancela", "frmA", 5,
         {"frmX", {"0.3", "-0.1"}}, {"frmX", {"0.2", "-0.1"}}},
        {"Diametros", 14, "dia", &mw_::diametros, &cedoDiametros, "frmDFuncao", "cmdDCancela", "frmD", 3,
         {"frmAngHelice", {"12"}}, {"frmAngHelice", {"15"}}, &falhaDiametros},
        {"Angulos", 15, "ang", &mw_::angulos, &cedoAngulos, "frmAngFuncao", "cmdAngCancela", "frmAng", 6,
         {"frmX", {"0.3", "-0.1"}}, {"frmX", {"0.2", "-0.1"}}},
        {"DeslPerfil", 16, "dpf", &mw_::deslPerfil, &cedoDeslPerfil, "frmDeslocFuncao", "cmdDeslocCancela",
         "frmDesloc", 6, {"frmDistC", {"<"}}, {"frmDistC", {"="}}},
        // No configuration window: the teeth's dialog starts them, shows again
        // from the box's first button and has their "Voltar".
        {"Recobrim", 17, "grb", &mw_::recobrim, &cedoRecobrim, "frmZ", "cmdVoltar", "frmRecobrim", 6,
         {"frmLargCont", {"30"}}, {"frmLargCont", {"25"}}},
        // Its step: the fit screen, the first thickness tolerance (21) of wheel 1.
        {"Ajuste", 19, "aje", &mw_::ajuste, &cedoAjuste, "frmZ", "cmdVoltar", "frmAjuste", 14,
         {"frmTelaAjuste", {}, {}, "cmdTelaAjOk", -1, nullptr, {nullptr, -1}, -1, {}, {}, {{"lstClasse1", 0}}},
         {"frmTelaAjuste", {}, {}, "cmdTelaAjOk"}},
        {"tol", 29, "tol", &mw_::tolerancias, &cedoTOL, "frmTOLFuncao", "cmdTOLVoltar", "frmTOL", 7,
         {"frmQualidade", {}, {}, "cmdQualidade", 8 - 3}, {"frmQualidade", {}, {}, "cmdQualidade", 7 - 3}},
        // The backlash and the tooth drawing start at their first step,
        // frmZ, which has no button that gives the module up: no state of a
        // "Voltar" for them. Of these five, only the over-ball module reaches a failed
        // calculation from values its boxes take.
        {"Jogo", 20, "jef", &mw_::jogo, &cedoJogo, "frmZ", nullptr, "frmJogo", 15,
         {"frmEspesMaxMin", {"=", "="}}, {"frmEspesMaxMin", {"<", ">"}}, nullptr},
        {"Espes", 21, "esp", &mw_::espes, &cedoEspes, "frmEspFuncao", "cmdEspesCancela", "frmEspes", 7,
         {"frmWk", {"<"}}, {"frmWk", {"="}}, nullptr},
        {"DimW", 22, "diw", &mw_::dimW, &cedoDimW, "frmWFuncao", "cmdWCancela", "frmW", 7, {"frmKdentes", {"5"}},
         {"frmKdentes", {"4"}}, nullptr},
        {"DimM", 23, "dim", &mw_::dimM, &cedoDimM, "frmMFuncao", "cmdMCancela", "frmM", 8, {"frmEsferas", {"3.6"}},
         {"frmEsferas", {"3.5"}}, &falhaDimM},
        {"Des", 31, "des", &mw_::desenho, &cedoDes, "frmZ", nullptr, "frmDes", 9, {"frmRCrista", {"<"}},
         {"frmRCrista", {"*"}}, nullptr},
        {"jdr", 27, "jdr", &mw_::umEstagio, &cedoJDR, "frmJDRFuncao", "cmdJDRCancela", "frmJDR0", -1, {}, {}, &falhaJDR},
    };
    return m;
}

// The module whose button, file and walk stand for "another module".
const Modulo& outroDe(std::size_t i) { return modulos()[(i + 1) % modulos().size()]; }

// What the work in hand is, for the rule of leaving it.
enum class Trabalho {
    Nada,       // nothing done since the module start, the last Open or Save
    Entradas,   // entries, no result shown
    Resultado,  // a result shown and not saved
};

// The ways out.
enum class Saida { Novo, Abre, OutroModulo, MesmoModulo, Fecha };
const char* const kNomeSaida[] = {"Novo", "Abre", "another module's button", "its own button",
                                  "main window closed"};

// The answers given to what is asked.
enum class Resposta { Nenhuma, Sim, Nao, Cancelar };
const char* const kNomeResposta[] = {"nothing asked", "Sim", "Não", "Cancelar"};

constexpr const char* kNovoCalculo = "Deseja realmente iniciar um novo cálculo?";
constexpr const char* kSair = "Deseja realmente sair do programa?";
constexpr const char* kSalvar = "Salvar arquivo: ";

// The rule of leaving, once: what each way out asks over each work in hand
// (kSalvar stands for the save prompt naming the file in hand).
std::vector<std::string> kPergunta(Trabalho t, Saida s)
{
    switch (t) {
    case Trabalho::Nada: return {};
    case Trabalho::Entradas: return {s == Saida::Fecha ? kSair : kNovoCalculo};
    case Trabalho::Resultado:
        // Open and closing ask the save prompt alone; "Novo" and a module
        // button ask first whether to start anew.
        if (s == Saida::Abre || s == Saida::Fecha)
            return {kSalvar};
        return {kNovoCalculo, kSalvar};
    }
    return {};
}

// The answers to what kPergunta asks, and whether the work is left.
std::vector<Answer> respostas(Trabalho t, Saida s, Resposta r)
{
    const std::size_t n = kPergunta(t, s).size();
    std::vector<Answer> a;
    if (n == 0)
        return a;
    if (t == Trabalho::Entradas)
        return {r == Resposta::Sim ? Answer::Yes : Answer::No};
    if (n == 2)
        a.push_back(Answer::Yes);
    a.push_back(r == Resposta::Sim ? Answer::Yes : r == Resposta::Nao ? Answer::No : Answer::Cancel);
    return a;
}
bool deixa(Trabalho t, Resposta r)
{
    if (t == Trabalho::Nada)
        return true;
    if (t == Trabalho::Entradas)
        return r == Resposta::Sim;
    return r == Resposta::Sim || r == Resposta::Nao;
}

// What a user does to bring the module into a state.
enum class Acao {
    Inicia,          // its button
    Resultado,       // walked from its button to its result
    Cedo,            // its button and its first entries
    Abre,            // its file opened by "Abre"
    AbreRecusado,    // "Abre" of a file that is no project file (refused)
    PassoNovo,       // the data box's step answered otherwise: a new result
    PassoMesmo,      // the same step answered as before
    PassoAberto,     // the same step's button pressed, its dialog left open
    Configuracao,    // the data box's first button: the configuration window again
    Voltar,          // the configuration window's "Voltar" (or cancel)
    Salva,           // "Salva", a name in the Save dialog
    SalvaCancelado,  // "Salva", the Save dialog cancelled
    Imprime,         // "Print", the report printed
    Novo,            // "Novo", "Sim" to leaving, "Não" to saving
    Outro,           // another module walked to its result
    Falha,           // its button and the steps that end in a failed calculation
};

struct Estado {
    const char* nome;
    std::vector<Acao> acoes;
    Trabalho trabalho;
    bool precisaPasso = false;  // only for a module with a step to change
    // A state reached after another (a prefix or a suffix of one above):
    // left by "Novo", another module's button and closing, with one answer
    // ("Não" to leaving entries, "Cancelar" to saving a result), which
    // checks what is asked and that the work is kept.
    bool depois = false;
    bool precisaFalha = false;  // only for a module with a failed calculation to reach
};

// The states, each its ways in; the work in hand each leaves.
const std::vector<Estado>& estados()
{
    using A = Acao;
    using T = Trabalho;
    static const std::vector<Estado> e{
        {"fresh start", {A::Inicia}, T::Nada},
        {"result", {A::Resultado}, T::Resultado},
        {"file opened", {A::Abre}, T::Nada},
        {"file opened, step changed", {A::Abre, A::PassoNovo}, T::Resultado, true},
        {"file opened, step gone back to", {A::Abre, A::PassoAberto}, T::Nada, true},
        {"file opened, step answered as before", {A::Abre, A::PassoMesmo}, T::Nada, true},
        {"result saved", {A::Resultado, A::Salva}, T::Nada},
        {"result saved, step changed", {A::Resultado, A::Salva, A::PassoNovo}, T::Resultado, true},
        {"result printed", {A::Resultado, A::Imprime}, T::Resultado},
        {"entries", {A::Cedo}, T::Entradas},
        {"result, step gone back to", {A::Resultado, A::PassoAberto}, T::Entradas, true},
        {"result, configuration again", {A::Resultado, A::Configuracao}, T::Entradas},
        {"result, configuration again, Voltar", {A::Resultado, A::Configuracao, A::Voltar}, T::Entradas},
        {"entries, configuration again, Voltar", {A::Cedo, A::Configuracao, A::Voltar}, T::Entradas},
        {"file opened, configuration again, Voltar", {A::Abre, A::Configuracao, A::Voltar}, T::Nada},
        {"file opened, step changed, configuration again, Voltar",
         {A::Abre, A::PassoNovo, A::Configuracao, A::Voltar}, T::Entradas, true},
        {"Voltar at the start", {A::Inicia, A::Voltar}, T::Nada},
        // After "Novo", another module, "Voltar", a cancelled Save, a refused Open.
        {"after Novo: result", {A::Resultado, A::Novo, A::Resultado}, T::Resultado, false, true},
        {"after Novo: entries", {A::Resultado, A::Novo, A::Cedo}, T::Entradas, false, true},
        {"after Novo and entries: file opened, step changed", {A::Novo, A::Cedo, A::Abre, A::PassoNovo},
         T::Resultado, true, true},
        {"after Novo: file opened, step changed", {A::Resultado, A::Novo, A::Abre, A::PassoNovo}, T::Resultado,
         true, true},
        {"after another module: result", {A::Outro, A::Resultado}, T::Resultado, false, true},
        {"after another module: entries", {A::Outro, A::Cedo}, T::Entradas, false, true},
        {"after another module: file opened", {A::Outro, A::Abre}, T::Nada, false, true},
        {"after another module: file opened, step changed", {A::Outro, A::Abre, A::PassoNovo}, T::Resultado, true, true},
        {"after Voltar: result", {A::Inicia, A::Voltar, A::Resultado}, T::Resultado, false, true},
        {"after Voltar: entries", {A::Inicia, A::Voltar, A::Cedo}, T::Entradas, false, true},
        {"after Voltar: file opened, step changed", {A::Inicia, A::Voltar, A::Abre, A::PassoNovo}, T::Resultado,
         true, true},
        {"result, Save cancelled", {A::Resultado, A::SalvaCancelado}, T::Resultado, false, true},
        {"file opened, step changed, Save cancelled", {A::Abre, A::PassoNovo, A::SalvaCancelado}, T::Resultado,
         true, true},
        {"result, Open refused", {A::Resultado, A::AbreRecusado}, T::Resultado, false, true},
        {"entries, Open refused", {A::Cedo, A::AbreRecusado}, T::Entradas, false, true},
        {"file opened, Open refused", {A::Abre, A::AbreRecusado}, T::Nada, false, true},
        {"file opened, step changed, Open refused", {A::Abre, A::PassoNovo, A::AbreRecusado}, T::Resultado, true, true},
        // A failed calculation leaves its entries and no result.
        {"failed calculation", {A::Falha}, T::Entradas, false, false, true},
        {"after a failed calculation: result", {A::Falha, A::Resultado}, T::Resultado, false, true, true},
        {"after a failed calculation: entries", {A::Falha, A::Cedo}, T::Entradas, false, true, true},
        {"after a failed calculation: file opened, step changed", {A::Falha, A::Abre, A::PassoNovo}, T::Resultado,
         true, true, true},
    };
    return e;
}

// The messages shown, one a line, for the reader of a failure.
QString juntos(const std::vector<std::string>& textos)
{
    QStringList l;
    for (const std::string& t : textos)
        l << QString::fromStdString(t);
    return l.join(" | ");
}

// Everything a kept work must show again: every window loaded with its texts
// and controls, the main window's title, buttons, menus and panels, the
// module, the file in hand and the project record.
QStringList tudoVisto(const ui::MainWindow& mw)
{
    QStringList l = test::barraVista(mw);
    QStringList nomes = ui::WindowRegistry::instance().loadedNames();
    nomes.sort();
    for (const QString& n : nomes)
        l << "[" + n + "]" << test::textosVistos(n.toLatin1().constData());
    l << "modulo=" + QString::fromStdString(gModulo) << "arquivo=" + QString::fromStdString(workflow::mainFrame().fileName());
    for (std::size_t i = 0; i < gDadosProjeto.size(); ++i)
        if (!gDadosProjeto[i].empty())
            l << QString("slot %1=%2").arg(i).arg(QString::fromStdString(gDadosProjeto[i]));
    return l;
}

QString diferencas(const QStringList& antes, const QStringList& depois)
{
    QStringList d;
    for (const QString& t : antes)
        if (!depois.contains(t))
            d << "lost: " + t;
    for (const QString& t : depois)
        if (!antes.contains(t))
            d << "new: " + t;
    if (d.isEmpty() && antes != depois)
        d << "the same texts in another order";
    return d.mid(0, 12).join("\n");
}

} // namespace

class WaysOutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    std::map<std::string, std::string> arquivos_;  // module -> the file it wrote
    std::string recusado_;                          // a file that is no project file
    int salvos_ = 0;

    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto& b : env_->messages->shown)
            t.push_back(b.text);
        return t;
    }
    std::string caminho(const std::string& nome) const { return (fs::path(env_->root) / nome).string(); }

    // A toolbar button over whatever is asked: "Sim" to leaving, "Não" to
    // saving; the messages forgotten.
    void barraDeixando(ui::MainWindow& mw, int botao)
    {
        env_->messages->answers = {Answer::Yes, Answer::No};
        test::clicaBarra(mw, botao);
        env_->messages->answers.clear();
        env_->messages->shown.clear();
    }
    // "Abre" of a file over the work in hand: "Não" to the save prompt where
    // Save is on, "Sim" to the question of leaving entries.
    void abre(ui::MainWindow& mw, const std::string& arquivo)
    {
        const bool salva = workflow::mainFrame().buttonEnabled(kBotaoSalva);
        env_->messages->answers = {salva ? Answer::No : Answer::Yes};
        env_->files->answers = {arquivo};
        test::clicaBarra(mw, kBotaoAbre);
        env_->messages->answers.clear();
        env_->messages->shown.clear();
    }
    void semMensagens(const char* onde)
    {
        const std::vector<std::string> t = textos();
        QVERIFY2(t.empty(), qPrintable(QString(onde) + ": " + juntos(t)));
    }

    void faz(ui::MainWindow& mw, const Modulo& m, std::size_t i, Acao a)
    {
        mw_::Ambiente amb{*env_};
        switch (a) {
        case Acao::Inicia: barraDeixando(mw, m.botao); break;
        case Acao::Resultado:
            // Its button clicked as the user clicks it; the walk starts it anew.
            barraDeixando(mw, m.botao);
            m.resultado(amb);
            semMensagens("the walk to the result");
            break;
        case Acao::Cedo:
            barraDeixando(mw, m.botao);
            amb.anda(m.cedo());
            break;
        case Acao::Outro: {
            const Modulo& o = outroDe(i);
            barraDeixando(mw, o.botao);
            o.resultado(amb);
            semMensagens("the other module's walk");
            break;
        }
        case Acao::Abre:
            abre(mw, arquivos_.at(m.nome));
            QCOMPARE(QString::fromStdString(gModulo), QString(m.nome));
            break;
        case Acao::AbreRecusado:
            abre(mw, recusado_);
            QCOMPARE(QString::fromStdString(gModulo), QString(m.nome));
            break;
        case Acao::PassoNovo:
        case Acao::PassoMesmo:
        case Acao::PassoAberto: {
            ui::Window* c = test::janela(m.caixa);
            QVERIFY2(c, m.caixa);
            test::clica(c->button(workflow::dataBoxDesign(m.caixa)->buttonArray, m.passo));
            test::esvazia();
            if (a != Acao::PassoAberto)
                amb.anda({a == Acao::PassoNovo ? m.novo : m.mesmo});
            break;
        }
        case Acao::Configuracao: {
            ui::Window* c = test::janela(m.caixa);
            QVERIFY2(c, m.caixa);
            test::clica(c->button(workflow::dataBoxDesign(m.caixa)->buttonArray, 0));
            test::esvazia();
            QVERIFY2(test::janela(m.configuracao), m.configuracao);
            break;
        }
        case Acao::Voltar: {
            test::ativa(m.configuracao);
            ui::Window* w = test::janela(m.configuracao);
            QVERIFY2(w, m.configuracao);
            test::clica(w->button(m.voltar));
            test::esvazia();
            break;
        }
        case Acao::Salva:
            env_->files->answers = {caminho("salvo" + std::to_string(++salvos_))};
            test::clicaBarra(mw, kBotaoSalva);
            semMensagens("Save");
            break;
        case Acao::SalvaCancelado:
            // "Salvar como", whose dialog shows for a file named too.
            env_->files->answers = {std::nullopt};
            app::mdiArqSalvarComo();
            test::esvazia();
            semMensagens("Save cancelled");
            break;
        case Acao::Imprime: {
            QString texto;
            test::imprimePelaBarra(texto, &mw);
            env_->messages->shown.clear();
            break;
        }
        case Acao::Novo: barraDeixando(mw, kBotaoNovo); break;
        case Acao::Falha: {
            barraDeixando(mw, m.botao);
            const std::vector<Passo> passos = m.falha();
            amb.anda({passos.begin(), passos.end() - 1});
            if (QTest::currentTestFailed())
                return;
            // The last step's calculation fails: its message, no result.
            test::passos::anda({passos.back()}, [](const char*) {});
            QVERIFY2(!textos().empty(), "the failed calculation showed no message");
            QVERIFY2(!workflow::mainFrame().buttonEnabled(kBotaoSalva), "Save is on after the failed calculation");
            env_->messages->shown.clear();
            break;
        }
        }
        env_->files->answers.clear();
    }

private slots:
    void initTestCase()
    {
        env_ = mw_::ambienteNovo();
        recusado_ = caminho("recusado.cgc");
        std::ofstream(recusado_) << "um texto, não um projeto";
        // Each module's own file, as its Save writes it after its walk: of
        // the module of ZARV_MODULO and the one after it (its "another
        // module") alone, where it names one.
        const QString so = qEnvironmentVariable("ZARV_MODULO");
        for (std::size_t i = 0; i < modulos().size(); ++i) {
            const Modulo& m = modulos()[i];
            const Modulo& antes = modulos()[(i + modulos().size() - 1) % modulos().size()];
            if (!so.isEmpty() && so != QString(m.nome) && so != QString(antes.nome))
                continue;
            mw_::programaNovo();
            mw_::Ambiente a{*env_};
            m.resultado(a);
            QVERIFY2(!QTest::currentTestFailed(), m.nome);
            const std::string arquivo = caminho(std::string("referencia.") + m.extensao);
            env_->files->answers = {arquivo};
            app::tbrToolbarButtonClick(kBotaoSalva);
            QVERIFY2(fs::exists(arquivo), arquivo.c_str());
            arquivos_[m.nome] = arquivo;
            env_->messages->shown.clear();
        }
    }
    void cleanupTestCase() { env_.reset(); }
    void init()
    {
        mw_::programaNovo();
        env_->messages->shown.clear();
        env_->messages->answers.clear();
        env_->files->answers.clear();
        env_->files->requests.clear();
    }

    // Module x state x way out x answer: what is asked, and what follows.
    void leavingAsksAsTheRuleSays_data()
    {
        QTest::addColumn<int>("modulo");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("saida");
        QTest::addColumn<int>("resposta");
        // The button of "another module's button" (-1: the other module's).
        QTest::addColumn<int>("alvo");
        // Under the sanitizers (ZARV_AMOSTRA=k) the first of every k rows.
        std::uint64_t linha = 0;
        // ZARV_MODULO=<module>: that module's rows only (CTest's entries of the
        // module, each a part of them: ZARV_PARTE, linhaDestaCorrida).
        const QString so = qEnvironmentVariable("ZARV_MODULO");
        const auto toma = [&] { return test::roteiros::linhaDestaCorrida(linha++); };
        bool achou = false;
        for (std::size_t i = 0; i < modulos().size(); ++i) {
            if (!so.isEmpty() && so != QString(modulos()[i].nome))
                continue;
            achou = true;
            for (std::size_t e = 0; e < estados().size(); ++e) {
                const Estado& st = estados()[e];
                if ((st.precisaPasso && modulos()[i].passo < 0) || (st.precisaFalha && !modulos()[i].falha))
                    continue;
                // A module whose start window gives nothing up has no "Voltar".
                if (!modulos()[i].voltar &&
                    std::find(st.acoes.begin(), st.acoes.end(), Acao::Voltar) != st.acoes.end())
                    continue;
                for (int s = 0; s < 5; ++s) {
                    const Saida saida = static_cast<Saida>(s);
                    if (st.depois && (saida == Saida::Abre || saida == Saida::MesmoModulo))
                        continue;
                    std::vector<Resposta> rs{Resposta::Nenhuma};
                    if (st.trabalho == Trabalho::Entradas)
                        rs = st.depois ? std::vector{Resposta::Nao} : std::vector{Resposta::Sim, Resposta::Nao};
                    if (st.trabalho == Trabalho::Resultado) {
                        // "Não" to saving: by "Novo" and by closing.
                        rs = {Resposta::Sim, Resposta::Cancelar};
                        if (saida == Saida::Novo || saida == Saida::Fecha)
                            rs.push_back(Resposta::Nao);
                        if (st.depois)
                            rs = {Resposta::Cancelar};
                    }
                    for (Resposta r : rs)
                        if (toma())
                            QTest::addRow("%s | %s | %s | %s", modulos()[i].nome, st.nome, kNomeSaida[s],
                                          kNomeResposta[static_cast<int>(r)])
                                << int(i) << int(e) << s << static_cast<int>(r) << -1;
                }
                // Every other module's button over a result and over entries,
                // answered so that the work is kept.
                if (st.nome != std::string("result") && st.nome != std::string("entries"))
                    continue;
                const Resposta r = st.trabalho == Trabalho::Resultado ? Resposta::Cancelar : Resposta::Nao;
                for (const project::FileType& t : project::fileTypes()) {
                    if (t.toolbarButton == modulos()[i].botao || t.toolbarButton == outroDe(i).botao)
                        continue;  // its own button; the other module's row above
                    if (toma())
                        QTest::addRow("%s | %s | the button of %s (%d) | %s", modulos()[i].nome, st.nome,
                                      t.moduleKey, int(t.toolbarButton), kNomeResposta[static_cast<int>(r)])
                            << int(i) << int(e) << static_cast<int>(Saida::OutroModulo) << static_cast<int>(r)
                            << int(t.toolbarButton);
                }
            }
        }
        QVERIFY2(achou, qPrintable("ZARV_MODULO names no module: " + so));
    }
    void leavingAsksAsTheRuleSays()
    {
        QFETCH(int, modulo);
        QFETCH(int, estado);
        QFETCH(int, saida);
        QFETCH(int, resposta);
        QFETCH(int, alvo);
        const std::size_t i = static_cast<std::size_t>(modulo);
        const Modulo& m = modulos()[i];
        const Modulo& o = outroDe(i);
        const Estado& st = estados()[static_cast<std::size_t>(estado)];
        const Saida s = static_cast<Saida>(saida);
        const Resposta r = static_cast<Resposta>(resposta);
        ui::MainWindow mw;
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        for (Acao a : st.acoes) {
            faz(mw, m, i, a);
            if (QTest::currentTestFailed())
                return;
        }
        env_->messages->shown.clear();
        QCOMPARE(QString::fromStdString(gModulo), QString(m.nome));

        // A module switch refused changes nothing of the calculation in hand,
        // not even what only its report shows (printed first: the sheet
        // keeps the tolerance series it works out in the records).
        // Only where the user can print it: over entries "Print" is off, and
        // a report composed there anyway (a tooth drawing of entries that
        // draw nothing yet) says what the user never sees.
        const bool comRelatorio = alvo >= 0 && workflow::mainFrame().buttonEnabled(kBotaoPrint);
        const std::vector<std::string> relatorio = comRelatorio ? mw_::relatorio() : std::vector<std::string>{};
        // Everything shown, for a kept work to show again (a work left has
        // no use for it).
        const bool fica = !deixa(st.trabalho, r);
        const QStringList antes = fica ? tudoVisto(mw) : QStringList{};
        // The result shown, for a file saved on leaving to show again.
        const bool salva = r == Resposta::Sim && st.trabalho == Trabalho::Resultado;
        const QStringList fora = m.naoReaberta ? QStringList{m.naoReaberta} : QStringList{};
        const QStringList resultado = salva ? test::textosDasJanelasMostradas(fora) : QStringList{};
        const std::string nome = workflow::mainFrame().fileName();
        const QStringList arquivosAntes = test::arquivosDoProjeto(env_->root);
        const std::string salvo = caminho("saida" + std::to_string(++salvos_));
        const std::vector<Answer> dadas = respostas(st.trabalho, s, r);
        env_->messages->answers = {dadas.begin(), dadas.end()};
        env_->files->answers.clear();
        if (salva)
            env_->files->answers.push_back(salvo);
        if (s == Saida::Abre)
            env_->files->answers.push_back(arquivos_.at(o.nome));
        bool fechou = false;
        switch (s) {
        case Saida::Novo: test::clicaBarra(mw, kBotaoNovo); break;
        case Saida::Abre: test::clicaBarra(mw, kBotaoAbre); break;
        case Saida::OutroModulo: test::clicaBarra(mw, alvo >= 0 ? alvo : o.botao); break;
        case Saida::MesmoModulo: test::clicaBarra(mw, m.botao); break;
        case Saida::Fecha: fechou = mw.close(); break;
        }
        if (QTest::currentTestFailed())
            return;

        // What was asked is what the rule asks.
        std::vector<std::string> esperadas = kPergunta(st.trabalho, s);
        for (std::string& t : esperadas)
            if (t == kSalvar)
                t += nome;
        const std::vector<std::string> vistas = textos();
        // "Não" or "Cancelar" to the first question asks no more.
        if (!deixa(st.trabalho, r) && esperadas.size() == 2 && !dadas.empty() && dadas.front() != Answer::Yes)
            esperadas.resize(1);
        QVERIFY2(vistas == esperadas,
                 qPrintable("asked: [" + juntos(vistas) + "], the rule asks: [" + juntos(esperadas) + "]"));

        if (fica) {
            // Kept: every window, value and button as before.
            QVERIFY(!fechou);
            const QStringList depois = tudoVisto(mw);
            QVERIFY2(depois == antes, qPrintable(diferencas(antes, depois)));
            QCOMPARE(test::arquivosDoProjeto(env_->root), arquivosAntes);
            if (comRelatorio) {
                const std::vector<std::string> depoisRelatorio = mw_::relatorio();
                QVERIFY2(depoisRelatorio == relatorio, qPrintable("the report changed:\n" +
                                                                   diferencas(juntos(relatorio).split(" | "),
                                                                              juntos(depoisRelatorio).split(" | "))));
            }
            return;
        }
        // Left.
        switch (s) {
        case Saida::Novo: QCOMPARE(QString::fromStdString(gModulo), QString("Novo")); break;
        case Saida::Abre:
            QCOMPARE(QString::fromStdString(gModulo), QString(o.nome));
            QCOMPARE(workflow::mainFrame().fileName(), arquivos_.at(o.nome));
            break;
        case Saida::OutroModulo: QCOMPARE(QString::fromStdString(gModulo), QString(o.nome)); break;
        case Saida::MesmoModulo:
            QCOMPARE(QString::fromStdString(gModulo), QString(m.nome));
            QVERIFY(!workflow::mainFrame().buttonEnabled(kBotaoSalva));
            break;
        case Saida::Fecha: QVERIFY(fechou); break;
        }
        if (!salva) {
            QCOMPARE(test::arquivosDoProjeto(env_->root), arquivosAntes);
            return;
        }
        // Saved on leaving: the module's own file, which opens again as the
        // result shown.
        const std::string arquivo = salvo + "." + m.extensao;
        QVERIFY2(fs::exists(arquivo), arquivo.c_str());
        QCOMPARE(test::arquivosDoProjeto(env_->root).size(), arquivosAntes.size() + 1);
        mw_::programaNovo();
        mw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mw));
        env_->messages->shown.clear();
        env_->files->answers = {arquivo};
        test::clicaBarra(mw, kBotaoAbre);
        semMensagens("the saved file opened");
        QCOMPARE(QString::fromStdString(gModulo), QString(m.nome));
        const QStringList reaberto = test::textosDasJanelasMostradas(fora);
        QVERIFY2(reaberto == resultado, qPrintable(diferencas(resultado, reaberto)));
    }
};

ZARV_WINDOW_TEST(WaysOut, WaysOutTest);

#include "tst_WaysOut.moc"
