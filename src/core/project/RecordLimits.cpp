#include "core/project/RecordLimits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "core/fit/BacklashInfluences.h"
#include "core/fit/FitScreen.h"
#include "core/loadcap/Materiais.h"
#include "core/math/Involute.h"
#include "core/math/ThicknessAllowance.h"
#include "core/pair/ChamferBoxes.h"
#include "core/pair/DiameterBoxes.h"
#include "core/pair/ModuloNormal.h"
#include "core/numeric/NumberText.h"
#include "core/pair/AngleBoxes.h"
#include "core/trains/RatioSearch.h"

namespace zarv::project {

namespace {

using K = RecordKind;

// The widest values the boxes give. Teeth: 3 to 2000 (a rack is a wheel of
// 2000), an internal gear -350 to -3. Module: above 0 up to 70 mm. A
// diameter: the tip of 2000 teeth at a helix of 45 degrees shifted by 3 with
// room for its point. A tooth thickness: below the pitch of the largest
// module; a tool tip radius: a quarter of it. A ball: 5 modules. A span: over
// 2000 teeth of the largest pitch.
constexpr double kDentesMax = 2000, kModuloMax = 70;
constexpr double kDiametroMax = (kDentesMax * 1.4142135623730951 + 12) * kModuloMax;
constexpr double kEspessuraMax = math::kPi * kModuloMax;
constexpr double kDiametroMaxPreProjeto = (kDentesMax * 1.4142135623730951 + 12) * dialogs::kModuloMaximoPreProjeto;
// The machining time's shaved wheel: its tip diameter box measures the
// wheel at module 70 up to its pointed tip, above kDiametroMax for 2000
// teeth at 45 degrees (the box's upper limit there, with a millimetre of
// room for the single the file keeps).
const double kDiametroRodaShavingMax =
    std::ceil(dialogs::pontaRodaShaving(kDentesMax, math::kPi / 4).superior) + 1;
// The thickness box of one gear: up to the thickness of a shift of 3 at a
// pressure angle of 45 degrees, 2 mn (π/4 + 3 tan αn)
// (its upper limit shown to three decimals).
constexpr double kEspessuraCaixaMax = 2 * kModuloMax * (math::kPi / 4 + 3) + 0.001;
constexpr double kRaioMax = kEspessuraMax / 4;
// The maximum thicknesses of a pair, the profile-shift module's thickness
// box and the backlash's thickness limits: up to the theoretical thickness of
// a shift of 3 at a pressure angle of 45 degrees (mn (pi/2 + 2 x tan an)),
// above the pitch (the boxes show that limit to three decimals, 529.956 mm).
constexpr double kEspessuraTeoricaMax = kModuloMax * (math::kPi / 2 + 2 * 3) + 0.001;
// A shift the results work out and keep in the file (from a thickness and
// its allowance, a centre distance or a sum): no box bounds it, and the
// restore works it out again from the values entered; the row keeps it a
// number of the size a profile shift can have.
constexpr double kDeslocResultadoMax = 100;
// The maximum thicknesses of the complete geometry follow its shifts, which a
// centre distance (function 2) or a sum of shifts gives beyond 3: up to the
// theoretical thickness of the largest shift a result keeps, at 45 degrees.
constexpr double kEspessuraDoDeslocMax = kModuloMax * (math::kPi / 2 + 2 * kDeslocResultadoMax) + 0.001;
constexpr double kBolaMax = 5 * kModuloMax;
constexpr double kEspessuraMedidaMax = kModuloMax * (math::kPi / 2 + 8);
constexpr double kCotaWMax = math::kPi * kModuloMax * kDentesMax;
// The face width boxes: Int(30 mn) in the load capacity, 50 mn in the
// contact-width box of the fit and backlash modules. The machining time
// takes workpieces and feeds up to 1e5 mm.
constexpr double kLarguraMax = 50 * kModuloMax;
constexpr double kTempoMax = 1e5;
// The bearing distance: the load capacity's 150 mn, the fit's 10000 mm.
constexpr double kMancaisMax = 150 * kModuloMax;
// The tooth-height factor box: from the pointed tip of a wheel; the heights
// of a hob's tooth and its stock: some modules.
constexpr double kKaMax = 10;
constexpr double kAlturaFerrMax = 10 * kModuloMax;
// The power of a spectrum row: 10000 kW (as typed in cv: 10000 / 0.735497).
constexpr double kPotenciaMax = 10000, kPotenciaDigitadaMax = 13600;
// The temperature bars of the fit.
constexpr double kTemperaturaMax = ajuste::TemperaturasJogo::kMax;

constexpr RecordLimit num(int16_t slot, double de, double ate, const char* tipos = nullptr)
{
    return {slot, K::Number, de, ate, tipos};
}
constexpr RecordLimit inteiro(int16_t slot, double de, double ate, const char* tipos = nullptr)
{
    return {slot, K::Whole, de, ate, tipos};
}
constexpr RecordLimit angulo(int16_t slot, double de, double ate) { return {slot, K::Angle, de, ate}; }
constexpr RecordLimit unidade(int16_t slot) { return {slot, K::AngleUnit, 0, 2}; }
constexpr RecordLimit simNao(int16_t slot) { return {slot, K::YesNo, -1, 1}; }
constexpr RecordLimit texto(int16_t slot) { return {slot, K::Text}; }
constexpr RecordLimit daLista(int16_t slot, std::span<const char* const> lista, const char* tipos = nullptr)
{
    return {slot, K::Listed, 0, 0, tipos, lista};
}
constexpr RecordLimit linha(int16_t slot, double de, double ate) { return {slot, K::SetupLine, de, ate}; }
constexpr RecordLimit linhaValor(int16_t slot, double de, double ate) { return {slot, K::SetupValue, de, ate}; }

constexpr double kUltimaSerie = static_cast<double>(std::size(kSeriesAfastamento) - 1);
constexpr double kMaterialMax = static_cast<double>(loadcap::kTextosMaterial.size() - 1);
constexpr double kMaterialFitMax = 13;
// The last entry of the fit screen's list of centre-distance grades.
constexpr double kUltimoAa = static_cast<double>(std::tuple_size_v<decltype(ajuste::TelaAjuste::grausAa)> - 1);

// One row per slot of every type's record list (a type-specific row first).
const auto kLimites = std::to_array<RecordLimit>({
    // --- the pair: teeth, module, angles and their units, shifts, hand
    num(131, -350, kDentesMax),
    num(132, 0, kDentesMax),
    num(118, 0, dialogs::kModuloMaximoPreProjeto, "prj"),  // the load capacity's pre-design: up to 1.3 x 70
    num(118, 0, kModuloMax),
    num(119, 0, kModuloMax), num(120, 0, kModuloMax), num(121, 0, kModuloMax),  // variator groups
    num(303, 0, kModuloMax),  // the tool's own module
    angulo(17, 0, 45),        // pressure angle: 12 to 45 degrees
    angulo(18, 0, 45), angulo(19, 0, 45), angulo(20, 0, 45),
    // The angle module's option 7 keeps there the reference helix angle its
    // result works out from the one measured on dy: up to 90 degrees.
    {12, K::Angle, 0, 90, "ang"},
    angulo(12, 0, 45),        // helix angle: 0 to 45 degrees
    angulo(418, 1, 45),       // the angle option 7 measured on dy, as its box took it: 1 to 45 degrees
    // The rack's helix of the rack and pinion, |β - (90 - Σ)|: the helix up
    // to 45 degrees and the crossing angle Σ from 45 to 99 take it to 54.
    {14, K::Angle, 0, 54, "jdr"},
    angulo(13, 0, 45), angulo(14, 0, 45), angulo(15, 0, 45),
    angulo(11, 0, 99),        // chamfer 0 to 90, axes crossing 45 to 99, machine table 1 to 30 degrees
    angulo(320, 0, 45),       // tool flank angle: 12 to 45 degrees
    angulo(318, 0, 45),       // protuberance angle: the flank angle less 3 to 10 degrees
    angulo(374, 0, 45), angulo(375, 0, 45),  // tool flank angles of each wheel
    // The complement 90 - d of the rack and pinion's crossing angle d,
    // which its box takes from 45 to 99 degrees.
    angulo(345, -9, 90),
    angulo(324, 0, 90),       // helix angle the analysis works out from the measurements
    angulo(296, -360, 360),   // rotation of the drawn tool
    unidade(3), unidade(7), unidade(22), unidade(23), unidade(24), unidade(25),
    unidade(207), unidade(208), unidade(209), unidade(319), unidade(321),
    // "DistCen" and "DeslPerfil" keep in slots 39, 40 and 173 the shifts and
    // sums their results work out from thicknesses, a centre distance or a
    // sum (a centre distance at its box's lower limit may leave a sum a
    // thousandth below -3). What a step enters there (x1 and x2, the sum of
    // "DistCen" in slot 39, x1 of "DeslPerfil" option 1, its sum of option 3)
    // the module's check holds to the limits its box shows. The complete geometry likewise
    // keeps the shifts and their sum its centre distance or meshing
    // property lead to (functions 2 and 3), and the shifts of a sum
    // (function 1); its check holds the value of the function's step to its box.
    num(39, -kDeslocResultadoMax, kDeslocResultadoMax, "dec dpf cgc"),
    num(40, -kDeslocResultadoMax, kDeslocResultadoMax, "dec dpf cgc"),
    num(173, -kDeslocResultadoMax, kDeslocResultadoMax, "dec dpf cgc"),
    // The load capacity's x2 is what the sum of the centre distance (-3 to 6,
    // as the sum boxes take it) leaves after x1; its check holds it there.
    num(40, -9, 9, "prj"),
    num(39, -3, 3), num(40, -3, 3), num(270, -3, 3),  // profile shifts
    num(173, -3, 6),                                    // their sum
    inteiro(61, 0, 1), inteiro(399, 0, 1),              // helix hand, hob hand
    daLista(62, dialogs::kTextosMao), daLista(63, dialogs::kTextosMao), // hand texts
    inteiro(143, 0, 11),                                // meshing property 1 to 11
    inteiro(92, 0, 1),
    // Tip angles, degrees.
    num(9, 0, 180), num(10, 0, 180),

    // --- diameters, distances, thicknesses, widths, measurements (mm)
    // The load capacity's pre-design offers modules up to 1.3 x 70, and its
    // rack is a wheel of 2000 teeth: its diameters and centre distance grow
    // with that module.
    num(44, 0, kDiametroMaxPreProjeto, "prj"), num(45, 0, kDiametroMaxPreProjeto, "prj"),
    num(48, 0, kDiametroMaxPreProjeto, "prj"), num(53, 0, kDiametroMaxPreProjeto, "prj"),
    num(54, 0, kDiametroMaxPreProjeto, "prj"), num(64, 0, kDiametroMaxPreProjeto, "prj"),
    num(271, 0, kDiametroMaxPreProjeto, "prj"), num(272, 0, kDiametroMaxPreProjeto, "prj"),
    num(36, 0, kDiametroMax), num(37, 0, kDiametroMax), num(156, 0, kDiametroMax), num(157, 0, kDiametroMax),
    num(41, 0, kDiametroMaxPreProjeto), num(42, 0, kDiametroMaxPreProjeto),  // the rims: only the load capacity keeps them
    num(44, 0, kDiametroRodaShavingMax, "tpo"),
    num(43, 0, kDiametroMax), num(44, 0, kDiametroMax), num(45, 0, kDiametroMax), num(46, 0, kDiametroMax),
    // The load capacity's and the tooth drawing's root boxes offer below 0
    // for small wheels; their checks hold a root to the box.
    num(50, -kDiametroMaxPreProjeto, kDiametroMaxPreProjeto, "prj"),
    num(50, -kDiametroMax, kDiametroMax, "des"), num(51, -kDiametroMaxPreProjeto, kDiametroMaxPreProjeto, "prj"),
    num(47, 0, kDiametroMax), num(48, 0, kDiametroMax), num(49, 0, kDiametroMax), num(50, 0, kDiametroMax),
    num(51, 0, kDiametroMax), num(53, 0, kDiametroMax), num(54, 0, kDiametroMax), num(55, 0, kDiametroMax),
    num(56, 0, kDiametroMax), num(57, 0, kDiametroMax), num(58, 0, kDiametroMax), num(59, 0, kDiametroMax),
    num(52, 0, kDiametroMax),  // the chamfer start of the diameter module's option 10: up to the pointed tip
    // The dimension over balls Md and the limits of Mq: their boxes show a
    // lower limit below 0 wherever the upper one is a size (the balls of an
    // internal wheel's dimension between balls overlapping); the modules'
    // checks hold each to its box.
    num(111, -kDiametroMax, kDiametroMax), num(112, -kDiametroMax, kDiametroMax),
    num(113, -kDiametroMax, kDiametroMax),
    num(271, 0, kDiametroMax), num(272, 0, kDiametroMax),
    num(346, 0, kDiametroMax), num(347, 0, kDiametroMax),
    // Values the tooth-height, root and usable-tip boxes work out (a
    // difference, a height of the rack and pinion): either sign.
    num(348, -kDiametroMax, kDiametroMax), num(349, -kDiametroMax, kDiametroMax),
    num(353, -kDiametroMax, kDiametroMax), num(354, -kDiametroMax, kDiametroMax),
    num(355, -kDiametroMax, kDiametroMax), num(356, -kDiametroMax, kDiametroMax),
    num(357, -kDiametroMax, kDiametroMax), num(358, -kDiametroMax, kDiametroMax),
    num(359, -kDiametroMax, kDiametroMax), num(360, -kDiametroMax, kDiametroMax),
    num(64, 0, kDiametroMax),  // centre distance
    num(65, 0, kDiametroMax), num(66, 0, kDiametroMax), num(67, 0, kDiametroMax),
    num(68, 0, 2 * kDiametroMax), num(69, 0, 2 * kDiametroMax),  // its limits: up to twice the working one
    // The load capacity's pre-design offers modules up to 1.3 x 70: the
    // lengths of its boxes that grow with the module grow with it.
    num(70, 0, 150 * dialogs::kModuloMaximoPreProjeto, "prj"),
    // Its tip radius box offers up to the largest radius the tool's flanks
    // and tip line leave, h / (1 / sin αn - 1): within some 20 modules at 45
    // degrees and the most negative shift, held to 25; its thickness box up
    // to (π/2 + 6 tan αn) mn (its root box, above). Its check holds each to
    // its box.
    num(154, 0, 25 * dialogs::kModuloMaximoPreProjeto, "prj"),
    num(155, 0, 25 * dialogs::kModuloMaximoPreProjeto, "prj"),
    // The maximum thicknesses: the box in the pair layout offers each
    // wheel's band below its theoretical thickness (2 x tan an + pi/2) mn,
    // below 0 for the most negative shifts of a small module; x2 is what the
    // sum leaves after x1, up to 9 either side (record 19).
    num(169, -(math::kPi / 2 + 18) * dialogs::kModuloMaximoPreProjeto - 0.001,
        (math::kPi / 2 + 18) * dialogs::kModuloMaximoPreProjeto + 0.001, "prj"),
    num(170, -(math::kPi / 2 + 18) * dialogs::kModuloMaximoPreProjeto - 0.001,
        (math::kPi / 2 + 18) * dialogs::kModuloMaximoPreProjeto + 0.001, "prj"),
    num(70, 0, kMancaisMax),
    num(71, 0, 150 * dialogs::kModuloMaximoPreProjeto),  // s, up to L: only the load capacity keeps it
    num(93, 0, kDiametroMax),  // root clearance: up to a sixteenth of the mating tip
    num(266, 0, 1500),         // circle of the planet centres: 9 to 1500 mm
    num(169, 0, kEspessuraTeoricaMax, "dec dpf"), num(170, 0, kEspessuraTeoricaMax, "dec dpf"),
    // The maximum thicknesses of the complete geometry: its box in the pair
    // layout offers each wheel's band below its theoretical thickness (wheel
    // 2's following wheel 1's value), below 0 for the most negative shifts
    // of a small module, above that of a shift of 3 for the shift a centre
    // distance gives; the module's replay holds a typed value to its box.
    // The tip thickness its result works out is below 0 for a pointed tooth
    // (the flanks cross below the tip circle, and cross on beyond the point
    // up to it): for a pinion of few teeth with a large shift, several
    // pitches below 0 (the involute's angle grows with tan αa); never as
    // far as the widest diameter.
    num(169, -kEspessuraTeoricaMax, kEspessuraDoDeslocMax, "cgc"),
    num(170, -kEspessuraTeoricaMax, kEspessuraDoDeslocMax, "cgc"),
    num(325, -kDiametroMax, kEspessuraMax, "cgc"),
    // The analysis's thicknesses, from the chosen option's row: below 0 for
    // a tooth whose tip lies below the reference circle (small spans, the
    // most negative shifts the options take); the opening check of the
    // analysis bounds them by the pitch.
    num(169, -kEspessuraMax, kEspessuraMax, "agm"), num(170, -kEspessuraMax, kEspessuraMax, "agm"),
    // The thickness limits of the backlash: the boxes offer from below the
    // theoretical thickness (2 x tan αn + π/2) mn, which the most negative
    // shifts make negative and the largest (x 3, αn 45 degrees) take to
    // (6 + π/2) mn; the module's own check takes the boxes' limits.
    num(169, -kEspessuraTeoricaMax, kEspessuraTeoricaMax, "jef"),
    num(170, -kEspessuraTeoricaMax, kEspessuraTeoricaMax, "jef"),
    num(171, -kEspessuraTeoricaMax, kEspessuraTeoricaMax, "jef"),
    num(172, -kEspessuraTeoricaMax, kEspessuraTeoricaMax),  // only in the backlash files
    // The thickness, span and over-ball modules: a thickness box of theirs
    // offers the thickness range of shifts -3 to 3, up to mn (pi / 2 + 6 tan
    // 45 degrees), and an internal space's upper limit adds the allowance and
    // the tolerance, each within a module; the lower and upper thickness
    // their results write may be below 0 (an allowance above the tooth);
    // their own checks hold a typed thickness to its box.
    num(169, -kEspessuraMedidaMax, kEspessuraMedidaMax, "esp diw dim"),
    num(169, 0, kEspessuraMedidaMax, "inv"),  // the involutometry's thickness box, as theirs
    num(171, -kEspessuraMedidaMax, kEspessuraMedidaMax, "esp diw dim"),
    num(169, 0, kEspessuraCaixaMax), num(170, 0, kEspessuraCaixaMax),
    // The tip thickness of the diameter module: up to the thickness at the
    // base circle, db (s / d + inv αt), with s / d below π / 3 and inv αt
    // below 0.46 at the widest angles: below 1.6 db; or by the dimension over
    // the tips, up to a fraction of it.
    num(85, 0, 1.6 * kDiametroMax, "dia"),
    num(85, 0, kEspessuraMax), num(86, 0, kEspessuraMax),
    num(325, 0, kEspessuraMax), num(326, 0, kEspessuraMax), num(310, 0, kEspessuraMax),
    num(101, 0, kEspessuraMax),  // measured backlash
    num(154, 0, kAlturaFerrMax, "inv"),  // the hob's tip radius: from the hob's data, within ten modules
    // The tool tip radius of the tooth drawing: its box takes the full radius
    // of the standard rack, (mn pi/4 cos an - haP sin an) / (1 - sin an),
    // above a quarter pitch at the widest angles; the module's check holds
    // it to the box.
    num(154, 0, kAlturaFerrMax, "des"),
    // The complete geometry's and the gear trains' radii: the largest the
    // geometry gives for the thickness ("r. máx"), which their checks hold
    // to the radius box.
    num(154, 0, kEspessuraCaixaMax, "cgc jdr"), num(155, 0, kEspessuraCaixaMax, "cgc jdr"),
    // The analysis's radii with the full root radius: the geometry's of
    // wheel 1 and the search's estimate of wheel 2 come out below 0 where the
    // root leaves no room (the opening check of the analysis bounds them by
    // the pitch).
    num(154, -kRaioMax, kRaioMax, "agm"), num(155, -kRaioMax, kRaioMax, "agm"),
    // The ball box of the measurements: up to three times the largest ball
    // of the wheel's range (their own checks hold it to the box).
    num(83, 0, kBolaMedidaMax), num(84, 0, kBolaMedidaMax),
    // The balls of the members of "dce": their box works its upper limit out
    // from the member's data, with no bound of its own; the module's check
    // holds each to its box.
    num(72, 0, kDiametroMax), num(73, 0, kDiametroMax),
    num(200, 0, kCotaWMax), num(201, 0, kCotaWMax), num(202, 0, kCotaWMax), num(203, 0, kCotaWMax),
    // The limits of Wq: as those of Mq, the box's lower limit may lie below 0.
    num(205, -kCotaWMax, kCotaWMax), num(206, -kCotaWMax, kCotaWMax),
    inteiro(102, 0, kDentesMax), inteiro(144, 0, kDentesMax), inteiro(297, 0, kDentesMax),
    inteiro(298, 0, kDentesMax),  // teeth spanned
    num(103, 0, kTempoMax, "tpo"), num(103, 0, kLarguraMax),
    num(104, 0, kTempoMax), num(105, 0, kTempoMax),
    num(344, 0, kLarguraMax),  // contact width
    num(35, 0, kDiametroMax / 2),  // chamfer length: up to the longest the tip carries
    num(88, dialogs::kEvolutaInferior, dialogs::kEvolutaSuperior),  // involute of the profile angle, as its box
    num(140, 0, 0.2),          // instrument precision 0.002 to 0.200
    // Thickness allowance (mm, within a module); a gear train keeps it in um
    // (the default series' allowance at the pinion's diameter, over 1 mm
    // on large wheels).
    num(4, -1000 * kModuloMax, 1000 * kModuloMax, "jdr"), num(4, -kModuloMax, kModuloMax),
    num(187, 0, kModuloMax),  // its tolerance
    num(411, 0, 1e4),         // tip relief Ca, um
    // Tooth height factors and what their box works out.
    num(89, -kKaMax, kKaMax), num(90, -kKaMax, kKaMax), num(373, -kKaMax, kKaMax),
    num(317, 0, kAlturaFerrMax, "inv"), num(317, -kKaMax, kKaMax),  // stock per flank; first ka of the box
    // The hob's reference profile (involutometry).
    // The hob of the involutometry: its addendum box starts at -0.25 mn and
    // its useful height may be below 0; the module's check holds them within
    // ten modules.
    num(311, -0.25 * kModuloMax, kAlturaFerrMax), num(312, -kAlturaFerrMax, kAlturaFerrMax), num(313, 0, kAlturaFerrMax),
    num(314, 0, kAlturaFerrMax), num(315, 0, kAlturaFerrMax),
    num(376, 0, kAlturaFerrMax), num(377, 0, kAlturaFerrMax),  // tool protuberance per wheel
    inteiro(316, 0, 12), inteiro(300, 0, 2), inteiro(322, 0, 1), inteiro(323, 0, 1),
    simNao(302),
    inteiro(362, 0, 2), inteiro(363, 0, 2),  // dedendum profile I or II

    // --- module options
    inteiro(16, 0, 8), inteiro(21, 0, 2),    // angles
    inteiro(38, 0, 6),                       // profile shift
    inteiro(87, 0, 5),                       // thickness
    inteiro(95, 0, 3), inteiro(178, 0, 2),   // function of the pair, kind of transmission
    inteiro(96, 0, 2), inteiro(97, 0, 2), inteiro(137, 0, 1),  // conjugate diameters
    inteiro(100, 0, 3), inteiro(299, 0, 11),  // centre-distance quality group, ISO class
    inteiro(114, 0, 1), inteiro(168, 0, 1),   // analysis: wheels, system
    inteiro(122, 0, 4), texto(123),           // over balls, "Ext"/"Int"
    inteiro(136, 0, 13),                      // diameters
    inteiro(204, 0, 3),                       // span
    inteiro(301, 0, 11),                      // thickness deviation series
    // The deviation series: the fit keeps the positions in its lists (0 "a"
    // to 10 "h"), the other modules the letters.
    inteiro(5, 0, kUltimaSerie, "aje"), inteiro(6, 0, kUltimaSerie, "aje"),
    daLista(5, kSeriesAfastamento), daLista(6, kSeriesAfastamento),
    daLista(417, kSeriesAfastamento),  // the series chosen with Asne

    // --- tolerances and involute patterns
    inteiro(145, 0, 12),  // DIN quality 3 to 12
    inteiro(277, 0, 1), inteiro(278, 0, 1), inteiro(279, 0, 1),
    inteiro(280, 0, 2), inteiro(281, 0, 2), inteiro(282, 0, 2),
    inteiro(283, 0, 12), inteiro(284, 0, 12), inteiro(285, 0, 12),
    inteiro(286, 0, 30), inteiro(287, 0, 30),  // DIN 3967 series 21 to 30
    inteiro(288, 0, 255),
    inteiro(289, -1, 255), inteiro(290, -1, 255), inteiro(291, -1, 255),
    inteiro(292, 0, 7), inteiro(293, 0, 6), inteiro(294, 0, 255), inteiro(295, 0, 255),
    inteiro(304, 0, 2), inteiro(305, 0, 2), inteiro(306, 0, 2), inteiro(307, 0, 2),  // check boxes
    inteiro(308, 0, 7), inteiro(309, 0, 7),

    // --- fit and backlash
    inteiro(32, 0, 9), inteiro(33, 0, 9),  // thickness tolerance classes 21 to 30 as list indices
    inteiro(186, 0, kUltimoAa),  // the fit screen's centre-distance grade: a position in its list
    num(79, -0.1, 0.1),                    // elasticity
    num(80, 0, 10), num(81, 0, 10),        // eccentricity, axes crossing error
    num(110, 0, kTemperaturaMax), num(174, 0, kTemperaturaMax), num(176, 0, kTemperaturaMax),
    inteiro(175, -25, kTemperaturaMax),  // the wheel temperature box: -25 to 150 degrees
    inteiro(107, 0, kMaterialFitMax),      // housing material code
    daLista(106, ajuste::kTextosMaterialAjuste), daLista(108, ajuste::kTextosMaterialAjuste),
    daLista(109, ajuste::kTextosMaterialAjuste),  // their texts
    simNao(378),

    // --- load capacity
    inteiro(0, 0, 250),                    // flank roughness Rz: the table's largest 250 um
    inteiro(1, 0, 1000), inteiro(2, 0, 1000),
    inteiro(8, 0, 1), inteiro(26, 0, 7),
    inteiro(75, 0, 255), inteiro(76, 0, 255),  // core classes
    // Surface hardness in HB, HRc or HV: the box offers up to 1155 HV (the
    // 72 HRc of core class 2 of case-hardened steel).
    inteiro(77, 0, 1155), inteiro(78, 0, 1155),
    num(91, 0, 3),                         // application factor 1 to 3
    inteiro(115, 0, 2), inteiro(116, 0, 2), inteiro(117, 0, 1),
    num(124, 0, kPotenciaMax), num(125, 0, kPotenciaMax), num(126, 0, kPotenciaMax),
    num(127, 0, kPotenciaMax), num(128, 0, kPotenciaMax), num(129, 0, kPotenciaMax),
    num(364, 0, kPotenciaDigitadaMax), num(365, 0, kPotenciaDigitadaMax), num(366, 0, kPotenciaDigitadaMax),
    num(367, 0, kPotenciaDigitadaMax), num(368, 0, kPotenciaDigitadaMax), num(369, 0, kPotenciaDigitadaMax),
    num(148, 0, 50000), num(149, 0, 50000), num(150, 0, 50000), num(151, 0, 50000), num(152, 0, 50000),
    num(153, 0, 50000), num(164, 0, 50000), num(165, 0, 50000),  // speeds, rpm
    num(188, 0, 100), num(189, 0, 100), num(190, 0, 100), num(191, 0, 100), num(192, 0, 100),
    num(193, 0, 100),  // shares of time, %
    // The time share of the determining level: the spectrum's shares summed
    // in single precision may leave it a last place above 1 (1.0000001).
    num(139, 0, 1.000001),
    num(141, 0, 1e4), num(142, 0, 1e4), num(184, 0, 1e4), num(185, 0, 1e4),  // limit stresses
    inteiro(146, 0, 2), inteiro(147, 0, 2),
    num(161, 0, 1e4), num(210, 0, 1e4),  // ratios (a rack's follows from its 2000 teeth)
    inteiro(181, 0, 2),
    // Materials: the load capacity's list; the thermal influences' codes
    // (3 cast iron, 4 steel, 13 light metal) elsewhere.
    inteiro(182, 0, kMaterialMax, "prj"), inteiro(183, 0, kMaterialMax, "prj"),
    inteiro(182, 0, kMaterialFitMax), inteiro(183, 0, kMaterialFitMax),
    inteiro(335, 0, 255), inteiro(336, 0, 255),
    num(337, 0, 2 * kTempoMax), inteiro(338, -1, 10),  // web width and its row of eleven
    inteiro(198, 0, 2147483647),           // required life, h
    inteiro(199, 0, 32767),                // viscosity
    inteiro(352, 1, 7),                    // life extension
    simNao(361), simNao(370),
    // Its configuration, "ArqSetup.txt" lines 1 to 23 (11 is kept as written).
    linhaValor(211, 0.75, 4), linhaValor(212, 0.75, 4),  // SF min, SH min: 15 to 80 / 20
    linha(213, 1, 6), linha(214, 1, 8), linha(215, 15, 80), linha(216, 15, 80), linha(217, 1, 6),
    linha(218, 1, 8), linha(219, 0, 1), linha(220, 0, 1), texto(221), linha(222, 0, 3), linha(223, 0, 2),
    linha(224, 0, 3), linhaValor(225, 1, 4), linhaValor(226, 1, 4), linha(227, 20, 80), linha(228, 20, 80),
    linha(229, 1, 4), linha(341, 0, 1), linhaValor(342, -32767, 32767), linha(351, 0, 3), linha(371, 0, 1),

    // --- configuration lines of the other modules
    linha(230, 0, 3), linha(231, 0, 2), linha(232, 0, 3), linha(233, 0, 3), linha(234, 0, 2),
    linha(235, 0, 1), linha(236, 1, 4), linha(339, 0, 1),                                    // ".cgc"
    linha(237, 0, 1), linha(238, 0, 1), linha(239, 0, 3), linha(240, 0, 3), linha(241, 0, 2),
    linha(242, 0, 1), linha(243, 0, 1),                                                      // ".agm"
    linha(244, 0, 3), linha(245, 0, 3), linha(246, 0, 2), linha(247, 0, 1),                  // ".jdr"
    linha(248, 0, 3), linha(249, 0, 2), linha(250, 1, 4),                                    // ".tol"
    linha(251, 0, 3), linha(252, 0, 3), linha(253, 0, 3), linha(167, 0, 3),                  // ".dec"
    simNao(340),

    // --- gear trains
    inteiro(329, 0, 6),
    num(158, 0, 99),                       // ratio 0.009 to 99
    num(159, 0, 99), num(160, 0, 99),      // the variator search's band of pair ratios
    inteiro(327, 0, 255), inteiro(333, 0, 255),
    inteiro(328, 0, 2000), inteiro(334, 0, 2000),  // results 100 to 2000
    // The tooth sums of the two-stage search: any whole number its boxes take
    // (fCondicaoSoma keeps 0 to 32767; a sum of two wheels reaches 4000).
    inteiro(330, 0, trains::kCondicaoSomaMax), inteiro(331, 0, trains::kCondicaoSomaMax),
    texto(34),                             // machine code (checked as a file name)
    num(254, 0, 1e6), num(259, 0, 1e6),    // machine constants
    inteiro(255, 0, 400), inteiro(256, 0, 400), inteiro(260, 0, 400), inteiro(261, 0, 400),
    inteiro(257, 0, 999), inteiro(258, 0, 999), inteiro(262, 0, 999), inteiro(263, 0, 999),
    inteiro(412, 0, 2), inteiro(413, 0, 2), inteiro(414, 0, 2), inteiro(415, 0, 2),
    simNao(400), inteiro(408, -1, 1), inteiro(409, 0, 1), inteiro(410, 0, 13),  // feed option 1 to 12 (13 none)
    inteiro(130, 0, 5),                    // hob starts 1 to 5
    inteiro(269, -kDentesMax, 0),          // ring teeth
    inteiro(163, 0, 10000), inteiro(166, 0, 80000),  // variator speeds
    inteiro(82, 0, 4), num(264, 0, 2),     // step ratio 1.12 to 2.00
    texto(194), texto(265),
    inteiro(267, 0, 9), inteiro(273, 0, 255), inteiro(274, 0, 255), inteiro(275, 0, 32767),
    inteiro(276, 0, 7),
    inteiro(343, 0, 32767),                // row chosen in a result table
    simNao(350),

    // --- machining time
    inteiro(138, 0, 2), inteiro(179, 0, 2), inteiro(180, 0, 1), inteiro(60, 0, 2), inteiro(94, 0, 1),
    num(27, 0, kTempoMax), num(28, 0, kTempoMax), num(29, 0, kTempoMax), num(30, 0, kTempoMax),
    num(31, 0, kTempoMax), num(195, 0, kTempoMax), num(196, 0, kTempoMax), num(197, 0, kTempoMax),
    num(74, 0, kTempoMax), num(177, 0, kTempoMax),
    inteiro(133, 0, 255), inteiro(134, 0, 1), inteiro(135, 0, 3), inteiro(162, 0, 1000),

    // --- records no window reads back (kept empty by the program's Save)
    texto(98), texto(99), texto(372), texto(416),
});

bool temTipo(const char* tipos, std::string_view ext)
{
    std::string_view t = tipos;
    while (!t.empty()) {
        const std::size_t fim = t.find(' ');
        if (t.substr(0, fim) == ext)
            return true;
        if (fim == std::string_view::npos)
            break;
        t.remove_prefix(fim + 1);
    }
    return false;
}

std::string textoLimite(double v) { return num::generalText(v); }

// A configuration line as the configuration files' readers take it: one
// number and nothing else (blanks around it), with a point for the decimals.
std::optional<double> numeroDeLinha(std::string_view s)
{
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos)
        return std::nullopt;
    const std::size_t b = s.find_last_not_of(" \t");
    double v = 0;
    const char* fim = s.data() + b + 1;
    const auto [p, ec] = std::from_chars(s.data() + a, fim, v);
    if (ec != std::errc() || p != fim || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool ehSimNao(std::string_view t)
{
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    auto igual = [&](std::string_view palavra) {
        if (t.size() != palavra.size())
            return false;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(t[i])) != palavra[i])
                return false;
        return true;
    };
    if (igual("true") || igual("false"))
        return true;
    const auto v = num::parseWholeText(t);
    return v && (*v == -1 || *v == 0 || *v == 1);
}

} // namespace

