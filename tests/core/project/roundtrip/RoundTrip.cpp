// The walk of the generated round trips and its comparison (RoundTrip.h):
// the fixture's Save and Open, the walks of a family's scripts, and the rows
// the families are walked by.
#include "RoundTrip.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "Admissions.h"
#include "core/machining/ChangeGearState.h"
#include "core/project/ProjectFile.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/RestoreFrame.h"
#include "core/state/ProgramState.h"
#include "core/workflow/MainFrame.h"
#include "support/FlatSnapshot.h"

namespace {
// A walk builds and frees snapshots of the program's records of tens of
// megabytes. Between two rows glibc gives the top of the heap back to the
// system and the next row takes it again a page at a time: some 6 000 page
// faults a row, more than half of a row's time (a family of fourteen rows
// took 11 s against 4.5 s in one function). The rows of this executable keep
// their heap instead.
[[maybe_unused]] const bool kHeapKeptBetweenRows = [] {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
}();
} // namespace

namespace zarv::test::idaevolta {

std::string junta(const std::vector<std::string>& linhas)
{
    std::string s;
    for (const auto& l : linhas)
        s += "  " + l + "\n";
    return s;
}

// The case's name: module, option and, where the option has several, the variant.
std::string chaveDe(const Roteiro& t)
{
    return t.modulo + " " + std::to_string(t.opcao) + (t.variante.empty() ? "" : " (" + t.variante + ")");
}

std::uint64_t vezesLocais(std::uint64_t sementes)
{
    const char* v = std::getenv("ZARV_VEZES");
    const std::uint64_t n = v ? std::strtoull(v, nullptr, 10) : 0;
    return n > 0 ? sementes * n : sementes;
}

std::uint64_t casosLocais(std::uint64_t sementes) { return casosDaAmostra(vezesLocais(sementes)); }

bool opcaoEscolhida(const Roteiro& t)
{
    const char* v = std::getenv("ZARV_OPCOES");
    if (!v)
        return true;
    std::istringstream s(v);
    for (int o; s >> o;)
        if (o == t.opcao)
            return true;
    return false;
}

std::string listaReplay(const Roteiro& t, const std::vector<double>& v)
{
    std::ostringstream s;
    s.precision(17);
    s << "{\"" << t.modulo << "\", " << t.opcao << ", ";
    if (!t.variante.empty())
        s << "\"" << t.variante << "\", ";
    s << "{";
    for (std::size_t i = 0; i < v.size(); ++i)
        s << (i ? ", " : "") << v[i];
    s << "}}";
    return s.str();
}

// The first line where two sheets differ, as "live -> reopened".
std::string primeiraDiferenca(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string l, m;
    while (true) {
        const bool temL = static_cast<bool>(std::getline(x, l));
        const bool temM = static_cast<bool>(std::getline(y, m));
        if (!temL && !temM)
            return {};
        if (!temL || !temM || l != m)
            return (temL ? l : "(fim)") + " -> " + (temM ? m : "(fim)");
    }
}

std::filesystem::path RoundTripGenerator::pasta()
{
    if (pasta_.empty()) {
        std::error_code e;
        const std::filesystem::path shm = "/dev/shm";
        pasta_ = std::filesystem::is_directory(shm, e) ? shm / ("zarv-roundtrip-" + std::to_string(::getpid())) : std::filesystem::path(env.root);
        std::filesystem::create_directories(pasta_, e);
    }
    return pasta_;
}
RoundTripGenerator::~RoundTripGenerator()
{
    std::error_code e;
    if (!pasta_.empty() && pasta_ != std::filesystem::path(env.root))
        std::filesystem::remove_all(pasta_, e);
}

RoundTripGenerator::Resultado RoundTripGenerator::reabre(const Roteiro& t, const Corrida* viva)
{
    Resultado r;
    const std::string path = (pasta() / ("caso." + t.extensao)).string();
    const project::SaveResult s = project::saveProjectFile(path, t.modulo);
    if (s.status != project::SaveStatus::Ok) {
        r.abriu = false;
        r.motivo = "Salvar falhou (" + std::to_string(static_cast<int>(s.status)) + ", slot " +
                   std::to_string(s.slot) + ": \"" + s.text + "\")";
        return r;
    }
    if (viva)
        r.mostraViva = mostrasDosPassos(t, viva->valores, viva->inicios);
    resetProgramState();
    gTrocaRodas = {};
    workflow::mainFrame().reset();  // the status bar of a program just started
    const project::OpenResult o = project::prepareOpen(s.fileName);
    if (o.status != project::OpenStatus::Ok) {
        r.abriu = false;
        r.motivo = o.motivo;
        return r;
    }
    project::commitProject(*o.project);
    project::restoreModule(o.project->type->moduleKey);
    if (t.aoReabrir)
        t.aoReabrir();
    calculaEImprime(t, r.reaberta);
    r.reaberta.estado = test::FotoPlana::tira();
    if (viva)
        r.mostraReaberta = mostrasDosPassos(t, viva->valores, viva->inicios);
    return r;
}

std::vector<std::string> RoundTripGenerator::diferencas(const Roteiro& t, const Corrida& viva, const Corrida& reaberta)
{
    std::vector<std::string> d;
    if (viva.folha != reaberta.folha)
        d.push_back("a folha impressa: " + primeiraDiferenca(viva.folha, reaberta.folha));
    if (viva.tela != reaberta.tela)
        d.push_back("a janela de resultado:\n" + viva.tela + "  ->\n" + reaberta.tela);
    for (const std::string& l : viva.estado.diferencas(reaberta.estado)) {
        // A zero kept with its sign (a single's -0) is the same number.
        if (l.ends_with(": -0 -> 0") || l.ends_with(": 0 -> -0"))
            continue;
        if (!diferencaAdmitida(t.modulo, t.opcao, l.substr(0, l.find(':'))))
            d.push_back(l);
    }
    return d;
}

void RoundTripGenerator::idaEVolta(const std::vector<Roteiro>& roteiros, std::uint64_t sementes)
{
    std::map<std::string, int> casos, paradas, recusasConhecidas, diferencasConhecidas;
    sementes = casosLocais(sementes);
    for (const Roteiro& t : roteiros) {
        if (!opcaoEscolhida(t))
            continue;
        const std::string chave = chaveDe(t);
        for (std::uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 7919 + static_cast<std::uint64_t>(t.opcao));
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            ++casos[chave];
            if (!viva.parou.empty()) {
                EXPECT_TRUE(paradaConhecida(t, viva.parou) || paradaAvisada(t, viva))
                    << chave << ": " << viva.parou << (viva.alterar.empty() ? "" : "; a janela diz: Altere " + viva.alterar)
                    << "\n  " << listaReplay(t, viva.valores);
                ++paradas[chave + ": " + viva.parou.substr(0, viva.parou.find(':'))];
                if (getenv("ZARV_PARADAS"))
                    std::cout << chave << " " << viva.parou << " " << listaReplay(t, viva.valores) << "\n";
                continue;
            }
            const Resultado r = reabre(t, &viva);
            if (!r.abriu) {
                if (conhecida(kRecusasConhecidas.data(), kRecusasConhecidas.data() + kRecusasConhecidas.size(), t)) {
                    ++recusasConhecidas[chave];
                    continue;
                }
                if (recusaEncontrada(t, r.motivo)) {
                    ++recusasConhecidas[chave + " (" + r.motivo.substr(0, r.motivo.find('(')) + ")"];
                    continue;
                }
                ADD_FAILURE() << chave << ": o arquivo salvo não abre: " << r.motivo << "\n  "
                              << listaReplay(t, viva.valores);
                continue;
            }
            // Each step opened again shows the limits, the suggestion and
            // the previous value the live program's showed.
            const std::vector<std::string> m = diferencasMostradas(
                r.mostraViva, r.mostraReaberta, [&](const std::string& nome) { return mostraAdmitida(t, nome); });
            if (!m.empty())
                ADD_FAILURE() << chave << ": um passo reaberto mostra outros limites, sugestão ou prévio\n  "
                              << listaReplay(t, viva.valores) << "\n" << junta(m);
            const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
            if (d.empty())
                continue;
            if (conhecida(kDiferencasConhecidas.data(), kDiferencasConhecidas.data() + kDiferencasConhecidas.size(), t)) {
                ++diferencasConhecidas[chave];
                continue;
            }
            ADD_FAILURE() << chave << ": reaberto difere do vivo\n  " << listaReplay(t, viva.valores) << "\n"
                          << junta(d);
        }
    }
    for (const auto& [k, n] : casos)
        std::cout << "casos " << k << ": " << n << "\n";
    for (const auto& [k, n] : paradas)
        std::cout << "parados " << k << ": " << n << "\n";
    for (const auto& [k, n] : recusasConhecidas)
        std::cout << "recusas conhecidas " << k << ": " << n << "\n";
    for (const auto& [k, n] : diferencasConhecidas)
        std::cout << "diferenças conhecidas " << k << ": " << n << "\n";
}

