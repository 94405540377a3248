#pragma once
// Drawing through a QPainter in user scale: the common part of the picture
// box (screen) and the Qt printer (paper).
#include <QColor>
#include <QPainter>
#include <QRectF>

#include "core/platform/ReportPrinter.h"

namespace zarv::ui {

class PainterDrawing {
public:
    // Device area that the user scale maps onto.
    void setDeviceArea(const QRectF& area) { area_ = area; }
    void setUserScale(double l, double t, double r, double b)
    {
        left_ = l;
        top_ = t;
        right_ = r;
        bottom_ = b;
    }
    QPointF map(double x, double y) const;
    // The user-scale point of a device point.
    QPointF unmap(const QPointF& device) const;
    double mapLengthX(double len) const;
    QPen pen() const;

    void drawLine(QPainter& p, double x1, double y1, double x2, double y2) const;
    void drawCircle(QPainter& p, double cx, double cy, double r) const;
    void drawArc(QPainter& p, double cx, double cy, double r, double a1, double a2) const;
    void drawText(QPainter& p, double x, double y, const QString& s) const;
    // The same, with the ascent of the painter's font (QFontMetricsF of the
    // font alone) known beforehand.
    void drawText(QPainter& p, double x, double y, const QString& s, double ascent) const;

    QColor color = Qt::black;
    LineStyle style = LineStyle::Solid;
    int width = 1;

private:
    QRectF area_;
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};

} // namespace zarv::ui
