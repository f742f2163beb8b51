/*
 * Supplies the painting tools for the pictures: colour arithmetic, fonts that shrink to fit,
 * lettering, frames and panels, button faces and small emblems. Shapes are built back to front,
 * from shadow through body to gloss and outline, so the order of the calls is part of the look.
 * Helpers that change the painter's state save and restore it, except Begin, whose render hints
 * stay on. Several set their own clip in place of the caller's while they draw; Lattice narrows
 * the existing clip instead. Button lettering is measured in ButtonFont and drawn by
 * LetteredButton, and both rely on LetterBox for the same space.
 */
#include "tools/art-ui/paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace art {

// An xorshift generator with a multiplier on the way out. The state must not be zero, as zero
// would stay zero for good. The shift by 11 leaves 53 bits, and dividing by 2 to the 53rd gives a
// value from 0 up to but not including 1. Every call moves the state on, so an added call changes
// all the values after it.
double Rng::Next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return static_cast<double>((s_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

QImage NewImage(int w, int h, const QColor& fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be filled before anything is blended onto
  // it.
  img.fill(fill);
  return img;
}

// Where the rectangle reaches past the source, or the source is translucent, the night colour
// shows through.
QImage Crop(const QImage& src, int x, int y, int w, int h) {
  QImage out = NewImage(w, h, pal::kNightBottom);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), src, QRect(x, y, w, h));
  return out;
}