std::span<const RecordLimit> recordLimits() { return kLimites; }

const RecordLimit* recordLimitOf(const FileType& type, int slot)
{
    for (const RecordLimit& r : kLimites)
        if (r.slot == slot && (!r.types || temTipo(r.types, type.extension)))
            return &r;
    return nullptr;
}

bool isNumericKind(RecordKind kind) { return kind != K::Text && kind != K::Listed; }

std::optional<std::string> recordTextRefusal(const RecordLimit& row, const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const std::string entre = "deve estar entre " + textoLimite(row.lower) + " e " + textoLimite(row.upper);
    switch (row.kind) {
    case K::Text: return std::nullopt;
    case K::Listed: {
        std::string_view t = text;
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        if (t.empty() || std::find(row.list.begin(), row.list.end(), t) != row.list.end())
            return std::nullopt;
        std::string oferecidos;
        for (const char* o : row.list) oferecidos += (oferecidos.empty() ? "" : ", ") + std::string(o);
        return "deve ser um dos valores que a janela oferece: " + oferecidos;
    }
    case K::YesNo:
        if (ehSimNao(text))
            return std::nullopt;
        return std::string("deve ser \"True\", \"False\", -1, 0 ou 1");
    case K::SetupLine:
    case K::SetupValue: {
        const auto v = numeroDeLinha(text);
        const bool inteira = row.kind == K::SetupLine;
        if (v && *v >= row.lower && *v <= row.upper && (!inteira || *v == std::floor(*v)))
            return std::nullopt;
        return "é uma linha de configuração e " +
               std::string(inteira ? "deve ser um número inteiro entre " : "deve ser um número entre ") +
               textoLimite(row.lower) + " e " + textoLimite(row.upper);
    }
    case K::Angle: {
        constexpr double kGrau = math::kPi / 180, kFolga = 1e-6;
        const double v = num::parseWholeText(text).value_or(std::nan(""));
        if (std::isfinite(v) && v >= row.lower * kGrau - kFolga && v <= row.upper * kGrau + kFolga)
            return std::nullopt;
        return entre + " graus (em radianos no arquivo)";
    }
    case K::AngleUnit:
    case K::Whole: {
        const double v = num::parseWholeText(text).value_or(std::nan(""));
        if (std::isfinite(v) && v >= row.lower && v <= row.upper && v == std::floor(v))
            return std::nullopt;
        return "deve ser um número inteiro entre " + textoLimite(row.lower) + " e " + textoLimite(row.upper);
    }
    case K::Number: {
        const double v = num::parseWholeText(text).value_or(std::nan(""));
        if (std::isfinite(v) && v >= row.lower && v <= row.upper)
            return std::nullopt;
        return entre;
    }
    }
    return std::nullopt;
}

std::optional<RecordRefusal> recordsRefusal(const FileType& type, const ProjectSlots& slots)
{
    // A slot keeps the text of its last record; an earlier record repeating
    // it with another text is checked where the twins are read.
    const auto lista = type.records;
    for (std::size_t r = 0; r < lista.size(); ++r) {
        const int slot = lista[r];
        if (std::find(lista.begin() + static_cast<std::ptrdiff_t>(r) + 1, lista.end(), slot) != lista.end())
            continue;
        const RecordLimit* row = recordLimitOf(type, slot);
        if (!row)
            return RecordRefusal{static_cast<int>(r + 1), "não tem limites conhecidos"};
        if (auto recusa = recordTextRefusal(*row, slots[static_cast<std::size_t>(slot)]))
            return RecordRefusal{static_cast<int>(r + 1), std::move(*recusa)};
    }
    return std::nullopt;
}

} // namespace zarv::project
