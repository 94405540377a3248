/*
 * Keeps a drawing in an off-screen image, so a repaint only copies it and the drawing routines
 * need not run again. The drawing calls first go through ensureImage, which matches the image to
 * the widget and gives drawing_ the current area and user scale, then paint on the image and ask
 * for an update.
 */
#include "windows/framework/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

namespace zarv::ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // Qt no longer erases the background, so paintEvent has to cover the whole widget; the image
    // has its size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::ensureImage()
{
    // At least 1 by 1, since a QPainter cannot open on an empty image.
    const QSize s = size().expandedTo(QSize(1, 1));
    if (image_.size() != s) {
        QImage next(s, QImage::Format_RGB32);
        next.fill(back_);
        if (!image_.isNull()) {
            QPainter p(&next);
            // Old pixels are copied unscaled from the top left: growth adds background, and what
            // shrinking cuts off is lost.
            p.drawImage(0, 0, image_);
        }
        image_ = next;
    }
    drawing_.setDeviceArea(QRectF(0, 0, image_.width(), image_.height()));
    drawing_.setUserScale(scale_[0], scale_[1], scale_[2], scale_[3]);
}

void PictureBox::doSetScale(double l, double t, double r, double b)
{
    scale_[0] = l;
    scale_[1] = t;
    scale_[2] = r;
    scale_[3] = b;
    ensureImage();
}

void PictureBox::doClear()
{
    ensureImage();
    // A colour given to setBackColor shows from here on, or in area added by growth.
    image_.fill(back_);
    update();
}

void PictureBox::doLine(double x1, double y1, double x2, double y2)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    drawing_.drawLine(p, x1, y1, x2, y2);
    update();
}

void PictureBox::doCircle(double cx, double cy, double r)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    drawing_.drawCircle(p, cx, cy, r);
    update();
}

void PictureBox::doArc(double cx, double cy, double r, double a1, double a2)
{
    ensureImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    drawing_.drawArc(p, cx, cy, r, a1, a2);
    update();
}

void PictureBox::doFillPolygon(const std::vector<double>& xy, uint32_t rgb)
{
    ensureImage();
    QPolygonF poligono;
    // A last x without its y is ignored: 7 values give 3 points.
    for (std::size_t k = 0; k + 1 < xy.size(); k += 2)
        poligono << drawing_.map(xy[k], xy[k + 1]);
    QPainter p(&image_);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(rgb));
    p.drawPolygon(poligono);
    update();
}

void PictureBox::doText(double x, double y, const std::string& s)
{
    ensureImage();
    QPainter p(&image_);
    drawing_.drawText(p, x, y, QString::fromStdString(s));
    update();
}

QString PictureBox::aviso() const
{
    return recusas() > 0 ? QString::fromUtf8("Não é possível desenhar esta figura por inteiro.") : QString();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(0, 0, image_);
    const QString texto = aviso();
    if (texto.isEmpty())
        return;
    // Over the drawing, on a box of its own, so it reads on any background.
    const QRect caixa = p.fontMetrics().boundingRect(rect().adjusted(4, 4, -4, -4), Qt::TextWordWrap, texto);
    p.fillRect(caixa.adjusted(-3, -2, 3, 2), QColor(160, 0, 0));
    p.setPen(Qt::white);
    p.drawText(caixa, Qt::TextWordWrap, texto);
}

void PictureBox::resizeEvent(QResizeEvent*) { ensureImage(); }

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (!onMouseUp)
        return;
    ensureImage();
    // The click is turned from pixels into the user scale, the reverse of map.
    const QPointF u = drawing_.unmap(e->position());
    onMouseUp(u.x(), u.y(), e->button());
}

} // namespace zarv::ui