// Blends each channel, alpha included: t = 0 gives a and t = 1 gives b. From 200 to 100 at t =
// 0.35 a channel becomes 165. t is not clamped, so callers keep it between 0 and 1.
QColor Mix(const QColor& a, const QColor& b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

// Factors above 1 lighten, and the clamp stops each channel at 255: 200 * 1.45 = 290 becomes 255.
// Alpha is kept as it is.
QColor Scale(const QColor& c, double f) {
  auto s = [f](int x) { return std::clamp(static_cast<int>(std::lround(x * f)), 0, 255); };
  return QColor(s(c.red()), s(c.green()), s(c.blue()), c.alpha());
}

QColor Alpha(const QColor& c, int alpha) {
  QColor out = c;
  out.setAlpha(std::clamp(alpha, 0, 255));
  return out;
}

void Begin(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

namespace {

QFont Prepared(QFont f, int pixels) {
  // Sizes are set in pixels, not points, so they do not depend on the screen's resolution. QFont
  // rejects a size of zero or less, hence the lower bound of 1.
  f.setPixelSize(std::max(pixels, 1));
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace

QFont Heavy(int pixels) {
  QFont f(QStringLiteral("Lato"));
  f.setWeight(QFont::Black);
  return Prepared(f, pixels);
}

QFont Bold(int pixels) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setWeight(QFont::Bold);
  return Prepared(f, pixels);
}

// Walks down from the font's own size to the first one that fits. The height test uses capital
// letters, so descenders may hang below the box. minPixels is returned without a test: text that
// is still too wide at that size will overrun.
QFont Fit(QFont font, const QString& text, const QSizeF& box, int minPixels) {
  for (int px = font.pixelSize(); px > minPixels; --px) {
    font.setPixelSize(px);
    QFontMetricsF fm(font);
    if (fm.horizontalAdvance(text) <= box.width() && fm.capHeight() <= box.height()) return font;
  }
  font.setPixelSize(minPixels);
  return font;
}

// Word spacing is an absolute number of pixels and does not follow later size changes, so
// ButtonFont applies it anew for each size it tries. 30 pixels give 3.6; at 13 the minimum of 2
// applies.
QFont Spaced(QFont font) {
  font.setWordSpacing(std::max(2.0, font.pixelSize() * 0.12));
  return font;
}

// Centres the capitals, not the full line height: in a box 26 high with capitals of 14 the
// baseline lies 20 below the top, which leaves 6 above and 6 below. Of align, the left and right
// flags count; vertical placement stays centred whatever is passed.
void Letter(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const Ink& ink,
            Qt::Alignment align) {
  QFontMetricsF fm(font);
  const qreal w = fm.horizontalAdvance(text);
  qreal x = box.left() + (box.width() - w) / 2;
  if (align & Qt::AlignLeft) x = box.left();
  if (align & Qt::AlignRight) x = box.right() - w;
  const qreal base = box.top() + (box.height() + fm.capHeight()) / 2;
  // Rounded to whole pixels to keep the hinted glyphs crisp.
  const QPointF at(std::round(x), std::round(base));
  p.save();
  p.setFont(font);
  if (ink.shadowOffset > 0) {
    p.setPen(ink.shadow);
    // A thicker outline would hide the shadow, so the offset grows with it: offset 1 with an
    // outline of 2 gives 2.
    const int o = ink.shadowOffset + std::max(ink.outlineRadius - 1, 0);
    p.drawText(at + QPointF(o, o), text);
  }
  if (ink.outlineRadius > 0) {
    p.setPen(ink.outline);
    const int r = ink.outlineRadius;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (dx == 0 && dy == 0) continue;
        // Rounds off the stamp. With r = 1 the limit is 2 and all eight neighbours are drawn; with
        // r = 2 it is 6, which drops the four corners (4 + 4 = 8) and keeps 20 copies.
        if (dx * dx + dy * dy > r * r + r) continue;
        p.drawText(at + QPointF(dx, dy), text);
      }
  }
  p.setPen(ink.fill);
  p.drawText(at, text);
  p.restore();
}

// Turns the text into a path, which allows a gradient fill and strokes of fractional width that
// Letter cannot give. The text is not shrunk to the box, so the caller picks a size that fits.
void Title(QPainter& p, const QRectF& box, const QString& text, QFont font, const QColor& top,
           const QColor& bottom, qreal outline, const QColor& glow) {
  // Hinting would bend the outlines towards the pixel grid, which does not suit glyphs painted as
  // shapes.
  font.setHintingPreference(QFont::PreferNoHinting);
  QFontMetricsF fm(font);
  const qreal w = fm.horizontalAdvance(text);
  const QPointF at(std::round(box.left() + (box.width() - w) / 2),
                   std::round(box.top() + (box.height() + fm.capHeight()) / 2));
  QPainterPath path;
  path.addText(at, font, text);
  const QRectF b = path.boundingRect();
  p.save();
  Begin(p);
  if (glow.alpha() > 0) {
    // Wide faint strokes come first and narrow stronger ones on top, so the glow builds up towards
    // the letters. With glow alpha 120 and outline 3 they run from alpha 17 at width 21 to alpha
    // 60 at width 6.
    for (int i = 6; i >= 1; --i) {
      QPen pen(Alpha(glow, glow.alpha() / (i + 1)), outline + i * 3.0, Qt::SolidLine, Qt::RoundCap,
               Qt::RoundJoin);
      p.strokePath(path, pen);
    }
  }
  p.fillPath(path.translated(outline * 0.6 + 1.5, outline * 0.6 + 2), QColor(0, 0, 0, 160));
  // A stroke is centred on its path, so twice the width leaves the wanted outline outside the
  // letters; the fill afterwards covers the inner half.
  p.strokePath(path, QPen(pal::kInk, outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  g.setColorAt(0, top);
  // Two stops close together make a quick change of shade at mid height, like a reflection on
  // metal.
  g.setColorAt(0.48, Mix(top, bottom, 0.35));
  g.setColorAt(0.52, Mix(top, bottom, 0.75));
  g.setColorAt(1, bottom);
  p.fillPath(path, g);
  // A thin bright edge on the upper half of the glyphs.
  p.setClipRect(QRectF(b.left() - 4, b.top() - 4, b.width() + 8, b.height() * 0.45));
  p.strokePath(path, QPen(QColor(255, 255, 255, 90), 1.0));
  p.restore();
}

// The same seed gives the same picture again. Clouds take their random numbers before the stars
// do, so leaving out the stars does not move the clouds.
void Backdrop(QPainter& p, const QRectF& r, std::uint64_t seed, bool stars) {
  p.save();
  Begin(p);
  // Cloud centres lie inside r but their glow reaches far past it; the clip holds them in.
  p.setClipRect(r);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal::kNightTop);
  g.setColorAt(0.55, QColor(0x10, 0x12, 0x40));
  g.setColorAt(1, pal::kNightBottom);
  p.fillRect(r, g);
  Rng rng(seed);
  // Soft coloured clouds.
  const QColor clouds[] = {QColor(0x3a, 0x2a, 0x9a, 70), QColor(0x12, 0x8a, 0x9a, 55),
                           QColor(0x6a, 0x2a, 0x8a, 50)};
  for (int i = 0; i < 5; ++i) {
    const QPointF c(r.left() + rng.Next() * r.width(), r.top() + rng.Next() * r.height());
    Glow(p, c, std::max(r.width(), r.height()) * rng.Range(0.25, 0.5), clouds[i % 3]);
  }
  Lattice(p, r, 18, QColor(255, 255, 255, 9));
  if (stars) {
    // One star per 2600 square pixels: 965 x 578 gives 214.
    const int n = static_cast<int>(r.width() * r.height() / 2600);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
      const QPointF c(r.left() + rng.Next() * r.width(), r.top() + rng.Next() * r.height());
      const double s = rng.Next();
      const int a = 40 + static_cast<int>(rng.Next() * 120);
      // About one star in ten is gold. The larger radius needs s above 0.97, so every large star
      // is also a gold one.
      p.setBrush(s > 0.9 ? Alpha(pal::kGoldLight, a) : Alpha(QColor(200, 230, 255), a));
      const qreal rad = s > 0.97 ? 1.3 : 0.7;
      p.drawEllipse(c, rad, rad);
    }
  }
  p.restore();
}

void Glow(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  // The colour reaches alpha 0 exactly at the radius, so the ellipse has no visible rim.
  g.setColorAt(1, Alpha(colour, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void GoldFrame(QPainter& p, const QRectF& outer, qreal width, qreal radius) {
  p.save();
  Begin(p);
  QPainterPath ring;
  ring.addRoundedRect(outer, radius, radius);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  QPainterPath hole;
  // Taking the band's width off the radius keeps the band equally wide around the corners: radius
  // 6 and width 4 leave 2. With a small radius the hole gets square corners instead of a negative
  // radius.
  hole.addRoundedRect(inner, std::max(radius - width, 0.0), std::max(radius - width, 0.0));
  ring = ring.subtracted(hole);
  QLinearGradient g(outer.topLeft(), outer.bottomRight());
  g.setColorAt(0, pal::kGoldLight);
  g.setColorAt(0.35, pal::kGold);
  g.setColorAt(0.65, QColor(0xc8, 0x8f, 0x2a));
  g.setColorAt(1, pal::kGoldDark);
  p.fillPath(ring, g);
  // A groove along the middle of the band and dark edges.
  p.setBrush(Qt::NoBrush);
  // The groove is a dark line with a light one a pixel further in, and a narrower band has no room
  // for both beside the edge lines.
  if (width >= 4) {
    const qreal m = width / 2;
    p.setPen(QPen(QColor(0x6a, 0x40, 0x08, 150), 1));
    p.drawRoundedRect(outer.adjusted(m, m, -m, -m), std::max(radius - m, 0.0), std::max(radius - m, 0.0));
    p.setPen(QPen(QColor(255, 245, 200, 110), 1));
    p.drawRoundedRect(outer.adjusted(m + 1, m + 1, -m - 1, -m - 1), std::max(radius - m - 1, 0.0),
                      std::max(radius - m - 1, 0.0));
  }
  p.setPen(QPen(pal::kInk, 1));
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(0x2a, 0x18, 0x04), 1));
  p.drawRoundedRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5), std::max(radius - width, 0.0),
                    std::max(radius - width, 0.0));
  p.restore();
}

// The shadow falls outside r, up to 5 pixels to the right and 7 below, so it paints over whatever
// is already there and is cut off at the picture's edge.
void Panel(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, bool trim) {
  p.save();
  Begin(p);
  // Soft shadow under the panel.
  for (int i = 4; i >= 1; --i) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    // Each layer is faint, and the smaller ones lie on top of the larger, so the shadow is darkest
    // near the panel and fades outwards.
    p.drawRoundedRect(r.adjusted(-i + 1, -i + 2, i + 1, i + 3), radius + i, radius + i);
  }
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  // The pen is still off from the shadow loop, so the body gets no outline of its own.
  p.drawRoundedRect(r, radius, radius);
  p.setClipRect(r);
  QPainterPath clip;
  clip.addRoundedRect(r, radius, radius);
  p.setClipPath(clip);
  Lattice(p, r, 14, QColor(255, 255, 255, 8));
  // Sheen along the top.
  QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.top() + std::min(60.0, r.height() * 0.3)));
  sheen.setColorAt(0, QColor(255, 255, 255, 34));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(r, sheen);
  // The clip must go before the trim, or the antialiased outer edge of the frame would be cut a
  // second time.
  p.setClipping(false);
  if (trim) {
    // Two percent of the shorter side, held between 3 and 6: a height of 188 gives 3.76 and 392
    // gives 6.
    const qreal w = std::clamp(std::min(r.width(), r.height()) * 0.02, 3.0, 6.0);
    GoldFrame(p, r, w, radius);
  }
  p.restore();
}

