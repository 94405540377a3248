#include "support/GeneratorWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include "core/machining/ChangeGearState.h"
#include "core/numeric/NumberText.h"
#include "core/report/ImpressaoRelatorio.h"
#include "core/single/ResultGeral.h"
#include "core/workflow/DialogFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DataBoxes.h"
#include "core/workflow/ModuleSetup.h"
#include "core/workflow/Routers.h"
#include "core/workflow/StepRouter.h"
#include "core/workflow/WindowLists.h"
#include "support/Recording.h"

namespace zarv::test::roteiros {

namespace {

std::string textoDaFolhaGeral(const results::FolhaGeral& f)
{
    std::ostringstream s;
    s << f.caption << "|" << f.falhou << "\n";
    for (const auto& l : f.linhas)
        if (l)
            s << l->nome << "|" << l->notacao << "|" << l->valor << "|" << l->unidade << "\n";
    for (const auto& t : f.textos)
        s << t.value_or("-") << "\n";
    return s.str();
}

} // namespace

void calculaEImprime(const Roteiro& t, Corrida& c)
{
    if (t.tela) {
        c.tela = t.tela();
        c.semResultado = c.tela.starts_with("falhou: ");
    } else {
        const results::FolhaGeral f = results::sPreencheTela();
        c.tela = textoDaFolhaGeral(f);
        c.semResultado = f.falhou;
    }
    test::RecordingPrinter pr;
    report::PedidoImpressao pedido;
    pedido.id = {"Pinhão", "Coroa", "", "", "", ""};
    const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, pedido);
    std::string folha = r.ok ? std::string() : "falhou: " + r.mensagem + "\n";
    for (const auto& l : pr.log)
        folha += l + "\n";
    c.folha = folha;
}

