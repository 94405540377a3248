#include "core/project/LimitesEspessurasCCC.h"

#include <cstddef>

#include "core/pair/DiameterBoxes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::project {

std::array<dialogs::ShownLimits, 2> fLimitesEspessurasCCC()
{
    std::array<dialogs::ShownLimits, 2> r;
    for (int w = 0; w < 2; ++w) {
        const dialogs::LimitesEspessuras l = dialogs::provisional([w] { return dialogs::limitesEspessuras(w, false, 0); });
        r[static_cast<std::size_t>(w)] = {l.limites.texto0, l.limites.texto1};
    }
    return r;
}

std::array<float, 2> fOkEspessurasCCC(float sn1, float sn2)
{
    dialogs::OkEspessuras ok;
    ok.sn1 = sn1;
    ok.sn2 = sn2;
    ok.par = false;
    dialogs::sOkEspessuras(ok);
    return {gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
}

} // namespace zarv::project
