// The step script of the load-capacity module ("ccc") for the round-trip
// generator (see StepScripts.h): each step reads the limits its dialog shows
// and its suggestion through the core functions the dialog calls, and runs
// the dialog's OK effect, in the order of the module's data box.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/Durezas.h"
#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/RelacaoTransmissao.h"
#include "core/loadcap/SetupCCC.h"
#include "core/loadcap/TensoesLimite.h"
#include "core/numeric/NumberText.h"
#include "core/pair/HelixOkTable.h"
#include "core/state/ProgramState.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/ProvisionalState.h"
#include "support/StepScripts.h"

namespace zarv::test::roteiros {

namespace {

Oferta lista(int de, int ate, std::optional<double> sugestao = std::nullopt)
{
    Oferta o;
    o.inferior = de;
    o.superior = ate;
    o.casas = 0;
    o.escolha = true;
    o.sugestao = sugestao;
    return o;
}

Oferta textos(const std::string& inferior, const std::string& superior, int casas)
{
    Oferta o;
    o.inferior = num::parseNumber(inferior);
    o.superior = num::parseNumber(superior);
    o.casas = casas;
    return o;
}

Oferta faixa(double inferior, double superior, const char* mascara, int casas)
{
    const dialogs::ShownLimits s = dialogs::showLimits(inferior, superior, mascara);
    return textos(s.lower, s.upper, casas);
}

// frmccc0: the configuration in the order the window reads it back (the
// system is the option of the case), "&Padrão" the suggestion of each. The
// rack disables the number of driven wheels, but its OK keeps what the bar
// was moved to before the system was chosen.
Passo configuracao(int sistema)
{
    Passo p;
    p.janela = "frmccc0";
    p.nomes = {"SFmin", "SHmin", "SFmax", "SHmax", "fator de assistência", "rodas movidas", "master",
               "limite de vida", "hélice em V", "chanfro", "grupo de função", "grupo de ensaio", "linha de flanco",
               "unidade de potência"};
    p.quantos = [] { return 14; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        const loadcap::ConfigCCC d = loadcap::kPadraoCCC;
        switch (i) {
        case 0: return lista(loadcap::kPosMinimoMin, loadcap::kPosMinimoMax, d.posSFmin);
        case 1: return lista(loadcap::kPosMinimoMin, loadcap::kPosMinimoMax, d.posSHmin);
        case 2: return lista(loadcap::kPosMaximoMin, loadcap::kPosMaximoMax, d.posSFmax);
        case 3: return lista(loadcap::kPosMaximoMin, loadcap::kPosMaximoMax, d.posSHmax);
        case 4: return lista(1, 6, d.fatorAssist);
        case 5: return lista(1, 8, d.numRodas);
        case 6: return lista(1, 4, d.master);
        case 7: return lista(0, 1, d.limiteVida);
        case 8: return lista(0, 1, d.heliceV);
        case 9: return lista(0, 3, d.chanfro);
        case 10: return lista(0, 3, d.grupoFuncao);
        case 11: return lista(0, 2, d.grupoEnsaio);
        case 12: return lista(0, 3, d.modifHelice);
        default: return lista(0, 1, d.unidadePotencia);
        }
    };
    p.ok = [sistema](const Valores& v, const std::vector<bool>&) {
        loadcap::ConfigCCC c;
        auto i = [&](int k) { return static_cast<int>(v[static_cast<std::size_t>(k)]); };
        c.posSFmin = i(0);
        c.posSHmin = i(1);
        c.posSFmax = i(2);
        c.posSHmax = i(3);
        c.fatorAssist = i(4);
        c.numRodas = i(5);
        c.master = i(6);
        c.limiteVida = i(7);
        c.heliceV = i(8);
        c.chanfro = i(9);
        c.grupoFuncao = i(10);
        c.grupoEnsaio = i(11);
        c.modifHelice = i(12);
        c.unidadePotencia = i(13);
        c.sistema = sistema;
        loadcap::sGravaSetupCCC(c);
    };
    return p;
}

// frmccc2: the arrangement (0 the smaller wheel drives, 1 the larger, 2
// equal wheels: the field hidden, OK takes 1), then the ratio within the
// limits the arrangement shows.
Passo relacao()
{
    Passo p;
    p.janela = "frmccc2";
    p.nomes = {"arranjo", "u"};
    p.seleciona = [] { loadcap::fAtivacaoRelacao(); };
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return lista(0, 2);
        if (v[0] == 2)
            return lista(1, 1, 1);
        const loadcap::LimitesRelacao l =
            loadcap::fLimitesRelacao(v[0] == 0 ? loadcap::Arranjo::MotoraMenor : loadcap::Arranjo::MotoraMaior);
        return textos(l.inferior, l.superior, 4);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        loadcap::sDefineArranjo(v[0] == 0   ? loadcap::Arranjo::MotoraMenor
                                : v[0] == 1 ? loadcap::Arranjo::MotoraMaior
                                            : loadcap::Arranjo::Nenhum);
        const std::string texto = loadcap::sGravaRelacao(static_cast<float>(v[1]));
        if (const dialogs::OkRow* row = dialogs::findOkRow(loadcap::okTableRelacao(), gModulo))
            dialogs::sGravaSlotsOk(*row, texto, {});
    };
    return p;
}

// frmccc2 on the rack: "Crem." is the only arrangement the window enables;
// it takes the smaller wheel driving (0, as the two-wheel step numbers it)
// and stores both ratios as 300, no field typed.
Passo relacaoCremalheira()
{
    Passo p;
    p.janela = "frmccc2";
    p.nomes = {"arranjo"};
    p.seleciona = [] { loadcap::fAtivacaoRelacao(); };
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> { return lista(0, 0, 0); };
    p.ok = [](const Valores&, const std::vector<bool>&) {
        loadcap::sDefineArranjo(loadcap::Arranjo::MotoraMenor);
        const std::string texto = loadcap::sGravaRelacaoCremalheira();
        if (const dialogs::OkRow* row = dialogs::findOkRow(loadcap::okTableRelacao(), gModulo))
            dialogs::sGravaSlotsOk(*row, texto, {});
    };
    return p;
}

// frmccc4: the load spectrum of `linhas` rows (speed, power by the row's
// speed, share); every share but the last leaves at least 1 % to each later
// row, the last takes the rest (OK asks for exactly 100 %).
Passo espectro(int linhas)
{
    Passo p;
    p.janela = "frmccc4";
    for (int r = 1; r <= linhas; ++r)
        for (const char* c : {"n", "N", "U"})
            p.nomes.push_back(std::string(c) + std::to_string(r));
    p.quantos = [linhas] { return 3 * linhas; };
    auto cv = [] { return gEntCap.gPotenciaEmCv != 0; };
    auto crem = [] { return gPastas.gSetup[19] == "1"; };
    p.oferta = [linhas, cv, crem](int i, const Valores& v) -> std::optional<Oferta> {
        const int linha = i / 3, coluna = i % 3;
        const std::optional<loadcap::LinhaEspectro> a = loadcap::fLinhaAssistente(crem(), true);
        if (coluna == 0) {
            const loadcap::LimitesCaixa l = loadcap::fLimitesRotacao(crem());
            Oferta o = textos(l.textoInferior, l.textoSuperior, 1);
            if (linha == 0 && a)
                o.sugestao = a->rotacao;
            return o;
        }
        if (coluna == 1) {
            const loadcap::LimitesCaixa l = loadcap::fLimitesPotencia(static_cast<float>(v[static_cast<std::size_t>(i - 1)]), cv());
            Oferta o = textos(l.textoInferior, l.textoSuperior, 2);
            if (linha == 0 && a)
                o.sugestao = a->potencia;
            return o;
        }
        double soma = 0;
        for (int r = 0; r < linha; ++r)
            soma += v[static_cast<std::size_t>(3 * r + 2)];
        if (linha == linhas - 1)
            return lista(static_cast<int>(100 - soma), static_cast<int>(100 - soma), 100 - soma);
        Oferta o = lista(1, static_cast<int>(100 - soma) - (linhas - 1 - linha));
        o.escolha = false;
        return o;
    };
    auto monta = [linhas](const Valores& v) {
        loadcap::Espectro e{};
        for (int r = 0; r < linhas; ++r)
            e[static_cast<std::size_t>(r)] = {static_cast<float>(v[static_cast<std::size_t>(3 * r)]),
                                              static_cast<float>(v[static_cast<std::size_t>(3 * r + 1)]),
                                              static_cast<float>(v[static_cast<std::size_t>(3 * r + 2)])};
        return e;
    };
    p.recusa = [monta, cv, crem](const Valores& v) -> std::optional<std::string> {
        if (const auto erro = loadcap::fErroOkEspectro(monta(v), crem(), cv()))
            return std::string(erro->mensagem);
        return std::nullopt;
    };
    p.ok = [monta, cv](const Valores& v, const std::vector<bool>&) {
        loadcap::sGravaEspectro(monta(v), cv(), std::nullopt);
    };
    return p;
}

// frmccc3: the material and the grade of each wheel.
Passo materiais()
{
    Passo p;
    p.janela = "frmccc3";
    p.nomes = {"material 1", "material 2", "grau 1", "grau 2"};
    p.quantos = [] { return 4; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i < 2)
            return lista(0, static_cast<int>(loadcap::kTextosMaterial.size()) - 1, loadcap::kMaterialPadrao);
        return lista(0, 2, loadcap::kGrauPadrao);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        loadcap::MateriaisPar m;
        m.material1 = static_cast<int>(v[0]);
        m.material2 = static_cast<int>(v[1]);
        m.grau1 = static_cast<int>(v[2]);
        m.grau2 = static_cast<int>(v[3]);
        loadcap::sGravaMateriais(m);
    };
    return p;
}

