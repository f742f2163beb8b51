#pragma once
// Pictures decoded on several threads: a few threads of Qt's thread pool take the files in
// turn, the largest first. QImage decoding is thread-safe, so only images cross threads; the
// GUI thread makes the pixmaps from them (a QPixmap is never made on another thread).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace lt {

// One picture file to decode.
struct DecodeJob {
  QString path;
  // Its format ("jpg", "gif", "bmp", "png"); empty: what its name says. A file whose content
  // is of another format is read as what its content says.
  QByteArray format;
  // How long it takes, roughly (its pixels, or its bytes): the larger ones start first.
  qint64 weight = 0;
};

// Decodes the files on a few pool threads with the calling thread taking part, and gives the
// images in the order of the jobs. A missing or broken file gives a null image.
std::vector<QImage> DecodeAll(std::vector<DecodeJob> jobs);

class DecodeBatch;

// Decodes the files on a few pool threads while the caller goes on. Take() decodes what is not
// taken yet itself, waits for the rest and gives the images in the order of the jobs; it is
// called once.
class BackgroundDecode {
 public:
  explicit BackgroundDecode(std::vector<DecodeJob> jobs);
  std::vector<QImage> Take();

 private:
  std::shared_ptr<DecodeBatch> batch_;
};

}  // namespace lt
