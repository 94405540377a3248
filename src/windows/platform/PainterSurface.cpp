#include "windows/platform/PainterSurface.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/platform/DrawingSurface.h"

namespace zarv::ui {


QPointF PainterDrawing::map(double x, double y) const
{
    const double sx = (right_ - left_) != 0 ? area_.width() / (right_ - left_) : 1;
    const double sy = (bottom_ - top_) != 0 ? area_.height() / (bottom_ - top_) : 1;
    return {area_.left() + (x - left_) * sx, area_.top() + (y - top_) * sy};
}

QPointF PainterDrawing::unmap(const QPointF& device) const
{
    const double w = area_.width() != 0 ? area_.width() : 1;
    const double h = area_.height() != 0 ? area_.height() : 1;
    return {left_ + (device.x() - area_.left()) / w * (right_ - left_),
            top_ + (device.y() - area_.top()) / h * (bottom_ - top_)};
}

double PainterDrawing::mapLengthX(double len) const
{
    const double sx = (right_ - left_) != 0 ? area_.width() / (right_ - left_) : 1;
    return std::fabs(len * sx);
}

QPen PainterDrawing::pen() const
{
    QPen p(color);
    p.setWidthF(width);
    switch (style) {
    case LineStyle::Solid: p.setStyle(Qt::SolidLine); break;
    case LineStyle::Dash: p.setStyle(Qt::DashLine); break;
    case LineStyle::Dot: p.setStyle(Qt::DotLine); break;
    case LineStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
    }
    return p;
}

// The surface took only finite user-scale values; a point may still fall off
// any device at the scale of a tiny view, and then nothing is drawn.
void PainterDrawing::drawLine(QPainter& p, double x1, double y1, double x2, double y2) const
{
    const QPointF a = map(x1, y1), b = map(x2, y2);
    if (!fDesenhavel({a.x(), a.y(), b.x(), b.y()}))
        return;
    p.setPen(pen());
    p.drawLine(a, b);
}

void PainterDrawing::drawCircle(QPainter& p, double cx, double cy, double r) const
{
    const double rr = mapLengthX(r);
    const QPointF c = map(cx, cy);
    if (!fDesenhavel({c.x(), c.y(), rr}))
        return;
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rr, rr);
}

void PainterDrawing::drawArc(QPainter& p, double cx, double cy, double r, double a1, double a2) const
{
    // Sample the arc in user scale, so a scale whose y grows upwards draws it right.
    const QPointF c = map(cx, cy);
    if (!fDesenhavel({c.x(), c.y(), mapLengthX(r)}))
        return;
    p.setPen(pen());
    // Counter-clockwise from a1: a negative sweep comes round once, and more
    // than a whole turn is one turn (no loop an angle far from zero keeps going).
    constexpr double kVolta = 6.283185308;
    double sweep = a2 - a1;
    if (sweep < 0) {
        sweep = std::fmod(sweep, kVolta);
        if (sweep < 0)
            sweep += kVolta;
    }
    sweep = std::min(sweep, kVolta);
    const int n = std::max(8, static_cast<int>(sweep / 0.02));
    QPainterPath path(map(cx + r * std::cos(a1), cy + r * std::sin(a1)));
    for (int i = 1; i <= n; ++i) {
        const double a = a1 + sweep * i / n;
        path.lineTo(map(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    p.drawPath(path);
}

void PainterDrawing::drawText(QPainter& p, double x, double y, const QString& s) const
{
    drawText(p, x, y, s, QFontMetricsF(p.font()).ascent());
}

void PainterDrawing::drawText(QPainter& p, double x, double y, const QString& s, double ascent) const
{
    const QPointF at = map(x, y);
    if (!fDesenhavel({at.x(), at.y()}))
        return;
    p.setPen(QPen(color));
    p.drawText(QPointF(at.x(), at.y() + ascent), s);
}

} // namespace zarv::ui
