#pragma once
// Restore of the complete-geometry module (".cgc" files).
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/pair/ToolTipRoot.h"
#include "core/project/ProjectRecords.h"
#include "core/project/RestoreFrame.h"
#include "core/workflow/DialogFrame.h"

namespace zarv::project {

// Makes the module "cgc" current from the values just read: module-wide
// values, the data box frmCGC (every label, the layout of labels 6 and 7 by
// the function of the configuration, the angle rows), the theoretical
// thicknesses and allowances, the working centre distance from the profile
// shifts (functions x1 and x2, x1 + x2), the defaults of the bearing distance
// and the wheel temperature, and the complete geometry, run again after the
// rack's centre distance is recomputed for a pinion and rack. The window side
// then selects the geometry tab of the result selector. Before the data box,
// the OKs of the steps from the function's step to the roots run again on the
// file's values, so that what they leave and the file does not keep (the
// limits the tooth-height, radius and root boxes keep, the root line, the
// ratio, the module's suggestion) is as the live run left it; the file's
// records, radii and thicknesses stay as the file has them.
RestoreView sRestauraCGC();

// Whether a ".cgc" file's values are ones the module's dialogs accept where a
// value outside would make the geometry meaningless: numbers of teeth 3 to
// 2000 (a rack is a second wheel of 2000), a normal module above 0 up to
// 70 mm, a pressure angle of 12 to 45 degrees, a helix angle of 0 to 45
// degrees, the function of step 5 with its value (shifts -3 to 3, their sum
// -3 to 6, a centre distance above 0, a meshing proposal 1 to 11), a
// quality grade 3 to 12; the teeth and the module within the boxes frmZ and
// frmmodnorm show (in step order); then the steps from the function's step to the
// contact width replayed on the file's values in their order, each value
// within the limits its box shows after the steps before it (the box's own
// limit function) and each step's OK run, in a scope that puts the work in
// hand back.
bool fValoresCGCAceitos(const ProjectSlots& slots);

// The pair data every pair module's dialogs ask first: teeth (wheel 2 when
// roda2), module and the pressure and helix angles within the dialogs' limits.
// moduloMaximo: the module box's largest (the load capacity's pre-design
// offers up to 1.3 times the series' 70).
bool fDadosParAceitos(const ProjectSlots& slots, bool roda2, double moduloMaximo = 70);

// The tooth-height factors, tool tip radii, tooth thicknesses and contact
// width of a pair as the tooth-height, tip-radius, thickness and width steps
// take them (a rack's system: `rack`); with `vazios`, a value the file leaves
// empty (a step not reached) passes.
// `larguraContato`: the width is the contact width of frmLargCont (0.2 to
// 50 modules), as in the complete geometry, not the face width of frmLargura.
bool fPerfilParAceito(const ProjectSlots& slots, bool rack, bool vazios, bool larguraContato = false);
// The tip and root diameters of each wheel (wheel 2's tip also in slot
// `cabeca2`) and the usable tips above the root and the base circle, up to the tip.
bool fDiametrosParAceitos(const ProjectSlots& slots, int cabeca2, std::string_view moduleKey);

// The pair of a gear train of kind 2 after its table of pairs: the
// tooth-height factors, usable tips, tool tip radii, roots, thicknesses and
// contact width, each within the limits its box shows after the steps
// before it (the boxes' own limit functions replayed in step order on the
// file's values, as for the complete geometry; the state goes back as it was).
bool fEtapasParJDRNasCaixas(const ProjectSlots& slots);

// The tooth-height step replayed on the file's factors (slots 89, 90), each
// within the limits its wheel's field shows (`origem`: the records those
// come from), then its OK; with `pontasDosFatores` the tips (slots 44, 45)
// must be those the factors give. Without `confere`, the OK alone.
bool fFatoresAlturaNasCaixas(const ProjectSlots& slots, std::string_view modulo, std::initializer_list<int> origem,
                             bool confere, bool pontasDosFatores);

// A diameter the file keeps (its single's text) is the single `d` an OK
// worked out, within a unit in its last place.
bool mesmoSingle(double guardado, float d);

// The pair's maximum thicknesses (slots 169, 170) within the bands the
// thickness box shows in its pair layout, wheel 2's band after wheel 1's
// value as shown (three decimals); a series' thickness, kept beyond those
// decimals, may lie a digit beyond the band. `trens`: a gear train's box
// starts at a tooth of 0.001 mm whatever the series. `origem`: the records
// the bands come from. The thickness step's state as the steps before left it.
bool fEspessurasParNaCaixa(const ProjectSlots& slots, std::string_view modulo, bool trens,
                           std::initializer_list<int> origem);

// The tool tip radius box of each wheel as the steps reach it (no radius
// stored before: from 0 to the largest the geometry allows), then its OK.
// A radius above the box may be the one the thickness step's "r. máx" took
// (the tick has no record), or the one the root step lowered a radius of a
// pass before to (the box widened to it; no record keeps it): it is not
// refused here (`doMaximo`) but taken where it is exactly the root step's
// (the caller's replay of that step) or held to the thickness step's
// largest once the thicknesses are known (fRaiosDoMaximoAceitos).
// `confere` false: the OK alone, each radius taken as typed. `ok` false: a
// radius refused (below the box, or not a number), with its records
// `origem`.
struct RaiosNaCaixa {
    bool ok = true;
    std::array<bool, 2> doMaximo{false, false};
    std::array<dialogs::ShownLimits, 2> limites;    // as the box shows them ("0.000")
    std::array<dialogs::TipRadiusLimits, 2> caixa{};  // as worked out
};
RaiosNaCaixa fRaiosCristaNaCaixa(const ProjectSlots& slots, std::string_view modulo, std::initializer_list<int> origem,
                                 bool confere);

// A tool tip radius (slots 154, 155) above its box (`doMaximo`, the box's
// limits as shown `limitesRaio`) is the largest the thickness step's
// "r. máx" takes for the file's thicknesses and roots, or is refused with
// the box's limits.
bool fRaiosDoMaximoAceitos(const ProjectSlots& slots, const std::array<bool, 2>& doMaximo,
                           const std::array<dialogs::ShownLimits, 2>& limitesRaio);

// Geometric analysis ("agm"): a file whose values no dialog of the module
// accepts is refused before anything changes.
bool fValoresAGMAceitos(const ProjectSlots& slots);

} // namespace zarv::project
