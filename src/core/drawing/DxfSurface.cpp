/*
 * Turns drawing calls into DXF entities in the shared line buffer, with n_ as the next free line
 * and excedeu_ as a latch that, once the buffer overflows, drops further entities until the next
 * clear.
 */
#include "core/drawing/DxfSurface.h"

#include "core/drawing/DxfBuffer.h"
#include "core/state/ProgramState.h"

namespace zarv {

namespace {
constexpr double kGrausPorRad = 180.0 / 3.141592654;
}

DxfSurface::DxfSurface(std::string camada) : camada_(std::move(camada)) { clear(); }

void DxfSurface::doClear()
{
    // Each export starts from an empty buffer: no line of an earlier one remains.
    gLinhasDxf.assign(1, std::string());
    n_ = 5;
    excedeu_ = false;
    sDxfAbreSecao();
}

void DxfSurface::doLine(double x1, double y1, double x2, double y2)
{
    if (excedeu_)
        return;
    try {
        // A throw skips the addition, so n_ still points at the first free line. ErroValorDxf is
        // not caught and reaches the caller.
        n_ += sDxfLinha(x1, y1, x2, y2, n_, camada_);
    } catch (const ErroBufferDxf&) {
        excedeu_ = true;
    }
}

// A circle is written as an ARC from 0 to 360 degrees; kGrausPorRad uses the same value of pi, so
// it cancels.
void DxfSurface::doCircle(double cx, double cy, double radius) { arc(cx, cy, radius, 0.0, 2.0 * 3.141592654); }

void DxfSurface::doArc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    const double a1 = startAngle * kGrausPorRad, a2 = endAngle * kGrausPorRad;
    if (excedeu_ || !aceita({a1, a2}))  // degrees beyond the doubles
        return;
    try {
        n_ += sDxfArco(cx, cy, radius, a1, a2, n_, camada_);
    } catch (const ErroBufferDxf&) {
        excedeu_ = true;
    }
}

int DxfSurface::fecha()
{
    if (excedeu_)
        return 0;
    try {
        return sDxfFechaSecao(n_);
    } catch (const ErroBufferDxf&) {
        excedeu_ = true;
        return 0;
    }
}

} // namespace zarv