// frmccc6: for each wheel the unit among those its material enables (by
// their order), the core class where the material offers it, and the
// hardness. The box shows the material's limits in that unit and, once a
// core class is clicked, the class's: the hardness within either (for
// case-hardened steel the two overlap, 56 to 72 HRc and 50 to 64 or 56 to
// 72). Its OK keeps the limits of the box that took it: the class's where
// the hardness lies within them (the class clicked), else the material's.
Passo durezas()
{
    Passo p;
    p.janela = "frmccc6";
    p.nomes = {"unidade 1", "núcleo 1", "dureza 1", "unidade 2", "núcleo 2", "dureza 2"};
    p.quantos = [] { return 6; };
    struct Roda {
        int unidade;
        int nucleo;
        loadcap::LimitesDureza material;              // the box before a class is clicked
        std::optional<loadcap::LimitesDureza> classe;  // after the class is clicked, where it is offered
        // Either box: one range, the two overlapping.
        loadcap::LimitesDureza uniao() const
        {
            if (!classe)
                return material;
            return {std::min(material.inferior, classe->inferior), std::max(material.superior, classe->superior)};
        }
        loadcap::LimitesDureza daCaixa(double valor) const
        {
            return classe && valor >= classe->inferior && valor <= classe->superior ? *classe : material;
        }
    };
    auto unidades = [](int w) {
        std::vector<int> u;
        const loadcap::MaterialDureza* m = loadcap::fMaterialDureza(gEntCap.gMaterial[static_cast<std::size_t>(w)]);
        for (int k = 0; k < 3; ++k)
            if (m && m->unidades[static_cast<std::size_t>(k)])
                u.push_back(k);
        if (u.empty())
            u.push_back(loadcap::kHB);
        return u;
    };
    auto roda = [unidades](int w, double indice, double nucleo) {
        const int material = gEntCap.gMaterial[static_cast<std::size_t>(w)];
        Roda r;
        r.unidade = unidades(w)[static_cast<std::size_t>(indice)];
        r.nucleo = static_cast<int>(nucleo);
        r.material = loadcap::fLimitesCaixaDureza(material, r.unidade, std::nullopt);
        if (loadcap::fNucleoOferecido(material))
            r.classe = loadcap::fLimitesCaixaDureza(material, r.unidade, r.nucleo);
        return r;
    };
    p.oferta = [unidades, roda](int i, const Valores& v) -> std::optional<Oferta> {
        const int w = i / 3, k = i % 3;
        const std::size_t b = static_cast<std::size_t>(3 * w);
        const int material = gEntCap.gMaterial[static_cast<std::size_t>(w)];
        if (k == 0) {
            const std::vector<int> u = unidades(w);
            const loadcap::MaterialDureza* m = loadcap::fMaterialDureza(material);
            const auto padrao = std::find(u.begin(), u.end(), m ? m->padrao : loadcap::kHB);
            return lista(0, static_cast<int>(u.size()) - 1, static_cast<double>(padrao - u.begin()));
        }
        if (k == 1)
            return loadcap::fNucleoOferecido(material) ? lista(0, 2, 0) : lista(0, 0, 0);
        const Roda r = roda(w, v[b], v[b + 1]);
        const loadcap::LimitesDureza l = r.uniao();
        Oferta o;
        o.inferior = l.inferior;
        o.superior = l.superior;
        o.casas = 0;
        o.sugestao = loadcap::fSugestaoDureza(material, r.unidade, r.classe ? *r.classe : r.material);
        return o;
    };
    p.ok = [roda](const Valores& v, const std::vector<bool>&) {
        loadcap::DurezaRoda d[2];
        for (int w = 0; w < 2; ++w) {
            const std::size_t b = static_cast<std::size_t>(3 * w);
            const Roda r = roda(w, v[b], v[b + 1]);
            d[w] = {v[b + 2], r.unidade, r.nucleo, r.daCaixa(v[b + 2])};
        }
        loadcap::sGravaDurezas(d[0], d[1]);
    };
    return p;
}

