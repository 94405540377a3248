#pragma once
// One drawing surface in user scale. Every drawing routine of the program is
// written once against it; the screen (a picture box), the printer and the
// DXF line buffer implement it, and tests record what was drawn.
//
// The surface itself refuses what cannot be drawn, once for every kind of
// surface: a coordinate, radius or angle that is no finite number, and
// everything after a scale that is none, until a scale that is one. A refused
// call draws nothing and is counted; a picture with refusals is incomplete
// and its window says so (the picture box writes it into the picture).
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zarv {

enum class LineStyle { Solid, Dash, Dot, DashDot };

// True when every value is a finite number: the one test of what a surface draws.
inline bool fDesenhavel(std::initializer_list<double> valores)
{
    for (double v : valores)
        if (!std::isfinite(v))
            return false;
    return true;
}

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    // User scale: the left, top, right and bottom edges of the drawing area
    // (as a picture box's Scale (x1, y1)-(x2, y2); y may grow upwards).
    void setScale(double left, double top, double right, double bottom)
    {
        semEscala_ = !fDesenhavel({left, top, right, bottom});
        if (semEscala_) {
            ++recusas_;
            return;
        }
        doSetScale(left, top, right, bottom);
    }
    // Clears the picture and its refusals (a scale refused stays counted).
    void clear()
    {
        recusas_ = semEscala_ ? 1 : 0;
        doClear();
    }
    virtual void setColor(uint32_t rgb) = 0;  // 0xRRGGBB
    virtual void setLineStyle(LineStyle style) = 0;
    virtual void setLineWidth(int width) = 0;  // pixels on screen, 1 = thinnest
    void line(double x1, double y1, double x2, double y2)
    {
        if (aceita({x1, y1, x2, y2}))
            doLine(x1, y1, x2, y2);
    }
    void circle(double cx, double cy, double radius)
    {
        if (aceita({cx, cy, radius}))
            doCircle(cx, cy, radius);
    }
    // Arc counter-clockwise from start to end angle, radians, 0 along +x.
    void arc(double cx, double cy, double radius, double startAngle, double endAngle)
    {
        if (aceita({cx, cy, radius, startAngle, endAngle}))
            doArc(cx, cy, radius, startAngle, endAngle);
    }
    // Text whose top-left corner stands at (x, y).
    void text(double x, double y, const std::string& s)
    {
        if (aceita({x, y}))
            doText(x, y, s);
    }
    // Fills the polygon through the points (x0, y0, x1, y1, ...) with a colour,
    // without an outline; a surface that has no areas (DXF) ignores it.
    void fillPolygon(const std::vector<double>& xy, uint32_t rgb)
    {
        for (double v : xy)
            if (!aceita({v}))
                return;
        if (!semEscala_)
            doFillPolygon(xy, rgb);
    }
    // Calls refused since the last clear().
    int recusas() const { return recusas_; }

protected:
    // True when the values can be drawn at the scale in force; else counted.
    bool aceita(std::initializer_list<double> valores)
    {
        if (!semEscala_ && fDesenhavel(valores))
            return true;
        ++recusas_;
        return false;
    }

    virtual void doSetScale(double left, double top, double right, double bottom) = 0;
    virtual void doClear() = 0;
    virtual void doLine(double x1, double y1, double x2, double y2) = 0;
    virtual void doCircle(double cx, double cy, double radius) = 0;
    virtual void doArc(double cx, double cy, double radius, double startAngle, double endAngle) = 0;
    virtual void doText(double x, double y, const std::string& text) = 0;
    virtual void doFillPolygon(const std::vector<double>& xy, uint32_t rgb) { (void)xy; (void)rgb; }

private:
    int recusas_ = 0;
    bool semEscala_ = false;
};

} // namespace zarv