void HeadedPanel(QPainter& p, const QRectF& r, qreal radius, const QRectF& head, const QString& title,
                 int pixels) {
  Panel(p, r, radius, QColor(0x24, 0x28, 0x7c), QColor(0x0a, 0x0b, 0x30));
  Title(p, head, title, Spaced(Heavy(pixels)), pal::kGoldLight, QColor(0xd0, 0x8a, 0x1c), 2,
        QColor(0x4f, 0xe3, 0xee, 90));
}

// The lips are whole shapes shifted by a pixel, and the fill covers all but their edges. That is
// why the fill comes last and why a well takes one pixel more than r on every side.
void Well(QPainter& p, const QRectF& r, qreal radius, const QColor& fill) {
  p.save();
  Begin(p);
  p.setPen(Qt::NoPen);
  // Light lip below and right, dark lip above and left: reads as sunk into the ground.
  p.setBrush(QColor(255, 255, 255, 40));
  p.drawRoundedRect(r.adjusted(0, 0, 1, 1), radius, radius);
  p.setBrush(QColor(0, 0, 0, 140));
  p.drawRoundedRect(r.adjusted(-1, -1, 0, 0), radius, radius);
  p.setBrush(fill);
  p.drawRoundedRect(r, radius, radius);
  QPainterPath clip;
  clip.addRoundedRect(r, radius, radius);
  p.setClipPath(clip);
  QLinearGradient sh(r.topLeft(), QPointF(r.left(), r.top() + std::min(8.0, r.height() / 2)));
  // A light ground such as cream gets a weaker inner shadow, as the darker one would look like
  // dirt on it.
  sh.setColorAt(0, QColor(0, 0, 0, fill.lightness() > 128 ? 70 : 120));
  sh.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(r, sh);
  p.restore();
}

void Plaque(QPainter& p, const QRectF& r, const QString& text, int maxPixels) {
  p.save();
  Begin(p);
  // Follows the height but stops at 7: a plaque 20 high would get 7.7 and takes 7.
  const qreal rad = std::min(r.height() / 2.6, 7.0);
  p.setPen(QPen(pal::kInk, 1));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, pal::kGoldLight);
  g.setColorAt(0.5, pal::kGold);
  g.setColorAt(1, QColor(0xb0, 0x78, 0x1c));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), rad, rad);
  p.setPen(QPen(QColor(255, 250, 220, 150), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), rad - 1, rad - 1);
  const QRectF box = r.adjusted(5, 3, -5, -3);
  QFont f = Fit(Heavy(maxPixels), text, box.size());
  Ink ink;
  ink.fill = QColor(0x22, 0x14, 0x40);
  ink.outlineRadius = 0;
  // A light shadow under dark letters makes them look engraved.
  ink.shadow = QColor(255, 245, 210, 160);
  Letter(p, box, text, f, ink);
  p.restore();
}