// frmccc7 and frmccc8: the limit stresses of both wheels.
Passo tensoes(loadcap::TipoTensao tipo)
{
    Passo p;
    p.janela = tipo == loadcap::TipoTensao::Flexao ? "frmccc7" : "frmccc8";
    p.nomes = {"lim 1", "lim 2"};
    p.quantos = [] { return 2; };
    p.oferta = [tipo](int i, const Valores&) -> std::optional<Oferta> {
        const loadcap::LimitesTensao l = loadcap::fLimitesTensao(tipo, i);
        Oferta o;
        o.inferior = l.inferior;
        o.superior = l.superior;
        o.casas = 0;
        o.sugestao = loadcap::fSugestaoTensao(tipo, i);
        return o;
    };
    p.ok = [tipo](const Valores& v, const std::vector<bool>&) {
        loadcap::sGravaTensoes(tipo, static_cast<float>(v[0]), static_cast<float>(v[1]));
        if (const dialogs::OkRow* row = dialogs::findOkRow(loadcap::fOkTensao(tipo), gModulo))
            dialogs::sGravaSlotsOk(*row, num::formatMask(v[0], "###0"), num::formatMask(v[1], "###0"));
    };
    return p;
}

// frmDistCent: the centre distance within the pre-design's limits, then
// the quality on the slider, any of its grades (the recommended range it
// shows bounds none; its suggestion from the distance).
Passo distanciaCentros()
{
    Passo p;
    p.janela = "frmDistCent";
    p.nomes = {"a", "Q"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 1)
            return lista(dialogs::kQualidadeMinDistCent, dialogs::kQualidadeMaxDistCent,
                         dialogs::fQualidadeSugeridaDistCent(v[0]));
        const dialogs::LimitesDistCent l = dialogs::provisional([] { return dialogs::sLimitesDistCent(); });
        if (l.estado != dialogs::EstadoDistCent::Ok)
            return std::nullopt;
        Oferta o = faixa(l.inferior, l.superior, "#####0.000", 3);
        o.sugestao = num::parseNumber(num::formatMask(l.sugestao, "#####0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        uint8_t inf = 3, sup = 12;
        dialogs::sLimitesQualid(inf, sup);
        const dialogs::LimitesDistCent l = dialogs::sLimitesDistCent();
        dialogs::sAplicaDistCent(static_cast<float>(v[0]), static_cast<int>(v[1]), l.pre);
    };
    return p;
}

// frmNumDentes: one of the options of the table (the default one suggested).
Passo numeroDentes()
{
    Passo p;
    p.janela = "frmNumDentes";
    p.nomes = {"opção"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
        if (t.opcoes.empty())
            return std::nullopt;
        return lista(0, static_cast<int>(t.opcoes.size()) - 1,
                     t.padrao > 0 ? std::optional<double>(t.padrao - 1) : std::nullopt);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::OpcoesNumDentes t = dialogs::sNumDentes();
        dialogs::sEscolheNumDentes(t.opcoes.at(static_cast<std::size_t>(v[0])));
    };
    return p;
}

// frmDeslocPerf: the unit (0 the factor, 1 mm), then x1 within the limits.
Passo deslocamento()
{
    Passo p;
    p.janela = "frmDeslocPerf";
    p.nomes = {"em mm", "x1"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 0)
            return lista(0, 1, 0);
        const dialogs::LimitesDesloc l = dialogs::provisional([] { return dialogs::fLimitesDeslocAtual(); });
        const bool mm = v[0] == 1;
        Oferta o = faixa(dialogs::fDeslocNaUnidade(l.inferior, mm), dialogs::fDeslocNaUnidade(l.superior, mm), "0.000", 3);
        o.sugestao = num::parseNumber(num::formatMask(dialogs::fDeslocNaUnidade(l.sugestao, mm), "0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const dialogs::LimitesDesloc l = dialogs::fLimitesDeslocAtual();
        dialogs::sAplicaDesloc(v[1], v[0] == 1, l.somaX);
    };
    return p;
}

// frmFatorAplic: the factor 1 to 3 ("&Padrão" 1.00); a vibration risk is
// answered "Não" (the factor stands).
Passo fatorAplicacao()
{
    Passo p;
    p.janela = "frmFatorAplic";
    p.nomes = {"KA"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesNum l = dialogs::fLimitesFatorAplic();
        Oferta o = textos(num::generalText(l.inferior), num::generalText(l.superior), 2);
        o.sugestao = 1;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkFatorAplic(v[0], [] { return false; }); };
    return p;
}

// frmArranjoFisico: the arrangement (1 to 7), L within its limits for the
// arrangement, s within the limits of the arrangement for that L; for
// arrangements 1 and 2 the window shows s as 0 in its disabled field, and
// OK takes that 0.
Passo arranjoFisico()
{
    Passo p;
    p.janela = "frmArranjoFisico";
    p.nomes = {"arranjo", "L", "s"};
    p.quantos = [] { return 3; };
    p.oferta = [](int i, const Valores& v) -> std::optional<Oferta> {
        const float bmax = std::max(gGeo.gLargura1, gGeo.gLargura2);
        if (i == 0) {
            const dialogs::LimitesNum l = dialogs::fLimitesArranjo();
            return lista(static_cast<int>(l.inferior), static_cast<int>(l.superior), 1);
        }
        if (i == 1) {
            const dialogs::LimitesNum l =
                dialogs::fLimitesDistL(bmax, gGeo.gModuloNormal, static_cast<int>(v[0]), gGeo.gLargura1);
            Oferta o = textos(num::generalText(l.inferior), num::generalText(l.superior), 0);
            if (const auto s = dialogs::fSugestaoDistL(bmax, gGeo.gModuloNormal).valor)
                o.sugestao = *s;
            return o;
        }
        if (v[0] <= 2) {
            Oferta o = textos("0", "0", 0);
            o.sugestao = 0;
            return o;
        }
        const dialogs::LimitesNum l = dialogs::fLimitesDistS(static_cast<int>(v[0]), gGeo.gLargura1, v[1]);
        return faixa(l.inferior, l.superior, "###0", 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int arranjo = static_cast<int>(v[0]);
        if (arranjo == 2 && num::parseNumber(gPastas.gSetup[7]) != 2)
            dialogs::sArranjoDuasMovidas(arranjo);
        dialogs::sGravaArranjo(arranjo, v[1], v[2]);
    };
    return p;
}

// frmDiamEixo: the shaft diameter and the fit (0 press fit, 1 sliding).
Passo diametroEixo()
{
    Passo p;
    p.janela = "frmDiamEixo";
    p.nomes = {"dsh", "deslizante"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 1)
            return lista(0, 1, 0);
        const dialogs::LimitesDiamEixo l = dialogs::fLimitesDiamEixo();
        Oferta o = faixa(l.inferior, l.superior, "#####0.000", 3);
        if (l.sugestao)
            o.sugestao = num::parseNumber(num::formatMask(*l.sugestao, "##0.000"));
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkDiamEixo(v[0], v[1] == 1); };
    return p;
}

// frmDiamAro: the rim inner diameters from the shaft up, then the web
// thickness of the list (-1: none chosen).
Passo diametroAro()
{
    Passo p;
    p.janela = "frmDiamAro";
    p.nomes = {"di1", "di2", "bs"};
    // A rack has no rim: the window shows the pinion's field alone.
    p.quantos = [] { return dialogs::fAroCremalheira() ? 1 : 3; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 2)
            return lista(-1, 10, -1);
        // The limits as the field's focus shows them (the box checks those).
        const dialogs::LimitesNum l = dialogs::fLimitesDiamAro(i);
        Oferta o = textos(num::generalText(l.inferior), num::generalText(l.superior), 3);
        o.sugestao = num::parseNumber(dialogs::fSugestaoDiamAro());
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        if (v.size() == 1) {  // the rack: its hidden field reads 0, no web chosen
            dialogs::sOkDiamAro(v[0], 0, 0, -1);
            return;
        }
        const int indice = static_cast<int>(v[2]);
        const std::array<float, 11> bs = dialogs::fListaBs(gGeo.gLargura2);
        dialogs::sOkDiamAro(v[0], v[1], indice < 0 ? 0 : bs[static_cast<std::size_t>(indice)], indice);
    };
    return p;
}

// frmViscosidade: 32 to 30000 mm2/s, the kind of lubrication (-1: none
// chosen, the kind of the pitch-line speed).
Passo viscosidade()
{
    Passo p;
    p.janela = "frmViscosidade";
    p.nomes = {"nu", "tipo"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 1)
            return lista(-1, 2, -1);
        const dialogs::LimitesNum l = dialogs::fLimitesViscosidade();
        Oferta o = textos(num::generalText(l.inferior), num::generalText(l.superior), 0);
        if (const auto s = dialogs::fViscosidadeSugerida(gGeo.gRelacao, gGeo.gDistCentros, gEntCap.gMaxEspectro))
            o.sugestao = *s;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkViscosidade(v[0], static_cast<int>(v[1])); };
    return p;
}

