#include "support/GeneratorWalk.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "core/report/ImpressaoRelatorio.h"
#include "core/single/ResultGeral.h"
#include "core/state/ProgramState.h"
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
    c.tela = t.tela ? t.tela() : textoDaFolhaGeral(results::sPreencheTela());
    test::RecordingPrinter pr;
    report::PedidoImpressao pedido;
    pedido.id = {"Pinhão", "Coroa", "", "", "", ""};
    const report::ResultadoImpressao r = report::sImprimeRelatorio(pr, pedido);
    std::string folha = r.ok ? std::string() : "falhou: " + r.mensagem + "\n";
    for (const auto& l : pr.log)
        folha += l + "\n";
    c.folha = folha;
}

Corrida andaComoOGerador(const Roteiro& t, std::mt19937_64& rng, const std::vector<double>* fixos,
                         OpcoesDaAndada opcoes)
{
    Corrida c;
    if (!opcoes.semReiniciar)
        resetProgramState();
    t.inicia();
    for (const Passo& p : t.passos) {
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
            const int n = p.quantos();
            for (int i = 0; i < n; ++i) {
                const std::optional<Oferta> o = p.oferta(i, v);
                const std::string nome = p.janela + "." + p.nomes[static_cast<std::size_t>(i)];
                if (!o) {
                    c.parou = nome + ": a janela não mostra limites";
                    return c;
                }
                if (!std::isfinite(o->inferior) || !std::isfinite(o->superior) || o->inferior > o->superior) {
                    std::ostringstream s;
                    s << nome << ": limites cruzados " << o->inferior << " .. " << o->superior;
                    c.parou = s.str();
                    c.alterar = o->alterar;
                    return c;
                }
                const std::size_t k = c.valores.size();
                const bool dado = fixos && k < fixos->size();
                // The dialog could not work out the field's limits and says
                // so: the user goes back to other data. A value given (a
                // case the user typed past the message, its file written)
                // is typed as given.
                if (!o->aviso.empty() && !dado && !opcoes.passaAvisos) {
                    c.parou = nome + ": " + kJanelaAvisa + o->aviso;
                    return c;
                }
                double x;
                if (dado)
                    x = o->escolha ? std::clamp((*fixos)[k], o->inferior, o->superior) : digitado((*fixos)[k], *o);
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
            std::optional<std::string> m = p.recusa ? p.recusa(v) : std::nullopt;
            if (!m && p.falhaAposOk)
                m = p.falhaAposOk(v);
            if (!m)
                break;
            if ((fixos && antes < fixos->size()) || tentativa == 20) {
                c.parou = p.janela + ": recusado: " + *m;
                return c;
            }
        }
        p.ok(v, sugeridos);
    }
    // The result window after the last step and the printed report, before
    // any Save (the result writes what the file keeps of it: the reference
    // helix of the angles' option 7).
    calculaEImprime(t, c);
    if (!opcoes.semFoto)
        c.estado = FotoPlana::tira();
    return c;
}

} // namespace zarv::test::roteiros
