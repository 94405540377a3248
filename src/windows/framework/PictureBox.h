#pragma once
// A picture box: a control that keeps what was drawn on it (user scale,
// lines, circles, arcs, text) and shows it. It is the "Tela" destination of
// the drawing routines.
#include <functional>

#include <QImage>
#include <QWidget>
#include <functional>

#include "core/platform/DrawingSurface.h"
#include "windows/platform/PainterSurface.h"

namespace zarv::ui {

class PictureBox : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void doSetScale(double l, double t, double r, double b) override;
    void doClear() override;
    void setColor(uint32_t rgb) override { drawing_.color = QColor::fromRgb(rgb); }
    void setLineStyle(LineStyle style) override { drawing_.style = style; }
    void setLineWidth(int w) override { drawing_.width = w; }
    void doLine(double x1, double y1, double x2, double y2) override;
    void doCircle(double cx, double cy, double r) override;
    void doArc(double cx, double cy, double r, double a1, double a2) override;
    void doText(double x, double y, const std::string& s) override;
    void doFillPolygon(const std::vector<double>& xy, uint32_t rgb) override;

    const QImage& image() const { return image_; }
    // What the picture says over the drawing when the surface refused part
    // of it (empty while the drawing is whole).
    QString aviso() const;

    // Background colour of the picture (white unless set).
    void setBackColor(const QColor& c) { back_ = c; }
    // A mouse button released over the picture, at that point in the user scale.
    std::function<void(double x, double y, Qt::MouseButton button)> onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ensureImage();
    QImage image_;
    QColor back_ = Qt::white;
    PainterDrawing drawing_;
    double scale_[4] = {0, 0, 1, 1};
};

} // namespace zarv::ui