namespace {

// The value given for field i of step j (value k of the walk, offered as
// `o`), if any.
using ValorDado =
    std::function<std::optional<double>(std::size_t passo, int campo, std::size_t k, const Oferta& o)>;

// Steps `desde` on of `t`, in the program as it stands, appended to `c`:
// each value given by `dado` (held within its new limits) or drawn; a
// refusal of OK drawn again, at most twenty times, unless the step's first
// value was given (the walk stops there). With `mudarDe`, step `desde`'s
// values must differ from those (drawn again until they do). False when the
// walk stopped (`c.parou` says why).
bool andaPassos(const Roteiro& t, std::size_t desde, Corrida& c, std::mt19937_64& rng, const ValorDado& dado,
                OpcoesDaAndada opcoes, const Valores* mudarDe = nullptr)
{
    for (std::size_t j = desde; j < t.passos.size(); ++j) {
        const Passo& p = t.passos[j];
        if (p.seleciona)
            p.seleciona();
        if (p.previo) {
            const Previos pv = p.previo();
            for (std::size_t i = 0; i < pv.size(); ++i)
                c.previos.push_back(p.janela + "." + std::to_string(i) + " prévio: " + pv[i].value_or("(desabilitado)"));
        }
        Valores v;
        std::vector<bool> sugeridos;
        // A refusal of OK with the dialog's message (values within the limits
        // that no tooth takes): the user types other values, drawn again
        // (a bounded number of times; a given value is not drawn again).
        const std::size_t antes = c.valores.size();
        c.inicios.push_back(antes);
        for (int tentativa = 0;; ++tentativa) {
            v.clear();
            sugeridos.clear();
            c.valores.resize(antes);
            c.ofertas.resize(antes);
            c.nomes.resize(antes);
            bool primeiroDado = false;
            const int n = p.quantos();
            for (int i = 0; i < n; ++i) {
                const std::optional<Oferta> o = p.oferta(i, v);
                const std::string nome = p.janela + "." + p.nomes[static_cast<std::size_t>(i)];
                if (!o) {
                    c.parou = nome + ": a janela não mostra limites";
                    return false;
                }
                if (!std::isfinite(o->inferior) || !std::isfinite(o->superior) || o->inferior > o->superior) {
                    std::ostringstream s;
                    s << nome << ": limites cruzados " << o->inferior << " .. " << o->superior;
                    c.parou = s.str();
                    c.alterar = o->alterar;
                    return false;
                }
                const std::size_t k = c.valores.size();
                const std::optional<double> d = dado(j, i, k, *o);
                if (i == 0)
                    primeiroDado = d.has_value();
                // The dialog could not work out the field's limits and says
                // so: the user goes back to other data. A value given (a
                // case the user typed past the message, its file written)
                // is typed as given.
                if (!o->aviso.empty() && !d && !opcoes.passaAvisos) {
                    c.parou = nome + ": " + kJanelaAvisa + o->aviso;
                    return false;
                }
                double x;
                // A given value that is the field's suggestion goes in as
                // "&Assistente" put it (the walk that took it kept it so).
                if (d && !o->escolha && o->sugestao && *d == *o->sugestao && o->inferior <= *d && *d <= o->superior)
                    x = *d;
                else if (d)
                    x = o->escolha ? std::clamp(*d, o->inferior, o->superior) : digitado(*d, *o);
                else if (o->medida)
                    x = digitado(*o->medida, *o);
                else
                    x = sorteia(std::uniform_int_distribution<int>(0, 3)(rng), *o, rng);
                v.push_back(x);
                sugeridos.push_back(o->sugestao && *o->sugestao == x);
                c.valores.push_back(x);
                c.ofertas.push_back(*o);
                c.nomes.push_back(nome);
            }
            const bool igual = mudarDe && j == desde && v == *mudarDe;
            std::optional<std::string> m;
            if (!igual) {
                m = p.recusa ? p.recusa(v) : std::nullopt;
                if (!m && p.falhaAposOk)
                    m = p.falhaAposOk(v);
                if (!m)
                    break;
            }
            if (primeiroDado || tentativa == 20) {
                c.parou = igual ? p.janela + ": " + kNadaAMudar : p.janela + ": recusado: " + *m;
                return false;
            }
        }
        p.ok(v, sugeridos);
    }
    return true;
}

// The step of the module's router that shows step `passo`'s window (as the
// step's own selector and the options in force choose the row); -1: none
// after the first window.
int16_t passoDoRoteador(const Roteiro& t, std::size_t passo)
{
    const workflow::RouterSpec* r = workflow::routerOfCurrentModule();
    if (!r || passo >= t.passos.size())
        return -1;
    for (const workflow::Route& row : r->routes)
        if (row.step >= 1 && row.window && t.passos[passo].janela == row.window &&
            workflow::conditionValue(row.condition) == row.conditionValue)
            return row.step;
    return -1;
}

// The data box's step button of step `passo` clicked, as the user goes back
// to it (later buttons disabled, the router shows the step); where the box
// has no button for it, the step's selector alone.
void clicaNaCaixa(const Roteiro& t, std::size_t passo)
{
    const int16_t passoRoteador = passoDoRoteador(t, passo);
    // The gear trains have one data box per kind (and per variator type).
    const char* jdr = gModulo == "jdr" ? workflow::fCaixaDadosJDR(gDadosJogo.gTipoTrem) : nullptr;
    const workflow::DataBoxDesign* caixa =
        workflow::dataBoxDesign(jdr ? std::string(jdr) : std::string(workflow::fCaixaDados(gModulo)));
    const workflow::RouterSpec* r = workflow::routerOfCurrentModule();
    if (caixa && r && passoRoteador >= 1 && (!caixa->router || std::string(caixa->router) == r->name))
        for (int b = 0; b < static_cast<int>(caixa->buttons.size()); ++b)
            if (workflow::fPassoDoBotao(*caixa, b) == passoRoteador) {
                workflow::sCliqueCaixaDados(*caixa, b);
                return;
            }
    if (t.passos[passo].seleciona)
        t.passos[passo].seleciona();
}

// The result window and the report after the last step, before any Save
// (the result writes what the file keeps of it: the reference helix of the
// angles' option 7), and the program-wide values.
void termina(const Roteiro& t, Corrida& c, OpcoesDaAndada opcoes)
{
    calculaEImprime(t, c);
    if (!opcoes.semFoto)
        c.estado = FotoPlana::tira();
}

} // namespace