// frmAcabFlancos: the flank roughness within the limits of the quality.
Passo acabamentoFlancos()
{
    Passo p;
    p.janela = "frmAcabFlancos";
    p.nomes = {"Rz"};
    p.quantos = [] { return 1; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const auto l = dialogs::fLimitesRugosidadeFlanco(gDadosTol.gQualidade, gGeo.gModuloNormal);
        Oferta o = textos(std::to_string(l.inferior), std::to_string(l.superior), 0);
        o.sugestao = l.sugestao;
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkAcabFlancos(v[0]); };
    return p;
}

// frmAcabRaiz: the root roughness of each wheel, 1 to 320.
Passo acabamentoRaiz()
{
    Passo p;
    p.janela = "frmAcabRaiz";
    p.nomes = {"Rz1", "Rz2"};
    p.quantos = [] { return 2; };
    p.oferta = [](int, const Valores&) -> std::optional<Oferta> {
        const dialogs::LimitesNum l = dialogs::fLimitesRugosidadePe();
        Oferta o = textos(num::generalText(l.inferior), num::generalText(l.superior), 0);
        o.sugestao = dialogs::fSugestaoRugosidadePe(gEntCap.gRugosidadeFlanco);
        return o;
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkAcabRaiz(v[0], v[1]); };
    return p;
}