void RoundTripGenerator::cadaValorConta(const std::vector<Roteiro>& roteiros, std::uint64_t sementes)
{
    struct Entrada {
        const Roteiro* t;
        std::string nome;
    };
    std::map<std::string, int> mudou, naoMudou;
    std::map<std::string, Entrada> entradas;
    // Input k of a walk moved to another value within its limits (the next
    // choice, or the upper limit, or the lower one when it stood there):
    // whether the sheet or the result window changed; nothing when the
    // input has nowhere to go or the moved walk stops.
    auto move = [&](const Roteiro& t, const Corrida& viva, std::size_t k, std::mt19937_64& rng) -> std::optional<bool> {
        const Oferta& o = viva.ofertas[k];
        if (o.inferior == o.superior)
            return std::nullopt;  // nothing to move to
        std::vector<double> fixos = viva.valores;
        fixos[k] = o.escolha ? (fixos[k] < o.superior ? fixos[k] + 1 : o.inferior)
                             : (fixos[k] != o.superior ? o.superior : o.inferior);
        const Corrida movida = andaComoOGerador(t, rng, &fixos);
        if (!movida.parou.empty())
            return std::nullopt;
        return movida.folha != viva.folha || movida.tela != viva.tela;
    };
    // Under the sanitizers (ZARV_AMOSTRA=k) fewer cases, and in each the
    // inputs of a k-th share moved (another share in each case): each move
    // walks the case again with one value changed, along the paths the
    // case itself takes. The verdict that an input never
    // changes the sheet needs every case and the further ones below: the
    // build without the sanitizers gives it, walking every case; an input
    // listed as changing nothing that changes the sheet fails in both.
    const std::uint64_t amostra = passoDaAmostra();
    const bool todos = amostra == 1;
    sementes = casosLocais(sementes);
    for (const Roteiro& t : roteiros) {
        if (!opcaoEscolhida(t))
            continue;
        for (std::uint64_t semente = 1; semente <= sementes; ++semente) {
            std::mt19937_64 rng(semente * 104729 + static_cast<std::uint64_t>(t.opcao));
            const Corrida viva = andaComoOGerador(t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            for (std::size_t k = 0; k < viva.valores.size(); ++k) {
                if ((k + semente) % amostra != 0)
                    continue;
                const std::optional<bool> m = move(t, viva, k, rng);
                if (!m)
                    continue;
                const std::string chave = chaveDe(t) + " " + viva.nomes[k];
                entradas.emplace(chave, Entrada{&t, viva.nomes[k]});
                ++(*m ? mudou : naoMudou)[chave];
            }
        }
    }
    constexpr std::uint64_t kMaisCasos = 24;
    for (auto& [chave, n] : naoMudou) {
        const Entrada& e = entradas.at(chave);
        if (!todos || mudou.contains(chave) || semEfeitoListada(*e.t, e.nome))
            continue;
        for (std::uint64_t semente = sementes + 1; semente <= sementes + kMaisCasos && !mudou.contains(chave); ++semente) {
            std::mt19937_64 rng(semente * 104729 + static_cast<std::uint64_t>(e.t->opcao));
            const Corrida viva = andaComoOGerador(*e.t, rng, nullptr);
            if (!viva.parou.empty())
                continue;
            for (std::size_t k = 0; k < viva.valores.size(); ++k) {
                if (viva.nomes[k] != e.nome)
                    continue;
                if (const std::optional<bool> m = move(*e.t, viva, k, rng))
                    ++(*m ? mudou : naoMudou)[chave];
                break;
            }
        }
    }
    for (const auto& [chave, n] : naoMudou) {
        if (!todos || mudou.contains(chave))
            continue;
        const Entrada& e = entradas.at(chave);
        EXPECT_TRUE(semEfeitoListada(*e.t, e.nome)) << chave << ": moved within its limits in " << n
                                           << " cases, it never changed the sheet or the result window";
    }
    // An entry of every option (-1) may change nothing: a format changes the
    // sheet only where the typed angle rounds otherwise; nor may an input that
    // counts only through a later box's limits.
    for (const auto& [chave, n] : mudou) {
        const Entrada& e = entradas.at(chave);
        EXPECT_FALSE(semEfeitoListadaNaOpcao(*e.t, e.nome)) << chave << " is listed as changing nothing, but it changes the sheet";
    }
}

void RoundTripGenerator::reabreComoViva(const Roteiro& t, const std::vector<double>& valores)
{
    std::mt19937_64 rng(1);
    const Corrida viva = andaComoOGerador(t, rng, &valores);
    ASSERT_TRUE(viva.parou.empty()) << viva.parou << "\n  " << listaReplay(t, valores);
    ASSERT_EQ(viva.valores, valores) << "os valores mudaram de limites: " << listaReplay(t, viva.valores);
    const Resultado r = reabre(t);
    ASSERT_TRUE(r.abriu) << listaReplay(t, viva.valores) << ": " << r.motivo;
    const std::vector<std::string> d = diferencas(t, viva, r.reaberta);
    EXPECT_TRUE(d.empty()) << listaReplay(t, viva.valores) << "\n" << junta(d);
}

std::uint64_t contagem(const char* variavel, std::uint64_t padrao)
{
    const char* v = std::getenv(variavel);
    return v ? std::strtoull(v, nullptr, 10) : padrao;
}

namespace {

// Every module's step scripts, by family.
const Familia kListaFamilias[] = {
    {"Diametros", roteirosDiametros}, {"Angulos", roteirosAngulos}, {"DeslPerfil", roteirosDeslPerfil},
    {"Recobrim", roteirosRecobrim}, {"DistCen", roteirosDistCen}, {"dce", roteirosDCE},
    {"Ajuste", roteirosAjuste}, {"Jogo", roteirosJogo}, {"cgc", roteirosCGCPorSistema},
    {"ccc", roteirosCCC}, {"agm", roteirosAGM}, {"jdr", roteirosJDR}, {"jdr-par", roteirosJDRPar},
    {"jdr-sistemas", roteirosJDRSistemas}, {"Tempo", roteirosTempo}, {"tol", roteirosTol},
    {"Espes", roteirosEspes}, {"DimW", roteirosDimW}, {"DimM", roteirosDimM}, {"Inv", roteirosInv},
    {"Des", roteirosDes},
};

} // namespace

const std::span<const Familia> kFamilias(kListaFamilias);

std::vector<Roteiro> LinhaDoGerador::casos() const
{
    std::vector<Roteiro> r = roteiros();
    std::erase_if(r, [&](const Roteiro& t) { return chaveDe(t) != chave; });
    return r;
}

std::vector<LinhaDoGerador> linhasDe(const char* familia, std::vector<Roteiro> (*roteiros)())
{
    std::vector<LinhaDoGerador> linhas;
    for (const Roteiro& t : roteiros()) {
        const std::string chave = chaveDe(t);
        if (std::none_of(linhas.begin(), linhas.end(), [&](const LinhaDoGerador& l) { return l.chave == chave; }))
            linhas.push_back({familia, roteiros, chave});
    }
    return linhas;
}

std::vector<LinhaDoGerador> linhasDasFamilias(const char* exceto)
{
    std::vector<LinhaDoGerador> linhas;
    for (const Familia& f : kFamilias)
        if (!exceto || std::string(f.nome) != exceto)
            for (LinhaDoGerador& l : linhasDe(f.nome, f.roteiros))
                linhas.push_back(std::move(l));
    return linhas;
}

namespace {

// A text in letters, digits and underscores (the accented letters of the
// variants without their accents, any other character one underscore).
std::string emLetras(const std::string& texto)
{
    static const std::pair<const char*, char> kAcentos[] = {
        {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'}, {"ó", 'o'},
        {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ç", 'c'}, {"Á", 'A'}, {"É", 'E'}, {"Í", 'I'},
        {"Ó", 'O'}, {"Ú", 'U'}, {"Ç", 'C'}, {"°", 'o'}};
    std::string s;
    for (std::size_t i = 0; i < texto.size();) {
        const auto acento = std::find_if(std::begin(kAcentos), std::end(kAcentos), [&](const auto& a) {
            return texto.compare(i, std::char_traits<char>::length(a.first), a.first) == 0;
        });
        if (acento != std::end(kAcentos)) {
            s += acento->second;
            i += std::char_traits<char>::length(acento->first);
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(texto[i++]);
        if (std::isalnum(c))
            s += static_cast<char>(c);
        else if (!s.empty() && s.back() != '_')
            s += '_';
    }
    while (!s.empty() && s.back() == '_')
        s.pop_back();
    return s;
}

} // namespace

std::string nomeDaLinha(const ::testing::TestParamInfo<LinhaDoGerador>& info)
{
    const LinhaDoGerador& l = info.param;
    const std::string modulo = l.chave.substr(0, l.chave.find(' '));
    return (l.familia == modulo ? "" : emLetras(l.familia) + "__") + emLetras(l.chave);
}

void PrintTo(const LinhaDoGerador& linha, std::ostream* os)
{
    *os << linha.familia << ": " << linha.chave;
}

} // namespace zarv::test::idaevolta
