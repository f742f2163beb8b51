#pragma once
// A small GIF89a writer: median-cut palette of at most 256 colours, nearest-colour mapping,
// LZW compression. Qt can read GIF but not write it.
#include <QImage>
#include <QString>

namespace art {

bool WriteGif(const QImage& image, const QString& path);

}  // namespace art
