#pragma once
// Drawing helpers on raster surfaces (QImage): the masked copy of a sprite and the region
// of a picture's non-background pixels.
#include <QImage>
#include <QRegion>
#include <QSizeF>

namespace lt {

// Copies `mask` onto `destination` at (x, y) with a bitwise AND, then `sprite` onto the same
// place with a bitwise OR: where the mask is black and the sprite shows, the sprite replaces
// the destination; where the mask is white and the sprite black, the destination stays. Both
// copies take the top-left part of their source, of the sprite's scale size rounded to whole
// pixels (halves to even); a size of zero or less copies nothing. The result is whether the
// second copy could be made, that is whether the sprite and the destination are surfaces
// that can be drawn from and on; the mask copy's own success is not reported.
bool MaskedBlt(const QImage& sprite, QSizeF spriteScaleSize, const QImage& mask,
               QImage& destination, int x, int y);
// The same copy under its second name.
bool MaskedBlt2(const QImage& sprite, QSizeF spriteScaleSize, const QImage& mask,
                QImage& destination, int x, int y);

// The region of every pixel whose colour differs from the top-left pixel's, made of the
// one-pixel-high runs of such pixels, row by row. Empty (the null region) when every pixel
// has the top-left colour, and for a null picture.
QRegion RegionFromPicture(const QImage& picture);

}  // namespace lt