// Draws two sets of lines at 45 degrees that cross. step must be above zero, or the loop does not
// end.
void Lattice(QPainter& p, const QRectF& r, qreal step, const QColor& colour) {
  p.save();
  // Intersecting keeps the caller's clip in force. Panel and CardBack count on this to hold the
  // lines inside rounded corners.
  p.setClipRect(r, Qt::IntersectClip);
  p.setPen(QPen(colour, 1));
  // Lines start on the top edge and move sideways by the full height, so starts beyond the far
  // corner are needed as well to fill the lower part.
  const qreal span = r.width() + r.height();
  for (qreal d = 0; d < span; d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
    p.drawLine(QPointF(r.right() - d, r.top()), QPointF(r.right() - d + r.height(), r.bottom()));
  }
  p.restore();
}

// Each tone pairs a light upper shade with a dark lower one. ButtonPlate works out the hover and
// pressed shades from them, so no separate colours exist for those faces.
const Tone kIndigo{QColor(0x4a, 0x4f, 0xc0), QColor(0x1a, 0x1b, 0x5a)};
const Tone kTeal{QColor(0x2c, 0xc4, 0xc4), QColor(0x0a, 0x55, 0x68)};
const Tone kCrimson{QColor(0xe0, 0x4a, 0x5e), QColor(0x66, 0x10, 0x24)};
const Tone kAmber{QColor(0xf0, 0x9a, 0x2a), QColor(0x7a, 0x3a, 0x08)};
const Tone kEmerald{QColor(0x3c, 0xcc, 0x6c), QColor(0x0c, 0x5a, 0x2c)};
const Tone kPlum{QColor(0x9a, 0x4a, 0xc8), QColor(0x3a, 0x12, 0x5a)};
const Tone kNavy{QColor(0x33, 0x3a, 0x8a), QColor(0x12, 0x14, 0x3e)};

void ButtonPlate(QPainter& p, const QRectF& r, qreal radius, const Tone& tone, Face face) {
  p.save();
  Begin(p);
  const bool pressed = face == Face::Pressed;
  const bool hover = face == Face::Hover;
  const qreal small = std::min(r.width(), r.height());
  // Seven percent of the shorter side, from 1.2 to 3 pixels: a side of 27 gives 1.89 and one of 77
  // gives 3. ButtonFace and LetterBox repeat this formula to find the body, so all three have to
  // change together.
  const qreal rim = std::clamp(small * 0.07, 1.2, 3.0);
  if (hover) {
    for (int i = 5; i >= 1; --i) {
      // The widest stroke is the faintest: i = 5 gives alpha 30 at width 8, i = 1 gives alpha 150
      // at width 1.6. Half of each stroke lies outside r.
      p.setPen(QPen(Alpha(pal::kCyan, 150 / i), i * 1.6));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(r, radius, radius);
    }
  }
  // A pushed-in button lies flush with the ground and casts no shadow.
  if (!pressed) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(r.translated(0, 1), radius, radius);
  }
  // The gold rim: lit from above when raised, from below when pushed in.
  QLinearGradient rg(r.topLeft(), r.bottomLeft());
  if (pressed) {
    rg.setColorAt(0, QColor(0x6a, 0x44, 0x0c));
    rg.setColorAt(0.6, QColor(0xb8, 0x84, 0x26));
    rg.setColorAt(1, pal::kGoldLight);
  } else {
    rg.setColorAt(0, pal::kGoldLight);
    rg.setColorAt(0.45, hover ? pal::kGoldLight : pal::kGold);
    rg.setColorAt(1, pal::kGoldDark);
  }
  p.setPen(QPen(pal::kInk, 1));
  p.setBrush(rg);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The body.
  const QRectF b = r.adjusted(rim, rim, -rim, -rim);
  // Slightly smaller than the rim's radius so that the two curves run together, and never below
  // half a pixel.
  const qreal br = std::max(radius - rim * 0.7, 0.5);
  QColor top = tone.top, bottom = tone.bottom;
  if (hover) {
    top = Mix(top, QColor(255, 255, 255), 0.25);
    bottom = Scale(bottom, 1.45);
  }
  if (pressed) {
    top = Scale(top, 0.62);
    bottom = Scale(bottom, 0.72);
  }
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  // Pushed in, the gradient is turned over: dark at the top and lighter at the bottom, which
  // together with the reversed rim reads as a hollow.
  g.setColorAt(0, pressed ? bottom : top);
  g.setColorAt(pressed ? 0.5 : 0.55, Mix(top, bottom, 0.55));
  g.setColorAt(1, pressed ? Mix(top, bottom, 0.3) : bottom);
  p.setPen(QPen(Scale(tone.bottom, 0.5), 1));
  p.setBrush(g);
  p.drawRoundedRect(b, br, br);
  QPainterPath clip;
  clip.addRoundedRect(b, br, br);
  // Gloss and inner shadow are plain rectangles or have other corners than the body, so the clip
  // has to cut them to its shape.
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  if (pressed) {
    // Inner shadow along the top and left edges.
    QLinearGradient s(b.topLeft(), QPointF(b.left(), b.top() + b.height() * 0.45));
    s.setColorAt(0, QColor(0, 0, 0, 150));
    s.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(b, s);
    QLinearGradient l(b.topLeft(), QPointF(b.left() + std::min(10.0, b.width() * 0.2), b.top()));
    l.setColorAt(0, QColor(0, 0, 0, 90));
    l.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(b, l);
  } else {
    // Gloss on the upper half, and a faint cyan reflection at the bottom.
    QRectF gl(b.left() + 1, b.top() + 0.5, b.width() - 2, b.height() * 0.5);
    QLinearGradient gg(gl.topLeft(), gl.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, hover ? 150 : 120));
    gg.setColorAt(1, QColor(255, 255, 255, hover ? 40 : 22));
    p.setBrush(gg);
    p.drawRoundedRect(gl, br * 0.8, br * 0.8);
    QLinearGradient bl(QPointF(b.left(), b.bottom() - b.height() * 0.3), b.bottomLeft());
    bl.setColorAt(0, Alpha(pal::kCyan, 0));
    bl.setColorAt(1, Alpha(pal::kCyan, hover ? 90 : 50));
    p.fillRect(b, bl);
  }
  p.restore();
}

