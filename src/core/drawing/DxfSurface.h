#pragma once
// The drawing surface of the "DXF" destination: every line and arc becomes a
// LINE or ARC entity of the program-wide line buffer gLinhasDxf (group code
// and value on alternate lines), on the surface's layer. clear() starts an
// export from an empty buffer with the section header; fecha() adds the
// trailer and gives the last line, which fGravaDxf writes. Coordinates are the
// drawing's model millimetres: the user scale does not reach the file, nor do
// text, colours and styles.
#include <string>

#include "core/platform/DrawingSurface.h"

namespace zarv {

class DxfSurface final : public DrawingSurface {
public:
    explicit DxfSurface(std::string camada = "0");

    void doSetScale(double, double, double, double) override {}
    void doClear() override;
    void setColor(uint32_t) override {}
    void setLineStyle(LineStyle) override {}
    void setLineWidth(int) override {}
    void doLine(double x1, double y1, double x2, double y2) override;
    void doCircle(double cx, double cy, double radius) override;
    // Radians as the surface takes them; the file holds degrees.
    void doArc(double cx, double cy, double radius, double startAngle, double endAngle) override;
    void doText(double, double, const std::string&) override {}

    void setCamada(std::string camada) { camada_ = std::move(camada); }
    // The next free line of the buffer (5 right after clear()).
    int proximaLinha() const { return n_; }
    // True when an entity did not fit into the buffer; the export is then abandoned.
    bool excedeu() const { return excedeu_; }
    // Writes the trailer; the last line of the file, or 0 when the drawing
    // did not fit (nothing must then be written).
    int fecha();

private:
    std::string camada_;
    int n_ = 5;
    bool excedeu_ = false;
};

} // namespace zarv