// frmVida: the required life from the least the mean speed allows, and the
// extent of the graphs (1 to 7).
Passo vida()
{
    Passo p;
    p.janela = "frmVida";
    p.nomes = {"horas", "extensão"};
    p.quantos = [] { return 2; };
    p.oferta = [](int i, const Valores&) -> std::optional<Oferta> {
        if (i == 1)
            return lista(1, 7, dialogs::fExtensaoGuardada());
        const dialogs::LimitesNum l = dialogs::fLimitesVida(gEntCap.gRotacaoMedia);
        return textos(num::generalText(l.inferior), num::generalText(l.superior), 0);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) { dialogs::sOkVida(v[0], static_cast<int>(v[1])); };
    return p;
}

// frmAngHelice on the rack: the helix step with the rack's teeth besides
// (frame "Dentes da cremalheira": -1 straight, 0 inclined, as slot 340
// keeps them), before the hand, which herringbone teeth lack. An angle of 0
// gives straight teeth whatever was chosen, as the window checks them.
Passo anguloHeliceCremalheira()
{
    Passo p = comuns::anguloHelice();
    const auto oferta = p.oferta;
    p.nomes = {"formato beta", "beta", "dentes retos", "mão"};
    p.quantos = [] { return gPastas.gSetup[9] == "1" ? 3 : 4; };
    p.oferta = [oferta](int i, const Valores& v) -> std::optional<Oferta> {
        if (i == 2)
            return comuns::ofertaDentesCremalheira();
        return oferta(i == 3 ? 2 : i, v);
    };
    p.ok = [](const Valores& v, const std::vector<bool>&) {
        const int formato = static_cast<int>(v[0]);
        const float angulo = comuns::anguloDigitado(formato, v[1]).value_or(gGeo.gAnguloHelice);
        const bool inclinados = comuns::dentesInclinados(v[2], angulo);
        const bool direita = v.size() < 4 || v[3] == 0;
        dialogs::sOkAnguloHelice({angulo, formato, inclinados, direita});
    };
    return p;
}