// Paints the plate on a copy of base, which shows around the rounded corners. The content callback
// gets the body inside the rim; an empty callback leaves a plain button.
QImage ButtonFace(const QImage& base, const Tone& tone, Face face, const Content& content, qreal inset,
                  qreal radius) {
  QImage img = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  Begin(p);
  const QRectF r(inset, inset, img.width() - 2 * inset, img.height() - 2 * inset);
  // A negative radius asks for the default, 32 percent of the height but at most 14: a plate 77
  // high would give 24.6 and takes 14, one 25 high takes 8.
  const qreal rad = radius >= 0 ? radius : std::min(r.height() * 0.32, 14.0);
  ButtonPlate(p, r, rad, tone, face);
  const qreal rim = std::clamp(std::min(r.width(), r.height()) * 0.07, 1.2, 3.0);
  QRectF c = r.adjusted(rim, rim, -rim, -rim);
  // The content moves down and right by a pixel along with the pressed body.
  if (face == Face::Pressed) c.translate(1, 1);
  if (content) content(p, c);
  p.end();
  return img;
}

namespace {

// The lettering box of a face: the body inside the rim, less side margins.
QRectF LetterBox(const QSizeF& face, qreal inset) {
  // Repeats the geometry of ButtonFace. A face of 168 x 79 with inset 1 has a rim of 3 and a body
  // of 160 x 71; margins of 12 and 15.62 then leave 136 x 39.76 for the letters.
  const QRectF r(inset, inset, face.width() - 2 * inset, face.height() - 2 * inset);
  const qreal rim = std::clamp(std::min(r.width(), r.height()) * 0.07, 1.2, 3.0);
  const QRectF c = r.adjusted(rim, rim, -rim, -rim);
  // Small faces get thin fixed margins, since a share of their height would cost too much of the
  // letter size.
  const qreal mx = c.height() < 26 ? 3.0 : std::clamp(c.height() * 0.28, 3.0, 12.0);
  const qreal my = c.height() < 20 ? 1.5 : std::max(2.0, c.height() * 0.22);
  return c.adjusted(mx, my, -mx, -my);
}

bool FitsAll(const QFont& f, const std::vector<QString>& texts, const QSizeF& box) {
  QFontMetricsF fm(f);
  for (const QString& t : texts)
    if (fm.horizontalAdvance(t) > box.width() || fm.capHeight() > box.height()) return false;
  return true;
}

}  // namespace

// Finds one font for a whole group of texts, so that the longest sets the size for all. A
// maxPixels of zero or less means 55 percent of the height, at least 14: a face 79 high starts at
// 43. If nothing fits down to 8 pixels, the narrow font is returned at that size and the text may
// overrun.
QFont ButtonFont(const std::vector<QString>& texts, const QSizeF& face, int maxPixels) {
  // The inset of 1 must match the one LetteredButton uses, or the text is measured for another box
  // than it is drawn in.
  const QSizeF box = LetterBox(face, 1).size();
  const int start = maxPixels > 0 ? maxPixels : static_cast<int>(std::max(face.height() * 0.55, 14.0));
  // Lato Black while it stays large enough to read, then Liberation Sans Bold, then its
  // narrow cut.
  for (int px = start; px >= 13; --px)
    if (FitsAll(Spaced(Heavy(px)), texts, box)) return Spaced(Heavy(px));
  for (int px = std::min(start, 15); px >= 12; --px)
    if (FitsAll(Spaced(Bold(px)), texts, box)) return Spaced(Bold(px));
  QFont narrow(QStringLiteral("Liberation Sans Narrow"));
  narrow.setWeight(QFont::Bold);
  narrow.setHintingPreference(QFont::PreferFullHinting);
  for (int px = std::min(start, 15); px >= 8; --px) {
    narrow.setPixelSize(px);
    if (FitsAll(narrow, texts, box)) return narrow;
  }
  return narrow;
}

QImage LetteredButton(const QImage& base, const QString& text, const Tone& tone, Face face, int maxPixels) {
  return LetteredButton(base, text, tone, face, ButtonFont({text}, base.size(), maxPixels));
}

