#include "core/project/RestoreCCC.h"
#include "core/project/RestoreCGC.h"
#include "core/project/FileValuesScope.h"
#include "core/project/LimitesEspessurasCCC.h"
#include "core/project/ProjectFileTypes.h"
#include "core/project/SlotTable.h"

#include "core/loadcap/Durezas.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <charconv>
#include <optional>
#include <vector>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/pair/DiameterBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/pair/Qualidade.h"
#include "core/pair/ToolTipRoot.h"
#include "core/pair/ToothHeight.h"
#include "core/loadcap/CapacidadeCarga.h"
#include "core/math/HardnessStress.h"
#include "core/math/RootFillet.h"
#include "core/loadcap/CorridaCCC.h"
#include "core/loadcap/CurvaVida.h"
#include "core/loadcap/Durezas.h"
#include "core/loadcap/GeometriaCCC.h"
#include "core/loadcap/LarguraContato.h"
#include "core/loadcap/EntradasCCC.h"
#include "core/loadcap/OkEntradasCCC.h"
#include "core/loadcap/Materiais.h"
#include "core/loadcap/NiveisCarga.h"
#include "core/loadcap/RelacaoTransmissao.h"
#include "core/loadcap/ResultCap.h"
#include "core/loadcap/SetupCCC.h"
#include "core/loadcap/TensoesLimite.h"
#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/numeric/NumberText.h"
#include "core/state/KeptRecords.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/CentreDistanceTolerance.h"
#include "core/workflow/DialogFrame.h"
#include "core/workflow/InputUtilities.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/ProvisionalState.h"
#include "core/workflow/WindowUnloading.h"

