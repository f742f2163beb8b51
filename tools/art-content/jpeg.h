#pragma once
// A baseline JPEG writer without chroma subsampling (4:4:4). Qt's writer always halves the
// colour resolution, which smears the colours of 23-pixel tiles; this one keeps every
// pixel's colour. Standard quantisation tables scaled by quality, standard Huffman tables.
#include <QImage>
#include <QString>

namespace art {

bool WriteJpeg(const QImage& image, const QString& path, int quality);

}  // namespace art
