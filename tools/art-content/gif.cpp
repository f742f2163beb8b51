/*
 * Encodes an image as a single-frame GIF and writes it to disk. WriteGif collects the pixels as
 * RGB triples and takes the palette from the distinct colours if they fit, otherwise from
 * MedianCut. It then maps each pixel to a palette index and passes the indices to Lzw, which packs
 * its codes through BitWriter. The result is built in memory before the target file is opened.
 */
#include "tools/art-content/gif.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace art {
namespace {

using Rgb3 = std::array<int, 3>;

// Median cut over the pixel list: split the box with the widest channel range at its median
// until there are 256 boxes (or no box can be split); each box gives its mean colour.
std::vector<Rgb3> MedianCut(std::vector<Rgb3> pixels, int maxColours) {
  // A half-open range of pixels. Splitting sorts only inside the range, so the boxes always divide
  // the list without overlap or copies.
  struct Box { std::size_t begin, end; };
  std::vector<Box> boxes{{0, pixels.size()}};
  auto range = [&](const Box& b, int& channel) {
    int best = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 255, hi = 0;
      for (std::size_t i = b.begin; i < b.end; ++i) {
        lo = std::min(lo, pixels[i][c]);
        hi = std::max(hi, pixels[i][c]);
      }
      if (hi - lo > best) { best = hi - lo; channel = c; }
    }
    return best;
  };
  while (int(boxes.size()) < maxColours) {
    int pick = -1, pickChannel = 0, pickRange = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      int ch = 0;
      int r = range(boxes[i], ch);
      // A box with one pixel or a single colour is not eligible. This keeps both halves of a split
      // non-empty, so the mean below has no division by zero.
      if (boxes[i].end - boxes[i].begin > 1 && r > pickRange) { pick = i; pickRange = r; pickChannel = ch; }
    }
    if (pick < 0) break;
    Box b = boxes[pick];
    std::sort(pixels.begin() + b.begin, pixels.begin() + b.end,
              [&](const Rgb3& x, const Rgb3& y) { return x[pickChannel] < y[pickChannel]; });
    // The split is by pixel count, not by value: a box from 0 to 5 becomes 0 to 2 and 2 to 5.
    std::size_t mid = (b.begin + b.end) / 2;
    boxes[pick] = {b.begin, mid};
    boxes.push_back({mid, b.end});
  }
  std::vector<Rgb3> palette;
  for (const Box& b : boxes) {
    long s[3] = {0, 0, 0};
    for (std::size_t i = b.begin; i < b.end; ++i)
      for (int c = 0; c < 3; ++c) s[c] += pixels[i][c];
    long n = long(b.end - b.begin);
    palette.push_back({int(s[0] / n), int(s[1] / n), int(s[2] / n)});
  }
  return palette;
}

class BitWriter {
 public:
  void Put(int code, int bits) {
    // Codes are packed low bit first. Put(256, 9) emits a zero byte and keeps a single 1 bit for
    // the next call.
    acc_ |= std::uint32_t(code) << count_;
    count_ += bits;
    while (count_ >= 8) { bytes.push_back(std::uint8_t(acc_ & 255)); acc_ >>= 8; count_ -= 8; }
  }
  void Flush() { if (count_ > 0) bytes.push_back(std::uint8_t(acc_ & 255)); acc_ = 0; count_ = 0; }
  std::vector<std::uint8_t> bytes;

 private:
  std::uint32_t acc_ = 0;
  int count_ = 0;
};

std::vector<std::uint8_t> Lzw(const std::vector<std::uint8_t>& indices, int minCodeSize) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  BitWriter out;
  std::map<std::pair<int, int>, int> table;
  int next = end + 1, width = minCodeSize + 1;
  out.Put(clear, width);
  int prefix = -1;
  for (std::uint8_t k : indices) {
    // prefix is the code of the longest string matched so far; -1 means that nothing has been read
    // yet.
    if (prefix < 0) { prefix = k; continue; }
    auto it = table.find({prefix, k});
    if (it != table.end()) { prefix = it->second; continue; }
    out.Put(prefix, width);
    if (next < 4096) {
      table[{prefix, k}] = next++;
      // The decoder adds each entry one code later than the encoder, so the width grows only after
      // the first entry that needs it. With 9 bits, entry 511 changes nothing and entry 512
      // switches to 10.
      if (next > (1 << width) && width < 12) ++width;
    } else {
      // All 4096 codes are used up. The clear code must go out at the old width, before the table
      // and width start again.
      out.Put(clear, width);
      table.clear();
      next = end + 1;
      width = minCodeSize + 1;
    }
    prefix = k;
  }
  if (prefix >= 0) out.Put(prefix, width);
  out.Put(end, width);
  out.Flush();
  return out.bytes;
}

}  // namespace

bool WriteGif(const QImage& source, const QString& path) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  std::vector<Rgb3> pixels;
  pixels.reserve(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QRgb c = img.pixel(x, y);
      pixels.push_back({qRed(c), qGreen(c), qBlue(c)});
    }
  std::vector<Rgb3> unique = pixels;
  std::sort(unique.begin(), unique.end());
  unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
  // Up to 256 colours are kept exactly. MedianCut gets the full pixel list with its duplicates, so
  // frequent colours weigh more.
  std::vector<Rgb3> palette = unique.size() <= 256 ? unique : MedianCut(pixels, 256);
  while (palette.size() < 256) palette.push_back({0, 0, 0});

  // Remembers the result per colour, so the search through the palette runs once for each distinct
  // colour.
  std::map<Rgb3, std::uint8_t> cache;
  std::vector<std::uint8_t> indices;
  indices.reserve(pixels.size());
  for (const Rgb3& c : pixels) {
    auto it = cache.find(c);
    if (it == cache.end()) {
      int best = 0, bestD = 1 << 30;
      for (int i = 0; i < 256; ++i) {
        int dr = c[0] - palette[i][0], dg = c[1] - palette[i][1], db = c[2] - palette[i][2];
        // Green differences count most and red least; an exact match gives 0.
        int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestD) { bestD = d; best = i; }
      }
      it = cache.emplace(c, std::uint8_t(best)).first;
    }
    indices.push_back(it->second);
  }

  std::vector<std::uint8_t> out;
  // Low byte first; v has to fit in 16 bits.
  auto u16 = [&](int v) { out.push_back(std::uint8_t(v & 255)); out.push_back(std::uint8_t(v >> 8)); };
  for (char c : std::string("GIF89a")) out.push_back(std::uint8_t(c));
  u16(w);
  u16(h);
  out.push_back(0xF7);  // global colour table of 256 entries, 8 bits per channel
  out.push_back(0);     // background colour index
  out.push_back(0);     // no aspect ratio
  for (const Rgb3& c : palette)
    for (int v : c) out.push_back(std::uint8_t(v));
  out.push_back(0x2C);  // image descriptor
  u16(0);
  u16(0);
  u16(w);
  u16(h);
  out.push_back(0);
  out.push_back(8);  // LZW minimum code size
  std::vector<std::uint8_t> data = Lzw(indices, 8);
  // Data goes out in blocks of at most 255 bytes, each led by its size: 600 bytes become 255, 255
  // and 90.
  for (std::size_t i = 0; i < data.size(); i += 255) {
    std::size_t n = std::min<std::size_t>(255, data.size() - i);
    out.push_back(std::uint8_t(n));
    out.insert(out.end(), data.begin() + i, data.begin() + i + n);
  }
  out.push_back(0);     // end of image data
  out.push_back(0x3B);  // trailer
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) == qint64(out.size());
}

}  // namespace art
