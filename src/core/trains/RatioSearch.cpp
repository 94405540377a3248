#include "core/trains/RatioSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>
#include <utility>

#include "core/numeric/NumberText.h"
#include "core/numeric/TextTable.h"
#include "core/state/ProgramState.h"
#include "core/state/TabelasJogoRodas.h"

namespace zarv::trains {

namespace {

// The ratio of a set, in the order of the operations of the search.
double razao(int z1, int z2, int z3, int z4) { return ((static_cast<double>(z1) / z2) * z3) / z4; }

bool continua(const Prossegue& p, int z1) { return !p || p(z1); }

// The wheels of a set whatever their places: the smallest of the set read as
// given, with the driven wheels exchanged, with the driving wheels exchanged
// and with the stages exchanged (all four give the same ratio). A set is
// skipped as one found before when it is one of these exchanges of a set
// found before, that is when both have the same wheels (the scan meets each
// set once).
uint64_t rodasDoJogo(int z1, int z2, int z3, int z4)
{
    auto chave = [](int a, int b, int c, int d) {
        return static_cast<uint64_t>(a) << 48 | static_cast<uint64_t>(b) << 32 | static_cast<uint64_t>(c) << 16 |
               static_cast<uint64_t>(d);
    };
    return std::min({chave(z1, z2, z3, z4), chave(z1, z4, z3, z2), chave(z3, z2, z1, z4), chave(z3, z4, z1, z2)});
}

// The steps of the running (or the last) two-stage search.
int64_t passosContados = 0;

// The caller's consultations of the two-stage search: at the start of each pass
// over z1, and whenever kPassosPorConsulta steps of work have been done since
// the last one.
class Consultas {
public:
    explicit Consultas(const Prossegue& p) : prossegue_(p) { passosContados = 0; }
    ~Consultas() { passosContados = passos_; }
    Consultas(const Consultas&) = delete;
    Consultas& operator=(const Consultas&) = delete;

    bool consulta(int z1)
    {
        passosContados = passos_;
        desde_ = 0;
        return continua(prossegue_, z1);
    }
    // One step of work; false when the consultation it brought asked to stop.
    bool passo(int z1)
    {
        ++passos_;
        return ++desde_ < kPassosPorConsulta || consulta(z1);
    }

private:
    const Prossegue& prossegue_;
    int64_t passos_ = 0;
    int64_t desde_ = 0;
};

// c^-1 modulo d (c and d coprime; 0 for d = 1).
int inversoModular(int c, int d)
{
    int r0 = d, r1 = c % d, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const int q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        t0 = std::exchange(t1, t0 - q * t1);
    }
    return ((t0 % d) + d) % d;
}

// The values of the fractions of two numbers of the range [m, N] in ascending
// order, each once and in lowest terms p/q, without a list: the Farey sequence
// of order N from m/N up to 1 (each term from the two before it), then the
// same sequence run backwards and read upside down, from 1 up to N/m. A value
// counts only when some multiple k*p, k*q has both numbers in the range
// (valida); each move to the next term is a step.
class FracoesDaFaixa {
public:
    FracoesDaFaixa(int m, int n) : m_(m), n_(n)
    {
        const int g = std::gcd(m, n);
        c_ = m / g;
        d_ = n / g;
        // The term before c/d: b*c - a*d = 1 with the largest b not above N.
        const int b0 = inversoModular(c_, d_);
        b_ = b0 + d_ * ((n - b0) / d_);
        a_ = static_cast<int>((static_cast<int64_t>(b_) * c_ - 1) / d_);
    }
    bool fim() const { return fase_ == Fase::Fim; }
    int p() const { return fase_ == Fase::Subindo ? c_ : b_; }
    int q() const { return fase_ == Fase::Subindo ? d_ : a_; }
    // The smaller and the larger of p and q.
    int menor() const { return fase_ == Fase::Subindo ? c_ : a_; }
    int maior() const { return fase_ == Fase::Subindo ? d_ : b_; }
    bool valida() const { return menor() >= m_ || (n_ / maior()) * menor() >= m_; }
    void proximo()
    {
        if (fase_ == Fase::Subindo) {
            if (c_ == d_) {
                // After 1/1 the values above 1: the term before it, upside down.
                fase_ = Fase::Descendo;
                verificaFim();
                return;
            }
            const int k = (n_ + b_) / d_;
            const int e = k * c_ - a_, f = k * d_ - b_;
            a_ = c_;
            b_ = d_;
            c_ = e;
            d_ = f;
        } else {
            const int k = (n_ + d_) / b_;
            const int e = k * a_ - c_, f = k * b_ - d_;
            c_ = a_;
            d_ = b_;
            a_ = e;
            b_ = f;
            verificaFim();
        }
    }

private:
    enum class Fase { Subindo, Descendo, Fim };
    void verificaFim()
    {
        if (a_ <= 0 || static_cast<int64_t>(a_) * n_ < static_cast<int64_t>(m_) * b_)
            fase_ = Fase::Fim;
    }