QImage LetteredButton(const QImage& base, const QString& text, const Tone& tone, Face face,
                      const QFont& font) {
  // Uses the box that ButtonFont measured and not the one ButtonFace offers, which has no side
  // margins. For that reason the pixel shift of the pressed face is applied here too.
  const QRectF box =
      LetterBox(base.size(), 1).translated(face == Face::Pressed ? 1 : 0, face == Face::Pressed ? 1 : 0);
  return ButtonFace(base, tone, face, [&](QPainter& p, const QRectF&) {
    Ink ink;
    // Outlines shrink with the letters: 2 from 18 pixels up, 1 from 11, none below, where an
    // outline would close up the gaps in the glyphs.
    ink.outlineRadius = font.pixelSize() >= 18 ? 2 : font.pixelSize() >= 11 ? 1 : 0;
    ink.fill = face == Face::Pressed ? Mix(pal::kWarmWhite, pal::kGold, 0.35) : pal::kWarmWhite;
    if (face == Face::Hover) ink.fill = QColor(255, 255, 255);
    Letter(p, box, text, font, ink);
  });
}

void Tile(QPainter& p, const QRectF& r, const QColor& colour) {
  p.save();
  Begin(p);
  const qreal e = std::max(2.0, r.width() * 0.16);
  p.setPen(Qt::NoPen);
  // This dark square also serves as the bottom bevel: only the top, left and right faces are drawn
  // over it.
  p.setBrush(Scale(colour, 0.45));
  p.drawRect(r);
  // Bevel: light top and left faces, dark bottom and right faces.
  QPolygonF topFace{r.topLeft(), r.topRight(), r.topRight() + QPointF(-e, e), r.topLeft() + QPointF(e, e)};
  QPolygonF leftFace{r.topLeft(), r.topLeft() + QPointF(e, e), r.bottomLeft() + QPointF(e, -e),
                     r.bottomLeft()};
  QPolygonF rightFace{r.topRight(), r.bottomRight(), r.bottomRight() + QPointF(-e, -e),
                      r.topRight() + QPointF(-e, e)};
  p.setBrush(Mix(colour, Qt::white, 0.45));
  p.drawPolygon(topFace);
  p.setBrush(Mix(colour, Qt::white, 0.2));
  p.drawPolygon(leftFace);
  p.setBrush(Scale(colour, 0.6));
  p.drawPolygon(rightFace);
  const QRectF face = r.adjusted(e, e, -e, -e);
  QLinearGradient g(face.topLeft(), face.bottomRight());
  g.setColorAt(0, Mix(colour, Qt::white, 0.15));
  g.setColorAt(1, Scale(colour, 0.8));
  p.setBrush(g);
  p.drawRect(face);
  p.setBrush(QColor(255, 255, 255, 90));
  p.drawEllipse(QRectF(face.left() + face.width() * 0.12, face.top() + face.height() * 0.1,
                       face.width() * 0.35, face.height() * 0.25));
  p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.4, 0.4, -0.4, -0.4));
  p.restore();
}

void Ball(QPainter& p, const QPointF& c, qreal radius, const QColor& colour) {
  p.save();
  Begin(p);
  // The highlight sits up and left. The far rim is 1.53 radii away from it, beyond the gradient's
  // end at 1.35, so that side stays at the darkest shade.
  QRadialGradient g(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.35);
  g.setColorAt(0, Mix(colour, Qt::white, 0.7));
  g.setColorAt(0.35, colour);
  g.setColorAt(1, Scale(colour, 0.3));
  p.setPen(QPen(QColor(0, 0, 0, 150), std::max(0.8, radius * 0.06)));
  p.setBrush(g);
  p.drawEllipse(c, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(c.x() - radius * 0.55, c.y() - radius * 0.68, radius * 0.55, radius * 0.34));
  p.restore();
}

