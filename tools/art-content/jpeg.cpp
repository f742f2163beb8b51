/*
 * Encodes an image as a baseline JPEG. WriteJpeg scales the quantisation tables, writes the header
 * segments through Marker, then handles the image in 8 x 8 blocks: colour conversion, DCT,
 * quantisation and Huffman coding. Codes and ZigZag prepare the lookup tables for this, and Bits
 * appends the coded data to the same buffer that holds the headers. The file is opened only once
 * the buffer is complete.
 */
#include "tools/art-content/jpeg.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

// Divisors at scale 100, in natural row order like the DCT output. They are put into zigzag order
// only when written to the file.
const std::uint8_t kLumaQ[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                                 14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                                 18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                                 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const std::uint8_t kChromaQ[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                                   24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                                   99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                   99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The standard Huffman tables: code counts per length 1..16, then the symbols.
const std::uint8_t kDcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const std::uint8_t kDcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
// Both DC tables share these symbols; only their counts per length differ.
const std::uint8_t kDcVals[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::uint8_t kAcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
// The counts for this table must add up to the number of symbols here, since both Codes and the
// header writer take their length from the counts.
const std::uint8_t kAcLumaVals[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22,
    0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33,
    0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34,
    0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55,
    0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76,
    0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96,
    0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5,
    0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4,
    0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
const std::uint8_t kAcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
const std::uint8_t kAcChromaVals[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13,
    0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62,
    0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29,
    0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54,
    0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75,
    0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94,
    0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3,
    0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2,
    0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea,
    0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

// A length of 0 marks a symbol without a code; putting it writes nothing.
struct Code { std::uint16_t bits = 0; std::uint8_t length = 0; };

// Canonical codes from the counts per length.
std::array<Code, 256> Codes(const std::uint8_t* counts, const std::uint8_t* vals) {
  std::array<Code, 256> table{};
  int code = 0, k = 0;
  for (int len = 1; len <= 16; ++len) {
    // Codes of one length are consecutive, and the shift below moves on to the next length. For
    // kDcLumaBits, symbol 0 gets 00, symbols 1 to 5 get 010 to 110, and symbol 6 gets 1110.
    for (int i = 0; i < counts[len - 1]; ++i) table[vals[k++]] = {std::uint16_t(code++), std::uint8_t(len)};
    code <<= 1;
  }
  return table;
}

std::array<int, 64> ZigZag() {
  std::array<int, 64> order{};  // order[i] = natural index of the i-th coefficient in zigzag
  int i = 0;
  for (int s = 0; s < 15; ++s)
    for (int k = 0; k <= s; ++k) {
      // s numbers the diagonals, and their direction alternates: odd ones run downward, even ones
      // upward. The order starts 0, 1, 8, 16, 9, 2. Positions outside the 8 x 8 square are
      // skipped.
      int r = s % 2 ? k : s - k, c = s - r;
      if (r < 8 && c < 8) order[i++] = r * 8 + c;
    }
  return order;
}

class Bits {
 public:
  // Keeps a reference to out, which must outlive this object. Nothing else may append to it until
  // Flush is done.
  explicit Bits(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(std::uint32_t value, int length) {
    // Bits go out highest first, and bits of value above length are ignored.
    for (int b = length - 1; b >= 0; --b) {
      acc_ = std::uint8_t((acc_ << 1) | ((value >> b) & 1));
      if (++count_ == 8) {
        out_.push_back(acc_);
        if (acc_ == 0xFF) out_.push_back(0);  // byte stuffing
        acc_ = 0;
        count_ = 0;
      }
    }
  }
  void Put(const Code& c) { Put(c.bits, c.length); }
  // Fills the last byte with 1 bits. Going through Put means that a resulting 0xFF is stuffed as
  // well.
  void Flush() { while (count_ != 0) Put(1, 1); }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint8_t acc_ = 0;
  int count_ = 0;
};

// The number of bits needed for the absolute value: 0 gives 0, -3 gives 2 and 5 gives 3.
int Category(int v) {
  v = std::abs(v);
  int n = 0;
  while (v) { ++n; v >>= 1; }
  return n;
}

void Marker(std::vector<std::uint8_t>& out, int marker, const std::vector<std::uint8_t>& body) {
  out.push_back(0xFF);
  out.push_back(std::uint8_t(marker));
  // The segment length counts its own two bytes but not the marker.
  int len = int(body.size()) + 2;
  out.push_back(std::uint8_t(len >> 8));
  out.push_back(std::uint8_t(len & 255));
  out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

bool WriteJpeg(const QImage& source, const QString& path, int quality) {
  const QImage img = source.convertToFormat(QImage::Format_RGB32);
  const int w = img.width(), h = img.height();
  quality = std::clamp(quality, 1, 100);
  // Quality 50 gives scale 100, which leaves the tables unchanged; 25 gives 200 and 90 gives 20.
  // At 90 the first luma divisor becomes (16 * 20 + 50) / 100 = 3.
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  const std::array<int, 64> zz = ZigZag();
  std::uint8_t q[2][64];  // in natural order
  for (int i = 0; i < 64; ++i) {
    // At quality 100 the scale is 0, so the lower bound of 1 is what prevents a division by zero
    // later.
    q[0][i] = std::uint8_t(std::clamp((kLumaQ[i] * scale + 50) / 100, 1, 255));
    q[1][i] = std::uint8_t(std::clamp((kChromaQ[i] * scale + 50) / 100, 1, 255));
  }
  const auto dcCodes0 = Codes(kDcLumaBits, kDcVals), dcCodes1 = Codes(kDcChromaBits, kDcVals);
  const auto acCodes0 = Codes(kAcLumaBits, kAcLumaVals), acCodes1 = Codes(kAcChromaBits, kAcChromaVals);

  std::vector<std::uint8_t> out = {0xFF, 0xD8};
  Marker(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  for (int t = 0; t < 2; ++t) {
    std::vector<std::uint8_t> body = {std::uint8_t(t)};
    for (int i = 0; i < 64; ++i) body.push_back(q[t][zz[i]]);
    Marker(out, 0xDB, body);
  }
  // Height comes before width. The factor 0x11 for each of the three components means full
  // resolution, and the number after it selects the quantisation table: 0 for luma, 1 for both
  // chroma parts.
  Marker(out, 0xC0, {8, std::uint8_t(h >> 8), std::uint8_t(h & 255), std::uint8_t(w >> 8), std::uint8_t(w & 255), 3,
                     1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1});
  {
    std::vector<std::uint8_t> body;
    // The high digit of cls tells DC (0) from AC (1), the low digit is the table number. The scan
    // header below refers to the same numbers.
    auto table = [&](int cls, const std::uint8_t* bits, const std::uint8_t* vals) {
      body.push_back(std::uint8_t(cls));
      int n = 0;
      for (int i = 0; i < 16; ++i) { body.push_back(bits[i]); n += bits[i]; }
      body.insert(body.end(), vals, vals + n);
    };
    table(0x00, kDcLumaBits, kDcVals);
    table(0x10, kAcLumaBits, kAcLumaVals);
    table(0x01, kDcChromaBits, kDcVals);
    table(0x11, kAcChromaBits, kAcChromaVals);
    Marker(out, 0xC4, body);
  }
  Marker(out, 0xDA, {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});

  // Cosines of the forward DCT.
  double cosines[8][8];
  for (int x = 0; x < 8; ++x)
    for (int u = 0; u < 8; ++u) cosines[x][u] = std::cos((2 * x + 1) * u * M_PI / 16.0);
  Bits bits(out);
  int previousDc[3] = {0, 0, 0};
  for (int by = 0; by < h; by += 8)
    for (int bx = 0; bx < w; bx += 8) {
      double block[3][64];
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          // Blocks that stick out past the image repeat its last column or row. With a width of 23
          // the third block covers x 16 to 23, and 23 reads column 22.
          QRgb c = img.pixel(std::min(bx + x, w - 1), std::min(by + y, h - 1));
          double r = qRed(c), g = qGreen(c), b = qBlue(c);
          // Luma is shifted by 128 to lie around zero; the chroma formulas already do so.
          block[0][y * 8 + x] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
          block[1][y * 8 + x] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          block[2][y * 8 + x] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
      for (int comp = 0; comp < 3; ++comp) {
        const int t = comp ? 1 : 0;
        // Separable DCT: rows, then columns.
        double rows[64], coef[64];
        for (int y = 0; y < 8; ++y)
          for (int u = 0; u < 8; ++u) {
            double s = 0;
            for (int x = 0; x < 8; ++x) s += block[comp][y * 8 + x] * cosines[x][u];
            // The factors make the transform orthonormal, as the quantisation expects. A block
            // with the constant value 100 ends up with 800 in coef[0] and zeros, apart from
            // rounding, elsewhere.
            rows[y * 8 + u] = s * (u ? 0.5 : 0.5 / std::sqrt(2.0));
          }
        for (int u = 0; u < 8; ++u)
          for (int v = 0; v < 8; ++v) {
            double s = 0;
            for (int y = 0; y < 8; ++y) s += rows[y * 8 + u] * cosines[y][v];
            coef[v * 8 + u] = s * (v ? 0.5 : 0.5 / std::sqrt(2.0));
          }
        int quant[64];
        // From here on the coefficients are in zigzag order, while coef and q are still indexed in
        // natural order through zz.
        for (int i = 0; i < 64; ++i) quant[i] = int(std::lround(coef[zz[i]] / q[t][zz[i]]));
        const auto& dc = t ? dcCodes1 : dcCodes0;
        const auto& ac = t ? acCodes1 : acCodes0;
        // DC values are coded as the difference from the previous block of the same component, so
        // blocks must be coded in this order.
        int diff = quant[0] - previousDc[comp];
        previousDc[comp] = quant[0];
        int cat = Category(diff);
        bits.Put(dc[cat]);
        // Negative numbers are sent as the low bits of the value minus one, so a leading 0 marks
        // them: 3 is sent as 11, -3 as 00 and -2 as 01. A category of 0 has no extra bits.
        if (cat) bits.Put(std::uint32_t(diff < 0 ? diff - 1 : diff) & ((1u << cat) - 1), cat);
        int run = 0;
        for (int i = 1; i < 64; ++i) {
          if (quant[i] == 0) { ++run; continue; }
          // A symbol can hold a run of 15 zeros at most, and 0xF0 stands for 16 of them. With 20
          // zeros before a 3, one 0xF0 goes out and then symbol 0x42.
          while (run > 15) { bits.Put(ac[0xF0]); run -= 16; }
          int s = Category(quant[i]);
          bits.Put(ac[(run << 4) | s]);
          bits.Put(std::uint32_t(quant[i] < 0 ? quant[i] - 1 : quant[i]) & ((1u << s) - 1), s);
          run = 0;
        }
        // Ends the block early when zeros remain; a block whose last coefficient is not zero needs
        // no end code.
        if (run) bits.Put(ac[0x00]);
      }
    }
  bits.Flush();
  out.push_back(0xFF);
  out.push_back(0xD9);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write also counts as failure.
  return f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) == qint64(out.size());
}

}  // namespace art
