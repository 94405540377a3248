/*
 * Paints the toolbar pictures and the program's gear logo with QPainter, so no image files are
 * needed. toolbarPicture() checks the number and passes it to draw(), which starts from a
 * transparent square and either paints a simple object or combines gear() and caption() for a
 * module. programIcon() collects programLogo() at several sizes into one icon. Nothing is cached,
 * so each call paints again, and QPixmap needs the GUI application object to exist first.
 */
#include "windows/app/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace zarv::ui {

namespace {

// The shapes in draw() and page() and the radii in gear() are literal pixels meant for this size;
// changing it alone would enlarge the canvas but not the drawings.
constexpr int kSize = 24;

// A small gear outline with a short text in it: the module pictures.
void gear(QPainter& p, const QColor& color)
{
    QPainterPath path;
    const double c = kSize / 2.0, ro = 10.5, ri = 8.0;
    const int teeth = 10;
    // Goes round in 20 steps of 18 degrees, even ones at the outer radius and odd ones at the
    // inner. Step 0 runs from 0 to 18 degrees at 10.5; step 1 first drops to 8.0 at the same 18
    // degrees, which draws the tooth's flank, then runs on to 36.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * 3.141592654 / teeth, a1 = (i + 1) * 3.141592654 / teeth;
        const double r = i % 2 ? ri : ro;
        const QPointF p0(c + r * std::cos(a0), c + r * std::sin(a0)), p1(c + r * std::cos(a1), c + r * std::sin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    p.setPen(QPen(color.darker(160), 1));
    p.setBrush(color);
    p.drawPath(path);
}

void caption(QPainter& p, const QString& text, const QColor& color = Qt::black)
{
    QFont f = p.font();
    // Three characters such as "Inv" need the smaller size to fit inside the gear. The size is in
    // pixels, so the screen's resolution does not alter the fit.
    f.setPixelSize(text.size() > 2 ? 7 : 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

void page(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 14, 19);
}

QPixmap draw(int n)
{
    QPixmap pix(kSize, kSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (n) {
    case 1:  // new project: a blank sheet
        page(p);
        break;
    case 2:  // open: a folder
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(2, 7, 20, 13);
        p.drawRect(2, 5, 8, 3);
        break;
    case 3:  // save: a diskette
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(60, 80, 160));
        p.drawRect(3, 3, 18, 18);
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 6);
        break;
    case 4:  // print: a printer
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(7, 2, 10, 8);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(2, 9, 20, 9);
        p.setBrush(Qt::white);
        p.drawRect(7, 15, 10, 6);
        break;
    case 23:  // calculator
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(5, 2, 14, 20);
        p.setBrush(QColor(150, 200, 150));
        p.drawRect(7, 4, 10, 4);
        // Nine keys, 4 pixels apart, from (7, 10) to (15, 18). They take the display's colour
        // because the brush is still the one set for it.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(7 + c * 4, 10 + r * 4, 2, 2);
        break;
    case 24:  // appearance: a window with a toolbar
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 20, 18);
        p.setBrush(QColor(60, 80, 160));
        p.drawRect(2, 3, 20, 4);
        break;
    case 30:  // help
        p.setPen(QPen(QColor(40, 60, 150), 1));
        p.setBrush(QColor(210, 220, 250));
        p.drawEllipse(2, 2, 20, 20);
        caption(p, "?", QColor(40, 60, 150));
        break;
    default: {
        // The module pictures: a gear with the module's short mark.
        static const char* const marks[] = {"CC", "GC", "DC", "a", "d", "α", "x", "ε", "Aj", "j", "s", "W",
                                            "M",  "AG", "JR", "T", "Ds", "t"};
        // Picture 5 takes marks[0], "CC", and picture 22 takes marks[17], "t". The bound of 18
        // below must stay equal to the number of marks. Numbers 25 to 28 have neither a case nor a
        // mark and leave the square transparent.
        int i = n - 5;  // pictures 5..22
        QString mark;
        if (i >= 0 && i < 18)
            mark = QString::fromUtf8(marks[i]);
        else if (n == 29)
            mark = "Inv";
        else
            break;
        // The gear is filled, so it has to come before the caption or it would cover the text.
        gear(p, QColor(190, 200, 215));
        caption(p, mark);
        break;
    }
    }
    return pix;
}

} // namespace

QPixmap programLogo(int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // All radii are fractions of the size: at 100 pixels the tips reach 47 and the roots 38 from
    // the centre at 50, which leaves 3 pixels for the outline.
    const double c = size / 2.0, tip = size * 0.47, root = size * 0.38, hub = size * 0.13;
    const int teeth = 14;
    QPainterPath path;
    for (int i = 0; i < teeth; ++i) {
        // Each tooth: root, flank up, tip land, flank down (angles in pitch fractions).
        const double a = i * 2 * 3.141592654 / teeth, pitch = 2 * 3.141592654 / teeth;
        // Each pair is an angle in pitches and a radius. With 14 teeth a pitch is about 25.7
        // degrees, so the first flank climbs from 4.6 to 8.2 degrees. The root after the last pair
        // is closed by the line to the next tooth's first point.
        const double pts[][2] = {{0.0, root}, {0.18, root}, {0.32, tip}, {0.68, tip}, {0.82, root}};
        for (const auto& q : pts) {
            const QPointF pt(c + q[1] * std::cos(a + q[0] * pitch), c + q[1] * std::sin(a + q[0] * pitch));
            if (i == 0 && q[0] == 0.0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
    }
    path.closeSubpath();
    path.addEllipse(QPointF(c, c), hub, hub);  // the bore, left open (odd-even fill)
    QLinearGradient shade(0, 0, size, size);
    shade.setColorAt(0, QColor(120, 160, 210));
    shade.setColorAt(1, QColor(30, 70, 140));
    // The outline grows with the picture but never falls below one pixel: 1 up to size 48, about
    // 5.3 at 256.
    p.setPen(QPen(QColor(20, 40, 90), std::max(1.0, size / 48.0)));
    p.setBrush(shade);
    p.drawPath(path);
    return pix;
}

QIcon programIcon()
{
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(programLogo(s));
    return icon;
}

QIcon toolbarPicture(int n)
{
    // Rejects numbers outside the list before painting, so the caller gets a null icon and not a
    // blank picture.
    if (n < 1 || n > 30)
        return {};
    return QIcon(draw(n));
}

} // namespace zarv::ui
