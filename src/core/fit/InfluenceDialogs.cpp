/*
 * Supplies the limits and suggestions of the influence dialogs and stores the value they confirm.
 * The limit functions return lower, upper and suggested value, worked out from the current pair
 * and fit data or fixed. On confirmation sOkInfluencia writes the value to its program-wide field,
 * then looks up the current module in the table of that influence to find the slot and the row
 * handed back to the caller.
 */
#include "core/fit/InfluenceDialogs.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/tolerances/Backlash.h"
#include "core/math/Eccentricity.h"

namespace zarv::ajuste {

namespace {

using dialogs::OkRow;
using dialogs::router;

// The rows of the fit and backlash modules (and the hardness of "Tempo").
constexpr OkRow kDistManc[] = {
    {"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 9, -1, 7, 70, -1, router("sNavegaAjuste", 8)},
    {"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 10, -1, 7, 70, -1, router("sNavegaJogo", 8)},
};
// The one table with a "Tempo" row, since in that module the same dialog takes the Brinell
// hardness.
constexpr OkRow kErroCruz[] = {
    {"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 11, -1, 9, 81, -1, router("sNavegaAjuste", 10)},
    {"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 12, -1, 9, 81, -1, router("sNavegaJogo", 10)},
    {"Tempo", nullptr, "frmTempo", "cmdTempoAltera", 8, -1, 6, 74, -1, router("sNavegaTempo", 8)},
};
constexpr OkRow kExcentr[] = {
    {"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 12, -1, 10, 80, -1, router("sNavegaAjuste", 11)},
    {"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 13, -1, 10, 80, -1, router("sNavegaJogo", 11)},
};
constexpr OkRow kElastic[] = {
    {"Ajuste", nullptr, "frmAjuste", "cmdAjusteAltera", 13, -1, 11, 79, -1, router("sNavegaAjuste", 12)},
    {"Jogo", nullptr, "frmJogo", "cmdJogoAltera", 14, -1, 11, 79, -1, router("sNavegaJogo", 12)},
};


} // namespace

LimitesInfluencia fLimitesCruzamento()
{
    auto& aj = gDadosAjuste;
    // sClasseDistMancais overwrites gErroCruzamento with its suggestion, so the user's value is
    // saved here and put back; asking for limits must not change the fit.
    const float guardado = aj.gErroCruzamento;
    sClasseDistMancais("");
    // The suggestion lies between the class limits for every quality, so
    // these are f(c) and f(c + 11) as they stand.
    const LimitesInfluencia l{aj.gLimiteCruzInf, aj.gLimiteCruzSup, aj.gErroCruzamento};
    aj.gErroCruzamento = guardado;
    return l;
}

bool fCruzamentoAceito(double v)
{
    const auto l = fLimitesCruzamento();
    // The limits are floats, so a double would fail at the edge: 0.1 typed against a lower limit
    // of 0.1f, which is slightly larger, would be refused.
    const float f = static_cast<float>(v);  // as the dialog stores it
    return f > 0 && f >= l.inferior && f <= l.superior;
}

LimitesInfluencia fLimitesDureza() { return {100, 450, 180}; }

LimitesInfluencia fLimitesElasticidade()
{
    // An out-of-range stored elasticity is pulled to the nearest limit for the suggestion, while
    // the stored value stays as it is.
    return {kElasticidadeMin, kElasticidadeMax,
            std::clamp(gDadosAjuste.gElasticidade, kElasticidadeMin, kElasticidadeMax)};
}

LimitesInfluencia fLimitesDistManc()
{
    // A face width of 50 gives a lower limit of 53, from 53.5 rounded down, and a suggestion of
    // 100.
    return {static_cast<float>(num::intFloor(1.07 * gGeo.gLarguraDentado)), 10000.0f,
            static_cast<float>(num::intFloor(2.0 * gGeo.gLarguraDentado))};
}

void sDiamRefRoda1()
{
    gGeo.gDiamRef1 = static_cast<float>(gGeo.gModuloNormal * gGeo.gNumDentes1 /
                                        std::cos(static_cast<double>(gGeo.gAnguloHelice)));
}

LimitesInfluencia fAtivaExcentricidade()
{
    auto& aj = gDadosAjuste;
    sDiamRefRoda1();
    // A local copy takes the suggestion, so the stored eccentricity is not handed over for
    // writing; the limits do land in the shared gAuxAjuste1 and gAuxAjuste2.
    float sugestao = aj.gExcentricidade;
    sExcentricidade(sugestao, aj.gAuxAjuste1, aj.gAuxAjuste2);
    return {aj.gAuxAjuste1, aj.gAuxAjuste2, sugestao};
}

std::span<const dialogs::OkRow> okTableDistManc() { return kDistManc; }
std::span<const dialogs::OkRow> okTableErroCruz() { return kErroCruz; }
std::span<const dialogs::OkRow> okTableExcentr() { return kExcentr; }
std::span<const dialogs::OkRow> okTableElastic() { return kElastic; }

const dialogs::OkRow* sOkInfluencia(Influencia qual, float valor)
{
    std::span<const OkRow> tabela;
    switch (qual) {
    case Influencia::DistManc:
        gDadosAjuste.gDistMancais = valor;
        tabela = okTableDistManc();
        break;
    case Influencia::ErroCruz:
        // In "Tempo" the value is a hardness, and the crossing error is reset to 0 instead of
        // keeping an earlier entry.
        if (gModulo == "Tempo") {
            gDadosTempo.gDurezaBrinell = valor;
            gDadosAjuste.gErroCruzamento = 0;
        } else {
            gDadosAjuste.gErroCruzamento = valor;
        }
        tabela = okTableErroCruz();
        break;
    case Influencia::Excentr:
        gDadosAjuste.gExcentricidade = valor;
        tabela = okTableExcentr();
        break;
    case Influencia::Elastic:
        gDadosAjuste.gElasticidade = valor;
        tabela = okTableElastic();
        break;
    }
    // A module without a row yields null: the field above is already set, but no slot is written,
    // and the caller has to expect the null. A negative slot1 likewise skips the slot.
    const OkRow* row = dialogs::findOkRow(tabela, gModulo);
    if (row && row->slot1 >= 0)
        gDadosProjeto[static_cast<std::size_t>(row->slot1)] = dialogs::slotText(valor);
    return row;
}

} // namespace zarv::ajuste