Corrida andaComoOGerador(const Roteiro& t, std::mt19937_64& rng, const std::vector<double>* fixos,
                         OpcoesDaAndada opcoes)
{
    Corrida c;
    if (!opcoes.semReiniciar) {
        resetProgramState();
        gTrocaRodas = {};  // the change gears' working values, as a program just started holds them
    }
    t.inicia();
    const ValorDado dado = [fixos](std::size_t, int, std::size_t k, const Oferta&) -> std::optional<double> {
        if (fixos && k < fixos->size())
            return (*fixos)[k];
        return std::nullopt;
    };
    if (andaPassos(t, 0, c, rng, dado, opcoes))
        termina(t, c, opcoes);
    return c;
}

bool passoDaCaixa(const Roteiro& t, std::size_t passo) { return passoDoRoteador(t, passo) >= 1; }

std::uint64_t passoDaAmostra()
{
    const char* v = std::getenv("ZARV_AMOSTRA");
    const std::uint64_t k = v ? std::strtoull(v, nullptr, 10) : 0;
    return k > 1 ? k : 1;
}

bool linhaDaParte(std::uint64_t k)
{
    std::uint64_t p = 1, n = 1;
    if (const char* v = std::getenv("ZARV_PARTE")) {
        char* fim = nullptr;
        p = std::strtoull(v, &fim, 10);
        n = fim && *fim == '/' ? std::strtoull(fim + 1, nullptr, 10) : 0;
        if (n == 0 || p == 0 || p > n) {
            std::fprintf(stderr, "ZARV_PARTE=%s: p/n with 1 <= p <= n\n", v);
            std::abort();
        }
    }
    return k % n == p - 1;
}

bool linhaDestaCorrida(std::uint64_t k)
{
    const std::uint64_t amostra = passoDaAmostra();
    return k % amostra == 0 && linhaDaParte(k / amostra);
}

std::uint64_t casosDaAmostra(std::uint64_t casos)
{
    const std::uint64_t k = passoDaAmostra();
    if (k == 1 || casos == 0)
        return casos;
    return std::max<std::uint64_t>(1, (casos + k - 1) / k);
}

namespace {

// The run `feita` up to step `passo`, the steps the data box leaves as they
// were.
Corrida ateOPasso(const Corrida& feita, std::size_t passo)
{
    Corrida c;
    const std::size_t de = feita.inicios[passo];
    c.valores.assign(feita.valores.begin(), feita.valores.begin() + static_cast<std::ptrdiff_t>(de));
    c.ofertas.assign(feita.ofertas.begin(), feita.ofertas.begin() + static_cast<std::ptrdiff_t>(de));
    c.nomes.assign(feita.nomes.begin(), feita.nomes.begin() + static_cast<std::ptrdiff_t>(de));
    c.inicios.assign(feita.inicios.begin(), feita.inicios.begin() + static_cast<std::ptrdiff_t>(passo));
    return c;
}

// Value i of step j as typed in `feita`, if that step had it.
std::optional<double> digitadoEm(const Corrida& feita, std::size_t j, int i)
{
    if (j >= feita.inicios.size())
        return std::nullopt;
    const std::size_t k = feita.inicios[j] + static_cast<std::size_t>(i);
    const std::size_t fim = j + 1 < feita.inicios.size() ? feita.inicios[j + 1] : feita.valores.size();
    if (k >= fim)
        return std::nullopt;
    return feita.valores[k];
}

} // namespace

Corrida voltaAoPasso(const Roteiro& t, const Corrida& feita, std::size_t passo, std::mt19937_64& rng,
                     const Valores* novos)
{
    if (passo >= feita.inicios.size())
        return {};
    Corrida c = ateOPasso(feita, passo);
    const std::size_t de = feita.inicios[passo];
    const std::size_t ate = passo + 1 < feita.inicios.size() ? feita.inicios[passo + 1] : feita.valores.size();
    const Valores anteriores(feita.valores.begin() + static_cast<std::ptrdiff_t>(de),
                             feita.valores.begin() + static_cast<std::ptrdiff_t>(ate));
    // The later steps show what was typed there before; a step that now asks
    // more fields than it did has them drawn.
    const ValorDado dado = [&feita, passo, novos](std::size_t j, int i, std::size_t,
                                                  const Oferta&) -> std::optional<double> {
        if (j == passo && novos && static_cast<std::size_t>(i) < novos->size())
            return (*novos)[static_cast<std::size_t>(i)];
        if (j <= passo)
            return std::nullopt;
        return digitadoEm(feita, j, i);
    };
    clicaNaCaixa(t, passo);
    if (andaPassos(t, passo, c, rng, dado, {}, novos ? nullptr : &anteriores))
        termina(t, c, {});
    return c;
}

