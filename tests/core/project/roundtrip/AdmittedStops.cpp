// Where a generated walk may end (kParadasConhecidas: dialogs that show
// crossed limits for the values before them; kParadasAvisadas: limits the
// dialog's own formulas cross, the dialog naming what to change), and the
// known faults a case may meet until their mends are merged
// (kDiferencasConhecidas, kRecusasConhecidas, kRecusasEncontradas), each
// with its reason.
#include "Admissions.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace zarv::test::idaevolta {

// Dialogs that show crossed limits (a lower limit above the upper one) for
// the values before them, so that no value passes and the walk cannot go on.
// Each is a fault to mend in its dialog's limits; until then the generator
// counts these cases apart.
const std::vector<Parada> kParadasConhecidas = {
    // The tip chamfer of a wheel whose shift is so far below its teeth and
    // pressure angle that the tooth has no thickness on the base circle (3
    // teeth at 45 degrees, x below -1.2): the tip box offers the base circle
    // (its pointed tip falls inside it) and the chamfer box finds no flank
    // point; it says the geometry is impossible and offers 0 .. 0.
    {"Diametros", 8, "frmCompChanf", "dente sem espessura no círculo de base: a janela diz que a geometria é impossível"},
    // The load capacity: a centre distance within the pre-design's limits
    // that no pair of teeth reaches with admissible shifts; the table shows
    // its message and the user goes back to the distance.
    {"ccc", 0, "frmNumDentes", "nenhum par de dentes atinge a distância com deslocamentos admissíveis"},
    // The geometric analysis measures one gear (support/MeasuredGearAGM.h)
    // with teeth from 5 to 2000 and helix angles up to 45 degrees; the tip
    // thickness and the roots are worked out by the module at its
    // 20-degree estimate of the spans, so a gear of another pressure angle
    // or a large shift may meet a tooth pointed below its tip (frmEspCab
    // shows no limits: "dados incompatíveis", back to step 6) or roots no
    // usable tip reaches (frmDimRaizes without limits, or limits crossed by
    // a few tenths); a gear whose rows all lie outside the shifts or the
    // acceptance index of the precision typed finds no option to confirm.
    // Of 80 cases 21 stop so (seeds 1 to 20): 5 of one wheel, 16 of the pair.
    {"agm", 0, "frmEspCab", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 1, "frmEspCab", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 0, "frmDimRaizes", "medidas incompatíveis: volta ao passo 6"},
    {"agm", 1, "frmDimRaizes", "medidas incompatíveis ou limites cruzados pela estimativa a 20 graus"},
    {"agm", 0, "frmResultAGM", "nenhuma opção dentro do índice de aceitação ou dos deslocamentos, ou cuja geometria se complete"},
    {"agm", 1, "frmResultAGM", "nenhuma opção dentro do índice de aceitação ou dos deslocamentos, ou cuja geometria se complete"},
    // The ratio tables: a tooth range that cannot give the ratio is
    // refused by the search window, which sends the module back to the
    // range (its message), as the module's description has it.
    {"jdr", 0, "frmResultJDR", "faixa de dentes que não dá a relação: volta ao passo 2"},
    {"jdr", 1, "frmResultJDR", "faixa de dentes que não dá a relação: volta ao passo 2"},
    // One stage by ratio and centre distance: a ratio and distance that no
    // pair of 6 to 360 teeth meets with admissible shifts; the table of pairs
    // says so and sends the module back to the distance (step 3).
    {"jdr", 2, "frmResJDR2", "nenhum par atende a relação e a distância: volta ao passo 3"},
    // A rack travel per pinion revolution so short (below some 9.4 mm at
    // 0 degrees) that the table lists no pinion of 6 teeth or more with a
    // module of 0.5 to 70: the window says so and offers no row.
    {"jdr", 6, "frmResJDR2", "nenhum pinhão de 6 a 360 dentes com módulo de 0.5 a 70"},
    // The rack diameter's OK computes the pair's geometry; where it fails
    // (its message) the pair goes back to its tooth heights, Save disabled.
    {"jdr", 6, "frmAltCabCar", "a geometria do par falha: volta ao passo 7"},
    // The pair of an epicyclic train or a variator whose geometry ends on
    // one of its failure exits at the quality's OK: its message, Save off.
    {"jdr", 4, "frmQualidade", "a geometria do par falha: Salvar desligado"},
    {"jdr", 5, "frmQualidade", "a geometria do par falha: Salvar desligado"},
    // The variator: a band and group data whose search finds no set, or
    // only solutions with a pair without teeth ("&Cálculo completo"
    // disabled): the window's message, the user goes back to the groups.
    {"jdr", 5, "frmResJDR5", "nenhuma solução da faixa, ou só soluções com um par sem dentes"},
    // The epicyclic train: the planet and ring mesh below its contact ratio
    // of 1.1, the window's message that takes the train back to its tooth
    // heights.
    {"jdr", 4, "frmQualidade", "recobrimento planeta-anel abaixo de 1.1: volta ao passo 6"},
    // The epicyclic options table: the module box offers 0.5 to a tenth of
    // the planet's teeth at module 1 whatever the circle and the ratio, so a
    // small module on a large circle gives wheels of more than 360 teeth
    // ({580.983, 6.73091, 0.5}: sun 295 to 300, planet 698 to 710) and a
    // large one at a large ratio a sun of 5 teeth or fewer ({312.423,
    // 8.45472, 24}); elsewhere the meshes' shift sums leave no split of xP
    // within -1 .. 2 with xZ and xH. The table shows its message and offers
    // no row; the user goes back to the steps before it. (Of 72 such stops in
    // 150 walks, none had a candidate of the search's rules without the
    // split.)
    {"jdr", 4, "frmResJDR4", "nenhum jogo de rodas do círculo, da relação, do módulo e dos ângulos"},
};
// Limits the dialog's own formulas cross for values its earlier dialogs
// take: no value passes, and OK refuses with the crossed-limits message that
// names the earlier values to change. The walk ends there as the user's
// would; the case counts only when the dialog names something of its own.
const Parada kParadasAvisadas[] = {
    // The chamfer angle from the profile angle at the tip to the longest
    // chamfer angle (at least 45): a tip near the pointed tip passes the
    // second ({3, 0.2, 0, 14.75103, 0, 0, 14.11568, -0.899, 0.98, 0}).
    {"Diametros", 8, "frmAngChanfro", "o diâmetro de cabeça ou os dados da roda"},
    // The chamfer angle box takes 45 degrees where the longest chamfer angle
    // is below it: no chamfer length fits ({1211, 17.323, 2, 45, 1, 2, 20, 0.214, 29749.336, 1, 45}: 0 .. -0.002).
    {"Diametros", 8, "frmCompChanf", "o ângulo do chanfro ou o diâmetro de cabeça"},
    // A tooth with no thickness on the base circle (3 teeth at 45 degrees, x
    // below -1.2; the tip box offers the base circle): a search that ends
    // below the tip leaves a length below 0 ({3, 70, 0, 0, 0, 2, 45, -1.288,
    // 148.171, 1, 60.80595}: 0 .. -14.169); the box names the shift.
    {"Diametros", 8, "frmCompChanf", "o deslocamento de perfil ou os dados da roda"},
    // A shift the shift box takes so negative that (z / cos β + 2x) mn lies
    // below the base circle ({3, 1, 2, 45, 0, 0, 29.64591, -1.318}: 4.119 .. 1.607).
    {"Diametros", 10, "frmDiamPe", "o deslocamento de perfil ou os dados da roda"},
    // The mating tip from 4 to 2 (a - 2) after a centre distance below 4.
    {"Diametros", 11, "frmDiamCab", "a distância entre centros"},
    // The chamfer angle of the hob from αn + 1 to 90 - αn degrees: a
    // pressure angle above 44.5 degrees crosses them (at 45: 46 .. 45).
    {"Inv", 1, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 2, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 3, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 4, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 5, "frmAngChanfro", "o ângulo de perfil normal"},
    {"Inv", 6, "frmAngChanfro", "o ângulo de perfil normal"},
    // The root clearance of a large centre distance and a small mating tip:
    // (2a - da2)/3480 above da2/16 ({9075.793, 4}: 5.21 .. 0.25).
    {"Diametros", 11, "frmFolgaRaiz", "o diâmetro de cabeça da roda conjugada ou a distância entre centros"},
    // The end of the tolerances' inspection: its lower limit is the start
    // plus 2 mn, its upper the pointed tip of the wheel whose shift the
    // start gives (read as a root diameter). A start far below the root of
    // a large wheel ({"tol", 3, "grupo de função G", {0, 4, 1057, 0, 20.0526,
    // 1, 0, 43.87888, 0, 1308.2}}: 1310.2 .. 1308.24) or at the top of its
    // box on a wheel of few teeth at a low pressure angle ({"tol", 3, "grupo
    // de função G", {1, 1, 3, 1, 12, 5.639, 0, 0, 1, 39.5}}: 50.778 ..
    // 38.744) leaves no end; the box names the start to change.
    // The backlash's thickness of a wheel whose shift is low for its
    // pressure angle: the theoretical tooth (2 x tan αn + π/2) mn is not
    // positive ({20, 1, x -3, 20 degrees}: 0.001 .. -0.613); the box names
    // the shift or the wheel's data.
    {"Jogo", 0, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"tol", 0, "frmDiamContr", "o início do controle no pé"},
    {"tol", 1, "frmDiamContr", "o início do controle no pé"},
    {"tol", 2, "frmDiamContr", "o início do controle no pé"},
    {"tol", 3, "frmDiamContr", "o início do controle no pé"},
    // The tooth drawing: the tip from 1.05 db to the pointed tip crosses for
    // many teeth and a thin tooth ({2000, 5.75, 0, 12, 0, 12, 0, 0, 0,
    // 6.877}: 11811.1 .. 11531.4); the root from d - (π mn - Sn) / tan αn to
    // the chamfer start less mn crosses for a thin tooth or a chamfer start
    // near the base circle ({471, 52, 0, 45, 0, 45, 0, 0, 0, 0.001,
    // 18184.381, 18184.381}: 24328.6 .. 18132.4).
    {"Des", 0, "frmDiamCab", "a espessura ou os dados da roda"},
    {"Des", 1, "frmDiamCab", "a espessura ou os dados da roda"},
    {"Des", 0, "frmDiamPe", "a espessura ou o diâmetro de início do chanfro"},
    {"Des", 1, "frmDiamPe", "a espessura ou o diâmetro de início do chanfro"},
    // The measurement modules: the shift box admits -3 .. 3 whatever the
    // pressure angle. The limit thicknesses at x = -3 and 45 degrees leave
    // a tooth of no thickness ({1748, 14, 2, 15.4009, 0, 0, 45, -3}: the
    // thickest -62.009, so 0.001 .. -62.009); x = 3 on a wheel of 3 teeth
    // at 45 degrees leaves no room for a ball ({3, 1, 2, 45, 0, 0, 45, 3, ...}:
    // 0.17 .. -2.134); a ball three times the largest suitable one leaves
    // the internal wheel's dimension between balls below 0 ({-3, 15.462, 0,
    // 0, 0, 2, 45, -1.288, 156.069}: 0.001 .. -127.663; {-5, 70, 1, 0, 0, 2,
    // 45, 0.316, 315.975}: 0.001 .. -45.6).
    {"DimW", 1, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 1, "frmEspesMaxMin", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 0, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 1, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 2, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 3, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimW", 3, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 2, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 5, "frmEsferas", "o deslocamento de perfil ou os dados da roda"},
    {"DimM", 3, "frmMMaxMin", "o diâmetro das esferas ou os dados da roda"},
    // The diameter of the thickness Sny from the base circle up to the
    // pointed tip of the theoretical tooth of x1 (whole hundredths of the
    // addendum factor): a shift the shift box takes so negative on a wheel
    // of few teeth at a large pressure angle that the flanks meet at or
    // inside the base circle leaves no diameter ({3, 0.2, 0, 45, 0, 1, 45,
    // -1.746, 1.514}: 0.49 .. 0.486).
    {"Espes", 3, "frmDiametro", "o deslocamento de perfil ou os dados da roda"},
    {"Espes", 5, "frmMd", "o diâmetro das esferas ou os dados da roda"},
    // The epicyclic train's module from 0.5 to zP / 10 (rounded): a planet
    // of 5 teeth or fewer at module 1 leaves 0.5 .. 0 (a planet circle of
    // 9 mm at a ratio of 3: zS 6, zR 12, zP 3; {9, 3}).
    {"jdr", 4, "frmmodnorm", "o círculo dos centros das planetárias ou a relação de transmissão"},
    // The rack diameter from -0.25 mn to 2 (10 mn + kd1), kd1 = ac - r1 plus
    // the rack's addendum: a pinion whose reference circle passes the rack's
    // tip line by more than some ten modules leaves no diameter.
    {"jdr", 6, "frmAltCabCar", "a distância ac, ou a largura de contato e os ângulos que dão o pinhão"},
    // The thickness box of the gear trains' pair offers above 0 only: a
    // shift so negative that the theoretical thickness (π/2 + 2 x tan αn) mn
    // is not above 0.001 (x below -0.79 at 45 degrees) leaves no tooth; wheel
    // 2's band, which follows wheel 1's field, names that field.
    {"jdr", 2, "frmEspessuras", "o deslocamento de perfil"},
    {"jdr", 2, "frmEspessuras", "a espessura da roda 1"},
    {"jdr", 6, "frmEspessuras", "o deslocamento de perfil"},
    {"jdr", 6, "frmEspessuras", "a espessura da roda 1"},
};
bool paradaAvisada(const Roteiro& t, const Corrida& c)
{
    return std::any_of(std::begin(kParadasAvisadas), std::end(kParadasAvisadas), [&](const Parada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao && c.parou.rfind(std::string(k.janela) + ".", 0) == 0 &&
               c.parou.find(": limites cruzados ") != std::string::npos && c.alterar.rfind(k.falha, 0) == 0;
    });
}
bool paradaConhecida(const Roteiro& t, const std::string& parou)
{
    // A dialog that warns that it cannot calculate the geometry of the data
    // before (the core's own limit function found no tooth): the user's walk
    // ends there too, in any module that shows the dialog.
    if (parou.find(std::string(": ") + kJanelaAvisa) != std::string::npos)
        return true;
    return std::any_of(std::begin(kParadasConhecidas), std::end(kParadasConhecidas), [&](const Parada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao &&
               (parou.rfind(std::string(k.janela) + ".", 0) == 0 || parou.rfind(std::string(k.janela) + ":", 0) == 0);
    });
}

// The known faults being mended on other branches: a case of these options
// that differs after reopening, or whose file is refused, is counted here
// until the mends are merged.
// (none now: every reopened case equals its live run, or each value that
// differs stands in the admitted lists with its reason)
const std::vector<Conhecida> kDiferencasConhecidas;
// (none now: a file the program wrote always opens)
const std::vector<Conhecida> kRecusasConhecidas;
// Refusals this generator found that the opening checks of those branches
// may not yet cover: the record a dialog took, bounded on opening by other
// limits than the dialog shows. Reported to be mended there (the opening
// checks of the single-quantity modules); the entry names the record.
struct RecusaEncontrada {
    const char* modulo;
    int opcao;
    const char* registro;  // the start of the refusal's text
    const char* falha;
};
// (none now: the search's tool tip radius of wheel 2 below 0 fits its
// record and opens)
const std::vector<RecusaEncontrada> kRecusasEncontradas;
bool recusaEncontrada(const Roteiro& t, const std::string& motivo)
{
    return std::any_of(kRecusasEncontradas.begin(), kRecusasEncontradas.end(), [&](const RecusaEncontrada& k) {
        return t.modulo == k.modulo && t.opcao == k.opcao && motivo.rfind(k.registro, 0) == 0;
    });
}

bool conhecida(const Conhecida* de, const Conhecida* ate, const Roteiro& t)
{
    return std::any_of(de, ate, [&](const Conhecida& k) { return t.modulo == k.modulo && t.opcao == k.opcao; });
}

} // namespace zarv::test::idaevolta
