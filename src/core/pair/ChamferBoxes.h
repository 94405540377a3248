#pragma once
// Limits, suggestions, solvers and OK tables of the dialogs of the tip
// chamfer length (frmCompChanf), the root diameter (frmDiamPe), the involute
// function (frmEvoluta), the tooth-thickness deviation Asne (frmAfastamento)
// and the chamfer-start (usable tip) diameters of both wheels
// (frmDiamUtilCab).
//
// As in DiameterBoxes.h, the functions the dialogs run on activation, on the
// focus of a field or for a suggestion may write program-wide values through
// the library; the windows run them inside a ProvisionalState.
#include <array>
#include <cstdint>
#include <string>

#include "core/pair/DiameterBoxes.h"

namespace zarv::dialogs {

// ---------------------------------------------------------------------------
// Tip chamfer length (frmCompChanf).

struct CompChanfro {
    float sugestao = 0;     // mn/(10 cos ε) to one decimal, at most the longest chamfer; 1e-6 below 0.1
    float superior = 0;     // the longest chamfer the tip carries at angle ε (0 at the pointed tip)
    Limites limites;        // "0.000" and the upper limit with "#0.000"
    bool ok = true;         // false: the flank point was not found (the limit is then 0)
    int64_t iteracoes = 0;
    // What to change when the limits cross: the chamfer angle box takes 45
    // degrees even where the longest chamfer angle is below it.
    const char* alterar = "o ângulo do chanfro ou o diâmetro de cabeça (nenhum chanfro cabe na cabeça com esse ângulo)";
};
// Regula falsi (Illinois) on the tip-chamfer residual from 0 and cos β / z1,
// single precision, |F| < 1e-4, at most 500 iterations, stopping on a
// non-finite value. A tip circle at or above the pointed tip of a tooth that
// has thickness on the base circle carries no chamfer: the upper limit is 0,
// with no search (ok).
CompChanfro compChanfro();
const OkRow* okCompChanfro();
// What "&OK" stores: the chamfer length.
void sOkCompChanfro(float comprimento);

// ---------------------------------------------------------------------------
// Root diameter (frmDiamPe): the usable root diameter in "Diametros", the
// root diameter in "Des".

struct CaixaDiamPe {
    bool des = false;
    const char* titulo = "";
    int32_t contexto = 7600;
    int slot = 56;
    Limites limites;        // "#####0.000"
    float sugestao = 0;     // the Diametros variant's suggestion
    // What to change when the limits cross: in "Diametros" a shift so negative
    // that (z/cos β + 2x) mn lies below the base circle.
    const char* alterar = "os valores dos passos anteriores";
};
// Writes gAnguloPressaoT and gDiamRef1 as every activation does.
CaixaDiamPe caixaDiamPe();
// The dedendum proposal of "Des": Perfil I (7/6 mn) or Perfil II (5/4 mn),
// at most the reference-line diameter cut down to 0.001.
float dedendumDiamPe(bool perfilII);
const OkRow* okDiamPe();
// What "&OK" stores: what the activation writes (the transverse angle and d1),
// for good, then the diameter typed: the root diameter gDiamPe1 in "Des", the
// usable root diameter gDiamPeUtil otherwise. The slot follows okDiamPe().
void sOkDiamPe(float diametro);

// ---------------------------------------------------------------------------
// Involute function (frmEvoluta): limits 0 and 5, suggestion inv 20°.
inline constexpr double kEvolutaInferior = 0, kEvolutaSuperior = 5;
inline constexpr float kSugestaoEvoluta = 0.0149044f;
const OkRow* okEvoluta();
// What "&OK" stores: the involute function value.
void sOkEvoluta(float evoluta);

// ---------------------------------------------------------------------------
// Tooth-thickness deviation Asne (frmAfastamento).

// The eleven reference-diameter ranges offered in "Espes" and "DeslPerfil".
inline constexpr std::array<const char*, 11> kFaixasDiametro{
    "até 10",                 "acima de 10 até 50",     "acima de  50 até 125",   "acima de 125 até 280",
    "acima de 280 até 560",   "acima de 560 até 1000",  "acima de 1000 até 1600", "acima de 1600 até 2500",
    "acima de 2500 até 4000", "acima de 4000 até 6300", "acima acima de 6300"};

// "Espes" and "DeslPerfil" choose the range; "DimW" and "DimM" take the class
// of the gear's own reference diameter.
bool afastamentoPorFaixa();

struct CaixaAfastamento {
    double diametro = 0;    // D: 350 mn / cos 45° by range, |z1 mn / cos β| otherwise (gDiamRef1 on OK)
    int16_t classe = 0;     // the one class rule of the allowance table
    float superiorUm = 0;   // the series "a" allowance at that class, µm
    Limites limites;        // "0.000" and the upper limit in mm as plain text
};
CaixaAfastamento caixaAfastamento();
// Ranges the suggestion leaves enabled: those not wholly below 6 mn and not
// starting at or above 350 mn / cos 45°.
std::array<bool, 11> faixasHabilitadas();
// The ranges the OK can store, from `primeira` to `ultima`: with a series
// chosen in the list (which only the assistant shows, selecting the first
// range it leaves enabled) one of the ranges it leaves enabled, 11 when it
// leaves none; with no series chosen the range frame was never shown: 11.
struct FaixasDoOk {
    int primeira = 11;
    int ultima = 11;
};
FaixasDoOk faixasDoOk(bool serieEscolhida);
// The class of a lookup: the selected range (11 none) or the class of D.
int16_t classeConsulta(const CaixaAfastamento& c, int faixaSelecionada);
// The allowance (µm) of a series at a class; the field shows it / 1000.
float afastamentoConsulta(int16_t serie, int16_t classe);
const OkRow* okAfastamento();
// What "&OK" stores: Asne (mm) and the allowances in µm, the series' text
// chosen in the list (also slot 417), the range chosen ("Espes", "DeslPerfil": 11 none, slot
// 301) and the diameter D of the box as d1.
void sOkAfastamento(float asne, const std::string& indice, int faixa, const CaixaAfastamento& c);

// ---------------------------------------------------------------------------
// Chamfer-start (usable tip) diameters of both wheels (frmDiamUtilCab).

// "cgc" set up for pinion and rack, or the rack and pinion of the gear trains:
// the driven wheel's values are heights over the rack's reference line.
bool cremalheiraDiamUtilCab();
// db / cos(inv⁻¹(inv αt + Δ)), db = z mn cos αt / cos β: with
// Δ = (π/2 + 2 x tan αn)/z the diameter where the tooth comes to a point.
double fDiamPorEvolvente(double delta, double z);
// Normal tip thickness left by a chamfer of angle γ starting at dy.
double espessuraChanfrada(double db, double s, double z, double alfa, double gama, double da, double K, double dy);

// Reference radius of the driven wheel (z2 mn / cos β / 2; β2 in the rack
// and pinion of the gear trains): the rack heights are measured from it.
float raioRefMovida();

struct LimitesDiamUtilCab {
    Limites limites;      // "###0.000"
    float r2 = 0;         // reference radius of the driven wheel (rack heights)
    bool ok = true;       // false: a chamfer scan found no start below the tip
};
// The driven wheel's reference diameter and radius as the driven field's
// limits work them out (gDiamRef2, gRaioRef2; β2 in the rack and pinion of
// the gear trains): the radius the rack heights are measured from, which its
// OK needs, without the chamfer scans of the limits.
float sRaioRefMovidaDiamUtilCab();

// The limits of the field of wheel `roda` (0 driving, 1 driven), computed
// when that field gets the focus; the chamfer scans step 0.001 (driving) or
// 0.01 mm (driven, rack) and give up past the tip diameter.
LimitesDiamUtilCab limitesDiamUtilCab(int roda);

struct SugestaoDiamUtilCab {
    float valor = 0;
    bool ok = true;       // false: the chamfer-start solver did not converge
};
// The suggestion for wheel `roda`, brought into the limits shown (except the
// driven wheel in "Recobrim"). Outside "Recobrim" and the rack of gear-train
// kind 6 it first works out the tip chamfers of both wheels (sEspessuraCabeca).
SugestaoDiamUtilCab sugestaoDiamUtilCab(int roda, float r2, const std::string& texto0, const std::string& texto1);
// The previous value of the driven wheel: slot 54, a height in the rack cases.
std::string previoDiamUtilCab2(float r2);

// OK: the stored values (step 2 and 3), then the rows of the data boxes.
void guardaDiamUtilCab(float campo0, float campo1, float angulo0, float angulo1, float r2);
const OkRow* okDiamUtilCab();
// The driven wheel's value shown in the data box.
float valorMostradoDiamUtilCab2();
// What OK does after the next step is shown: the tip values of both wheels
// (outside "Recobrim"), the remembered values and the slots 9, 10, 53, 354, 54.
void concluiDiamUtilCab();
// The usable tips as the box took them (slots 53 and 54, when it ran),
// for a calculation of the steps after it: the geometry of a tooth that was
// pointed set them to the tip diameters, and a step gone back to after the
// box must not start from that.
void sRetomaDiamUtilCab();
// The tip angles as the usable-tip box took them (slots 9 and 10, when it
// ran), for the rack and pinion's calculation: the geometry of a tooth that
// was pointed set them to 0.01, and no step after the box works them out
// again for that pair (its limits of the radii take no tip values), so a
// step gone back to after a calculation must not start from that.
void sRetomaAngulosCabeca();

} // namespace zarv::dialogs
