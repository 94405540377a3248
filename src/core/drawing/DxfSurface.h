#pragma once
// The drawing surface of the "DXF" destination: every line and arc becomes a
// LINE or ARC entity in the program-wide line buffer gLinhasDxf (group code
// and value on alternate lines), which the export window frames and saves.
// Text, colours and styles do not reach the DXF entities.
#include "core/platform/DrawingSurface.h"

namespace zarv {

class DxfSurface final : public DrawingSurface {
public:
    void setScale(double, double, double, double) override {}
    void clear() override;
    void setColor(uint32_t) override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void line(double x1, double y1, double x2, double y2) override;
    void circle(double cx, double cy, double radius) override;
    void arc(double cx, double cy, double radius, double startAngle, double endAngle) override;
    void text(double, double, const std::string&) override {}
};

} // namespace zarv