namespace zarv::project {

namespace {

constexpr const char* kCaixa = "frmCCC";
constexpr const char* kBotoes = "cmdCCCAltera";

const std::string& linha(int n) { return gPastas.gSetup[static_cast<std::size_t>(n - 1)]; }

// A text that reads whole as a number (blanks around it allowed).
bool numeroEstrito(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    if (a == std::string::npos)
        return false;
    double v = 0;
    const char* fim = s.data() + b + 1;
    auto [p, ec] = std::from_chars(s.data() + a, fim, v);
    return ec == std::errc() && p == fim && std::isfinite(v);
}

std::string texto(double v) { return num::generalText(v); }

// The material row of the data box: number with two digits, "/", grade.
std::string material(const std::string& codigo, const std::string& grau)
{
    const int n = num::wholeInRange<int>(num::parseNumber(codigo), 0, 98).value_or(0) + 1;
    std::string s = (n < 10 ? "0" : "") + std::to_string(n) + "/";
    if (grau == "0") s += "ML";
    else if (grau == "1") s += "MQ";
    else if (grau == "2") s += "ME";
    return s;
}

// What the boxes of the Geo tab show for a file, given the steps before
// each: the file's values set as the opening sets them and the steps' OKs
// replayed in the module's order, each box asked through its own limit
// function (as the dialogs ask it).
struct CaixasGeo {
    float somaX = 0;                          // the sum the shift's OK takes
    dialogs::ShownLimits x1;                  // the shift box, as the factor the file keeps
    std::array<dialogs::ShownLimits, 2> ka;          // the tooth-height factors' box ("0.000")
    std::array<float, 2> utilCabeca{};        // the usable tips the tooth-height OK works out
    std::array<dialogs::ShownLimits, 2> raio;        // the tip radius box ("0.000")
    std::array<dialogs::ShownLimits, 2> pe;          // the root box ("####0.000"; the rack's J)
    std::array<bool, 2> semRaiz{};            // no root box among them had a root above 0 to offer
    std::array<dialogs::ShownLimits, 2> espessura;   // the thickness box ("###0.000")
    std::array<float, 2> raioMaior{};         // a "largest" radius as the thickness's OK moves it
    float peDaLinha = NAN;                    // the rack's root diameter its offset J (record 170) gives
};

// The tooth-height box's OK with the factors (records 89 and 90) and the
// allowances (317 and 373) the file keeps, within the limits of the pair in
// the state.
void sOkAlturasDoArquivo(const ProjectSlots& slots)
{
    auto valor = [&](int slot) { return num::parseNumber(slots[static_cast<std::size_t>(slot)]); };
    const dialogs::ToothHeightPair par = dialogs::toothHeightPairFromState();
    dialogs::ToothHeightEntry e;
    e.wheel1 = dialogs::kaLimitsWheel1(par);
    e.wheel2 = dialogs::kaLimitsWheel2(par);
    e.ka1 = static_cast<float>(valor(89));
    e.ka2 = static_cast<float>(valor(90));
    e.allowance1 = valor(317);
    e.allowance2 = valor(373);
    dialogs::acceptToothHeights(e);
}

// The root step's OK as its window runs it: each tool tip radius tested
// against the largest radius that cuts its root (one above it lowered to
// it, the answer "Sim"), then roots and radii stored. The test works the
// pair's diameters out again, wheel 1's reference radius among them, which
// the thickness step's "r. máx" reads next: the tooth-height step leaves
// that radius from a single-precision product, a unit in its last place
// off, and the largest radius moves by some 3e-5 mm with it.
void sOkPesComTesteDosRaios(double df1, double df2, std::array<float, 2> raios)
{
    for (int w = 0; w < 2; ++w) {
        const float maior = dialogs::largestRadiusForRoot(w, w == 0 ? df1 : df2);
        if (!dialogs::radiusFits(raios[static_cast<std::size_t>(w)], maior))
            raios[static_cast<std::size_t>(w)] = maior;
    }
    dialogs::sOkDiamPes(df1, df2, false, {}, raios);
}

CaixasGeo fCaixasGeo(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    auto& g = gGeo;
    auto valor = [&](int slot) { return num::parseNumber(slots[static_cast<std::size_t>(slot)]); };
    CaixasGeo c;
    // The helix box's OK leaves the transverse pressure angle.
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    // The shift box: the sum of the centre distance (0 on the rack); its OK
    // with the file's x1 leaves x2 as the sum less x1.
    const dialogs::LimitesDesloc desloc = dialogs::provisional([] { return dialogs::fLimitesDeslocAtual(); });
    c.somaX = desloc.somaX;
    // Typed in mm (record 92), the OK keeps x1 as the factor x/mn to three
    // decimals: the factors of the limits the box shows in mm.
    if (num::parseNumber(slots[92]) == 1) {
        auto fator = [&](double limite) {
            const double mm = num::parseNumber(num::formatMask(dialogs::fDeslocNaUnidade(limite, true), "0.000"));
            return static_cast<float>(num::roundDecimals(mm / g.gModuloNormal, 3));
        };
        c.x1 = dialogs::showLimits(fator(desloc.inferior), fator(desloc.superior), "0.000");
    } else {
        c.x1 = dialogs::showLimits(desloc.inferior, desloc.superior, "0.000");
    }
    if (!slots[39].empty())
        dialogs::sAplicaDesloc(valor(39), false, c.somaX);
    // The tooth-height box of each wheel after the shift's OK.
    {
        const dialogs::ToothHeightPair par = dialogs::toothHeightPairFromState();
        const dialogs::KaLimits k1 = dialogs::provisional([&] { return dialogs::kaLimitsWheel1(par); });
        const dialogs::KaLimits k2 = dialogs::provisional([&] { return dialogs::kaLimitsWheel2(par); });
        c.ka = {dialogs::showLimits(k1.lower, k1.upper, "0.000"), dialogs::showLimits(k2.lower, k2.upper, "0.000")};
    }
    // The tooth-height box's OK with the factors and allowances typed (the
    // protuberance angles bound none of the boxes after it).
    sOkAlturasDoArquivo(slots);
    c.utilCabeca = {g.gDiamUtilCab1, g.gDiamUtilCab2};
    // The tip radius box of a fresh calculation (no radius stored before).
    std::array<float, 2> maior{};
    for (int w = 0; w < 2; ++w) {
        const dialogs::TipRadiusLimits l = dialogs::provisional([w] { return dialogs::tipRadiusLimits(w, 0.0f); });
        c.raio[static_cast<std::size_t>(w)] = dialogs::showLimits(l.lower, l.upper, "0.000");
        maior[static_cast<std::size_t>(w)] = l.upper;
    }
    // A radius taken as the box's largest ("r. máx" ticked) follows the
    // thickness typed after it: the roots' and thicknesses' OKs replayed
    // with both ticked give the radius each would take (kept apart from
    // the steps replayed below).
    {
        const KeptRecords registros(gDadosProjeto);
        dialogs::ProvisionalState separado;
        dialogs::sOkRaiosCrista(valor(154), valor(155), true, true, maior[0], maior[1]);
        sOkPesComTesteDosRaios(valor(50), valor(51), {gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2});
        c.raioMaior = fOkEspessurasCCC(static_cast<float>(valor(169)), static_cast<float>(valor(170)));
    }
    // The roots' step after the radius OK. Its box reads the radius and the
    // thickness in force: the radius typed or, one the thickness moved since
    // (a radius equal to the largest the thickness gives), the box's largest
    // as its ticked field showed it; the thickness the tooth-height step's
    // standard one or, where the data box goes back to the roots, one typed
    // before within the thickness box's band. A root within any of these
    // boxes is one the step takes; and a radius above the fresh box (which
    // also offers the radius stored before) is one its root test keeps.
    const std::array<float, 2> padrao{g.gEspessura1, g.gEspessura2};
    std::array<std::vector<float>, 2> espessuras;
    {
        auto limites = [](int w, float campo0) {
            const dialogs::LimitesEspessuras l =
                dialogs::provisional([&] { return dialogs::limitesEspessuras(w, true, campo0); });
            return std::array<float, 2>{static_cast<float>(num::parseNumber(l.limites.texto0)),
                                        static_cast<float>(num::parseNumber(l.limites.texto1))};
        };
        const std::array<float, 2> b1 = limites(0, 0.0F);
        espessuras[0] = {padrao[0], b1[0], b1[1]};
        espessuras[1] = {padrao[1], limites(1, b1[1])[0], limites(1, b1[0])[1]};
    }
    for (int w = 0; w < 2; ++w) {
        const auto i = static_cast<std::size_t>(w);
        std::vector<float> raios{static_cast<float>(valor(154 + w))};
        if (raios.front() == c.raioMaior[i])
            raios.push_back(static_cast<float>(num::parseNumber(num::formatMask(maior[i], "#0.###"))));
        double de = INFINITY, ate = -INFINITY, raioPe = -INFINITY;
        bool algumaCaixa = false, algumaRaiz = false;
        for (float rk : raios)
            for (float sn : espessuras[i]) {
                if (!std::isfinite(sn))
                    continue;
                dialogs::provisional([&] {
                    (w == 0 ? gPerfilRef.gRaioCrista1 : gPerfilRef.gRaioCrista2) = rk;
                    (w == 0 ? g.gEspessura1 : g.gEspessura2) = sn;
                    const dialogs::RootLimits r = dialogs::rootDiameterLimits(w);
                    algumaCaixa = true;
                    algumaRaiz = algumaRaiz || r.ok;
                    const dialogs::ShownLimits l = dialogs::showLimits(r.lower, r.upper, "####0.000");
                    de = std::min(de, num::parseNumber(l.lower));
                    ate = std::max(ate, num::parseNumber(l.upper));
                    const float maiorPe = dialogs::largestRadiusForRoot(w, valor(50 + w));
                    raioPe = std::max(raioPe, num::roundDecimals(maiorPe, 3));
                    return 0;
                });
            }
        c.pe[i] = dialogs::showLimits(de, ate, "####0.000");
        c.semRaiz[i] = algumaCaixa && !algumaRaiz;
        const double deRaio = num::parseNumber(c.raio[i].lower), ateRaio = num::parseNumber(c.raio[i].upper);
        if (std::isfinite(raioPe) && raioPe > ateRaio && !slots[static_cast<std::size_t>(50 + w)].empty())
            c.raio[i] = dialogs::showLimits(deRaio, raioPe, "0.000");
    }
    // The radius and roots' OKs with the file's values, then the thickness
    // box (its band follows the shifts, not the roots).
    dialogs::sOkRaiosCrista(valor(154), valor(155), false, false, maior[0], maior[1]);
    sOkPesComTesteDosRaios(valor(50), valor(51), {gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2});
    c.espessura = fLimitesEspessurasCCC(static_cast<float>(valor(169)));
    if (slotNumero(slots, 341) == 1 && !slots[353].empty())
        c.peDaLinha = dialogs::rackRootFromOffset(static_cast<float>(valor(353))).df2;
    return c;
}

// The Geo tab's OKs replayed with the file's values, as the steps ran them
// (the factors' OK works out the pitch and working diameters, the limits of
// the factors, the tip chamfers and the standard allowance; the radius OK
// keeps its box's largest; the roots' OK the root kept for the data box).
// The records the file keeps stand as it has them: the thicknesses, radii
// and tool angles the later steps left.
void sPassosGeo(bool rack)
{
    auto& g = gGeo;
    auto& f = gPerfilRef;
    const ProjectSlots arquivo = gDadosProjeto;
    const float sn1 = g.gEspessura1, sn2 = g.gEspessura2;
    const float angulo1 = f.gAnguloFerr1, angulo2 = f.gAnguloFerr2;
    // A radius the thickness's OK moved to its largest ("r. máx" ticked)
    // whose single needs more digits than a record holds (twelve
    // characters: 4.23273959E-05 kept as 4.23274E-05): that largest radius,
    // worked out again, where the record holds it to its digits.
    std::array<std::optional<float>, 2> raioMaior;
    const std::array<float, 2> maiores = fCaixasGeo(arquivo).raioMaior;
    {
        for (std::size_t i = 0; i < 2; ++i) {
            const std::string t = dialogs::slotText(maiores[i]);
            if (t == arquivo[154 + i] && static_cast<float>(num::parseNumber(t)) != maiores[i])
                raioMaior[i] = maiores[i];
        }
    }
    auto raiosMaiores = [&] {
        if (raioMaior[0]) f.gRaioCrista1 = *raioMaior[0];
        if (raioMaior[1]) f.gRaioCrista2 = *raioMaior[1];
    };
    raiosMaiores();
    const float rk1 = f.gRaioCrista1, rk2 = f.gRaioCrista2;
    g.gAnguloPressaoT = static_cast<float>(fAngTransversal(g.gAnguloPressao, g.gAnguloHelice));
    if (!rack) {
        // The shift's OK: the working pressure angle and the tooth sum of the
        // distance (the calculation works them out again when it gets there).
        const dialogs::SomaXCCC soma = dialogs::sCalculaSomaX();
        g.gAnguloPressaoOper = soma.alfaWt;
        gAux.gAuxInteiro[1] = soma.somaDentes;
        // x2 as that OK leaves it, the sum less x1, where the record holds
        // it to its digits (a small x2 keeps fewer digits than its single).
        float x2 = soma.somaX - g.gDesloc1;
        if (x2 >= -0.0005f && x2 < 0.0005f)
            x2 = 1e-10f;
        if (std::fabs(static_cast<double>(x2) - g.gDesloc2) <= 1e-6)
            g.gDesloc2 = x2;
    }
    sOkAlturasDoArquivo(arquivo);
    f.gAnguloFerr1 = angulo1;
    f.gAnguloFerr2 = angulo2;
    std::array<float, 2> maior{};
    for (int w = 0; w < 2; ++w)
        maior[static_cast<std::size_t>(w)] =
            dialogs::provisional([w] { return dialogs::tipRadiusLimits(w, 0.0f); }).upper;
    dialogs::sOkRaiosCrista(rk1, rk2, false, false, maior[0], maior[1]);
    if (!rack) {
        dialogs::sOkDiamPes(g.gDiamPe1, g.gDiamPe2, false, {}, {rk1, rk2});
    } else {
        // The rack's box took its root-line offset J, which the file keeps
        // as typed (record 170; a file written before it kept it has only
        // the root diameter, J worked out from it), then its OK (the data
        // box's row, the previous value and the rack's root line).
        const float j = arquivo[353].empty() ? dialogs::rackOffsetAsTyped(g.gDiamPe2)
                                             : static_cast<float>(num::parseNumber(arquivo[353]));
        dialogs::sOkDiamPes(g.gDiamPe1, j, true, dialogs::rackRootFromOffset(j), {rk1, rk2});
    }
    g.gEspessura1 = sn1;
    g.gEspessura2 = sn2;
    // The thickness step's OK (the pair layout) works the theoretical
    // thicknesses out from the shifts, as the sheet's allowance reads them
    // (at a module of 91 the last place of the tooth-height step's moved
    // the allowance printed by a thousandth).
    g.gEspessuraTeorica1 = dialogs::espessuraTeorica(0);
    g.gEspessuraTeorica2 = dialogs::espessuraTeorica(1);
    // The contact width's OK keeps its pre-design (the pitch-line speed a
    // sheet prints when the calculation fails); the application factor's OK
    // the nominal tangential force.
    dialogs::sOkLargCont(g.gLarguraDentado, dialogs::fUsoLargCont(), dialogs::fPreProjetoLargura());
    dialogs::sOkFatorAplic(gEntCap.gFatorAplicacao, [] { return false; });
    // The records these OKs write stand as the file keeps them, read as the
    // opening read them.
    if (const FileType* tipo = fileTypeOfModule("ccc"))
        for (int16_t slot : tipo->records)
            gDadosProjeto[static_cast<std::size_t>(slot)] = arquivo[static_cast<std::size_t>(slot)];
    constexpr int16_t kEscritos[] = {9, 10, 44, 45, 50, 51, 53, 54, 89, 90, 91, 103, 154, 155,
                                     169, 170, 271, 272, 317, 373, 374, 375, 376, 377};
    for (const SlotRow& row : slotTable())
        if (std::find(std::begin(kEscritos), std::end(kEscritos), row.slot) != std::end(kEscritos))
            if (auto v = convertSlotText(row.kind, arquivo[static_cast<std::size_t>(row.slot)]))
                storeSlotValue(row.target(), *v);
    raiosMaiores();
    // The "r. máx" ticks have no record, but a radius that is exactly the
    // largest the tick gives for the file's thicknesses and roots, with more
    // than the three decimals a radius is typed with, was taken by it: the
    // tick is put back, so that a step gone back to after opening moves it
    // again for another thickness, as before the save.
    if (dialogs::raioDoMaximo(maiores[0], f.gRaioCrista1))
        f.gRaioCristaMax1 = -1;
    if (dialogs::raioDoMaximo(maiores[1], f.gRaioCrista2))
        f.gRaioCristaMax2 = -1;
}

// Whether the teeth table the teeth step shows after the ratio u typed
// offers the file's teeth (its "Prévio" takes them only then): the ratio's
// OK with u (the arrangement u stands for: each arrangement's box offers
// the ratios on its side of 1), then the table, in the state of the file's
// values the caller holds (the distance, module and angles before the
// teeth). The records the ratio's OK writes go back as they were.
bool tabelaOfereceDentes(float u)
{
    const ProjectSlots registros = gDadosProjeto;
    loadcap::sDefineArranjo(loadcap::fArranjoDaRelacao(u));
    loadcap::sGravaRelacao(u);
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    const std::optional<std::string> previo = dialogs::fNumDentesPrevio();
    const bool oferece = previo && dialogs::fNumDentesPrevioNaTabela(*previo, dialogs::sNumDentes());
    gDadosProjeto = registros;
    return oferece;
}

// The records the centre distance's box is worked out from: the ratio, the
// spectrum's first row, the limit stresses, the pressure angle, the module
// and the helix.
constexpr std::initializer_list<int> kOrigemDistCent = {210, 148, 124, 188, 184, 185, 141, 142, 17, 118, 12};

// The centre distance and quality step (frmDistCent), after the helix on a
// gear pair (on the rack the helix goes on to the quality alone): the
// distance within the limits its box shows, worked out by the box's own
// function (the strength pre-design and the tooth-sum searches) with the
// file's records before it as the state the steps left them in: the
// spectrum's OK (the determining level, the speeds and the pre-design's
// factor of the distance), the hardness step's (the elasticity of the
// materials) and the helix's (the transverse pressure angle). Then the
// quality within the slider's grades (the recommended range bounds none).
//
// The box reads the ratio typed, which the file does not keep: the teeth
// step rewrites record 87 as z2 / z1 of the pair chosen (its "Prévio" keeps
// the ratio typed). The teeth step splits a tooth sum by the ratio and
// rounds each wheel to a whole tooth, so the ratio typed lies within
// (z2 - 1) / (z1 + 1) .. (z2 + 1) / (z1 - 1), and the box's limits move
// with it by whole tooth sums (held to the record's ratio alone, the
// program's own files were refused). A distance outside the box of the
// record's ratio is held within the widest of the boxes of the ratios in
// that range whose teeth step, with the file's distance, offers the file's
// pair. Where none of them offers a distance (no pre-design, or no tooth
// sum within reach) the window takes none.
bool distCentNaCaixa(const ProjectSlots& slots)
{
    if (slots[64].empty())
        return true;
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    auto& e = gEntCap;
    for (std::size_t i = 0; i < 2; ++i)
        e.gModuloElasticidade[i] = fModuloElasticidade(e.gMaterial[i]);
    gResCap.gZE2 = static_cast<float>(fQuadradoFatorElasticidade(e.gModuloElasticidade[0], e.gModuloElasticidade[1]));
    gGeo.gAnguloPressaoT = static_cast<float>(fAngTransversal(gGeo.gAnguloPressao, gGeo.gAnguloHelice));
    const GeometriaPar geo = gGeo;
    const EntradasCapacidade ent = gEntCap;
    // The state the ratio's OK leaves for a ratio typed.
    auto relacaoDigitada = [&](float u) {
        gGeo = geo;
        gEntCap = ent;
        gGeo.gRelacao = u;
        if (e.gRodaMotoraMaior == 0 && e.gRodaMotoraMenor == 0)
            gGeo.gRelacaoPar = 1;
        else
            gGeo.gRelacaoPar = e.gRodaMotoraMaior == -1 ? u : 1 / u;
    };
    // The box after the spectrum's OK run with that ratio.
    auto caixaDe = [&](float u) -> std::optional<dialogs::ShownLimits> {
        relacaoDigitada(u);
        sEspectroCarga();
        e.gParcelaTempo = e.gParcelaPercentual / 100;
        const dialogs::LimitesDistCent l = dialogs::sLimitesDistCent();
        if (l.estado != dialogs::EstadoDistCent::Ok)
            return std::nullopt;
        return dialogs::showLimits(l.inferior, l.superior, "#####0.000");
    };
    const double z1 = slotNumero(slots, 131), z2 = slotNumero(slots, 132);
    // Whether the teeth step, after the file's distance, offers the file's pair.
    auto ofereceOPar = [&](float u) {
        gGeo = geo;
        gEntCap = ent;
        return tabelaOfereceDentes(u);
    };
    std::optional<dialogs::ShownLimits> caixa = caixaDe(geo.gRelacao);
    if (!(caixa && valorNaCaixa(slots[64], caixa->lower, caixa->upper)) && std::isfinite(z1) &&
        std::isfinite(z2) && z1 > 1 && z2 > 1) {
        // Evenly over the range, in steps of a few thousandths of it: the
        // tooth sums of the limits change where the ratio times a whole
        // number of teeth crosses a whole number.
        const double de = (z2 - 1) / (z1 + 1), ate = (z2 + 1) / (z1 - 1);
        constexpr int kPassos = 256;
        for (int k = 0; k <= kPassos; ++k) {
            const float u = static_cast<float>(de + (ate - de) * k / kPassos);
            if (!ofereceOPar(u))
                continue;
            const std::optional<dialogs::ShownLimits> m = caixaDe(u);
            if (!m)
                continue;
            if (!caixa) {
                caixa = m;
                continue;
            }
            if (num::parseNumber(m->lower) < num::parseNumber(caixa->lower))
                caixa->lower = m->lower;
            if (num::parseNumber(m->upper) > num::parseNumber(caixa->upper))
                caixa->upper = m->upper;
        }
    }
    if (!caixa)
        return recusaSemValorAdmissivel(64, "ccc", kOrigemDistCent);
    if (!dentroDaCaixa(slots, 64, caixa->lower, caixa->upper, "ccc", kOrigemDistCent))
        return false;
    return slots[145].empty() ||
           slotInteiroEntre(slots, 145, dialogs::kQualidadeMinDistCent, dialogs::kQualidadeMaxDistCent);
}

// The contact width (frmLargCont) and the face widths (frmLargura), last of
// the Geo tab: the contact width within the limits of its pre-design (from
// the module and the pair's ratio), each face width from the contact width
// up to the whole part of 30 mn, as their boxes show them (the limits of
// both from the core functions the windows call).
bool largurasNasCaixas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    if (!vazio(103)) {
        const dialogs::LimitesLargCont l = dialogs::fLimitesLargCont(dialogs::fPreProjetoLargura());
        const dialogs::ShownLimits mostrados = dialogs::showLimits(l.inferior, l.superior, "###0.000");
        if (!dentroDaCaixa(slots, 103, mostrados.lower, mostrados.upper, "ccc", {118, 161}))
            return false;
    }
    const dialogs::ShownLimits b = dialogs::fLimitesLargura();
    for (int slot : {104, 105})
        if (!vazio(slot) && !dentroDaCaixa(slots, slot, b.lower, b.upper, "ccc", {103, 118}))
            return false;
    return true;
}

bool fDiamUtilCabAceitos(const ProjectSlots& slots, const CaixasGeo& caixas)
{
    // The usable tip diameter of each wheel whose tip the file holds. No box
    // of the module asks for it: the tooth-height step works it out from the
    // tip and the semi-topping chosen in the configuration, between the base
    // circle (the involute starts there) and the tip. A rack's driven member
    // is a height: not read here.
    const double mn = slotNumero(slots, 118), beta = slotNumero(slots, 12);
    const double cb = std::cos(beta), alfaT = std::atan(std::tan(slotNumero(slots, 17)) / cb);
    constexpr double kFolga = 0.001;  // the texts keep three decimals
    auto util = [&](int slotUtil, int slotCabeca, int slotDentes) {
        // A file whose steps did not work it out leaves it empty, as the
        // tip of a step not reached.
        if (slots[static_cast<std::size_t>(slotCabeca)].empty() || slots[static_cast<std::size_t>(slotUtil)].empty())
            return true;
        const double z = slotNumero(slots, slotDentes);
        const double da = slotNumero(slots, slotCabeca), dNa = slotNumero(slots, slotUtil);
        // The usable tip the tooth-height step worked out, also where the
        // factor leaves the tip inside the base circle (the calculation then
        // fails on the tooth form, as the live one did).
        if (static_cast<float>(dNa) == caixas.utilCabeca[slotUtil == 53 ? 0 : 1])
            return true;
        const double menor = std::fabs(z * mn * std::cos(alfaT) / cb);
        // A base circle above the tip: the teeth, module and angles leave the
        // usable tip no value.
        if (std::isfinite(menor) && std::isfinite(da) && menor > da + kFolga)
            return recusaLimitesCruzados(slotUtil, "ccc", {slotDentes, 118, 17, 12, slotCabeca},
                                         num::generalText(static_cast<float>(menor)),
                                         num::generalText(static_cast<float>(da)));
        return (std::isfinite(da) && std::isfinite(dNa) && std::isfinite(menor) && dNa <= da + kFolga &&
                dNa >= menor - kFolga) ||
               recusaValor(slotUtil,
                           std::isfinite(menor) && std::isfinite(da) ? limitesEntre(menor, da) : "não é um número");
    };
    const bool cremalheira = slotNumero(slots, 341) == 1;
    return util(53, 44, 131) && (cremalheira || util(54, 45, 132));
}

// The hardness step (frmccc6) and the limit stresses (frmccc7, bending, and
// frmccc8, contact), in the order the data box runs them after the
// materials: each value within the limits its box shows, worked out by the
// box's own functions from the records before it (material, grade, unit and
// core class as the file holds them). The hardness box shows the
// material's limits and, once a core class is clicked (no record tells),
// those of the class: a hardness within either opens. A step not reached
// leaves its records empty.
bool durezasETensoesNasCaixas(const ProjectSlots& slots)
{
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    const auto& e = gEntCap;
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    // The spectrum (frmccc4): the speed of each row with a share within
    // its box, its power within the box its speed gives (kW or cv as the
    // file keeps them). The rows after the last the shares fill hold 0.
    {
        const bool cremalheira = slotNumero(slots, 341) == 1;
        const bool cv = e.gPotenciaEmCv != 0;
        // The shares total exactly 100 %, as the spectrum's OK asks: else
        // the last share typed is refused.
        if (!vazio(188)) {
            loadcap::Espectro espectro{};
            int ultima = 0;
            for (int i = 0; i < 6; ++i) {
                const double parcela = vazio(188 + i) ? 0.0 : slotNumero(slots, 188 + i);
                espectro[static_cast<std::size_t>(i)] = {static_cast<float>(slotNumero(slots, 148 + i)),
                                                         static_cast<float>(slotNumero(slots, (cv ? 364 : 124) + i)),
                                                         static_cast<float>(parcela)};
                if (parcela != 0)
                    ultima = i;
            }
            const auto erro = loadcap::fErroOkEspectro(espectro, cremalheira, cv);
            if (erro && std::string_view(erro->mensagem) == loadcap::kMsgSomaExata)
                return recusaValor(188 + ultima, "deve completar 100 % com as parcelas das outras linhas");
        }
        for (int i = 0; i < 6; ++i) {
            const int rotacao = 148 + i, potencia = (cv ? 364 : 124) + i;
            const double parcela = slotNumero(slots, 188 + i);
            if (vazio(rotacao) || !(parcela > 0))
                continue;
            const loadcap::LimitesCaixa n = loadcap::fLimitesRotacao(cremalheira);
            if (!dentroDaCaixa(slots, rotacao, n.textoInferior, n.textoSuperior, "ccc", {}))
                return false;
            if (vazio(potencia))
                continue;
            const loadcap::LimitesCaixa p =
                loadcap::fLimitesPotencia(static_cast<float>(slotNumero(slots, rotacao)), cv);
            if (!dentroDaCaixa(slots, potencia, p.textoInferior, p.textoSuperior, "ccc", {rotacao}))
                return false;
        }
    }
    for (int w = 0; w < 2; ++w) {
        const int material = e.gMaterial[static_cast<std::size_t>(w)];
        // The unit is one of the options the material enables (their
        // indexes run without a gap: HB, HRc and HV for the hardened
        // steels, one of them for the others).
        if (const loadcap::MaterialDureza* m = loadcap::fMaterialDureza(material); m && !vazio(115 + w)) {
            int de = 2, ate = 0;
            for (int u = 0; u < 3; ++u)
                if (m->unidades[static_cast<std::size_t>(u)]) {
                    de = std::min(de, u);
                    ate = std::max(ate, u);
                }
            if (!slotInteiroEntre(slots, 115 + w, de, ate))
                return false;
        }
        // The core class is the index of the option chosen: class 0 stands
        // chosen from the window's start, the others are offered for the
        // materials with core classes alone.
        if (!vazio(75 + w) && !slotInteiroEntre(slots, 75 + w, 0, loadcap::fNucleoOferecido(material) ? 2 : 0))
            return false;
        const int slot = 77 + w;
        if (vazio(slot))
            continue;
        const int unidade = w == 0 ? e.gUnidadeDureza1 : e.gUnidadeDureza2;
        const int classe = w == 0 ? e.gNucleo1 : e.gNucleo2;
        loadcap::LimitesDureza l = loadcap::fLimitesCaixaDureza(material, unidade, std::nullopt);
        if (loadcap::fNucleoOferecido(material)) {
            const loadcap::LimitesDureza n = loadcap::fLimitesCaixaDureza(material, unidade, classe);
            l = {std::min(l.inferior, n.inferior), std::max(l.superior, n.superior)};
        }
        if (!slotEntre(slots, slot, l.inferior, l.superior))
            return false;
    }
    for (const loadcap::TipoTensao tipo : {loadcap::TipoTensao::Flexao, loadcap::TipoTensao::Contato})
        for (int i = 0; i < 2; ++i) {
            const int slot = loadcap::fSlotTensao(tipo, i);
            if (vazio(slot))
                continue;
            const loadcap::LimitesTensao l = loadcap::fLimitesTensao(tipo, i);
            if (!slotEntre(slots, slot, l.inferior, l.superior))
                return false;
        }
    return true;
}

// The boxes of fixed limits among the last steps, each asked through its
// own limit function (as its dialog asks it); a step not reached leaves its
// records empty. The application factor and the arrangement's number come
// before the bearing distance; the viscosity before the flank roughness.
bool fatorEArranjoNasCaixas(const ProjectSlots& slots)
{
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    const dialogs::LimitesNum ka = dialogs::fLimitesFatorAplic();
    if (!vazio(91) && !dentroDaCaixa(slots, 91, num::generalText(ka.inferior), num::generalText(ka.superior), "ccc", {}))
        return false;
    const dialogs::LimitesNum arranjo = dialogs::fLimitesArranjo();
    return vazio(26) || slotInteiroEntre(slots, 26, arranjo.inferior, arranjo.superior);
}

bool viscosidadeNaCaixa(const ProjectSlots& slots)
{
    const dialogs::LimitesNum l = dialogs::fLimitesViscosidade();
    return slots[199].empty() ||
           dentroDaCaixa(slots, 199, num::generalText(l.inferior), num::generalText(l.superior), "ccc", {});
}

// The root roughness of both wheels, after the flank's.
bool rugosidadesPeNasCaixas(const ProjectSlots& slots)
{
    const dialogs::LimitesNum l = dialogs::fLimitesRugosidadePe();
    for (int slot : {1, 2})
        if (!slots[static_cast<std::size_t>(slot)].empty() &&
            !dentroDaCaixa(slots, slot, num::generalText(l.inferior), num::generalText(l.superior), "ccc", {}))
            return false;
    return true;
}

// The required life, last of the steps: from the least the mean speed the
// spectrum left allows.
bool vidaNaCaixa(const ProjectSlots& slots)
{
    const dialogs::LimitesNum l = dialogs::fLimitesVida(gEntCap.gRotacaoMedia);
    return slots[198].empty() ||
           dentroDaCaixa(slots, 198, num::generalText(l.inferior), num::generalText(l.superior), "ccc", {148, 188});
}

// The steps after the Geo tab whose boxes the core works out, in the order
// the data box runs them: the bearing distance L and the distance s
// (frmArranjoFisico; arrangements 1 and 2 ask no s), the shaft diameter
// (frmDiamEixo), the rim inner diameters (frmDiamAro: from the shaft up; a
// rack has no rim), the flank roughness (frmAcabFlancos, by the quality and
// module). Each within the limits its box shows, asked through the box's
// own limit function with the file's values before it. A step not reached
// leaves its records empty.
bool passosFinaisNasCaixas(const ProjectSlots& slots, bool cremalheira)
{
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    const auto& g = gGeo;
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    auto caixa = [&](int slot, double inferior, double superior, const char* mascara, std::initializer_list<int> origem) {
        if (vazio(slot))
            return true;
        const dialogs::ShownLimits l = dialogs::showLimits(inferior, superior, mascara);
        return dentroDaCaixa(slots, slot, l.lower, l.upper, "ccc", origem);
    };
    if (!fatorEArranjoNasCaixas(slots))
        return false;
    const int arranjo = static_cast<int>(slotNumero(slots, 26));
    if (!vazio(26) && !vazio(70)) {
        const float bmax = std::max(g.gLargura1, g.gLargura2);
        const dialogs::LimitesNum l = dialogs::fLimitesDistL(bmax, g.gModuloNormal, arranjo, g.gLargura1);
        if (!dentroDaCaixa(slots, 70, num::generalText(l.inferior), num::generalText(l.superior), "ccc",
                           {104, 105, 118, 26}))
            return false;
        if (arranjo > 2) {
            const dialogs::LimitesNum s = dialogs::fLimitesDistS(arranjo, g.gLargura1, slotNumero(slots, 70));
            if (!caixa(71, s.inferior, s.superior, "###0", {26, 70, 104}))
                return false;
        }
    }
    const dialogs::LimitesDiamEixo eixo = dialogs::fLimitesDiamEixo();
    if (!caixa(48, eixo.inferior, eixo.superior, "#####0.000", {44, 50}))
        return false;
    // A rim of 0 is the start value (a full disc to the calculation), which
    // files whose rims were set without their box keep: it opens.
    auto semAro = [&](int slot) { return !vazio(slot) && slotNumero(slots, slot) == 0; };
    if (!vazio(48)) {
        auto aro = [&](int slot, int campo, std::initializer_list<int> origem) {
            const dialogs::LimitesNum l = dialogs::fLimitesDiamAro(campo);
            return vazio(slot) || semAro(slot) ||
                   dentroDaCaixa(slots, slot, num::generalText(l.inferior), num::generalText(l.superior), "ccc", origem);
        };
        if (!aro(41, 0, {48, 64, 118, 45}) || (!cremalheira && !aro(42, 1, {48, 64, 118, 44})))
            return false;
    }
    if (!viscosidadeNaCaixa(slots))
        return false;
    if (!vazio(0)) {
        const dialogs::LimitesRugosidade rz = dialogs::fLimitesRugosidadeFlanco(gDadosTol.gQualidade, g.gModuloNormal);
        if (!dentroDaCaixa(slots, 0, std::to_string(rz.inferior), std::to_string(rz.superior), "ccc", {145, 118}))
            return false;
    }
    return rugosidadesPeNasCaixas(slots) && vidaNaCaixa(slots);
}

// The ratio (records 87 and 1: slots 210, gRelacao, and 161, gRelacaoPar)
// and the module box after it. The ratio's OK writes both from the ratio
// typed (u, and u, 1 / u or 1 by the arrangement); the teeth's OK writes
// both again from the teeth (z2 / z1, and z2 / z1 or z1 / z2), and the
// teeth's "Prévio" record 1 alone. The data box goes back to any step, so
// a file keeps the teeth's ratio, or a ratio typed within its box with
// record 1 from it or (the teeth taken again by "Prévio", which the teeth
// table of that ratio offers) from the teeth.
//
// The module box (frmmodnorm) works its limits out from the ratio typed,
// the spectrum, the hardness and limit stresses and the pressure angle.
// Where the file keeps the teeth's ratio the ratio typed is gone: the
// teeth table rounds z1 = zSoma / (u' + 1) and z2 = zSoma - z1 (u' the
// larger over the smaller), so u' lay between (z2 - 1) / (z1 + 0.5) and
// (z2 + 1) / (z1 - 0.5); the box's lower limit grows with u' (it moves a
// module step within that range), and the box is held to the widest the
// ends of the range give.
struct RazoesDosDentes {
    bool ha = false;
    float z2z1 = 0, z1z2 = 0;  // as the teeth's OK divides them
};

RazoesDosDentes razoesDosDentes(const ProjectSlots& slots)
{
    RazoesDosDentes r;
    if (slots[131].empty() || slots[132].empty())
        return r;
    const float z1 = static_cast<float>(slotNumero(slots, 131)), z2 = static_cast<float>(slotNumero(slots, 132));
    r.ha = std::isfinite(z1) && std::isfinite(z2) && z1 > 0 && z2 > 0;
    r.z2z1 = z2 / z1;
    r.z1z2 = z1 / z2;
    return r;
}

// The ratio's OK and the steps after it up to the module box, with the
// ratio u typed (none: the rack's, which its step takes with no field
// typed): the spectrum's (the determining level and the pre-design factors
// follow the ratio), the hardness's (the elasticity factor). The box's
// limits; none where the pre-design lacks an input.
std::optional<dialogs::LimitesModulo> caixaModuloComRelacao(const ProjectSlots& slots, std::optional<float> u)
{
    FileValuesScope arquivo(slots);
    gModulo = "ccc";
    auto& e = gEntCap;
    if (u) {
        loadcap::sDefineArranjo(loadcap::fArranjoDaRelacao(*u));
        loadcap::sGravaRelacao(*u);
    } else {
        loadcap::sDefineArranjo(loadcap::Arranjo::MotoraMenor);
        loadcap::sGravaRelacaoCremalheira();
    }
    const bool cv = e.gPotenciaEmCv != 0;
    loadcap::Espectro espectro{};
    for (int i = 0; i < 6; ++i)
        espectro[static_cast<std::size_t>(i)] = {
            static_cast<float>(slotNumero(slots, 148 + i)), static_cast<float>(slotNumero(slots, (cv ? 364 : 124) + i)),
            slots[static_cast<std::size_t>(188 + i)].empty() ? 0.0f : static_cast<float>(slotNumero(slots, 188 + i))};
    loadcap::sGravaEspectro(espectro, cv, std::nullopt);
    loadcap::DurezaRoda rodas[2];
    for (int w = 0; w < 2; ++w)
        rodas[w] = {slotNumero(slots, 77 + w), w == 0 ? e.gUnidadeDureza1 : e.gUnidadeDureza2,
                    w == 0 ? e.gNucleo1 : e.gNucleo2, {}};
    if (!loadcap::sGravaDurezas(rodas[0], rodas[1]))
        return std::nullopt;
    const dialogs::LimitesModulo l = dialogs::fLimitesModulo();
    if (!l.preProjetoValido)
        return std::nullopt;
    return l;
}

bool relacaoEModuloNasCaixas(const ProjectSlots& slots)
{
    if (slots[210].empty() || slots[161].empty())
        return true;  // the ratio step not reached
    if (slotNumero(slots, 341) == 1) {
        // The rack's ratio is none: the module box after the rack's ratio step.
        if (slots[118].empty())
            return true;
        const std::optional<dialogs::LimitesModulo> l = caixaModuloComRelacao(slots, std::nullopt);
        if (!l)
            return true;  // no pre-design: the box's general rule, the bound taken before
        const dialogs::ShownLimits t = dialogs::showLimits(l->inferior, l->superior, "#0.000");
        return dentroDaCaixa(slots, 118, t.lower, t.upper, "ccc", {148, 124, 184, 185, 141, 142, 17});
    }
    const float u = static_cast<float>(slotNumero(slots, 210));
    const float par = static_cast<float>(slotNumero(slots, 161));
    const RazoesDosDentes dentes = razoesDosDentes(slots);
    const loadcap::Arranjo arranjo = loadcap::fArranjoDaRelacao(u);
    // Record 1 as the ratio's OK writes it from u.
    const float doOk = arranjo == loadcap::Arranjo::MotoraMenor   ? u
                       : arranjo == loadcap::Arranjo::MotoraMaior ? 1 / u
                                                                  : 1.0f;
    const std::string textoDentes = slots[132] + " / " + slots[131];
    std::vector<float> relacoes;  // the ratios typed whose module box the file's module was taken in
    if (dentes.ha && u == dentes.z2z1) {
        // The teeth's ratio: record 1 from the teeth, or from u where the
        // ratio's OK took it again.
        if (par != doOk && par != dentes.z2z1 && par != dentes.z1z2) {
            std::string texto = "deve ser " + num::generalText(dentes.z2z1) + " ou " + num::generalText(dentes.z1z2) +
                                " (os dentes " + textoDentes + ")";
            if (doOk != dentes.z2z1 && doOk != dentes.z1z2)
                texto += " ou " + num::generalText(doOk) + " (da relação do registro 87)";
            return recusaValor(161, texto);
        }
        const double z1 = slotNumero(slots, 131), z2 = slotNumero(slots, 132);
        const double menor = std::min(z1, z2), maior = std::max(z1, z2);
        // Equal wheels: the table of u = 1 rounds an odd sum to z2 = z1 + 1.
        if (z2 == z1 || z2 == z1 + 1)
            relacoes.push_back(1.0f);
        // The larger over the smaller the table was shown for, within the
        // box of each arrangement the teeth allow (the driving wheel, wheel
        // 1, the smaller or the larger).
        const double de = std::max((maior - 1) / (menor + 0.5), 1.000001);
        const double ate = menor > 0.5 ? std::min((maior + 1) / (menor - 0.5), 1e6) : 1e6;
        for (const double razao : {de, ate}) {
            if (de > ate)
                break;
            if (z1 <= z2)
                relacoes.push_back(static_cast<float>(std::min(razao, 50.0)));
            if (z1 >= z2)
                relacoes.push_back(static_cast<float>(1 / razao));
        }
    } else {
        // A ratio typed: within the box of its arrangement (a ratio below 1
        // stored before shows its box from 0.000001).
        if (arranjo != loadcap::Arranjo::Nenhum) {
            const loadcap::LimitesRelacao l = loadcap::fLimitesRelacao(arranjo, true);
            if (!dentroDaCaixa(slots, 210, l.inferior, l.superior, "ccc", {}))
                return false;
        }
        const bool dosDentes = dentes.ha && par == (arranjo == loadcap::Arranjo::MotoraMenor ? dentes.z2z1 : dentes.z1z2);
        auto tabelaDoArquivo = [&] {
            FileValuesScope arquivo(slots);
            gModulo = "ccc";
            return tabelaOfereceDentes(u);
        };
        if (par != doOk && !(dosDentes && tabelaDoArquivo()))
            return recusaValor(210, dentes.ha ? "deve ser " + num::generalText(dentes.z2z1) + " (os dentes " +
                                                    textoDentes + ") ou a relação que deu o registro 1 (\"" +
                                                    slots[161] + "\")"
                                              : "deve ser a relação que deu o registro 1 (\"" + slots[161] + "\")");
        relacoes.push_back(u);
    }
    if (slots[118].empty())
        return true;
    std::optional<double> inferior, superior;
    for (const float r : relacoes) {
        const std::optional<dialogs::LimitesModulo> l = caixaModuloComRelacao(slots, r);
        if (!l)
            return true;  // no pre-design: the box's general rule, the bound taken before
        inferior = std::min(inferior.value_or(l->inferior), l->inferior);
        superior = std::max(superior.value_or(l->superior), l->superior);
    }
    if (!inferior)
        return true;
    const dialogs::ShownLimits t = dialogs::showLimits(*inferior, *superior, "#0.000");
    return dentroDaCaixa(slots, 118, t.lower, t.upper, "ccc", {210, 148, 124, 184, 185, 141, 142, 17});
}

} // namespace

