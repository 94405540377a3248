#include "support/StepShows.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "support/FlatSnapshot.h"

namespace zarv::test::roteiros {

namespace {

std::string numero(double x)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? "(não é número)" : (x > 0 ? "(+infinito)" : "(-infinito)");
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", x);
    return b;
}

// Every program-wide value as it stands, put back as this goes.
class ValoresDoPrograma {
public:
    ValoresDoPrograma()
    {
        visitaGlobais([&](const char*, auto& v) { poe_.push_back([&v, c = v]() mutable { v = std::move(c); }); });
    }
    ~ValoresDoPrograma()
    {
        for (auto& p : poe_)
            p();
    }
    ValoresDoPrograma(const ValoresDoPrograma&) = delete;
    ValoresDoPrograma& operator=(const ValoresDoPrograma&) = delete;

private:
    std::vector<std::function<void()>> poe_;
};

} // namespace

std::vector<Mostra> mostrasDosPassos(const Roteiro& t, const std::vector<double>& valores,
                                     const std::vector<std::size_t>& inicios)
{
    // The user shows one step at a time and goes on from it by its OK: what
    // the showing of one sets (the ratio window's activation takes the
    // arrangement from the ratio record) is no state the program goes on
    // from after this look at them all.
    const ValoresDoPrograma antes;
    std::vector<Mostra> m;
    for (std::size_t j = 0; j < t.passos.size() && j < inicios.size(); ++j) {
        const Passo& p = t.passos[j];
        if (p.seleciona)
            p.seleciona();
        const std::size_t de = inicios[j];
        const std::size_t ate = j + 1 < inicios.size() ? inicios[j + 1] : valores.size();
        const int n = p.quantos();
        m.push_back({j, p.janela + " campos", std::to_string(n)});
        Valores v;
        for (int i = 0; i < n; ++i) {
            const std::string nome =
                p.janela + "." + (static_cast<std::size_t>(i) < p.nomes.size() ? p.nomes[static_cast<std::size_t>(i)] : std::to_string(i));
            const std::optional<Oferta> o = p.oferta(i, v);
            if (!o)
                m.push_back({j, nome + " limites", "(nenhum)"});
            else {
                m.push_back({j, nome + " limites", numero(o->inferior) + " .. " + numero(o->superior)});
                m.push_back({j, nome + " sugestão", o->sugestao ? numero(*o->sugestao) : "(nenhuma)"});
            }
            // The value the case typed there (a step the reopened program
            // shows with more fields than the case typed takes its lower limit).
            const std::size_t k = de + static_cast<std::size_t>(i);
            v.push_back(k < ate ? valores[k] : (o ? o->inferior : 0.0));
        }
        if (p.previo) {
            const std::vector<std::optional<std::string>> pv = p.previo();
            for (std::size_t i = 0; i < pv.size(); ++i)
                m.push_back({j,
                             p.janela + (pv.size() == 1 ? std::string() : "." + (i < p.nomes.size() ? p.nomes[i] : std::to_string(i))) +
                                 " prévio",
                             pv[i].value_or("(desabilitado)")});
        }
    }
    return m;
}

std::vector<std::size_t> andaComValores(const Roteiro& t, const std::vector<double>& valores)
{
    std::vector<std::size_t> inicios;
    t.inicia();
    std::size_t k = 0;
    for (const Passo& p : t.passos) {
        if (p.seleciona)
            p.seleciona();
        inicios.push_back(k);
        Valores v;
        std::vector<bool> sugeridos;
        const int n = p.quantos();
        for (int i = 0; i < n; ++i) {
            const std::optional<Oferta> o = p.oferta(i, v);
            if (!o || k >= valores.size()) {
                inicios.pop_back();
                return inicios;
            }
            v.push_back(valores[k++]);
            sugeridos.push_back(o->sugestao && *o->sugestao == v.back());
        }
        p.ok(v, sugeridos);
    }
    return inicios;
}

} // namespace zarv::test::roteiros