    int m_, n_;
    int a_ = 0, b_ = 1, c_ = 0, d_ = 1;  // two neighbouring terms a/b < c/d of the sequence up to 1
    Fase fase_ = Fase::Subindo;
};

// The second stages of a condition z3 + z4 = soma, in the same reading as
// FracoesDaFaixa (p/q = z4/z3 ascending, that is z3 descending).
class SegundosDaSoma {
public:
    SegundosDaSoma(int m, int n, int soma) : m_(m), soma_(soma), z3_(std::min(n, soma - m)), z3min_(std::max(m, soma - n)) {}
    bool fim() const { return z3_ < z3min_ || z3_ < m_; }
    int p() const { return soma_ - z3_; }
    int q() const { return z3_; }
    bool valida() const { return true; }
    void proximo() { --z3_; }

private:
    int m_, soma_, z3_, z3min_;
};

// A double held within [lo, hi] as an int (NaN gives lo).
int dentro(double v, int lo, int hi)
{
    if (!(v > lo))
        return lo;
    if (!(v < hi))
        return hi;
    return static_cast<int>(v);
}

// The two-stage search. A set is judged by its ratio alone, so only the
// second stages z3/z4 whose value lies near u / (z1/z2) are looked at: the
// window [L, H] of the ratio is the bound widened by 1e-12 of |u| + bound, far
// more than the rounding of the judged ratio and of the comparisons below, so
// every set within the bound lies inside it. A first pass runs up the values
// x of the first stages and, with a second reading of the same values, the
// values w = 1/y of the second stages (both ascending, so one pointer serves)
// and marks the first stages whose value some second stage brings into the
// window; the scan then judges the marked first stages in the order z1, z2 and
// for each the second stages in the order z3, z4.
class DoisEstagios {
public:
    DoisEstagios(double u, FaixaDentes f, float erroAdm, int maxResultados, int condZ12, int condZ34,
                 const Prossegue& prossegue)
        : u_(u), bound_(erroAdm), m_(f.zmin), n_(f.zmax), max_(maxResultados), c12_(condZ12), c34_(condZ34),
          consultas_(prossegue)
    {
        const double folga = 1e-12 * (std::abs(u) + bound_);
        lo_ = u - bound_ - folga;
        hi_ = u + bound_ + folga;
    }