namespace {

// A previous value kept in single precision shows the single to the decimals
// of its field (17192.243 typed is 17192.2421875 held, shown "17192.242"),
// or the text its record keeps of the single, the shortest that reads back
// as it (46489.122 typed, "46489.12" kept, shown "46489.120"; 116478.437
// typed, 116478.4375 held, "116478.44" kept, shown "116478.440").
bool mostraOSingle(const std::string& texto, double digitado)
{
    const std::size_t ponto = texto.find('.');
    const int decimais = ponto == std::string::npos ? 0 : static_cast<int>(texto.size() - ponto - 1);
    const double v = num::parseNumber(texto);
    const auto f = static_cast<float>(digitado);
    const double meiaUnidade = 0.5 * std::pow(10.0, -decimais) * (1 + 1e-9);
    return std::isfinite(v) && (std::abs(v - f) <= meiaUnidade ||
                                std::abs(v - num::parseNumber(dialogs::slotText(f))) <= meiaUnidade);
}

} // namespace

Corrida respondePorPrevio(const Roteiro& t, const Corrida& feita, std::size_t passo)
{
    if (passo >= feita.inicios.size())
        return {};
    Corrida c = ateOPasso(feita, passo);
    // "Pré&vio" fills the dialog's typed fields in turn (a choice is no field
    // of it): the n-th previous value the step offers goes to its n-th typed
    // value, as the field shows it.
    Previos previos;
    std::size_t digitados = 0;
    std::string desencontro;  // the first previous value that is not the one typed
    std::string recusado;     // the first previous value the dialog's check refuses
    const ValorDado dado = [&](std::size_t j, int i, std::size_t, const Oferta& o) -> std::optional<double> {
        if (i == 0) {
            previos = t.passos[j].previo ? t.passos[j].previo() : Previos{};
            digitados = 0;
        }
        if (!o.escolha) {
            const std::size_t n = digitados++;
            const std::optional<double> antes = digitadoEm(feita, j, i);
            if (n < previos.size() && previos[n]) {
                // The value typed before, where the button shows it; else
                // the value it shows.
                const Passo& p = t.passos[j];
                const std::string& texto = *previos[n];
                const Valores vs(c.valores.begin() + static_cast<std::ptrdiff_t>(c.inicios.back()), c.valores.end());
                const double v = num::parseNumber(texto);
                // The box puts the text in its field and checks it against
                // the limits it shows: refused, the walk stops there. (An
                // angle's text is in the format its box shows it in, checked
                // by the angle box's own rule.)
                if (recusado.empty() && !p.ePrevio &&
                    !dialogs::withinDisplayedLimits(num::generalText(o.inferior), num::generalText(o.superior), texto)) {
                    std::ostringstream m;
                    m.precision(10);
                    m << p.janela << "." << p.nomes[static_cast<std::size_t>(i)] << ": Prévio mostra \"" << texto
                      << "\", recusado entre " << o.inferior << " e " << o.superior;
                    recusado = m.str();
                }
                if (antes && (p.ePrevio ? p.ePrevio(texto, *antes, vs)
                                        : v == num::parseNumber(num::generalText(*antes)) ||
                                              mostraOSingle(texto, *antes)))
                    return antes;
                if (desencontro.empty()) {
                    std::ostringstream m;
                    m.precision(10);
                    m << p.janela << "." << p.nomes[static_cast<std::size_t>(i)] << ": Prévio mostra \"" << texto
                      << "\" onde foi digitado " << (antes ? *antes : std::nan(""));
                    desencontro = m.str();
                }
                return std::isfinite(v) ? std::optional<double>(v) : antes;
            }
        }
        return digitadoEm(feita, j, i);
    };
    clicaNaCaixa(t, passo);
    std::mt19937_64 rng(1);
    if (andaPassos(t, passo, c, rng, dado, {}))
        termina(t, c, {});
    // A refusal stops the walk before anything the walk met after it.
    if (!recusado.empty())
        c.parou = recusado;
    else if (c.parou.empty() && !desencontro.empty())
        c.parou = desencontro;
    return c;
}

} // namespace zarv::test::roteiros
