#include "core/pair/Imaginarios.h"

#include <cmath>
#include <map>

#include "core/math/PairDiameters.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"

namespace zarv::results {

namespace {

// The records the virtual-pair quantities are worked out in, put back when
// the window's values are read: the window shows them, and none reaches a
// value another window or the sheet shows (the rack's tip diameters, the
// chamfer of its pinion).
class RegistrosGuardados {
public:
    RegistrosGuardados() : geo_(gGeo), perfil_(gPerfilRef), desenho_(gDadosDes) {}
    ~RegistrosGuardados()
    {
        gGeo = geo_;
        gPerfilRef = perfil_;
        gDadosDes = desenho_;
    }
    RegistrosGuardados(const RegistrosGuardados&) = delete;
    RegistrosGuardados& operator=(const RegistrosGuardados&) = delete;

private:
    GeometriaPar geo_;
    PerfilReferencia perfil_;
    DadosDesenho desenho_;
};

} // namespace

workflow::UiEdits fPreencheImaginarios()
{
    const RegistrosGuardados guardados;
    // The working pitch diameters are those of the calculation's virtual pair,
    // whose rack wheel has z2 / cos^3 of the pinion's helix angle; the
    // quantities below take the rack's own helix angle. The rack's pitch line
    // is measured from the reference line of the virtual wheel dw2 belongs to.
    const float dn2Primitivo = gGeo.gModuloNormal * gGeo.gNumDentesVirtual2;
    const bool inicioEvolvente = sGrandezasImaginarias();
    const GeometriaPar& g = gGeo;
    std::map<int, std::string> c;
    auto f = [](double v, const char* mask) { return num::formatMask(v, mask); };
    const char* m = "####0.000";
    const float mn = g.gModuloNormal;
    const float dn2 = mn * g.gNumDentesVirtual2;
    const float aLR = g.gDistCentrosRack;
    const float g2 = g.gImagAux2;
    const float cabeca2 = g.gDiamCabeca2 / 2 - g.gRaioRef2;  // height of the rack's tip over its reference line
    // (zn1 - z1 / cos beta) mn / 2: the shift of the pinion centre into the imaginary plane.
    const float deslocF = (g.gNumDentesVirtual1 - g.gNumDentes1 / std::cos(g.gAnguloHelice)) * mn / 2;
    const double deslocD = (static_cast<double>(g.gNumDentesVirtual1) -
                            static_cast<double>(g.gNumDentes1) / std::cos(static_cast<double>(g.gAnguloHelice))) *
                           static_cast<double>(mn) / 2;
    c[17] = f(g.gNumDentesVirtual1, "###0.000");
    c[18] = "---";
    c[0] = f(mn * g.gNumDentesVirtual1, m);
    c[8] = f(0, m);
    c[1] = f(gGeo.gDiamPrimitivo1, m);
    c[9] = f((gGeo.gDiamPrimitivo2 - dn2Primitivo) / 2, m);
    c[2] = f(g.gLinhaRack1, m);
    c[10] = "---";
    c[3] = f(g.gDiamCabecaVirtual1, m);
    c[11] = f((g.gDiamCabecaVirtual2 - dn2) / 2, m);
    c[4] = f(g.gDiamPeVirtual1, m);
    c[12] = f((g.gDiamPeVirtual2 - dn2) / 2, m);
    c[5] = f(g.gDiamUtilPeVirtual1, m);
    c[13] = f((g.gDiamUtilPeVirtual2 - dn2) / 2, m);
    c[6] = f(g.gDiamChanfroVirtual1, m);
    c[14] = f((g.gDiamChanfroVirtual2 - dn2) / 2, m);
    c[7] = inicioEvolvente ? f(g.gImagAux3, m) : "---";
    c[15] = inicioEvolvente ? f((g.gImagAux4 - dn2) / 2, m) : "---";
    c[16] = f(deslocF + aLR, m);
    c[19] = f(aLR - (g2 - cabeca2), "###0.000");
    c[22] = "---";
    c[20] = f(deslocD + (static_cast<double>(g2) - static_cast<double>(cabeca2)), "##0.000");
    c[23] = "---";
    c[21] = f(deslocD + static_cast<double>(g2), "##0.000");
    workflow::UiEdits e;
    for (const auto& [i, texto] : c)
        e.caption(kFrmImaginarios, "lblDiametros", i, texto);
    return e;
}

} // namespace zarv::results