    Pesquisa executa()
    {
        if (!consultas_.consulta(m_))
            return interrompida();
        const bool algum = m_ >= 1 && m_ <= n_ && n_ <= 2000 && std::isfinite(u_) && bound_ > 0 && hi_ > 0;
        if (!algum)
            return std::move(p_);
        const int largura = n_ - m_ + 1;
        if (!c12_) {
            palavras_ = (largura + 63) / 64;
            marcas_.assign(static_cast<size_t>(largura) * palavras_, 0);
            const bool ok = c34_ ? marca(SegundosDaSoma(m_, n_, c34_)) : marca(FracoesDaFaixa(m_, n_));
            if (!ok)
                return interrompida();
        }
        for (int z1 = m_; z1 <= n_; ++z1) {
            if (!consultas_.consulta(z1))
                return interrompida();
            Fim fim = Fim::Segue;
            if (c12_) {
                const int z2 = c12_ - z1;
                if (z2 >= m_ && z2 <= n_)
                    fim = segundos(z1, z2);
            } else {
                const uint64_t* linha = marcas_.data() + static_cast<size_t>(z1 - m_) * palavras_;
                for (int w = 0; w < palavras_ && fim == Fim::Segue; ++w) {
                    if (!consultas_.passo(z1)) {
                        fim = Fim::Parou;
                        break;
                    }
                    for (uint64_t bits = linha[w]; bits && fim == Fim::Segue; bits &= bits - 1)
                        fim = segundos(z1, m_ + 64 * w + std::countr_zero(bits));
                }
            }
            if (fim == Fim::Parou)
                return interrompida();
            if (fim == Fim::Cheia) {
                p_.cheia = true;
                return std::move(p_);
            }
        }
        return std::move(p_);
    }

private:
    enum class Fim { Segue, Parou, Cheia };

    Pesquisa interrompida()
    {
        p_.interrompida = true;
        return std::move(p_);
    }

    // The first pass: x = a/b runs up the values of the first stages, w = p/q
    // up those of 1/y; the ratio x*y = a*q / (b*p) falls as w rises. false
    // when a consultation asked to stop.
    template <class Segundos>
    bool marca(Segundos w)
    {
        FracoesDaFaixa x(m_, n_);
        auto passoW = [&] {
            w.proximo();
            return consultas_.passo(m_);
        };
        while (!w.fim() && !w.valida())
            if (!passoW())
                return false;
        while (!x.fim() && !w.fim()) {
            if (x.valida()) {
                const double a = x.p(), b = x.q();
                while (!w.fim() && a * w.q() > hi_ * (b * w.p())) {
                    do {
                        if (!passoW())
                            return false;
                    } while (!w.fim() && !w.valida());
                }
                if (w.fim())
                    break;
                if (lo_ <= 0 || a * w.q() >= lo_ * (b * w.p())) {
                    // Every first stage of this value: k*p / k*q within the range.
                    for (int k = (m_ + x.menor() - 1) / x.menor(); k <= n_ / x.maior(); ++k) {
                        marcaPrimeiro(k * x.p(), k * x.q());
                        if (!consultas_.passo(m_))
                            return false;
                    }
                }
            }
            x.proximo();
            if (!consultas_.passo(m_))
                return false;
        }
        return true;
    }

    void marcaPrimeiro(int z1, int z2)
    {
        const size_t i = static_cast<size_t>(z2 - m_);
        marcas_[static_cast<size_t>(z1 - m_) * palavras_ + i / 64] |= uint64_t{1} << (i % 64);
    }

