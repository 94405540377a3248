#include "core/project/LimitesEspessurasCCC.h"

#include <cstddef>

#include "core/pair/DiameterBoxes.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ProvisionalState.h"

namespace zarv::project {

std::array<dialogs::ShownLimits, 2> fLimitesEspessurasCCC(float sn1)
{
    std::array<dialogs::ShownLimits, 2> r;
    for (int w = 0; w < 2; ++w) {
        // The box in the pair layout its router shows: wheel 2's band
        // follows wheel 1's value.
        const dialogs::LimitesEspessuras l =
            dialogs::provisional([w, sn1] { return dialogs::limitesEspessuras(w, true, w == 0 ? 0.0F : sn1); });
        r[static_cast<std::size_t>(w)] = {l.limites.texto0, l.limites.texto1};
    }
    return r;
}

std::array<float, 2> fOkEspessurasCCC(float sn1, float sn2)
{
    dialogs::OkEspessuras ok;
    ok.sn1 = sn1;
    ok.sn2 = sn2;
    ok.par = true;
    dialogs::sOkEspessuras(ok);
    return {gPerfilRef.gRaioCrista1, gPerfilRef.gRaioCrista2};
}

} // namespace zarv::project