void Tetromino(QPainter& p, const QRectF& box, int kind, const QColor& colour) {
  // Cells of the seven shapes in a 4 x 2 grid (column, row).
  static const int shapes[7][4][2] = {{{0, 1}, {1, 1}, {2, 1}, {2, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
                                      {{0, 1}, {1, 1}, {2, 1}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
                                      {{0, 1}, {1, 1}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                      {{0, 1}, {1, 1}, {2, 1}, {0, 0}}};
  // A kind outside 0 to 6 is drawn as the nearest valid shape, which keeps the table access in
  // range.
  const int k = std::clamp(kind, 0, 6);
  int cols = 0;
  for (auto& c : shapes[k]) cols = std::max(cols, c[0] + 1);
  // Square cells, sized by the shape's real column count and two rows. In a box of 40 x 20 the
  // four-wide bar gets cells of 10 and fills the width; the 2 x 2 block also gets 10 and is
  // centred 10 from the left. The bar uses the lower row alone, so it sits low in its box.
  const qreal cell = std::min(box.width() / cols, box.height() / 2);
  const QPointF o(box.left() + (box.width() - cell * cols) / 2, box.top() + (box.height() - cell * 2) / 2);
  for (auto& c : shapes[k]) Tile(p, QRectF(o.x() + c[0] * cell, o.y() + c[1] * cell, cell, cell), colour);
}

void Cards(QPainter& p, const QRectF& box) {
  p.save();
  Begin(p);
  const qreal h = box.height() * 0.92, w = h * 0.7;
  const QPointF c = box.center();
  for (int i = 0; i < 2; ++i) {
    p.save();
    // Moving before turning makes each card rotate about its own centre, which is then the origin
    // for the card and its star. The inner save and restore keep the first card's turn from adding
    // to the second's.
    p.translate(c + QPointF(i == 0 ? -w * 0.28 : w * 0.28, 0));
    p.rotate(i == 0 ? -14 : 12);
    const QRectF card(-w / 2, -h / 2, w, h);
    p.setPen(QPen(pal::kInk, 1));
    p.setBrush(i == 0 ? QColor(0x2c, 0x33, 0x9a) : pal::kCream);
    p.drawRoundedRect(card, w * 0.14, w * 0.14);
    if (i == 0) {
      p.setPen(QPen(pal::kGold, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(card.adjusted(2, 2, -2, -2), w * 0.1, w * 0.1);
    } else {
      Star(p, QPointF(0, 0), w * 0.3, w * 0.13, QColor(0xe0, 0x3a, 0x50));
    }
    p.restore();
  }
  p.restore();
}

void QuestionMark(QPainter& p, const QRectF& box) {
  QFont f = Heavy(static_cast<int>(box.height() * 0.95));
  // The first size is a guess from the height; Fit lowers it if the sign is too wide or too tall,
  // down to 8.
  f = Fit(f, QStringLiteral("?"), box.size(), 8);
  Ink ink;
  ink.outlineRadius = 1;
  Letter(p, box, QStringLiteral("?"), f, ink);
}

void Cross(QPainter& p, const QRectF& box, qreal thickness) {
  p.save();
  Begin(p);
  QPainterPath path;
  path.moveTo(box.topLeft());
  path.lineTo(box.bottomRight());
  path.moveTo(box.topRight());
  path.lineTo(box.bottomLeft());
  p.strokePath(path.translated(1, 1), QPen(QColor(0, 0, 0, 150), thickness + 1, Qt::SolidLine, Qt::RoundCap));
  // Two pixels wider than the light stroke that follows, which leaves a dark edge of one pixel on
  // each side. The strokes and round ends reach past the box by half their width.
  p.strokePath(path, QPen(pal::kInk, thickness + 2, Qt::SolidLine, Qt::RoundCap));
  p.strokePath(path, QPen(pal::kWarmWhite, thickness, Qt::SolidLine, Qt::RoundCap));
  p.restore();
}

void Tick(QPainter& p, const QRectF& box, qreal thickness) {
  p.save();
  Begin(p);
  QPainterPath path;
  // In a box of 20 x 20 at the origin the stroke runs from (0, 11) down to (7.6, 20) and up to
  // (20, 0).
  path.moveTo(box.left(), box.top() + box.height() * 0.55);
  path.lineTo(box.left() + box.width() * 0.38, box.bottom());
  path.lineTo(box.right(), box.top());
  p.strokePath(path.translated(1, 1),
               QPen(QColor(0, 0, 0, 150), thickness + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(path, QPen(pal::kInk, thickness + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.strokePath(path, QPen(pal::kWarmWhite, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.restore();
}

void Eye(QPainter& p, const QRectF& box) {
  p.save();
  Begin(p);
  const QPointF c = box.center();
  const qreal w = box.width() / 2, h = box.height() * 0.36;
  QPainterPath lid;
  lid.moveTo(c.x() - w, c.y());
  // A quadratic curve rises half as far as its control point, so a control point at 2 * h puts the
  // lid's highest point at h. In a box 22 high that is 7.92 above and below the centre.
  lid.quadTo(c.x(), c.y() - h * 2, c.x() + w, c.y());
  lid.quadTo(c.x(), c.y() + h * 2, c.x() - w, c.y());
  p.setPen(QPen(pal::kInk, 2));
  p.setBrush(pal::kWarmWhite);
  p.drawPath(lid);
  // The iris is cut to the lid, whose curves close in on it at the sides.
  p.setClipPath(lid);
  const qreal ir = h * 0.95;
  QRadialGradient ig(c + QPointF(-ir * 0.3, -ir * 0.3), ir * 1.2);
  ig.setColorAt(0, pal::kCyan);
  ig.setColorAt(1, QColor(0x0a, 0x50, 0x70));
  p.setPen(Qt::NoPen);
  p.setBrush(ig);
  p.drawEllipse(c, ir, ir);
  p.setBrush(pal::kInk);
  p.drawEllipse(c, ir * 0.45, ir * 0.45);
  p.setBrush(QColor(255, 255, 255, 220));
  p.drawEllipse(c + QPointF(-ir * 0.35, -ir * 0.35), ir * 0.2, ir * 0.2);
  p.setClipping(false);
  p.setPen(QPen(pal::kInk, 1.6));
  p.setBrush(Qt::NoBrush);
  // The outline is drawn again without the clip, since the iris has painted over the inner half of
  // the first one.
  p.drawPath(lid);
  p.restore();
}

void Hourglass(QPainter& p, const QRectF& box) {
  p.save();
  Begin(p);
  const qreal l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
  const qreal cx = box.center().x(), cy = box.center().y();
  const qreal cap = box.height() * 0.12;
  const qreal gl = l + box.width() * 0.14, gr = r - box.width() * 0.14;
  QPainterPath glass;
  glass.moveTo(gl, t + cap);
  glass.lineTo(gr, t + cap);
  // The sides curve in to a neck 2.4 pixels wide at mid height. That width is fixed and does not
  // grow with the box.
  glass.cubicTo(gr, cy - cap, cx + 1.5, cy - 1, cx + 1.2, cy);
  glass.cubicTo(cx + 1.5, cy + 1, gr, cy + cap, gr, b - cap);
  glass.lineTo(gl, b - cap);
  glass.cubicTo(gl, cy + cap, cx - 1.5, cy + 1, cx - 1.2, cy);
  glass.cubicTo(cx - 1.5, cy - 1, gl, cy - cap, gl, t + cap);
  p.setPen(QPen(pal::kInk, 2));
  p.setBrush(QColor(0xd8, 0xf4, 0xff, 230));
  p.drawPath(glass);
  // Sand: a little left on top, a heap below.
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(pal::kGold);
  p.drawRect(QRectF(l, cy - box.height() * 0.16, box.width(), box.height() * 0.16));
  QPainterPath heap;
  heap.moveTo(gl, b - cap);
  // The mound rises half as far as the control point, 19 percent of the box height: 7.6 pixels for
  // a height of 40.
  heap.quadTo(cx, b - cap - box.height() * 0.38, gr, b - cap);
  p.drawPath(heap);
  p.setClipping(false);
  p.setPen(QPen(pal::kInk, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  // Wooden caps.
  p.setPen(QPen(pal::kInk, 1));
  p.setBrush(QColor(0xb0, 0x6a, 0x2a));
  // The caps come last and overlap the glass by half a pixel, which hides its flat ends.
  p.drawRoundedRect(QRectF(l, t, box.width(), cap + 0.5), 1.5, 1.5);
  p.drawRoundedRect(QRectF(l, b - cap - 0.5, box.width(), cap + 0.5), 1.5, 1.5);
  p.restore();
}

void Star(QPainter& p, const QPointF& c, qreal outer, qreal inner, const QColor& colour) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up because y grows downwards. Even ones lie
    // on the outer radius and odd ones on the inner, which gives five tips.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const qreal rad = i % 2 ? inner : outer;
    star << QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
  }
  p.save();
  Begin(p);
  p.setPen(QPen(pal::kInk, std::max(0.8, outer * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(c - QPointF(0, outer), c + QPointF(0, outer));
  g.setColorAt(0, Mix(colour, Qt::white, 0.5));
  g.setColorAt(1, Scale(colour, 0.7));
  p.setBrush(g);
  p.drawPolygon(star);
  p.restore();
}

QImage HandCursor() {
  QImage img = NewImage(32, 32);
  QPainter p(&img);
  Begin(p);
  // The hand: index finger up, the tip's top centre at (5.5, 0); three fingers folded
  // over the palm, thumb on the left, a gold cuff at the wrist.
  QPainterPath hand;
  hand.setFillRule(Qt::WindingFill);
  auto add = [&hand](const QRectF& r, qreal rad, qreal angle = 0) {
    QPainterPath part;
    part.addRoundedRect(r, rad, rad);
    if (angle != 0) {
      const QPointF c = r.center();
      // Qt applies the last named step first: the part is moved to the origin, turned, and moved
      // back, so the thumb tilts about its own centre.
      part = QTransform().translate(c.x(), c.y()).rotate(angle).translate(-c.x(), -c.y()).map(part);
    }
    // Merging the parts into one outline keeps the strokes below from drawing lines where fingers
    // and palm overlap.
    hand = hand.united(part);
  };
  add(QRectF(2.8, 0.9, 5.8, 17), 2.9);         // index finger
  add(QRectF(8.6, 8.4, 5.6, 10), 2.7);         // middle finger
  add(QRectF(14.0, 9.8, 5.2, 9.5), 2.5);       // ring finger
  add(QRectF(19.0, 11.4, 4.6, 8.4), 2.3);      // little finger
  add(QRectF(2.8, 14.0, 20.8, 11.5), 4.5);     // palm
  add(QRectF(0.9, 12.6, 6.0, 9.5), 3.0, -22);  // thumb
  const QRectF cuff(5.6, 24.6, 16.4, 6.2);
  // A faint light halo outside the dark outline, so the hand shows on dark grounds too.
  p.setBrush(Qt::NoBrush);
  // Half of each stroke lies outside the hand: 2.1 pixels here against 1.1 for the ink line, so
  // one pixel of halo remains. The ink also lifts the fingertip's edge from y 0.9 to about 0.
  p.setPen(QPen(QColor(255, 255, 255, 80), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hand);
  p.drawRoundedRect(cuff, 1.5, 1.5);
  p.setPen(QPen(pal::kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(hand);
  p.drawRoundedRect(cuff, 1.5, 1.5);
  QLinearGradient g(QPointF(0, 0), QPointF(22, 26));
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(0xe6, 0xe2, 0xf0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // Filled after the strokes, so the inner half of the outline disappears and the thin fingers
  // keep their width.
  p.drawPath(hand);
  QLinearGradient cg(cuff.topLeft(), cuff.bottomLeft());
  cg.setColorAt(0, pal::kGoldLight);
  cg.setColorAt(1, QColor(0xc0, 0x84, 0x20));
  p.setBrush(cg);
  p.drawRoundedRect(cuff, 1.5, 1.5);
  // Creases between the folded fingers.
  p.setPen(QPen(QColor(0x50, 0x48, 0x70), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8.7, 11.8), QPointF(8.7, 17.0));
  p.drawLine(QPointF(14.1, 12.6), QPointF(14.1, 17.6));
  p.drawLine(QPointF(19.1, 14.0), QPointF(19.1, 18.0));
  p.setPen(QPen(pal::kInk, 1.2));
  p.setBrush(Qt::NoBrush);
  // The cuff overlaps the palm, which ends at y 25.5 while the cuff starts at 24.6, so it needs
  // its own line on top to stand apart.
  p.drawRoundedRect(cuff, 1.5, 1.5);
  p.end();
  return img;
}

}  // namespace art