    // The second stages of one first stage, in the order z3, z4: for each z3
    // the z4 that bring the ratio into the window, each judged by the ratio of
    // the set.
    Fim segundos(int z1, int z2)
    {
        const double qz = static_cast<double>(z1) / z2;
        const double cLo = qz / hi_;                                                     // z4 >= z3 * cLo
        const double cHi = lo_ > 0 ? qz / lo_ : std::numeric_limits<double>::infinity();  // z4 <= z3 * cHi
        int z3de = std::max(m_, dentro(std::ceil(m_ / cHi), m_, n_ + 1));
        int z3ate = cLo > 0 ? dentro(std::floor(n_ / cLo), m_ - 1, n_) : n_;
        if (c34_) {
            z3de = std::max(z3de, c34_ - n_);
            z3ate = std::min(z3ate, c34_ - m_);
        }
        for (int z3 = z3de; z3 <= z3ate; ++z3) {
            if (!consultas_.passo(z1))
                return Fim::Parou;
            int z4de = dentro(std::ceil(z3 * cLo), m_, n_ + 1);
            int z4ate = dentro(std::floor(z3 * cHi), m_ - 1, n_);
            if (c34_) {
                z4de = std::max(z4de, c34_ - z3);
                z4ate = std::min(z4ate, c34_ - z3);
            }
            for (int z4 = z4de; z4 <= z4ate; ++z4) {
                if (!consultas_.passo(z1))
                    return Fim::Parou;
                const double e = std::abs(razao(z1, z2, z3, z4) - u_);
                if (!(e < bound_) || !achados_.insert(rodasDoJogo(z1, z2, z3, z4)).second)
                    continue;
                p_.jogos.push_back({static_cast<int16_t>(z1), static_cast<int16_t>(z2), static_cast<int16_t>(z3),
                                    static_cast<int16_t>(z4), e});
                if (static_cast<int>(p_.jogos.size()) >= max_)
                    return Fim::Cheia;
            }
        }
        return Fim::Segue;
    }

    double u_, bound_;
    int m_, n_, max_, c12_, c34_;
    double lo_ = 0, hi_ = 0;  // the window of the ratio of a set
    Consultas consultas_;
    Pesquisa p_;
    std::unordered_set<uint64_t> achados_;  // the wheels of the sets found
    int palavras_ = 0;              // 64-bit words of a row of the marks
    std::vector<uint64_t> marcas_;  // first stages marked: row z1, bit z2
};

} // namespace

float fErroAdmissivel(int rigor) { return static_cast<float>(std::pow(10.0, -rigor)); }

std::string fTextoErro(int rigor)
{
    // The bound as the general number text writes it: fixed down to 0.0001,
    // then with an exponent ("1E-05").
    std::string n;
    if (rigor <= 4) {
        n = "0." + std::string(static_cast<size_t>(std::max(rigor - 1, 0)), '0') + "1";
    } else {
        n = "1E-" + std::string(rigor < 10 ? "0" : "") + std::to_string(rigor);
    }
    return "Erro <" + n + "mm";
}

namespace {
int guardado(const std::string& slot, int minimo, int maximo, int padrao)
{
    const auto v = num::parseWholeText(slot);
    if (slot.empty() || !v || !std::isfinite(*v))
        return padrao;
    const double r = num::roundHalfEven(*v);
    return static_cast<int>(std::clamp(r, static_cast<double>(minimo), static_cast<double>(maximo)));
}
} // namespace

int fRigorGuardado(const std::string& slot) { return guardado(slot, kRigorMin, kRigorMax, kRigorPadrao); }

int fMaxResultadosGuardado(const std::string& slot)
{
    return guardado(slot, kMaxResultadosMin, kMaxResultadosMax, kMaxResultadosPadrao);
}

int16_t fCondicaoSoma(const std::string& texto)
{
    return num::wholeInRange<int16_t>(num::parseNumber(texto), 0, kCondicaoSomaMax).value_or(0);
}

std::string fTextoCondicaoSoma(const std::string& slot)
{
    return fCondicaoSoma(slot) == 0 ? std::string() : slot;
}

std::optional<FaixaDentes> fFaixaDentes(double menor, double maior)
{
    const auto zmin = num::wholeInRange<int16_t>(menor, 1, 2000);
    const auto zmax = num::wholeInRange<int16_t>(maior, 1, 2000);
    if (!zmin || !zmax || *zmin > *zmax)
        return std::nullopt;
    return FaixaDentes{*zmin, *zmax};
}

bool fFaixaAtende(double u, FaixaDentes f, int estagios)
{
    const double menor = static_cast<double>(f.zmin) / f.zmax;
    return !(std::pow(menor, estagios) > u);
}