namespace zarv::test::roteiros {

namespace {

// What a reopened dialog may show otherwise than the live one, each with its
// reason. `modulos`: the modules ("Angulos:4" its option 4 only), separated by
// blanks; `nome`: the start of what is shown ("frmZ.z1 limites"); `so`: the
// cases where the reason holds, asked of the program in hand (none: all).
struct MostraAdmitida {
    const char* modulos;
    const char* nome;
    const char* motivo;
    bool (*so)() = nullptr;
};
const MostraAdmitida kMostrasAdmitidas[] = {
    // Option 4 asks no pressure angle: the shift box's limits start from the
    // angle held, 0, unless its suggestion was taken, which sets 20 degrees
    // (the live run's box showed the reopened limits until then); the file
    // keeps no angle of this option.
    {"Angulos:4", "frmX.x1 limites", "the shift box reads the angle its own suggestion set; no angle in the file"},
    // The load capacity's pre-design starts from the ratio as typed; the
    // teeth table's OK writes the ratio of the teeth over it (records 161
    // and 210), and the boxes work their pre-design out again from the
    // ratio in force when they show: the module box's limits and suggestion,
    // the distance box's limits and suggestion and the contact width's
    // suggestion may show otherwise after Open (a pre-design value shows
    // otherwise in about one case of sixty).
    {"ccc", "frmLargCont.b sugestão", "the pre-design's width from the ratio as typed; the file keeps the ratio of the teeth"},
    {"ccc", "frmmodnorm.mn limites", "the pre-design's module from the ratio as typed; the file keeps the ratio of the teeth"},
    {"ccc", "frmmodnorm.mn sugestão", "the pre-design's module from the ratio as typed; the file keeps the ratio of the teeth"},
    {"ccc", "frmDistCent.a limites", "the pre-design's distance from the ratio as typed; the file keeps the ratio of the teeth"},
    {"ccc", "frmDistCent.a sugestão", "the pre-design's distance from the ratio as typed; the file keeps the ratio of the teeth"},
    // The helix box's suggestion is the nearest angle of the shaper window of
    // the module box's suggestion (two wheels; the rack's ratio is kept).
    {"ccc:0", "frmAngHelice.beta sugestão", "the shaper window of the pre-design's module from the ratio as typed"},
    // The change-gear window's scroll bars show the values of their records
    // (328, 334, 333; 100, 100 and 5 when empty), which a run writes only
    // after its sufficiency tests. A run the machine's wheels cannot serve
    // stops there and leaves them as the run before wrote them: gone back to
    // such data, the window offers the settings of the last run that passed
    // the tests, where a walk forward, whose only run stops there, offers
    // 100, 100 and 5.
    {"jdr:3", "frmResultJDR.máximo divisão sugestão", "the record of the run before a run stopped by the sufficiency tests", trocaParouNaSuficiencia},
    {"jdr:3", "frmResultJDR.máximo diferencial sugestão", "the record of the run before a run stopped by the sufficiency tests", trocaParouNaSuficiencia},
    {"jdr:3", "frmResultJDR.rigor sugestão", "the record of the run before a run stopped by the sufficiency tests", trocaParouNaSuficiencia},
    // The over-ball module's ball assistant caps the ideal ball of an
    // external wheel with the tooth thickness sn1 in force, which options 0,
    // 2 and 3 ask nowhere: their result writes it (from the allowance, the
    // spans or the dimensions measured), and a calculation that fails keeps
    // the results of the one before. Option 0 gone back to the teeth (618 to
    // 3, 45 degrees) and failing there: the step shows the ball of the
    // thickness the 618 teeth left (140), where a walk forward that never
    // completed a result has none (120); option 3 gone back to the balls of
    // the dimensions measured (741.587 to 0.17): 200 where forward 0.17.
    {"DimM:0 DimM:2 DimM:3", "frmEsferas.DM sugestão", "the ball capped with the thickness the last completed result left"},
};

bool nomeia(const char* lista, const Roteiro& t)
{
    const std::string l = " " + std::string(lista) + " ";
    return l.find(" " + t.modulo + " ") != std::string::npos ||
           l.find(" " + t.modulo + ":" + std::to_string(t.opcao) + " ") != std::string::npos;
}

} // namespace

bool mostraAdmitida(const Roteiro& t, const std::string& nome)
{
    for (const MostraAdmitida& k : kMostrasAdmitidas)
        if (nomeia(k.modulos, t) && nome.rfind(k.nome, 0) == 0 && (!k.so || k.so()))
            return true;
    return false;
}

} // namespace zarv::test::roteiros
