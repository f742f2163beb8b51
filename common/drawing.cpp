/*
 * Draws a sprite through a mask with two raster copies, and turns a picture into the region of its
 * pixels that differ from its corner. Both copies go through one helper, which refuses an unusable
 * surface and counts an empty size as done. Nothing is kept between calls; the destination is
 * changed in place.
 */
#include "common/drawing.h"

#include <QPainter>
#include <cmath>

namespace lt {

namespace {

bool CanDrawOn(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_Invalid:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
      return false;
    default:
      return !image.isNull();
  }
}

// One rectangle copy with a raster operation: the top-left w x h of `source` onto
// `destination` at (x, y), clipped to the destination.
bool Blt(QImage& destination, int x, int y, int w, int h, const QImage& source,
         QPainter::CompositionMode operation) {
  if (source.isNull() || !CanDrawOn(destination)) return false;
  if (w <= 0 || h <= 0) return true;
  QPainter painter(&destination);
  painter.setCompositionMode(operation);
  painter.drawImage(QPoint(x, y), source, QRect(0, 0, w, h));
  return true;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Rounded(double extent) { return static_cast<int>(std::nearbyint(extent)); }

}  // namespace

bool MaskedBlt(const QImage& sprite, QSizeF spriteScaleSize, const QImage& mask,
               QImage& destination, int x, int y) {
  const int w = Rounded(spriteScaleSize.width());
  const int h = Rounded(spriteScaleSize.height());
  // The AND must come first, as it would erase the sprite wherever the mask is black. A
  // destination byte C3 under mask 00 becomes 00, then takes sprite byte 5A whole.
  Blt(destination, x, y, w, h, mask, QPainter::RasterOp_SourceAndDestination);
  return Blt(destination, x, y, w, h, sprite, QPainter::RasterOp_SourceOrDestination);
}

bool MaskedBlt2(const QImage& sprite, QSizeF spriteScaleSize, const QImage& mask,
                QImage& destination, int x, int y) {
  return MaskedBlt(sprite, spriteScaleSize, mask, destination, x, y);
}

QRegion RegionFromPicture(const QImage& picture) {
  if (picture.isNull()) return QRegion();
  // The compare includes alpha.
  const QRgb background = picture.pixel(0, 0);
  QRegion region;
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x < picture.width()) {
      if (picture.pixel(x, y) == background) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < picture.width() && picture.pixel(x, y) != background) ++x;
      // Differing pixels in columns 3 to 5 leave start 3 and x 6, so the width is 3.
      region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}

}  // namespace lt