Pesquisa fPesquisaUmEstagio(double u, FaixaDentes f, float erroAdm, int maxResultados, const Prossegue& prossegue)
{
    Pesquisa p;
    const double bound = erroAdm;
    for (int z1 = f.zmin; z1 <= f.zmax; ++z1) {
        if (!continua(prossegue, z1)) {
            p.interrompida = true;
            return p;
        }
        for (int z2 = f.zmin; z2 <= f.zmax; ++z2) {
            const double e = std::abs(static_cast<double>(z1) / z2 - u);
            if (!(e < bound))
                continue;
            bool mesmo = false;
            for (const JogoRodas& k : p.jogos)
                if (k.z1 == z2 && k.z2 == z1) {
                    mesmo = true;
                    break;
                }
            if (mesmo)
                continue;
            p.jogos.push_back({static_cast<int16_t>(z1), static_cast<int16_t>(z2), 0, 0, e});
            if (static_cast<int>(p.jogos.size()) >= maxResultados) {
                p.cheia = true;
                return p;
            }
        }
    }
    return p;
}

Pesquisa fPesquisaDoisEstagios(double u, FaixaDentes f, float erroAdm, int maxResultados, int condZ12, int condZ34,
                               const Prossegue& prossegue)
{
    return DoisEstagios(u, f, erroAdm, maxResultados, condZ12, condZ34, prossegue).executa();
}

int64_t fPassosDoisEstagios() { return passosContados; }

std::vector<std::string> fLinhaTabela(int numero, const JogoRodas& j, bool doisEstagios)
{
    std::vector<std::string> t{std::to_string(numero), std::to_string(j.z1), std::to_string(j.z2)};
    double r = static_cast<double>(j.z1) / j.z2;
    if (doisEstagios) {
        t.push_back(std::to_string(j.z3));
        t.push_back(std::to_string(j.z4));
        r = r * j.z3 / j.z4;
    }
    t.push_back(num::formatMask(r, "0.000000000"));
    t.push_back(num::formatMask(j.erro, "0.000000000"));
    return t;
}

void sGuardaTabelaJDR(const Pesquisa& p, bool doisEstagios)
{
    auto& t = gTabelas.gTabelaJDR;
    t.clear();
    t.reserve(p.jogos.size());
    for (size_t i = 0; i < p.jogos.size(); ++i)
        t.push_back(fLinhaTabela(static_cast<int>(i + 1), p.jogos[i], doisEstagios));
}

void sLimpaTabelaJDR() { gTabelas.gTabelaJDR.clear(); }

void sOrdenaTabelaJDR(int coluna) { num::sOrdenaTabela(gTabelas.gTabelaJDR, coluna); }

CondicoesSoma sCondicoesSomaJDR(int estagios, const std::string& z12, const std::string& z34)
{
    CondicoesSoma c;
    if (estagios == 2) {
        c.z12 = fCondicaoSoma(z12);
        c.z34 = fCondicaoSoma(z34);
        gDadosJogo.gCondZ12 = c.z12;
        gDadosJogo.gCondZ34 = c.z34;
    }
    return c;
}

void sGravaParametrosJDR(int estagios, int rigor, int maximo, CondicoesSoma c)
{
    auto& j = gDadosJogo;
    j.gRigorPrecisao = static_cast<uint8_t>(rigor);
    j.gMaxResultados = static_cast<int16_t>(maximo);
    gDadosProjeto[327] = std::to_string(rigor);
    gDadosProjeto[328] = std::to_string(maximo);
    if (estagios == 2) {
        gDadosProjeto[330] = std::to_string(c.z12);
        gDadosProjeto[331] = std::to_string(c.z34);
    }
}

bool sPesquisaPedida()
{
    if (gEstado.gSemAvisos != -1)
        return false;
    gEstado.gSemAvisos = 0;
    return true;
}

} // namespace zarv::trains
