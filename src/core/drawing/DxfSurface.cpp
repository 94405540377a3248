#include "core/drawing/DxfSurface.h"

#include <cmath>
#include <cstdio>

#include "core/state/ProgramState.h"

namespace zarv {

namespace {

std::string coord(double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

void put(int code, const std::string& value)
{
    gLinhasDxf.push_back(std::to_string(code));
    gLinhasDxf.push_back(value);
}

} // namespace

void DxfSurface::clear() { gLinhasDxf.clear(); }

void DxfSurface::line(double x1, double y1, double x2, double y2)
{
    put(0, "LINE");
    put(8, "0");            // layer
    put(10, coord(x1));     // start x
    put(20, coord(y1));     // start y
    put(11, coord(x2));     // end x
    put(21, coord(y2));     // end y
}

void DxfSurface::circle(double cx, double cy, double radius)
{
    arc(cx, cy, radius, 0.0, 2.0 * 3.141592654);
}

void DxfSurface::arc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    const double toDeg = 180.0 / 3.141592654;
    put(0, "ARC");
    put(8, "0");                          // layer
    put(10, coord(cx));                   // centre x
    put(20, coord(cy));                   // centre y
    put(40, coord(radius));               // radius
    put(50, coord(startAngle * toDeg));   // start angle, degrees
    put(51, coord(endAngle * toDeg));     // end angle, degrees
}

} // namespace zarv