bool fValoresCCCAceitos(const ProjectSlots& slots)
{
    for (int slot : {220, 371, 182, 183})
        if (!numeroEstrito(slots[static_cast<std::size_t>(slot)]))
            return recusaValor(slot, "não é um número");
    // The material codes of the materials dialog.
    for (int slot : {182, 183})
        if (!slotInteiroEntre(slots, slot, 0, static_cast<double>(loadcap::kTextosMaterial.size() - 1)))
            return false;
    if (!durezasETensoesNasCaixas(slots))
        return false;
    // The extension of the graphs' abscissae (EAG) as the required-life
    // dialog's scroll bar gives it: the sweep's top torque divides by a
    // factor of it.
    if (!slotInteiroEntre(slots, 352, 1, 7))
        return false;
    // The pair as the first steps of the module take it: teeth of both
    // wheels, module (up to the pre-design's largest), pressure and helix angles.
    if (!fDadosParAceitos(slots, true, dialogs::kModuloMaximoPreProjeto) || !relacaoEModuloNasCaixas(slots))
        return false;
    // The values of the Geo tab's steps the file holds (a step not reached
    // leaves its slots empty), each within the limits its box shows after
    // the steps before it, replayed in the data box's order (fCaixasGeo):
    // x1 within its box (and -3..3) and x2 what the sum leaves; the
    // tooth-height factors within their box (and as the complete geometry
    // takes them); the usable tips the tooth-height step works out; the tip
    // radii within
    // their box or the roots' radius test (the box also offers a radius
    // stored before), the roots within the box of the thickness in force
    // and the thicknesses within their band.
    const bool cremalheira = slotNumero(slots, 341) == 1;
    if (!cremalheira && !distCentNaCaixa(slots))
        return false;
    auto vazio = [&](int slot) { return slots[static_cast<std::size_t>(slot)].empty(); };
    auto entre = [&](int slot, double de, double ate) {
        const double v = slotNumero(slots, slot);
        return std::isfinite(v) && v >= de && v <= ate;
    };
    if (!vazio(39) && !slotEntre(slots, 39, -3, 3))
        return false;
    const CaixasGeo caixas = fCaixasGeo(slots);
    if (!vazio(39) && !dentroDaCaixa(slots, 39, caixas.x1.lower, caixas.x1.upper, "ccc", {131, 132, 118, 17, 12, 64}))
        return false;
    if (!vazio(40) && !vazio(39) && !entre(40, -3, 3)) {
        // sAplicaDesloc: x2 = somaX - x1 in single precision (x1 = 0 kept as 1e-10).
        float x1 = static_cast<float>(slotNumero(slots, 39));
        if (x1 == 0)
            x1 = 1e-10f;
        const float x2 = caixas.somaX - x1;
        if (!(std::fabs(slotNumero(slots, 40) - x2) <= 0.0005))
            return recusaValor(40, "deve ser " + num::generalText(x2) + " (a soma dos deslocamentos " +
                                       num::generalText(caixas.somaX) + " menos x1) ou estar entre -3 e 3");
    }
    // The tooth-height factors within the box the shift's OK leaves.
    for (int w = 0; w < 2; ++w)
        if (!vazio(89 + w) &&
            !dentroDaCaixa(slots, 89 + w, caixas.ka[static_cast<std::size_t>(w)].lower,
                           caixas.ka[static_cast<std::size_t>(w)].upper, "ccc", {131, 132, 118, 17, 12, 64, 39}))
            return false;
    // The checks of the complete geometry without the records bounded by
    // their boxes below.
    ProjectSlots semCaixas = slots;
    for (int slot : {154, 155, 169, 170})
        semCaixas[static_cast<std::size_t>(slot)].clear();
    if (!fPerfilParAceito(semCaixas, cremalheira, true))
        return false;
    for (int slot : {44, 45})
        if (!vazio(slot) && !(slot == 45 && cremalheira) && !slotAcima(slots, slot, 0, 1e6))
            return false;
    if (!fDiamUtilCabAceitos(slots, caixas))
        return false;
    auto naCaixa = [&](int slot, const dialogs::ShownLimits& l, bool antes) {
        return vazio(slot) || antes || dentroDaCaixa(slots, slot, l.lower, l.upper, "ccc", {131, 132, 118, 17, 12, 64, 39, 89, 90});
    };
    for (int w = 0; w < 2; ++w) {
        const int slot = 154 + w;
        const bool maior = static_cast<float>(slotNumero(slots, slot)) == caixas.raioMaior[static_cast<std::size_t>(w)];
        if (!naCaixa(slot, caixas.raio[static_cast<std::size_t>(w)], maior))
            return false;
    }
    // The roots within their box. The rack's driven member is kept as a
    // height: not read here; the offset J its box took (record 170) gives
    // the root diameter the file keeps.
    // A wheel with no root above 0 takes none: the box refuses any value.
    for (int w = 0; w < (cremalheira ? 1 : 2); ++w) {
        const int pe = 50 + w;
        if (!vazio(pe) && caixas.semRaiz[static_cast<std::size_t>(w)])
            return recusaSemRaiz(pe, "ccc", {131, 132, 118, 17, 12, 64, 39, 89, 90});
        if (!naCaixa(pe, caixas.pe[static_cast<std::size_t>(w)], false))
            return false;
    }
    if (cremalheira && !vazio(353)) {
        const double df2 = slotNumero(slots, 51);
        const float d = caixas.peDaLinha;
        const double ulp = static_cast<double>(std::nextafter(std::fabs(d), INFINITY)) - std::fabs(d);
        if (!(std::isfinite(df2) && std::isfinite(d) && std::fabs(df2 - d) <= ulp))
            return recusaValor(353, "deve dar o diâmetro de pé do registro 29, " + slots[51] + " (dá " +
                                        dialogs::slotText(d) + ")");
    }
    for (int w = 0; w < 2; ++w) {
        const int slot = 169 + w;
        if (!naCaixa(slot, caixas.espessura[static_cast<std::size_t>(w)], false))
            return false;
    }
    return largurasNasCaixas(slots) && passosFinaisNasCaixas(slots, cremalheira);
}