// The steps both systems share, in the data box's order: from the materials
// to the module, and from the shift to the required life.
void materiaisAteOModulo(std::vector<Passo>& p)
{
    p.push_back(materiais());
    p.push_back(durezas());
    p.push_back(tensoes(loadcap::TipoTensao::Flexao));
    p.push_back(tensoes(loadcap::TipoTensao::Contato));
    p.push_back(comuns::anguloPressao());
    p.push_back(comuns::moduloNormal());
}
void doDeslocamentoAVida(std::vector<Passo>& p)
{
    for (Passo (*passo)() : {deslocamento, passoFatorKa, passoRaiosCrista, passoDiametrosPe, comuns::espessurasPar,
                             comuns::extensaoContato, comuns::largura, fatorAplicacao, arranjoFisico, diametroEixo,
                             diametroAro, passoTemperatura, viscosidade, acabamentoFlancos, acabamentoRaiz, vida})
        p.push_back(passo());
}

} // namespace

std::vector<Roteiro> roteirosCCC()
{
    std::vector<Roteiro> r;
    for (int linhas : {1, 3}) {
        Roteiro t;
        t.modulo = "ccc";
        t.opcao = 0;
        t.variante = std::to_string(linhas) + (linhas == 1 ? " linha" : " linhas");
        t.extensao = "prj";
        t.inicia = [] { gModulo = "ccc"; };
        // The module's run after its last input: whether it calculated, or its message.
        t.tela = [] {
            const CapacityStatus c = loadcap::sCorreCalculoCCC();
            return c.ok ? std::string("calculado\n") : "falhou: " + c.mensagem + "\n";
        };
        t.passos.push_back(configuracao(0));
        t.passos.push_back(relacao());
        t.passos.push_back(espectro(linhas));
        materiaisAteOModulo(t.passos);
        t.passos.push_back(comuns::anguloHelice());
        t.passos.push_back(distanciaCentros());
        t.passos.push_back(numeroDentes());
        doDeslocamentoAVida(t.passos);
        r.push_back(std::move(t));
    }
    // Pinion and rack: its data box goes from the helix (step 9) to the
    // quality (28) and the pinion's teeth (29), then on to the shift (12).
    Roteiro t;
    t.modulo = "ccc";
    t.opcao = 1;  // the system of the configuration window
    t.variante = "cremalheira";
    t.extensao = "prj";
    t.inicia = [] { gModulo = "ccc"; };
    t.tela = r.front().tela;
    t.passos.push_back(configuracao(1));
    t.passos.push_back(relacaoCremalheira());
    t.passos.push_back(espectro(1));
    materiaisAteOModulo(t.passos);
    t.passos.push_back(anguloHeliceCremalheira());
    t.passos.push_back(passoQualidade());
    t.passos.push_back(comuns::numeroDentes());
    doDeslocamentoAVida(t.passos);
    r.push_back(std::move(t));
    return r;
}

Passo passoRelacao() { return relacao(); }

} // namespace zarv::test::roteiros
