/*
 * Assembles the involutometry figure or the tooth section as DXF entities and writes them to disk.
 * Both assembly functions hand a drawing lambda to monta, which holds the DxfSurface, closes the
 * buffer and turns a calculation failure or an overfull buffer into a last line of 0 with a text.
 * The data come from the shared gGeo and gDadosInv, so the rack values of sCalculaCremalheiraInv
 * must be in place first. The export sets the layers, picks the figure and goes to the disk only
 * when the assembly succeeded.
 */
#include "core/involutometry/InvolutometryDxf.h"

#include <cmath>
#include <exception>

#include "core/drawing/DxfBuffer.h"
#include "core/drawing/DxfSurface.h"
#include "core/involutometry/InvolutometryFigure.h"
#include "core/involutometry/InvolutometryProfile.h"
#include "core/involutometry/NotablePoints.h"
#include "core/involutometry/ToothSection.h"
#include "core/math/Involute.h"
#include "core/platform/FileFailures.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {


// The entities of one figure through a DxfSurface; the buffer's last line.
template <class Figura>
MontagemDxfInv monta(Figura figura)
{
    MontagemDxfInv m;
    try {
        DxfSurface dxf;
        figura(dxf);
        m.ultima = dxf.fecha();
        if (m.ultima == 0)
            m.erro = ErroBufferDxf().what();
    } catch (const ErroInvolutometria& e) {
        // This exception type alone becomes a result; another one thrown while drawing passes on
        // to the caller.
        m.ultima = 0;
        m.erro = std::string("Valor inválido em ") + e.what();
    }
    return m;
}

} // namespace

MontagemDxfInv fMontaDxfInvolutometria()
{
    return monta([](DxfSurface& dxf) {
        auto& inv = gDadosInv;
        // Must come first: it sets the tip and root diameters read on the next line.
        sCalculaPerfilFerr();
        const double z = gGeo.gNumDentes1, ra = inv.gDiamCabDesenho / 2.0, rf = inv.gModuloDesenho / 2.0;
        // gInvRaioAux holds the reference diameter z mn / cos(beta), hence the halving.
        const double r = inv.gInvRaioAux / 2.0, piz = math::kPi / z;
        // Angles count from the x axis and the tooth space is centred on pi/2. With z = 20, r = 20
        // and a thickness of 3 the arcs span 0.157 + 0.15 rad to each side.
        const double a1 = math::kPi / 2 - piz - gGeo.gEspessura1 / r, a2 = math::kPi / 2 + piz + gGeo.gEspessura1 / r;
        dxf.setCamada(inv.gCamadaLCentro);
        dxf.line(0, 0, 0, 1.05 * ra);
        dxf.line(0, 0, ra * std::sin(piz), ra * std::cos(piz));
        dxf.line(0, 0, -ra * std::sin(piz), ra * std::cos(piz));
        dxf.arc(0, 0, gGeo.gModuloNormal * z / std::cos(static_cast<double>(gGeo.gAnguloHelice)) / 2, a1, a2);
        dxf.setCamada(inv.gCamadaRaioCab);
        dxf.arc(0, 0, ra, a1, a2);
        dxf.setCamada(inv.gCamadaLCentro);
        dxf.arc(0, 0, inv.gInvRaioBase, a1, a2);
        float angulo = 0;
        int n = dxf.proximaLinha();
        sDesenhaInvolutometria("DXF", dxf, angulo, n);
        // The root arc waits until here because angulo comes from the first fillet point of the
        // curves.
        dxf.setCamada(inv.gCamadaRaioPe);
        dxf.arc(0, 0, rf, math::kPi / 2 - angulo, math::kPi / 2 + angulo);
    });
}

MontagemDxfInv fMontaDxfDenteInv()
{
    return monta([](DxfSurface& dxf) {
        auto& inv = gDadosInv;
        const CabecaDoDesenhoDente cabeca;
        sCalculaPontosNotaveis();
        const double z = gGeo.gNumDentes1, rf = inv.gModuloDesenho / 2.0, mn = gGeo.gModuloNormal;
        const double piz = math::kPi / z;
        float a1 = 0, a2 = 0, a3 = 0;
        int n = dxf.proximaLinha();
        sDesenhaDenteInv1("DXF", dxf, a1, n);
        dxf.setCamada(inv.gCamadaRaioPe);
        // The two arcs run from a1 to half a pitch on each side, leaving the middle open for the
        // tooth.
        dxf.arc(0, 0, rf, math::kPi / 2 - piz, math::kPi / 2 - a1);
        dxf.arc(0, 0, rf, math::kPi / 2 + a1, math::kPi / 2 + piz);
        sDesenhaDenteInv2("DXF", dxf, a2, a3, n);
        sDesenhaProtubTangente("DXF", dxf, n);
        sDesenhaProtubParalela("DXF", dxf, n);
        sDesenhaDenteInv3("DXF", dxf, a2, a1, n);
        const double ra = inv.gDiamCabDesenho / 2.0;
        if (inv.gAmpliacao > 0.001f) {
            dxf.setCamada(inv.gCamadaRaioCab);
            dxf.arc(0, 0, ra, math::kPi / 2 - a2, math::kPi / 2 + a2);
        }
        dxf.setCamada(inv.gCamadaLCentro);
        dxf.line(0, rf - mn / 10, 0, ra + mn / 10);
        const double d = inv.gInvRaioAux;
        // The transverse thickness over the diameter is the half-angle of the tooth, lengthened by
        // a tenth: 3.14 on a diameter of 40 gives 0.0785, drawn as 0.0864.
        const double u = 1.1 * gGeo.gEspessura1 / std::cos(static_cast<double>(gGeo.gAnguloHelice)) / d;
        dxf.arc(0, 0, d / 2, math::kPi / 2 - u, math::kPi / 2 + u);
    });
}

bool fExportaDxfInv(bool varias, const std::string& caminho, std::string& erro)
{
    // The curves read the layer names while they are drawn, so these must be set before the
    // assembly.
    sDefineCamadasInv(varias);
    const MontagemDxfInv m = gDadosInv.gDesenhoDente == -1 ? fMontaDxfDenteInv() : fMontaDxfInvolutometria();
    if (m.ultima == 0) {
        erro = m.erro;
        return false;
    }
    if (!fGravaDxf(caminho, m.ultima)) {
        erro = "Não foi possível gravar o arquivo " + platform::fileFailureText(caminho);
        return false;
    }
    return true;
}

} // namespace zarv
