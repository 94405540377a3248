#pragma once
// Limits, suggestions and OK tables of the four backlash-influence dialogs
// of the fit and backlash modules: bearing distance (frmDistManc),
// axis-crossing error (frmErroCruz, also the Brinell hardness of the
// machining-time module), bearing eccentricity (frmExcentr) and elasticity
// (frmElastic).
#include <cstdint>
#include <span>
#include <string>

#include "core/workflow/DialogFrame.h"

namespace zarv::ajuste {

// The axis-crossing limits of the bearing-span class and the quality: f(c)
// and f(c + 11), mm; nothing else widens them.
struct LimitesInfluencia {
    float inferior = 0;
    float superior = 0;
    float sugestao = 0;  // the suggested value (the stored value is left as it was)
};
LimitesInfluencia fLimitesCruzamento();
// An axis-crossing error is accepted above 0 and within those limits.
bool fCruzamentoAceito(double valor);

// The Brinell hardness the machining-time module asks in the axis-crossing
// dialog: 100 to 450 kgf/mm², suggestion 180.
LimitesInfluencia fLimitesDureza();

// The elasticity range of the fit and backlash modules, mm (fixed, whether a
// load-capacity calculation ran or not).
inline constexpr float kElasticidadeMin = -0.1f;
inline constexpr float kElasticidadeMax = 0.1f;
LimitesInfluencia fLimitesElasticidade();

// Bearing distance: from Int(1.07 b) to 10000 mm, suggestion Int(2 b).
LimitesInfluencia fLimitesDistManc();

// The reference diameter of wheel 1 as the eccentricity step leaves it in
// gDiamRef1: d1 = mn z1 / cos beta. The later steps of the fit and backlash
// modules read it (the thickness tolerance class of wheel 1).
void sDiamRefRoda1();

// Eccentricity: gDiamRef1 from the pair (sDiamRefRoda1), then its suggestion
// (the stored value, or the default for the quality when none) and limits.
LimitesInfluencia fAtivaExcentricidade();

std::span<const dialogs::OkRow> okTableDistManc();
std::span<const dialogs::OkRow> okTableErroCruz();
std::span<const dialogs::OkRow> okTableExcentr();
std::span<const dialogs::OkRow> okTableElastic();

enum class Influencia : uint8_t { DistManc, ErroCruz, Excentr, Elastic };
// The OK of a dialog of the family: its value (in "Tempo" frmErroCruz keeps
// the Brinell hardness and clears the crossing error), then the slot of the
// module's row. Returns that row, null (the value stored alone) without one.
const dialogs::OkRow* sOkInfluencia(Influencia qual, float valor);

} // namespace zarv::ajuste
