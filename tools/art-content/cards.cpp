#include "tools/art-content/art.h"
#include "tools/art-content/kit.h"
namespace art {
QImage CardFace(int stage, int index) { return Render(120, 95, [&](QPainter& p) { Ball(p, {60, 48}, 30, Hsv(index * 20 + stage*7, .8, .9)); }); }
QImage TitleStrip(int n) { return Render(283, 28, [&](QPainter& p) { p.fillRect(QRectF(0,0,283,28), Hsv(n * 20, .3, .2)); }); }
}
