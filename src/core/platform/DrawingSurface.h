#pragma once
// One drawing surface in user scale. Every drawing routine of the program is
// written once against it; the screen (a picture box), the printer and the
// DXF line buffer implement it, and tests record what was drawn.
#include <cstdint>
#include <string>
#include <vector>

namespace zarv {

enum class LineStyle { Solid, Dash, Dot, DashDot };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    // User scale: the left, top, right and bottom edges of the drawing area
    // (as a picture box's Scale (x1, y1)-(x2, y2); y may grow upwards).
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void clear() = 0;
    virtual void setColor(uint32_t rgb) = 0;  // 0xRRGGBB
    virtual void setLineStyle(LineStyle style) = 0;
    virtual void setLineWidth(int width) = 0;  // pixels on screen, 1 = thinnest
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void circle(double cx, double cy, double radius) = 0;
    // Arc counter-clockwise from start to end angle, radians, 0 along +x.
    virtual void arc(double cx, double cy, double radius, double startAngle, double endAngle) = 0;
    // Text whose top-left corner stands at (x, y).
    virtual void text(double x, double y, const std::string& text) = 0;
    // Fills the polygon through the points (x0, y0, x1, y1, ...) with a colour,
    // without an outline; a surface that has no areas (DXF) ignores it.
    virtual void fillPolygon(const std::vector<double>& xy, uint32_t rgb) { (void)xy; (void)rgb; }
};

} // namespace zarv