workflow::UiEdits fPaineisCCC()
{
    // The same status texts as the configuration window leaves (the system
    // "Sist" included), from the setup lines in force.
    workflow::UiEdits e;
    preparePanels(e, 1, 13);
    const auto p = loadcap::fResumoStatusCCC(gPastas.gSetup);
    for (int i = 1; i <= 13; ++i)
        e.panelText(i, p[static_cast<std::size_t>(i)]);
    return e;
}

RestoreView sRestauraCCC()
{
    RestoreView v;
    v.moduleKey = "ccc";
    v.toolbarButton = 9;
    gModulo = "ccc";
    auto& g = gGeo;
    auto& c = gEntCap;

    gDadosTol.gQualidadeTolerancia = static_cast<uint8_t>(gDadosTol.gQualidade);
    gDadosTol.gSerieAaManual = 0;
    c.gGrupoFuncao = num::wholeInRange<uint8_t>(num::parseNumber(linha(13)), 0, 2).value_or(1);
    dialogs::sDefineGrupoEnsaio();  // the same line, as the tolerance tables read it
    for (int i = 0; i < 2; ++i)
        c.gModuloElasticidade[static_cast<size_t>(i)] = fModuloElasticidade(c.gMaterial[static_cast<size_t>(i)]);
    // A file whose materials step did not keep the classes and the housing
    // (their slots empty): they follow from the materials as that step sets them.
    if (gDadosProjeto[335].empty() || gDadosProjeto[336].empty() || gDadosProjeto[107].empty())
        loadcap::sClassesMateriais();

    workflow::applyEdits(fPaineisCCC());

    const bool rack = linha(20) == "1";
    CaixaRestauro cx(kCaixa, kBotoes);
    cx.rotulo(0, "Barra de Status");
    // Row 1 as the teeth step wrote it last (a data-box click disables Save
    // until the steps after it are walked again): the ratio of the teeth,
    // which "Prévio" shows while gRelacao keeps the ratio typed.
    if (rack) cx.rotulo(1, "Cremalheira");
    else if (g.gNumDentes1 > 0 && g.gNumDentes2 > 0) cx.rotulo(1, dialogs::fTextoRelacaoDentes());
    else cx.rotulo(1, g.gRelacao, "#0.000000");
    cx.aplica();
    sEspectroCarga();  // the time share of label 2
    // The share of time as the spectrum's OK works it out from its rows: the
    // file's record of it keeps fewer digits than the rows give it.
    c.gParcelaTempo = c.gParcelaPercentual / 100;
    cx.rotulo(2, c.gParcelaPercentual / 100.0, "##0%");
    cx.rotulo(3, material(gDadosProjeto[182], gDadosProjeto[146]));
    cx.rotulo(4, material(gDadosProjeto[183], gDadosProjeto[147]));
    cx.rotulo(5, c.gDurezaSup1, "###0");
    cx.rotulo(6, c.gDurezaSup2, "###0");
    // The hardness step's caption names the units the values are in.
    cx.edits().caption(kCaixa, kBotoes, 4, loadcap::fLegendaPassoDureza(c.gUnidadeDureza1, c.gUnidadeDureza2));
    cx.rotulo(7, c.gSigmaFlim1, "###0");
    cx.rotulo(8, c.gSigmaFlim2, "###0");
    cx.rotulo(9, c.gSigmaHlim1, "###0");
    cx.rotulo(10, c.gSigmaHlim2, "###0");
    cx.angulo(11, 7, g.gAnguloPressao, gUnidAng.gUnidAngPressao, "Angulo de perfil normal");
    cx.rotulo(12, g.gModuloNormal, "#0.000");
    cx.angulo(13, 9, g.gAnguloHelice, gUnidAng.gUnidAngHelice, "Angulo de hélice");
    const std::string qualidade = " / Q" + texto(gDadosTol.gQualidade);
    cx.rotulo(14, (rack ? std::string("Cremalheira") : num::formatMask(g.gDistCentros, "#####0.000")) + qualidade);
    cx.rotulo(15, g.gNumDentes1, "##0");
    if (rack) cx.rotulo(16, "Crem");
    else cx.rotulo(16, g.gNumDentes2, "##0");
    cx.rotulo(17, g.gDesloc1, "0.000");
    cx.rotulo(18, g.gDesloc2, "0.000");
    cx.rotulo(19, gPerfilRef.gKa1, "0.000");
    cx.rotulo(20, gPerfilRef.gKa2, "0.000");
    cx.rotulo(21, gPerfilRef.gRaioCrista1, "#0.000");
    cx.rotulo(22, gPerfilRef.gRaioCrista2, "#0.000");
    cx.rotulo(23, g.gDiamPe1, "####0.000");
    if (!rack)  // the rack's row, its offset J, once the Geo tab's steps are replayed
        cx.rotulo(24, g.gDiamPe2, "####0.000");
    cx.rotulo(25, g.gEspessura1, "##0.000");
    cx.rotulo(26, g.gEspessura2, "##0.000");
    cx.rotulo(27, g.gLarguraDentado, "###0.000");
    cx.rotulo(28, g.gLargura1, "###0.0");
    cx.rotulo(29, g.gLargura2, "###0.0");
    cx.rotulo(30, c.gFatorAplicacao, "0.000");
    cx.rotulo(31, texto(c.gArranjoFisico) + " / 0" + texto(gDadosAjuste.gDistMancais) + " / 0" + texto(c.gDistS));
    c.gTextoAjusteEixo = c.gAjusteEixo != 0 ? " / AD" : " / AP";
    cx.rotulo(32, num::formatMask(c.gDiamEixo, "##0.0") + c.gTextoAjusteEixo);
    cx.rotulo(33, c.gDiamAro1, "##0.000");
    if (rack) cx.rotulo(34, "Crem");  // the rack has no rim, as its dialog shows
    else cx.rotulo(34, c.gDiamAro2, "##0.000");
    cx.rotulo(35, c.gTemperaturaRodas, "##0");
    const char* lubrificacao[] = {"Engraxam", "Imersão", "Circulação"};
    cx.rotulo(36, texto(c.gViscosidade) + " / " + (c.gTipoLubrificacao <= 2 ? lubrificacao[c.gTipoLubrificacao] : ""));
    cx.rotulo(37, c.gRugosidadeFlanco, "##0");
    cx.rotulo(38, c.gRugosidadePe1, "##0");
    cx.rotulo(39, c.gRugosidadePe2, "##0");
    cx.rotulo(40, c.gVidaRequerida, "######0");
    cx.habilita(27);
    cx.aplica();

    deriveThicknessAllowances();
    // The centre distance's OK (on the rack the shift's tolerance): the ISO
    // class of the quality and its allowance Aa, which the file does not keep.
    if (rack) {
        gDadosTol.gTextoQualidade = dialogs::fTextoQualidade(gDadosTol.gQualidade);
        sDefineClasseIso(gDadosTol.gQualidade);
        sAfastamentoDistCent(g.gDistCentros, gDadosAjuste.gAfastDistCentros, gDadosTol.gClasseIso);
    } else {
        const ProjectSlots arquivo = gDadosProjeto;
        dialogs::sAplicaDistCent(g.gDistCentros, gDadosTol.gQualidade, dialogs::fPreProjetoDistCent());
        gDadosProjeto = arquivo;
    }
    sPassosGeo(rack);
    if (rack) {
        // The rack's row holds its root-line offset J, as its dialog shows it.
        cx.rotulo(24, g.gDiamPeAux, "####0.000");
        cx.aplica();
    }

    workflow::sDescarregaJanelas();
    workflow::navigationHost().processPendingEvents();

    // The full calculation with the geometry first, then the sweep from
    // cleared limit torques (a limit still 0 lies beyond the sweep).
    gEstado.gRecalculaGeometria = -1;
    CapacityStatus s = calculaCapacidadeCompleta(c.gPotenciaDeterminante);
    if (s.ok)
        s = loadcap::sAplicaFatorExtensao();
    if (s.ok) {
        auto& r = gResCap;
        r.gTorqueLimFlexao1 = r.gTorqueLimFlexao2 = 0;
        r.gTorqueLimPitting1 = r.gTorqueLimPitting2 = 0;
        r.gTorqueLimPressao1 = r.gTorqueLimPressao2 = 0;
        s = loadcap::sCalculaCurvaVidaComProgresso();
    }
    // On a failure the module stays current with its data box, without results.
    mostraFalhaCapacidade(s);
    showGeometryTabOrDisable(s.ok);
    return v;
}

} // namespace zarv::project

