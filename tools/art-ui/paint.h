#pragma once
// Drawing primitives of the interface artwork: the palette, lettering that fits its box,
// night backdrops, gold trim, recessed wells, glossy button plates and small emblems.
// Everything is deterministic: the only randomness is a seeded generator of our own.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

// The palette: midnight indigo grounds, gold trim, cyan and teal highlights, warm white ink.
namespace pal {
inline const QColor kNightTop{0x1b, 0x1f, 0x5e};
inline const QColor kNightBottom{0x07, 0x08, 0x22};
inline const QColor kInk{0x0b, 0x07, 0x1c};  // outlines and shadows
inline const QColor kGold{0xf2, 0xc1, 0x4e};
inline const QColor kGoldLight{0xff, 0xe9, 0xa8};
inline const QColor kGoldDark{0x8a, 0x5a, 0x12};
inline const QColor kCyan{0x4f, 0xe3, 0xee};
inline const QColor kTeal{0x1f, 0xa5, 0xa8};
inline const QColor kWarmWhite{0xff, 0xf6, 0xe0};
inline const QColor kCream{0xfb, 0xf0, 0xcf};
}  // namespace pal

// A small generator (xorshift64*), so every run draws the same pattern.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double Next();  // uniform in [0, 1)
  int Int(int n) { return static_cast<int>(Next() * n); }
  double Range(double a, double b) { return a + (b - a) * Next(); }

 private:
  std::uint64_t s_;
};

QImage NewImage(int w, int h, const QColor& fill = Qt::transparent);
QImage Crop(const QImage& src, int x, int y, int w, int h);
QColor Mix(const QColor& a, const QColor& b, double t);
QColor Scale(const QColor& c, double f);  // brightness factor, alpha kept
QColor Alpha(const QColor& c, int alpha);
void Begin(QPainter& p);  // antialiasing and smooth pictures on

// Fonts: Lato Black (the heavy display face) and Liberation Sans Bold (small print).
QFont Heavy(int pixels);
QFont Bold(int pixels);
// Shrinks the font until the text fits the box (width, and cap height with room for the
// outline); never below minPixels.
QFont Fit(QFont font, const QString& text, const QSizeF& box, int minPixels = 7);
QFont Spaced(QFont font);  // wider word gaps, for lettering in capitals

// Lettering drawn with hinted glyphs at whole-pixel positions: an outline made of offset
// copies, a drop shadow and the fill.
struct Ink {
  QColor fill = pal::kWarmWhite;
  QColor outline = pal::kInk;
  int outlineRadius = 1;  // 0: no outline
  QColor shadow = QColor(0, 0, 0, 150);
  int shadowOffset = 1;  // 0: no shadow
};
// Centred in box (or left/right aligned with flags), the caps centred vertically.
void Letter(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const Ink& ink,
            Qt::Alignment align = Qt::AlignCenter);
// Display lettering as a path: gradient fill, thick outline and a soft glow.
void Title(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& top,
           const QColor& bottom, qreal outline, const QColor& glow);

// Grounds and trim.
void Backdrop(QPainter& p, const QRectF& r, std::uint64_t seed, bool stars = true);
void Glow(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);
void GoldFrame(QPainter& p, const QRectF& outer, qreal width, qreal radius);
void Panel(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom,
           bool trim = true);
// The panel that holds a group of buttons, with a gold title in head.
void HeadedPanel(QPainter& p, const QRectF& r, qreal radius, const QRectF& head, const QString& title,
                 int pixels);
void Well(QPainter& p, const QRectF& r, qreal radius, const QColor& fill);  // recessed
// A small caption plaque: gold face with dark lettering.
void Plaque(QPainter& p, const QRectF& r, const QString& text, int maxPixels = 14);
// Fine diagonal lattice inside a clip rectangle.
void Lattice(QPainter& p, const QRectF& r, qreal step, const QColor& colour);

// Glossy buttons.
enum class Face { Released, Hover, Pressed };
struct Tone {
  QColor top, bottom;
};
extern const Tone kIndigo, kTeal, kCrimson, kAmber, kEmerald, kPlum, kNavy;

void ButtonPlate(QPainter& p, const QRectF& r, qreal radius, const Tone& tone, Face face);
// A whole face: the plate over a base picture (what lies behind the button on its
// window), then the content, shifted one pixel down-right when pressed.
using Content = std::function<void(QPainter&, const QRectF&)>;
QImage ButtonFace(const QImage& base, const Tone& tone, Face face, const Content& content, qreal inset = 1,
                  qreal radius = -1);
// The font for lettering a set of faces of one size alike: the largest that fits them all.
QFont ButtonFont(const std::vector<QString>& texts, const QSizeF& face, int maxPixels = 0);
QImage LetteredButton(const QImage& base, const QString& text, const Tone& tone, Face face,
                      int maxPixels = 0);
QImage LetteredButton(const QImage& base, const QString& text, const Tone& tone, Face face,
                      const QFont& font);

// Emblems, drawn into a box.
void Tile(QPainter& p, const QRectF& r, const QColor& colour);  // bevelled block
void Ball(QPainter& p, const QPointF& c, qreal radius, const QColor& colour);
void Tetromino(QPainter& p, const QRectF& box, int kind, const QColor& colour);
void Cards(QPainter& p, const QRectF& box);
void QuestionMark(QPainter& p, const QRectF& box);
void Cross(QPainter& p, const QRectF& box, qreal thickness);
void Tick(QPainter& p, const QRectF& box, qreal thickness);
void Eye(QPainter& p, const QRectF& box);
void Hourglass(QPainter& p, const QRectF& box);
void Star(QPainter& p, const QPointF& c, qreal outer, qreal inner, const QColor& colour);

// The pointing-hand cursor, 32 x 32 with transparency, fingertip at (5, 0).
QImage HandCursor();

}  // namespace art
